/*
 * Helpers shared by the file tests: building an expected record from fields, checking a written
 * record field by field, and raw byte I/O for CR LF files. They also build dates and check a
 * refusal's exception. The checks report through gtest's non-fatal EXPECT macros, so a test goes
 * on after a bad field and reports every one.
 */
#include "Registros.h"

#include "cbData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace cbteste {

std::string Registro(std::size_t ATamanho, const Campos& ACampos)
{
    std::string linha(ATamanho, ' ');
    std::vector<bool> ocupado(ATamanho, false);
    for (const auto& [pos, valor] : ACampos) {
        EXPECT_GE(pos, 1u);
        EXPECT_LE(pos - 1 + valor.size(), ATamanho) << "campo na posição " << pos;
        // The bound on i keeps writes inside the line even after EXPECT_LE has failed, because
        // EXPECT does not stop the test.
        for (std::size_t i = 0; i < valor.size() && pos - 1 + i < ATamanho; ++i) {
            EXPECT_FALSE(ocupado[pos - 1 + i]) << "campos sobrepostos na posição " << pos + i;
            ocupado[pos - 1 + i] = true;
            linha[pos - 1 + i] = valor[i];
        }
    }
    return linha;
}

void ConferirRegistro(const std::string& ALinha, const Campos& AEsperado)
{
    std::size_t proxima = 1;
    for (const auto& [pos, valor] : AEsperado) {
        // Each expected field must start where the previous one ended, so the table cannot skip or
        // repeat a column.
        EXPECT_EQ(pos, proxima) << "a tabela esperada tem um buraco ou sobreposição antes da posição " << pos;
        EXPECT_EQ(ALinha.substr(pos - 1, valor.size()), valor) << "campo na posição " << pos;
        proxima = pos + valor.size();
    }
    // proxima ends one past the last field, so a 400-byte line needs proxima to reach 401.
    EXPECT_EQ(proxima - 1, ALinha.size()) << "a tabela esperada não cobre a linha toda";
}

void GravarBytes(const std::string& ANome, const std::vector<std::string>& ALinhas)
{
    std::ofstream out(ANome, std::ios::binary);
    for (const auto& l : ALinhas)
        out << l << "\r\n";
}

std::string LerBytes(const std::string& ANome)
{
    std::ifstream in(ANome, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TDateTime Dia(int AAno, int AMes, int ADia)
{
    return EncodeDate(AAno, AMes, ADia);
}

void ConferirRecusa(const std::function<void()>& ALer, const std::string& AMensagem)
{
    try {
        ALer();
        ADD_FAILURE() << "aceito: " << AMensagem;
    } catch (const EConversao&) {
        // An EConversao counts as the expected refusal only when no message is expected.
        EXPECT_EQ(AMensagem, "");
    } catch (const ECobranca& e) {
        EXPECT_EQ(std::string(e.what()), AMensagem);
    }
}

} // namespace cbteste
