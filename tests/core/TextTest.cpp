#include "core/text/Cp932.h"

#include <gtest/gtest.h>

using namespace ll::text;

TEST(Cp932, RoundTripsJapaneseAndAscii) {
    const std::string utf8 = "ＯＵＴコース ABC ｷｬﾃﾞｨ～";
    auto sjis = Utf8ToCp932(utf8);
    ASSERT_TRUE(sjis);
    EXPECT_EQ(Cp932ToUtf8(*sjis), utf8);
    EXPECT_EQ(Sjis("友人"), std::string("\x97\x46\x90\x6c"));
}

TEST(Cp932, RefusesCharactersWithoutCp932Form) {
    EXPECT_FALSE(Utf8ToCp932("emoji \xF0\x9F\x98\x80"));
    EXPECT_FALSE(Utf8ToCp932("\xC3")); // cut UTF-8
}

TEST(Cp932, InvalidBytesBecomeReplacementCharacter) {
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");
    EXPECT_EQ(Cp932ToUtf8(std::string("\xA0x", 2)), "\xEF\xBF\xBDx");
}

TEST(Cp932, CutNeverSplitsACharacter) {
    const std::string s = Sjis("あいう") + "a";
    EXPECT_EQ(CutBytes(s, 3), Sjis("あ"));
    EXPECT_EQ(CutBytes(s, 4), Sjis("あい"));
    EXPECT_EQ(CutBytes(s, 100), s);
    EXPECT_EQ(CharCount(s), 4u);
}

TEST(Cp932, WideFormConvertsUtf16) {
    // "aあ" in UTF-16LE.
    EXPECT_EQ(Utf16LeToCp932(std::string("a\0\x42\x30", 4)), "a" + Sjis("あ"));
    // An unpaired surrogate becomes '?'.
    EXPECT_EQ(Utf16LeToCp932(std::string("\x00\xD8x\0", 4)), "?x");
}
