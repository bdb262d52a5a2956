/*
 * Checks the report builders: full-width cell conversion, score class boundaries, the result
 * sheet's per-block figures and text, the round sheet's choices, dialog lists and course
 * proposals, and writing a report file. Each sheet test builds a document with DocWith and a round
 * list with ListOf, computes a sheet from the document, the list and a choice, then reads the
 * sheet's fields or searches its text. Text checks go through Has, which passes the UTF-8 fragment
 * through S before searching. So they prove a line appears somewhere, not where it sits.
 */
#include "core/reports/ReportFile.h"
#include "core/reports/ResultSheet.h"
#include "core/reports/RoundSheet.h"
#include "support/ReportFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ll;
using namespace ll::test;

namespace {

// Every round a checked line, in the order given.
CRoundList ListOf(const CGolfDoc& doc) {
    // Fill with 0 leaves every line checked: RoundListTest shows a stored unchecked flag counts
    // only when the second argument is 1.
    CRoundList list;
    list.Fill(doc, 0);
    return list;
}

// Rounds are inserted by date rather than appended, so doc.rounds ends up in date order whatever
// order the vector has; the column test relies on this when it treats lines[0] as the 2021 round.
CGolfDoc DocWith(std::vector<CScore> rounds) {
    CGolfDoc doc;
    for (auto& r : rounds)
        doc.InsertRoundByDate(r);
    return doc;
}

// Only the third column is switched on, and the tests using this choice read blocks[2]. In the
// column test, with the same two years, blocks[2] counts the checked rounds of both 2024 and 2023.
CResultSheetChoice Overall() {
    CResultSheetChoice c;
    c.columns = {false, false, true};
    c.thisYear = 2024;
    c.lastYear = 2023;
    return c;
}

// The expected fragments carry their own CR LF, so a match also pins the line end.
bool Has(const std::string& cp932, const char* utf8) {
    return cp932.find(S(utf8)) != std::string::npos;
}

} // namespace

// The cases show digits, space, '.', '+' and '%' turning full-width, while '-' and other symbols
// vanish: "-5" gives only "５", and "a(b)/," gives nothing.
TEST(ReportCells, FullWidthConversion) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {" 82.00", "　８２．００"},
        {" +1.24", "　＋１．２４"},
        {"100%", "１００％"},
        {"0123456789", "０１２３４５６７８９"},
        {"-5", "５"},
        {"a(b)/,", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FullWidthCell(c.in), S(c.out)) << c.in;
}

// The cases pin both sides of each boundary, e.g. HalfScoreClass 35 gives 0 and 36 gives 1. Values
// past the last boundary stay in the top class (HoleResultClass 9 gives 5, PuttCountClass 7 gives
// 4), and values below the first stay in class 0 (PuttCountClass -3).
TEST(ReportCells, ClassBoundaries) {
    struct Case {
        int (*f)(int);
        int value, cls;
    } cases[] = {
        {HalfScoreClass, 35, 0},   {HalfScoreClass, 36, 1},   {HalfScoreClass, 39, 1},
        {HalfScoreClass, 40, 2},   {HalfScoreClass, 44, 2},   {HalfScoreClass, 45, 3},
        {HalfScoreClass, 49, 3},   {HalfScoreClass, 50, 4},   {HalfScoreClass, 59, 4},
        {HalfScoreClass, 60, 5},   {RoundScoreClass, 79, 0},  {RoundScoreClass, 80, 1},
        {RoundScoreClass, 84, 1},  {RoundScoreClass, 85, 2},  {RoundScoreClass, 89, 2},
        {RoundScoreClass, 90, 3},  {RoundScoreClass, 94, 3},  {RoundScoreClass, 95, 4},
        {RoundScoreClass, 99, 4},  {RoundScoreClass, 100, 5}, {RoundScoreClass, 109, 5},
        {RoundScoreClass, 110, 6}, {RoundScoreClass, 119, 6}, {RoundScoreClass, 120, 7},
        {HoleResultClass, -4, 0},  {HoleResultClass, -2, 0},  {HoleResultClass, -1, 1},
        {HoleResultClass, 0, 2},   {HoleResultClass, 1, 3},   {HoleResultClass, 2, 4},
        {HoleResultClass, 3, 5},   {HoleResultClass, 9, 5},   {PuttCountClass, 0, 0},
        {PuttCountClass, 1, 1},    {PuttCountClass, 3, 3},    {PuttCountClass, 4, 4},
        {PuttCountClass, 7, 4},    {PuttCountClass, -3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.f(c.value), c.cls) << c.value;
}

// A hole whose strokes are not entered is no hole: it counts in no per-hole figure, even when
// its par is missing as well and its putts, OB and penalties hold values.
TEST(ResultSheet, HolesWithoutStrokesAreSkipped) {
    CScoreHalf out = HoleHalf("ＯＵＴ", kPar36, kZero, kTwo, Same(1), kZero, kZero, kZero);
    // Hole 9 loses both its par and player 0's strokes; its putts, OB and penalties keep their
    // values.
    out.par[8] = -1;
    out.strokes[0][8] = -1;
    // The totals are recomputed after the edits so the stored totals agree with the hole values.
    out.UpdateParTotal();
    out.UpdateStrokesTotal(0);
    CGolfDoc doc = DocWith({Round(2024, 5, 1, "A", {out})});
    const CResultSheet sheet = CResultSheet::Compute(doc, ListOf(doc), Overall());
    const auto& b = sheet.blocks[2];
    // Each per-hole count is 8: the ninth hole is left out of every one of them.
    EXPECT_EQ(b.resultHoles, 8);
    EXPECT_EQ(b.resultClasses[2], 8);
    EXPECT_EQ(b.holes, 8);
    EXPECT_EQ(b.puttHoles, 8);
    EXPECT_EQ(b.obHoles, 8);
    EXPECT_EQ(b.penaltyHoles, 8);
    // With 8 of 8 holes at par, 1800 shows the figure is scaled to an 18-hole round and kept in
    // hundredths, rather than being a raw count of 8.
    EXPECT_EQ(b.parOrBetter, 1800); // every played hole a par: 18.00 per round
    EXPECT_EQ(b.fairwayMisses, 0);
}

TEST(ResultSheet, AveragesAndBestValuesWithoutKnownScores) {
    // Two rounds with putts but a hole without strokes each: no Score72, one scored half.
    CScoreHalf missing = HoleHalf("ＩＮ", kPar36, {0, 0, 0, 0, 0, 0, 0, 0, kNoStrokes}, kTwo);
    CScore a = Round(2024, 5, 1, "A", {HoleHalf("ＯＵＴ", kPar36, Same(1), kTwo), missing});
    CScore b = Round(2024, 6, 1, "A", {HoleHalf("ＯＵＴ", kPar36, kZero, kTwo), missing});
    CGolfDoc doc = DocWith({a, b});
    CResultSheet sheet = CResultSheet::Compute(doc, ListOf(doc), Overall());
    const auto& blk = sheet.blocks[2];
    // Neither round has a full score, so no round counts as scored and the best score stays 0.
    EXPECT_EQ(blk.scoredRounds, 0);
    EXPECT_EQ(blk.bestScore, 0);
    // The raw 72 over two rounds averages to 36 putts a round, and 3600 is that figure held in
    // hundredths.
    EXPECT_EQ(blk.puttSum, 3600); // averaged, not the raw sum of 72
    EXPECT_EQ(blk.bestHalf, 36);  // the halves that have a score keep their best
    // The scored halves are the two OUT halves, at 36 and 45, so they supply both the best and the
    // worst half.
    EXPECT_EQ(blk.worstHalf, 45);
    EXPECT_EQ(blk.twoHalfRounds, 0); // the back nine has no total: no comparison
    std::string text = sheet.Text();
    // With no scored round, the best score prints as ０ beside the date 00/01/01.
    EXPECT_TRUE(Has(text, "ベストスコア　　　　　　　　　０(00/01/01)\r\n"));
    EXPECT_TRUE(Has(text, "前半より後半のが良い率　　データなし　　　\r\n"));
}

TEST(ResultSheet, NegativeDifferentialAverage) {
    // -1.25 on average: (1 + -250) / 2 = -124 hundredths.
    CScore a = Round(2024, 5, 1, "A", {});
    CScore b = Round(2024, 5, 2, "A", {});
    // The two values sum to -25 tenths, which is -250 hundredths. Adding 1 and then dividing by 2
    // with truncation toward zero gives -124, and the negative value prints with a plus sign, as
    // ＋１．２４.
    a.jgaDifferential = -10;
    b.jgaDifferential = -15;
    // Only round a gets an FGOLF differential. The expected ０．３０ is a's 3 tenths alone, so b's
    // default value is not averaged in.
    a.fgolfDifferential = 3;
    CGolfDoc doc = DocWith({a, b});
    std::string text = CResultSheet::Compute(doc, ListOf(doc), Overall()).Text();
    EXPECT_TRUE(Has(text, "JGAディファレンシャル 　　　＋１．２４　　\r\n"));
    EXPECT_TRUE(Has(text, "FGOLFディファレンシャル 　　　０．３０　　\r\n"));
}

TEST(ResultSheet, ColumnsTakeTheirYearsAndCheckedRowsOnly) {
    CScore a = Round(2024, 5, 1, "A", {HoleHalf("ＯＵＴ", kPar36, kZero, kTwo)});
    CScore b = Round(2023, 5, 1, "A", {HoleHalf("ＯＵＴ", kPar36, Same(1), kTwo)});
    CScore c = Round(2021, 5, 1, "A", {HoleHalf("ＯＵＴ", kPar36, Same(2), kTwo)});
    CGolfDoc doc = DocWith({a, b, c});
    CRoundList list = ListOf(doc);
    list.lines[0].checked = false; // the 2021 round
    CResultSheetChoice choice;
    choice.thisYear = 2024;
    choice.lastYear = 2023;
    CResultSheet sheet = CResultSheet::Compute(doc, list, choice);
    // blocks[0] takes the 2024 round, blocks[1] the 2023 round and blocks[2] both of them; the
    // unchecked 2021 round appears in none.
    EXPECT_EQ(sheet.blocks[0].rounds, 1);
    EXPECT_EQ(sheet.blocks[0].bestHalf, 36);
    EXPECT_EQ(sheet.blocks[1].rounds, 1);
    EXPECT_EQ(sheet.blocks[1].bestHalf, 45);
    EXPECT_EQ(sheet.blocks[2].rounds, 2);
    // earliest comes only from counted rounds, so the unchecked 2021 round does not set it.
    EXPECT_EQ(DateKeyYear(sheet.earliest), 2023);
}

TEST(RoundSheet, HoleWithoutStrokesShowsNoFigures) {
    CGolfDoc doc =
        DocWith({Round(2024, 5, 1, "Ｒ",
                       {HoleHalf("ＯＵＴ", kPar36, {0, 0, 0, 0, 0, 0, 0, 0, kNoStrokes}, kTwo)})});
    CRoundSheetChoice choice = CRoundSheetChoice::ForCourse(doc.courses, S("Ｒ"));
    EXPECT_EQ(choice.halves[0], S("ＯＵＴコース")); // no dictionary course: the defaults
    EXPECT_EQ(choice.halves[1], S("ＩＮコース"));
    // Only the Front 9 slot is named here; the other two slots are left empty.
    choice.halves = {S("ＯＵＴ"), "", ""};
    CRoundSheet sheet = CRoundSheet::Compute(doc, ListOf(doc), choice);
    EXPECT_EQ(sheet.halves[0].count, 1);
    // The text below shows that groups[8] is hole 9 and groups[9] the total row. Neither counts
    // the round, because hole 9 has no strokes.
    EXPECT_EQ(sheet.halves[0].groups[8].count, 0);
    EXPECT_EQ(sheet.halves[0].groups[9].count, 0);
    std::string text = sheet.Text();
    // Pars stay 0 without a dictionary course; the average is then the strokes over 0.
    EXPECT_NE(text.find("  Hole  1    0  +4.00   4    4   +4       *       "), std::string::npos);
    // '*' marks fill every figure that has no value, both on hole 9 and on the total row.
    EXPECT_NE(text.find("  Hole  9    0  **.**   *    *   *        *"), std::string::npos);
    EXPECT_NE(text.find("  Total      0  **.**   *    *   *        *"), std::string::npos);
}

TEST(RoundSheet, PromptsWhenNothingIsChosen) {
    CGolfDoc doc = RoundSheetDocument();
    CRoundSheetChoice choice;
    std::string text = CRoundSheet::Compute(doc, ListOf(doc), choice).Text();
    const std::string eq(77, '=');
    // 59 '=' plus the 18-character tag keeps the footer 77 wide, like the top rule, as FooterRule
    // does in ReportTextTest.
    EXPECT_EQ(text, eq + "\r\n" + S("コース、または、同伴者を選択して下さい。") + "\r\n" +
                        std::string(59, '=') + "LinksLedger1.37===\r\n");
    // A course alone is still not enough: without halves chosen, the sheet prompts for Front9 and
    // Back9 instead.
    choice.course = S("Ｒヒルズ");
    text = CRoundSheet::Compute(doc, ListOf(doc), choice).Text();
    EXPECT_TRUE(Has(text, "\r\nFront9, Back9の、コースを選択して下さい。\r\n"));
}

TEST(RoundSheet, NothingChosenNeedsNeitherCourseNorWholeCompanion) {
    struct Case {
        const char* course;
        const char* group;
        const char* name;
        int slot;
        bool nothing;
    } cases[] = {
        {"", "", "", 0, true},     {"", "会社", "", 1, true}, // a group alone is no companion
        {"", "", "佐藤", 2, true}, {"", "会社", "佐藤", 2, false}, {"Ｒ", "", "", 0, false},
    };
    // A companion counts only when the same slot holds both a group and a name; a course alone is
    // enough on its own.
    for (const Case& c : cases) {
        CRoundSheetChoice choice;
        choice.course = S(c.course);
        choice.groups[c.slot] = S(c.group);
        choice.names[c.slot] = S(c.name);
        EXPECT_EQ(choice.NothingChosen(), c.nothing) << c.course << c.group << c.name;
    }
    EXPECT_STREQ(NothingChosenMessage(), "コース、または、同伴者を選択して下さい。");
}

TEST(RoundSheet, DialogListsFollowTheCourseText) {
    CGolfDoc doc = RoundSheetDocument();
    auto names = [](std::initializer_list<const char*> utf8) {
        std::vector<std::string> v;
        for (const char* u : utf8)
            v.push_back(S(u));
        return v;
    };
    // A prefix leads to the dictionary course; no text or no match gives the defaults.
    CRoundSheetLists r = CRoundSheetLists::For(doc.courses, S("Ｒ"));
    EXPECT_EQ(r.greens, names({"(すべてのグリーン)", "ベント", "コーライ"}));
    EXPECT_EQ(r.tees, names({"(すべてのティー)", "レギュラー", "バック"}));
    EXPECT_EQ(r.halves, names({"ＥＡＳＴ", "ＷＥＳＴ", "ＳＯＵＴＨ"}));
    for (const char* text : {"", "Ｚ"}) {
        CRoundSheetLists d = CRoundSheetLists::For(doc.courses, S(text));
        EXPECT_EQ(d.greens, names({"(すべてのグリーン)", "ベント", "コーライ"})) << text;
        EXPECT_EQ(d.tees,
                  names({"(すべてのティー)", "バック", "レギュラー", "フロント", "レディース"}))
            << text;
        EXPECT_EQ(d.halves, names({"ＯＵＴコース", "ＩＮコース"})) << text;
    }
    // A kept text is selected where listed; otherwise the first green or tee, and the slot's
    // half (Front 9 the first, Back 9 the second, Extra 9 none).
    EXPECT_EQ(CRoundSheetLists::GreenTeeIndex(r.tees, S("バック")), 2);
    EXPECT_EQ(CRoundSheetLists::GreenTeeIndex(r.tees, S("フロント")), 0);
    // A listed name wins. Otherwise slots 0 and 1 fall back to their own index and slot 2 gets -1.
    // A one-item list has no second half, so slot 1 also gets -1 there.
    EXPECT_EQ(CRoundSheetLists::HalfIndex(r.halves, S("ＳＯＵＴＨ"), 2), 2);
    EXPECT_EQ(CRoundSheetLists::HalfIndex(r.halves, S("北"), 0), 0);
    EXPECT_EQ(CRoundSheetLists::HalfIndex(r.halves, S("北"), 1), 1);
    EXPECT_EQ(CRoundSheetLists::HalfIndex(r.halves, S("北"), 2), -1);
    EXPECT_EQ(CRoundSheetLists::HalfIndex(names({"ＯＮＥ"}), "", 1), -1);
}

TEST(RoundSheet, ChoosingACourseProposesItsLatestRound) {
    CGolfDoc doc = RoundSheetDocument();
    auto proposal = CRoundSheetProposal::Latest(doc.rounds, S("Ｒヒルズ"));
    ASSERT_TRUE(proposal);
    EXPECT_EQ(proposal->green, S("ベント"));
    EXPECT_EQ(proposal->tee, S("レギュラー"));
    EXPECT_EQ(proposal->halves, (std::array<std::string, 3>{S("ＥＡＳＴ"), S("ＷＥＳＴ"), ""}));
    // A later round on the course, on other halves, green and tee, is the one proposed.
    CScore later = doc.rounds.back();
    // Starts from a copy of the last round played on that course, so only the edited fields
    // differ.
    for (const CScore& r : doc.rounds)
        if (r.course == S("Ｒヒルズ")) later = r;
    later.date = MakeDateKey(2024, 7, 1);
    later.green = S("コーライ");
    later.tee = S("バック");
    later.halves[0].name = S("ＳＯＵＴＨ");
    // Appending a copy of the second half and renaming it gives a third half, so the proposal
    // fills all three slots.
    later.halves.push_back(later.halves[1]);
    later.halves[2].name = S("ＥＡＳＴ");
    doc.InsertRoundByDate(later);
    proposal = CRoundSheetProposal::Latest(doc.rounds, S("Ｒヒルズ"));
    ASSERT_TRUE(proposal);
    EXPECT_EQ(proposal->green, S("コーライ"));
    EXPECT_EQ(proposal->tee, S("バック"));
    EXPECT_EQ(proposal->halves,
              (std::array<std::string, 3>{S("ＳＯＵＴＨ"), S("ＷＥＳＴ"), S("ＥＡＳＴ")}));
    // Only a course played under exactly that name proposes anything.
    EXPECT_FALSE(CRoundSheetProposal::Latest(doc.rounds, S("Ｒ")));
    EXPECT_FALSE(CRoundSheetProposal::Latest(doc.rounds, S("Ｎコース")));
    EXPECT_FALSE(CRoundSheetProposal::Latest(doc.rounds, ""));
}

TEST(ReportFile, WritesBytesOrReportsFailure) {
    auto dir = std::filesystem::temp_directory_path() / "ll_report_file_test";
    std::filesystem::create_directories(dir);
    auto path = (dir / "a.txt").string();
    const std::string bytes = "a\r\n" + S("成績") + "\r\n";
    // The longer text is written first, so the size check below shows the second write replaced
    // the file instead of overwriting only part of it.
    EXPECT_EQ(WriteReportFile(path, "longer text to be truncated"), EReportStatus::Ok);
    EXPECT_EQ(WriteReportFile(path, bytes), EReportStatus::Ok);
    EXPECT_EQ(std::filesystem::file_size(path), bytes.size());
    // The directory "missing" is never created, so opening the file fails and the status is
    // CannotCreate.
    EXPECT_EQ(WriteReportFile((dir / "missing" / "a.txt").string(), bytes),
              EReportStatus::CannotCreate);
    EXPECT_STREQ(ReportStatusMessage(EReportStatus::CannotCreate), "ファイルを作成出来ません!!");
    std::filesystem::remove_all(dir);
}
