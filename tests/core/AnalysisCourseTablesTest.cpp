// The course tables of items 1 to 16 on small hand-worked sets.
#include "AnalysisSupport.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/DataBogeyKeep.h"
#include "core/analysis/DataBogeyOn.h"
#include "core/analysis/DataFairway.h"
#include "core/analysis/DataHalf.h"
#include "core/analysis/DataJga.h"
#include "core/analysis/DataOB.h"
#include "core/analysis/DataParKeep.h"
#include "core/analysis/DataParOn.h"
#include "core/analysis/DataPutt.h"
#include "core/analysis/DataRecovery.h"
#include "core/analysis/DataSandSave.h"
#include "core/analysis/DataScore.h"
#include "core/analysis/DataShot.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;
using V = std::vector<std::string>;

namespace {

// Tests the course tables of items 1 to 16 on small sets whose values are worked out by hand. Each
// table has a summary row labelled kAll followed by a row for each dictionary course that has
// rounds. A round whose course is not in the dictionary counts only in the summary. The tests
// check cell text, captions, bars, column titles and widths, and sorting by ClickColumn and
// SortBy. ScoreRounds is a mixed set with a 9-hole round, a 27-hole round on a course outside the
// dictionary and a round on par 70, and AB is the dictionary of courses A and B. The frequency and
// grass-type helpers are also tested on their own.
const char* kAll = "■ データ全体 ■";

// A: 18 holes 90 and a 9-hole 40 (Score18 80); Z (not in the dictionary): 27 holes 120;
// B: par 70 played in 65 (par-72 score 67).
std::vector<CScore> ScoreRounds() {
    // A par 35 half: a par 3 followed by eight par 4s.
    std::vector<int> p35 = {3, 4, 4, 4, 4, 4, 4, 4, 4};
    std::vector<int> forty = {4, 4, 4, 4, 4, 4, 4, 4, 8};
    // B's halves add up to 33 and 32, so it plays its par 70 in 65; on par 72 that is 67. Z's 120
    // over 27 holes scales to 80 over 18.
    return {
        MakeRound(2025, 4, 1, "A",
                  {Half("ＯＵＴ", Nine(4), Nine(5)), Half("ＩＮ", Nine(4), Nine(5))}),
        MakeRound(2025, 4, 2, "A", {Half("ＯＵＴ", Nine(4), forty)}),
        MakeRound(
            2025, 4, 3, "Z",
            {Half("Ａ", Nine(4), forty), Half("Ｂ", Nine(4), forty), Half("Ｃ", Nine(4), forty)}),
        MakeRound(2025, 4, 4, "B",
                  {Half("ＯＵＴ", p35, {2, 4, 4, 4, 4, 4, 4, 4, 3}),
                   Half("ＩＮ", p35, {2, 4, 4, 4, 4, 4, 4, 3, 3})}),
    };
}

CourseList AB() {
    return {Course("A"), Course("B")};
}

} // namespace

TEST(AnalysisScoreTable, RoundValuesConversionsAndInitialOrder) {
    auto rounds = ScoreRounds();
    ASSERT_EQ(rounds[3].Score72(), 67);
    ASSERT_EQ(rounds[2].Score18(), 80);
    CourseList courses = AB();
    CDataScore t(Set(rounds), courses);
    ASSERT_EQ(t.RowCount(), 3);
    // Course rows take the 18-hole strokes, the summary row the par-72 scores; Z only counts
    // in the summary.
    EXPECT_EQ(Head(t, 0, 5), (V{kAll, "4", "79.25", "67", "90"}));
    EXPECT_EQ(Head(t, 1, 5), (V{"A", "2", "85.00", "80", "90"}));
    EXPECT_EQ(Head(t, 2, 5), (V{"B", "1", "65.00", "65", "65"}));
    auto titles = Titles(t);
    // Five lead columns followed by twenty-one par columns.
    ASSERT_EQ(titles.size(), 26u);
    EXPECT_EQ(titles[5], "Par3平均");
    EXPECT_EQ(titles[8], "Par3 ｲｰｸﾞﾙ");
    EXPECT_EQ(titles[25], "Par5 ﾄﾘﾌﾟﾙ");
    EXPECT_EQ(t.Columns()[0].width, 176);
    EXPECT_EQ(t.Columns()[0].align, EAlign::Left);
    EXPECT_EQ(t.Columns()[8].width, 76);
}

TEST(AnalysisScoreTable, ParAveragesCategoriesCaptionsAndBars) {
    // Par 3s played 2,2,2,2,4: four birdies and a bogey. Par 4s played 4,5,6 average +1 with one
    // par kept in three. The par 5 played in 4 is −1.
    std::vector<CScore> rounds = {
        MakeRound(2025, 5, 1, "A",
                  {Half("ＯＵＴ", {3, 3, 3, 3, 3, 4, 4, 4, 5}, {2, 2, 2, 2, 4, 4, 5, 6, 4})})};
    // A round entered with half totals only adds nothing to the hole tallies.
    CScore totalsOnly =
        MakeRound(2025, 5, 2, "A", {Half("ＯＵＴ", {3, 3, 3, 3, 3, 4, 4, 4, 5}, {})});
    // The half total is set with no hole strokes; RecomputeTotals carries it into the round, so
    // the round counts in row[1] as 2.
    totalsOnly.halves[0].strokesTotal[0] = 40;
    totalsOnly.RecomputeTotals();
    rounds.push_back(totalsOnly);
    CourseList courses = {Course("A")};
    CDataScore t(Set(rounds), courses);
    auto row = U(t.Cells(0));
    EXPECT_EQ(row[1], "2");
    EXPECT_EQ(row[5], "-0.599"); // (−3000 + 2) ÷ 5
    EXPECT_EQ(row[6], "+1.000");
    EXPECT_EQ(row[7], "-1.000");
    // The four par-3 birdies out of five holes give 80%, and the one bogey gives 20% in row[11].
    EXPECT_EQ(row[9], "80% (   4)");
    EXPECT_EQ(row[11], "20% (   1)");
    EXPECT_EQ(row[8], " 0% (   0)");
    EXPECT_EQ(U(t.Captions()), (V{"Par3でのｽｺｱ : 平均 -0.599 (ﾊﾟｰｷｰﾌﾟ率 80%)",
                                  "Par4でのｽｺｱ : 平均 +1.000 (ﾊﾟｰｷｰﾌﾟ率 33%)",
                                  "Par5でのｽｺｱ : 平均 -1.000 (ﾊﾟｰｷｰﾌﾟ率 100%)"}));
    auto bars = t.Bars();
    ASSERT_EQ(bars.size(), 3u);
    // The par-3 bar has six categories starting at eagle: 0 eagles, 4 birdies, 0 pars, 1 bogey.
    EXPECT_EQ(bars[0].counts, (std::vector<int>{0, 4, 0, 1, 0, 0}));
    EXPECT_EQ(bars[0].total, 5);
    EXPECT_EQ(U(bars[0].labels[0]), "ｲｰｸﾞﾙ");
    EXPECT_EQ(bars[0].colours[5], colour::kBlack);
    // Row captions follow a selected row.
    EXPECT_EQ(U(t.Captions(1))[0], U(t.Captions())[0]);
}

TEST(AnalysisScoreTable, SortingByColumns) {
    auto rounds = ScoreRounds();
    CourseList courses = AB();
    CDataScore t(Set(rounds), courses);
    // Reads the labels in their current display order after each sort.
    auto names = [&] {
        V n;
        for (int i = 0; i < t.RowCount(); ++i)
            n.push_back(U(t.Cells(i)[0]));
        return n;
    };
    // The first click on the name column puts the summary first; the second reverses the whole
    // order.
    t.ClickColumn(0);
    EXPECT_EQ(names(), (V{kAll, "A", "B"}));
    t.ClickColumn(0);
    EXPECT_EQ(names(), (V{"B", "A", kAll}));
    // The averages are B 65.00, summary 79.25 and A 85.00, ascending on the first click and
    // descending on the second.
    t.ClickColumn(2); // average: ascending first
    EXPECT_EQ(names(), (V{"B", kAll, "A"}));
    t.ClickColumn(2);
    EXPECT_EQ(names(), (V{"A", kAll, "B"}));
    // After the second click on column 2, the sort state is column 2 with the flag set.
    EXPECT_EQ(t.SortState(), (CSortState{2, true}));
    // "Par3 ｲｰｸﾞﾙ": A has no par-3 holes and leads in the first (descending) direction.
    t.SortBy(8, false);
    EXPECT_EQ(names(), (V{"A", kAll, "B"}));
    t.SortBy(8, true);
    // B's two par-3 holes were birdies, so B and the summary both have 0% eagles, while A, with no
    // value, falls to the end in this direction.
    EXPECT_EQ(names(), (V{kAll, "B", "A"}));
}

TEST(AnalysisFrequency, CodesAndTexts) {
    struct Case {
        std::int64_t a;
        int code;
        const char* text;
    };
    // The listed codes equal 18000 ÷ a, dropping the remainder (70 gives 257), up to a = 1800, and
    // −(a ÷ 180) above it (2700 gives −15). Positive codes read as tenths of holes per occurrence,
    // shown in rounds from 180 up. Negative codes read as tenths of occurrences per hole.
    for (const Case& c : {Case{0, 0, ""}, Case{100, 180, "1.0ﾗｳﾝﾄﾞに付き1回"},
                          Case{300, 60, "6.0ﾎｰﾙに付き1回"}, Case{1800, 10, "1.0ﾎｰﾙに付き1回"},
                          Case{1801, -10, "1ﾎｰﾙに付き1.0回"}, Case{2700, -15, "1ﾎｰﾙに付き1.5回"},
                          Case{50, 360, "2.0ﾗｳﾝﾄﾞに付き1回"}, Case{70, 257, "1.4ﾗｳﾝﾄﾞに付き1回"}}) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(analysis::FrequencyCode(c.a), c.code);
        EXPECT_EQ(U(analysis::FrequencyText(c.code)), c.text);
    }
}

TEST(AnalysisFrequency, ObTableRows) {
    auto rounds = ScoreRounds();
    // Only the two rounds given an OB count are tallied, so B gets no row and the summary counts
    // 2. The 9-hole round's 1 OB scales to 2 per 18, for an average of 1.00 between 0 and 2.
    rounds[0].totalOB = 0; // A: 0 OB
    rounds[1].totalOB = 1; // A, 9 holes: 2 per 18
    CourseList courses = AB();
    CDataOB t(Set(rounds), courses);
    // An average of 1.00 gives code 180, shown as once per round.
    EXPECT_EQ(Rows(t), (std::vector<V>{{kAll, "2", "1.00", "0", "2", "1.0ﾗｳﾝﾄﾞに付き1回"},
                                       {"A", "2", "1.00", "0", "2", "1.0ﾗｳﾝﾄﾞに付き1回"}}));
    rounds[1].totalOB = 0;
    CDataOB none(Set(rounds), courses);
    // With no OB the code is 0, so the frequency text is empty.
    EXPECT_EQ(Rows(none)[0], (V{kAll, "2", "0.00", "0", "0", ""}));
    // Empty analysis set: only the summary row with its count.
    CDataOB empty({}, courses);
    // With no rounds the row holds only its label and a zero count.
    EXPECT_EQ(Rows(empty), (std::vector<V>{{kAll, "0"}}));
}

TEST(AnalysisPuttTable, GreenGroupsAndGrassTypes) {
    // These putts add up to 21, and the 4 and 5 share the last bar bucket; the 2.222 average
    // equals 20 ÷ 9.
    std::vector<int> putts = {0, 1, 2, 3, 4, 5, 2, 2, 2};
    auto four = MakeRound(2025, 6, 1, "Four", {Half("ＯＵＴ", Nine(4), Nine(5), putts)});
    four.green = S("G4");
    auto one = MakeRound(2025, 6, 2, "One", {Half("ＯＵＴ", Nine(4), Nine(5), Nine(2))});
    one.green = S("Ｘ");
    auto bent = MakeRound(2025, 6, 3, "One", {Half("ＯＵＴ", Nine(4), Nine(5), Nine(1))});
    bent.green = S("bent B");
    std::vector<CScore> rounds = {four, one, bent};
    // Four lists four greens, but only the first two get their own group; the round on G4 is
    // tallied under the other group.
    CourseList courses = {Course("Four", {"G1", "G2", "G3", "G4"}), Course("One", {"Ｘ"})};
    CDataPutt t(Set(rounds), courses);
    // Maps a row's build index to where it is displayed, so the captions and bars are read from
    // the right row.
    int rFour = t.DisplayIndexOf(0), rOne = t.DisplayIndexOf(1);
    EXPECT_EQ(U(t.Captions(rFour)), (V{"G1でのﾊﾟｯﾄ数 : 平均 0.000", "G2でのﾊﾟｯﾄ数 : 平均 0.000",
                                       "その他でのﾊﾟｯﾄ数 : 平均 2.222"}));
    // "bent B" is not in the course's green list: no hole tallies for the course row.
    EXPECT_EQ(U(t.Captions(rOne)), (V{"Ｘでのﾊﾟｯﾄ数 : 平均 2.000", "その他でのﾊﾟｯﾄ数 : 平均 0.000",
                                      "その他でのﾊﾟｯﾄ数 : 平均 0.000"}));
    // Summary: grouped by grass type; "bent B" reads as bent, "G4" and "Ｘ" as other.
    EXPECT_EQ(U(t.Captions()),
              (V{"ベントでのﾊﾟｯﾄ数 : 平均 1.000", "コーライでのﾊﾟｯﾄ数 : 平均 0.000",
                 "その他でのﾊﾟｯﾄ数 : 平均 2.111"}));
    auto bars = t.Bars(rFour);
    // Buckets for 0 to 4 putts on the other group of Four: one 0, one 1, four 2s, one 3 and two at
    // 4 or more.
    EXPECT_EQ(bars[2].counts, (std::vector<int>{1, 1, 4, 1, 2}));
    EXPECT_EQ(bars[2].total, 9);
    EXPECT_EQ(bars[0].total, 0);
    auto row = U(t.Cells(rFour));
    // G1 has no holes, so its average cell shows "*".
    EXPECT_EQ(row[5], "*");
    EXPECT_EQ(row[7], "2.222");
    EXPECT_EQ(Titles(t)[5], "ﾍﾞﾝﾄ平均");
    EXPECT_EQ(Titles(t)[22], "その他 4ﾊﾟｯﾄ");
    // 0 is bent, 1 korai and 2 other; a name that holds both words reads as bent.
    for (auto [name, type] : {std::pair{"ベント", 0},
                              {"ﾍﾞﾝﾄ", 0},
                              {"Bent", 0},
                              {"高麗", 1},
                              {"Korai", 1},
                              {"コーライ", 1},
                              {"BENT/KORAI", 0},
                              {"芝", 2}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(analysis::GrassType(S(name)), type);
    }
    // A trail byte that looks like a letter does not make a match.
    EXPECT_EQ(analysis::GrassType(S("ソBENT")), 0);
    EXPECT_EQ(analysis::GrassType(std::string("\x83") + "BENT"), 2);
}

TEST(AnalysisHalfTable, PairsAndParThirtySixSummary) {
    std::vector<int> p35 = {3, 4, 4, 4, 4, 4, 4, 4, 4};
    // Round 1 plays its par-35 OUT in 40 (par-36 score 41) and its par-36 IN in 45; round 2 plays
    // OUT in 34.
    std::vector<CScore> rounds = {
        MakeRound(
            2025, 4, 1, "A",
            {Half("ＯＵＴ", p35, {4, 4, 4, 4, 4, 5, 5, 5, 5}), Half("ＩＮ", Nine(4), Nine(5))}),
        MakeRound(2025, 4, 2, "A", {Half("ＯＵＴ", p35, {3, 4, 4, 4, 4, 4, 4, 4, 3})}),
    };
    ASSERT_EQ(rounds[0].halves[0].Score36(), 41);
    CDataHalf t(Set(rounds));
    // Course rows average the raw strokes per half, A's ＯＵＴ at (40 + 34) ÷ 2 = 37.00, while the
    // summary averages par-36 scores.
    EXPECT_EQ(Rows(t),
              (std::vector<V>{{kAll, "", "3", "40.67", "36", "45", " 0% (   0)", "33% (   1)",
                               "33% (   1)", "33% (   1)", " 0% (   0)", " 0% (   0)"},
                              {"A", "ＯＵＴ", "2", "37.00", "34", "40", "50% (   1)", " 0% (   0)",
                               "50% (   1)", " 0% (   0)", " 0% (   0)", " 0% (   0)"},
                              {"A", "ＩＮ", "1", "45.00", "45", "45", " 0% (   0)", " 0% (   0)",
                               " 0% (   0)", "100% (   1)", " 0% (   0)", " 0% (   0)"}}));
    EXPECT_EQ(U(t.Captions()), (V{"ﾊｰﾌｽｺｱ : 平均 40.67"}));
    EXPECT_EQ(U(t.Bars()[0].labels[0]), "ｱﾝﾀﾞｰﾊﾟｰ");
    EXPECT_EQ(t.Bars()[0].total, 3);
    // Sorting by the half-name column keeps the summary at row 0, so ＩＮ sorts ahead of ＯＵＴ into
    // row 1.
    t.ClickColumn(1); // half names, summary first
    EXPECT_EQ(U(t.Cells(1)[1]), "ＩＮ");
    // Empty set: the summary row with every cell filled.
    CDataHalf empty({});
    EXPECT_EQ(Rows(empty)[0], (V{kAll, "", "0", "0.00", "0", "0", " 0% (   0)", " 0% (   0)",
                                 " 0% (   0)", " 0% (   0)", " 0% (   0)", " 0% (   0)"}));
}

TEST(AnalysisShotTable, BandsOnEveryRow) {
    auto rounds = ScoreRounds();
    // 30 putts: per 18 holes 30, 60 (9 holes) and 20 (27 holes); shots 60, 20, 60 and 37.
    for (auto& r : rounds)
        r.totalPutts = 30;
    CourseList courses = AB();
    CDataShot t(Set(rounds), courses);
    // Shots run 60, 20, 60 and 37: an average of 177 ÷ 4 = 44.25 between 20 and 60, with two
    // rounds in the first band and two in the fourth.
    EXPECT_EQ(Head(t, 0, 11), (V{kAll, "4", "44.25", "20", "60", "50% (   2)", " 0% (   0)",
                                 " 0% (   0)", "50% (   2)", " 0% (   0)", " 0% (   0)"}));
    EXPECT_EQ(U(t.Captions()), (V{"ｼｮｯﾄ数 : 平均 44.25"}));
    CDataShot empty({}, courses);
    // With no rounds, the average, best and worst cells are left blank, while the band cells still
    // read 0%.
    EXPECT_EQ(Rows(empty)[0], (V{kAll, "0", "", "", "", " 0% (   0)", " 0% (   0)", " 0% (   0)",
                                 " 0% (   0)", " 0% (   0)", " 0% (   0)"}));
}

TEST(AnalysisKeepTables, HowKeptHolesWereReached) {
    // Hole 1 is a par 3 in 3 with one putt, so the green was missed and the par recovered. Hole 2
    // reached the green in 2 and two-putted. The par 5 missed the green and one-putted. Every
    // other hole is a bogey.
    std::vector<CScore> rounds = {
        MakeRound(2025, 4, 1, "A",
                  {Half("ＯＵＴ", {3, 4, 5, 4, 4, 4, 4, 4, 4}, {3, 4, 5, 5, 5, 5, 5, 5, 5},
                        {1, 2, 1, 2, 2, 2, 2, 2, 2})})};
    CourseList courses = {Course("A")};
    CDataParKeep par(Set(rounds), courses);
    // Three pars kept in nine holes is 33%.
    EXPECT_EQ(Rows(par)[0],
              (V{kAll, "1", "33%", "33%", "33%", "33%", "67%", " 0% (   0)", "100% (   1)",
                 "100% (   1)", " 0% (   0)", " 0% (   0)", "100% (   1)"}));
    EXPECT_EQ(U(par.Captions()),
              (V{"Par3での獲得ﾊﾟﾀｰﾝ (ﾊﾟｰｵﾝして獲得 0%)", "Par4での獲得ﾊﾟﾀｰﾝ (ﾊﾟｰｵﾝして獲得 100%)",
                 "Par5での獲得ﾊﾟﾀｰﾝ (ﾊﾟｰｵﾝして獲得 0%)"}));
    auto bar = par.Bars()[0];
    // The par-3 bar splits kept holes into greens hit in regulation and recoveries: 0 and 1.
    EXPECT_EQ(bar.counts, (std::vector<int>{0, 1}));
    EXPECT_EQ(bar.total, 1);
    EXPECT_EQ(U(bar.labels), (V{"ﾊﾟｰｵﾝ", "ﾘｶﾊﾞﾘｰ"}));

    CDataBogeyKeep bogey(Set(rounds), courses);
    // Every hole is at bogey or better, so each bogey-keep rate is 100%.
    EXPECT_EQ(Head(bogey, 0, 7), (V{kAll, "1", "100%", "100%", "100%", "100%", "0%"}));
    EXPECT_EQ(Titles(bogey)[5], "ﾎﾞｷﾞｰｵﾝして獲得");
    EXPECT_EQ(bogey.Columns()[5].width, 104);
    EXPECT_EQ(U(bogey.Captions())[0], "Par3での獲得ﾊﾟﾀｰﾝ (ﾎﾞｷﾞｰｵﾝして獲得 100%)");

    // No kept hole of a par: that caption shows no share.
    std::vector<CScore> fours = {
        MakeRound(2025, 4, 1, "A", {Half("ＯＵＴ", Nine(4), Nine(4), Nine(2))})};
    CDataParKeep p4(Set(fours), courses);
    EXPECT_EQ(U(p4.Captions())[0], "Par3での獲得ﾊﾟﾀｰﾝ (ﾊﾟｰｵﾝして獲得 *)");
    EXPECT_EQ(p4.Bars()[0].total, 0);
}

TEST(AnalysisOnTables, CategoriesLabelsAndCaptions) {
    // Subtracting putts from strokes gives 1, 2, 4, 3, 3, 3, 3, 3, 4 strokes to the green. Only
    // holes 1 and 2 are hit within par − 2, which is 2 of 9, or 22%.
    std::vector<CScore> rounds = {
        MakeRound(2025, 4, 1, "A",
                  {Half("ＯＵＴ", {3, 4, 5, 4, 4, 4, 4, 4, 4}, {3, 4, 6, 5, 5, 5, 5, 5, 5},
                        {2, 2, 2, 2, 2, 2, 2, 2, 1})})};
    CourseList courses = {Course("A")};
    CDataParOn on(Set(rounds), courses);
    EXPECT_EQ(Head(on, 0, 9),
              (V{kAll, "1", "22%", "22%", "22%", "100%", "14%", "0%", " 0% (   0)"}));
    EXPECT_EQ(Titles(on)[5], "P3ﾊﾟｰｵﾝ率");
    EXPECT_EQ(Titles(on)[8], "Par3 ﾊﾞｰﾃﾞｨｵﾝ");
    EXPECT_EQ(U(on.Captions())[1], "Par4でのｼｮｯﾄ : ﾊﾟｰｵﾝ率 14%");
    auto b4 = on.Bars()[1];
    EXPECT_EQ(U(b4.labels), (V{"1ｵﾝ", "2ｵﾝ", "3ｵﾝ", "4ｵﾝ"}));
    // On par 4 the green took 2 strokes once, 3 strokes five times and 4 strokes once: one green
    // in regulation among 7 holes, or 14%.
    EXPECT_EQ(b4.counts, (std::vector<int>{0, 1, 5, 1}));
    EXPECT_EQ(b4.total, 7);
    EXPECT_EQ(b4.colours[0], colour::kRed);

    CDataBogeyOn bogey(Set(rounds), courses);
    EXPECT_EQ(Titles(bogey)[8], "Par3 ﾊﾟｰｵﾝ");
    EXPECT_EQ(Titles(bogey)[19], "Par5 ﾄﾘﾌﾟﾙｵﾝ");
    auto b3 = bogey.Bars()[0];
    EXPECT_EQ(U(b3.labels), (V{"1ｵﾝ", "2ｵﾝ", "3ｵﾝ", "4ｵﾝ"}));
    // The par-3 green was reached in one stroke, which fills the first bucket.
    EXPECT_EQ(b3.counts, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(b3.colours[3], colour::kBlack);
    EXPECT_EQ(U(bogey.Captions())[0], "Par3でのｼｮｯﾄ : ﾎﾞｷｰｵﾝ率 100%");
}

TEST(AnalysisRecoveryTable, MissedGreensAndPutts) {
    // In round 1, holes 1 and 2 hit the green; holes 3 to 9 miss it, with putts 2,1,2,2,2,2,1.
    std::vector<CScore> rounds = {
        MakeRound(2025, 4, 1, "A",
                  {Half("ＯＵＴ", {3, 4, 5, 4, 4, 4, 4, 4, 4}, {3, 4, 6, 4, 5, 5, 5, 5, 5},
                        {2, 2, 2, 1, 2, 2, 2, 2, 1})}),
        // Every green hit: no recovery value, but its holes are tallied.
        MakeRound(2025, 4, 2, "A", {Half("ＯＵＴ", Nine(4), Nine(4), Nine(2))})};
    CourseList courses = {Course("A")};
    CDataRecovery t(Set(rounds), courses);
    // Hole 4 (par 4, 4 strokes, 1 putt) is the one recovery of 7 missed greens.
    EXPECT_EQ(Head(t, 0, 7), (V{kAll, "1", "14%", "14%", "14%", "1.714", "2.000"}));
    EXPECT_EQ(U(t.Captions()),
              (V{"ﾊﾟｰｵﾝしなかった時のﾊﾟｯﾄ数 : 平均 1.714", "ﾊﾟｰｵﾝした時のﾊﾟｯﾄ数 : 平均 2.000"}));
    EXPECT_EQ(t.Bars()[1].total, 11);
    EXPECT_EQ(Titles(t)[7], "ﾘｶﾊﾞﾘｰ ﾁｯﾌﾟｲﾝ");
}

TEST(AnalysisSplitTables, FairwayAndSandSave) {
    // Hole 1 hit the fairway and made par, and hole 2 missed it and made a 6. Of the two counted
    // par-4 marks, one was kept (50%), and a missed fairway averages +2.
    auto r1 = MakeRound(2025, 4, 1, "A",
                        {Half("ＯＵＴ", {4, 4, 3, 4, 4, 4, 4, 4, 4}, {4, 6, 3, 4, 4, 4, 4, 4, 4})});
    auto& h = r1.halves[0];
    h.fairway = {1, 0, 1, -1, -1, -1, -1, -1, -1}; // the par-3 mark is not counted
    h.bunker = {1, 2, 0, 0, 0, 0, 0, 0, 0};
    auto r2 = MakeRound(2025, 4, 2, "A", {Half("ＯＵＴ", Nine(4), Nine(4))});
    // A mark of 0 on every hole gives no bunker hole, so the round counts for the course but adds
    // nothing to any rate.
    r2.halves[0].bunker.fill(0); // bunker marks but no bunker hole
    auto r3 = MakeRound(2025, 4, 3, "C", {Half("ＯＵＴ", Nine(4), Nine(4))});
    r3.halves[0].bunker.fill(0);
    std::vector<CScore> rounds = {r1, r2, r3};
    CourseList courses = {Course("A"), Course("C")};

    CDataFairway fw(Set(rounds), courses);
    EXPECT_EQ(Head(fw, 0, 7), (V{kAll, "1", "50%", "50%", "50%", "+0.000", "+2.000"}));
    EXPECT_EQ(U(fw.Captions())[1], "ﾌｪｱｳｪｲﾐｽ時のｽｺｱ : 平均 +2.000 (ﾊﾟｰｷｰﾌﾟ率 0%)");

    CDataSandSave ss(Set(rounds), courses);
    EXPECT_EQ(CellOf(ss, "A", 1), "2");
    // A's two bunker holes give one save.
    EXPECT_EQ(CellOf(ss, "A", 2), "50%");
    EXPECT_EQ(CellOf(ss, "A", 3), "50%");
    // C has rounds with bunker marks but never a bunker hole: no rate to show.
    EXPECT_EQ(Rows(ss)[2],
              (V{"C", "1", "*", "*", "*", "+0.000", "+0.000", " 0% (   0)", " 0% (   0)",
                 " 0% (   0)", " 0% (   0)", " 0% (   0)", " 0% (   0)", " 0% (   0)", " 0% (   0)",
                 " 0% (   0)", " 0% (   0)", " 0% (   0)", " 0% (   0)"}));
    EXPECT_EQ(U(ss.Captions(0))[0], "ｻﾝﾄﾞｾｰﾌﾞに成功した時のｽｺｱ : 平均 +0.000 (ﾊﾟｰｷｰﾌﾟ率 100%)");
    EXPECT_EQ(Titles(ss)[7], "成功 ｲｰｸﾞﾙ");
    EXPECT_EQ(ss.Columns()[7].width, 84);
}

TEST(AnalysisDifferentialTable, PlusHandicapsAndRatedSeventyTwo) {
    std::vector<CScore> rounds;
    for (int i = 0; i < 8; ++i) {
        auto r = MakeRound(2025, 4, 1 + i, "A", {Half("ＯＵＴ", Nine(4), Nine(4))});
        // A's eight differentials add up to −101. Stored values are in tenths, so −5 shows as +0.5
        // and 25 as 2.5; negative values carry a "+".
        r.jgaDifferential = static_cast<std::int16_t>(i == 0 ? -10 : -13); // total −101
        rounds.push_back(r);
    }
    auto b1 = MakeRound(2025, 5, 1, "B", {Half("ＯＵＴ", Nine(4), Nine(4))});
    b1.jgaDifferential = 25;
    auto b2 = b1;
    b2.jgaDifferential = -5;
    auto none = b1;
    // A round with kNoHandicap stays out of the table, so B counts 2.
    none.jgaDifferential = kNoHandicap;
    rounds.insert(rounds.end(), {b1, b2, none});
    CourseList courses = AB();
    CDataJga t(Set(rounds), courses);
    EXPECT_EQ(Rows(t), (std::vector<V>{{kAll, "10", "+0.80", "+1.3", "2.5", "71.20"},
                                       {"A", "8", "+1.25", "+1.3", "+1.0", "70.75"},
                                       {"B", "2", "1.00", "+0.5", "2.5", "73.00"}}));
}

TEST(AnalysisCourseTables, EmptySetAndBarEdges) {
    CourseList courses = AB();
    CDataScore t({}, courses);
    EXPECT_EQ(Rows(t), (std::vector<V>{{kAll, "0"}}));
    EXPECT_EQ(t.Bars()[0].total, 0);
    // With a total of 0 there is nothing to scale, so no edges are returned.
    EXPECT_TRUE(t.Bars()[0].RightEdges(200).empty());
    CBarData b;
    b.counts = {1, 2, 1, 0, 0, 0};
    b.total = 4;
    // Each edge is the running count scaled to the width: 1, 3 and 4 of 4 give 50, 150 and 200;
    // empty categories stay at 200.
    EXPECT_EQ(b.RightEdges(200), (std::vector<int>{50, 150, 200, 200, 200, 200}));
}

// Every round finds its course in a dictionary of many names, one of them repeated (the first
// one counts) and one empty; names of equal length and prefix, and names outside the
// dictionary, only count in the summary.
TEST(AnalysisCourseTables, RoundsFindTheirCourseInALargeDictionary) {
    CourseList courses;
    for (int i = 0; i < 100; ++i)
        courses.push_back(Course(("コース" + std::to_string(i)).c_str()));
    courses.push_back(Course("コース5"));
    courses.push_back(Course(""));
    std::vector<CScore> rounds;
    for (int i = 0; i < 100; ++i)
        for (int k = 0; k <= i % 3; ++k)
            rounds.push_back(MakeRound(2025, 1 + k, 1 + i % 28,
                                       ("コース" + std::to_string(i)).c_str(),
                                       {Half("ＯＵＴ", Nine(4), Nine(5))}));
    for (const char* other : {"コース100", "コース", "コース05", "Z"})
        rounds.push_back(MakeRound(2025, 6, 1, other, {Half("ＯＵＴ", Nine(4), Nine(5))}));
    CDataScore t(Set(rounds), courses);
    // The summary plus one row for each of the hundred courses; the repeated name and the empty
    // name add no rows.
    ASSERT_EQ(t.RowCount(), 101);
    for (int i = 0; i < 100; ++i) {
        const std::string name = "コース" + std::to_string(i);
        EXPECT_EQ(CellOf(t, name, 1), std::to_string(i % 3 + 1)) << name;
    }
    // The summary counts every round, including the four whose names are not in the dictionary.
    EXPECT_EQ(CellOf(t, kAll, 1), std::to_string(rounds.size()));
}
