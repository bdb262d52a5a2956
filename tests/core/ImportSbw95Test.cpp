/*
 * Tests the SBW95 importer, which splits a byte buffer into 573-byte records and turns each into a
 * CScore round, collecting messages as it goes. The tests build records with SbwRecord from a
 * CSbwSpec, where default fields give a valid round, and check the round count, stopping and
 * skipping rules, code mappings and text clean-up. They also check derived totals and FGOLF
 * ratings, cancelling through the progress callback, and failure to open a file. ConvertOne wraps
 * the common case of a single valid record.
 */
#include "core/import/SBW.h"
#include "support/Builders.h"
#include "support/ImportWriters.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

// Imports exactly one record and expects it to succeed; sex is passed through to ImportSbw95 and
// selects the rating formula (1 gives the women's rating, as the last check of
// HoleValuesTotalsAndFgolfValues shows).
CScore ConvertOne(const CSbwSpec& spec, int sex = 0) {
    CImportResult r = ImportSbw95(SbwRecord(spec), sex);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.rounds.size(), 1u);
    // Returning a default CScore when nothing was imported lets the failed expectations above be
    // reported without indexing an empty vector.
    return r.rounds.empty() ? CScore() : r.rounds[0];
}

} // namespace

TEST(ImportSbw95, RecordCountIsTheLengthDividedBy573) {
    // Two default records make 1146 bytes, so cutting this buffer gives every length the cases
    // need.
    const std::string two = SbwRecord({}) + SbwRecord({});
    struct {
        std::size_t length;
        std::size_t rounds;
    } cases[] = {{1146, 2}, {1145, 1}, {573, 1}};
    // 1146 / 573 = 2 rounds; 1145 holds one whole record plus 572 trailing bytes, which are
    // dropped without any message; 573 is exactly one record.
    for (auto c : cases) {
        CImportResult r = ImportSbw95(std::string_view(two).substr(0, c.length), 0);
        EXPECT_TRUE(r.ok) << c.length;
        EXPECT_EQ(r.rounds.size(), c.rounds) << c.length;
        EXPECT_TRUE(r.messages.empty()) << c.length;
    }
}

TEST(ImportSbw95, NothingToImportLeavesTheResultNotOk) {
    // No whole record, or a first record without the signature: not ok, with the message.
    CSbwSpec bad;
    // A wrong signature in the first record makes the whole file unreadable, even though the
    // record after it is valid.
    bad.signature = "SB3";
    // 572 bytes is one short of a record, so, like the empty buffer, it holds no whole record.
    for (std::string bytes :
         {std::string(), std::string(572, 'S'), SbwRecord(bad) + SbwRecord({})}) {
        CImportResult r = ImportSbw95(bytes, 0);
        EXPECT_FALSE(r.ok) << bytes.size();
        EXPECT_TRUE(r.rounds.empty());
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].id, EImportMessage::NotSbw95);
        EXPECT_EQ(ImportMessageText(r.messages[0]), "SBW95のデータファイルではありません");
        EXPECT_EQ(ImportMessageIcon(r.messages[0].id), EImportIcon::Error);
    }
}

// A bad signature after good records stops the import: the two rounds before it are kept, but the
// valid fourth record after it is not read, which is why only 2 rounds come back.
TEST(ImportSbw95, BadRecordAfterGoodOnesKeepsTheRoundsBeforeIt) {
    CSbwSpec bad;
    bad.signature = "XB4";
    CImportResult r =
        ImportSbw95(SbwRecord({}) + SbwRecord({}) + SbwRecord(bad) + SbwRecord({}), 0);
    // The result stays ok because some rounds were imported; the message still reports the bad
    // record.
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.rounds.size(), 2u);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].id, EImportMessage::NotSbw95);
}

// A record whose date words no round can have (an absurd year, month 13, 30 February) is left
// out with a message naming it; the records after it still import.
TEST(ImportSbw95, ImpossibleDatesAreRefusedByRecord) {
    struct {
        int year, month, day;
        const char* named;
    } cases[] = {{65535, 4, 15, "レコード 2 (65535/04/15)"},
                 {0, 0, 0, "レコード 2 (0000/00/00)"},
                 {2001, 13, 1, "レコード 2 (2001/13/01)"},
                 {2001, 2, 30, "レコード 2 (2001/02/30)"}};
    // Each bad date sits in the second of three records, so the message names record 2, counting
    // from 1, with a zero-padded year, month and day; the other two records give 2 rounds.
    for (auto c : cases) {
        CSbwSpec bad;
        bad.year = c.year;
        bad.month = c.month;
        bad.day = c.day;
        CImportResult r = ImportSbw95(SbwRecord({}) + SbwRecord(bad) + SbwRecord({}), 0);
        EXPECT_TRUE(r.ok) << c.named;
        EXPECT_EQ(r.rounds.size(), 2u) << c.named;
        ASSERT_EQ(r.messages.size(), 1u) << c.named;
        EXPECT_EQ(ImportMessageText(r.messages[0]),
                  std::string("日付が正しくないラウンドは読み込みませんでした : ") + c.named);
    }
}

// One code feeds weather, wind and grass at once. Weather codes 1 to 5 map to 0 to 4 and anything
// else to 6. Wind codes 1 to 3 map to 0 to 2 and anything else to 3. Grass 0 and 2 give ベント, 1
// gives コーライ, 3 gives その他, and all other codes give 不明.
TEST(ImportSbw95, WeatherWindAndGrassCodes) {
    struct {
        int code;
        int weather, wind;
        const char* green;
    } cases[] = {
        {0, 6, 3, "ベント"}, {1, 0, 0, "コーライ"}, {2, 1, 1, "ベント"}, {3, 2, 2, "その他"},
        {4, 3, 3, "不明"},   {5, 4, 3, "不明"},     {6, 6, 3, "不明"},   {7, 6, 3, "不明"},
        {8, 6, 3, "不明"},   {-1, 6, 3, "不明"},
    };
    for (auto c : cases) {
        CSbwSpec s;
        // Setting the three fields to the same code lets one table row check all three mappings,
        // including out-of-range codes such as 8 and -1.
        s.weather = s.wind = s.grass = c.code;
        CScore r = ConvertOne(s);
        EXPECT_EQ(r.weather, c.weather) << c.code;
        EXPECT_EQ(r.wind, c.wind) << c.code;
        EXPECT_EQ(r.green, S(c.green)) << c.code;
    }
}

// A half counts only while its first hole has strokes, and counting stops at the first half that
// does not.
TEST(ImportSbw95, HalvesAreCountedByHoleOneStrokes) {
    CSbwSpec s;
    s.halfNames = {"OUT", "IN", "WEST"};
    s.strokes[2] = Holes9{5, 5, 5, 5, 5, 5, 5, 5, 5};
    // The spec's stroke settings for the first two halves plus the nine 5s set here make three
    // halves.
    EXPECT_EQ(ConvertOne(s).NumHalves(), 3);
    // Half 2 starting with 0 strokes ends the count even though half 3 has strokes.
    s.strokes[1][0] = 0;
    CScore r = ConvertOne(s);
    ASSERT_EQ(r.NumHalves(), 1);
    // Only half 0 is left, so its 44 strokes are also the round total.
    EXPECT_EQ(r.halves[0].strokesTotal[0], 44);
    EXPECT_EQ(r.totalScore, 44);
    s.strokes[0][0] = 0;
    EXPECT_EQ(ConvertOne(s).NumHalves(), 0);
    // A value whose low byte is 0 still counts as strokes.
    s.strokes[0][0] = 256;
    EXPECT_EQ(ConvertOne(s).NumHalves(), 1);
}

// NormalizeHalfName rewrites the half name in place: ASCII becomes full-width, half-width kana
// become full-width, and コース is added once. It also sets tee from a marker word such as BT, FT,
// lady, ﾊﾞｯｸ or (フロント) found after the first character. An empty tee with no marker ends up as
// レギュラー.
TEST(ImportSbw95, HalfNameAndTeeNormalisation) {
    const std::string trailO = "\x83\x4F"; // "グ": its second byte is 'O'
    const std::string trailB = "\x83\x42"; // "ィ": its second byte is 'B'
    struct {
        std::string name, teeBefore;
        const char* wantName;
        const char* wantTee;
    } cases[] = {
        {"OUT", "", "ＯＵＴコース", "レギュラー"},
        {"IN", "", "ＩＮコース", "レギュラー"},
        {"Out", "", "ＯＵＴコース", "レギュラー"},
        {S("東ｺｰｽ"), "", "東コース", "レギュラー"},
        {S("東"), "", "東コース", "レギュラー"},
        {S("ＯＵＴコース"), "", "ＯＵＴコース", "レギュラー"},
        {S("OUT(ﾚｷﾞｭﾗｰ)"), "", "ＯＵＴコース", "レギュラー"},
        {S("INﾊﾞｯｸ"), "", "ＩＮコース", "バック"},
        {S("ＯＵＴ(ﾌﾛﾝﾄ"), "", "ＯＵＴコース", "フロント"},
        {"OUT(BT)", "", "ＯＵＴコース", "バック"},
        {"IN(lady)", "", "ＩＮコース", "レディース"},
        {"IN Front", "", "ＩＮ コース", "フロント"},
        {S("西ﾚﾃﾞｨｰｽ"), "", "西コース", "レディース"},
        {S("西(ﾚｷﾞｭﾗｰ)"), "", "西コース", "レギュラー"},
        {S("西(バック)"), "", "西コース", "バック"},
        {S("西(フロント)"), "", "西コース", "フロント"},
        {S("西(レディース)"), "", "西コース", "レディース"},
        {S("西(ﾌﾛﾝﾄ)"), "", "西コース", "フロント"},
        {S("西(金)"), "", "西コース", "レギュラー"},
        {"IN()", "", "ＩＮコース", "レギュラー"},
        // No marker: the tee found for an earlier half stays.
        {"IN", S("バック"), "ＩＮコース", "バック"},
        {"IN", S("レディース"), "ＩＮコース", "レディース"},
        // A bracket at the very start is no marker, but a tee word after it is; a tee word at
        // the very start is none.
        {"(BT)", "", "(コース", "バック"},
        {"BT", "", "BTコース", "レギュラー"},
        // Matches never start inside a two-byte character.
        {trailO + "UT", "", nullptr, "レギュラー"},
        {"A" + trailB + "T", "", nullptr, "レギュラー"},
    };
    // A null wantName means the name is expected unchanged apart from the added コース suffix.
    for (const auto& c : cases) {
        std::string name = c.name, tee = c.teeBefore;
        NormalizeHalfName(name, tee);
        std::string want = c.wantName ? S(c.wantName) : c.name + S("コース");
        // Both sides are compared in UTF-8 so that a failure prints readable text rather than
        // CP932 bytes.
        EXPECT_EQ(text::Cp932ToUtf8(name), text::Cp932ToUtf8(want)) << text::Cp932ToUtf8(c.name);
        EXPECT_EQ(text::Cp932ToUtf8(tee), c.wantTee) << text::Cp932ToUtf8(c.name);
    }
}

// A half without a marker keeps the tee found so far, so the round's tee comes from the last half
// that had one. OUT(BT) then IN gives バック, and OUT(BT) then IN(FT) gives フロント.
TEST(ImportSbw95, RoundTeeIsThatOfTheLastHalfWithAMarker) {
    struct {
        std::array<std::string, 3> names;
        const char* tee;
    } cases[] = {
        {{"OUT(BT)", "IN", ""}, "バック"},
        {{"OUT(BT)", "IN(FT)", ""}, "フロント"},
        {{"OUT", "IN", ""}, "レギュラー"},
    };
    for (const auto& c : cases) {
        CSbwSpec s;
        s.halfNames = c.names;
        CScore r = ConvertOne(s);
        EXPECT_EQ(r.tee, S(c.tee)) << c.names[0] << "/" << c.names[1];
        // The markers are stripped from the stored half names.
        EXPECT_EQ(r.halves[0].name, S("ＯＵＴコース"));
        EXPECT_EQ(r.halves[1].name, S("ＩＮコース"));
    }
}

// A field holding only "_" becomes empty, and trailing spaces, tabs and line breaks are trimmed
// from text fields.
TEST(ImportSbw95, TextFieldsCompanionsAndUnderscore) {
    CSbwSpec s;
    s.comment = "_";
    s.course = S("富士ＣＣ") + "  \t\r\n";
    // A companion written as "_" is cleared along with its group but keeps its total of 90. A
    // named companion gets the group その他. The empty companion gets no group but keeps its total of
    // 85.
    s.companions = {"_", S("山田"), ""};
    s.totals = {90, 0, 85};
    CScore r = ConvertOne(s);
    EXPECT_EQ(r.comment, "");
    EXPECT_EQ(r.course, S("富士ＣＣ"));
    EXPECT_EQ(r.matches[0].name, "");
    EXPECT_EQ(r.matches[0].group, "");
    EXPECT_EQ(r.matches[0].total, 90);
    EXPECT_EQ(r.matches[1].name, S("山田"));
    EXPECT_EQ(r.matches[1].group, S("その他"));
    // A stored total of 0 reads as -1.
    EXPECT_EQ(r.matches[1].total, -1);
    EXPECT_EQ(r.matches[2].group, "");
    EXPECT_EQ(r.matches[2].total, 85);

    // A field filled to its width has no zero byte; text after a zero byte is not read.
    s.comment = "a_";
    // Thirty characters fill the course field, so no terminating zero byte follows them and all 30
    // are still read.
    s.course = std::string(30, 'C');
    s.halfNames[0] = std::string("AB\0CD", 5);
    r = ConvertOne(s);
    // Only a lone "_" is cleared; "a_" is kept as is.
    EXPECT_EQ(r.comment, "a_");
    EXPECT_EQ(r.course, std::string(30, 'C'));
    EXPECT_EQ(r.halves[0].name, S("ABコース"));
}

// The spec's default holes give par 72, 6580 yards, 87 strokes and 34 putts; these expected totals
// rely on those values.
TEST(ImportSbw95, HoleValuesTotalsAndFgolfValues) {
    CSbwSpec s;
    s.year = 2003;
    s.month = 11;
    s.day = 2;
    s.ob[0] = Holes9{0, 1, 0, 0, 0, 0, 0, 0, 0};
    s.ob[1] = Holes9{0, 0, 0, 0, 0, 0, 0, 0, 2};
    CScore r = ConvertOne(s);
    EXPECT_EQ(r.date, MakeDateKey(2003, 11, 2));
    EXPECT_EQ(r.tee, S("レギュラー"));
    EXPECT_EQ(r.totalPar, 72);
    EXPECT_EQ(r.totalYards, 6580);
    EXPECT_EQ(r.totalScore, 87);
    EXPECT_EQ(r.totalPutts, 34);
    // OB is summed over both halves: the 1 on hole 2 of the first half plus the 2 on hole 9 of the
    // second half gives 3.
    EXPECT_EQ(r.totalOB, 3);
    // Unlike OB, penalties are not summed and stay at -1.
    EXPECT_EQ(r.totalPenalties, -1);
    EXPECT_EQ(r.halves[0].yards[4], 520);
    EXPECT_EQ(r.halves[1].strokesTotal[1], -1);
    EXPECT_EQ(r.halves[0].fairway[0], -1);
    EXPECT_EQ(r.playFee, kNoAmount);
    EXPECT_EQ(r.unchecked, 0);
    // FGOLF values with no handicap; no JGA values.
    EXPECT_EQ(r.fgolfYardage, 6580);
    // The rating is in tenths: 6580 / 21 = 313.3, plus 398.1 gives 711.4, stored as 711.
    EXPECT_EQ(r.fgolfCourseRating, 711); // 6580 / 21 + 398.1
    EXPECT_EQ(r.fgolfControlGross, 87);
    // The gross is scaled to tenths as well, so the differential is 87 × 10 − 711 = 159.
    EXPECT_EQ(r.fgolfDifferential, 870 - 711);
    EXPECT_EQ(r.jgaCourseRating, -1);
    EXPECT_EQ(r.jgaControlGross, -1);
    EXPECT_EQ(r.jgaDifferential, kNoHandicap);
    // The women's rating when the member is female.
    EXPECT_EQ(ConvertOne(s, 1).fgolfCourseRating, 763); // 6580 / 19 + 417.2
}

// The callback receives the number of records done and the total record count; returning false
// cancels the import.
TEST(ImportSbw95, ProgressCanStopTheImport) {
    std::string bytes;
    for (int i = 0; i < 600; ++i)
        bytes += SbwRecord({});
    std::vector<std::size_t> seen;
    CImportResult all = ImportSbw95(bytes, 0, [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 600u);
        seen.push_back(done);
        return true;
    });
    EXPECT_TRUE(all.ok);
    EXPECT_EQ(all.rounds.size(), 600u);
    // Progress is reported before the first record, after every 256 records, and once at the end
    // with the full count.
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 256, 512, 600}));

    CImportResult stopped =
        ImportSbw95(bytes, 0, [](std::size_t done, std::size_t) { return done < 256; });
    EXPECT_FALSE(stopped.ok);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.rounds.empty());
    EXPECT_TRUE(stopped.messages.empty());
}

TEST(ImportSbw95, FileThatCannotBeOpened) {
    // A path that cannot be opened gives a not-ok result with exactly one message.
    CImportResult r = ImportSbw95File("/nonexistent/folder/x.sb4", 0);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(ImportMessageText(r.messages[0]), "ファイルをオープン出来ません!!");
    // A folder is no file either.
    EXPECT_FALSE(ImportSbw95File("/", 0).ok);
}
