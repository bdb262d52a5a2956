// The breakdown tables of items 0 and 17 to 21.
#include "AnalysisSupport.h"

#include "core/analysis/AnalysisItems.h"
#include "core/analysis/DataHole.h"
#include "core/analysis/DataOverall.h"
#include "core/analysis/DataPeriod.h"
#include "core/analysis/DataSeason.h"
#include "core/analysis/DataWeather.h"
#include "core/analysis/DataYard.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;
using V = std::vector<std::string>;

namespace {

// Tests the breakdown tables: the overall table by year or month, the per-hole table of one
// course, the yardage bands, the weather and season tables, the hole-segment table, and the item
// factory that builds any of them by number. Plain builds a two-half round with par 4, five
// strokes and two putts on every hole, so each round is 90 strokes, 45 per half and 36 putts. Each
// test builds CScore rounds with the support helpers, wraps them with Set, constructs a table and
// reads its rows. ClickColumn reorders rows in place, so any read after it sees the new order.
CScore Plain(int y, int m, int d, const char* course = "A") {
    return MakeRound(
        y, m, d, course,
        {Half("ＯＵＴ", Nine(4), Nine(5), Nine(2)), Half("ＩＮ", Nine(4), Nine(5), Nine(2))});
}

// Reads the first cell of each displayed row, so after a ClickColumn it follows the sorted order
// rather than the build order.
V Column0(const CAnalysisTable& t) {
    V out;
    for (int i = 0; i < t.RowCount(); ++i)
        out.push_back(U(t.Cells(i)[0]));
    return out;
}

} // namespace

TEST(AnalysisOverallTable, MonthsWithinOneYear) {
    // All rounds fall in one year, so the rows are the months from the first round to the last in
    // ascending order, and May is filled in although no round was played in it.
    std::vector<CScore> rounds = {Plain(2025, 3, 3), Plain(2025, 4, 10), Plain(2025, 6, 20)};
    CDataOverall t(Set(rounds), 0, true);
    EXPECT_EQ(Column0(t), (V{"■全体", "3月", "4月", "5月", "6月"}));
    // The single March round gives a count of 1, an average of 90.00, best and worst 90, halves of
    // 45 and 36.00 putts; each "*" cell has no data behind it.
    EXPECT_EQ(Rows(t)[1], (V{"3月", "1", "90.00", "90", "90", "45", "45", "36.00", "0%", "0%", "0%",
                             "*", "*", "*", "*"}));
    // A month without rounds shows only its label and a zero count.
    EXPECT_EQ(Rows(t)[3], (V{"5月", "0"}));
    // The total row counts all three rounds.
    EXPECT_EQ(Rows(t)[0][1], "3");
    EXPECT_EQ(t.Columns()[0].align, EAlign::Right);
    // Rows without rounds sort last in both directions.
    t.ClickColumn(1);
    EXPECT_EQ(Column0(t).back(), "5月");
    t.ClickColumn(1);
    EXPECT_EQ(Column0(t).back(), "5月");
}

TEST(AnalysisOverallTable, YearsScopeAndDateOrder) {
    std::vector<CScore> rounds = {Plain(2008, 5, 1), Plain(2010, 2, 1)};
    // With the last argument true the years run newest first, and 2009 is filled in between the
    // two played years.
    EXPECT_EQ(Column0(CDataOverall(Set(rounds), 0, true)),
              (V{"■全体", "2010年", "2009年", "2008年"}));
    // With false the same years run oldest first, and the gap year again shows only its label and
    // a zero count.
    CDataOverall old(Set(rounds), 0, false);
    EXPECT_EQ(Column0(old), (V{"■全体", "2008年", "2009年", "2010年"}));
    EXPECT_EQ(Rows(old)[2], (V{"2009年", "0"}));
    // This year with rounds only in May: twelve months.
    std::vector<CScore> may = {Plain(2025, 5, 1), Plain(2025, 5, 20)};
    CDataOverall year(Set(may), 1, true);
    ASSERT_EQ(year.RowCount(), 13);
    EXPECT_EQ(U(year.Cells(1)[0]), "1月");
    EXPECT_EQ(U(year.Cells(12)[0]), "12月");
    // Row 0 is the total, so index 5 is May, which holds both May rounds.
    EXPECT_EQ(U(year.Cells(5)[1]), "2");
    // Empty set: only the total row.
    EXPECT_EQ(Rows(CDataOverall({}, 0, true)), (std::vector<V>{{"■全体", "0"}}));
}

TEST(AnalysisOverallTable, FeesPointsAndRates) {
    auto a = Plain(2025, 5, 1), b = Plain(2025, 5, 2);
    // Fees of the two rounds sum to 2 × 12345 = 24690, shown as "24,690"; the points of round a,
    // −1500 + 300, give "-1,200".
    a.playFee = b.playFee = 12345;
    a.matches[0].points = -1500;
    a.matches[1].points = 300;
    // Entries of −1 are holes without a mark; of the four marked holes three are 1, which gives
    // the 75%.
    a.halves[0].fairway = {1, 0, 1, 1, -1, -1, -1, -1, -1};
    // The three nonzero entries are the bunker holes that form the denominator of the 67% rate.
    a.halves[0].bunker = {1, 2, 1, 0, 0, 0, 0, 0, 0};
    a.halves[0].strokes[0][0] = 4; // par, one putt short of the green: recovered
    a.halves[0].putts[0][0] = 1;
    // After a hole's strokes or putts change, the half totals and then the round totals must be
    // recomputed, or the table would read the old 90; hole 1 drops from 5 to 4, so round a's first
    // half becomes 44.
    a.halves[0].UpdateStrokesTotal(0);
    a.halves[0].UpdatePuttsTotal(0);
    a.RecomputeTotals();
    std::vector<CScore> rounds = {a, b};
    CDataOverall t(Set(rounds), 0, true);
    auto total = Rows(t)[0];
    EXPECT_EQ(total[1], "2");
    EXPECT_EQ(total[5], "44");   // best half
    // 1 ÷ 36 is about 2.8%, which is shown as "3%".
    EXPECT_EQ(total[10], "3%");  // 1 of 36 missed greens recovered
    EXPECT_EQ(total[11], "75%"); // fairway keep of round a
    EXPECT_EQ(total[12], "67%"); // 2 of 3 bunker holes saved
    EXPECT_EQ(total[13], "24,690");
    EXPECT_EQ(total[14], "-1,200");
}

TEST(AnalysisHoleTable, HolesTotalsCaptionsAndBars) {
    // Eight fours and an eight: 40 strokes on a par 36 half, all of the excess on hole 9.
    std::vector<int> forty = {4, 4, 4, 4, 4, 4, 4, 4, 8};
    std::vector<CScore> rounds = {
        MakeRound(2025, 5, 1, "H", {Half("ＯＵＴ", Nine(4), forty, Nine(2))}),
        MakeRound(2025, 5, 2, "H", {Half("ＯＵＴ", Nine(4), forty, Nine(2))}),
        MakeRound(2025, 5, 3, "G", {Half("ＯＵＴ", Nine(4), Nine(5))}),
    };
    CourseList courses = {Course("G", {"ベント"}, {{"ＯＵＴ", Nine(4)}}),
                          Course("H", {"ベント"}, {{"ＯＵＴ", Nine(4)}, {"ＩＮ", Nine(4)}})};
    // The choices list each dictionary course that has rounds, in name order.
    EXPECT_EQ(U(CDataHole::CourseChoices(Set(rounds), courses)), (V{"G", "H"}));
    CDataHole t(Set(rounds), courses, S("H"));
    // Ten rows: the nine holes of ＯＵＴ and its half total.
    ASSERT_EQ(t.RowCount(), 10);
    // Both H rounds played hole 1 in 4 on par 4: average +0.000, 2.000 putts, and both results in
    // the third category, "100% (   2)".
    EXPECT_EQ(Rows(t)[0], (V{"ＯＵＴ Hole 1", "4", "2", "+0.000", "4 (+0)", "4 (+0)", "2.000", "*",
                             " 0% (   0)", " 0% (   0)", "100% (   2)", " 0% (   0)", " 0% (   0)",
                             " 0% (   0)"}));
    EXPECT_EQ(Rows(t)[8][3], "+4.000");
    // The half total over the two rounds is 40 on par 36; of the 18 holes, the 16 fours are at par
    // (89%) and the two eights fall in the last category (11%).
    EXPECT_EQ(Rows(t)[9], (V{"ＯＵＴ ■全体", "36", "2", "40.000", "40 (+4)", "40 (+4)", "18.000",
                             "*", " 0% (   0)", " 0% (   0)", "89% (  16)", " 0% (   0)",
                             " 0% (   0)", "11% (   2)"}));
    EXPECT_EQ(U(t.Captions()), (V{"ﾎｰﾙのｽｺｱ : 平均 +0.000"}));
    EXPECT_EQ(U(t.Captions(9)), (V{"ﾊｰﾌ全体のｽｺｱ : 平均 40.000"}));
    EXPECT_EQ(t.Bars(9)[0].counts, (std::vector<int>{0, 0, 16, 0, 0, 2}));
    EXPECT_EQ(t.Bars(9)[0].total, 18);
    // Row 9's item data is its build index, which a click on column 0 sorts back to.
    EXPECT_EQ(t.ItemData(9), 9);
    // Sorting by the average, then back by the item data.
    t.ClickColumn(3);
    EXPECT_EQ(U(t.Cells(0)[0]), "ＯＵＴ Hole 1");
    t.ClickColumn(3);
    EXPECT_EQ(U(t.Cells(0)[0]), "ＯＵＴ ■全体");
    t.ClickColumn(0);
    EXPECT_EQ(U(t.Cells(0)[0]), "ＯＵＴ Hole 1");

    // Opening with no course chosen takes the first entry; a search ignores letter case.
    CDataHole first(Set(rounds), courses, "");
    EXPECT_EQ(U(first.Course()), "G");
    // "h" matches "H", the second choice, at index 1.
    EXPECT_EQ(CDataHole::FindChoice(first.Choices(), "h"), 1);
    // A course not in the dictionary has nothing to show.
    CDataHole gone(Set(rounds), courses, S("ZZZ"));
    EXPECT_EQ(Rows(gone), (std::vector<V>{{"データがありません"}}));
    EXPECT_TRUE(gone.Captions().empty());
    EXPECT_TRUE(gone.Bars().empty());
}

TEST(AnalysisYardTable, BandsAndRows) {
    // Hole 1 is a 5 on par 4 (350 y), hole 2 a 3 on par 4 (299 y), hole 3 a 4 on par 4 (400 y),
    // and hole 4 becomes a 2 on par 3 (120 y); the −1 yardages leave the other holes out of every
    // band.
    auto r = MakeRound(2025, 5, 1, "A", {Half("ＯＵＴ", Nine(4), {5, 3, 4, 4, 4, 4, 4, 4, 4})});
    r.halves[0].yards = {350, 299, 400, 120, -1, -1, -1, -1, -1};
    r.halves[0].par[3] = 3;
    r.halves[0].strokes[0][3] = 2;
    std::vector<CScore> rounds = {r};
    CDataYard t(Set(rounds));
    auto rows = Rows(t);
    // Par 3 bands fill rows 0 to 3, an empty row parts the pars, and Par 4 bands start at row 5.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0], (V{"Par 3", "    ～119y", "*", "*", "*", "*", "*", "*"}));
    // 120 yards falls in the 120–159 band: one hole at −1, a par keep of 100%.
    EXPECT_EQ(rows[1], (V{"Par 3", "120y ～ 159y", "-1.00", "2 (-1)", "2 (-1)", "100%", "*", "*"}));
    EXPECT_EQ(rows[3][1], "200y ～       ");
    EXPECT_TRUE(rows[4].empty());
    EXPECT_EQ(rows[5], (V{"Par 4", "    ～299y", "-1.00", "3 (-1)", "3 (-1)", "100%", "*", "*"}));
    // The 350-yard hole played in 5 lands in 350–399 at +1, with no par keep.
    EXPECT_EQ(rows[7], (V{"Par 4", "350y ～ 399y", "+1.00", "5 (+1)", "5 (+1)", "0%", "*", "*"}));
    EXPECT_EQ(rows[8],
              (V{"Par 4", "400y ～       ", "+0.00", "4 (+0)", "4 (+0)", "100%", "*", "*"}));
    // The bands have a fixed order, so the table cannot be sorted.
    EXPECT_FALSE(t.IsSortable());
}

TEST(AnalysisConditionTables, WeatherAndSeason) {
    auto a = Plain(2025, 7, 1), b = Plain(2025, 7, 2), c = Plain(2025, 12, 2);
    a.weather = 2;
    b.weather = 2;
    // Round b has no putt count; it still adds to the count of 2, but its putts stay out of the
    // 36.00 average.
    b.totalPutts = -1;
    c.weather = 9; // not a weather code: left out of the weather table
    std::vector<CScore> rounds = {a, b, c};
    CDataWeather w(Set(rounds));
    auto rows = Rows(w);
    // Seven weather rows; the two rounds with weather code 2 fill row 2, and row 6 has no rounds,
    // so its cells are "*".
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[2], (V{"曇り", "2", "90.00", "90", "90", "36.00", "0%", "0%", "0%"}));
    EXPECT_EQ(rows[6], (V{"不明", "0", "*", "*", "*", "*", "*", "*", "*"}));
    CDataSeason s(Set(rounds));
    // Twelve month rows with no total row, so index 6 is July with rounds a and b and index 11 is
    // December with round c.
    ASSERT_EQ(s.RowCount(), 12);
    EXPECT_EQ(Rows(s)[6][0], "7月");
    EXPECT_EQ(Rows(s)[6][1], "2");
    EXPECT_EQ(Rows(s)[11][1], "1");
}

TEST(AnalysisPeriodTable, SegmentsOfTheFirstTwoHalves) {
    // Pars 4,4,4 / 3,3,3 / 5,5,5 against 5,4,4 / 3,3,3 / 4,5,7: segments of +1, 0 and −1+0+2 = +1,
    // each with 3 × 2 = 6.00 putts.
    std::vector<CScore> rounds = {MakeRound(
        2025, 5, 1, "A",
        {Half("ＯＵＴ", {4, 4, 4, 3, 3, 3, 5, 5, 5}, {5, 4, 4, 3, 3, 3, 4, 5, 7}, Nine(2))})};
    CDataPeriod t(Set(rounds));
    auto rows = Rows(t);
    EXPECT_EQ(rows[0], (V{"1H - 3H", "+1.00", "+1", "+1", "6.00", "0%"}));
    EXPECT_EQ(rows[1], (V{"4H - 6H", "+0.00", "+0", "+0", "6.00", "100%"}));
    EXPECT_EQ(rows[2], (V{"7H - 9H", "+1.00", "+1", "+1", "6.00", "0%"}));
    // No second half was played, so the 10–12 segment has no data.
    EXPECT_EQ(rows[3], (V{"10H - 12H", "*", "*", "*", "*", "*"}));
}

TEST(AnalysisItems, EveryItemHasATable) {
    std::vector<CScore> rounds = {Plain(2025, 5, 1)};
    CourseList courses = {Course("A", {"ベント"}, {{"ＯＵＴ", Nine(4)}, {"ＩＮ", Nine(4)}})};
    CAnalysisInput in;
    in.rounds = Set(rounds);
    in.courses = &courses;
    // Each item number from 0 below kAnalysisItems must build a table with rows, columns and a
    // name; 22 is out of range and throws.
    for (int item = 0; item < kAnalysisItems; ++item) {
        SCOPED_TRACE(item);
        auto t = MakeAnalysisTable(item, in);
        EXPECT_GT(t->RowCount(), 0);
        EXPECT_FALSE(t->Columns().empty());
        EXPECT_FALSE(AnalysisItemName(item).empty());
    }
    EXPECT_THROW(MakeAnalysisTable(22, in), std::out_of_range);
    // When the counts are equal the message gives the total; otherwise it names the checked count
    // and the total.
    EXPECT_EQ(U(AnalysisCountMessage(10, 10)), "10件のﾃﾞｰﾀがあります。");
    EXPECT_EQ(U(AnalysisCountMessage(10, 3)), "ﾁｪｯｸのついた 3件のﾃﾞｰﾀが対象(全 10件)");
    EXPECT_EQ(U(AnalysisItemName(17)), "ホール毎の詳細");
}
