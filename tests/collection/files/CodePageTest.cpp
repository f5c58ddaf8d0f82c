/*
 * Checks the conversion between CP1252 bytes and UTF-8 against a table of pairs, converting each
 * pair in both directions. Both directions must agree on every entry. A second test checks that
 * UTF-8 input with no CP1252 form gets a question mark in its place.
 */
#include "cbCodePage.h"

#include <gtest/gtest.h>

namespace {

using cbArquivo::Cp1252ParaUtf8;
using cbArquivo::Utf8ParaCp1252;

struct ParCodePage {
    std::string cp1252;
    std::string utf8;
};

class CodePageTest : public testing::TestWithParam<ParCodePage> {};

TEST_P(CodePageTest, ConverteNosDoisSentidos)
{
    EXPECT_EQ(Cp1252ParaUtf8(GetParam().cp1252), GetParam().utf8);
    // The reverse direction on the same pair means neither conversion may lose or add bytes for
    // any table entry, the empty string included.
    EXPECT_EQ(Utf8ParaCp1252(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(Tabela, CodePageTest,
                         testing::Values(ParCodePage{"ABC 123", "ABC 123"},
                                         ParCodePage{"JO\xC3O", "JOÃO"},
                                         ParCodePage{"A\xE7\xE3o", "Ação"},
                                         ParCodePage{"\xC9\xCA\xCD\xD3\xDA\xFC", "ÉÊÍÓÚü"},
                                         ParCodePage{"\x80", "€"},
                                         ParCodePage{"\x93x\x94", "“x”"},
                                         ParCodePage{"\x8A\x9F", "ŠŸ"},
                                         ParCodePage{"\xA0\xFF", "\u00A0ÿ"},
                                         ParCodePage{"\x81", "\u0081"},
                                         ParCodePage{"", ""}));

TEST(CodePageTest, CaracterForaDoCp1252ViraInterrogacao)
{
    // Three inputs each become a single question mark while the characters around them survive: a
    // code point outside CP1252, a sequence cut off at the end of the text, and a byte that cannot
    // start UTF-8.
    EXPECT_EQ(Utf8ParaCp1252("a\u4E2Db"), "a?b");
    EXPECT_EQ(Utf8ParaCp1252("x\xC3"), "x?");
    EXPECT_EQ(Utf8ParaCp1252("\xFF"), "?");
}

} // namespace
