/*
 * Tests bank 237 and the codes that share its digit rule (329, 457, 274, 094), plus the 237
 * variants chosen by a correspondent bank. Bradesco() returns a setup closure. kCasosBradesco
 * pairs each closure with an expected check digit and 25-character free field for the shared
 * RegrasBancoTest suite. The other tests compare the five printed texts from TextosFormatados.
 * Correspondent 422 mixes the current two-digit year into the number, so those tests pin the clock
 * with DefinirRelogio and clear it afterwards.
 */
#include "TituloTeste.h"
#include "cbData.h"

namespace {

// The P rule weighs carteira, 2 + nosso número, 11 with 2..7 from the right;
// the carteira's 9 is the 12th digit (weight 7): 63.
//   nosso número 1: 63 + 1x2 = 65, r 10 -> 1
//   nosso número 2: 63 + 2x2 = 67, r 1  -> P
//   nosso número 7: 63 + 7x2 = 77, r 0  -> 0
std::function<void(TcbTitulo&)> Bradesco(const char* banco, const char* nn, const char* correspondente = "")
{
    // Captures the three pointers by value; they point at string literals, so the closure can run
    // after Bradesco returns.
    return [=](TcbTitulo& t) {
        TituloPadrao(t, banco);
        t.NossoNumero = nn;
        // The default "" means no correspondent, which selects the plain 237 layout.
        t.Cedente.ContaBancaria.BancoCorrespondente = correspondente;
        // The correspondent agency is fixed at "45"; it is the "45" weighed in the 320 case below.
        t.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = "45";
    };
}

// Each entry gives a label, a setup, the expected digit and the expected free field.
const CasoBanco kCasosBradesco[] = {
    // 1234 09 00000000001 0056789 0
    { "237", Bradesco("237", "1"), "1", "1234090000000000100567890" },
    { "237 resto 1", Bradesco("237", "2"), "P", "1234090000000000200567890" },
    { "237 resto 0", Bradesco("237", "7"), "0", "1234090000000000700567890" },
    // 229 and 707 carry the beneficiary code where the others carry the account
    { "237 correspondente 229", Bradesco("237", "1", "229"), "1", "1234090000000000176543210" },
    { "237 correspondente 707", Bradesco("237", "1", "707"), "1", "1234090000000000176543210" },
    // 09 45 000000001: 1x2 + 5x5 + 4x6 + 9x7 = 114, r 4 -> 7; the free field stays the plain one
    { "237 correspondente 320", Bradesco("237", "1", "320"), "7", "1234090000000000100567890" },
    // yy 26, NV of 00000001 = 1x2, r 2 -> 9; 09 26 00000001 9:
    // 9x2 + 1x3 + 6x5 + 2x6 + 9x7 = 126, r 5 -> 6
    { "237 correspondente 422", Bradesco("237", "1", "422"), "6", "1234092600000001900567890" },
    { "329", Bradesco("329", "1"), "1", "1234090000000000100567890" },
    { "329 resto 1", Bradesco("329", "2"), "P", "1234090000000000200567890" },
    { "457", Bradesco("457", "7"), "0", "1234090000000000700567890" },
    { "274", Bradesco("274", "2"), "P", "1234090000000000200567890" },
    // 09 0000000001: 1x2 + 9x6 = 56, r 1 -> P; free field 000007654321 0000000001 09 3
    { "094", Bradesco("094", "1"), "P", "0000076543210000000001093" },
};

// Adds these entries to the shared parameterized suite under the prefix FamiliaBradesco.
INSTANTIATE_TEST_SUITE_P(FamiliaBradesco, RegrasBancoTest, testing::ValuesIn(kCasosBradesco));

TEST(Bradesco422Test, DigitoECampoLivreMudamComOAnoCorrente)
{
    TcbTitulo t;
    Bradesco("237", "1", "422")(t);
    // Clock set to 2027, so the year part becomes 27 instead of the 26 used by the table.
    DefinirRelogio([] { return EncodeDate(2027, 1, 2); });
    // 09 27 00000001 9: 126 - 30 + 7x5 = 131, r 10 -> 1
    EXPECT_EQ(t.DigitoNossoNumero(), "1");
    // Drops the first 19 characters of the bar code, leaving the free field to compare.
    EXPECT_EQ(t.CodigoBarra()->Codigo.substr(19), "1234092700000001900567890");
    // Uses EXPECT above, not ASSERT, so this reset still runs when a check fails.
    DefinirRelogio({});
}

// Pins the clock to 2026 for every test here, so the 422 texts carry "26" like the table entry.
class TextosBradescoTest : public testing::Test {
protected:
    void SetUp() override
    {
        DefinirRelogio([] { return EncodeDate(2026, 6, 15); });
    }
    // TearDown runs even after a failing test, so later tests never see the pinned clock.
    void TearDown() override { DefinirRelogio({}); }
};

TEST_F(TextosBradescoTest, RegraGeralDoBradesco)
{
    TcbTitulo t;
    Bradesco("237", "1")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234-5/7654321-8", "09/00000000001-1", "09", "DM", " X1 " }));
}

TEST_F(TextosBradescoTest, RegraPadraoDoNossoNumero)
{
    TcbTitulo t;
    Bradesco("237", "12345678")(t);
    // Switching to the standard rule changes the number and carteira layout to three-digit "009"
    // and pads the bank-use text to 7 characters.
    t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
    // 09 00012345678: 16+21+24+25+24+21+4+3 + 63 = 201, r 3 -> 8
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234-5/7654321-8", "009/1234/2345678-8", "009", "DM", "00000X1" }));
    // Blank bank-use text under this rule prints "USO".
    t.Cedente.ContaBancaria.UsoBanco = "  ";
    EXPECT_EQ(TextosFormatados(t).UsoBanco, "USO");
}

TEST_F(TextosBradescoTest, Correspondente422SemUsoDoBancoImprimeCIP130)
{
    TcbTitulo t;
    Bradesco("237", "1", "422")(t);
    // With correspondent 422, a blank bank-use text prints "CIP130" instead.
    t.Cedente.ContaBancaria.UsoBanco = " ";
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234-5/7654321-8", "09/26000000019-6", "09", "DM", "CIP130" }));
}

TEST_F(TextosBradescoTest, CodigoCedenteLongoSaiInteiroECurtoComZeros)
{
    TcbTitulo t;
    Bradesco("237", "1")(t);
    // A 9-character code is printed whole, and a 5-character code is zero-padded to 7.
    t.Cedente.CodigoCedente = "123456789";
    EXPECT_EQ(TextosFormatados(t).AgenciaCodigoCedente, "1234-5/123456789-8");
    t.Cedente.CodigoCedente = "12345";
    EXPECT_EQ(TextosFormatados(t).AgenciaCodigoCedente, "1234-5/0012345-8");
}

TEST_F(TextosBradescoTest, DemaisBancosDaFamilia)
{
    TcbTitulo t;
    Bradesco("329", "1")(t);
    // The same title reused for code 329 prints no agency digit and no carteira before the number.
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234/7654321-8", "00000000001-1", "009", "DM", "00000X1" }));
    Bradesco("457", "1")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234-5/7654321-8", "09/00000000001-1", "09", "DM", " X1 " }));
    Bradesco("274", "1")(t);
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234-5/7654321-8", "09/00000000001-1", "09", "DM", " X1 " }));
    Bradesco("094", "1")(t);
    // Code 094 prints the P digit after a 10-digit number, with no carteira prefix.
    EXPECT_EQ(TextosFormatados(t), (TextosBoleto { "1234-5/7654321-8", "0000000001-P", "09", "DM", "00000X1" }));
}

} // namespace
