/*
 * Checks that each bank's remittance layouts refuse an identifier that would have to be cut to fit
 * its field. They must still accept a value whose only surplus is leading zeros or trailing
 * blanks. Each CasoIdentificador names a bank, a layout, a field accessor and the field's place in
 * the written file. The fixtures build a two-title collection, change the first title's field and
 * call GerarRemessa. The test then either expects the exact ECobranca message and no file, or
 * reads the field back from the file. A refusal is also checked not to overwrite a file already at
 * that name.
 */
#include "cbCobranca.h"

#include "Exemplos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace cbteste;

// One identifier of one remittance layout: where the first title's value lands.
struct CasoIdentificador {
    const char* Descricao;
    const char* Banco;
    TLayoutArquivo Layout;
    const char* Campo;
    // Returns a reference into the title, so one test body can overwrite whichever field the case
    // covers.
    std::function<std::string&(TcbTitulo&)> Valor;
    std::size_t Linha; // 0-based line of the file
    // 1-based column where the field starts, as in the layout tables; Largura is the field's width
    // in bytes.
    std::size_t Posicao;
    std::size_t Largura;
    // Text identifiers: a value that does not fit and one that does.
    const char* Longo = nullptr;
    const char* Cabe = nullptr;
};

// Lets gtest name a failing case by its description instead of dumping its bytes.
void PrintTo(const CasoIdentificador& c, std::ostream* os)
{
    *os << c.Descricao;
}

std::string& Agencia(TcbTitulo& t) { return t.Cedente.ContaBancaria.CodigoAgencia; }
std::string& Conta(TcbTitulo& t) { return t.Cedente.ContaBancaria.NumeroConta; }
std::string& NossoNumero(TcbTitulo& t) { return t.NossoNumero; }
std::string& SeuNumero(TcbTitulo& t) { return t.SeuNumero; }
std::string& Carteira(TcbTitulo& t) { return t.Carteira; }
std::string& InscricaoCedente(TcbTitulo& t) { return t.Cedente.NumeroCPFCGC; }
std::string& InscricaoSacado(TcbTitulo& t) { return t.Sacado.NumeroCPFCGC; }
std::string& CodigoCedente(TcbTitulo& t) { return t.Cedente.CodigoCedente; }
std::string& NumeroDocumento(TcbTitulo& t) { return t.NumeroDocumento; }

std::string MensagemCampoLongo(const char* ACampo, const std::string& AValor, std::size_t ALargura,
                               const TcbTitulo& ATitulo)
{
    // Must match the library's message character for character, including the title's nosso número
    // and seu número, because the tests compare it with EXPECT_EQ.
    return std::string(ACampo) + " \"" + AValor + "\" não cabe em " + std::to_string(ALargura)
        + " posições em remessa - Nosso número: " + ATitulo.NossoNumero + " / Seu número: " + ATitulo.SeuNumero;
}

// The remittance is refused with AEsperado and leaves no file, nor touches an earlier one.
void RecusadaSemGravar(TcbCobranca& c, const std::string& AEsperado)
{
    try {
        c.GerarRemessa();
        ADD_FAILURE() << "aceitou; esperada a recusa " << AEsperado;
    } catch (const ECobranca& e) {
        EXPECT_EQ(e.what(), AEsperado);
    }
    // A refused remittance must not leave a partial file behind.
    EXPECT_FALSE(std::filesystem::exists(c.NomeArquivo));

    // Second refusal with a file already present: its content must be left untouched. GravarBytes
    // adds the CR LF that the comparison below expects.
    GravarBytes(c.NomeArquivo, {"anterior"});
    EXPECT_THROW(c.GerarRemessa(), ECobranca);
    EXPECT_EQ(LerBytes(c.NomeArquivo), "anterior\r\n");
}

// Line ALinha (0-based) of the remittance just written.
std::string LinhaGravada(const TcbCobranca& c, std::size_t ALinha)
{
    const std::size_t tamanho = c.LayoutArquivo == laCNAB240 ? 240 : 400;
    return LerBytes(c.NomeArquivo).substr(ALinha * (tamanho + 2), tamanho);
}

// A remittance of two titles in the case's bank and layout.
class RemessaDoCaso : public testing::TestWithParam<CasoIdentificador> {
protected:
    void SetUp() override
    {
        c.NomeArquivo = pasta.Arquivo("remessa.txt");
        c.LayoutArquivo = GetParam().Layout;
        PreencherCobranca(c, GetParam().Banco, 2);
    }

    // Declared before c, so it is destroyed after the collection whose file it holds.
    PastaTemporaria pasta;
    TcbCobranca c;
};

class IdentificadoresRemessa : public RemessaDoCaso {
protected:
    void SetUp() override
    {
        RemessaDoCaso::SetUp();
        // Gives the first title identifiers of its own, so the refusal message names it and not
        // the second title, which keeps 2 and SEU-2.
        c.Titulos[0].NossoNumero = "77";
        c.Titulos[0].SeuNumero = "SEU-77";
    }

    // A value of the field's width plus one, led by ADigito.
    std::string Longo(char ADigito) const
    {
        // Largura + 1 characters: ADigito, then Largura - 1 zeros, then a final 7. For width 4,
        // '1' gives "10007", while '0' gives "00007", whose significant digits fit in 4.
        return ADigito + std::string(GetParam().Largura - 1, '0') + "7";
    }
};

TEST_P(IdentificadoresRemessa, UmDigitoAMaisERecusadoSemGravar)
{
    const auto& caso = GetParam();
    const std::string longo = Longo('1');
    // Only the first title gets the long value; the second keeps values that fit.
    caso.Valor(c.Titulos[0]) = longo;
    RecusadaSemGravar(c, MensagemCampoLongo(caso.Campo, longo, caso.Largura, c.Titulos[0]));
}

TEST_P(IdentificadoresRemessa, ZerosCortadosSaoAceitos)
{
    const auto& caso = GetParam();
    const std::string longo = Longo('0');
    caso.Valor(c.Titulos[0]) = longo;
    ASSERT_TRUE(c.GerarRemessa());
    // Only the leading zero is dropped, so the field holds the value without its first character,
    // e.g. "0007" for width 4.
    EXPECT_EQ(LinhaGravada(c, caso.Linha).substr(caso.Posicao - 1, caso.Largura), longo.substr(1));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, IdentificadoresRemessa,
    testing::Values(
        CasoIdentificador{"341 agência", "341", laCNAB400, "Agência", Agencia, 1, 18, 4},
        CasoIdentificador{"341 conta", "341", laCNAB400, "Conta", Conta, 1, 24, 5},
        CasoIdentificador{"341 nosso número", "341", laCNAB400, "Nosso número", NossoNumero, 1, 63, 8},
        CasoIdentificador{"341 carteira", "341", laCNAB400, "Carteira", Carteira, 1, 84, 3},
        CasoIdentificador{"341 CNPJ do beneficiário", "341", laCNAB400, "CPF/CNPJ do beneficiário",
                          InscricaoCedente, 1, 4, 14},
        CasoIdentificador{"341 CPF do pagador", "341", laCNAB400, "CPF/CNPJ do pagador", InscricaoSacado, 1, 221, 14},
        CasoIdentificador{"653 nosso número", "653", laCNAB400, "Nosso número", NossoNumero, 1, 63, 8},
        CasoIdentificador{"104/400 agência", "104", laCNAB400, "Agência", Agencia, 1, 18, 4},
        CasoIdentificador{"104/400 conta", "104", laCNAB400, "Conta", Conta, 1, 22, 11},
        CasoIdentificador{"104/400 nosso número", "104", laCNAB400, "Nosso número", NossoNumero, 1, 63, 10},
        CasoIdentificador{"104/400 carteira", "104", laCNAB400, "Carteira", Carteira, 1, 107, 2},
        CasoIdentificador{"104/400 CPF do pagador", "104", laCNAB400, "CPF/CNPJ do pagador", InscricaoSacado, 1, 221,
                          14},
        CasoIdentificador{"104/240 agência", "104", laCNAB240, "Agência", Agencia, 2, 18, 5},
        CasoIdentificador{"104/240 conta", "104", laCNAB240, "Conta", Conta, 2, 24, 12},
        CasoIdentificador{"104/240 nosso número", "104", laCNAB240, "Nosso número", NossoNumero, 2, 47, 11},
        CasoIdentificador{"104/240 seu número", "104", laCNAB240, "Seu número", SeuNumero, 2, 63, 11},
        CasoIdentificador{"104/240 CNPJ do beneficiário", "104", laCNAB240, "CPF/CNPJ do beneficiário",
                          InscricaoCedente, 0, 19, 14},
        CasoIdentificador{"104/240 código do beneficiário", "104", laCNAB240, "Código do beneficiário",
                          CodigoCedente, 0, 33, 16},
        CasoIdentificador{"104/240 CPF do pagador", "104", laCNAB240, "CPF/CNPJ do pagador", InscricaoSacado, 3, 19,
                          15}));

// Text identifiers, where an overlong value would lose a real character rather than a leading
// zero.
class IdentificadoresTextoRemessa : public RemessaDoCaso {};

// The return brings the seu número back to find the title, and the clerk the document number:
// a cut one would point at another title or at none.
TEST_P(IdentificadoresTextoRemessa, CorteDeUmCaractereERecusadoSemGravar)
{
    const auto& caso = GetParam();
    // Longo is longer than the field, e.g. 26 characters for the 25 positions of the seu número.
    caso.Valor(c.Titulos[0]) = caso.Longo;
    RecusadaSemGravar(c, MensagemCampoLongo(caso.Campo, caso.Longo, caso.Largura, c.Titulos[0]));
}

TEST_P(IdentificadoresTextoRemessa, SoBrancosCortadosSaoAceitos)
{
    const auto& caso = GetParam();
    // The six trailing blanks push the value past the width. Trimming them leaves Cabe, which
    // fits, so the remittance must go through with Cabe padded with blanks.
    caso.Valor(c.Titulos[0]) = std::string(caso.Cabe) + "      ";
    ASSERT_TRUE(c.GerarRemessa());
    EXPECT_EQ(LinhaGravada(c, caso.Linha).substr(caso.Posicao - 1, caso.Largura), A(caso.Cabe, caso.Largura));
}

// Bank 104's CNAB400 record carries the seu número at position 38 and at 111. Its case at 38
// therefore uses a Cabe short enough for the 10 positions at 111.
INSTANTIATE_TEST_SUITE_P(
    Layouts, IdentificadoresTextoRemessa,
    testing::Values(
        CasoIdentificador{"341 seu número de 26", "341", laCNAB400, "Seu número", SeuNumero, 1, 38, 25,
                               "PEDIDO-2026-000123-PARC-01", "PEDIDO-2026-000123-PARC-0"},
        CasoIdentificador{"341 número do documento", "341", laCNAB400, "Número do documento", NumeroDocumento,
                               1, 111, 10, "NF-2026-0001234", "NF-2026-00"},
        CasoIdentificador{"653 seu número de 26", "653", laCNAB400, "Seu número", SeuNumero, 1, 38, 25,
                               "PEDIDO-2026-000123-PARC-01", "PEDIDO-2026-000123-PARC-0"},
        CasoIdentificador{"653 número do documento", "653", laCNAB400, "Número do documento", NumeroDocumento,
                               1, 111, 10, "NF-2026-0001234", "NF-2026-00"},
        CasoIdentificador{"104/400 seu número de 26", "104", laCNAB400, "Seu número", SeuNumero, 1, 38, 25,
                               "PEDIDO-2026-000123-PARC-01", "NF-2026001"},
        CasoIdentificador{"104/400 seu número nas posições 111-120", "104", laCNAB400, "Seu número",
                               SeuNumero, 1, 111, 10, "NF-20260012", "NF-2026001"},
        CasoIdentificador{"104/240 seu número nas posições 196-220", "104", laCNAB240, "Seu número",
                               SeuNumero, 2, 196, 25, "00000000000000000000000123", "0000000000000000000000123"}));

// A cut that is not a digit is as wrong as a digit: the file would name another title.
TEST(IdentificadoresRemessaTest, LetraCortadaTambemERecusada)
{
    PastaTemporaria pasta;
    TcbCobranca c;
    c.NomeArquivo = pasta.Arquivo("remessa.txt");
    PreencherCobranca(c, "341", 1);
    // Eight characters fill the 8 positions of bank 341's nosso número, so this value is accepted.
    c.Titulos[0].NossoNumero = "A1234567";
    EXPECT_TRUE(c.GerarRemessa());
    // Nine characters led by a letter: unlike a leading zero, the letter cannot be dropped, so the
    // remittance is refused.
    c.Titulos[0].NossoNumero = "A12345678";
    EXPECT_THROW(c.GerarRemessa(), ECobranca);
}

} // namespace
