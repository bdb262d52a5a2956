#include "core/text/ReportText.h"
#include "core/records/Values.h"
#include "core/text/Cp932.h"

#include <gtest/gtest.h>

using namespace ll::text;

TEST(ReportText, ShortensCourseNames) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"},                  // 14 bytes: unchanged
        {Sjis("大箱根高原ゴルフ"), Sjis("大箱根高原ｺﾞﾙﾌ")},    // 16 bytes -> 14
        {Sjis("大箱根カントリー倶楽部"), Sjis("大箱根ｶﾝﾄﾘｰ")}, // drop, then half-width
        {Sjis("みずなみカントリークラブ"), Sjis("みずなみｶﾝﾄﾘｰ")},
        {Sjis("富士見ヶ丘カントリー倶楽部"), Sjis("富士見ヶ丘")}, // 15 bytes drops the ending
        {Sjis("ABCDEFGHIJKｺﾞﾙﾌ"), "ABCDEFGHIJK"},
        {Sjis("あいうえおかきく"), Sjis("あいうえおかき")},
        {Sjis("aあいうえおかきく"), Sjis("aあいうえおか")}, // a cut never splits a character
        // The last bytes read like "ｸﾗﾌﾞ" but begin inside the two-byte "減": no ending to drop.
        {Sjis("ABCDEFGHIJ減ﾗﾌﾞ"), Sjis("ABCDEFGHIJ減ﾗﾌ")},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortenCourseName(c.in), c.out) << Cp932ToUtf8(c.in);
}

TEST(ReportText, FullWidthHandicap) {
    struct Case {
        int tenths;
        const char* utf8;
    } cases[] = {
        {125, "１２．５"},
        {5, "０．５"},
        {-25, "＋２．５"},
        {0, "０．０"},
        {500, "５０．０"},
        {999, "９９．９"},
        {ll::kNoHandicap, ""},
        // Beyond 99.9 every digit is kept rather than a wrong number.
        {1000, "１００．０"},
        {-12345, "＋１２３４．５"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FullWidthHandicap(c.tenths), Sjis(c.utf8)) << c.tenths;
}

TEST(ReportText, ThousandsSeparator) {
    EXPECT_EQ(ThousandsSeparated(6512), "6,512");
    EXPECT_EQ(ThousandsSeparated(999), "999");
    EXPECT_EQ(ThousandsSeparated(0), "0");
    EXPECT_EQ(ThousandsSeparated(1234567), "1,234,567");
    EXPECT_EQ(ThousandsSeparated(-1234), "-1,234");
    EXPECT_EQ(ThousandsSeparated(-100), "-100");
}

TEST(ReportText, FooterRuleKeepsTheLineLength) {
    EXPECT_EQ(FooterRule(std::string(76, '=') + "\r\n"),
              std::string(58, '=') + "LinksLedger1.37===\r\n");
    EXPECT_EQ(FooterRule(std::string(65, '=') + "\r\n"),
              std::string(47, '=') + "LinksLedger1.37===\r\n");
}
