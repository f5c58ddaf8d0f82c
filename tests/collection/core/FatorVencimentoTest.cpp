/*
 * Checks CalcularFatorVencimento and how its factor reaches the bar code and the typed line. The
 * factor counts days from 1997-10-07, wraps from 9999 back to 1000 every 9000 days and drops the
 * fraction of a day. It is 0 only for a title without a due date, and dates at or before the base
 * are refused. A closing test pins the day serials the dates rest on.
 */
#include "TituloTeste.h"
#include "cbCodigos.h"
#include "cbData.h"

#include <gtest/gtest.h>

namespace {

// Bank 237 and value 123,45 stay fixed; only the due date varies.
TcbTitulo TituloBradescoComVencimento(TDateTime AVencimento)
{
    TcbTitulo t = TituloDoBanco("237");
    t.ValorDocumento = Currency::FromCents(12345);
    t.DataVencimento = AVencimento;
    return t;
}

// Due date (0 for none), the factor and the bar code and typed line it gives.
struct CasoFator {
    const char* Descricao;
    TDateTime Vencimento;
    // Fator is compared as text with no zero padding: no due date gives "0" here but "0000" inside
    // the code.
    std::string Fator;
    std::string Codigo;
    std::string Linha;
};

void PrintTo(const CasoFator& c, std::ostream* os)
{
    *os << c.Descricao;
}

class FatorVencimentoTest : public testing::TestWithParam<CasoFator> { };

TEST_P(FatorVencimentoTest, FatorCodigoDeBarrasELinhaDigitavel)
{
    const CasoFator& c = GetParam();
    // The factor alone is compared first, then its place in the code and the line, so a failure
    // points at the step that broke.
    EXPECT_EQ(CalcularFatorVencimento(c.Vencimento), c.Fator);
    const auto codigo = TituloBradescoComVencimento(c.Vencimento).CodigoBarra();
    EXPECT_EQ(codigo->Codigo, c.Codigo);
    EXPECT_EQ(codigo->LinhaDigitavel(), c.Linha);
}

// Bank 237, value 123,45, a free field of 25 zeros; codes checked apart from the component.
INSTANTIATE_TEST_SUITE_P(Tabela, FatorVencimentoTest,
    testing::Values(
        CasoFator { "2025-02-21", EncodeDate(2025, 2, 21), "9999", "23797999900000123450000000000000000000000000",
            "23790.00009 00000.000000 00000.000000 7 99990000012345" },
        CasoFator { "2025-02-22", EncodeDate(2025, 2, 22), "1000", "23792100000000123450000000000000000000000000",
            "23790.00009 00000.000000 00000.000000 2 10000000012345" },
        CasoFator { "2049-10-13", EncodeDate(2049, 10, 13), "9999", "23797999900000123450000000000000000000000000",
            "23790.00009 00000.000000 00000.000000 7 99990000012345" },
        CasoFator { "2049-10-14", EncodeDate(2049, 10, 14), "1000", "23792100000000123450000000000000000000000000",
            "23790.00009 00000.000000 00000.000000 2 10000000012345" },
        CasoFator { "2049-10-15", EncodeDate(2049, 10, 15), "1001", "23798100100000123450000000000000000000000000",
            "23790.00009 00000.000000 00000.000000 8 10010000012345" },
        CasoFator { "2074-06-06", EncodeDate(2074, 6, 6), "1001", "23798100100000123450000000000000000000000000",
            "23790.00009 00000.000000 00000.000000 8 10010000012345" },
        CasoFator { "sem vencimento", 0, "0", "23791000000000123450000000000000000000000000",
            "23790.00009 00000.000000 00000.000000 1 00000000012345" }));

TEST(FatorVencimentoTest, ReiniciaEm1000ACada9000Dias)
{
    // Serial 45710 is 10000 days after the base 35710, and it is the first restart to 1000.
    const TDateTime reinicio = EncodeDate(2025, 2, 22);
    for (int ciclo = 0; ciclo < 4; ++ciclo) {
        EXPECT_EQ(CalcularFatorVencimento(reinicio + 9000 * ciclo), "1000") << ciclo;
        // The day before each restart gives 9999.
        EXPECT_EQ(CalcularFatorVencimento(reinicio + 9000 * ciclo - 1), "9999") << ciclo;
    }
    // 2000-07-03 is 1000 days after the base.
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(2000, 7, 3)), "1000");
    // One day after the base gives 1, the smallest factor.
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(1997, 10, 8)), "1");
}

TEST(FatorVencimentoTest, FracaoDoDiaTruncaEmDirecaoAoZero)
{
    // 0.99 of a day is dropped, so the factor stays 1000.
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(2025, 2, 22) + 0.99), "1000");
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(1997, 10, 8) + 0.5), "1");
}

// Factor 0 is the mark of a slip without due date: the base date and any earlier one have none.
TEST(FatorVencimentoTest, VencimentoAteABaseERecusado)
{
    // 1997-10-07 is the base itself, and half a day past 1997-10-06 is still before it.
    for (const TDateTime data : { EncodeDate(1997, 10, 6), EncodeDate(1997, 10, 7), EncodeDate(1997, 10, 6) + 0.5,
             EncodeDate(1990, 1, 1) }) {
        try {
            CalcularFatorVencimento(data);
            ADD_FAILURE() << data;
        } catch (const ECobranca& e) {
            // The message formats the refused date as dd/mm/yyyy, so the expected text is built
            // with the same formatter.
            EXPECT_STREQ(e.what(),
                ("Data de vencimento " + FormatarDataHora("dd/mm/yyyy", data)
                    + " inválida: o fator de vencimento começa em 08/10/1997")
                    .c_str());
        }
        // The bar code builder refuses the same dates.
        EXPECT_THROW(TituloBradescoComVencimento(data).CodigoBarra(), ECobranca);
    }
}

TEST(DataTest, DiasContadosDesde1899_12_30)
{
    // Dates are day serials counted from 1899-12-30; the fraction is the time of day.
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1997, 10, 7), 35710);
    EXPECT_EQ(EncodeDate(2025, 2, 22), 45710);
    // 61 rather than 62, because no 29 February 1900 is counted.
    EXPECT_EQ(EncodeDate(1900, 3, 1), 61); // 1900 is no leap year
    int a, m, d;
    // 45717.75 is 2025-03-01 at 18:00; DecodeDate drops the time.
    DecodeDate(45717.75, a, m, d);
    EXPECT_EQ(std::vector<int>({ a, m, d }), std::vector<int>({ 2025, 3, 1 }));
    EXPECT_EQ(FormatarDataHora("ddmmyy hhnnss", 45717.75), "010325 180000");
    EXPECT_EQ(FormatarDataHora("ddmmyyyy", 0), "30121899");
    // An impossible calendar date throws EConversao.
    EXPECT_THROW(EncodeDate(2025, 2, 29), EConversao);
}

} // namespace
