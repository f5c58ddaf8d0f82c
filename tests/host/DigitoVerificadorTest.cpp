#include <gtest/gtest.h>

#include "framework/U_DigitoVerificador.h"

using namespace kavri;

namespace {

// A published Banco do Brasil slip: general digit 3 at position 5.
const QString kCodigoBB = QStringLiteral("00193373700000001000500940144816060680935031");
const QString kLinhaBB = QStringLiteral("00190500954014481606906809350314337370000000100");

}  // namespace

TEST(ValidaCodigoBarras, GeneralDigitCases) {
    struct Case {
        const char* codigo;
        bool valido;
    };
    const Case cases[] = {
        {"00193373700000001000500940144816060680935031", true},
        {"00194373700000001000500940144816060680935031", false},
        {"00193373700000001000500940144816060680935032", false},
        // weighted sums leaving 0, 1 and 10: the digit is 1 in all three
        {"23791123456789012345678901234567890123400003", true},
        {"23791123456789012345678901234567890123400009", true},
        {"23791123456789012345678901234567890123400008", true},
        {"23790123456789012345678901234567890123400008", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidaCodigoBarras(QString::fromLatin1(c.codigo)), c.valido) << c.codigo;
}

TEST(ValidaCodigoBarras, ShortLongAndInvalidTexts) {
    EXPECT_FALSE(ValidaCodigoBarras(QString()));  // digit 0 read at position 5 against 1
    EXPECT_FALSE(ValidaCodigoBarras(kCodigoBB + QLatin1Char('0')));
    EXPECT_THROW(ValidaCodigoBarras(QStringLiteral("0019337370000000100050094014481606068093503X")), EConvertError);
}

TEST(ValidaLinhaDigitavel, FieldDigits) {
    EXPECT_TRUE(ValidaLinhaDigitavel(kLinhaBB));
    QString campo2Errado = kLinhaBB;
    campo2Errado[20] = QLatin1Char('0');
    EXPECT_FALSE(ValidaLinhaDigitavel(campo2Errado));
    QString campo3Errado = kLinhaBB;
    campo3Errado[31] = QLatin1Char('0');
    EXPECT_FALSE(ValidaLinhaDigitavel(campo3Errado));
    EXPECT_FALSE(ValidaLinhaDigitavel(kLinhaBB + QLatin1Char('1')));
}

TEST(ValidaLinhaDigitavel, StopsAtFirstWrongField) {
    QString linha = kLinhaBB;
    linha[9] = QLatin1Char('0');   // field 1 wrong
    linha[20] = QLatin1Char('X');  // would not convert if read
    EXPECT_FALSE(ValidaLinhaDigitavel(linha));
    linha[9] = kLinhaBB[9];
    EXPECT_THROW(ValidaLinhaDigitavel(linha), EConvertError);
}

TEST(DigitoModulo11, AgencyAndAccountDigits) {
    struct Case {
        const char* numero;
        const char* digito;
    };
    // 0001234: 2*0+7*0+6*0+5*1+4*2+3*3+2*4 = 30, 30 mod 11 = 8 -> 3
    const Case cases[] = {{"1234", "3"}, {"0001234", "3"}, {" 1234 ", "3"}, {"123", "6"},
                          {"99999", "7"}, {"1", "9"},       {"0", "0"},        {"", "0"},
                          // 0000006: 2*6 = 12, mod 11 = 1 -> 0
                          {"6", "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(DigitoModulo11(QString::fromLatin1(c.numero)), QString::fromLatin1(c.digito)) << c.numero;
    EXPECT_THROW(DigitoModulo11(QStringLiteral("12A4")), EConvertError);
    EXPECT_THROW(DigitoModulo11(QStringLiteral("12345678")), EConvertError);
}

TEST(CalculaDigito, Moduli) {
    struct Case {
        const char* texto;
        int modulo;
        int digito;
    };
    const Case cases[] = {
        {"001905009", 10, 5},
        {"00190.5009", 10, 5},  // a dot between digits changes nothing
        {"4014481606", 10, 9},
        {"0019373700000001000500940144816060680935031", 11, 3},
        {"", 10, 0},
        {"", 11, 0},
        {"0000", 11, 0},
        {"1234", 0, 0},
        {"1234", 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculaDigito(QString::fromLatin1(c.texto), c.modulo), c.digito) << c.texto << " mod " << c.modulo;
}

TEST(TextHelpers, BlanksAndPadding) {
    EXPECT_EQ(TiraEspacos(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(TiraEspacos(QStringLiteral("\ta ")), QStringLiteral("\ta"));
    EXPECT_EQ(TiraEspacos(QStringLiteral("   ")), QString());
    EXPECT_EQ(TiraEspacosEsquerda(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(TiraEspacosDireita(QStringLiteral("  a ")), QStringLiteral("  a"));
    EXPECT_EQ(RepeteCaractere(QLatin1Char('x'), 3), QStringLiteral("xxx"));
    EXPECT_EQ(RepeteCaractere(QLatin1Char('x'), -1), QString());
    EXPECT_EQ(CompletaZerosEsquerda(QStringLiteral(" 123 "), 7), QStringLiteral("0000123"));
    EXPECT_EQ(CompletaZerosEsquerda(QStringLiteral("12345678"), 7), QStringLiteral("12345678"));
}
