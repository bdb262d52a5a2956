// Reading the graphs: what each mark says and where the pointer finds it, thinning long
// logbooks to their pixels, the narrower periods, date labels that never run into each other,
// the three-hole notes under their bars, bars of values against par from the zero line, the
// hole view's order and fixed axis, and the distribution bars' labels and shares.
#include "AnalysisSupport.h"

#include "core/analysis/AnalysisItems.h"
#include "core/analysis/AnalysisPeriod.h"
#include "core/analysis/GraphHole.h"
#include "core/analysis/GraphMarks.h"
#include "core/analysis/GraphOverall.h"
#include "core/analysis/GraphPeriod.h"
#include "core/analysis/GraphScore.h"
#include "core/analysis/GraphSeason.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace ll;
using namespace ll::test;
using V = std::vector<std::string>;

namespace {

// A two-half round of par 72 with the given total (the ninth hole of the back nine takes the
// rest), two putts a hole.
CScore Round(int y, int m, int d, int total, const char* course = "A") {
    std::vector<int> back(9, 4);
    back[8] = total - 36 - 32;
    return MakeRound(
        y, m, d, course,
        {Half("ＯＵＴ", Nine(4), Nine(4), Nine(2)), Half("ＩＮ", Nine(4), back, Nine(2))});
}

CAnalysisInput Input(const std::vector<CScore>& rounds, int scope = 0) {
    CAnalysisInput in;
    in.rounds = Set(rounds);
    in.scope = scope;
    return in;
}

const CGraphText* FindText(const CGraphData& d, const std::string& utf8) {
    for (const auto& t : d.texts)
        if (U(t.text) == utf8) return &t;
    return nullptr;
}

} // namespace

TEST(AnalysisGraphMarks, EachDotSaysDateCourseAndValue) {
    std::vector<CScore> rounds = {Round(2025, 4, 1, 90, "東コース"),
                                  Round(2025, 4, 8, 95, "西コース")};
    rounds[0].jgaDifferential = 123;
    rounds[1].jgaDifferential = -15;
    struct Case {
        int item;
        std::string second; // the text of the second round's dot
    };
    for (const Case& c :
         {Case{1, "2025/04/08 西コース\nスコア 95"},
          Case{2, "2025/04/08 西コース\nＯＵＴ 36"}, // its first half
          Case{3, "2025/04/08 西コース\nパット数 36"}, Case{5, "2025/04/08 西コース\nＯＢ数 0発"},
          Case{8, "2025/04/08 西コース\nパーキープ率 94%"},
          Case{15, "2025/04/08 西コース\nＪＧＡディファレンシャル -1.5"}}) {
        SCOPED_TRACE(c.item);
        for (auto& r : rounds)
            r.totalOB = 0;
        CGraphData d = MakeAnalysisGraph(c.item, Input(rounds), 640, 400);
        const std::size_t second = c.item == 2 ? 2 : 1; // the half graph has two marks a round
        ASSERT_GT(d.marks.size(), second);
        const CGraphMark& m = d.marks[second];
        EXPECT_EQ(U(m.text), c.second);
        EXPECT_TRUE(m.dot);
        // The pointer finds it a few pixels off, and not far away.
        EXPECT_EQ(MarksAt(d, m.x + 2, m.y - 3).front(), static_cast<int>(second));
        EXPECT_TRUE(MarksAt(d, m.x + 20, m.y + 20).empty());
    }
    CGraphData jga = MakeAnalysisGraph(15, Input(rounds), 640, 400);
    EXPECT_EQ(U(jga.marks[0].text), "2025/04/01 東コース\nＪＧＡディファレンシャル 12.3");
}

TEST(AnalysisGraphMarks, DotsOnOnePixelAreDrawnOnceAndNamedTogether) {
    std::vector<CScore> rounds;
    for (int i = 0; i < 7; ++i)
        rounds.push_back(Round(2025, 5, 3, 88, i == 0 ? "東コース" : "西コース"));
    rounds.push_back(Round(2025, 9, 1, 99));
    CGraphData d = CGraphScore(Input(rounds), 640, 400).Data();
    EXPECT_EQ(d.marks.size(), 8u);
    EXPECT_EQ(d.dots.size(), 2u); // seven rounds on one pixel and the last one
    const std::vector<int> under = MarksAt(d, d.marks[0].x, d.marks[0].y);
    EXPECT_EQ(under.size(), 7u);
    const std::string tip = U(MarksText(d, under));
    EXPECT_EQ(tip.rfind("2025/05/03 東コース\nスコア 88\n2025/05/03 西コース\nスコア 88\n", 0), 0u);
    EXPECT_NE(tip.find("\nほか 2件"), std::string::npos);
    EXPECT_EQ(U(MarksText(d, {7})), "2025/09/01 A\nスコア 99");
    EXPECT_EQ(MarksText(d, {}), "");
}

TEST(AnalysisGraphMarks, BarsNameTheirPeriodOrCategoryValueAndCount) {
    std::vector<CScore> rounds = {Round(2025, 3, 5, 86), Round(2025, 3, 20, 87),
                                  Round(2025, 5, 5, 91)};
    CGraphData overall = CGraphOverall(Input(rounds), 640, 400).Data();
    ASSERT_EQ(overall.marks.size(), 3u); // March to May
    EXPECT_EQ(U(overall.marks[0].text), "3月: 平均 86.50 (2ﾗｳﾝﾄﾞ)");
    EXPECT_EQ(U(overall.marks[1].text), "4月: ラウンドなし");
    // The pointer anywhere over a slot's column finds the slot.
    const CGraphMark& may = overall.marks[2];
    EXPECT_FALSE(may.dot);
    EXPECT_EQ(MarksAt(overall, may.x, overall.yT + 1), (std::vector<int>{2}));
    EXPECT_EQ(MarksAt(overall, may.x, overall.yB - 1), (std::vector<int>{2}));

    CGraphData season = CGraphSeason(Input(rounds), 640, 400).Data();
    ASSERT_EQ(season.marks.size(), 12u);
    EXPECT_EQ(U(season.marks[2].text), "3月: 平均 86.50 (2ﾗｳﾝﾄﾞ)");

    CGraphData period = CGraphPeriod(Input(rounds), 640, 400).Data();
    ASSERT_EQ(period.marks.size(), 6u);
    EXPECT_EQ(U(period.marks[0].text), "1H-3H 出だし３ホール: +0.00 (3ﾗｳﾝﾄﾞ)");
    EXPECT_EQ(U(period.marks[1].text), "4H-6H: +0.00 (3ﾗｳﾝﾄﾞ)");
    EXPECT_EQ(U(period.marks[5].text), "16H-18H 上がり３ホール: +16.00 (3ﾗｳﾝﾄﾞ)");
}

// A logbook of thousands of rounds over decades is drawn with what its pixels can show: one
// vertex of the average line per pixel column, each dot pixel once; every round keeps its mark.
TEST(AnalysisGraphThinning, LongLogbooksKeepOneVertexAColumn) {
    std::vector<CScore> rounds;
    for (int i = 0; i < 3000; ++i)
        rounds.push_back(Round(1995 + i / 100, 1 + i % 12, 1 + i % 28, 85 + i % 4));
    std::sort(rounds.begin(), rounds.end(),
              [](const CScore& a, const CScore& b) { return a.date < b.date; });
    CGraphData d = CGraphScore(Input(rounds), 640, 400).Data();
    EXPECT_EQ(d.marks.size(), 3000u);
    ASSERT_GT(d.averageLine.size(), 100u);
    EXPECT_LE(d.averageLine.size(), static_cast<std::size_t>(d.x1 - d.x0 + 1));
    for (std::size_t i = 1; i < d.averageLine.size(); ++i)
        EXPECT_LT(d.averageLine[i - 1].x, d.averageLine[i].x);
    EXPECT_EQ(d.area.size(), d.averageLine.size() - 1);
    std::set<std::tuple<int, int>> pixels;
    for (const auto& dot : d.dots)
        EXPECT_TRUE(pixels.emplace(dot.x, dot.y).second);
    EXPECT_LT(d.dots.size(), 3000u);
    // Both ends of the line are the first and the last round's averages.
    EXPECT_EQ(d.averageLine.front().x, d.x0);
    EXPECT_EQ(d.averageLine.back().x, d.marks.back().x);

    // A few rounds far apart keep every vertex and dot.
    std::vector<CScore> few = {Round(2025, 1, 1, 90), Round(2025, 6, 1, 92),
                               Round(2025, 12, 1, 94)};
    CGraphData f = CGraphScore(Input(few), 640, 400).Data();
    EXPECT_EQ(f.averageLine.size(), 3u);
    EXPECT_EQ(f.dots.size(), 3u);
    EXPECT_EQ(f.area.size(), 2u);
}

TEST(AnalysisPeriod, RangesOfThePeriods) {
    const CDate today{2024, 6, 15};
    struct Case {
        EAnalysisPeriod period;
        CMonth from, to;
        std::optional<CDateKeyRange> range;
    };
    const Case cases[] = {
        {EAnalysisPeriod::All, {}, {}, std::nullopt},
        {EAnalysisPeriod::ThisYear, {}, {}, std::nullopt},
        {EAnalysisPeriod::LastYear, {}, {}, std::nullopt},
        {EAnalysisPeriod::Last12Months,
         {},
         {},
         CDateKeyRange{MakeDateKey(2023, 6, 16), MakeDateKey(2024, 6, 15)}},
        {EAnalysisPeriod::Last3Years,
         {},
         {},
         CDateKeyRange{MakeDateKey(2021, 6, 16), MakeDateKey(2024, 6, 15)}},
        {EAnalysisPeriod::Months,
         {2020, 3},
         {2021, 2},
         CDateKeyRange{MakeDateKey(2020, 3, 1), MakeDateKey(2021, 2, 31)}},
        {EAnalysisPeriod::Months, // given the other way round
         {2021, 2},
         {2020, 3},
         CDateKeyRange{MakeDateKey(2020, 3, 1), MakeDateKey(2021, 2, 31)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PeriodName(c.period));
        EXPECT_EQ(PeriodRange(c.period, today, c.from, c.to), c.range);
    }
    // The 31st of a month keeps the next month out: 2023-06-16 follows 2023-06-15 (the day
    // after it a year before today).
    std::vector<CScore> rounds = {Round(2023, 6, 15, 90), Round(2023, 6, 16, 91),
                                  Round(2024, 6, 15, 92), Round(2024, 6, 16, 93)};
    const RoundSet kept =
        WithinRange(Set(rounds), *PeriodRange(EAnalysisPeriod::Last12Months, today));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], &rounds[1]);
    EXPECT_EQ(kept[1], &rounds[2]);
    EXPECT_EQ(PeriodScope(EAnalysisPeriod::LastYear), 2);
    EXPECT_EQ(PeriodScope(EAnalysisPeriod::Last3Years), 0);

    // The time axis runs over the whole period, not only the rounds in it.
    std::vector<CScore> inside(rounds.begin() + 1, rounds.begin() + 3);
    CAnalysisInput in = Input(inside);
    in.period = CDateKeyRange{MakeDateKey(2023, 1, 1), MakeDateKey(2024, 12, 31)};
    CGraphData d = CGraphScore(in, 640, 400).Data();
    EXPECT_EQ(d.first, MakeDateKey(2023, 1, 1));
    EXPECT_EQ(d.last, MakeDateKey(2024, 12, 31));
}

// Date labels never run into each other at any width: the first and the last year stay, and
// a label before the last gives way to it ("25年" goes, "26年" stays).
TEST(AnalysisGraphAxis, DateLabelsNeverOverlap) {
    struct Case {
        int firstYear, lastYear, width;
    };
    const CGraphMetrics metrics;
    for (const Case& c : {Case{2015, 2026, 640}, Case{1995, 2025, 640}, Case{1995, 2025, 300},
                          Case{1995, 2025, 1920}, Case{2019, 2024, 200}}) {
        SCOPED_TRACE(testing::Message() << c.firstYear << "-" << c.lastYear << " @" << c.width);
        std::vector<CScore> rounds = {Round(c.firstYear, 4, 1, 90), Round(c.lastYear, 4, 1, 92)};
        CGraphData d = CGraphScore(Input(rounds), c.width, 400).Data();
        std::vector<const CDateTick*> labelled;
        for (const auto& t : d.ticks)
            if (!t.label.empty()) labelled.push_back(&t);
        ASSERT_GE(labelled.size(), 2u);
        EXPECT_EQ(labelled.front(), &d.ticks.front());
        EXPECT_EQ(labelled.back(), &d.ticks.back());
        EXPECT_EQ(U(labelled.back()->label), std::to_string(c.lastYear % 100) + "年");
        for (std::size_t i = 1; i < labelled.size(); ++i)
            EXPECT_GE(labelled[i]->labelX, labelled[i - 1]->labelX +
                                               TextWidth(labelled[i - 1]->label, metrics) +
                                               metrics.digit);
    }
    // 2015 to 2026 on a narrow page: 20年 stays, 25年 gives way to 26年.
    std::vector<CScore> rounds = {Round(2015, 4, 1, 90), Round(2026, 4, 1, 92)};
    V labels;
    const CGraphData narrow = CGraphScore(Input(rounds), 400, 300).Data();
    for (const auto& t : narrow.ticks)
        if (!t.label.empty()) labels.push_back(U(t.label));
    EXPECT_EQ(labels, (V{"15年", "20年", "26年"}));
}

TEST(AnalysisGraphBars, ThreeHoleNotesStandUnderTheirBarsAtEverySize) {
    std::vector<CScore> rounds = {Round(2025, 4, 1, 90), Round(2025, 4, 2, 80)};
    const std::pair<const char*, int> notes[] = {
        {"出だし３ホール", 0}, {"折返し３ホール", 3}, {"上がり３ホール", 5}};
    for (auto [w, h] : {std::pair{640, 400}, {1400, 700}, {420, 300}}) {
        SCOPED_TRACE(w);
        CGraphPeriod g(Input(rounds), w, h);
        const CGraphData& d = g.Data();
        for (auto [note, slot] : notes) {
            const CGraphText* t = FindText(d, note);
            ASSERT_TRUE(t);
            EXPECT_TRUE(t->vertical);
            EXPECT_TRUE(t->aroundX); // centred on x
            EXPECT_EQ(t->x, g.SlotLeft(slot) + g.BarWidth() / 2);
            EXPECT_EQ(t->y, d.yB - 8);
        }
    }
}

TEST(AnalysisGraphBars, ThreeHoleBarsRunFromTheZeroLine) {
    // The first segment one under par, the last segment (with the back nine's ninth hole)
    // three over: −1.00 and +3.00.
    CScore r = Round(2025, 4, 1, 75);
    r.halves[0].strokes[0][0] = 3;
    r.RecomputeTotals();
    std::vector<CScore> rounds = {r};
    CGraphPeriod g(Input(rounds), 640, 400);
    const CGraphData& d = g.Data();
    EXPECT_EQ(d.scale.vMin, -100);
    EXPECT_EQ(d.scale.vMax, 300);
    const int zero = d.yB + (0 - d.scale.vMin) * (d.yT - d.yB) / (d.scale.vMax - d.scale.vMin);
    ASSERT_EQ(d.bars.size(), 6u);
    EXPECT_EQ(d.bars[0].top, zero);
    EXPECT_EQ(d.bars[0].bottom, d.yB);
    EXPECT_EQ(d.bars[0].colour, colour::kLightRed);
    EXPECT_EQ(d.bars[0].label, "-1.00");
    EXPECT_EQ(d.bars[0].labelY, d.bars[0].bottom + 2);
    EXPECT_EQ(d.bars[5].bottom, zero);
    EXPECT_EQ(d.bars[5].top, d.yT);
    EXPECT_EQ(d.bars[5].labelY, d.yT - 16);
    EXPECT_EQ(d.bars[1].top, zero);
    EXPECT_EQ(d.bars[1].bottom, zero);
}

TEST(AnalysisGraphHole, PlayedHalvesComeFirstAndTheAxisStaysInPlace) {
    std::vector<CScore> rounds = {
        MakeRound(2025, 5, 1, "H",
                  {Half("Ｂ", Nine(4), Nine(4), Nine(2)), Half("Ｃ", Nine(4), Nine(5), Nine(2))})};
    CourseList courses = {
        Course("H", {"ベント"}, {{"Ａ", Nine(4)}, {"Ｂ", Nine(4)}, {"Ｃ", Nine(4)}})};
    CAnalysisInput in = Input(rounds);
    in.courses = &courses;
    const CGraphData d = CGraphHole(in, 600, 300).Data();
    const int x0 = d.x0, panel = d.pageStep;
    const CGraphText* b = FindText(d, "Ｂ (1ﾗｳﾝﾄﾞ)");
    const CGraphText* c = FindText(d, "Ｃ (1ﾗｳﾝﾄﾞ)");
    const CGraphText* a = FindText(d, "Ａ (0ﾗｳﾝﾄﾞ)");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(b->x, x0 + 32);
    EXPECT_EQ(c->x, x0 + panel + 32);
    EXPECT_EQ(a->x, x0 + 2 * panel + 32);
    // The axis and its titles stay; the halves' texts move.
    EXPECT_TRUE(FindText(d, "ｽｺｱ")->fixed);
    EXPECT_TRUE(FindText(d, "ﾊﾟｯﾄ")->fixed);
    EXPECT_FALSE(b->fixed);
    ASSERT_FALSE(d.lines.empty());
    EXPECT_TRUE(d.lines.front().fixed);
    // Every played hole is a mark, in panel order.
    ASSERT_EQ(d.marks.size(), 18u);
    EXPECT_EQ(U(d.marks[0].text), "Ｂ 1番 Par4\nｽｺｱ +0.000  ﾊﾟｯﾄ 2.000 (1ﾗｳﾝﾄﾞ)");
    EXPECT_EQ(U(d.marks[9].text), "Ｃ 1番 Par4\nｽｺｱ +1.000  ﾊﾟｯﾄ 2.000 (1ﾗｳﾝﾄﾞ)");
    EXPECT_GE(d.marks[9].left, x0 + panel);
    EXPECT_EQ(MarksAt(d, d.marks[9].x, d.yT + 1), (std::vector<int>{9}));
}

TEST(AnalysisDistribution, LabelColoursSharesAndLabelsThatFit) {
    struct Colour {
        CRgb background, text;
    };
    for (const Colour& c :
         {Colour{colour::kYellow, colour::kBlack}, Colour{colour::kGreen, colour::kBlack},
          Colour{colour::kCyan, colour::kBlack}, Colour{colour::kRed, colour::kWhite},
          Colour{colour::kBlue, colour::kWhite}, Colour{colour::kBlack, colour::kWhite}})
        EXPECT_EQ(TextColourOn(c.background), c.text);

    CBarData bar;
    bar.labels = {S("ｲｰｸﾞﾙ"), S("ﾊﾞｰﾃﾞｨ"), S("ﾊﾟｰ"), S("ﾎﾞｷﾞｰ")};
    bar.counts = {1, 2, 1, 0};
    bar.total = 4;
    EXPECT_EQ(bar.SharePercent(0), 25);
    EXPECT_EQ(bar.SharePercent(1), 50);
    EXPECT_EQ(bar.SharePercent(3), 0);
    EXPECT_EQ(U(bar.SegmentText(1)), "ﾊﾞｰﾃﾞｨ 2 (50%)");
    // Segments end at 50, 150, 200, 200.
    EXPECT_EQ(bar.SegmentAt(0, 200), 0);
    EXPECT_EQ(bar.SegmentAt(60, 200), 1);
    EXPECT_EQ(bar.SegmentAt(199, 200), 2);
    EXPECT_EQ(bar.SegmentAt(200, 200), -1);
    // A label is written only where it fits with its padding; an empty segment has none.
    EXPECT_EQ(bar.LabelsThatFit(200, {60, 60, 46, 10}, 2),
              (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(bar.LabelsThatFit(200, {60, 60, 47, 10}, 2)[2], false);
    CBarData empty = bar;
    empty.total = 0;
    EXPECT_EQ(empty.SharePercent(0), 0);
    EXPECT_EQ(empty.SegmentAt(10, 200), -1);
}

TEST(AnalysisItems, TitlesForFileNames) {
    EXPECT_EQ(U(AnalysisItemTitle(1)), "スコアの推移");
    EXPECT_EQ(U(AnalysisItemTitle(8)), "パーキープ率の推移");
    EXPECT_EQ(U(AnalysisItemTitle(17)), "ホール毎の詳細");
}
