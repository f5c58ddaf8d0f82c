/*
 * Checks how the 44-digit bar code and its typed line are composed: the general check digit at
 * index 4, the due-date factor at 5–8, the value in cents at 9–18 and the 25-digit free field from
 * 19. Most cases use a Bradesco title with a fixed due date. A test-only rule class, registered
 * under a free code, feeds malformed free fields. A final loop builds codes for 29 banks and
 * checks them with independent modulo 10 and modulo 11 helpers and a round trip from the typed
 * line.
 */
#include "TituloTeste.h"
#include "cbData.h"
#include "cbRegistro.h"

#include <gtest/gtest.h>

namespace {

// Fixes bank 237 and the due date 2025-03-01, so only the value varies. That date gives factor
// 1007, seven days after the 1000 of 2025-02-22.
TcbTitulo TituloBradesco(std::int64_t centavos)
{
    TcbTitulo t = TituloDoBanco("237");
    t.DataVencimento = EncodeDate(2025, 3, 1);
    t.ValorDocumento = Currency::FromCents(centavos);
    return t;
}

TEST(CodigoBarraTest, ExemploDoBradesco)
{
    const auto codigo = TituloBradesco(12345).CodigoBarra();
    EXPECT_EQ(codigo->Codigo, "23791100700000123450000000000000000000000000");
    // The typed line splits the free field into groups of 5, 10 and 10 digits, each group followed
    // by a check digit. It then shows the general digit and, last, the factor plus value.
    EXPECT_EQ(codigo->LinhaDigitavel(), "23790.00009 00000.000000 00000.000000 1 10070000012345");
}

struct CasoDigitoGeral {
    std::int64_t Centavos;
    std::string Codigo;
};

void PrintTo(const CasoDigitoGeral& c, std::ostream* os)
{
    *os << c.Centavos;
}

class DigitoGeralTest : public testing::TestWithParam<CasoDigitoGeral> { };

TEST_P(DigitoGeralTest, QuintaPosicaoNuncaEZero)
{
    EXPECT_EQ(TituloBradesco(GetParam().Centavos).CodigoBarra()->Codigo, GetParam().Codigo);
}

// Weighted sum (2..9 from the right) of 2379 1007 value and 25 zeros, by value:
// 123,45 -> remainder 0 (11 - 0 = 11), 123,49 -> 1 (10), 123,57 -> 10 (1): all print 1;
// 123,46 -> 3, digit 8.
INSTANTIATE_TEST_SUITE_P(Restos, DigitoGeralTest,
    testing::Values(CasoDigitoGeral { 12345, "23791100700000123450000000000000000000000000" },
        CasoDigitoGeral { 12349, "23791100700000123490000000000000000000000000" },
        CasoDigitoGeral { 12357, "23791100700000123570000000000000000000000000" },
        CasoDigitoGeral { 12346, "23798100700000123460000000000000000000000000" }));

TEST(CodigoBarraTest, ValorArredondaParaOCentavoMaisProximo)
{
    TcbTitulo t = TituloBradesco(0);
    // FromRaw takes four decimal places. 123,4550 rounds up to 12346 cents and 123,4549 rounds
    // down to 12345.
    t.ValorDocumento = Currency::FromRaw(1234550); // 123,4550
    EXPECT_EQ(t.CodigoBarra()->Codigo.substr(9, 10), "0000012346");
    t.ValorDocumento = Currency::FromRaw(1234549);
    EXPECT_EQ(t.CodigoBarra()->Codigo.substr(9, 10), "0000012345");
}

TEST(CodigoBarraTest, ValorQueNaoCabeEmDezDigitosERecusado)
{
    // 9 999 999 999 cents is the largest value that fits ten digits. 10 000 000 000 needs eleven
    // and is refused, and so is any negative value.
    TcbTitulo t = TituloBradesco(9'999'999'999);
    EXPECT_EQ(t.CodigoBarra()->Codigo.substr(9, 10), "9999999999");
    t.ValorDocumento = Currency::FromCents(10'000'000'000);
    EXPECT_THROW(t.CodigoBarra(), ECobranca);
    t.ValorDocumento = Currency::FromCents(-1);
    EXPECT_THROW(t.CodigoBarra(), ECobranca);
}

TEST(CodigoBarraTest, SemVencimentoLevaOFatorZero)
{
    TcbTitulo t = TituloBradesco(100);
    // A DataVencimento of 0 means no due date and yields factor 0000.
    t.DataVencimento = 0;
    EXPECT_EQ(t.CodigoBarra()->Codigo.substr(5, 4), "0000");
}

// Rule classes of the test whose free field is malformed.
class BancoCampoCurto : public TcbBancoRegra {
public:
    BancoCampoCurto()
        : TcbBancoRegra("990")
    {
    }
    std::string GetNomeBanco() const override { return "Curto"; }
    std::string CalcularDigitoNossoNumero(const TcbTitulo&) const override { return "0"; }
    // Returns NossoNumero unchanged, so the test controls the free field's length and content
    // directly.
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& t) const override { return t.NossoNumero; }
    void FormatarBoleto(
        const TcbTitulo&, std::string&, std::string&, std::string&, std::string&, std::string&) const override
    {
    }
};

TEST(CodigoBarraTest, CampoLivreQueNaoTem25DigitosERecusado)
{
    // Registered under TcbBanco990 so that TituloDoBanco("990") resolves to this class.
    RegistrarClasse("TcbBanco990", [] { return std::unique_ptr<TcbBancoRegra>(new BancoCampoCurto); });
    TcbTitulo t = TituloDoBanco("990");
    // The free field must be exactly 25 characters, all digits. 24 digits, 26 digits and 24 digits
    // plus a letter are each refused.
    t.NossoNumero = std::string(24, '1');
    EXPECT_THROW(t.CodigoBarra(), ECobranca);
    t.NossoNumero = std::string(26, '1');
    EXPECT_THROW(t.CodigoBarra(), ECobranca);
    t.NossoNumero = std::string(24, '1') + "A";
    EXPECT_THROW(t.CodigoBarra(), ECobranca);
    t.NossoNumero = std::string(25, '1');
    // A valid 25-digit field is copied as it is from position 19 onward.
    EXPECT_EQ(t.CodigoBarra()->Codigo.substr(19), std::string(25, '1'));
}

TEST(LinhaDigitavelTest, CodigoQueNaoTem44DigitosERecusado)
{
    TcbCobCodBar c;
    // LinhaDigitavel needs exactly 44 digits; shorter, longer or non-digit codes throw.
    c.Codigo = std::string(43, '0');
    EXPECT_THROW(c.LinhaDigitavel(), ECobranca);
    c.Codigo = std::string(45, '0');
    EXPECT_THROW(c.LinhaDigitavel(), ECobranca);
    c.Codigo = std::string(43, '0') + "X";
    EXPECT_THROW(c.LinhaDigitavel(), ECobranca);
}

TEST(CodigoBarraTest, LerOCodigoNaoMudaOTitulo)
{
    TcbTitulo t;
    TituloPadrao(t, "021");
    t.ChaveASBACE = "anterior";
    // Calling CodigoBarra twice must give the same code and leave ChaveASBACE as it was.
    const std::string primeiro = t.CodigoBarra()->Codigo;
    EXPECT_EQ(t.CodigoBarra()->Codigo, primeiro);
    EXPECT_EQ(t.ChaveASBACE, "anterior");
}

// Independent checks of the typed line: field digits by modulo 10, general digit by modulo 11.
int DigitoModulo10(const std::string& s)
{
    int soma = 0, peso = 2;
    // Weights alternate 2, 1 from the rightmost digit (peso = 3 - peso). The digits of each
    // product are added, so 9×2 = 18 counts as 9.
    for (auto it = s.rbegin(); it != s.rend(); ++it, peso = 3 - peso) {
        const int p = (*it - '0') * peso;
        soma += p / 10 + p % 10;
    }
    // The outer % 10 turns a check of 10 into 0.
    return (10 - soma % 10) % 10;
}

int DigitoGeral(const std::string& codigo43)
{
    int soma = 0, peso = 2;
    // Weights cycle from 2 to 9 starting at the right, then restart at 2.
    for (auto it = codigo43.rbegin(); it != codigo43.rend(); ++it, peso = peso == 9 ? 2 : peso + 1)
        soma += (*it - '0') * peso;
    const int d = 11 - soma % 11;
    // Checks of 10 and 11 print 1, which is why the general digit is never 0.
    return d == 0 || d > 9 ? 1 : d;
}

TEST(CodigoBarraTest, TodoCodigoCompostoPassaNaLinhaDigitavelEVolta)
{
    const char* bancos[]
        = { "001", "004", "021", "033", "094", "104", "212", "224", "237", "246", "274", "275", "329", "341", "347",
              "356", "399", "409", "422", "453", "457", "479", "604", "643", "653", "707", "745", "748", "756" };
    const std::int64_t valores[] = { 0, 1, 12345, 9'999'999'999 };
    int n = 0;
    for (const char* banco : bancos) {
        for (std::int64_t valor : valores) {
            TcbTitulo t;
            TituloPadrao(t, banco);
            // n grows with each title, so each gets a distinct nosso número (1000, 1037, ...) and
            // a due date one day later. The first due date is 2025-02-23, since n is already 1
            // there.
            t.NossoNumero = std::to_string(1000 + 37 * n++);
            t.ValorDocumento = Currency::FromCents(valor);
            t.DataVencimento = EncodeDate(2025, 2, 22) + n;
            const std::string codigo = t.CodigoBarra()->Codigo;
            ASSERT_EQ(codigo.size(), 44u) << banco;
            // The general digit at index 4 is checked over the other 43 digits.
            EXPECT_EQ(codigo[4] - '0', DigitoGeral(codigo.substr(0, 4) + codigo.substr(5))) << codigo;

            TcbCobCodBar cb;
            cb.Codigo = codigo;
            std::string linha = cb.LinhaDigitavel();
            ASSERT_EQ(linha.size(), 54u);
            // Removing dots and spaces leaves 47 digits. The three fields with their checks take
            // 10 + 11 + 11, then general digit, factor and value take 15.
            std::erase(linha, '.');
            std::erase(linha, ' ');
            ASSERT_EQ(linha.size(), 47u);
            EXPECT_EQ(linha[9] - '0', DigitoModulo10(linha.substr(0, 9))) << linha;
            EXPECT_EQ(linha[20] - '0', DigitoModulo10(linha.substr(10, 10))) << linha;
            EXPECT_EQ(linha[31] - '0', DigitoModulo10(linha.substr(21, 10))) << linha;
            // Rebuilds the code in this order: bank and currency, then the general digit, factor
            // and value from the tail, then the three free-field groups without their checks.
            const std::string devolta = linha.substr(0, 4) + linha.substr(32, 15) + linha.substr(4, 5)
                + linha.substr(10, 10) + linha.substr(21, 10);
            EXPECT_EQ(devolta, codigo);
        }
    }
}

} // namespace
