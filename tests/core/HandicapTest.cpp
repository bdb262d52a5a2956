/*
 * Tests the handicap code: the JGA handicap from the ten newest differentials, the control-gross
 * cells for page and file, the FGOLF course rating, the first and revised FGOLF declarations, the
 * member and user edit dialogs, and the name and handicap text helpers. Helpers in anonymous
 * namespaces build the rounds. JgaRounds turns date-and-differential specs into CScore values, and
 * Recent dates them on consecutive February 2024 days. FgolfRound makes a rated 6500-yard round
 * with a chosen gross, and DeclaredRounds makes rounds that already carry an FGOLF handicap.
 * Results are checked against addresses obtained through Ptrs, so each CScore vector is kept in a
 * named variable while its result is inspected. kToday fixes the reference date for the two-year
 * window.
 */
#include "core/datafile/GolfDoc.h"
#include "core/handicap/ControlCells.h"
#include "core/handicap/FGolfDeclaration.h"
#include "core/handicap/FGolfMember.h"
#include "core/handicap/HandicapText.h"
#include "core/handicap/JgaHandicap.h"
#include "core/handicap/JgaUser.h"
#include "core/text/ReportText.h"
#include "support/Builders.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

// Returns the address of each element in order, so the vector must stay alive and unresized while
// the pointers are used; where a temporary vector is passed, only sizes are read within the same
// full expression.
std::vector<const CScore*> Ptrs(const std::vector<CScore>& rounds) {
    std::vector<const CScore*> p;
    for (const auto& r : rounds)
        p.push_back(&r);
    return p;
}

// One JGA round spec: the date parts, the differential in tenths (100 is 10.0), and whether the
// card was submitted, which defaults to true so the brace initialisers can leave it out.
struct CJgaRound {
    int y, m, d;
    int diff;
    bool card = true;
};

// Keeps the spec order and fills only the date key, the differential narrowed to int16 and the
// card flag as 1 or 0; every other CScore field stays default.
std::vector<CScore> JgaRounds(std::vector<CJgaRound> spec) {
    std::vector<CScore> out;
    for (const auto& s : spec) {
        CScore r;
        r.date = MakeDateKey(s.y, s.m, s.d);
        r.jgaDifferential = static_cast<std::int16_t>(s.diff);
        r.jgaCardSubmitted = s.card ? 1 : 0;
        out.push_back(r);
    }
    return out;
}

// Ten rounds in 2024 (oldest first) with the given differentials.
std::vector<CJgaRound> Recent(std::vector<int> diffs) {
    // The first value gets day 1, so it is the oldest round; ten values run from 2024-02-01 to
    // 2024-02-10, all well inside two years of kToday.
    std::vector<CJgaRound> v;
    int day = 1;
    for (int d : diffs)
        v.push_back({2024, 2, day++, d});
    return v;
}

// Two years before this date is 2022-03-15, which the default options still take while 2022-03-14
// falls out.
const CDate kToday{2024, 3, 15};

} // namespace

// Sums are of five differentials in tenths and the result is in tenths. The cases pin the
// rounding: 3 x 0.96 / 5 = 0.576 gives 1 but 0.384 gives 0, 2604 gives 499.97 and so 500, and 2610
// or more stops at 500. On the negative side -52 gives -9.98 and so -10.
TEST(Handicap, SumToHandicapInSinglePrecision) {
    struct Case {
        int sum, tenths;
    } cases[] = {
        {600, 115},  {610, 117},  {0, 0},      {2, 0},     {3, 1},
        {2604, 500}, {2610, 500}, {3000, 500}, {-55, -11}, {-52, -10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HandicapFromSum(c.sum), c.tenths) << c.sum;
}

// taken lists the rounds newest first, so the five lowest values, given as the five oldest days,
// land in positions 5 to 9 of counted.
TEST(JgaHandicap, TakesTheTenNewestAndCountsTheFiveLowest) {
    // 100..140 are the five lowest: S = 600, 600 x 0.96 / 5 = 115.2.
    auto rounds = JgaRounds(Recent({140, 100, 130, 110, 120, 200, 210, 220, 230, 240}));
    auto r = ComputeJgaHandicap(Ptrs(rounds), {}, kToday);
    EXPECT_EQ(r.handicap, 115);
    ASSERT_EQ(r.taken.size(), 10u);
    EXPECT_EQ(r.taken.front(), &rounds.back()); // newest first
    EXPECT_EQ(r.counted,
              (std::vector<bool>{false, false, false, false, false, true, true, true, true, true}));

    // An eleventh, older round is ignored even with the lowest differential.
    auto spec = Recent({140, 100, 130, 110, 120, 200, 210, 220, 230, 240});
    // Inserted at the front with a January date, the -5.0 round is the oldest of eleven; only the
    // ten newest are taken, so its address is absent from taken and the handicap stays 115.
    spec.insert(spec.begin(), {2024, 1, 5, -50});
    auto eleven = JgaRounds(spec);
    r = ComputeJgaHandicap(Ptrs(eleven), {}, kToday);
    EXPECT_EQ(r.handicap, 115);
    EXPECT_EQ(std::count(r.taken.begin(), r.taken.end(), &eleven.front()), 0);
}

TEST(JgaHandicap, EqualHighestSetsTheMoreRecentAside) {
    // The fifth highest value appears twice: the newer one is set aside, the older counted.
    auto rounds = JgaRounds(Recent({150, 100, 110, 120, 130, 150, 200, 210, 220, 230}));
    // In taken order, index 4 is the day-6 15.0 and index 9 is the day-1 15.0; the counted five
    // are 10.0, 11.0, 12.0, 13.0 and the older 15.0.
    auto r = ComputeJgaHandicap(Ptrs(rounds), {}, kToday);
    EXPECT_TRUE(r.counted[9]);  // the oldest 15.0
    EXPECT_FALSE(r.counted[4]); // the newer 15.0
    EXPECT_EQ(r.handicap, 117); // 610 x 0.96 / 5 = 117.1
}

TEST(JgaHandicap, CapAndPlusHandicap) {
    // Ten differentials of 60.0 give S = 3000, and 3000 x 0.96 / 5 = 576 is capped to 500.
    auto high = JgaRounds(Recent(std::vector<int>(10, 600)));
    EXPECT_EQ(ComputeJgaHandicap(Ptrs(high), {}, kToday).handicap, 500);
    // S = -55: -10.56 is rounded away from zero and not capped.
    auto low = JgaRounds(Recent({-11, -11, -11, -11, -11, 0, 0, 0, 0, 0}));
    auto r = ComputeJgaHandicap(Ptrs(low), {}, kToday);
    EXPECT_EQ(r.handicap, -11);
    // A negative handicap in tenths is a plus handicap, so -11 is written as a full-width plus
    // 1.1.
    EXPECT_EQ(text::FullWidthHandicap(r.handicap), S("＋１．１"));
}

TEST(JgaHandicap, TwoYearCutOff) {
    auto nine = Recent({100, 100, 100, 100, 100, 100, 100, 100, 100});
    auto at = nine;
    // Placed first, this round is the oldest of ten and sits exactly on the two-year boundary, so
    // all ten qualify.
    at.insert(at.begin(), {2022, 3, 15, 100}); // exactly two years back: qualifies
    EXPECT_EQ(ComputeJgaHandicap(Ptrs(JgaRounds(at)), {}, kToday).taken.size(), 10u);

    auto older = nine;
    older.insert(older.begin(), {2022, 3, 14, 100}); // a day older
    older.insert(older.begin(), {2021, 6, 1, 100});  // and older still
    auto rounds = JgaRounds(older);
    // Both inserted rounds fall outside the window, which leaves nine, and fewer than ten taken
    // rounds give no handicap.
    auto r = ComputeJgaHandicap(Ptrs(rounds), {}, kToday);
    EXPECT_FALSE(r.HasHandicap());
    EXPECT_EQ(r.taken.size(), 9u);

    CJgaOptions year;
    year.includeOld = true;
    // With includeOld the date window is dropped and the ten newest of eleven are taken: the 2021
    // round (rounds[0]) goes, 2022-03-14 becomes the last taken, and ten 10.0 give 500 x 0.96 / 5
    // = 96.
    r = ComputeJgaHandicap(Ptrs(rounds), year, kToday);
    EXPECT_EQ(r.handicap, 96);
    EXPECT_EQ(r.taken.back(), &rounds[1]);
}

// The requirement message blames the course ratings; when every card that would count is only
// too old, the dialog names the option that takes older cards instead.
TEST(JgaHandicap, NoCardInTheTwoYearsOnlyWhenOlderCardsWouldCount) {
    // noCardInWindow is what NoCardInWindow() should report and olderCards how many cards lay
    // before the two-year window; every case ends without a handicap.
    struct Case {
        const char* what;
        std::vector<CJgaRound> rounds;
        bool includeOld;
        bool noCardInWindow;
        int olderCards;
    };
    // All three dates precede 2022-03-15, so none lies in the window of kToday.
    const std::vector<CJgaRound> old = {{2020, 5, 1, 100}, {2021, 5, 1, 110}, {2022, 3, 14, 120}};
    std::vector<CJgaRound> oneRecent = old;
    oneRecent.push_back({2024, 1, 1, 100});
    std::vector<CJgaRound> oldUnsubmitted = {{2021, 5, 1, 100, false}};
    const Case cases[] = {
        {"all older", old, false, true, 3},
        {"older ones taken", old, true, false, 0},
        {"one within the years", oneRecent, false, false, 3},
        {"no card at all", {}, false, false, 0},
    };
    // The cases show olderCards counting the out-of-window rounds only while includeOld is off,
    // and NoCardInWindow true only when no round lies inside the window yet older ones exist.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rounds = JgaRounds(c.rounds);
        CJgaOptions options;
        options.includeOld = c.includeOld;
        const CJgaHandicapResult r = ComputeJgaHandicap(Ptrs(rounds), options, kToday);
        EXPECT_FALSE(r.HasHandicap());
        EXPECT_EQ(r.NoCardInWindow(), c.noCardInWindow);
        EXPECT_EQ(r.olderCards, c.olderCards);
    }
    // With "Card" on, an old card never submitted does not count as one the option would take.
    CJgaOptions cardOnly;
    // With cardOnly, the single unsubmitted 2021 round is not counted as a card the option would
    // take, so NoCardInWindow stays false.
    cardOnly.cardOnly = true;
    auto rounds = JgaRounds(oldUnsubmitted);
    EXPECT_FALSE(ComputeJgaHandicap(Ptrs(rounds), cardOnly, kToday).NoCardInWindow());
}

TEST(JgaHandicap, CardOptionAndMissingDifferentials) {
    auto spec = Recent({100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    // The fourth-oldest round gets no submitted card; the default options still take all ten.
    spec[3].card = false;
    auto rounds = JgaRounds(spec);
    EXPECT_TRUE(ComputeJgaHandicap(Ptrs(rounds), {}, kToday).HasHandicap());
    CJgaOptions card;
    card.cardOnly = true;
    // With cardOnly the unsubmitted round is left out, nine remain, and there is no handicap.
    EXPECT_FALSE(ComputeJgaHandicap(Ptrs(rounds), card, kToday).HasHandicap());

    // One of the ten differentials marked kNoHandicap is enough to give no handicap under the
    // default options.
    rounds[5].jgaDifferential = kNoHandicap;
    EXPECT_FALSE(ComputeJgaHandicap(Ptrs(rounds), {}, kToday).HasHandicap());
}

namespace {

// Par 4 on every hole, eight strokes on every hole.
CScore EightsRound() {
    // Par 72 and a gross of 144, so every hole lies above every band's cap and each cell shows the
    // cap itself.
    return MakeRound(2024, 1, 1, "コース",
                     {MakeHalf("東", Nine(4), Nine(8)), MakeHalf("西", Nine(4), Nine(8))});
}

} // namespace

TEST(ControlCells, HandicapBands) {
    struct Case {
        int handicap;
        int total;
        std::vector<int> front, back; // page cells (alternating allowance)
    } cases[] = {
        // 18.4: par + 1 with 18 extra holes.
        {184, 108, std::vector<int>(9, 6), std::vector<int>(9, 6)},
        // 18.5: par + 2 with one extra hole (front hole 1).
        {185, 109, {7, 6, 6, 6, 6, 6, 6, 6, 6}, std::vector<int>(9, 6)},
        // none: par + 3 with 14 extra holes, front and back hole 1..7 alternately.
        {kNoHandicap, 140, {8, 8, 8, 8, 8, 8, 8, 7, 7}, {8, 8, 8, 8, 8, 8, 8, 7, 7}},
    };
    for (const auto& c : cases) {
        CScore r = EightsRound();
        r.jgaHandicap = static_cast<std::int16_t>(c.handicap);
        // The stored control gross is computed first; the page cells are then checked to add up to
        // the same total.
        r.ComputeJgaControlGross();
        EXPECT_EQ(r.jgaControlGross, c.total) << c.handicap;
        CControlCells cells = JgaPageControlCells(r);
        ASSERT_TRUE(cells.shown);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(cells.value[i], c.front[i]) << c.handicap << " front " << i + 1;
            EXPECT_EQ(cells.value[9 + i], c.back[i]) << c.handicap << " back " << i + 1;
        }
        EXPECT_EQ(cells.total, c.total);
    }

    // The file gives the allowance to the front nine first; the total stays.
    CScore r = EightsRound();
    r.ComputeJgaControlGross();
    CControlCells file = JgaFileControlCells(r);
    EXPECT_EQ(file.frontSum, 72);
    // In the file layout the 14 extra holes go to all nine front holes and then to back holes 1 to
    // 5: 9 x 8 = 72 and 5 x 8 + 4 x 7 = 68.
    EXPECT_EQ(file.backSum, 68); // back 1..5 get 8, back 6..9 get 7
    EXPECT_EQ(file.CellText(13), "-");
    EXPECT_EQ(file.CellText(14), "7");
    EXPECT_EQ(file.total, r.jgaControlGross);
}

// The same 18.5 gives two totals: the stored control gross uses the 18.5 band like the JGA case
// above, while both sets of cells take the 18.4 band, with 6 on front hole 1 instead of 7.
TEST(ControlCells, FgolfRowsUseTheTruncatedHandicap) {
    CScore r = EightsRound();
    r.fgolfHandicap = 185;
    r.ComputeFgolfControlGross();
    EXPECT_EQ(r.fgolfControlGross, 109); // stored: rounded to 19
    CControlCells page = FgolfPageControlCells(r);
    CControlCells file = FgolfFileControlCells(r);
    EXPECT_EQ(page.total, 108); // cells: truncated to 18
    EXPECT_EQ(file.total, 108);
    EXPECT_EQ(page.value[0], 6);
}

TEST(ControlCells, EmptyWithoutControlGross) {
    // The front half holds only three strokes, so no control gross can be formed.
    CScore r = MakeRound(2024, 1, 1, "コース",
                         {MakeHalf("東", Nine(4), {4, 4, 4}), MakeHalf("西", Nine(4), Nine(4))});
    r.ComputeJgaControlGross();
    EXPECT_EQ(r.jgaControlGross, -1);
    CControlCells cells = JgaPageControlCells(r);
    // Without a control gross the cells are hidden and a cell reads as empty text.
    EXPECT_FALSE(cells.shown);
    EXPECT_EQ(cells.CellText(0), "");
}

// a and b index the round's halves; a valid pair is two different existing halves, so index 2 only
// works on the three-half round.
TEST(ControlCells, HalfSelectionCheck) {
    CScore two = EightsRound();
    CScore three = two;
    three.halves.push_back(MakeHalf("南", Nine(4), Nine(4)));
    struct Case {
        const CScore* round;
        int a, b;
        bool ok;
        int focus;
    } cases[] = {
        {&two, 0, 1, true, 0},     {&two, 1, 1, false, 1486}, {&two, 0, 2, false, 1486},
        {&two, 2, 1, false, 1485}, {&three, 2, 0, true, 0},
    };
    for (const auto& c : cases) {
        CHalfCheck h = CheckHalfSelection(*c.round, c.a, c.b);
        EXPECT_EQ(h.ok, c.ok) << c.a << c.b;
        EXPECT_EQ(h.focusControl, c.focus) << c.a << c.b;
    }
    EXPECT_STREQ(CheckHalfSelection(two, 1, 1).message, "違うコースを選択して下さい。");
    EXPECT_STREQ(CheckHalfSelection(two, 0, 2).message, "プレイしたコースを選択して下さい。");
}

// Every round here is a gross of 72, so the differential in tenths is 720 minus the rating. A
// yardage of -1 gives a rating of -1, and a man's 4800 yards gives 0; neither has a differential.
TEST(FgolfRating, ByYardageAndSex) {
    struct Case {
        int front, back, sex;
        int rating, differential;
    } cases[] = {
        {2400, 2400, 0, 0, kNoHandicap}, // 4800 yards: below the minimum for a man
        {2400, 2401, 0, 626, 720 - 626}, {2700, 2800, 1, 706, 720 - 706}, // a woman's 5500 yards
        {3200, 3300, 0, 707, 720 - 707}, {3200, -1, 0, -1, kNoHandicap},
    };
    for (const auto& c : cases) {
        CScore r = MakeRound(2024, 1, 1, "コース",
                             {MakeHalf("東", Nine(4), Nine(4)), MakeHalf("西", Nine(4), Nine(4))});
        r.halves[0].yardsTotal = static_cast<std::int16_t>(c.front);
        r.halves[1].yardsTotal = static_cast<std::int16_t>(c.back);
        r.ComputeFgolfValues(c.sex);
        EXPECT_EQ(r.fgolfCourseRating, c.rating) << c.front + c.back;
        EXPECT_EQ(r.fgolfDifferential, c.differential) << c.front + c.back;
    }
}

namespace {

// A round of 6500 yards (rating 70.7 for a man) on par-4 holes with the given gross, made of
// fours and fives; firstHole replaces the strokes of front hole 1 (keeping the gross).
CScore FgolfRound(int month, int gross, int firstHole = 0) {
    // Starts from eighteen fours (72). When firstHole is set, hole 1 takes it and its excess over
    // par comes off extra. Fives then replace fours from the last hole backwards, skipping hole 1.
    // With gross 80 and firstHole 7, extra is 8 - 3 = 5, back holes 5 to 9 become fives, and the
    // total is 72 + 3 + 5 = 80.
    std::vector<int> strokes(18, 4);
    int extra = gross - 72;
    if (firstHole) {
        strokes[0] = firstHole;
        extra -= firstHole - 4;
    }
    for (int i = 17; i >= (firstHole ? 1 : 0) && extra > 0; --i, --extra)
        strokes[i] = 5;
    std::vector<int> f(strokes.begin(), strokes.begin() + 9), b(strokes.begin() + 9, strokes.end());
    CScore r = MakeRound(2023, month, 1, "コース",
                         {MakeHalf("東", Nine(4), f), MakeHalf("西", Nine(4), b)});
    r.halves[0].yardsTotal = 3200;
    r.halves[1].yardsTotal = 3300;
    // Sex 0 with 6500 yards gives the 70.7 rating, so gross 80 has the differential 800 - 707 =
    // 93.
    r.ComputeFgolfValues(0);
    return r;
}

} // namespace

TEST(FgolfFirst, SixRoundsDropTheOlderOfTwoEqualHighest) {
    CGolfDoc doc;
    doc.rounds = {FgolfRound(1, 80, 7), FgolfRound(2, 90), FgolfRound(3, 85),
                  FgolfRound(4, 90),    FgolfRound(5, 78), FgolfRound(6, 82)};
    // The seventh round loses its back yardage and carries a handicap of 10.0, so it has no rating
    // and cannot fill a slot.
    CScore unrated = FgolfRound(7, 80);
    unrated.halves[1].yardsTotal = -1;
    unrated.fgolfHandicap = 100;
    unrated.ComputeFgolfValues(0);
    doc.rounds.push_back(unrated);
    // Differentials with no handicap: 93, 193, 143, 193, 73, 113.
    ASSERT_EQ(doc.rounds[1].fgolfDifferential, 193);
    ASSERT_EQ(doc.rounds[3].fgolfDifferential, 193);

    auto checked = Ptrs(doc.rounds);
    // The six rated rounds fill the slots; declared holds slot indices, and the second and fourth
    // rounds tie on 19.3.
    CFgolfFirstResult r = ComputeFgolfFirstDeclaration(checked);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.slotRounds.size(), 6u);
    EXPECT_EQ(r.declared, (std::vector<int>{0, 2, 3, 4, 5})); // the older 19.3 goes
    // S1 = 615 -> P = 11.8; with 12 strokes allowed the triple bogey of the first round counts
    // one less (79, 8.3), so S2 = 605 -> 11.6.
    EXPECT_EQ(r.provisional, 118);
    EXPECT_EQ(r.handicap, 116);
    ASSERT_EQ(r.declaredRounds.size(), 5u);
    EXPECT_EQ(r.declaredRounds[0].fgolfControlGross, 79);
    EXPECT_EQ(r.declaredRounds[0].fgolfDifferential, 83);
    EXPECT_EQ(r.declaredRounds[0].fgolfHandicap, 118);

    // The apply writes the computed results into the document; the member's last and previous
    // handicaps both become the final 11.6.
    ApplyFgolfFirstDeclaration(doc, r);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.fgolf.lastHdcp, 116);
    EXPECT_EQ(doc.fgolf.prevHdcp, 116);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(doc.rounds[i].fgolfHandicap, 118) << i;
    EXPECT_EQ(doc.rounds[1].fgolfDifferential, 193); // in a slot: recomputed with P
    // The unrated round outside the slots has both its earlier handicap and its differential
    // cleared.
    EXPECT_EQ(doc.rounds[6].fgolfHandicap, kNoHandicap);
    EXPECT_EQ(doc.rounds[6].fgolfDifferential, kNoHandicap);
}

TEST(FgolfFirst, NeedsFiveRoundsThatGiveAControlGross) {
    std::vector<CScore> rounds = {FgolfRound(1, 80), FgolfRound(2, 81), FgolfRound(3, 82),
                                  FgolfRound(4, 83), FgolfRound(5, 84)};
    // Five rated rounds with complete strokes are the least that gives a declaration.
    EXPECT_TRUE(ComputeFgolfFirstDeclaration(Ptrs(rounds)).ok);
    // A rated round whose strokes are incomplete cannot be declared.
    rounds[2].halves[0].strokes[0][4] = -1;
    // The half total is refreshed before the values are recomputed, so the rating stays while the
    // control gross is lost.
    rounds[2].halves[0].UpdateStrokesTotal(0);
    rounds[2].ComputeFgolfValues(0);
    ASSERT_GT(rounds[2].fgolfCourseRating, 0);
    EXPECT_FALSE(ComputeFgolfFirstDeclaration(Ptrs(rounds)).ok);
}

namespace {

// Each round gets the next January 2024 day, a declared FGOLF handicap of 12.0 and the given
// differential; no halves or yardage are set.
std::vector<CScore> DeclaredRounds(std::vector<int> diffs) {
    std::vector<CScore> out;
    int day = 1;
    for (int d : diffs) {
        CScore r;
        r.date = MakeDateKey(2024, 1, day++);
        r.fgolfHandicap = 120;
        r.fgolfDifferential = static_cast<std::int16_t>(d);
        out.push_back(r);
    }
    return out;
}

} // namespace

TEST(FgolfRevised, TenRoundsAndTheUpdateRule) {
    // The five lowest are five 12.5, so S = 625 and 625 x 0.96 / 5 = 120.
    auto rounds = DeclaredRounds({125, 200, 125, 200, 125, 200, 125, 200, 125, 200});
    CFGolf member;
    member.nickname = "x";
    member.prevHdcp = 140;
    struct Case {
        int last;
        bool improves;
        int newLast, newPrev;
    } cases[] = {
        {125, false, 125, 140}, // 12.0 against 12.5: both stay
        {130, true, 120, 130},  // against 13.0: 12.0 declared, 13.0 becomes the previous one
    };
    // Against a last handicap of 12.5 the new 12.0 does not count as an improvement, while against
    // 13.0 it does; the notice agrees with improves in both cases.
    for (const auto& c : cases) {
        member.lastHdcp = c.last;
        CFgolfRevisedResult r = ComputeFgolfRevisedDeclaration(Ptrs(rounds), member);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.handicap, 120);
        EXPECT_EQ(r.improves, c.improves);
        EXPECT_EQ(r.lastHdcp, c.newLast);
        EXPECT_EQ(r.prevHdcp, c.newPrev);
        EXPECT_EQ(FgolfNewRoundNotice(Ptrs(rounds), member), c.improves);
        // Each case starts from a new document holding the member, so IsModified shows only what
        // the apply did.
        CGolfDoc doc;
        doc.fgolf = member;
        ApplyFgolfRevisedDeclaration(doc, r);
        EXPECT_EQ(doc.IsModified(), c.improves);
        EXPECT_EQ(doc.fgolf.lastHdcp, c.newLast);
        EXPECT_EQ(doc.fgolf.prevHdcp, c.newPrev);
    }
}

TEST(FgolfRevised, EqualHighestDropsTheOlder) {
    // The two 15.0 values fall on days 1 and 6; the day-1 one is dropped, and the counted sum is 4
    // x 12.5 + 15.0 = 650.
    auto rounds = DeclaredRounds({150, 125, 125, 125, 125, 150, 200, 200, 200, 200});
    CFgolfRevisedResult r = ComputeFgolfRevisedDeclaration(Ptrs(rounds), CFGolf{});
    EXPECT_FALSE(r.counted[0]);
    EXPECT_TRUE(r.counted[5]);
    EXPECT_EQ(r.handicap, 125); // 650 x 0.96 / 5 = 124.8
}

TEST(FgolfRevised, NoticeNeedsTenRoundsANicknameAndADeclaredHandicap) {
    auto rounds = DeclaredRounds({125, 200, 125, 200, 125, 200, 125, 200, 125, 200});
    CFGolf member;
    member.nickname = "x";
    member.lastHdcp = 130;
    EXPECT_TRUE(FgolfNewRoundNotice(Ptrs(rounds), member));
    // With one round no longer declared, nine remain; the notice is off and the revised
    // declaration fails.
    rounds[0].fgolfHandicap = kNoHandicap; // only nine declared rounds left
    EXPECT_FALSE(FgolfNewRoundNotice(Ptrs(rounds), member));
    EXPECT_FALSE(ComputeFgolfRevisedDeclaration(Ptrs(rounds), member).ok);
    rounds[0].fgolfHandicap = 120;
    member.nickname.clear();
    EXPECT_FALSE(FgolfNewRoundNotice(Ptrs(rounds), member));
    member.nickname = "x";
    member.lastHdcp = kNoHandicap; // nothing declared yet: nothing to improve on
    EXPECT_FALSE(FgolfNewRoundNotice(Ptrs(rounds), member));
}

// By the 9-byte count of the first case each kanji takes two bytes, so the shortened names keep at
// most ten bytes.
TEST(FgolfText, AttesterNames) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"山田 太郎", "山田 太郎"},       // 9 bytes: unchanged
        {"長谷川 健太郎", "長谷川健太"},  // blank removed, then cut
        {"長谷川　健太郎", "長谷川健太"}, // full-width blank
        {"ab cd ef gh ij", "abcdefghij"}, // blanks removed one at a time until it fits
        {"a長谷川健太郎", "a長谷川健"},   // the cut never splits a character
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortenAttesterName(S(c.in)), S(c.out)) << c.in;
}

// Blanks pair up from the left and each pair becomes one full-width blank; an odd one is left
// half-width, so three blanks give one full and one half, five give two and one, and a single
// blank stays.
TEST(FgolfText, PairsOfBlanksBecomeFullWidth) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"a  b", "a　b"},     {"   ", "　 "}, {"     x", "　　 x"},
        {"あ  い", "あ　い"}, {"a b", "a b"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PairBlanksToFullWidth(S(c.in)), S(c.out)) << c.in;
}

// The parse rounds to tenths (12.35 to 124). A leading plus or minus both give a plus handicap
// stored negative, text that is not a number gives 0, and empty text gives kNoHandicap. Trailing
// letters are ignored, an exponent is read, and large values stop at plus or minus 32766.
TEST(FgolfMember, HandicapText) {
    struct Case {
        const char* text;
        int tenths;
    } cases[] = {
        {"", kNoHandicap}, {"12.3", 123},    {"12.35", 124},     {"+2.5", -25},
        {"-2.5", -25},     {"8", 80},        {"abc", 0},         {"1e1", 100},
        {"7.5kg", 75},     {"99999", 32766}, {"+99999", -32766},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFgolfHandicapText(c.text), c.tenths) << c.text;
    EXPECT_EQ(HandicapText(125), "12.5");
    EXPECT_EQ(HandicapText(-25), "+2.5");
    EXPECT_EQ(HandicapText(0), "0.0");
    EXPECT_EQ(HandicapText(kNoHandicap), "");
}

// With 4000 yards a man's round has no rating, which the sex change later alters.
TEST(FgolfMember, SexChangeClearsHandicapsAndRecomputesRounds) {
    CGolfDoc doc;
    CScore r = FgolfRound(1, 80);
    r.halves[0].yardsTotal = 2000;
    r.halves[1].yardsTotal = 2000;
    r.fgolfHandicap = 100;
    r.ComputeFgolfValues(0);
    ASSERT_EQ(r.fgolfCourseRating, 0); // 4000 yards: no rating for a man
    doc.rounds.push_back(r);

    CFgolfMemberEdit edit;
    edit.nickname = S("ゴルフ太郎");
    edit.hdcpText = "12.5";
    // With the sex unchanged, the nickname and both member handicaps are taken from the edit, and
    // the round's own handicap is left alone.
    ApplyFgolfMemberData(doc, edit);
    EXPECT_EQ(doc.fgolf.lastHdcp, 125);
    EXPECT_EQ(doc.fgolf.prevHdcp, 125);
    EXPECT_EQ(doc.fgolf.nickname, S("ゴルフ太郎"));
    EXPECT_EQ(doc.rounds[0].fgolfHandicap, 100);

    edit.hdcpText.clear(); // clears only the last handicap
    ApplyFgolfMemberData(doc, edit);
    EXPECT_EQ(doc.fgolf.lastHdcp, kNoHandicap);
    EXPECT_EQ(doc.fgolf.prevHdcp, 125);

    // A sex change ignores the new handicap text and clears both member handicaps and the round's
    // handicap; the round is re-rated for sex 1, which does rate 4000 yards.
    edit.sex = 1;
    edit.hdcpText = "10.0";
    ApplyFgolfMemberData(doc, edit);
    EXPECT_EQ(doc.fgolf.sex, 1);
    EXPECT_EQ(doc.fgolf.lastHdcp, kNoHandicap);
    EXPECT_EQ(doc.fgolf.prevHdcp, kNoHandicap);
    EXPECT_EQ(doc.rounds[0].fgolfHandicap, kNoHandicap);
    EXPECT_EQ(doc.rounds[0].fgolfCourseRating, 627); // 4000 / 19 + 417.2
    EXPECT_TRUE(doc.IsModified());
}

TEST(FgolfMember, SexChangeQuestionNamesTheRoundsItChanges) {
    CGolfDoc doc;
    // With no rounds and no member handicap nothing would be lost, so no question is asked.
    EXPECT_EQ(FgolfSexChangeQuestion(doc, 1), ""); // nothing to lose: no question
    CScore rated = FgolfRound(1, 80); // 6500 yards: a man's 70.7, a woman's rating differs
    CScore plain = FgolfRound(2, 82);
    plain.halves[1].yardsTotal = -1; // no yardage, no handicap: nothing changes
    plain.ComputeFgolfValues(0);
    CScore declared = plain;
    declared.date = MakeDateKey(2023, 3, 1);
    declared.fgolfHandicap = 100; // the handicap goes
    doc.rounds = {rated, plain, declared};
    // To sex 1, the rated round changes rating and the declared round loses its handicap, which
    // makes two; the plain round has neither.
    EXPECT_EQ(FgolfSexChangeRounds(doc, 1), 2);
    EXPECT_EQ(FgolfSexChangeRounds(doc, 0), 1); // the same sex only clears the handicap
    EXPECT_EQ(FgolfSexChangeQuestion(doc, 1),
              "性別を「女」に変更すると、2件のラウンドのFGOLFハンデが消去され、コースレートとディ"
              "ファレンシャルが計算し直されます。\n前回ハンデも消去されます。\n\n変更しますか？");
    // A declared member handicap alone is worth the question.
    CGolfDoc member;
    member.fgolf.lastHdcp = 93;
    // Even with no round affected, a declared member handicap is enough for the question, which
    // then names zero rounds.
    EXPECT_NE(FgolfSexChangeQuestion(member, 1).find("0件"), std::string::npos);
}

// Unlike the FGOLF parse this truncates (12.59 to 125). A bare plus gives 0, a leading blank is
// skipped, and the same clamp to plus or minus 32766 applies.
TEST(JgaUser, HandicapTextIsTruncatedNotRounded) {
    struct Case {
        const char* text;
        int tenths;
    } cases[] = {
        {"", kNoHandicap}, {"12.5", 125}, {"12.59", 125},   {"+2.5", -25},      {"-2.5", -25},
        {"8", 80},         {"abc", 0},    {"+", 0},         {"1e1", 100},       {"0.3", 3},
        {"7.5kg", 75},     {" 4.2", 42},  {"99999", 32766}, {"+99999", -32766},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseJgaHandicapText(c.text), c.tenths) << c.text;
}

TEST(JgaUser, OkTakesTextsAndHandicapAndMarksModified) {
    CGolfDoc doc;
    // The edit holds the player name, home course and handicap text; "+1.5" is stored as -15.
    CJgaUserEdit edit{S("山田太郎"), S("富士見ヶ丘カントリー倶楽部"), "+1.5"};
    ApplyJgaUserData(doc, edit);
    EXPECT_EQ(doc.jga.playerName, S("山田太郎"));
    EXPECT_EQ(doc.jga.homeCourse, S("富士見ヶ丘カントリー倶楽部"));
    EXPECT_EQ(doc.jga.hdcp, -15);
    EXPECT_TRUE(doc.IsModified());
    // Emptying the handicap text clears the stored handicap to kNoHandicap.
    edit.hdcpText.clear();
    ApplyJgaUserData(doc, edit);
    EXPECT_EQ(doc.jga.hdcp, kNoHandicap);
}

TEST(HandicapText, WriteTextFileGivesTheReasonOfAFailure) {
    std::string reason;
    // On failure WriteTextFile returns false and puts the system's strerror text in reason: ENOENT
    // for a missing folder and ENOSPC for /dev/full, which accepts an open but fails writes.
    EXPECT_FALSE(WriteTextFile("/nonexistent-folder-ll/x.txt", "abc", &reason));
    EXPECT_EQ(reason, std::strerror(ENOENT));
    EXPECT_FALSE(WriteTextFile("/dev/full", "abc", &reason));
    EXPECT_EQ(reason, std::strerror(ENOSPC));
}
