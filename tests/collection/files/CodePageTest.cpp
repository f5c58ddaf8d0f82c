#include "cbCodePage.h"

#include <gtest/gtest.h>

namespace {

using cbArquivo::Cp1252ParaUtf8;
using cbArquivo::Utf8ParaCp1252;

struct Par {
    std::string cp1252;
    std::string utf8;
};

class CodePageTest : public testing::TestWithParam<Par> {};

TEST_P(CodePageTest, ConverteNosDoisSentidos)
{
    EXPECT_EQ(Cp1252ParaUtf8(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(Utf8ParaCp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(Tabela, CodePageTest,
                         testing::Values(Par{"ABC 123", "ABC 123"},
                                         Par{"JO\xC3O", "JOÃO"},
                                         Par{"A\xE7\xE3o", "Ação"},
                                         Par{"\xC9\xCA\xCD\xD3\xDA\xFC", "ÉÊÍÓÚü"},
                                         Par{"\x80", "€"},
                                         Par{"\x93x\x94", "“x”"},
                                         Par{"\x8A\x9F", "ŠŸ"},
                                         Par{"\xA0\xFF", "\u00A0ÿ"},
                                         Par{"\x81", "\u0081"},
                                         Par{"", ""}));

TEST(CodePageTest, CaracterForaDoCp1252ViraInterrogacao)
{
    EXPECT_EQ(Utf8ParaCp1252("a\u4E2Db"), "a?b");
    EXPECT_EQ(Utf8ParaCp1252("x\xC3"), "x?");
    EXPECT_EQ(Utf8ParaCp1252("\xFF"), "?");
}

} // namespace
