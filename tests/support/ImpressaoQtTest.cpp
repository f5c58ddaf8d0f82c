// A failed check shows Qt's strings as text in every suite: this file does
// not include the printer, the support library's options do.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kavri::test {
namespace {

TEST(ImpressaoQt, QtStringsPrintAsTheirText) {
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("ação")), "\"ação\"");
    EXPECT_EQ(::testing::PrintToString(QString()), "\"\"");
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("diz \"sim\"\\\n\tfim\x01")),
              "\"diz \\\"sim\\\"\\\\\\n\\tfim\\x01\"");
    EXPECT_EQ(::testing::PrintToString(QStringList{QStringLiteral("Chave"), QStringLiteral("Razão Social")}),
              "{ \"Chave\", \"Razão Social\" }");
    EXPECT_EQ(::testing::PrintToString(QByteArray("ab\0c", 4)), "\"ab\\0c\"");
    EXPECT_EQ(::testing::PrintToString(QByteArray("a\xC3\xA7")), "\"a\\xC3\\xA7\"\n    As Text: \"aç\"");
}

TEST(ImpressaoQt, AFailedComparisonNamesBothTexts) {
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("Título"), QStringLiteral("Titulo")), "\"Título\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("Título"), QStringLiteral("Titulo")), "\"Titulo\"");
}

}  // namespace
}  // namespace kavri::test
