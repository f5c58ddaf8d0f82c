/*
 * Checks the fixed-width record builder. AcrescentarCampo must match FormatarCampo over a broad
 * grid of texts, widths, alignments and fill characters. TcbRegistro must reject fields out of
 * order, fields past the end and records left short. It must also refuse money values that do not
 * fit in cents.
 */
#include "cbCodigos.h"
#include "cbRegistroArquivo.h"

#include <gtest/gtest.h>

namespace {

using cbArquivo::AcrescentarCampo;
using cbArquivo::TcbRegistro;

TEST(RegistroArquivoTest, CampoSegueAsRegrasDoFormatarCampo)
{
    std::vector<std::string> textos = {"", "  abc?def  ", "Nº 12", "São João", "ÿ-ü", "\t x \r", "12345678901"};
    // Every ASCII character, alone and between two letters, so control and punctuation characters
    // are covered too.
    for (int c = 0; c < 128; ++c) {
        const char ch = static_cast<char>(c);
        textos.push_back(std::string(1, ch));
        textos.push_back(std::string("a") + ch + "b");
    }
    for (const std::string& texto : textos)
        for (const std::size_t largura : {0u, 1u, 3u, 10u})
            for (const bool esquerda : {true, false})
                for (const char fill : {'0', ' ', 'x', 'Z', '-', '\0'}) {
                    std::string linha = "#";
                    AcrescentarCampo(linha, texto, largura, esquerda, fill);
                    // The "#" prefix shows that AcrescentarCampo appends to the line rather than
                    // replacing it.
                    EXPECT_EQ(linha, "#" + FormatarCampo(texto, static_cast<int>(largura), esquerda, fill))
                        << "texto '" << texto << "' largura " << largura << " esquerda " << esquerda << " fill "
                        << static_cast<int>(fill);
                }
}

TEST(RegistroArquivoTest, CampoForaDeOrdemOuRegistroIncompletoEErroDoLeiaute)
{
    EXPECT_THROW(TcbRegistro(10).Num(2, 3, "1"), std::logic_error);
    // Each field must start where the previous one ended: a field at 1 of width 3 ends at 3, so
    // the next must start at 4.
    EXPECT_THROW(TcbRegistro(10).Num(1, 3, "1").Num(3, 2, "1"), std::logic_error);
    EXPECT_THROW(TcbRegistro(10).Num(1, 11, "1"), std::logic_error);
    EXPECT_THROW(TcbRegistro(10).Num(1, 9, "1").Fim(), std::logic_error);
    // Num pads "12" with zeros to "0012", and Alfa uppercases "ab" and pads it with blanks to 6
    // positions.
    EXPECT_EQ(TcbRegistro(10).Num(1, 4, "12").Alfa(5, 6, "ab").Fim(), "0012AB    ");
}

TEST(RegistroArquivoTest, ValorEmCentavosQueNaoCabeERecusado)
{
    EXPECT_EQ(TcbRegistro(5).Valor(1, 5, Currency::FromRaw(123455)).Fim(), "01235");
    // 99999 cents is the most five digits can hold; both 100000 and a negative amount are refused.
    EXPECT_EQ(TcbRegistro(5).Valor(1, 5, Currency::FromCents(99999)).Fim(), "99999");
    EXPECT_THROW(TcbRegistro(5).Valor(1, 5, Currency::FromCents(100000)), ECobranca);
    EXPECT_THROW(TcbRegistro(5).Valor(1, 5, Currency::FromCents(-1)), ECobranca);
}

} // namespace
