/*
 * Tests the round list, which shows one line per round of a document. It covers sorting by sort
 * kind and by column header clicks, keeping round indices right as rounds are inserted and
 * removed, the selection and check commands, collecting checked rounds by year scope, and the
 * column chooser dialog. Each line holds an index into doc.rounds with checked and selected flags,
 * so results are read back as round indices in display order through RoundsOf. Most tests push
 * default rounds straight into doc.rounds and edit only the fields a case needs.
 */
#include "core/roundlist/RoundList.h"
#include "core/roundlist/ColumnChoice.h"
#include "core/roundlist/ColumnTable.h"
#include "support/Builders.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace ll;
using namespace ll::test;

namespace {

std::vector<int> RoundsOf(const CRoundList& list) {
    std::vector<int> v;
    for (const auto& l : list.lines)
        v.push_back(l.round);
    return v;
}

// By the notes on Recovery, every hole here has 4 strokes and 2 putts, which counts as a green
// hit.
CScoreHalf Half(const char* name = "OUT") {
    return MakeHalf(name, Nine(4), Nine(4), Nine(2));
}

// Recovery rates: every green hit (0), one missed and saved (100%), two missed one saved (50%).
CScore Recovery(int kind) {
    CScore r;
    r.halves = {Half()};
    if (kind >= 1) r.halves[0].putts[0][0] = 1;   // 4 strokes, 1 putt: missed, saved
    if (kind >= 2) r.halves[0].strokes[0][1] = 5; // 5 strokes, 2 putts: missed
    // A negative kind sets every putt to -1, which is the not-entered case.
    if (kind < 0) r.halves[0].putts[0].fill(-1);
    return r;
}

CScore Sand(std::array<std::int8_t, 9> bunker) {
    CScore r;
    r.halves = {Half()};
    r.halves[0].bunker = bunker;
    return r;
}

// One row of the sort table: the sort kind number, one edit per round, and the expected order for
// each direction.
struct CSortCase {
    const char* what;
    int kind;
    std::vector<std::function<void(CScore&)>> rounds; // round i = what edit i makes
    std::vector<int> ascending;                       // round indices after one click
    std::vector<int> reversed;                        // after a second click
    // This value is passed straight to SortByKind. Only the "date oldest first" case sets 0, and
    // that turns the date kind's order around.
    int dateDir = 1;
};

// Builds a setter through a pointer to member so each case edits one field. T is spelled out, as
// in Set<std::int16_t>, where a literal's type differs from the field's.
template <class T> std::function<void(CScore&)> Set(T CScore::*field, T v) {
    return [field, v](CScore& r) { r.*field = v; };
}

std::function<void(CScore&)> Halves(int n) {
    return [n](CScore& r) {
        r.halves.clear();
        for (int i = 0; i < n; ++i)
            r.halves.push_back(Half());
    };
}

std::function<void(CScore&)> Text(CText CScore::*field, const char* utf8) {
    return [field, utf8](CScore& r) { r.*field = S(utf8); };
}

std::function<void(CScore&)> Companion(const char* name, int total) {
    return [name, total](CScore& r) {
        r.matches[0].name = S(name);
        r.matches[0].total = static_cast<std::int16_t>(total);
    };
}

} // namespace

TEST(RoundListSort, EveryFamilyBothDirections) {
    using R = CScore;
    // Two halves, with the back half's putt total overwritten. -1 marks it as not entered, which
    // sorts before a round that has no back half at all in both directions: 3, 2, 1, 0 and 2, 3,
    // 1, 0.
    auto backPutts = [](int v) {
        return [v](CScore& r) {
            r.halves = {Half(), Half("IN")};
            r.halves[1].puttsTotal[0] = static_cast<std::int16_t>(v);
        };
    };
    const CSortCase cases[] = {
        {"No: checked first", 0, {{}, {}, {}}, {1, 2, 0}, {0, 1, 2}},
        {"date newest first",
         1,
         {Set(&R::date, MakeDateKey(2011, 1, 1)), Set(&R::date, MakeDateKey(2012, 1, 1)),
          Set(&R::date, MakeDateKey(2010, 5, 5))},
         {1, 0, 2},
         {2, 0, 1}},
        {"date oldest first",
         1,
         {Set(&R::date, MakeDateKey(2011, 1, 1)), Set(&R::date, MakeDateKey(2012, 1, 1)),
          Set(&R::date, MakeDateKey(2010, 5, 5))},
         {2, 0, 1},
         {1, 0, 2},
         0},
        {"weather index",
         2,
         {Set<std::int16_t>(&R::weather, 4), Set<std::int16_t>(&R::weather, 1)},
         {1, 0},
         {0, 1}},
        {"comment, empty last",
         4,
         {Text(&R::comment, "b"), Text(&R::comment, ""), Text(&R::comment, "a")},
         {2, 0, 1},
         {0, 2, 1}},
        {"course bytes unsigned",
         5,
         {Text(&R::course, "ア"), Text(&R::course, "Z"), Text(&R::course, "A")},
         {2, 1, 0},
         {0, 1, 2}},
        {"green descending", 6, {Text(&R::green, "A"), Text(&R::green, "B")}, {1, 0}, {0, 1}},
        {"score ascending, nothing last",
         10,
         {Set<std::int16_t>(&R::totalScore, 90), Set<std::int16_t>(&R::totalScore, -1),
          Set<std::int16_t>(&R::totalScore, 80)},
         {1, 2, 0},
         {0, 2, 1}},
        {"putts, not entered last",
         11,
         {Set<std::int16_t>(&R::totalPutts, 30), Set<std::int16_t>(&R::totalPutts, -1),
          Set<std::int16_t>(&R::totalPutts, 28)},
         {2, 0, 1},
         {0, 2, 1}},
        {"OB descending, not entered last",
         12,
         {Set<std::int16_t>(&R::totalOB, 1), Set<std::int16_t>(&R::totalOB, -1),
          Set<std::int16_t>(&R::totalOB, 3)},
         {2, 0, 1},
         {0, 2, 1}},
        {"front name, missing half last",
         20,
         {[](R& r) { r.halves = {Half("B")}; }, Halves(0), [](R& r) { r.halves = {Half("A")}; }},
         {2, 0, 1},
         {0, 2, 1}},
        {"extra score, rounds without it last",
         33,
         {Halves(2),
          [](R& r) {
              // Rounds 1 and 2 have a third half with totals 40 and 38. Round 0 has only two
              // halves, so it has no extra score and stays last in both directions.
              r.halves = {Half(), Half(), Half()};
              r.halves[2].strokesTotal[0] = 40;
          },
          [](R& r) {
              r.halves = {Half(), Half(), Half()};
              r.halves[2].strokesTotal[0] = 38;
          }},
         {2, 1, 0},
         {1, 2, 0}},
        {"back putts: not entered, then missing half, last",
         28,
         {Halves(1), backPutts(-1), backPutts(16), backPutts(14)},
         {3, 2, 1, 0},
         {2, 3, 1, 0}},
        {"JGA handicap, none last",
         38,
         {Set<std::int16_t>(&R::jgaHandicap, 100), Set<std::int16_t>(&R::jgaHandicap, 32767),
          Set<std::int16_t>(&R::jgaHandicap, -20)},
         {2, 0, 1},
         {0, 2, 1}},
        {"FGOLF rating, negative last",
         45,
         {Set<std::int16_t>(&R::fgolfCourseRating, 700),
          Set<std::int16_t>(&R::fgolfCourseRating, -1),
          Set<std::int16_t>(&R::fgolfCourseRating, 0)},
         {2, 0, 1},
         {0, 2, 1}},
        {"card submitted first",
         42,
         {Set<std::uint8_t>(&R::jgaCardSubmitted, 0), Set<std::uint8_t>(&R::jgaCardSubmitted, 1)},
         {1, 0},
         {0, 1}},
        {"par keep descending, not entered last",
         48,
         {[](R& r) {
              // One hole at 6 strokes lowers this round below round 2's all-4 half, so with the
              // descending order round 2 comes first.
              r.halves = {Half()};
              r.halves[0].strokes[0][0] = 6;
          },
          Halves(0), Halves(1)},
         {2, 0, 1},
         {0, 2, 1}},
        {"recovery: All ParOn first, not entered last",
         52,
         {[](R& r) { r = Recovery(2); }, [](R& r) { r = Recovery(-1); },
          [](R& r) { r = Recovery(0); }, [](R& r) { r = Recovery(1); }},
         {2, 3, 0, 1},
         {0, 3, 2, 1}},
        {"sand save: NoBunker, then not entered, last",
         54,
         {[](R& r) {
              // Expected order: round 3 (one bunker hole), then round 0 (two bunker holes), then
              // round 2 (no bunker), then round 1, where every entry is -1.
              r = Sand({1, 2, 0, 0, 0, 0, 0, 0, 0});
          },
          [](R& r) {
              r = Sand({-1, -1, -1, -1, -1, -1, -1, -1, -1});
          },
          [](R& r) {
              r = Sand({0, 0, 0, 0, 0, 0, 0, 0, 0});
          },
          [](R& r) {
              r = Sand({1, 0, 0, 0, 0, 0, 0, 0, 0});
          }},
         {3, 0, 2, 1},
         {0, 3, 2, 1}},
        {"chip-ins descending, not entered last",
         61,
         {[](R& r) {
              // Round 0 has no putts entered. Round 1's single 0-putt hole gives it the lead, and
              // round 2 has none.
              r.halves = {Half()};
              r.halves[0].putts[0].fill(-1);
          },
          [](R& r) {
              r.halves = {Half()};
              r.halves[0].putts[0][0] = 0;
          },
          Halves(1)},
         {1, 2, 0},
         {2, 1, 0}},
        {"score difference descending, none last",
         66,
         {[](R& r) {
              // Only round 0 has a differing back total. Round 1, with one half, has no difference
              // and sorts last both ways.
              r.halves = {Half(), Half()};
              r.halves[1].strokesTotal[0] = 41;
          },
          Halves(1), Halves(2)},
         {2, 0, 1},
         {0, 2, 1}},
        {"companion name, empty last",
         69,
         {Companion("B", 90), Companion("", 80), Companion("A", 85)},
         {2, 0, 1},
         {0, 2, 1}},
        {"companion score: negative, then empty name, last",
         70,
         {Companion("B", 90), Companion("", 80), Companion("C", -1), Companion("A", 85)},
         {3, 0, 2, 1},
         {0, 3, 2, 1}},
        {"play fee descending, none last",
         77,
         {Set<std::int32_t>(&R::playFee, 5000), Set<std::int32_t>(&R::playFee, kNoAmount),
          Set<std::int32_t>(&R::playFee, 12000)},
         {2, 0, 1},
         {0, 2, 1}},
        {"points ascending, none last",
         78,
         {[](R& r) { r.matches[0].points = 500; }, {}, [](R& r) { r.matches[1].points = -100; }},
         {2, 0, 1},
         {0, 2, 1}},
        {"diary ascending, empty last",
         79,
         {Text(&R::diary, "b"), Text(&R::diary, ""), Text(&R::diary, "a")},
         {2, 0, 1},
         {0, 2, 1}},
    };
    for (const auto& c : cases) {
        CGolfDoc doc;
        for (const auto& edit : c.rounds) {
            CScore r;
            // A case slot written as {} leaves the round at its defaults.
            if (edit) edit(r);
            doc.rounds.push_back(r);
        }
        CRoundList list;
        list.Fill(doc, 0);
        if (c.kind == 0) list.lines[0].checked = false;
        // The copy is taken before sorting, so both directions start from the same Fill order.
        CRoundList reversed = list;
        list.SortByKind(doc, c.kind, false, c.dateDir);
        EXPECT_EQ(RoundsOf(list), c.ascending) << c.what;
        reversed.SortByKind(doc, c.kind, true, c.dateDir);
        EXPECT_EQ(RoundsOf(reversed), c.reversed) << c.what << " (reverse)";
    }
}

TEST(RoundListSort, HeaderClicksAndDateSort) {
    CGolfDoc doc;
    for (int s : {90, 80, 100}) {
        CScore r;
        // The days 9, 8 and 10 follow the scores, so newest first gives 2, 0, 1 and ascending
        // score gives 1, 0, 2.
        r.date = MakeDateKey(2012, 1, s / 10);
        r.totalScore = static_cast<std::int16_t>(s);
        doc.rounds.push_back(r);
    }
    const std::vector<int> order{kColNo, kColDate, kColTotalScore};
    CRoundList list;
    list.Fill(doc, 0);
    // sortPosition records where the date column sits in order: position 1 here.
    list.SortListByDate(doc, order, 1);
    EXPECT_EQ(RoundsOf(list), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(list.sortPosition, 1);
    // The column argument is a position in order, so 2 means kColTotalScore.
    list.SortByColumn(doc, order, 2, 1); // score ascending
    EXPECT_EQ(RoundsOf(list), (std::vector<int>{1, 0, 2}));
    list.SortByColumn(doc, order, 2, 1); // again: reversed
    EXPECT_TRUE(list.sortReverse);
    EXPECT_EQ(RoundsOf(list), (std::vector<int>{2, 0, 1}));
    list.SortByColumn(doc, order, 1, 1); // another column clears the flag
    EXPECT_FALSE(list.sortReverse);
    list.SortByColumn(doc, order, 1, 1); // date clicked again: oldest first
    EXPECT_EQ(RoundsOf(list), (std::vector<int>{1, 0, 2}));
    // The date sort always restores newest first and clears the reverse flag left by the header
    // clicks.
    list.SortListByDate(doc, order, 1);
    EXPECT_FALSE(list.sortReverse);
    EXPECT_EQ(RoundsOf(list), (std::vector<int>{2, 0, 1}));

    // No date column shown: the date sort leaves the list alone.
    CRoundList plain;
    plain.Fill(doc, 0);
    plain.SortListByDate(doc, {kColNo, kColTotalScore}, 1);
    EXPECT_EQ(RoundsOf(plain), (std::vector<int>{0, 1, 2}));

    // The selection's sort step never toggles: checked lines come first every time.
    list.lines[0].checked = false;
    // lines[0] now holds round 2, unchecked, and the same order after two calls shows that the
    // second call does not reverse.
    list.SortByFirstColumn(doc, order, 1);
    list.SortByFirstColumn(doc, order, 1);
    EXPECT_EQ(RoundsOf(list), (std::vector<int>{0, 1, 2}));
}

TEST(RoundList, InsertAndRemoveShiftIndices) {
    CGolfDoc doc;
    doc.rounds.resize(3);
    doc.rounds[1].unchecked = 1;
    CRoundList list;
    list.Fill(doc, 0);
    std::reverse(list.lines.begin(), list.lines.end()); // display order 2, 1, 0
    // The document gets the new round at index 1 first. InsertListItem then raises every line
    // index at or above 1, so 2, 1, 0 becomes 3, 2, 0, and the new round's line goes in at display
    // position 0.
    doc.rounds.insert(doc.rounds.begin() + 1, CScore());
    doc.rounds[1].unchecked = 1;
    list.InsertListItem(doc, 1, 0, 1); // stored flag counts with SaveCheck 1
    EXPECT_EQ(RoundsOf(list), (std::vector<int>{1, 3, 2, 0}));
    EXPECT_FALSE(list.lines[0].checked);
    // Position 99 is past the end, so the line is appended and no index shifts.
    list.InsertListItem(doc, 4, 99, 0); // at the end: nothing shifts, checked
    EXPECT_EQ(RoundsOf(list), (std::vector<int>{1, 3, 2, 0, 4}));
    EXPECT_TRUE(list.lines[4].checked);
    // Removing round 2 drops its line and lowers the higher indices: 3 becomes 2 and 4 becomes 3.
    list.RemoveRoundLine(2);
    EXPECT_EQ(RoundsOf(list), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(list.PositionOfRound(0), 2);
}

TEST(RoundList, SelectionAndCheckCommands) {
    CGolfDoc doc;
    doc.rounds.resize(4);
    CRoundList list;
    list.Fill(doc, 0);
    // With no selection SetChecks works on every line, and it returns how many lines actually
    // changed.
    EXPECT_EQ(list.SetChecks(false), 4); // nothing selected: every line
    list.lines[1].selected = list.lines[3].selected = true;
    EXPECT_EQ(list.SetChecks(true), 2);
    EXPECT_EQ(list.CheckedCount(), 2);
    // Both selected lines are already checked, so nothing changes and it returns 0.
    EXPECT_EQ(list.SetChecks(true), 0);
    // Inverting a selection of {1, 3} leaves 0 and 2 selected.
    list.InvertSelection();
    EXPECT_EQ(list.FirstSelected(), 0);
    EXPECT_FALSE(list.lines[1].selected);
    list.ClearSelection();
    EXPECT_FALSE(list.AnySelected());
    list.SelectAll();
    EXPECT_EQ(list.SetChecks(false), 2);
    list.SelectOnly(2);
    EXPECT_EQ(list.FirstSelected(), 2);
    EXPECT_FALSE(list.lines[3].selected);

    // Unchecked lines are written to their rounds as unchecked = 1. Fill with 1 reads that flag
    // back, and Fill with 0 ignores it.
    list.CopyChecksToRounds(doc);
    EXPECT_EQ(doc.rounds[0].unchecked, 1);
    CRoundList reloaded;
    reloaded.Fill(doc, 1);
    EXPECT_EQ(reloaded.CheckedCount(), 0);
    reloaded.Fill(doc, 0);
    EXPECT_EQ(reloaded.CheckedCount(), 4);
}

TEST(CollectCheckedRounds, ScopesWithYearChange) {
    CGolfDoc doc;
    for (auto [y, m] : {std::pair{2010, 6}, {2011, 3}, {2011, 12}, {2012, 1}})
        doc.rounds.push_back(MakeRound(y, m, 1, "C", {}));
    CRoundList list;
    list.Fill(doc, 0);
    std::reverse(list.lines.begin(), list.lines.end());
    list.lines[1].checked = false; // 2011-12
    // Each result is packed as year * 100 + month, e.g. 201103 for March 2011.
    auto dates = [&](int scope, CDate today, int yearChange) {
        std::vector<int> out;
        for (const CScore* r :
             CollectCheckedRounds(doc, list, scope, CurrentYear(today, yearChange)))
            out.push_back(DateKeyYear(r->date) * 100 + DateKeyMonth(r->date));
        return out;
    };
    // The list shows newest first, yet the rounds come back oldest first. With yearChange 1, 15
    // January 2012 still counts as 2011 while 1 February 2012 counts as 2012. Scope 1 takes the
    // current year, scope 2 the one before, and the unchecked 2011-12 round never appears.
    EXPECT_EQ(dates(0, {2012, 1, 15}, 0), (std::vector<int>{201006, 201103, 201201}));
    EXPECT_EQ(dates(1, {2012, 1, 15}, 0), (std::vector<int>{201201}));
    EXPECT_EQ(dates(1, {2012, 1, 15}, 1), (std::vector<int>{201103}));
    EXPECT_EQ(dates(2, {2012, 1, 15}, 1), (std::vector<int>{201006}));
    EXPECT_EQ(dates(1, {2012, 2, 1}, 1), (std::vector<int>{201201}));
}

// The quick paths give exactly what the exchange sort gives, ties included.
TEST(CollectCheckedRounds, SameOrderAsTheExchangeSort) {
    std::mt19937 rng(7);
    for (int trial = 0; trial < 600; ++trial) {
        CGolfDoc doc;
        // Mostly short lists; every 25th a long one with few dates (long runs of equal dates).
        int n = 1 + static_cast<int>(rng() % (trial % 25 == 0 ? 400 : trial % 2 ? 12 : 60));
        int spread = 1 + static_cast<int>(rng() % (trial % 25 == 0 ? 6 : 20));
        for (int i = 0; i < n; ++i) {
            CScore r;
            r.date = static_cast<std::int32_t>(rng() % spread);
            doc.rounds.push_back(r);
        }
        CRoundList list;
        list.Fill(doc, 0);
        std::shuffle(list.lines.begin(), list.lines.end(), rng);
        auto newestFirst = [&](auto& a, auto& b) {
            return doc.rounds[a.round].date > doc.rounds[b.round].date;
        };
        if (trial % 3 == 0) // the list sorted by date, newest first
            std::stable_sort(list.lines.begin(), list.lines.end(), newestFirst);
        if (trial % 3 == 1) { // two such runs, as after sorting by the check column
            auto mid = list.lines.begin() + list.Size() / 2;
            std::stable_sort(list.lines.begin(), mid, newestFirst);
            std::stable_sort(mid, list.lines.end(), newestFirst);
        }
        std::vector<const CScore*> expect;
        for (const auto& l : list.lines)
            expect.push_back(&doc.rounds[l.round]);
        // The reference order is an exchange sort by ascending date over the display order. It is
        // not stable, so the collected order must match its exact tie order, not a stable sort's.
        for (std::size_t i = 0; i < expect.size(); ++i)
            for (std::size_t j = i + 1; j < expect.size(); ++j)
                if (expect[j]->date < expect[i]->date) std::swap(expect[i], expect[j]);
        // Scope 0 takes every checked line, so the year 2000 filters nothing out.
        EXPECT_EQ(CollectCheckedRounds(doc, list, 0, 2000), expect) << trial;
    }
}

TEST(ColumnChoice, DialogOperations) {
    // Kinds 0, 1 and 5 start out shown, and the other 77 of the 80 kinds are available in kind
    // order.
    CColumnChoice c({0, 1, 5});
    EXPECT_EQ(c.Available().size(), 77u);
    EXPECT_EQ(c.Available()[0], 2);
    // Two available kinds added while the third shown row is selected.
    auto placed = c.Add({1, 0}, 2); // kinds 3 and 2, taken from the top: 2 then 3
    EXPECT_EQ(c.Shown(), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(placed, (std::vector<int>{2, 3}));
    EXPECT_EQ(c.Available()[0], 4);
    c.Add({0}, -1); // nothing selected in the shown list: at the end
    EXPECT_EQ(c.Shown().back(), 4);
    // Remove takes shown positions. Kinds 1 and 3 go back into the available list in kind order.
    c.Remove({1, 3});
    EXPECT_EQ(c.Shown(), (std::vector<int>{0, 2, 5, 4}));
    EXPECT_EQ(c.Available()[0], 1);
    EXPECT_EQ(c.Available()[1], 3);
    EXPECT_EQ(c.MoveUp({2, 3}), 1);
    EXPECT_EQ(c.Shown(), (std::vector<int>{0, 5, 2, 4}));
    // The top row cannot move up, and the returned position stays 0.
    EXPECT_EQ(c.MoveUp({0}), 0);
    EXPECT_EQ(c.MoveDown({3}), 3);
    // An empty selection returns -1.
    EXPECT_EQ(c.MoveDown({}), -1);
    c.Remove({0, 1, 2, 3});
    // With no column shown the choice cannot be accepted, and all 80 kinds are available again.
    EXPECT_FALSE(c.CanAccept());
    EXPECT_EQ(c.Available().size(), 80u);
    // Reset restores kDefaultColumnOrder, which leaves 60 of the 80 kinds available.
    c.Reset();
    EXPECT_EQ(c.Shown().size(), kDefaultColumnOrder.size());
    EXPECT_EQ(c.Available().size(), 60u);
    EXPECT_TRUE(c.CanAccept());
}
