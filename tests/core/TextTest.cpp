/*
 * Tests for the CP932 conversions and for CText. The conversions cover a UTF-8 round trip,
 * refusing characters CP932 lacks, replacing bad bytes, cutting only at character boundaries and
 * converting UTF-16. CText holds arbitrary bytes, shares storage when copied but not when assigned
 * from a string, and compares bytes unsigned. ShareRoundTexts makes equal short texts across
 * rounds use one block without changing any value.
 */
#include "core/text/Text.h"
#include "core/records/RoundTexts.h"
#include "core/text/Cp932.h"

#include <gtest/gtest.h>

using namespace ll::text;

TEST(Cp932, RoundTripsJapaneseAndAscii) {
    // Mixes full-width letters, ASCII, half-width katakana and a wave dash, all of which must come
    // back unchanged.
    const std::string utf8 = "ＯＵＴコース ABC ｷｬﾃﾞｨ～";
    auto sjis = Utf8ToCp932(utf8);
    ASSERT_TRUE(sjis);
    EXPECT_EQ(Cp932ToUtf8(*sjis), utf8);
    EXPECT_EQ(Sjis("友人"), std::string("\x97\x46\x90\x6c"));
}

TEST(Cp932, RefusesCharactersWithoutCp932Form) {
    // A character with no CP932 form, or a cut UTF-8 sequence, makes the whole conversion fail
    // rather than produce a partial string.
    EXPECT_FALSE(Utf8ToCp932("emoji \xF0\x9F\x98\x80"));
    EXPECT_FALSE(Utf8ToCp932("\xC3")); // cut UTF-8
}

TEST(Cp932, InvalidBytesBecomeReplacementCharacter) {
    // A lead byte with nothing after it, and a byte that starts no character, each become one
    // U+FFFD, written in UTF-8 as EF BF BD.
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");
    EXPECT_EQ(Cp932ToUtf8(std::string("\xA0x", 2)), "\xEF\xBF\xBDx");
}

TEST(Cp932, CutNeverSplitsACharacter) {
    const std::string s = Sjis("あいう") + "a";
    // Each kana takes 2 bytes. A limit of 3 would split い, so only あ (2 bytes) is kept. CharCount
    // counts the three kana plus "a" as 4.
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

TEST(Text, HoldsTheBytesItWasGiven) {
    const std::string withNul("a\0b", 3);
    const std::string longText(300, 'x');
    // Covers the empty string, an embedded NUL and a 300-byte text. c_str() must be NUL-terminated
    // even when the data already holds a NUL.
    for (const std::string& s :
         {std::string(), std::string("a"), Sjis("カントリークラブ"), withNul, longText}) {
        const ll::CText t(s);
        EXPECT_EQ(t.size(), s.size());
        EXPECT_EQ(t.empty(), s.empty());
        EXPECT_EQ(t.str(), s);
        EXPECT_EQ(std::string(t.begin(), t.end()), s);
        EXPECT_EQ(t.c_str()[t.size()], '\0');
        EXPECT_TRUE(t == s);
        EXPECT_TRUE(s == t);
        EXPECT_FALSE(t != std::string_view(s));
    }
}

TEST(Text, CopiesShareAndAssignmentsMakeTheirOwn) {
    ll::CText a("course");
    ll::CText b = a;
    EXPECT_TRUE(b.SharesWith(a));
    ll::CText c;
    // Assigning from a std::string copies into new storage, even when an equal text already
    // exists.
    c = std::string("course");
    EXPECT_EQ(c, a);
    EXPECT_FALSE(c.SharesWith(a));
    b = "other";
    EXPECT_EQ(a, "course");
    EXPECT_EQ(b, "other");
    ll::CText moved = std::move(b);
    EXPECT_EQ(moved, "other");
    a.clear();
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(c, "course");
    c = std::string();
    // Every empty text, including one assigned from an empty string, shares the storage of a
    // default CText.
    EXPECT_TRUE(c.SharesWith(ll::CText()));
}

TEST(Text, ComparesByBytesWithTextsStringsAndLiterals) {
    struct Case {
        const char* a;
        const char* b;
        int order; // sign of a compared with b
    };
    const Case cases[] = {
        {"", "", 0},
        {"", "a", -1},
        {"a", "a", 0},
        {"ab", "a", 1},
        {"a", "b", -1},
        // Bytes compare unsigned, as std::string does: a CP932 lead byte sorts after ASCII.
        {"\x82\xA0", "z", 1},
    };
    // <=> and compare() return values of different types, so only their signs are compared.
    const auto sign = [](auto o) { return o < 0 ? -1 : (o > 0 ? 1 : 0); };
    for (const Case& c : cases) {
        const ll::CText a(c.a);
        const ll::CText b(c.b);
        EXPECT_EQ(sign(a <=> b), c.order) << c.a << " " << c.b;
        EXPECT_EQ(sign(a <=> std::string(c.b)), c.order) << c.a << " " << c.b;
        EXPECT_EQ(sign(a <=> c.b), c.order) << c.a << " " << c.b;
        EXPECT_EQ(sign(std::string(c.a).compare(c.b)), c.order) << c.a << " " << c.b;
        EXPECT_EQ(a == b, c.order == 0);
        EXPECT_EQ(a == c.b, c.order == 0);
        EXPECT_EQ(std::string(c.a) == b, c.order == 0);
    }
}

// Rounds built one by one (as an import builds them) hold equal short names in one block after
// sharing, with every value as it was; long texts keep their own blocks.
TEST(Text, RoundsShareTheirEqualShortTexts) {
    // Each field is assigned from its own std::string, so before sharing the rounds hold separate
    // copies, as the ASSERT_NE below confirms.
    std::vector<ll::CScore> rounds(3);
    const std::string diary(60, 'd');
    for (auto& r : rounds) {
        r.course = std::string(Sjis("青葉カントリー倶楽部"));
        r.tee = std::string("REGULAR");
        r.diary = diary;
        r.matches[1].name = std::string(Sjis("山田"));
        r.halves.emplace_back();
        r.halves.back().name = std::string(Sjis("ＯＵＴ"));
    }
    rounds[2].course = std::string("Other");
    // The copy is taken before sharing, so the equality check proves that sharing changed no
    // value.
    const auto before = rounds;
    ASSERT_NE(rounds[0].course.data(), rounds[1].course.data());
    ll::ShareRoundTexts(rounds);
    EXPECT_EQ(rounds, before);
    EXPECT_EQ(rounds[0].course.data(), rounds[1].course.data());
    EXPECT_NE(rounds[0].course.data(), rounds[2].course.data());
    EXPECT_EQ(rounds[0].tee.data(), rounds[2].tee.data());
    EXPECT_EQ(rounds[0].matches[1].name.data(), rounds[2].matches[1].name.data());
    EXPECT_EQ(rounds[0].halves[0].name.data(), rounds[2].halves[0].name.data());
    // The 60-byte diary stays unshared, while names of up to 20 bytes, such as the course, are
    // shared.
    EXPECT_NE(rounds[0].diary.data(), rounds[1].diary.data());
}
