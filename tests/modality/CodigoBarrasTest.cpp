// The slip typed line's conversion, the collection bar code's decoding and
// the reader's settings from a station's row: pure functions.
#include <gtest/gtest.h>

#include "modality/CodigoBarras.h"
#include "modality/LeitorCodBar.h"

namespace kavri {
namespace {

// A published Banco do Brasil slip, as typed line and as bar code.
const QString kLinhaBB = QStringLiteral("00190500954014481606906809350314337370000000100");
// The same slip as a 44-character bar code: the line's three field check digits are gone and its
// pieces stand in bar-code order.
const QString kCodigoBB = QStringLiteral("00193373700000001000500940144816060680935031");

TEST(LinhaDigitavelParaCodBarra, MovesEachPieceAndDropsTheFieldDigits) {
    EXPECT_EQ(LinhaDigitavelParaCodBarra(kLinhaBB), kCodigoBB);
    // Position n of the line holds the letter of its target position, field digits hold '#'.
    const QString linha = QStringLiteral("ABCDTUVWX#YZabcdefgh#ijklmnopqr#EFGHIJKLMNOPQRS");
    // Traced: the line's characters 0 to 3 stay at 0 to 3, its 4 to 8 (TUVWX) move to 19 to 23,
    // its last 15 (E to S) move to 4 to 18, and each '#' is dropped.
    EXPECT_EQ(LinhaDigitavelParaCodBarra(linha), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqr"));
    // An input too short to be a typed line comes back unchanged rather than failing.
    EXPECT_EQ(LinhaDigitavelParaCodBarra(QStringLiteral("0019050")), QStringLiteral("0019050"));
}

// Reference date for the decoding cases: a due date read from the code that falls before it is
// dropped.
const db::Date kEmissao = db::Date::FromYmd(2025, 1, 10);

// One decoding case; blocks, due date and cents are only compared when no failure is expected.
struct Decodificacao {
    const char* caso;
    const char* codigo;
    FalhaFEBRABAN falha;
    const char* blocos;  // the four blocks joined
    std::optional<db::Date> vencimento;
    std::int64_t centavos;
};

class DecodificaCodigo : public testing::TestWithParam<Decodificacao> {};

TEST_P(DecodificaCodigo, BlocksDueDateAndValue) {
    const Decodificacao& c = GetParam();
    TCodBarFEBRABAN r;
    // The failure kind must match first; the other fields of r are only compared on success.
    ASSERT_EQ(DecodificaFEBRABAN(QString::fromLatin1(c.codigo), kEmissao, r), c.falha);
    if (c.falha != FalhaFEBRABAN::Nenhuma) return;
    EXPECT_EQ(r.codigoBarra, QString::fromLatin1(c.codigo));
    EXPECT_EQ(r.linhaDigitavelBloco1 + r.linhaDigitavelBloco2 + r.linhaDigitavelBloco3 + r.linhaDigitavelBloco4,
              QString::fromLatin1(c.blocos));
    EXPECT_EQ(r.DataVencimento, c.vencimento);
    EXPECT_EQ(r.Valor.Cents(), c.centavos);
    // CodBarTemVencimento must agree with the decoder on whether a date exists, given the same
    // reference date.
    EXPECT_EQ(CodBarTemVencimento(QString::fromLatin1(c.codigo), kEmissao), c.vencimento.has_value());
}

// Reading a case: the value is the 11 characters after the first four, so 00000012345 is 12345
// cents; each block is 11 code characters plus one check digit, so Modulo10's block 1 is
// 81640000001 followed by 3.
INSTANTIATE_TEST_SUITE_P(
    Codigos, DecodificaCodigo,
    testing::Values(
        // 6 and 7 in position 3: modulus 10; the date from position 20, or 24 in segment 6
        Decodificacao{"Modulo10", "81640000001234500012025031500000000000000000", FalhaFEBRABAN::Nenhuma,
                      "816400000013234500012021503150000001000000000000", db::Date::FromYmd(2025, 3, 15), 12345},
        Decodificacao{"Segmento6", "86730000001234500011234202503150000000000000", FalhaFEBRABAN::Nenhuma,
                      "867300000017234500011239420250315009000000000000", db::Date::FromYmd(2025, 3, 15), 12345},
        // 8 and 9: modulus 11
        Decodificacao{"Modulo11", "81890000001234500012025031500000000000000000", FalhaFEBRABAN::Nenhuma,
                      "818900000019234500012021503150000002000000000000", db::Date::FromYmd(2025, 3, 15), 12345},
        Decodificacao{"Modulo11Resto", "81880000000050000012025031511111111111111111", FalhaFEBRABAN::Nenhuma,
                      "818800000009050000012021503151111118111111111112", db::Date::FromYmd(2025, 3, 15), 500},
        // a date before the issue, and month 13, give none
        Decodificacao{"AntesDaEmissao", "81970000000050000012024123100000000000000000", FalhaFEBRABAN::Nenhuma,
                      "819700000005050000012021412310000008000000000000", std::nullopt, 500},
        Decodificacao{"Mes13", "81680000000050000012025131500000000000000000", FalhaFEBRABAN::Nenhuma,
                      "816800000001050000012026513150000000000000000000", std::nullopt, 500},
        Decodificacao{"DigitoErrado", "81650000001234500012025031500000000000000000", FalhaFEBRABAN::Digito, "",
                      std::nullopt, 0},
        // the same digits checked with modulus 10 fail once position 3 is a letter
        Decodificacao{"LetraNaPosicao3", "81A40000001234500012025031500000000000000000", FalhaFEBRABAN::Digito, "",
                      std::nullopt, 0},
        Decodificacao{"Longo", "816400000012345000120250315000000000000000000", FalhaFEBRABAN::Tamanho, "",
                      std::nullopt, 0}),
    [](const testing::TestParamInfo<Decodificacao>& info) { return info.param.caso; });

// A non-digit in the value field gives a zero value, yet block 1 still holds the raw eleven
// characters with no check digit; the return value is not checked.
TEST(DecodificaCodigo, AValueThatIsNoNumberIsZero) {
    TCodBarFEBRABAN r;
    DecodificaFEBRABAN(QStringLiteral("8164000000X234500012025031500000000000000000"), kEmissao, r);
    EXPECT_TRUE(r.Valor.IsZero());
    EXPECT_EQ(r.linhaDigitavelBloco1, QStringLiteral("8164000000X"));
}

// With no reference date any well-formed date counts; with one, the date must not fall before it,
// so 16/03 rejects the code's 15/03 and 15/03 itself accepts it.
TEST(CodBarTemVencimento, OnlyAFullCodeCarriesADate) {
    const QString codigo = QStringLiteral("81640000001234500012025031500000000000000000");
    EXPECT_TRUE(CodBarTemVencimento(codigo, std::nullopt));
    // Only exactly 44 characters carry a date: 43 or 45 do not.
    EXPECT_FALSE(CodBarTemVencimento(codigo.left(43), std::nullopt));
    EXPECT_FALSE(CodBarTemVencimento(codigo + u'0', std::nullopt));
    EXPECT_FALSE(CodBarTemVencimento(codigo, db::Date::FromYmd(2025, 3, 16)));
    EXPECT_TRUE(CodBarTemVencimento(codigo, db::Date::FromYmd(2025, 3, 15)));
}

// One reader case: the station row's values in the order port, baud, data bits, stop bits, parity,
// flow control, and the settings expected.
struct Configuracao {
    const char* caso;
    ParametroLeitor linha;
    serial::PortSettings esperado;
};

serial::PortSettings Porta(QString porta, int baud, int dados, serial::StopBits parada, serial::Parity paridade,
                           serial::FlowControl fluxo) {
    return {std::move(porta), baud, dados, parada, paridade, fluxo};
}

class ConfiguraLeitor : public testing::TestWithParam<Configuracao> {};

TEST_P(ConfiguraLeitor, MapsTheStationRow) {
    // Each case starts from a default-constructed base, so values the row leaves out or that are
    // not understood are expected as the base leaves them.
    const serial::PortSettings r = ConfiguracaoLeitor(serial::PortSettings{}, GetParam().linha);
    const serial::PortSettings& e = GetParam().esperado;
    EXPECT_EQ(r.port, e.port);
    EXPECT_EQ(r.baudRate, e.baudRate);
    EXPECT_EQ(r.dataBits, e.dataBits);
    EXPECT_EQ(r.stopBits, e.stopBits);
    EXPECT_EQ(r.parity, e.parity);
    EXPECT_EQ(r.flowControl, e.flowControl);
}

using SB = serial::StopBits;
using PA = serial::Parity;
using FC = serial::FlowControl;
// Row values: T text, N an integer, M a money amount given in tenths, scaled by 1000 per tenth, so
// M(15) stands for 1.5 stop bits.
db::Value T(const char* s) { return std::string(s); }
db::Value N(std::int64_t n) { return n; }
db::Value M(std::int64_t tenths) { return db::Money::FromScaled(tenths * 1000); }

// Traced from the cases: COM3 becomes /dev/ttyS2, a bare ttyUSB0 gains /dev/, a /tmp path is kept,
// and no port gives /dev/. Stop 1.0 is One, 1.5 OneAndHalf, 2.0 and 0 Two. Par, Ímpar, Marca and
// Nenhum give Even, Odd, Mark and None, and other parity text gives Space. Software and Nenhum
// give those flows, and other text gives Hardware.
INSTANTIATE_TEST_SUITE_P(
    Linhas, ConfiguraLeitor,
    testing::Values(
        Configuracao{"Tudo", {T("COM3"), N(19200), N(7), M(10), T("Par"), T("Software")},
                     Porta("/dev/ttyS2", 19200, 7, SB::One, PA::Even, FC::Software)},
        // 57600 and 9 data bits are not understood: the port keeps 9600 and 8
        Configuracao{"ForaDaLista", {T("/tmp/leitor"), N(57600), N(9), M(15), T("Ímpar"), T("Nenhum")},
                     Porta("/tmp/leitor", 9600, 8, SB::OneAndHalf, PA::Odd, FC::None)},
        Configuracao{"ParadaZero", {T("COM2"), N(2400), N(5), M(0), T("Marca"), T("Hardware")},
                     Porta("/dev/ttyS1", 2400, 5, SB::Two, PA::Mark, FC::Hardware)},
        Configuracao{"ParadaDois", {T("ttyUSB0"), N(4800), N(6), M(20), T("Nenhum"), T("outro")},
                     Porta("/dev/ttyUSB0", 4800, 6, SB::Two, PA::None, FC::Hardware)},
        // the texts compare exactly: "par" is space parity
        Configuracao{"ParMinusculo", {T("COM1"), N(38400), N(8), M(10), T("par"), {}},
                     Porta("/dev/ttyS0", 38400, 8, SB::One, PA::Space, FC::Hardware)},
        Configuracao{"Vazia", {{}, {}, {}, {}, {}, {}}, Porta("/dev/", 9600, 8, SB::Two, PA::Space, FC::Hardware)}),
    [](const testing::TestParamInfo<Configuracao>& info) { return info.param.caso; });

}  // namespace
}  // namespace kavri
