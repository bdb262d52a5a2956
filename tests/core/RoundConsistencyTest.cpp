/*
 * Checks RoundConsistencyProblems, which returns text messages about a round's values: an empty
 * list for a sound round, and for each broken rule a message naming the place and the value found.
 * Sound() builds a valid two-half round with a companion. Each table case breaks one rule on a
 * fresh copy and expects that rule's message first. A second test shows places left empty by
 * design are not reported.
 */
#include "core/entry/RoundConsistency.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ll;
using namespace ll::test;

namespace {

// A round as the score sheet hands it back: two named halves, totals computed, a companion.
CScore Sound() {
    // Companion 1 has hole scores on the front half only, all 6 for a total of 54, matching
    // matches[0]. Companion 2 has only a typed back-half total, and that is accepted.
    CScore r = MakeRound(2024, 6, 1, "東",
                         {MakeHalf("ＯＵＴ", Nine(4), Nine(5), Nine(2)),
                          MakeHalf("ＩＮ", Nine(4), Nine(4), Nine(2))});
    r.matches.resize(3);
    r.matches[0].group = S("会社");
    r.matches[0].name = S("太郎");
    r.halves[0].strokes[1].fill(6);
    r.halves[0].UpdateStrokesTotal(1);
    r.matches[0].halfScore[0] = 54;
    r.matches[0].total = 54;
    r.halves[1].strokesTotal[2] = 44; // typed directly: companion 2 has no hole scores
    for (auto& h : r.halves) {
        // Player 0's OB is set to 0 on every hole and its totals refreshed, so the OB total check
        // has values to compare against.
        h.ob[0].fill(0);
        h.UpdateObTotal(0);
    }
    // Round totals are recomputed last, after every hole edit, so they agree with the halves.
    r.RecomputeTotals();
    return r;
}

} // namespace

TEST(RoundConsistency, ASoundRoundAndEveryBrokenRule) {
    EXPECT_EQ(RoundConsistencyProblems(Sound()), std::vector<std::string>{});
    const struct {
        const char* broken;
        std::function<void(CScore&)> change;
    } cases[] = {
        {"date: year 1969", [](CScore& r) { r.date = MakeDateKey(1969, 12, 31); }},
        {"header: weather 7", [](CScore& r) { r.weather = 7; }},
        {"header: no tee", [](CScore& r) { r.tee.clear(); }},
        {"half 1 hole 3: putts -5", [](CScore& r) { r.halves[0].putts[0][2] = -5; }},
        {"half 2 hole 9: par -1", [](CScore& r) { r.halves[1].par[8] = -1; }},
        {"half 1 hole 1: score 0", [](CScore& r) { r.halves[0].strokes[0][0] = 0; }},
        {"half 2 hole 2: companion 1 score -3", [](CScore& r) { r.halves[1].strokes[1][1] = -3; }},
        {"half 1 hole 4: bunker 3", [](CScore& r) { r.halves[0].bunker[3] = 3; }},
        {"half 1: par total 37, values give 36", [](CScore& r) { r.halves[0].parTotal = 37; }},
        {"half 1: companion 1 score total 50, values give 54",
         [](CScore& r) { r.halves[0].strokesTotal[1] = 50; }},
        {"half 2: OB total -1, values give 0", [](CScore& r) { r.halves[1].obTotal[0] = -1; }},
        {"round: score 80, values give 81", [](CScore& r) { r.totalScore = 80; }},
        {"the last half has no name", [](CScore& r) { r.halves.emplace_back(); }},
        {"half 1: values without a name",
         [](CScore& r) {
             // An empty half is inserted at the front and given a comment, and the last half is
             // dropped so there are still two halves: this leaves values without a name.
             r.halves.insert(r.halves.begin(), CScoreHalf());
             r.halves[0].comments[3] = S("池");
             r.halves.pop_back();
         }},
        {"companion entry 2: group and name do not go together",
         [](CScore& r) { r.matches[1].name = S("花子"); }},
        {"companion entry 1: total -2", [](CScore& r) { r.matches[0].total = -2; }},
        {"information: start hour 24", [](CScore& r) { r.startHour = 24; }},
        {"information: cart 2", [](CScore& r) { r.cart = 2; }},
    };
    for (const auto& c : cases) {
        CScore r = Sound();
        c.change(r);
        // Only the first message is compared, so a change that breaks several rules must put the
        // intended one first.
        const auto problems = RoundConsistencyProblems(r);
        ASSERT_FALSE(problems.empty()) << c.broken;
        EXPECT_EQ(problems.front(), c.broken);
    }
}

TEST(RoundConsistency, DesignedEmptyPlacesAreSound) {
    // Only the back half played: half 0 stays without a name and without values; a round with
    // no half at all keeps every total unset.
    CScore back = Sound();
    // Default half and companion: no name and no values.
    back.halves[0] = CScoreHalf();
    back.matches[0] = CScoreMatch();
    back.RecomputeTotals();
    EXPECT_EQ(RoundConsistencyProblems(back), std::vector<std::string>{});
    CScore none = Sound();
    none.halves.clear();
    none.matches.resize(3);
    none.matches[0] = CScoreMatch();
    // With no halves, every round total is set to -1, the unset value a half-less round must keep.
    none.totalPar = none.totalYards = none.totalScore = -1;
    none.totalPutts = none.totalOB = none.totalPenalties = -1;
    EXPECT_EQ(RoundConsistencyProblems(none), std::vector<std::string>{});
}
