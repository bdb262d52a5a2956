// The index dialog's texts and graph from the history: rows newest first, every cell, the
// summary, the text for the clipboard, and the graph's dots, step line and marks.
#include "core/whs/WhsTable.h"
#include "core/analysis/GraphMarks.h"
#include "core/whs/WhsFields.h"
#include "core/whs/WhsGraph.h"
#include "support/WhsFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ll;
using namespace ll::test;

namespace {

std::string U(const std::string& cp932) {
    return text::Cp932ToUtf8(cp932);
}

// Cells of a row in UTF-8, by column.
std::vector<std::string> Row(const CWhsHistory& h, const std::vector<CScore>& rounds, int i) {
    std::vector<std::string> cells;
    for (const CWhsColumnInfo& c : WhsColumns())
        cells.push_back(U(WhsCellText(h.rounds[static_cast<std::size_t>(i)],
                                      rounds[static_cast<std::size_t>(i)], c.column)));
    return cells;
}

// 21 scores a day apart (the record full and one older), the fourth 10.0 below its index.
std::vector<CScore> TwentyOne() {
    std::vector<CScore> rounds;
    for (int d = 1; d <= 21; ++d)
        rounds.push_back(DifferentialRound(2024, 3, d, d == 4 ? 100 : 200 + d));
    return rounds;
}

} // namespace

TEST(WhsTable, RowsAreNewestFirstAndSameDayRoundsLaterInTheDocumentFirst) {
    std::vector<CScore> rounds = {
        DifferentialRound(2024, 1, 5, 200), DifferentialRound(2024, 1, 7, 210),
        DifferentialRound(2024, 1, 7, 220), DifferentialRound(2023, 12, 30, 230)};
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    EXPECT_EQ(WhsRowsNewestFirst(h), (std::vector<int>{2, 1, 0, 3}));
}

TEST(WhsTable, CellsShowEveryValueAndWhyARoundDoesNotCount) {
    CCourse course = WhsCourse();
    // AGS 94 on CR 73.0 / slope 125 with PCC 1.0: 113 / 125 x 20 = 18.08 (no index yet: par + 5
    // caps nothing).
    CScore counted =
        WhsRound(2024, 5, 2, {{"ＯＵＴ", OverPar(2)}, {"ＩＮ", {5, 4, 4, 5, 5, 4, 3, 6, 4}}});
    counted.jgaHalfA = 0;
    counted.jgaHalfB = 1;
    counted.whs.rating = 730;
    counted.whs.slope = 125;
    counted.whs.pcc = 10;
    CScore short9 = WhsRound(2024, 5, 3, {{"ＯＵＴ", {5, 5, 4}}});
    std::vector<CScore> rounds = {counted, short9};
    const CWhsHistory h = ComputeWhsHistory(rounds, {course});

    const std::vector<std::string> first = Row(h, rounds, 0);
    // Used, date, course, holes, AGS, CR, slope, par, PCC, CH, SD, ES, index, note.
    // In the record (one score), used for no index yet.
    EXPECT_EQ(first, (std::vector<std::string>{"○", "2024/05/02", "Ｔ", "18", "94", "73.0", "125",
                                               "72", "+1.0", "", "18.1", "", "", ""}));
    const std::vector<std::string> second = Row(h, rounds, 1);
    EXPECT_EQ(second[3], "");
    EXPECT_EQ(second[4], "");
    EXPECT_EQ(second[8], "");
    EXPECT_EQ(second[13], std::string(WhsReasonText(EWhsReason::FewerThanNine)));

    EXPECT_EQ(WhsCourseHandicapText(15), "15");
    EXPECT_EQ(WhsCourseHandicapText(-1), "+1");
    EXPECT_EQ(WhsCourseHandicapText(0), "0");
    EXPECT_EQ(WhsTenthsText(-56), "-5.6");
    EXPECT_EQ(WhsTenthsText(-5), "-0.5");
    EXPECT_EQ(WhsPccText(0), "0.0");
    EXPECT_EQ(WhsPccText(-5), "-0.5");
    EXPECT_EQ(WhsPccText(30), "+3.0");
}

TEST(WhsTable, UsedAndRecordMarksAndTheExceptionalScore) {
    std::vector<CScore> rounds = TwentyOne();
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    ASSERT_EQ(h.scores, 21);
    // The first score has left the record; the exceptional fourth is used and marked.
    EXPECT_EQ(Row(h, rounds, 0)[0], "");
    EXPECT_EQ(Row(h, rounds, 3)[0], "●");
    int used = 0, record = 0;
    for (int i = 0; i < 21; ++i) {
        const std::string mark = Row(h, rounds, i)[0];
        used += mark == "●";
        record += mark == "○";
    }
    EXPECT_EQ(used, 8);
    EXPECT_EQ(record, 12);
    const std::vector<std::string> es = Row(h, rounds, 3);
    EXPECT_EQ(es[11], "-1.0"); // 8.1 below the index of 18.1 in effect
    EXPECT_NE(es[13].find("例外スコア調整"), std::string::npos) << es[13];
}

TEST(WhsTable, SummaryTellsWhatIsMissing) {
    struct {
        int scores;
        std::string index, low, note;
    } const cases[] = {
        {0, "なし", "なし", "あと3スコア"},
        {2, "なし", "なし", "あと1スコア"},
        {3, "18.0", "なし", "20になってから"},
        {20, "", "", ""},
    };
    for (const auto& c : cases) {
        std::vector<CScore> rounds;
        for (int d = 1; d <= c.scores; ++d)
            rounds.push_back(DifferentialRound(2024, 3, d, 200));
        const CWhsSummary s = WhsSummary(ComputeWhsHistory(rounds, {}));
        if (!c.index.empty()) {
            EXPECT_EQ(s.index, c.index) << c.scores;
        }
        if (!c.low.empty()) {
            EXPECT_EQ(s.lowIndex, c.low) << c.scores;
        }
        EXPECT_EQ(s.scores, std::to_string(c.scores));
        if (c.note.empty())
            EXPECT_TRUE(s.note.empty()) << s.note;
        else
            EXPECT_NE(s.note.find(c.note), std::string::npos) << s.note;
    }
    EXPECT_EQ(WhsCapText(EWhsCap::Soft), "ソフトキャップ");
    EXPECT_EQ(WhsCapText(EWhsCap::Hard), "ハードキャップ");
}

TEST(WhsTable, TextForTheClipboardHasTheSummaryThenTheRowsNewestFirst) {
    std::vector<CScore> rounds = {DifferentialRound(2024, 3, 1, 200),
                                  DifferentialRound(2024, 3, 2, 210),
                                  DifferentialRound(2024, 3, 3, 220)};
    rounds[1].course = S("東\tコース"); // a tab inside a name does not split its cell
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    const std::string text = U(WhsHistoryText(h, rounds, MakeDateKey(2024, 6, 15)));
    std::vector<std::string> lines;
    for (std::size_t from = 0, nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
        lines.push_back(text.substr(from, nl - from));
    ASSERT_EQ(lines.size(), 10u) << text;
    EXPECT_EQ(lines[0], "ハンディキャップ インデックス\t18.0");
    EXPECT_EQ(lines[4], "基準日\t2024/06/15");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6].substr(0, lines[6].find('\t')), "使用");
    EXPECT_NE(lines[7].find("2024/03/03"), std::string::npos);
    EXPECT_NE(lines[8].find("東 コース"), std::string::npos);
    EXPECT_NE(lines[9].find("2024/03/01"), std::string::npos);
    for (std::size_t i = 6; i < lines.size(); ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), kWhsColumnCount - 1)
            << lines[i];
}

// The printed text lines the table up in a fixed-pitch font: no tabs, every column starting
// (or, for numbers, ending) at the same place on every line, full-width characters counted as
// two columns as their CP932 bytes are.
TEST(WhsTable, TextForPrintingLinesUpItsColumns) {
    std::vector<CScore> rounds = {DifferentialRound(2024, 3, 1, 200),
                                  DifferentialRound(2024, 3, 2, 210),
                                  DifferentialRound(2024, 3, 3, 220)};
    rounds[1].course = S("東コース倶楽部");
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    const std::string text = WhsHistoryPrintText(h, rounds, MakeDateKey(2024, 6, 15));
    EXPECT_EQ(text.find('\t'), std::string::npos);
    std::vector<std::string> lines;
    for (std::size_t from = 0, nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
        lines.push_back(text.substr(from, nl - from));
    ASSERT_EQ(lines.size(), 10u) << text;
    EXPECT_EQ(U(lines[0]).substr(0, U(lines[0]).find("18.0")),
              "ハンディキャップ インデックス" + std::string(7, ' '));
    EXPECT_EQ(lines[0].find("18.0"), lines[4].find("2024/06/15"));
    // The date starts, and the slope (a number) ends, at the header's column on every row.
    const std::size_t date = lines[6].find(S("日付"));
    const std::size_t slopeEnd = lines[6].find(S("スロープ")) + S("スロープ").size();
    for (std::size_t i = 7; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find("2024/03/0"), date) << U(lines[i]);
        EXPECT_EQ(lines[i].substr(slopeEnd - 3, 3), "113") << U(lines[i]);
    }
}

TEST(WhsGraph, DotsAndMarksNameEachScoreAndEachRevision) {
    std::vector<CScore> rounds = TwentyOne();
    rounds.push_back(WhsRound(2024, 3, 22, {{"ＯＵＴ", {5, 5}}})); // does not count: no dot
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    const CGraphData d = MakeWhsGraph(h, rounds, 800, 400);
    ASSERT_FALSE(d.noData);
    EXPECT_EQ(d.dots.size(), 21u);
    // A mark per score and per revision (the first two days revise nothing), in date order.
    EXPECT_EQ(d.marks.size(), 21u + h.revisions.size());
    EXPECT_EQ(h.revisions.size(), 19u);
    int red = 0, blue = 0, grey = 0;
    for (const CGraphDot& dot : d.dots) {
        red += dot.colour == kWhsUsedColour;
        blue += dot.colour == kWhsRecordColour;
        grey += dot.colour == kWhsOlderColour;
    }
    EXPECT_EQ(red, 8);
    EXPECT_EQ(blue, 12);
    EXPECT_EQ(grey, 1);
    for (std::size_t i = 1; i < d.marks.size(); ++i)
        EXPECT_LE(d.marks[i - 1].x, d.marks[i].x);
    const std::string first = U(d.marks[0].text);
    EXPECT_EQ(first.substr(0, 10), "2024/03/01");
    EXPECT_NE(first.find("記録用"), std::string::npos) << first;
    EXPECT_NE(first.find("ディファレンシャル 20.1"), std::string::npos) << first;
    const std::string last = U(d.marks.back().text);
    EXPECT_NE(last.find("ハンディキャップ インデックス " + WhsIndexText(h.handicapIndex)),
              std::string::npos)
        << last;
    // The pointer finds the first score's dot.
    EXPECT_FALSE(MarksAt(d, d.marks[0].x, d.marks[0].y).empty());

    // The step line runs from the first revision to the end of the axis and never falls
    // below the plot; every vertical step stays in its pixel column.
    ASSERT_GE(d.averageLine.size(), 2u);
    EXPECT_EQ(d.averageLine.back().x, d.x1);
    for (std::size_t i = 1; i < d.averageLine.size(); ++i) {
        const CPoint a = d.averageLine[i - 1], b = d.averageLine[i];
        EXPECT_TRUE(a.x == b.x || a.y == b.y) << i;
        EXPECT_LE(b.y, d.yB);
        EXPECT_GE(b.y, d.yT);
    }
}

TEST(WhsGraph, NoCountedScoreShowsNoData) {
    std::vector<CScore> rounds = {WhsRound(2024, 3, 22, {{"ＯＵＴ", {5, 5}}})};
    const CGraphData d = MakeWhsGraph(ComputeWhsHistory(rounds, {}), rounds, 800, 400);
    EXPECT_TRUE(d.noData);
    EXPECT_TRUE(d.marks.empty());
    // One score on one day: a dot in the plot, no revision yet.
    rounds = {DifferentialRound(2024, 3, 1, 150)};
    const CGraphData one = MakeWhsGraph(ComputeWhsHistory(rounds, {}), rounds, 800, 400);
    ASSERT_EQ(one.dots.size(), 1u);
    EXPECT_GT(one.dots[0].x, one.x0);
    EXPECT_LT(one.dots[0].x, one.x1);
    EXPECT_TRUE(one.averageLine.empty());
}

TEST(WhsHistory, ALeftOutRoundTakesNoPart) {
    std::vector<CScore> rounds;
    for (int d = 1; d <= 3; ++d)
        rounds.push_back(DifferentialRound(2024, 3, d, 200));
    rounds.push_back(DifferentialRound(2024, 3, 4, 100));
    const CWhsHistory all = ComputeWhsHistory(rounds, {});
    const CWhsHistory without = ComputeWhsHistory(rounds, {}, std::nullopt, 2);
    EXPECT_EQ(all.IndexBefore(MakeDateKey(2024, 3, 4)), 180);
    EXPECT_FALSE(without.IndexBefore(MakeDateKey(2024, 3, 4)));
    EXPECT_EQ(without.rounds[2].reason, EWhsReason::NotCounted);
    EXPECT_EQ(without.scores, 3);
}
