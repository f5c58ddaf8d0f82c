/*
 * Checks codes 001, 033, 341, 104 and 399, whose layouts switch on the convênio length, the number
 * length, the 7-position code flag, a correspondent and the registration flag. TituloPrincipal
 * applies the default title and then an optional adjustment. The cases go to the shared digit and
 * free-field suite, and the text tests check the printed fields and species tables. The last test
 * checks DataJuliano of TcbBanco399 directly.
 */
#include "TituloTeste.h"
#include "cbCob399.h"
#include "cbData.h"

namespace {

// The optional adjustment runs after the defaults, so it can overwrite any field they set.
std::function<void(TcbTitulo&)> TituloPrincipal(const char* banco, std::function<void(TcbTitulo&)> ajuste = {})
{
    return [=](TcbTitulo& t) {
        TituloPadrao(t, banco);
        if (ajuste)
            ajuste(t);
    };
}

// Each pair of entries for one code differs by a single setting, to show which layout that setting
// picks.
const CasoBanco kCasosPrincipais[] = {
    // Seven-character convênio: nosso número in 17 places.
    // 12345670000000123: 6+6+4 + 7x4 + 6x5 + 5x6 + 4x7 + 3x8 + 2x9 + 1x2 = 176, r 0 -> 0
    { "001 convênio de 7", TituloPrincipal("001", [](TcbTitulo& t) { t.NossoNumero = "12345670000000123"; }), "0",
        "0000001234567000000012309" },
    // 00000000123: 3x2 + 2x3 + 1x4 = 16, r 5 -> 6; free field 00000000123 1234 07654321 09
    { "001 convênio de 6", TituloPrincipal("001", [](TcbTitulo& t) { t.Cedente.CodigoConvenio = "123456"; }), "6",
        "0000000012312340765432109" },
    // A longer nosso número keeps its rightmost 11 characters (here only zeros are cut).
    { "001 convênio de 6, nosso número longo",
        TituloPrincipal("001",
            [](TcbTitulo& t) {
                // A 6-character convênio switches to the 11-place number layout shown in the
                // previous entry.
                t.Cedente.CodigoConvenio = "123456";
                t.NossoNumero = "000000000000123";
            }),
        "6", "0000000012312340765432109" },
    // 0000123: 16, r 5 -> 6; free field 9 7654321 00000 0000123 6 0 009
    { "033 nosso número de 7", TituloPrincipal("033"), "6", "9765432100000000012360009" },
    // 000012345678: 16+21+24+25+24+21+16+9 = 156, r 2 -> 9
    { "033 nosso número de 8", TituloPrincipal("033", [](TcbTitulo& t) { t.NossoNumero = "12345678"; }), "9",
        "9765432100001234567890009" },
    // Modulo10 of 1234 56789 009 00000123 -> 66 -> 4; agency+account 123456789 -> 43 -> 7
    { "341", TituloPrincipal("341"), "4", "0090000012341234567897000" },
    // M = 14000000000000123: 6+6+4 + 4x9 + 1x2 = 54, r 10 -> 1
    // K = 654321 8 | 000 | 1 | 000 | 4 | 000000123: 213, r 4 -> 7
    { "104 código de 6 + dígito", TituloPrincipal("104", [](TcbTitulo& t) { t.NossoNumero = "14000000000000123"; }), "1",
        "6543218000100040000001237" },
    // K = 7654321 000 1 000 4 000000123 -> remainder 0 or 1 -> 0
    { "104 código de 7",
        TituloPrincipal("104",
            [](TcbTitulo& t) {
                t.NossoNumero = "14000000000000123";
                // The flag puts the 7-digit code in place of the 6-digit code plus digit, and the
                // K digit drops from 7 to 0.
                t.Cedente.Cedente7posicoes = true;
            }),
        "1", "7654321000100040000001230" },
    // Registered: 0000000123 with weights 2..7: 16, r 5 -> 6; 0000000123 6 1234 56789 00 001
    { "399 registrada", TituloPrincipal("399"), "6", "0000000123612345678900001" },
    { "399 registrada, correspondente 637",
        TituloPrincipal("399", [](TcbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "637"; }), "6",
        "0000000123612340567890001" },
    { "399 registrada, correspondente 637 com dígito de 2",
        TituloPrincipal("399",
            [](TcbTitulo& t) {
                t.Cedente.ContaBancaria.BancoCorrespondente = "637";
                // A two-character account digit is carried whole; compared with the entry above,
                // only this changes the free field.
                t.Cedente.ContaBancaria.DigitoConta = "12";
            }),
        "6", "0000000123612345678912001" },
    // Unregistered: Modulo11 of the number as stored, 1234567890123456 -> 314, r 6 -> 5;
    // the free field drops its last three digits: 7654321 1234567890123 1656 2
    { "399 sem registro",
        TituloPrincipal("399",
            [](TcbTitulo& t) {
                // Zero selects the unregistered rule, which uses the stored number and the Julian
                // date.
                t.CobrancaRegistrada = 0;
                t.NossoNumero = "1234567890123456";
                t.DataJuliana = "1656";
            }),
        "5", "7654321123456789012316562" },
};

// Adds these entries to the shared suite under the prefix Principais.
INSTANTIATE_TEST_SUITE_P(Principais, RegrasBancoTest, testing::ValuesIn(kCasosPrincipais));

TEST(TextosPrincipaisTest, BancoDoBrasilImprimeODigitoSoQuandoPedido)
{
    TcbTitulo t;
    TituloPrincipal("001", [](TcbTitulo& x) { x.NossoNumero = "12345670000000123"; })(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234-5/07654321-8", "12345670000000123", "09", "DM", "X1" }));
    // With the flag set, the same number is printed with "-0" appended.
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    EXPECT_EQ(TextosFormatados(t).NossoNumero, "12345670000000123-0");
}

TEST(TextosPrincipaisTest, Santander)
{
    TcbTitulo t;
    TituloPrincipal("033")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/7654321", "0000123-6", "009", "DM", "X1" }));
    t.Cedente.CodigoCedente = "12345678";
    // An 8-character code is zero-padded to 9 after the agency.
    EXPECT_EQ(TextosFormatados(t).AgenciaCodigoCedente, "1234/012345678");
}

TEST(TextosPrincipaisTest, Itau)
{
    TcbTitulo t;
    TituloPrincipal("341")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/54321-8", "009/00000123-4", "009", "DM", "X1" }));
}

TEST(TextosPrincipaisTest, CaixaComEspecieDoDocumento)
{
    TcbTitulo t;
    TituloPrincipal("104", [](TcbTitulo& x) { x.NossoNumero = "14000000000000123"; })(t);
    // Code 104 prints "RC" as the default species and "9 " for the third text.
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/654321-8", "14000000000000123-1", "9 ", "RC", "X1" }));
    const std::pair<TEspecieDocumento, const char*> especies[]
        = { { edApoliceSeguro, "AP" }, { edDuplicataMercantialIndicacao, "DMI" }, { edFatura, "FAT" },
              { edNotaCreditoExportacao, "NCE" }, { edNotaPromissoriaRural, "NPR" }, { edTriplicataServico, "TS" },
              { edAluguel, "" }, { edWarrant, "" }, { edOutros, "" } };
    for (const auto& [especie, texto] : especies) {
        t.EspecieDocumento = especie;
        EXPECT_EQ(TextosFormatados(t).Especie, texto) << especie;
    }
    // The 7-position flag changes the printed code from 654321 to 7654321.
    t.Cedente.Cedente7posicoes = true;
    EXPECT_EQ(TextosFormatados(t).AgenciaCodigoCedente, "1234/7654321-8");
}

TEST(TextosPrincipaisTest, HsbcSoPreencheQuandoRegistradaComUm)
{
    TcbTitulo t;
    TituloPrincipal("399")(t);
    // Registered with 1: the agency text keeps a two-character digit, and the species is empty.
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/56789-00", "0000000123-6", "CART", "", "X1" }));
    t.CobrancaRegistrada = 2;
    // Any registration value other than 1, here 2, prints fixed placeholder texts.
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "AG/CED", "NN", "CART", "", "USO" }));
    t.CobrancaRegistrada = 1;
    t.Cedente.ContaBancaria.BancoCorrespondente = "637";
    EXPECT_EQ(TextosFormatados(t).AgenciaCodigoCedente, "1234/056789-0");
}

TEST(Hsbc399Test, DataJulianoEODiaDoAnoSeguidoDoUltimoDigitoDoAno)
{
    // 2026-06-05 is day 31+28+31+30+31+5 = 156 of 2026
    EXPECT_EQ(TcbBanco399().DataJuliano(EncodeDate(2026, 6, 5)), 1566);
    // 2024 is a leap year, so December 31 is day 366, followed by the year's last digit 4: 3664.
    EXPECT_EQ(TcbBanco399().DataJuliano(EncodeDate(2024, 12, 31)), 3664);
}

} // namespace
