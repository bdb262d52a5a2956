/*
 * Checks the round record's totals and derived statistics against hand-worked numbers. It covers
 * totals walked over the halves, conversions to 18 holes and to par 72, per-hole counts and rates,
 * match results against companions, capped control-gross sums, and the rating and differential
 * values. Rounds come from the shared builders. Several tests edit a half and then call
 * UpdateStrokesTotal or RecomputeTotals before checking the totals. Rates that carry a count
 * return it in the upper 16 bits and a percentage in the lower 16 bits.
 */
#include "core/records/Score.h"
#include "core/records/ControlGross.h"
#include "core/records/Course.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

// Par 36 over nine holes: 4+4+3+5+4+4+3+5+4.
const std::vector<int> kPar36 = {4, 4, 3, 5, 4, 4, 3, 5, 4};

// A half with strokes 41 over par 36 whose holes cover every score and putt class.
CScoreHalf MixedHalf(const char* name = "ＯＵＴコース") {
    // Against kPar36 the holes score -2, -1, 0, 0, +2, +3, +3, -1, +1 and take 0 to 5 putts, 20 in
    // all, so strokes minus putts leaves 21 shots to the green.
    CScoreHalf h = MakeHalf(name, kPar36, {2, 3, 3, 5, 6, 7, 6, 4, 5}, {0, 1, 2, 2, 3, 4, 5, 1, 2});
    return h;
}

} // namespace

TEST(ScoreTotals, WalkStopsAtUnnamedHalvesAndFailsOnNamedGaps) {
    CScoreHalf out = MakeHalf("ＯＵＴ", Nine(4), Nine(5));
    CScoreHalf in = MakeHalf("ＩＮ", Nine(4), Nine(5));
    // A blank hole 5 in the named IN half makes the whole round total -1, while the nameless half
    // ends the walk without failing it.
    in.strokes[0][4] = -1;
    in.UpdateStrokesTotal(0);
    CScoreHalf unused; // no name, nothing entered
    CScore r = MakeRound(2024, 5, 1, "Ａ", {out, in, unused});
    EXPECT_EQ(r.totalScore, -1);
    // Par still sums to 72 from the two named halves.
    EXPECT_EQ(r.totalPar, 72);

    r.halves[1].strokes[0][4] = 5;
    r.halves[1].UpdateStrokesTotal(0);
    // The half was edited after the round was built, so the round totals are recomputed here.
    r.RecomputeTotals();
    EXPECT_EQ(r.totalScore, 90);
    // Score18 scales by 2 over the number of halves with rounding: (90 * 2 + 1) / 3 = 60.
    EXPECT_EQ(r.Score18(), (1 + 180) / 3) << "n counts every half, named or not";

    CScore two = MakeRound(2024, 5, 1, "Ａ", {out, CScoreHalf()});
    EXPECT_EQ(two.totalScore, 45);
    EXPECT_EQ(two.Score18(), 45) << "two halves: no scaling even if one is unused";

    // With no halves the total is 0, but the derived values report -1 as unknown.
    CScore none = MakeRound(2024, 5, 1, "Ａ", {});
    EXPECT_EQ(none.totalScore, 0);
    EXPECT_EQ(none.Score18(), -1);
    EXPECT_EQ(none.CountByScore(0), -1);
}

TEST(ScoreTotals, CompanionTotalFromHoles) {
    CScoreHalf a = MakeHalf("ＯＵＴ", Nine(4), Nine(5));
    CScoreHalf b = MakeHalf("ＩＮ", Nine(4), Nine(5));
    for (auto* h : {&a, &b}) {
        h->strokes[2].fill(6);
        h->UpdateStrokesTotal(2);
    }
    CScore r = MakeRound(2024, 5, 1, "Ａ", {a, b});
    // Companion k's total sums strokes row k + 1: row 2 holds sixes on 18 holes, 6 * 18 = 108,
    // while row 1 was never filled, so companion 0 gets -1.
    r.CompanionTotalFromHoles(1);
    EXPECT_EQ(r.matches[1].total, 108);
    r.CompanionTotalFromHoles(0);
    EXPECT_EQ(r.matches[0].total, -1);
}

TEST(ScoreDerived, Score72BothSignsAndHalfCounts) {
    struct Case {
        int halves, par, score, expect;
    };
    // Each case scales to two halves and then shifts by 72 minus par: 84 on par 71 gives 85, one
    // half of 45 on par 36 gives 90, and three halves give 100 * 2 / 3 = 66.7, rounded to 67.
    const Case cases[] = {
        {2, 71, 84, 85}, {2, 73, 84, 83},   {2, 72, 84, 84},   {2, 71, 70, 71},
        {1, 36, 45, 90}, {3, 108, 100, 67}, {3, 108, 120, 80},
    };
    for (const auto& c : cases) {
        CScore r;
        r.halves.resize(c.halves);
        for (auto& h : r.halves)
            h.name = "x";
        r.totalPar = static_cast<std::int16_t>(c.par);
        r.totalScore = static_cast<std::int16_t>(c.score);
        EXPECT_EQ(r.Score72(), c.expect) << c.halves << " " << c.par << " " << c.score;
    }
    CScore r;
    r.totalScore = 80;
    r.totalPar = 70;
    EXPECT_EQ(r.Score72(), -1) << "no halves and a par that needs converting";
    r.totalPar = -1;
    // A par of -1 leaves the score as entered.
    EXPECT_EQ(r.Score72(), 80);
}

TEST(ScoreDerived, PerHoleStatisticsOfOneHalf) {
    CScore r = MakeRound(2024, 5, 1, "Ａ", {MixedHalf()});
    EXPECT_EQ(r.totalScore, 41);
    // With one half, Score18, Putt18 and ShotsToGreen18 double 41, 20 and 21.
    EXPECT_EQ(r.Score18(), 82);
    EXPECT_EQ(r.Score72(), 82);
    EXPECT_EQ(r.Putt18(), 40);
    EXPECT_EQ(r.ShotsToGreen18(), 42);
    // Counts by score to par from -2 to +3, taken from the per-hole differences of MixedHalf.
    const int byScore[] = {1, 2, 2, 1, 1, 2};
    for (int d = -2; d <= 3; ++d)
        EXPECT_EQ(r.CountByScore(d), byScore[d + 2]) << d;
    // CountByPutts(4) counts holes of 4 putts or more, so the 4 and the 5 give 2.
    const int byPutts[] = {1, 2, 3, 1, 2};
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(r.CountByPutts(k), byPutts[k]) << k;
    // Par or better on 5 of 9 holes gives 56%, and bogey or better on 6 gives 67%. A green counts
    // as reached when strokes minus putts is at most par minus 2, which holds on 6 holes (67%);
    // within par minus 1 holds on all 9.
    EXPECT_EQ(r.ParKeepRate(), 56);
    EXPECT_EQ(r.BogeyKeepRate(), 67);
    EXPECT_EQ(r.ParOnRate(), 67);
    EXPECT_EQ(r.BogeyOnRate(), 100);
    // Holes 5, 6 and 9 miss the green and none of them ends at par or better, giving 3 misses and
    // 0%.
    EXPECT_EQ(r.RecoveryRate(), 3 * 65536 + 0);
    // No bunker, fairway or points values were entered, so each of these reports its unknown
    // value.
    EXPECT_EQ(r.DiffScore(), kNoHandicap);
    EXPECT_EQ(r.TotalBunker(), -1);
    EXPECT_EQ(r.SandSaveRate(), -1);
    EXPECT_EQ(r.FairwayKeepRate(), -1);
    EXPECT_EQ(r.TotalPoints(), kNoAmount);
}

TEST(ScoreDerived, MarkersOfRecoveryAndSandSave) {
    CScoreHalf allOn = MakeHalf("ＯＵＴ", Nine(4), Nine(4), Nine(2));
    // Bunker values of 0 count as entered, so TotalBunker gives 0 instead of -1 and SandSaveRate
    // gives its no-bunker-hole value.
    allOn.bunker.fill(0);
    CScore r = MakeRound(2024, 5, 1, "Ａ", {allOn});
    EXPECT_EQ(r.RecoveryRate(), 0) << "every green in regulation";
    EXPECT_EQ(r.SandSaveRate(), 65535) << "no bunker hole";
    EXPECT_EQ(r.TotalBunker(), 0);

    CScoreHalf h = allOn;
    h.strokes[0][0] = 4, h.putts[0][0] = 1; // missed, saved
    h.strokes[0][1] = 5, h.putts[0][1] = 2; // missed, not saved
    h.bunker[0] = 1;
    h.bunker[1] = 2;
    h.fairway = {1, 0, 1, 2, 3, 1, -1, 1, 1}; // hole 3 and 7 are par 3 below
    h.par[2] = 3;
    h.par[6] = 3;
    CScore s = MakeRound(2024, 5, 1, "Ａ", {h, CScoreHalf()});
    // Missed greens: holes 1 and 2, and the par-3 holes 3 and 7 (4 strokes, 2 putts); only
    // hole 1 was saved.
    EXPECT_EQ(s.RecoveryRate(), 4 * 65536 + 25);
    // The bunker holes are 1 and 2 and only hole 1 ends at par, giving 2 holes and 50%;
    // TotalBunker counts holes with a bunker, 2, not the sum 1 + 2.
    EXPECT_EQ(s.SandSaveRate(), 2 * 65536 + 50);
    EXPECT_EQ(s.TotalBunker(), 2);
    // Bunker18 is not scaled because the round has two halves, one of them unused.
    EXPECT_EQ(s.Bunker18(), 2);
    // Par-3 holes are left out: fairways 1,0,2,3,1,1,1 on the other seven holes.
    EXPECT_EQ(s.FairwayKeepRate(), (400 + 3) / 7);
}

TEST(ScoreDerived, DiffScoreAndPoints) {
    CScore r = MakeRound(2024, 5, 1, "Ａ",
                         {MakeHalf("ＯＵＴ", Nine(4), Nine(5), Nine(2)),
                          MakeHalf("ＩＮ", Nine(4), Nine(4), Nine(1))});
    // DiffScore is 45 - 36 between the two halves, and DiffPutt is 18 - 9.
    EXPECT_EQ(r.DiffScore(), 9);
    EXPECT_EQ(r.DiffPutt(), 9);
    r.matches[0].points = 300;
    r.matches[2].points = -500;
    // Points sum over the companions as 300 - 500, with the untouched entry adding nothing.
    EXPECT_EQ(r.TotalPoints(), -200);
}

TEST(ScoreMatch, GrossNetAndHalfScores) {
    CScore r = MakeRound(2024, 5, 1, "Ａ",
                         {MakeHalf("ＯＵＴ", Nine(4), Nine(5)),
                          MakeHalf("ＩＮ", Nine(4), {5, 5, 5, 5, 5, 5, 5, 6, 7})});
    // 45 + 48 = 93.
    ASSERT_EQ(r.totalScore, 93);
    int my, their, myH = 0, theirH = 0;

    r.matches[0].halfScore = {45, -1, -1};
    // When halfScore is set, halves are compared one by one; only the first half is known on both
    // sides, 45 against 45, so the result is 1 (even) and each side gets one counted half.
    EXPECT_EQ(r.MatchResult(0, 0, my, their, myH, theirH), 1);
    EXPECT_EQ(my, 45);
    EXPECT_EQ(their, 45);
    EXPECT_EQ(myH, 1);
    EXPECT_EQ(theirH, 1);

    r.matches[1].total = 90;
    r.matches[1].handicap = 5;
    // The results are 0 for the player ahead, 1 for even, 2 for the companion ahead and 3 for no
    // result.
    EXPECT_EQ(r.MatchResult(0, 1, my, their, myH, theirH), 2) << "gross: 90 beats 93";
    EXPECT_EQ(r.MatchResult(1, 1, my, their, myH, theirH), 0) << "net: 90 + 5 - 93 = 2";
    // In net mode myH returns the companion's handicap.
    EXPECT_EQ(myH, 5);
    r.matches[1].handicap = kNoHandicap;
    // With no handicap, net scoring gives the same result as gross, 2.
    EXPECT_EQ(r.MatchResult(1, 1, my, their, myH, theirH), 2);

    EXPECT_EQ(r.MatchResult(0, 2, my, their, myH, theirH), 3) << "no score";

    // The player's own score unknown: no result, and the player's halves are not counted.
    r.matches[2].halfScore = {40, 50, -1};
    // With the player's second half unknown, the companion's two known halves are still counted in
    // theirH.
    r.halves[1].strokesTotal[0] = -1;
    myH = theirH = 0;
    EXPECT_EQ(r.MatchResult(0, 2, my, their, myH, theirH), 3);
    EXPECT_EQ(my, -1);
    EXPECT_EQ(myH, 0);
    EXPECT_EQ(theirH, 2);
    r.totalScore = -1;
    EXPECT_EQ(r.MatchResult(0, 1, my, their, myH, theirH), 3) << "totals only, mine unknown";
    CScore noHalves;
    noHalves.matches[0].halfScore = {40, -1, -1};
    // A round with no halves has no player half scores, so the companion's single half gives no
    // result and their stays -1.
    EXPECT_EQ(noHalves.MatchResult(0, 0, my, their, myH, theirH), 3);
    EXPECT_EQ(their, -1);
    EXPECT_EQ(r.MatchResult(2, 1, my, their, myH, theirH), 3) << "unknown kind";
}

TEST(ControlGross, BandsAndAllowanceOrders) {
    CScoreHalf f = MakeHalf("Ｆ", Nine(4), Nine(8));
    CScoreHalf b = MakeHalf("Ｂ", Nine(4), Nine(8));
    struct Case {
        int tenths, whole, sum;
    };
    // Tenths round half away from zero to a whole handicap (18.4 to 18, 18.5 to 19, -0.5 to -1).
    // The cap per hole is par + 1 up to 18, par + 2 from 19 to 36 and par + 3 above, with whole
    // minus the band's base holes getting one stroke more. Strokes of 8 on par 4 are always
    // capped.
    const Case cases[] = {
        {184, 18, 18 * 6},                 // par + 1, 18 extra holes
        {185, 19, 18 * 6 + 1},             // par + 2, 1 extra hole
        {kNoHandicap, 50, 14 * 8 + 4 * 7}, // par + 3, 14 extra holes
        {-5, -1, 18 * 5},                  // plus handicap: no extra hole
        {0, 0, 18 * 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeHandicapRounded(c.tenths), c.whole) << c.tenths;
        EXPECT_EQ(ControlGrossRule(f, b, c.whole), c.sum) << c.tenths;
    }
    // Truncation drops the tenths toward zero: 18.5 gives 18 and -1.5 gives -1.
    EXPECT_EQ(WholeHandicapTruncated(185), 18);
    EXPECT_EQ(WholeHandicapTruncated(-15), -1);

    std::array<int, 18> alt{}, front{};
    // The 14 extra holes go to holes 1-7 of each half under Alternating, and to all 9 front holes
    // then 5 back holes under FrontFirst; the sum is 140 either way.
    EXPECT_EQ(ControlGrossRule(f, b, 50, EAllowanceOrder::Alternating, &alt), 140);
    EXPECT_EQ(ControlGrossRule(f, b, 50, EAllowanceOrder::FrontFirst, &front), 140);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(alt[i], i < 7 ? 8 : 7) << i;     // front holes 1-7
        EXPECT_EQ(alt[9 + i], i < 7 ? 8 : 7) << i; // back holes 1-7
        EXPECT_EQ(front[i], 8) << i;
        EXPECT_EQ(front[9 + i], i < 5 ? 8 : 7) << i;
    }
    CScoreHalf open = b;
    open.strokes[0][3] = -1;
    open.UpdateStrokesTotal(0);
    // One blank hole in either half makes the control gross -1.
    EXPECT_EQ(ControlGrossRule(f, open, 10), -1);
}

TEST(RoundValues, JgaRatingControlGrossAndDifferential) {
    CourseList courses = {DefaultCourse(S("Ａ"))};
    CCourseRate rate;
    rate.green = S("ベント");
    rate.halfA = S("ＯＵＴコース");
    rate.halfB = S("ＩＮコース");
    rate.tee = S("レギュラー");
    rate.rating = 723;
    courses[0].rates.push_back(rate);

    CScore r = MakeRound(2024, 5, 1, "Ａ",
                         {MakeHalf("ＩＮコース", Nine(4), Nine(5)),
                          MakeHalf("ＯＵＴコース", Nine(4), {5, 5, 5, 5, 5, 4, 4, 4, 3})});
    r.jgaHandicap = 180;
    r.ComputeJgaCourseRating(courses);
    EXPECT_EQ(r.jgaCourseRating, 723) << "halves in the other order";
    r.ComputeJgaControlGross();
    // Handicap 18.0 caps each hole at par + 2, which no hole of 5 or fewer strokes exceeds, so the
    // sum stays 45 + 40 = 85.
    EXPECT_EQ(r.jgaControlGross, 85);
    r.ComputeJgaDifferential();
    // The differential is in tenths: 850 - 723 = 127.
    EXPECT_EQ(r.jgaDifferential, 127);

    r.tee = S("バック");
    r.ComputeJgaCourseRating(courses);
    EXPECT_EQ(r.jgaCourseRating, -1);
    r.ComputeJgaDifferential();
    // No rating means no differential.
    EXPECT_EQ(r.jgaDifferential, kNoHandicap);

    CScore one = MakeRound(2024, 5, 1, "Ａ", {MakeHalf("ＩＮコース", Nine(4), Nine(5))});
    one.ComputeJgaControlGross();
    // A round with one half gives no control gross.
    EXPECT_EQ(one.jgaControlGross, -1);
    one.jgaHalfB = 7; // out of range: ignored, never read
    one.halves.push_back(one.halves[0]);
    one.ComputeJgaControlGross();
    EXPECT_EQ(one.jgaControlGross, -1);
}

TEST(RoundValues, FgolfRatings) {
    struct Case {
        int yards, sex, rating;
    };
    // Ratings are in tenths; with c.sex 0 they come out as yards / 21 + 398.1, truncated, so 4801
    // yards gives 626.7, stored as 626. At 4800 yards or fewer the rating is 0, and -1 yards gives
    // -1.
    const Case cases[] = {{4800, 0, 0},   {4801, 0, 626}, {6500, 0, 707},
                          {5500, 1, 706}, {3980, 1, 0},   {-1, 0, -1}};
    for (const auto& c : cases) {
        CScore r;
        r.fgolfYardage = static_cast<std::int16_t>(c.yards);
        r.ComputeFgolfCourseRating(c.sex);
        EXPECT_EQ(r.fgolfCourseRating, c.rating) << c.yards << " " << c.sex;
    }
    CScoreHalf a = MakeHalf("Ａ", Nine(4), Nine(5));
    CScoreHalf b = MakeHalf("Ｂ", Nine(4), Nine(5));
    a.yards.fill(361);
    b.yards.fill(361);
    a.UpdateYardsTotal();
    b.UpdateYardsTotal();
    CScore r = MakeRound(2024, 5, 1, "Ａ", {a, b});
    // The halves' yards are summed, 18 * 361 = 6498, before rating, control gross and differential
    // are derived.
    r.ComputeFgolfValues(0);
    EXPECT_EQ(r.fgolfYardage, 6498);
    EXPECT_EQ(r.fgolfCourseRating, 707); // 6498 / 21 + 398.1 = 707.5
    EXPECT_EQ(r.fgolfControlGross, 90);
    // The differential is the control gross in tenths minus the rating: 900 - 707 = 193.
    EXPECT_EQ(r.fgolfDifferential, 900 - 707);
}

TEST(ScoreHalf, TotalsAndConversions) {
    // A missing par makes parTotal -1, and with no bunker entry HalfBunker is -1; one bunker value
    // of 2 makes it 1, because it counts holes.
    CScoreHalf h = MakeHalf("Ａ", {4, 4, 4, 4, 4, 4, 4, 4, -1}, Nine(5));
    EXPECT_EQ(h.parTotal, -1) << "one par missing";
    EXPECT_EQ(h.HalfBunker(), -1);
    h.bunker[3] = 2;
    EXPECT_EQ(h.HalfBunker(), 1);
    struct Case {
        int par, strokes, s36;
    };
    // Score36 adds 36 minus par, so 40 on par 35 gives 41, but 36 on par 37 stays 36 rather than
    // 35. An unknown par leaves the strokes as they are, and unknown strokes stay -1.
    for (auto c : {Case{35, 40, 41}, Case{37, 36, 36}, Case{36, 44, 44}, Case{-1, 44, 44},
                   Case{35, -1, -1}}) {
        h.parTotal = static_cast<std::int16_t>(c.par);
        h.strokesTotal[0] = static_cast<std::int16_t>(c.strokes);
        EXPECT_EQ(h.Score36(), c.s36) << c.par << " " << c.strokes;
    }
}
