// Graph data: time axis, value scales, series, bars and the hole view.
#include "AnalysisSupport.h"

#include "core/analysis/AnalysisItems.h"
#include "core/analysis/GraphFGolf.h"
#include "core/analysis/GraphHalf.h"
#include "core/analysis/GraphHole.h"
#include "core/analysis/GraphJga.h"
#include "core/analysis/GraphOB.h"
#include "core/analysis/GraphOverall.h"
#include "core/analysis/GraphPutt.h"
#include "core/analysis/GraphRecovery.h"
#include "core/analysis/GraphScore.h"
#include "core/analysis/GraphShot.h"
#include "core/analysis/GraphYard.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;
using V = std::vector<std::string>;

namespace {

// A two-half round of par 72 with the given total (the ninth hole of the back nine takes the
// rest), two putts a hole.
CScore Round(int y, int m, int d, int total, const char* course = "A") {
    // Each of the back nine's first eight holes takes 4 strokes, making 32, and the front nine
    // makes 36, so the ninth hole takes total − 68. A total of 90 gives 22 on that hole, and 72
    // gives 4, a par round.
    std::vector<int> back(9, 4);
    back[8] = total - 36 - 32;
    return MakeRound(
        y, m, d, course,
        {Half("ＯＵＴ", Nine(4), Nine(4), Nine(2)), Half("ＩＮ", Nine(4), back, Nine(2))});
}

// Only rounds and scope are set here, so callers fill courses, otherYear, period or holeCourse
// themselves when a graph needs them. Scope 1 makes the time axis span the whole calendar year.
CAnalysisInput Input(const std::vector<CScore>& rounds, int scope = 0) {
    CAnalysisInput in;
    in.rounds = Set(rounds);
    in.scope = scope;
    return in;
}

// Converts each tick label through U, in tick order, so the result can be compared with a vector
// of literal UTF-8 strings.
V TickLabels(const CGraphData& d) {
    V out;
    for (const auto& t : d.ticks)
        out.push_back(U(t.label));
    return out;
}

} // namespace

// Each case gives the round totals and the scale expected from them. The last check ties the grid
// to the scale, one line per step, both ends included: 80 to 105 by 5 gives 6 lines.
TEST(AnalysisGraphScale, StrokeScales) {
    struct Case {
        std::vector<int> totals;
        int vMin, vMax, vStep;
    };
    // Two equal totals of 90 still get a scale, padded to 89..91 by 1. The range 72..110 widens
    // its step to 10.
    for (const Case& c : {Case{{85, 102, 90}, 80, 105, 5}, Case{{90, 90}, 89, 91, 1},
                          Case{{72, 110}, 70, 110, 10}, Case{{95, 99}, 94, 99, 1}}) {
        std::vector<CScore> rounds;
        for (std::size_t i = 0; i < c.totals.size(); ++i)
            rounds.push_back(Round(2025, 4, 1 + static_cast<int>(i), c.totals[i]));
        CGraphData d = CGraphScore(Input(rounds), 640, 400).Data();
        // Tags any failure with the case's first total, so a failing case can be told apart.
        SCOPED_TRACE(c.totals[0]);
        EXPECT_EQ(d.scale.vMin, c.vMin);
        EXPECT_EQ(d.scale.vMax, c.vMax);
        EXPECT_EQ(d.scale.vStep, c.vStep);
        EXPECT_EQ(d.grid.size(), static_cast<std::size_t>((c.vMax - c.vMin) / c.vStep + 1));
    }
}

TEST(AnalysisGraphScale, FallbacksAndOtherYear) {
    std::vector<CScore> rounds = {Round(2025, 4, 1, 90), Round(2025, 4, 2, 91)};
    // With every OB count at zero there is no range to fit, and the OB graph falls back to 0..5 by
    // 1.
    for (auto& r : rounds)
        r.totalOB = 0;
    CGraphData ob = CGraphOB(Input(rounds), 640, 400).Data();
    EXPECT_EQ((std::vector<int>{ob.scale.vMin, ob.scale.vMax, ob.scale.vStep}),
              (std::vector<int>{0, 5, 1}));
    EXPECT_EQ(U(ob.texts.back().text), "(発)");

    for (auto& r : rounds)
        r.totalPutts = -1;
    CGraphData shot = CGraphShot(Input(rounds), 640, 400).Data();
    EXPECT_EQ(shot.scale.vMin, 40);
    EXPECT_EQ(shot.scale.vMax, 70);
    EXPECT_TRUE(shot.dots.empty());
    CGraphData putt = CGraphPutt(Input(rounds), 640, 400).Data();
    EXPECT_EQ(putt.scale.vMin, 32);
    EXPECT_EQ(putt.scale.vMax, 40);
    ASSERT_EQ(putt.grid.size(), 9u);
    EXPECT_EQ(putt.grid[0].colour, colour::kBlack);
    EXPECT_EQ(putt.grid[4].colour, colour::kBlack); // 36
    EXPECT_EQ(putt.grid[5].colour, colour::kGrey);
    EXPECT_EQ(putt.grid[1].label, "33");
    // The grid line at 100 is labelled "10", so the labels show a tenth of the stored value.
    CGraphData jga = CGraphJga(Input(rounds), 640, 400).Data();
    EXPECT_EQ(jga.scale.vMin, 0);
    EXPECT_EQ(jga.scale.vMax, 400);
    EXPECT_EQ(jga.scale.vStep, 100);
    EXPECT_EQ(jga.grid[1].label, "10");

    // This year's graph shares its scale with last year's rounds of the document.
    std::vector<CScore> last = {Round(2024, 6, 1, 110)};
    // With scope 1 the scale also takes in otherYear, and its 110 sets vMax. The dots come only
    // from the two rounds in rounds; vMin is 85 for the lowest of them, 90.
    CAnalysisInput in = Input(rounds, 1);
    in.otherYear = Set(last);
    CGraphData score = CGraphScore(in, 640, 400).Data();
    EXPECT_EQ(score.scale.vMin, 85);
    EXPECT_EQ(score.scale.vMax, 110);
    EXPECT_EQ(score.dots.size(), 2u);
}

TEST(AnalysisGraphAxis, MonthsYearsAndThisYear) {
    std::vector<CScore> one = {Round(2025, 3, 15, 90), Round(2025, 10, 2, 92)};
    CGraphData d = CGraphScore(Input(one), 640, 400).Data();
    // On a 640 × 400 page the plot runs from x 64 to 608, 544 pixels wide, and from y 360 at the
    // bottom up to 60.
    EXPECT_EQ(d.x0, 64);
    EXPECT_EQ(d.x1, 608);
    EXPECT_EQ(d.yB, 360);
    EXPECT_EQ(d.yT, 60);
    EXPECT_FALSE(d.yearMode);
    EXPECT_EQ(d.first, MakeDateKey(2025, 3, 15));
    // dateSpan counts the date keys inclusively, so a single day gives a span of 1.
    EXPECT_EQ(d.dateSpan, MakeDateKey(2025, 10, 2) - MakeDateKey(2025, 3, 15) + 1);
    EXPECT_EQ(TickLabels(d), (V{"3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月"}));
    EXPECT_EQ(d.ticks[0].x, 64);
    EXPECT_EQ(d.ticks[0].yFrom, d.yT); // the first tick draws the axis
    EXPECT_EQ(d.ticks[1].yFrom, d.yB);
    EXPECT_EQ(d.dots[0].x, 64);
    // A dot's x is x0 plus its offset from first scaled by 544 / dateSpan, using integer division,
    // so fractions of a pixel are dropped.
    EXPECT_EQ(d.dots[1].x, 64 + (MakeDateKey(2025, 10, 2) - d.first) * 544 / d.dateSpan);

    // "今年": the whole year.
    CGraphData year = CGraphScore(Input(one, 1), 640, 400).Data();
    EXPECT_EQ(year.first, MakeDateKey(2025, 1, 1));
    EXPECT_EQ(year.last, MakeDateKey(2025, 12, 31));
    // The span from January 1 to December 31 is 372 keys, which is 12 × 31: date keys give every
    // month 31 days. The same spacing makes June 31 a valid key further down.
    EXPECT_EQ(year.dateSpan, 372);
    EXPECT_EQ(year.ticks.size(), 12u);
    EXPECT_EQ(U(year.ticks[11].label), "12月");

    // Twelve years: labels on the first and last year and on multiples of 5.
    std::vector<CScore> twelve = {Round(2010, 6, 1, 90), Round(2021, 6, 1, 90)};
    CGraphData y12 = CGraphScore(Input(twelve), 640, 400).Data();
    EXPECT_TRUE(y12.yearMode);
    // The span 2010..2021 has twelve yearly ticks. Only 10, 15, 20 and 21 carry text.
    EXPECT_EQ(TickLabels(y12), (V{"10年", "", "", "", "", "15年", "", "", "", "", "20年", "21年"}));
    // Ten years are all labelled.
    std::vector<CScore> ten = {Round(2011, 6, 1, 90), Round(2020, 6, 1, 90)};
    // From 2011 to 2020 every tick is labelled, including the second one, 2012.
    EXPECT_EQ(TickLabels(CGraphScore(Input(ten), 640, 400).Data())[1], "12年");
}

TEST(AnalysisGraphSeries, MovingAverageAreaAndDots) {
    std::vector<CScore> rounds;
    int totals[] = {90, 100, 80, 90, 100, 70};
    for (int i = 0; i < 6; ++i)
        rounds.push_back(Round(2025, 4, 1 + i, totals[i]));
    CGraphData d = CGraphScore(Input(rounds), 640, 400).Data();
    // Six rounds give six average points and so five area pieces, one between each pair of
    // neighbouring points.
    ASSERT_EQ(d.area.size(), 5u);
    // The sixth average drops the first value: (100 + 80 + 90 + 100 + 70) / 5 = 88.
    auto yOf = [&](double v) {
        return static_cast<int>((v - d.scale.vMin) * (d.yT - d.yB) /
                                (d.scale.vMax - d.scale.vMin)) +
               d.yB;
    };
    EXPECT_EQ(d.area[4][2].y, yOf(88.0));
    // The first average is the first total alone, 90. The second is (90 + 100) / 2 = 95.
    EXPECT_EQ(d.area[0][1].y, yOf(90.0));
    EXPECT_EQ(d.area[0][2].y, yOf(95.0));
    // Each area piece starts on the baseline under its left point, so the filled band reaches down
    // to yB.
    EXPECT_EQ(d.area[0][0], (CPoint{d.area[0][1].x, d.yB}));
    ASSERT_EQ(d.dots.size(), 6u);
    EXPECT_EQ(d.dots[1].colour, colour::kRed);
    EXPECT_EQ(U(d.texts[0].text), "５ラウンドの平均");
    EXPECT_EQ(d.legend[0].left, d.x1 - 128);
}

TEST(AnalysisGraphSeries, HalvesPuttsRecoveryAndDifferentials) {
    std::vector<CScore> rounds = {Round(2025, 4, 1, 90), Round(2025, 4, 2, 92)};
    // The second round gets the green コーライ and a third half, ＥＸ, so the half graph holds 2 + 3 = 5
    // dots.
    rounds[1].green = S("コーライ");
    rounds[1].halves.push_back(Half("ＥＸ", Nine(4), Nine(5)));
    CGraphData half = CGraphHalf(Input(rounds), 640, 400).Data();
    ASSERT_EQ(half.dots.size(), 5u);
    EXPECT_EQ(half.dots[2].colour, colour::kRed);
    EXPECT_EQ(half.dots[3].colour, colour::kBlue);
    EXPECT_EQ(half.dots[4].colour, colour::kBlack);
    EXPECT_EQ(half.legend.size(), 3u);
    EXPECT_TRUE(half.legend[0].circle);
    // The legend's left edge is 80 pixels plus 2 in from the page's right edge: 640 − 82 = 558.
    // Its first entry is drawn as a circle.
    EXPECT_EQ(half.legend[0].left, 640 - 80 - 2);

    CGraphData putt = CGraphPutt(Input(rounds), 640, 400).Data();
    // Putt dots take their colour per round, and the second round, with its コーライ green, is blue.
    EXPECT_EQ(putt.dots[0].colour, colour::kRed);
    EXPECT_EQ(putt.dots[1].colour, colour::kBlue);

    // Every green hit (two putts on par 4 with 4 strokes): no recovery value, no dot.
    std::vector<CScore> greens = {Round(2025, 4, 1, 90), Round(2025, 4, 2, 72)};
    CGraphData rec = CGraphRecovery(Input(greens), 640, 400).Data();
    EXPECT_EQ(rec.dots.size(), 1u);
    EXPECT_EQ(rec.area.size(), 0u);

    // While there are at most five values, all of them are averaged: 100 and 90 give 95. After
    // that only the lowest five are averaged, so 150 leaves 80 unchanged and 50 brings it to (90 +
    // 80 + 70 + 60 + 50) / 5 = 70.
    EXPECT_EQ(CGraphTrend::EffectiveValues({100, 90, 80, 70, 60, 150, 50}),
              (std::vector<double>{100, 95, 90, 85, 80, 80, 70}));
    std::vector<CScore> plus;
    for (int v : {-20, -35}) {
        // plus.size() + 1 gives each round its own May day, 1 and then 2.
        plus.push_back(Round(2025, 5, plus.size() + 1, 72));
        // Both differentials are negative. The scale still reaches from −50 up to 100, in steps of
        // 50.
        plus.back().fgolfDifferential = static_cast<std::int16_t>(v);
    }
    CGraphData fg = CGraphFGolf(Input(plus), 640, 400).Data();
    EXPECT_EQ(fg.scale.vMin, -50);
    EXPECT_EQ(fg.scale.vMax, 100);
    EXPECT_EQ(fg.scale.vStep, 50);
    EXPECT_EQ(fg.dots.size(), 2u);
    // The second text states the "best five of ten rounds" rule that EffectiveValues applies.
    EXPECT_EQ(U(fg.texts[1].text), "(10ﾗｳﾝﾄﾞの上位5)");
}

TEST(AnalysisGraphBars, OverallScaleLabelsAndAxis) {
    std::vector<CScore> rounds;
    int totals[] = {86, 87, 91, 90};
    for (int m = 0; m < 4; ++m)
        rounds.push_back(Round(2025, 3 + m, 5, totals[m]));
    // The inserted round sits after March 5, so dates stay in order, and March averages (86 + 87)
    // / 2 = 86.50.
    rounds.insert(rounds.begin() + 1, Round(2025, 3, 20, 87)); // March: 86.50
    CGraphData d = CGraphOverall(Input(rounds), 640, 400).Data();
    // Averages 86.50 ... 91.00: lowest 8550 after the decrement, step 100.
    EXPECT_EQ(d.scale.vMin, 8500);
    EXPECT_EQ(d.scale.vMax, 9100);
    EXPECT_EQ(d.first, MakeDateKey(2025, 3, 1));
    // The axis runs over whole months, from March 1 to the 31-day key at the end of June.
    EXPECT_EQ(d.last, MakeDateKey(2025, 6, 31));
    ASSERT_EQ(d.bars.size(), 4u);
    // Four monthly slots split 544 pixels into 136 each, so the second bar starts at 64 + 136 =
    // 200.
    EXPECT_EQ(d.bars[1].left, 64 + 544 / 4);
    // A bar fills nine tenths of its slot: 544 × 9 / 40 = 122 after integer division.
    EXPECT_EQ(d.bars[1].width, 544 * 9 / 40);
    EXPECT_EQ(d.bars[0].label, "86.50");
    // A bar's value label sits 16 pixels above its top.
    EXPECT_EQ(d.bars[0].labelY, d.bars[0].top - 16);
    // Bar values are kept in hundredths, and the grid prints 8500 as the whole number " 85",
    // padded to three characters.
    EXPECT_EQ(d.grid[0].label, " 85");

    // Fourteen periods: labels on every other slot.
    std::vector<CScore> fourteen;
    for (int i = 0; i < 14; ++i)
        fourteen.push_back(Round(2020 + i, 6, 1, 90 + i % 3));
    CGraphData yy = CGraphOverall(Input(fourteen), 640, 400).Data();
    ASSERT_EQ(yy.bars.size(), 14u);
    for (const auto& b : yy.bars)
        EXPECT_EQ(b.label.empty(), b.slot % 2 == 1);
}

TEST(AnalysisGraphBars, YardWithoutParFive) {
    // Holes 1 and 9 are par 3 and the other seven par 4. Hole 9 is a birdie (2 strokes) and hole 2
    // a bogey (5).
    auto r = MakeRound(2025, 5, 1, "A",
                       {Half("ＯＵＴ", {3, 4, 4, 4, 4, 4, 4, 4, 3}, {3, 5, 4, 4, 4, 4, 4, 4, 2})});
    // The par 3s are 150 and 110 yards and the par 4s are all 380. That sorts the holes into three
    // distance bands, in slots 0, 1 and 7, and bands holding no holes get no bar.
    r.halves[0].yards = {150, 380, 380, 380, 380, 380, 380, 380, 110};
    std::vector<CScore> rounds = {r};
    CGraphData d = CGraphYard(Input(rounds), 640, 400).Data();
    std::vector<int> slots;
    for (const auto& b : d.bars)
        slots.push_back(b.slot);
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 7}));
    int stars = 0;
    for (const auto& t : d.texts)
        if (t.text == "  *  ") ++stars;
    EXPECT_EQ(stars, 9); // par 3: 2, par 4: 3, par 5: 4
    // Band averages −1.00, 0.00 and +0.14: the scale holds 0 without a step added below the
    // lowest value, −100 to +100.
    EXPECT_EQ(d.scale.vMin, -100);
    EXPECT_EQ(d.scale.vMax, 100);
    // Grid labels carry a sign even at zero, so zero is printed as "+0".
    EXPECT_EQ(d.grid[0].label, "-1");
    EXPECT_EQ(d.grid[1].label, "+0");
    // Each bar runs from the zero line to its value: the birdie band below it, light red, with
    // its value under the bar; +0.14 above it.
    const int zero = d.grid[1].y;
    ASSERT_EQ(d.bars.size(), 3u);
    EXPECT_EQ(d.bars[0].top, zero);
    EXPECT_GT(d.bars[0].bottom, zero);
    EXPECT_EQ(d.bars[0].colour, colour::kLightRed);
    // A bar below zero has its label 2 pixels under its bottom, not above its top.
    EXPECT_EQ(d.bars[0].labelY, d.bars[0].bottom + 2);
    EXPECT_EQ(d.bars[1].top, zero); // 0.00: no height
    EXPECT_EQ(d.bars[1].bottom, zero);
    EXPECT_EQ(d.bars[2].bottom, zero);
    EXPECT_LT(d.bars[2].top, zero);
    EXPECT_EQ(d.bars[2].colour, colour::kLightBlue);
}

TEST(AnalysisGraphHole, PanelsScalesAndScroll) {
    // Half Ａ's ninth hole takes 8 on a par 4, +4, and half Ｃ's first hole takes 3, −1. Together
    // they set the score scale.
    std::vector<int> forty = {4, 4, 4, 4, 4, 4, 4, 4, 8};
    std::vector<CScore> rounds = {
        MakeRound(2025, 5, 1, "H",
                  {Half("Ａ", Nine(4), forty, Nine(2)), Half("Ｂ", Nine(4), Nine(4), Nine(1)),
                   Half("Ｃ", Nine(4), {3, 4, 4, 4, 4, 4, 4, 4, 4})})};
    CourseList courses = {
        Course("H", {"ベント"}, {{"Ａ", Nine(4)}, {"Ｂ", Nine(4)}, {"Ｃ", Nine(4)}})};
    CAnalysisInput in = Input(rounds);
    // The input keeps a pointer to courses, so the list must outlive every graph built from it.
    in.courses = &courses;
    CGraphHole g(in, 600, 300);
    const CGraphData& d = g.Data();
    // holeCourse is not set here, and the view shows course H.
    EXPECT_EQ(U(g.Course()), "H");
    EXPECT_FALSE(d.noData);
    // Panels of (600 − 60) ÷ 2 = 270 pixels; the third lies beyond the view.
    EXPECT_EQ(d.pageStep, 270);
    EXPECT_EQ(d.lineStep, 28);
    // Three panels of 270 pixels after the 60-pixel axis make 870 pixels, more than the 600-pixel
    // view, so the page scrolls.
    EXPECT_EQ(d.scrollWidth, 60 + 3 * 270);
    EXPECT_GT(d.scrollWidth, 600);
    // Score averages −1.000 ... +4.000: −1000 to 4000 by 1000; putts 0 to 3000 by 1000.
    EXPECT_EQ(d.scale.vMin, -1000);
    EXPECT_EQ(d.scale.vMax, 4000);
    EXPECT_EQ(d.puttScale.vMin, 0);
    EXPECT_EQ(d.puttScale.vMax, 3000);
    // Each panel's title gives the half's name and the number of rounds that played it.
    EXPECT_EQ(U(d.texts[0].text), "Ａ (1ﾗｳﾝﾄﾞ)");
    bool red = false;
    for (const auto& b : d.bars)
        if (b.colour == colour::kLightRed) red = true;
    EXPECT_TRUE(red); // the birdie on Ｃ's first hole
    CAnalysisInput none = in;
    // A course name missing from the list leaves the view with no data.
    none.holeCourse = S("nowhere");
    EXPECT_TRUE(CGraphHole(none, 600, 300).Data().noData);
}

TEST(AnalysisGraphs, EveryItemAndTheEmptySet) {
    std::vector<CScore> rounds = {Round(2025, 4, 1, 90), Round(2025, 6, 1, 95)};
    CourseList courses = {Course("A", {"ベント"}, {{"ＯＵＴ", Nine(4)}, {"ＩＮ", Nine(4)}})};
    CAnalysisInput in = Input(rounds);
    in.courses = &courses;
    // empty has a course list but no rounds, so every item must report no data.
    CAnalysisInput empty;
    empty.courses = &courses;
    for (int item = 0; item < kAnalysisItems; ++item) {
        SCOPED_TRACE(item);
        CGraphData d = MakeAnalysisGraph(item, in, 640, 400);
        EXPECT_FALSE(d.noData);
        CGraphData e = MakeAnalysisGraph(item, empty, 640, 400);
        // With no data, each graph holds exactly one centred message and no grid.
        EXPECT_TRUE(e.noData);
        ASSERT_EQ(e.texts.size(), 1u);
        EXPECT_EQ(U(e.texts[0].text), "データがありません");
        EXPECT_TRUE(e.texts[0].centred);
        EXPECT_TRUE(e.grid.empty());
    }
}

TEST(AnalysisGraphs, OddRoundsDoNotBreakAnyPage) {
    // This round has only totals and no halves at all.
    CScore noHalves;
    noHalves.date = MakeDateKey(2025, 1, 1);
    noHalves.course = S("A");
    noHalves.totalScore = 85;
    noHalves.totalPar = 70;
    CScore unnamed = Round(2025, 2, 1, 90);
    for (auto& h : unnamed.halves)
        h.name.clear();
    CScore odd = Round(2025, 3, 1, 90);
    odd.weather = -3;
    // Half one gets −1 par on every hole and a par total of 0, while half two gets values far
    // outside any real round.
    odd.halves[0].par.fill(-1);
    odd.halves[0].parTotal = 0;
    odd.halves[1].strokes[0][2] = 127;
    odd.halves[1].putts[0][3] = 120;
    odd.halves[1].yards[4] = 32000;
    odd.totalOB = 32767;
    odd.jgaDifferential = -32000;
    odd.fgolfDifferential = 32000;
    CScore totalsOnly = MakeRound(2025, 4, 1, "A", {Half("ＯＵＴ", Nine(4), {})});
    totalsOnly.halves[0].strokesTotal[0] = 45;
    // RecomputeTotals rebuilds the round's totals from its half, so the half total of 45 set above
    // is what the graphs read.
    totalsOnly.RecomputeTotals();
    std::vector<CScore> rounds = {noHalves, unnamed, odd, totalsOnly};
    // The course has no greens and two halves under the same name, ＯＵＴ.
    CourseList courses = {Course("A", {}, {{"ＯＵＴ", Nine(4)}, {"ＯＵＴ", Nine(3)}})};
    for (int scope : {0, 1, 2}) {
        CAnalysisInput in = Input(rounds, scope);
        in.courses = &courses;
        // otherYear holds the same odd rounds, so the scale that year-scoped graphs share also
        // sees them.
        in.otherYear = Set(rounds);
        for (int item = 0; item < kAnalysisItems; ++item) {
            SCOPED_TRACE(item);
            auto t = MakeAnalysisTable(item, in);
            // Each table row's captions, bar edges and column clicks are exercised. Only finishing
            // without a crash is checked here.
            for (int r = 0; r < t->RowCount(); ++r) {
                t->Captions(r);
                for (const auto& b : t->Bars(r))
                    b.RightEdges(100);
            }
            for (int c = 0; c < static_cast<int>(t->Columns().size()); ++c)
                t->ClickColumn(c);
            // A 3 × 2 page is far smaller than the margins, and the graph must still report data
            // there.
            for (auto [w, h] : {std::pair{640, 400}, {3, 2}})
                EXPECT_FALSE(MakeAnalysisGraph(item, in, w, h).noData);
        }
    }
}

// A round whose date is the lowest (or highest) date key is the user's data: it stays, but no
// table or graph is sized by the span of dates it makes. Only the years holding rounds become
// rows and bars, and the axis has about a hundred ticks, not one per year.
TEST(AnalysisGraphs, ExtremeDatesSizeNothingBySpan) {
    CScore lowest = Round(2025, 4, 1, 90);
    // These are the lowest and highest values a date key can take.
    lowest.date = INT32_MIN;
    CScore highest = Round(2025, 5, 1, 92);
    highest.date = INT32_MAX;
    CourseList courses = {Course("A", {"ベント"}, {{"ＯＵＴ", Nine(4)}, {"ＩＮ", Nine(4)}})};
    for (const CScore& odd : {lowest, highest}) {
        std::vector<CScore> rounds = {Round(2024, 6, 1, 95), Round(2025, 6, 1, 88)};
        // The lowest round goes in front and the highest at the end, so the rounds stay in date
        // order.
        rounds.insert(odd.date < 0 ? rounds.begin() : rounds.end(), odd);
        for (int scope : {0, 1, 2}) {
            SCOPED_TRACE(scope);
            CAnalysisInput in = Input(rounds, scope);
            in.courses = &courses;
            in.otherYear = Set(rounds);
            auto overall = MakeAnalysisTable(0, in);
            // The extreme date adds a year of its own to the two normal years, which makes three
            // year rows plus the total row.
            EXPECT_EQ(overall->RowCount(), 4); // three years holding rounds and the total
            for (int item = 0; item < kAnalysisItems; ++item) {
                SCOPED_TRACE(item);
                auto t = MakeAnalysisTable(item, in);
                EXPECT_LE(t->RowCount(), 100);
                CGraphData d = MakeAnalysisGraph(item, in, 640, 400);
                // The tick, bar and row limits hold for every item and scope. Each tick also stays
                // within the 640-pixel page.
                EXPECT_LE(d.ticks.size(), 110u);
                EXPECT_LE(d.bars.size(), 100u);
                for (const auto& t : d.ticks) {
                    EXPECT_GE(t.x, 0);
                    EXPECT_LE(t.x, 640);
                }
            }
        }
    }
    // The overall table: the total, then the years that hold rounds, newest first.
    const std::vector<CScore> rounds = {lowest, Round(2024, 6, 1, 95), Round(2025, 6, 1, 88)};
    CAnalysisInput in = Input(rounds);
    in.courses = &courses;
    // Item 0 is the overall table, and the first cell of each row is that row's label.
    auto overall = MakeAnalysisTable(0, in);
    V labels;
    for (int i = 0; i < overall->RowCount(); ++i)
        labels.push_back(U(overall->Cells(i)[0]));
    EXPECT_EQ(labels, (V{"■全体", "2025年", "2024年", "-5772805年"}));
}
