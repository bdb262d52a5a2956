/*
 * Tests the head-to-head code. JudgeEntry judges one match entry against the player's own round.
 * CMatchRounds selects the checked rounds of a round list in list order. CMatchMember summarises
 * each registered opponent, and CMatchCourse lists the meetings with one opponent under an average
 * row, with colours, a summary line and column sorting. The HeadToHead fixture inserts four rounds
 * by date, rearranges the round list and unchecks one line before building CMatchRounds, so every
 * page sees three rounds in list order. Page text is CP932 and is converted to UTF-8 before it is
 * compared.
 */
#include "core/headtohead/MatchCourse.h"
#include "core/headtohead/MatchJudgement.h"
#include "core/headtohead/MatchMember.h"
#include "core/headtohead/MatchRounds.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

// A half whose player strokes add up to total (-1: one hole missing).
CScoreHalf Half(int total) {
    // Spreads total over nine holes with the remainder on the first holes: 46 gives a six on hole
    // 1 and fives after it. For -1 the loop does not run and the strokes become eight fives with a
    // missing last hole.
    std::vector<int> strokes(9, total / 9);
    for (int i = 0; i < total % 9; ++i)
        ++strokes[i];
    if (total == -1) strokes = {5, 5, 5, 5, 5, 5, 5, 5, -1};
    return MakeHalf("ＯＵＴ", Nine(4), strokes);
}

// halves holds up to three half scores with -1 for unknown; handicap and points default to
// kNoHandicap and kNoAmount.
CScoreMatch Entry(const char* group, const char* name, std::array<int, 3> halves, int total = -1,
                  int handicap = kNoHandicap, std::int32_t points = kNoAmount) {
    CScoreMatch m;
    m.group = S(group);
    m.name = S(name);
    for (int i = 0; i < 3; ++i)
        m.halfScore[i] = static_cast<std::int16_t>(halves[i]);
    // When no total is given and the first half is known, the total is the sum of the known
    // halves: {44, 45, -1} gives 89. With no halves the given total is kept.
    if (total == -1 && halves[0] != -1) {
        total = 0;
        for (int h : halves)
            if (h != -1) total += h;
    }
    m.total = static_cast<std::int16_t>(total);
    m.handicap = static_cast<std::int16_t>(handicap);
    m.points = points;
    return m;
}

// Converts every cell of a page's rows from CP932 so whole tables compare against UTF-8 literals.
std::vector<std::vector<std::string>> Utf8(const std::vector<std::vector<std::string>>& rows) {
    auto out = rows;
    for (auto& r : out)
        for (auto& c : r)
            c = text::Cp932ToUtf8(c);
    return out;
}

const std::array<int, 3> kNoHalves{-1, -1, -1};

// Four rounds; the list shows them in the order R2, R1, R4, R3 (not date order), R3 unchecked.
//   R1 2024-05-01 Aコース 45+46: 山田 89 (hc 5, +1000), 鈴木 91 (-500), (非登録)田中 80,
//      佐藤 in another group with a total of 95 only.
//   R2 2024-06-01 Bコース 48+47: 佐藤 front nine 50 only, 山田 total 100 only, and 山田 again
//      in another group 47+48 with hc 2.
//   R3 2024-07-01 (unchecked) 山田.
//   R4 2024-08-01 Cコース without halves: 山田 total 90.
class HeadToHead : public ::testing::Test {
  protected:
    // Registered names come from two member lists; 田中 is in neither and is entered under the
    // "(非登録)" group.
    void SetUp() override {
        doc.members[0].names = {S("山田"), S("佐藤"), S("高橋")};
        doc.members[1].names = {S("鈴木")};

        CScore r1 = MakeRound(2024, 5, 1, "Aコース", {Half(45), Half(46)});
        r1.matches = {Entry("友人", "山田", {44, 45, -1}, -1, 5, 1000),
                      Entry("会社", "鈴木", {46, 45, -1}, -1, kNoHandicap, -500),
                      Entry("(非登録)", "田中", {40, 40, -1}),
                      Entry("友人", "佐藤", kNoHalves, 95)};
        CScore r2 = MakeRound(2024, 6, 1, "Bコース", {Half(48), Half(47)});
        // The default CScoreMatch among R2's entries has no name and adds no line to any page
        // below.
        r2.matches = {Entry("友人", "佐藤", {50, -1, -1}), Entry("友人", "山田", kNoHalves, 100),
                      CScoreMatch{}, Entry("友人", "山田", {47, 48, -1}, -1, 2)};
        CScore r3 = MakeRound(2024, 7, 1, "Aコース", {Half(40), Half(40)});
        r3.matches = {Entry("友人", "山田", {50, 50, -1}, -1, 0, 300)};
        CScore r4 = MakeRound(2024, 8, 1, "Cコース", {});
        r4.totalScore = -1; // as the score sheet leaves a round without halves
        r4.matches = {Entry("友人", "山田", kNoHalves, 90)};
        // Inserted by date, the rounds stand R1, R2, R3, R4 at indices 0 to 3.
        for (auto* r : {&r1, &r2, &r3, &r4})
            doc.InsertRoundByDate(*r);

        list.Fill(doc, 0);
        // Each line pairs a round index with its check mark, which gives the order R2, R1, R4 and
        // leaves R3 unchecked; CMatchRounds is built only after the lines are set.
        list.lines = {{1, true}, {0, true}, {3, true}, {2, false}};
        rounds = CMatchRounds(doc, list);
    }

    CGolfDoc doc;
    CRoundList list;
    CMatchRounds rounds;
};

} // namespace

// kind selects the judgement (the cases use 0 and 1), and totalScore of -1 marks the player's
// round total as unknown.
TEST(MatchJudgement, GuardsUnknownScores) {
    struct Case {
        const char* what;
        std::vector<int> halves; // player's half totals
        int totalScore;          // overrides the recomputed total when not 0
        std::array<int, 3> halfScore;
        int total, handicap, kind;
        int result, my, their, myHalves, theirHalves;
    };
    const Case cases[] = {
        {"front nine only", {44, 46}, 0, {45, -1, -1}, -1, kNoHandicap, 0, 0, 44, 45, 1, 1},
        {"all halves, a draw", {44, 46}, 0, {45, 45, -1}, -1, kNoHandicap, 0, 1, 90, 90, 2, 2},
        {"totals only", {44, 46}, 0, {-1, -1, -1}, 89, kNoHandicap, 0, 2, 90, 89, 2, 2},
        {"net with handicap", {46, 47}, 0, {-1, -1, -1}, 90, 5, 1, 0, 93, 90, 2, 2},
        {"gross ignores handicap", {46, 47}, 0, {-1, -1, -1}, 90, 5, 0, 2, 93, 90, 2, 2},
        {"net without handicap", {46, 47}, 0, {-1, -1, -1}, 90, kNoHandicap, 1, 2, 93, 90, 2, 2},
        {"player's half incomplete",
         {44, -1},
         0,
         {45, 46, -1},
         -1,
         kNoHandicap,
         0,
         3,
         -1,
         91,
         0,
         2},
        {"no player total", {}, -1, {-1, -1, -1}, 90, kNoHandicap, 0, 3, -1, 90, 0, 0},
        {"half scores, no halves", {}, -1, {45, 45, -1}, -1, kNoHandicap, 0, 3, -1, -1, 0, 0},
        {"no opponent score", {44, 46}, 0, {-1, -1, -1}, -1, kNoHandicap, 1, 3, 90, -1, 2, 0},
    };
    // myScore and theirScore show what was compared. With one opponent half only the player's
    // front 44 is used, with two halves the player's 90, and with totals only the full 90. A
    // missing player half gives -1, and the handicap changes the result only when kind is 1.
    for (const auto& c : cases) {
        std::vector<CScoreHalf> halves;
        for (int t : c.halves)
            halves.push_back(Half(t));
        CScore r = MakeRound(2024, 1, 1, "X", halves);
        if (c.totalScore != 0) r.totalScore = static_cast<std::int16_t>(c.totalScore);
        CScoreMatch m;
        m.name = "a";
        for (int i = 0; i < 3; ++i)
            m.halfScore[i] = static_cast<std::int16_t>(c.halfScore[i]);
        m.total = static_cast<std::int16_t>(c.total);
        m.handicap = static_cast<std::int16_t>(c.handicap);
        r.matches = {m};
        CMatchJudgement j = JudgeEntry(r, 0, c.kind);
        EXPECT_EQ(j.result, c.result) << c.what;
        EXPECT_EQ(j.myScore, c.my) << c.what;
        EXPECT_EQ(j.theirScore, c.their) << c.what;
        EXPECT_EQ(j.myHalves, c.myHalves) << c.what;
        EXPECT_EQ(j.theirHalves, c.theirHalves) << c.what;
    }
}

TEST_F(HeadToHead, StatusLine) {
    // With a line unchecked the status names the checked count and the total; once every line is
    // checked it gives the plain count.
    EXPECT_EQ(text::Cp932ToUtf8(rounds.StatusLine()),
              "ﾁｪｯｸのついた 3件のﾃﾞｰﾀが対象となります。（全 4件）");
    list.lines[3].checked = true;
    EXPECT_EQ(text::Cp932ToUtf8(CMatchRounds(doc, list).StatusLine()), "4件のﾃﾞｰﾀがあります。");
    // The rounds stand in list order with their list rows.
    ASSERT_EQ(rounds.Rounds().size(), 3u);
    // listRow is the row in the round list, so R2 is row 0 and R4 is row 2.
    EXPECT_EQ(rounds.Rounds()[0].listRow, 0);
    EXPECT_EQ(rounds.Rounds()[0].round->date, MakeDateKey(2024, 6, 1));
    EXPECT_EQ(rounds.Rounds()[2].listRow, 2);
    EXPECT_EQ(rounds.Rounds()[2].round->date, MakeDateKey(2024, 8, 1));
}

TEST_F(HeadToHead, ListLinesCountsAndPoints) {
    // Only opponents met in a checked round get a line; 高橋 is registered but never met, and R3 is
    // not seen.
    CMatchMember page(doc.members, rounds);
    ASSERT_EQ(page.Columns().size(), 9u);
    EXPECT_EQ(text::Cp932ToUtf8(page.Columns()[8].title), "ﾎﾟｲﾝﾄ");
    EXPECT_EQ(page.Columns()[6].width, 38);
    EXPECT_EQ(page.Columns()[1].align, EMatchAlign::Left);
    EXPECT_EQ(page.Columns()[7].align, EMatchAlign::Right);
    // 山田: together R2, R1, R4, other group R2; won R2 (100 vs 95), lost R1 (89 vs 91), drew
    // R2's other group (95 vs 95), R4 has no player score. 高橋 never met: not listed.
    // 佐藤: R2 front nine 48 vs 50 won, R1 other group 91 vs 95 won. 鈴木: one draw.
    using Rows = std::vector<std::vector<std::string>>;
    // Points use a thousands separator and show "*" when an opponent has none; the points label
    // adds every listed amount, 1000 - 500 = 500.
    EXPECT_EQ(Utf8(page.Rows()), (Rows{{"友人", "山田", "3", "1", "1", "1", "1", "50%", "1,000"},
                                       {"友人", "佐藤", "1", "1", "2", "0", "0", "100%", "*"},
                                       {"会社", "鈴木", "1", "0", "0", "0", "1", "0%", "-500"}}));
    EXPECT_EQ(text::Cp932ToUtf8(page.PointsLabel()), "ﾎﾟｲﾝﾄ累計：500");
    EXPECT_EQ(page.SortColumn(), CMatchMember::kTogether);
    EXPECT_FALSE(page.SortReversed());
}

TEST_F(HeadToHead, ListSortsByColumn) {
    CMatchMember page(doc.members, rounds);
    // Joins the names in row order so each sort is checked with one string.
    auto names = [&] {
        std::string s;
        for (int r = 0; r < page.RowCount(); ++r)
            s += text::Cp932ToUtf8(page.Line(r).name);
        return s;
    };
    // Clicking the current sort column reverses it.
    page.SortByColumn(CMatchMember::kTogether); // the initial column again: reversed
    EXPECT_EQ(names(), "佐藤鈴木山田");
    EXPECT_TRUE(page.SortReversed());
    page.SortByColumn(CMatchMember::kPoints); // a new column starts largest first
    EXPECT_EQ(names(), "山田鈴木佐藤");
    // Clicking kPoints again reverses it, yet 佐藤, who has no points, stays last in both
    // directions.
    page.SortByColumn(CMatchMember::kPoints); // lines without points stay last
    EXPECT_EQ(names(), "鈴木山田佐藤");
    page.SortByColumn(CMatchMember::kName); // byte order of the CP932 names
    EXPECT_EQ(names(), "佐藤山田鈴木");
    page.SortByColumn(CMatchMember::kGroup);
    EXPECT_EQ(names(), "山田佐藤鈴木");
    page.SortByColumn(CMatchMember::kGroup);
    EXPECT_EQ(names(), "鈴木山田佐藤");
    page.SortByColumn(CMatchMember::kWins);
    EXPECT_EQ(names(), "佐藤山田鈴木");
}

TEST(HeadToHeadList, DrawsDoNotLowerTheWinRate) {
    CGolfDoc doc;
    doc.members[0].names = {S("山田")};
    // All four rounds share one date; the player's 90 beats 95 once and draws three times.
    for (int theirs : {95, 90, 90, 90}) { // one win, three draws against 90
        CScore r = MakeRound(2024, 1, 1, "X", {Half(45), Half(45)});
        r.matches = {Entry("友人", "山田", kNoHalves, theirs)};
        doc.InsertRoundByDate(r);
    }
    CRoundList list;
    list.Fill(doc, 0);
    CMatchMember page(doc.members, CMatchRounds(doc, list));
    ASSERT_EQ(page.RowCount(), 1);
    // The rate is 100%, so the three draws are left out of the count it is taken over.
    EXPECT_EQ(page.CellText(0, CMatchMember::kWinRate), "100%");
    EXPECT_EQ(page.CellText(0, CMatchMember::kDraws), "3");
}

TEST(HeadToHeadList, NothingChecked) {
    CGolfDoc doc;
    doc.members[0].names = {S("山田")};
    CScore r = MakeRound(2024, 1, 1, "X", {Half(45)});
    r.matches = {Entry("友人", "山田", kNoHalves, 50, kNoHandicap, 100)};
    doc.InsertRoundByDate(r);
    CRoundList list;
    list.Fill(doc, 0);
    // Unchecking the only line leaves CMatchRounds empty, so no opponent is listed and the points
    // label says there are none.
    list.lines[0].checked = false;
    CMatchRounds rounds(doc, list);
    CMatchMember page(doc.members, rounds);
    EXPECT_EQ(page.RowCount(), 0);
    EXPECT_EQ(text::Cp932ToUtf8(page.PointsLabel()), "ﾎﾟｲﾝﾄ累計：なし");
    EXPECT_EQ(text::Cp932ToUtf8(rounds.StatusLine()),
              "ﾁｪｯｸのついた 0件のﾃﾞｰﾀが対象となります。（全 1件）");
    // A default-constructed CRoundList has no lines and gives the plain count of zero.
    EXPECT_EQ(text::Cp932ToUtf8(CMatchRounds(doc, CRoundList{}).StatusLine()),
              "0件のﾃﾞｰﾀがあります。");
}

TEST_F(HeadToHead, DetailRowsAveragesAndSummary) {
    // The last argument includes meetings in another group; here it is on, so R2 gives a companion
    // row and an other-group row.
    CMatchCourse page(rounds, S("友人"), S("山田"), true);
    ASSERT_EQ(page.Columns().size(), 7u);
    EXPECT_EQ(text::Cp932ToUtf8(page.Columns()[3].title), "ﾌﾟﾚｲﾔｰ");
    EXPECT_EQ(page.Columns()[1].width, 140);
    // Averages per 18 holes: player 95 + 95 + 91 over 6 halves = 93.66; opponent 100 + 95 + 89
    // over 6 halves = 94.66 (R4's total of 90 comes without halves and stays out).
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Utf8(page.Rows()), (Rows{{"■平均■", "", "", "93.66", "94.66", "", ""},
                                       {"2024-06-01", "Bコース", "同伴", "95", "100", "*", "*"},
                                       {"2024-06-01", "Bコース", "他組", "95", "95", "2", "*"},
                                       {"2024-05-01", "Aコース", "同伴", "91", "89", "5", "1,000"},
                                       {"2024-08-01", "Cコース", "同伴", "*", "90", "*", "*"}}));
    using C = EMatchColor;
    std::vector<C> gross, net;
    for (int r = 0; r < page.RowCount(); ++r) {
        // Row 0 is the average row and the last row is R4, where the player has no score; both
        // take no colour under either judgement.
        gross.push_back(page.Color(r, kJudgeGross));
        net.push_back(page.Color(r, kJudgeNet));
    }
    EXPECT_EQ(gross, (std::vector<C>{C::None, C::Win, C::Draw, C::Loss, C::None}));
    EXPECT_EQ(net, (std::vector<C>{C::None, C::Win, C::Win, C::Win, C::None}));
    // Handicap games: 95 - 2 - 95 < 0 and 91 - 5 - 89 < 0 are both wins; gross counts stay.
    EXPECT_EQ(text::Cp932ToUtf8(page.SummaryLine()),
              "ﾗｳﾝﾄﾞ数：4 （1勝1敗1分）   ﾊﾝﾃﾞ戦：2 （2勝0敗0分）   ﾎﾟｲﾝﾄ：1,000");
    // Data gives no record for the average row; for record rows it gives the round's list row.
    EXPECT_EQ(page.Data(0), nullptr);
    ASSERT_NE(page.Data(3), nullptr);
    EXPECT_EQ(page.Data(3)->listRow, 1);
    EXPECT_EQ(page.Data(4)->listRow, 2);
}

TEST_F(HeadToHead, DetailWithoutOtherGroups) {
    CMatchCourse page(rounds, S("友人"), S("山田"), false);
    ASSERT_EQ(page.RowCount(), 4);
    // Without other groups, R2's other-group row is dropped, which leaves four rows and four
    // halves in each average.
    EXPECT_EQ(page.CellText(0, CMatchCourse::kPlayer), "93.00");   // (95 + 91) * 200 / 4
    EXPECT_EQ(page.CellText(0, CMatchCourse::kOpponent), "94.50"); // (100 + 89) * 200 / 4
    EXPECT_EQ(text::Cp932ToUtf8(page.SummaryLine()),
              "ﾗｳﾝﾄﾞ数：3 （1勝1敗0分）   ﾊﾝﾃﾞ戦：1 （1勝0敗0分）   ﾎﾟｲﾝﾄ：1,000");
}

TEST_F(HeadToHead, DetailOfUnregisteredAndUnknownOpponents) {
    // 田中 appears only in R1, where the player's 91 loses to 80 in gross; with no handicap and no
    // points, the handicap count is zero and points read as none.
    CMatchCourse tanaka(rounds, S("(非登録)"), S("田中"), true);
    ASSERT_EQ(tanaka.RowCount(), 2);
    EXPECT_EQ(tanaka.CellText(1, CMatchCourse::kOpponent), "80");
    EXPECT_EQ(tanaka.Color(1, kJudgeGross), EMatchColor::Loss);
    EXPECT_EQ(text::Cp932ToUtf8(tanaka.SummaryLine()),
              "ﾗｳﾝﾄﾞ数：1 （0勝1敗0分）   ﾊﾝﾃﾞ戦：0 （0勝0敗0分）   ﾎﾟｲﾝﾄ：なし");

    CMatchCourse nobody(rounds, S("友人"), S("高橋"), true);
    // An opponent never met gets only the average row, which shows 0.00 rather than failing on a
    // count of zero.
    EXPECT_EQ(Utf8(nobody.Rows()),
              (std::vector<std::vector<std::string>>{{"■平均■", "", "", "0.00", "0.00", "", ""}}));

    // An empty name leaves the page unfilled, with no rows and an empty summary.
    CMatchCourse empty(rounds, S("友人"), "", true);
    EXPECT_FALSE(empty.IsFilled());
    EXPECT_EQ(empty.RowCount(), 0);
    EXPECT_EQ(empty.SummaryLine(), "");
}

TEST_F(HeadToHead, DetailSortsKeepTheAverageOnTop) {
    CMatchCourse page(rounds, S("友人"), S("山田"), true);
    // Joins one column's cell text, row by row and ending in "|", so the whole order is checked in
    // one string.
    auto column = [&](int c) {
        std::string s;
        for (int r = 0; r < page.RowCount(); ++r)
            s += text::Cp932ToUtf8(page.CellText(r, c)) + "|";
        return s;
    };
    // Builds a string from each record row's list row, with "c" for a companion row and "o" for an
    // other-group row.
    auto rowsOf = [&] { // list row and kind of each record row
        std::string s;
        for (int r = 1; r < page.RowCount(); ++r)
            s += std::to_string(page.Data(r)->listRow) + (page.Data(r)->companion ? "c" : "o");
        return s;
    };
    // Before any click the records follow the round list, and within R2 the companion row comes
    // before the other-group row.
    EXPECT_EQ(rowsOf(), "0c0o1c2c"); // round-list order before any click
    page.SortByColumn(CMatchCourse::kPlayer);
    // Every sort keeps the average row at the top, and records whose value is "*" stay at the
    // bottom in both directions.
    EXPECT_EQ(column(CMatchCourse::kPlayer), "93.66|91|95|95|*|");
    EXPECT_EQ(rowsOf(), "1c0c0o2c");
    page.SortByColumn(CMatchCourse::kPlayer);
    EXPECT_EQ(column(CMatchCourse::kPlayer), "93.66|95|95|91|*|");
    page.SortByColumn(CMatchCourse::kHandicap);
    EXPECT_EQ(column(CMatchCourse::kHandicap), "|5|2|*|*|");
    page.SortByColumn(CMatchCourse::kHandicap);
    EXPECT_EQ(column(CMatchCourse::kHandicap), "|2|5|*|*|");
    page.SortByColumn(CMatchCourse::kDate);
    EXPECT_EQ(column(CMatchCourse::kDate), "■平均■|2024-08-01|2024-06-01|2024-06-01|2024-05-01|");
    page.SortByColumn(CMatchCourse::kKind);
    EXPECT_EQ(rowsOf(), "0c1c2c0o");
    page.SortByColumn(CMatchCourse::kCourse);
    page.SortByColumn(CMatchCourse::kCourse);
    EXPECT_EQ(column(CMatchCourse::kCourse), "|Cコース|Bコース|Bコース|Aコース|");
    // After the course sort, row 1 holds R4, so its colour is None: the colours move with their
    // rows.
    EXPECT_EQ(page.Color(1, kJudgeGross), EMatchColor::None); // the colours follow the rows
    page.SortByColumn(CMatchCourse::kOpponent);
    EXPECT_EQ(column(CMatchCourse::kOpponent), "94.66|89|90|95|100|");
    page.SortByColumn(CMatchCourse::kPoints);
    EXPECT_EQ(column(CMatchCourse::kPoints), "|1,000|*|*|*|");
}
