/*
 * Checks that a field longer than a bank's slot in the free field is refused when the extra digit
 * is significant, and accepted when only leading zeros are dropped. Each CasoLongo names a bank,
 * starts from the helper's default title for it and applies one lengthening change. Both
 * CodigoBarra and DigitoNossoNumero must then throw ECobranca.
 */
#include "TituloTeste.h"

#include <gtest/gtest.h>

namespace {

// Descricao labels the case in the test output; Alongar turns the default title into the too-long
// form.
struct CasoLongo {
    const char* Descricao;
    const char* Banco;
    std::function<void(TcbTitulo&)> Alongar;
};

// gtest calls this to print the parameter, so failures show the description instead of the raw
// bytes of the struct.
void PrintTo(const CasoLongo& c, std::ostream* os)
{
    *os << c.Descricao;
}

class CamposLongosTest : public testing::TestWithParam<CasoLongo> { };

// A cut digit would make the code point at another title.
TEST_P(CamposLongosTest, DigitoSignificativoCortadoERecusado)
{
    TcbTitulo t;
    TituloPadrao(t, GetParam().Banco);
    GetParam().Alongar(t);
    // Both entry points must refuse the same title, not only the bar code.
    EXPECT_THROW(t.CodigoBarra(), ECobranca);
    EXPECT_THROW(t.DigitoNossoNumero(), ECobranca);
}

INSTANTIATE_TEST_SUITE_P(Campos, CamposLongosTest,
    testing::Values(CasoLongo { "237 nosso número de 12", "237", [](TcbTitulo& t) { t.NossoNumero = "100000000001"; } },
        CasoLongo { "341 nosso número de 9", "341", [](TcbTitulo& t) { t.NossoNumero = "123456789"; } },
        CasoLongo { "341 agência de 5", "341", [](TcbTitulo& t) { t.Cedente.ContaBancaria.CodigoAgencia = "11234"; } },
        CasoLongo { "341 conta de 6", "341", [](TcbTitulo& t) { t.Cedente.ContaBancaria.NumeroConta = "156789"; } },
        CasoLongo { "001 nosso número de 12 com convênio de 6", "001",
            [](TcbTitulo& t) {
                // The six-digit agreement code and the 12-digit number are set together, because
                // the case is that combination for bank 001.
                t.Cedente.CodigoConvenio = "123456";
                t.NossoNumero = "900000000123";
            } },
        CasoLongo { "104 nosso número de 18", "104", [](TcbTitulo& t) { t.NossoNumero = "114000000000000123"; } },
        CasoLongo { "707 agência de 5", "707", [](TcbTitulo& t) { t.Cedente.ContaBancaria.CodigoAgencia = "91234"; } },
        CasoLongo { "748 conta no lugar do código", "748", [](TcbTitulo& t) {
                       // The cedente code is set to "0" and the account lengthened to six digits;
                       // together they must be refused.
                       t.Cedente.CodigoCedente = "0";
                       t.Cedente.ContaBancaria.NumeroConta = "456789";
                   } }));

TEST(CamposLongosTest, ZerosAEsquerdaPodemSerCortados)
{
    TcbTitulo t;
    TituloPadrao(t, "341");
    // A ten-character number and a six-digit agency exceed the 341 slots only by leading zeros,
    // which may be cut.
    t.NossoNumero = "0000000123";
    t.Cedente.ContaBancaria.CodigoAgencia = "001234";
    // Position 19 onward is the 25-digit free field, built after those zeros are dropped.
    EXPECT_EQ(t.CodigoBarra()->Codigo.substr(19), "0090000012341234567897000");
}

TEST(CamposLongosTest, ContaDoBanestesMaiorQueOnzeERecusada)
{
    TcbTitulo t;
    TituloPadrao(t, "021");
    // An 11-digit account number for bank 021 makes CodigoBarra throw.
    t.Cedente.ContaBancaria.NumeroConta = "12345678901";
    EXPECT_THROW(t.CodigoBarra(), ECobranca);
}

} // namespace
