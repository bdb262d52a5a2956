/*
 * Tests the FGWIN and FGWIN32 importers on text built in memory. Each test describes courses,
 * rounds and sometimes a settings file with spec structs and turns them into file text with the
 * test writers. It then passes that text with the member's sex to ImportFgwin or ImportFgwin32 and
 * checks the rounds, messages and member data in the CImportResult. The helpers at the top cover
 * the common call, and OneFgwin32 expects exactly one round. Cases cover dates, blank and cut
 * records, counts, first-line checks, code tables, ratings and how repeated warnings are counted.
 */
#include "core/import/Fgwin.h"
#include "core/import/Fgwin32.h"
#include "support/Builders.h"
#include "support/ImportWriters.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

// Settings text with every key the tests read; its Sex value is expected to give sex 1.
const std::string kIni =
    Lines({"[Parsonal]", "Handle=" + S("ゴルファー"), "Name=" + S("山田太郎"), "NiftyID=abc123",
           "Pref=" + S("東京都"), "NowHDCP=185", "Sex=" + S("女")});

// Sex 0 and no settings file unless a test passes one.
CImportResult Fgwin(const std::vector<CFgwinCourseSpec>& courses,
                    const std::vector<CFgwinRoundSpec>& rounds,
                    std::optional<std::string_view> ini = std::nullopt) {
    return ImportFgwin(FgwinCourseFile(courses), FgwinRoundFile(rounds), ini, 0);
}

CImportResult Fgwin32(const std::vector<CFgwin32CourseSpec>& courses,
                      const std::vector<CFgwin32RoundSpec>& rounds,
                      std::optional<std::string_view> ini = std::nullopt) {
    return ImportFgwin32(Fgwin32CourseFile(courses), Fgwin32RoundFile(rounds), ini, 0);
}

CScore OneFgwin32(CFgwin32RoundSpec round, CFgwin32CourseSpec course = {"Links"}) {
    // The round names the course spec's course so the lookup finds it; an empty CScore is returned
    // when no round came back, so callers never index an empty vector.
    round.course = course.name;
    CImportResult r = Fgwin32({course}, {round});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.rounds.size(), 1u);
    return r.rounds.empty() ? CScore() : r.rounds[0];
}

} // namespace

// --- FGWIN -------------------------------------------------------------------------------

TEST(ImportFgwin, RoundOnAKnownCourse) {
    // Date line, course name, 18 strokes and one companion; the spec has no pars, yards, putts,
    // weather or wind.
    CFgwinRoundSpec round{"Date:01/04/15",
                          S("富士ＣＣ"),
                          {5, 5, 4, 5, 6, 5, 3, 5, 6, 4, 5, 4, 5, 6, 5, 3, 5, 6},
                          S("鈴木")};
    // Two courses, so the lookup must pick by name; the second one's yardage "6580" becomes the
    // round's total yards.
    CImportResult r = Fgwin({{"Other", "6000"}, {S("富士ＣＣ"), "6580"}}, {round}, kIni);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.messages.empty());
    ASSERT_EQ(r.rounds.size(), 1u);
    const CScore& s = r.rounds[0];
    EXPECT_EQ(s.date, MakeDateKey(2001, 4, 15));
    // The spec gives no weather or wind, and the import is expected to set 6 and 3.
    EXPECT_EQ(s.weather, 6);
    EXPECT_EQ(s.wind, 3);
    EXPECT_EQ(s.course, S("富士ＣＣ"));
    EXPECT_EQ(s.green, S("ベント"));
    EXPECT_EQ(s.tee, S("レギュラー"));
    ASSERT_EQ(s.NumHalves(), 2);
    EXPECT_EQ(s.halves[0].name, S("ＯＵＴコース"));
    EXPECT_EQ(s.halves[1].name, S("ＩＮコース"));
    EXPECT_EQ(s.halves[0].par[2], 3);
    EXPECT_EQ(s.halves[1].strokes[0][8], 6);
    // Per-hole yards and putts are not in FGWIN files and stay -1, the unknown mark.
    EXPECT_EQ(s.halves[0].yards[0], -1);
    EXPECT_EQ(s.halves[0].putts[0][0], -1);
    EXPECT_EQ(s.totalPar, 72);
    // 44 on the first nine and 43 on the second give 87.
    EXPECT_EQ(s.totalScore, 87);
    EXPECT_EQ(s.totalYards, 6580);
    EXPECT_EQ(s.totalPutts, -1);
    EXPECT_EQ(s.totalOB, -1);
    EXPECT_EQ(s.totalPenalties, -1);
    EXPECT_EQ(s.matches[0].group, S("その他"));
    EXPECT_EQ(s.matches[0].name, S("鈴木"));
    EXPECT_EQ(s.matches[0].total, -1);
    EXPECT_EQ(s.matches[1].group, "");
    EXPECT_EQ(s.fgolfYardage, 6580);
    // By the formula noted in the FGWIN32 test, 6580 / 21 + 398.1 = 711.4, kept as 711 tenths; the
    // differential is 870 - 711 = 159, with the gross also in tenths.
    EXPECT_EQ(s.fgolfCourseRating, 711);
    EXPECT_EQ(s.fgolfControlGross, 87);
    EXPECT_EQ(s.fgolfDifferential, 159);
    // FGWIN gives no JGA rating, so the JGA values stay unknown.
    EXPECT_EQ(s.jgaCourseRating, -1);
    EXPECT_EQ(s.jgaControlGross, -1);
    // FGWIN takes no player name.
    ASSERT_TRUE(r.member);
    EXPECT_EQ(r.member->nickname, S("ゴルファー"));
    EXPECT_EQ(r.member->mixiId, "abc123");
    EXPECT_EQ(r.member->prefecture, S("東京都"));
    EXPECT_EQ(r.member->lastHdcp, 185);
    EXPECT_EQ(r.member->sex, 1);
    // playerName is an optional that stays empty, so ApplyImport keeps the document's JGA name.
    EXPECT_FALSE(r.member->playerName);
}

TEST(ImportFgwin, TwoDigitYears) {
    struct {
        const char* line;
        int year, month, day;
    } cases[] = {{"Date:79/12/31", 2079, 12, 31},
                 {"Date:80/01/02", 1980, 1, 2},
                 {"Date:99/5/7", 1999, 5, 7},
                 {"Date:00/06/01", 2000, 6, 1}};
    for (auto c : cases) {
        CImportResult r = Fgwin({{"A"}}, {{c.line, "A"}});
        ASSERT_EQ(r.rounds.size(), 1u) << c.line;
        EXPECT_EQ(r.rounds[0].date, MakeDateKey(c.year, c.month, c.day)) << c.line;
    }
}

// A date no round can have is refused with a message naming the record; the rest import.
TEST(ImportFgwin, ImpossibleDatesAreRefusedByRecord) {
    struct {
        const char* line;
        const char* named;
    } cases[] = {{"Date 95/01/01", "レコード 2 (2000/00/00)"},
                 {"Date:01/13/01", "レコード 2 (2001/13/01)"},
                 {"Date:01/02/29", "レコード 2 (2001/02/29)"},
                 {"Date:01/04/31", "レコード 2 (2001/04/31)"},
                 {"Date:01/04/00", "レコード 2 (2001/04/00)"}};
    for (auto c : cases) {
        CImportResult r =
            Fgwin({{"A"}}, {{"Date:01/04/15", "A"}, {c.line, "A"}, {"Date:00/02/29", "A"}});
        ASSERT_TRUE(r.ok) << c.line;
        ASSERT_EQ(r.rounds.size(), 2u) << c.line;
        EXPECT_EQ(r.rounds[1].date, MakeDateKey(2000, 2, 29));
        ASSERT_EQ(r.messages.size(), 1u) << c.line;
        EXPECT_EQ(ImportMessageText(r.messages[0]),
                  std::string("日付が正しくないラウンドは読み込みませんでした : ") + c.named);
    }
    CFgwin32RoundSpec good, bad;
    good.course = bad.course = "Links";
    bad.date = "2001/02/30";
    // In FGWIN32 the bad record comes first, so its message names record 1.
    CImportResult r32 = Fgwin32({{"Links"}}, {bad, good});
    ASSERT_EQ(r32.rounds.size(), 1u);
    ASSERT_EQ(r32.messages.size(), 1u);
    EXPECT_EQ(r32.messages[0].id, EImportMessage::BadDate);
    EXPECT_NE(ImportMessageText(r32.messages[0]).find("レコード 1 (2001/02/30)"),
              std::string::npos);
}

// Line breaks without fields are no rounds, in either format: they are skipped with one
// message, whatever "Num=" claims.
TEST(ImportFgwin, BlankRecordsAreNoRounds) {
    std::string blanks; // a thousand records of empty and white-space lines
    // Each iteration adds five empty or white-space lines, which count as one blank record, so the
    // message expects 1000.
    for (int i = 0; i < 1000; ++i)
        blanks += "\n \n\t\n\r\n\n";
    for (std::optional<int> num : {std::optional<int>(2147483647), std::optional<int>(2)}) {
        // The first value of "Num=" lets reading run past the blanks; the second stops it after
        // two records, both within the text before the last round.
        std::string rnd = FgwinRoundFile({{"Date:01/04/15", "A"}}, num) + blanks +
                          Lines({"Date:01/04/16", "A", "", "", ""}, "\n");
        CImportResult r = ImportFgwin(FgwinCourseFile({{"A"}}), rnd, std::nullopt, 0);
        ASSERT_TRUE(r.ok);
        if (*num == 2) { // the count ends the reading inside the blank lines
            EXPECT_EQ(r.rounds.size(), 1u);
            continue;
        }
        ASSERT_EQ(r.rounds.size(), 2u);
        EXPECT_EQ(r.rounds[1].date, MakeDateKey(2001, 4, 16));
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].id, EImportMessage::BlankRecords);
        EXPECT_EQ(ImportMessageText(r.messages[0]),
                  "内容のないレコードを読み飛ばしました : 1000 件");
    }
    CFgwin32RoundSpec round;
    round.course = "Links";
    std::string rnd32 =
        Fgwin32RoundFile({round}) + std::string(15 * 300, '\n') + Lines(Fgwin32RoundLines(round));
    CImportResult r32 = ImportFgwin32(Fgwin32CourseFile({{"Links"}}), rnd32, std::nullopt, 0);
    ASSERT_TRUE(r32.ok);
    EXPECT_EQ(r32.rounds.size(), 2u);
    ASSERT_EQ(r32.messages.size(), 1u);
    EXPECT_EQ(ImportMessageText(r32.messages[0]), "内容のないレコードを読み飛ばしました : 300 件");
}

// A warning repeated for many rounds is shown kShownWarnings times, then counted.
TEST(ImportFgwin, RepeatedWarningsAreCounted) {
    // Every round names a course that is missing, so each one raises the same warning.
    std::vector<CFgwinRoundSpec> rounds(kShownWarnings + 7, {"Date:01/04/15", "Nowhere"});
    CImportResult r = Fgwin({{"A"}}, rounds);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.rounds.size(), rounds.size());
    // kShownWarnings warnings are kept as they are, and one last message counts the other 7.
    ASSERT_EQ(r.messages.size(), kShownWarnings + 1);
    EXPECT_EQ(r.messages[kShownWarnings - 1].id, EImportMessage::CourseNotFound);
    EXPECT_EQ(ImportMessageText(r.messages.back()), "ほかに 7 件の警告があります");
}

TEST(ImportFgwin, CourseNotFound) {
    CImportResult r = Fgwin({{"A"}}, {{"Date:01/04/15", S("幻ＧＣ")}, {"Date:01/04/16", "A"}});
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].id, EImportMessage::CourseNotFound);
    EXPECT_EQ(ImportMessageText(r.messages[0]), "コースが見つかりません : 幻ＧＣ");
    EXPECT_EQ(ImportMessageIcon(r.messages[0].id), EImportIcon::Warning);
    const CScore& s = r.rounds[0];
    ASSERT_EQ(s.NumHalves(), 2);
    // Strokes are kept without the course: the spec's default strokes add up to 90, while par,
    // yards and ratings stay unknown.
    EXPECT_EQ(s.halves[0].strokes[0][0], 5);
    EXPECT_EQ(s.halves[0].par[0], -1);
    EXPECT_EQ(s.totalScore, 90);
    EXPECT_EQ(s.totalPar, -1);
    EXPECT_EQ(s.totalYards, -1);
    EXPECT_EQ(s.fgolfYardage, -1);
    EXPECT_EQ(s.fgolfCourseRating, -1);
    EXPECT_EQ(s.fgolfControlGross, -1);
    EXPECT_EQ(s.fgolfDifferential, kNoHandicap);
    EXPECT_EQ(r.rounds[1].totalPar, 72);
}

TEST(ImportFgwin, UnusualCountsAndShortLines) {
    // "Num=" larger than the entries, absurd, negative or missing: never more entries than the
    // text holds; a short par line leaves the rest of the pars unknown; short stroke lines
    // leave the rest of the strokes unknown.
    CFgwinCourseSpec shortPar{"A", "x", "4435"};
    // The course's par line and the round's stroke line are both short.
    CFgwinRoundSpec shortStrokes{"Date:01/04/15", "A", {5, 6}};
    struct {
        std::optional<int> num;
        std::size_t rounds;
    } cases[] = {{1, 1}, {2147483647, 1}, {-5, 0}, {0, 0}};
    for (auto c : cases) {
        // Trailing blank lines after the last entry must not make another round.
        std::string rnd = FgwinRoundFile({shortStrokes}, c.num) + "\r\n\r\n";
        CImportResult r = ImportFgwin(FgwinCourseFile({shortPar}, 99999999), rnd, std::nullopt, 0);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.rounds.size(), c.rounds) << *c.num;
        if (r.rounds.empty()) continue;
        const CScoreHalf& h = r.rounds[0].halves[0];
        EXPECT_EQ(h.par[3], 5);
        EXPECT_EQ(h.par[4], -1);
        EXPECT_EQ(h.strokes[0][1], 6);
        EXPECT_EQ(h.strokes[0][2], -1);
        EXPECT_EQ(r.rounds[0].totalYards, 0); // "x" reads as 0
    }
    // A header cut before its count, and a round cut before its course line.
    EXPECT_EQ(ImportFgwin("FGWIN:COURCE_DATA", "FGWIN:ROUND_DATA\n\nNum=3\n\nDate:01/01/01",
                          std::nullopt, 0)
                  .rounds.size(),
              0u);
    // A round cut after its course line is kept, its missing values not entered.
    CImportResult cut = ImportFgwin(
        FgwinCourseFile({{"A"}}), "FGWIN:ROUND_DATA\n\nNum=3\n\nDate:01/01/01\nA", std::nullopt, 0);
    // The round is kept because its course line is present; the strokes that are missing stay -1.
    ASSERT_EQ(cut.rounds.size(), 1u);
    EXPECT_EQ(cut.rounds[0].totalScore, -1);
    EXPECT_EQ(cut.rounds[0].halves[1].strokes[0][8], -1);
}

TEST(ImportFgwin, FirstLineTests) {
    const std::string crs = FgwinCourseFile({{"A"}});
    const std::string rnd = FgwinRoundFile({{"Date:01/01/01", "A"}});
    struct {
        std::string crs, rnd;
        bool ok;
    } cases[] = {
        {crs, rnd, true},
        {"", rnd, false},
        {crs, "", false},
        {rnd, rnd, false},
        {crs, crs, false},
        {"FGWIN:COURCE_DATA2\r\n", rnd, false},
        {" FGWIN:COURCE_DATA\r\n", rnd, false},
        {"FGWIN:COURCE_DATA\n", "FGWIN:ROUND_DATA\n", true},
    };
    for (const auto& c : cases) {
        CImportResult r = ImportFgwin(c.crs, c.rnd, std::nullopt, 0);
        EXPECT_EQ(r.ok, c.ok) << c.crs.substr(0, 20) << "|" << c.rnd.substr(0, 20);
        if (c.ok) continue;
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(ImportMessageText(r.messages[0]), "FGWINのデータファイルではありません");
        EXPECT_TRUE(r.rounds.empty());
        // A refused import gives no member data.
        EXPECT_FALSE(r.member);
    }
}

TEST(ImportFgwin, SettingsFileKeys) {
    struct {
        std::optional<std::string> ini;
        std::int32_t hdcp;
        std::int32_t sex;
        const char* nickname;
    } cases[] = {
        {std::nullopt, 40, 0, ""},
        {Lines({"[Parsonal]"}), 40, 0, ""},
        {Lines({"[Other]", "NowHDCP=12", "Sex=" + S("女")}), 40, 0, ""},
        {Lines({"[parsonal]", "handle=Ace", "NowHDCP=-3", "Sex=" + S("男")}), -3, 0, "Ace"},
        {Lines({"[Parsonal]", "NowHDCP=abc", "Sex=" + S("女性")}), 0, 0, ""},
        {Lines({"[Parsonal]", "NowHDCP=99999999999", "Sex=" + S("女")}), 2147483647, 1, ""},
    };
    for (const auto& c : cases) {
        std::optional<std::string_view> ini;
        if (c.ini) ini = *c.ini;
        CImportResult r = ImportFgwin32(Fgwin32CourseFile({}), Fgwin32RoundFile({}), ini, 0);
        ASSERT_TRUE(r.ok);
        ASSERT_TRUE(r.member);
        EXPECT_EQ(r.member->lastHdcp, c.hdcp);
        EXPECT_EQ(r.member->sex, c.sex);
        EXPECT_EQ(r.member->nickname, c.nickname);
        // The FGWIN32 player name is always read, empty when missing.
        ASSERT_TRUE(r.member->playerName);
        EXPECT_EQ(*r.member->playerName, "");
    }
}

// --- FGWIN32 -----------------------------------------------------------------------------

TEST(ImportFgwin32, RoundOnAKnownCourse) {
    CFgwin32RoundSpec round;
    round.comment = S("雨のち晴れ");
    round.date = "2005/09/23";
    round.strokes = {5, 5, 4, 5, 6, 5, 3, 5, 6, 4, 5, 4, 5, 6, 5, 3, 5, 6};
    round.weather = "2";
    round.wind = "1";
    // Companion values are a name and a total split at a comma, a total alone, and an empty slot.
    round.companions = {S("佐藤") + ",88", "95", ""};
    CFgwin32CourseSpec course{S("富士ＣＣ")};
    // Hole 5 has 0 yards, which is left unknown, and so is the first half's yardage total.
    course.yards[4] = 0;
    CScore s = OneFgwin32(round, course);
    EXPECT_EQ(s.date, MakeDateKey(2005, 9, 23));
    EXPECT_EQ(s.comment, S("雨のち晴れ"));
    EXPECT_EQ(s.course, S("富士ＣＣ"));
    // Weather code "2" is expected to become 4; the code table test lists the other codes.
    EXPECT_EQ(s.weather, 4);
    EXPECT_EQ(s.wind, 1);
    EXPECT_EQ(s.playFee, 12000);
    EXPECT_EQ(s.green, S("コーライ"));
    EXPECT_EQ(s.tee, S("レギュラー"));
    ASSERT_EQ(s.NumHalves(), 2);
    EXPECT_EQ(s.halves[0].name, S("ＯＵＴコース"));
    EXPECT_EQ(s.halves[0].par[4], 5);
    EXPECT_EQ(s.halves[0].yards[4], -1); // a yardage of 0 is not entered
    EXPECT_EQ(s.halves[0].yardsTotal, -1);
    EXPECT_EQ(s.halves[1].yards[0], 380);
    EXPECT_EQ(s.halves[1].putts[0][0], 2);
    EXPECT_EQ(s.totalPar, 72);
    EXPECT_EQ(s.totalScore, 87);
    // Putts were not set in the spec, and 36 comes from its defaults.
    EXPECT_EQ(s.totalPutts, 36);
    EXPECT_EQ(s.totalYards, 6540); // the course's total, not the sum of the holes
    EXPECT_EQ(s.matches[0].group, S("その他"));
    EXPECT_EQ(s.matches[0].name, S("佐藤"));
    EXPECT_EQ(s.matches[0].total, 88);
    EXPECT_EQ(s.matches[1].name, "");
    EXPECT_EQ(s.matches[1].group, S("その他"));
    EXPECT_EQ(s.matches[1].total, 95);
    // An empty companion line still gives a match with total 0.
    EXPECT_EQ(s.matches[2].total, 0);
    EXPECT_EQ(s.jgaCourseRating, 715);
    EXPECT_EQ(s.jgaControlGross, 87);
    // The differential is gross minus rating, both in tenths: 870 - 715 = 155.
    EXPECT_EQ(s.jgaDifferential, 870 - 715);
    EXPECT_EQ(s.fgolfYardage, 6540);
    EXPECT_EQ(s.fgolfCourseRating, 709); // 6540 / 21 + 398.1
    EXPECT_EQ(s.fgolfControlGross, 87);
    EXPECT_EQ(s.fgolfDifferential, 870 - 709);
}

TEST(ImportFgwin32, StartFlagDecidesTheFirstHalf) {
    CFgwin32RoundSpec round;
    for (int i = 0; i < 18; ++i)
        round.strokes[i] = i < 9 ? 4 : 6;
    struct {
        const char* flag;
        const char* first;
        int firstStrokes;
    } cases[] = {{"0", "ＯＵＴコース", 4},
                 {"1", "ＩＮコース", 6},
                 {"2", "ＯＵＴコース", 4},
                 {"-1", "ＯＵＴコース", 4},
                 {"x", "ＯＵＴコース", 4}};
    for (auto c : cases) {
        round.start = c.flag;
        CScore s = OneFgwin32(round);
        EXPECT_EQ(s.halves[0].name, S(c.first)) << c.flag;
        EXPECT_EQ(s.halves[0].strokes[0][0], c.firstStrokes) << c.flag;
        EXPECT_EQ(s.halves[0].par[4], 5) << c.flag; // hole 5 or 14: par 5 either way
        EXPECT_EQ(s.halves[1].strokes[0][0], 10 - c.firstStrokes) << c.flag;
    }
}

TEST(ImportFgwin32, CompanionLines) {
    struct {
        std::string value;
        const char* name;
        int total;
    } cases[] = {{S("田中") + ",88", "田中", 88},
                 {"88", "", 88},
                 {"", "", 0},
                 {"a,b,88", "a,b", 88},
                 {S("田中") + ",", "田中", 0},
                 {"x,70000", "x", 70000 - 65536}};
    for (const auto& c : cases) {
        CFgwin32RoundSpec round;
        round.companions[1] = c.value;
        CScore s = OneFgwin32(round);
        EXPECT_EQ(s.matches[1].name, S(c.name)) << c.value;
        EXPECT_EQ(s.matches[1].total, c.total) << c.value;
    }
}

TEST(ImportFgwin32, CodesRatingsAndFee) {
    struct {
        const char* weather;
        int wantWeather;
        const char* wind;
        int wantWind;
        const char* grass;
        const char* green;
        const char* rating;
        int wantRating;
        const char* fee;
        std::int32_t wantFee;
    } cases[] = {
        {"0", 0, "0", 0, "0", "ベント", "71.5", 715, "0", kNoAmount},
        {"1", 2, "2", 2, "1", "コーライ", "72.3", 723, "8500", 8500},
        {"3", 4, "3", 3, "2", "その他(不明)", "0", -1, "-1", -1},
        {"4", 5, "4", 3, "3", "その他(不明)", " 69.95", 699, "abc", kNoAmount},
        {"5", 6, "-1", 3, "-1", "その他(不明)", "-0.5", -5, "", kNoAmount},
        {"x", 0, "", 0, "", "ベント", "1e999", -1, "12,000", 12},
    };
    for (auto c : cases) {
        CFgwin32RoundSpec round;
        round.weather = c.weather;
        round.wind = c.wind;
        round.fee = c.fee;
        CFgwin32CourseSpec course{"Links"};
        course.grass = c.grass;
        course.rating = c.rating;
        CScore s = OneFgwin32(round, course);
        EXPECT_EQ(s.weather, c.wantWeather) << c.weather;
        EXPECT_EQ(s.wind, c.wantWind) << c.wind;
        EXPECT_EQ(s.green, S(c.green)) << c.grass;
        EXPECT_EQ(s.jgaCourseRating, c.wantRating) << c.rating;
        EXPECT_EQ(s.playFee, c.wantFee) << c.fee;
    }
}

TEST(ImportFgwin32, CourseNotFound) {
    CFgwin32RoundSpec round;
    round.course = "Nowhere";
    CImportResult r = Fgwin32({{"Links"}}, {round});
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(ImportMessageText(r.messages[0]), "コースが見つかりません : Nowhere");
    const CScore& s = r.rounds[0];
    EXPECT_EQ(s.green, "");
    EXPECT_EQ(s.halves[0].par[0], -1);
    EXPECT_EQ(s.halves[0].yards[0], -1);
    EXPECT_EQ(s.totalScore, 90);
    EXPECT_EQ(s.totalPutts, 36);
    EXPECT_EQ(s.totalYards, -1);
    EXPECT_EQ(s.jgaCourseRating, -1);
    EXPECT_EQ(s.jgaControlGross, -1);
    EXPECT_EQ(s.jgaDifferential, kNoHandicap);
    EXPECT_EQ(s.fgolfYardage, -1);
    EXPECT_EQ(s.fgolfDifferential, kNoHandicap);
}

TEST(ImportFgwin32, EndsOfFiles) {
    CFgwin32RoundSpec a, b;
    a.course = b.course = "Links";
    a.date = "2001/01/01";
    b.date = "2002/02/02";
    const std::string crs = Fgwin32CourseFile({{"Links"}});
    // The lines of one FGWIN32 round entry, from which the cases below build whole, cut and
    // repeated entries.
    std::vector<std::string> lines = Fgwin32RoundLines(a);
    const std::string header = "FGWIN:ROUND_DATA2\r\n\r\n";
    struct {
        std::string rnd;
        std::size_t rounds;
    } cases[] = {
        {header + Lines(lines), 1},
        {header + Lines(lines) + "\r\n\r\n  \r\n", 1},            // extra blank lines are no entry
        {header + Lines(lines, "\n"), 1},                         // LF alone
        {header + Lines(lines) + Lines({lines[0], lines[1]}), 1}, // cut before the course
        {header + Lines(lines) + Lines(std::vector<std::string>(lines.begin(), lines.begin() + 5)),
         2},
        {header, 0},
        {"FGWIN:ROUND_DATA2", 0},
    };
    for (const auto& c : cases) {
        CImportResult r = ImportFgwin32(crs, c.rnd, std::nullopt, 0);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.rounds.size(), c.rounds) << c.rnd.size();
    }
    // The entry cut after its putts: the values it lacks are not entered.
    CImportResult cut = ImportFgwin32(
        crs, header + Lines(std::vector<std::string>(lines.begin(), lines.begin() + 5)),
        std::nullopt, 0);
    ASSERT_EQ(cut.rounds.size(), 1u);
    const CScore& s = cut.rounds[0];
    EXPECT_EQ(s.totalScore, 90);
    // The weather, wind, fee and companion lines were cut off, so they get the values used when
    // nothing is read.
    EXPECT_EQ(s.weather, 6);
    EXPECT_EQ(s.wind, 3);
    EXPECT_EQ(s.playFee, kNoAmount);
    EXPECT_EQ(s.matches[0].total, -1);
    EXPECT_EQ(s.halves[0].name, S("ＯＵＴコース"));

    // A course entry cut after its pars.
    std::vector<std::string> cl = Fgwin32CourseLines({"Links"});
    // The course entry has only its name and par lines, so pars work while yards, rating and green
    // stay unknown, with no warning.
    CImportResult cutCourse = ImportFgwin32("FGWIN:COURCE_DATA2\n\n" + Lines({cl[0], cl[1]}),
                                            header + Lines(lines), std::nullopt, 0);
    ASSERT_EQ(cutCourse.rounds.size(), 1u);
    EXPECT_TRUE(cutCourse.messages.empty());
    EXPECT_EQ(cutCourse.rounds[0].totalPar, 72);
    EXPECT_EQ(cutCourse.rounds[0].totalYards, -1);
    EXPECT_EQ(cutCourse.rounds[0].jgaCourseRating, -1);
    EXPECT_EQ(cutCourse.rounds[0].green, S("その他(不明)"));
}

TEST(ImportFgwin32, FirstLineTestsAndMemberData) {
    const std::string crs = Fgwin32CourseFile({{"Links"}});
    const std::string rnd = Fgwin32RoundFile({});
    EXPECT_TRUE(ImportFgwin32(crs, rnd, std::nullopt, 0).ok);
    // Each pair is refused: both course, both round, or a file from the other format in one of the
    // two places.
    for (auto [c, r] : {std::pair{crs, crs}, std::pair{rnd, rnd},
                        std::pair{FgwinCourseFile({}), rnd}, std::pair{crs, FgwinRoundFile({})}}) {
        CImportResult res = ImportFgwin32(c, r, std::nullopt, 0);
        EXPECT_FALSE(res.ok);
        ASSERT_EQ(res.messages.size(), 1u);
        EXPECT_EQ(ImportMessageText(res.messages[0]), "FGWIN32のデータファイルではありません");
    }
    CImportResult r = ImportFgwin32(crs, rnd, kIni, 0);
    ASSERT_TRUE(r.member);
    // FGWIN32 reads the player name from the settings file, unlike FGWIN.
    EXPECT_EQ(r.member->playerName, S("山田太郎"));
    EXPECT_EQ(r.member->lastHdcp, 185);
    EXPECT_EQ(r.member->sex, 1);
}

TEST(ImportFgwin32, RatingUsesTheMemberSexBeforeTheImport) {
    CFgwin32RoundSpec round;
    round.course = "Links";
    // The settings file says female; the rating is computed with the sex passed in.
    CImportResult male =
        ImportFgwin32(Fgwin32CourseFile({{"Links"}}), Fgwin32RoundFile({round}), kIni, 0);
    CImportResult female =
        ImportFgwin32(Fgwin32CourseFile({{"Links"}}), Fgwin32RoundFile({round}), kIni, 1);
    // 6540 / 21 + 398.1 = 709.5, kept as 709 tenths with sex 0.
    EXPECT_EQ(male.rounds[0].fgolfCourseRating, 709);
    EXPECT_EQ(female.rounds[0].fgolfCourseRating, 761); // 6540 / 19 + 417.2
}
