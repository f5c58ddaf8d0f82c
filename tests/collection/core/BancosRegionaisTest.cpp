#include "TituloTeste.h"
#include "cbCob021.h"
#include "cbCob756.h"

namespace {

std::function<void(TcbTitulo&)> TituloRegional(const char* banco, std::function<void(TcbTitulo&)> ajuste = {})
{
    return [=](TcbTitulo& t) {
        TituloPadrao(t, banco);
        t.Cedente.ContaBancaria.PostoAgencia = "02";
        t.Cedente.ContaBancaria.TipoContrato = "12";
        t.Cedente.ContaBancaria.NumeroContrato = "3456789";
        t.Cedente.ContaBancaria.DigitoContrato = "0";
        if (ajuste)
            ajuste(t);
    };
}

const CasoBanco kCasosRegionais[] = {
    // d1: 00000123 -> 16, r 5 -> 6; d2: 000001236 with 2..10 -> 12+9+8+5 = 34, r 1 -> 0.
    // Key 00000123 00000567890 4 021; Modulo10Banestes 3, remainder of key+3 with 2..7 is 7 -> 4
    { "021", TituloRegional("021"), "60", "0000012300000567890402134" },
    // Key of nosso número 3: first digit 8 gives remainder 1, so it becomes 9 and the second is 8.
    // d1: 3x2 = 6, r 6 -> 5; d2: 5x2 + 3x3 = 19, r 8 -> 3
    { "021 primeiro dígito aumentado", TituloRegional("021", [](TcbTitulo& t) { t.NossoNumero = "3"; }), "53",
        "0000000300000567890402198" },
    // Nosso número 184: first digit 9 gives remainder 1 and wraps to 0.
    // d1: 4x2 + 8x3 + 1x4 = 36, r 3 -> 8; d2: 8x2 + 4x3 + 8x4 + 1x5 = 65, r 10 -> 1
    { "021 primeiro dígito 9 vira 0", TituloRegional("021", [](TcbTitulo& t) { t.NossoNumero = "184"; }), "81",
        "0000018400000567890402106" },
    // 1234 0076543218 0000123 with 3 1 9 7 from the left: 268, r 4 -> 7
    // 9 1234 09 654321 8 0000123 7 000
    { "756", TituloRegional("756"), "7", "9123409654321800001237000" },
    // 1234 0000001234 0000123: 128, r 7 -> 4; code 000123 becomes 000123 again, parcela 2 -> 200
    { "756 código com zeros e parcela",
        TituloRegional("756",
            [](TcbTitulo& t) {
                t.Cedente.CodigoCedente = "000123";
                t.Cedente.DigitoCodigoCedente = "4";
                t.Parcela = "2";
            }),
        "4", "9123409000123400001234200" },
    // 1234 02 54321 00000123: 152, r 9 -> 2; T = 1 9 000001232 1234 02 54321 10 -> 8
    { "748", TituloRegional("748"), "2", "1900000123212340254321108" },
    // Beneficiary code 00000: the account takes its place. 1234 02 56789 00000123: 212, r 3 -> 8;
    // unregistered: T = 3 9 000001238 1234 02 56789 10 -> 2
    { "748 sem código, sem registro",
        TituloRegional("748",
            [](TcbTitulo& t) {
                t.Cedente.CodigoCedente = "00000";
                t.CobrancaRegistrada = 0;
            }),
        "8", "3900000123812340256789102" },
    // 1234 12 3456789 0 0000123 with 0 1 9 7 3 ...: 316, remainder 6 -> 4
    { "453", TituloRegional("453"), "4", "0234123456789000001234000" },
    // The agency's first digit has weight 0 and is left out of the free field.
    { "453 agência 9234", TituloRegional("453", [](TcbTitulo& t) { t.Cedente.ContaBancaria.CodigoAgencia = "9234"; }), "4",
        "0234123456789000001234000" },
    // 0000123 -> 16, r 5 -> 6; 1234 0056789 0 0000123 6 09 000
    { "004", TituloRegional("004"), "6", "1234005678900000123609000" },
    { "004 sem dígito da conta", TituloRegional("004", [](TcbTitulo& t) { t.Cedente.ContaBancaria.DigitoConta = " "; }), "6",
        "1234005678900000123609000" },
};

INSTANTIATE_TEST_SUITE_P(Regionais, RegrasBancoTest, testing::ValuesIn(kCasosRegionais));

TEST(BanestesTest, DuploDigitoDaChave)
{
    EXPECT_EQ(Modulo10Banestes("00000003000005678904021"), 8);
    int primeiro = 8;
    EXPECT_EQ(Modulo11Banestes("00000003000005678904021", primeiro), 8);
    EXPECT_EQ(primeiro, 9);
    EXPECT_EQ(CalcularDuploDigito("00000184000005678904021"), "06");
    // a product above 9 is reduced by 9: 9x2 = 18 -> 9, so 10 - 9 = 1
    EXPECT_EQ(Modulo10Banestes("9"), 1);
}

TEST(BanestesTest, ChaveASBACEVemComOCodigoDeBarras)
{
    TcbTitulo t;
    TituloRegional("021")(t);
    const auto codigo = t.CodigoBarra();
    EXPECT_EQ(codigo->ChaveASBACE, "0000012300000567890402134");
    EXPECT_EQ(t.ChaveASBACE, "");
    TituloPadrao(t, "004");
    EXPECT_EQ(t.CodigoBarra()->ChaveASBACE, "");
}

TEST(SicoobTest, DigitoPorPesos3197)
{
    EXPECT_EQ(TcbBanco756::CalcularDVSicoob("1234", "0076543218", "0000123"), "7");
    EXPECT_EQ(TcbBanco756::CalcularDVSicoob("0", "0", "0"), "0");
}

TEST(TextosRegionaisTest, CincoBancos)
{
    TcbTitulo t;
    TituloRegional("021")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/00007654321-8", "00000123-60", "09", "DM", "X1" }));
    TituloRegional("756")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/6543218", "0000123", "9", "DM", "X1" }));
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    EXPECT_EQ(TextosFormatados(t).NossoNumero, "0000123-7");
    TituloRegional("748", [](TcbTitulo& x) { x.NossoNumero = "123"; })(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234.02.54321", "12/000003-2", "009", "DM", "00000X1" }));
    TituloRegional("453")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234 00.0056789-0", "0000123-4", "CV", "DM", "00000000X1" }));
    t.Cedente.ContaBancaria.UsoBanco = "";
    EXPECT_EQ(TextosFormatados(t).UsoBanco, "0000000000");
    TituloRegional("004")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234-5/7654321-8", "0000123-6", "09", "DM", "X1" }));
}

} // namespace
