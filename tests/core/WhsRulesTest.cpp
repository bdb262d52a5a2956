// The World Handicap System formulas: the published examples, and the cases that break code
// built on floating point, std::round or truncating division.
#include "core/whs/WhsRules.h"
#include "core/records/Values.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace ll;

TEST(WhsRules, RoundingIsHalfTowardPlusInfinity) {
    struct {
        std::int64_t num, den, expected;
    } const cases[] = {
        {441, 2, 221},   // (20.9 + 23.2) / 2 = 22.05 -> 22.1
        {211, 2, 106},   // 11.6 - 0.5 x 2.1 = 10.55 -> 10.6
        {-3, 2, -1},     // -0.15 -> -0.1
        {-5, 2, -2},     // -2.5 -> -2
        {-155, 10, -15}, // -1.55 -> -1.5
        {-7, 2, -3},     {-1, 3, 0}, {-2, 3, -1}, {5, 2, 3}, {0, 7, 0}, {-20, 10, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhsRound(c.num, c.den), c.expected) << c.num << "/" << c.den;
}

TEST(WhsRules, ScoreDifferentials) {
    struct {
        int ags, rating, slope, pcc, expected;
    } const cases[] = {
        {94, 730, 125, 0, 190},   // published: 19.0
        {77, 710, 120, 0, 57},    // published: 5.65 -> 5.7
        {65, 710, 120, 0, -56},   // published: -5.65 -> -5.6
        {94, 730, 125, 10, 181},  // PCC +1.0: 113 / 125 x 20.0 = 18.08
        {94, 730, 125, -10, 199}, // PCC -1.0: 113 / 125 x 22.0 = 19.888
        {72, 720, 113, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhsScoreDifferential(c.ags, c.rating, c.slope, c.pcc).Rounded(), c.expected)
            << c.ags << " " << c.rating << " " << c.slope << " " << c.pcc;
}

TEST(WhsRules, NineHoleDifferentials) {
    struct {
        int ags9, rating9, slope9, pcc, index, expected;
    } const cases[] = {
        {45, 356, 124, 0, 180, 191}, // published: 8.566 + 9.36 + 1.2 = 19.126 -> 19.1
        {45, 356, 124, 0, -15, 90},  // plus 1.5: 8.566 - 0.78 + 1.2 = 8.986 -> 9.0
        {36, 360, 113, 0, 0, 12},    // par on a par rating: the expected 1.2 alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhsNineHoleDifferential(c.ags9, c.rating9, c.slope9, c.pcc, c.index).Rounded(),
                  c.expected)
            << c.ags9 << " " << c.index;
}

TEST(WhsRules, CourseHandicaps) {
    struct {
        int index, slope, rating, par, expected;
    } const cases[] = {
        {124, 131, 724, 72, 15}, // published
        {-15, 135, 730, 72, -1}, // published: plus 1.5 gives +1
        {125, 113, 720, 72, 13}, // 12.5 -> 13
        {-25, 113, 720, 72, -2}, // -2.5 -> -2, not -3
        {0, 113, 700, 72, -2},   // CR below par
        {540, 155, 800, 72, 82},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhsCourseHandicap(c.index, c.slope, c.rating, c.par), c.expected)
            << c.index << " " << c.slope;

    // Nine holes: the index halved to a tenth first. 12.5 -> 6.3, and 6.3 - 0.8 = 5.5 -> 6 (a
    // truncated 6.2 would give 5); plus 2.5 -> -1.2, and -1.2 - 0.3 = -1.5 -> -1 (-1.3 would
    // give -2).
    EXPECT_EQ(WhsNineHoleCourseHandicap(125, 113, 352, 36), 6);
    EXPECT_EQ(WhsNineHoleCourseHandicap(-25, 113, 357, 36), -1);
    EXPECT_EQ(WhsNineHoleCourseHandicap(180, 124, 356, 36), 9);

    EXPECT_EQ(WhsPlayingHandicap(15, 95), 14);  // 14.25
    EXPECT_EQ(WhsPlayingHandicap(10, 95), 10);  // 9.5 -> 10
    EXPECT_EQ(WhsPlayingHandicap(-10, 95), -9); // -9.5 -> -9
    EXPECT_EQ(WhsPlayingHandicap(15, 100), 15);
}

TEST(WhsRules, StrokesReceivedByRank) {
    struct {
        int ch, rank, holes, expected;
    } const cases[] = {
        {15, 15, 18, 1},   {15, 16, 18, 0},   {18, 18, 18, 1},  {20, 2, 18, 2},  {20, 3, 18, 1},
        {0, 1, 18, 0},     {36, 18, 18, 2},   {-1, 18, 18, -1}, {-1, 17, 18, 0}, {-2, 17, 18, -1},
        {-19, 18, 18, -2}, {-19, 17, 18, -1}, {7, 7, 9, 1},     {7, 8, 9, 0},    {10, 1, 9, 2},
        {10, 2, 9, 1},     {-1, 9, 9, -1},    {-1, 8, 9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhsStrokesReceived(c.ch, c.rank, c.holes), c.expected)
            << c.ch << " rank " << c.rank << " of " << c.holes;
    EXPECT_EQ(WhsHoleLimit(4, 1), 7);
    EXPECT_EQ(WhsHoleLimit(3, -1), 4);
    EXPECT_EQ(WhsHoleLimit(5, std::nullopt), 10);
}

TEST(WhsRules, IndexRuleBySizeOfTheRecord) {
    // count -> {lowest used, adjustment}
    const CWhsIndexRule expected[] = {{0, 0}, {0, 0}, {0, 0}, {1, -20}, {1, -10}, {1, 0}, {2, -10},
                                      {2, 0}, {2, 0}, {3, 0}, {3, 0},   {3, 0},   {4, 0}, {4, 0},
                                      {4, 0}, {5, 0}, {5, 0}, {6, 0},   {6, 0},   {7, 0}, {8, 0}};
    for (int n = 0; n <= 20; ++n) {
        EXPECT_EQ(WhsIndexRule(n).lowest, expected[n].lowest) << n;
        EXPECT_EQ(WhsIndexRule(n).adjustment, expected[n].adjustment) << n;
    }
}

TEST(WhsRules, IndexFromDifferentials) {
    struct {
        std::vector<int> differentials;
        std::optional<int> expected;
    } const cases[] = {
        {{253, 264, 232, 209, 278, 305}, 211}, // published: 22.05 -> 22.1, less 1.0
        {{100, 50}, std::nullopt},
        {{100, 50, 80}, 30}, // exactly three: lowest less 2.0
        {{100, 50, 80, 90}, 40},
        {{100, 50, 80, 90, 70}, 50},
        {{-15, -30, 20}, -50},               // plus index 5.0
        {{-15, -30, 20, 10, 0, 5, 40}, -22}, // (-1.5 - 3.0) / 2 = -2.25 -> -2.2
        {std::vector<int>(20, 600), 540},    // at most 54.0
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhsIndexFromDifferentials(c.differentials), c.expected) << c.differentials.size();

    // Twenty scores: the average of the lowest eight; a 21st, older one is not looked at.
    std::vector<int> d;
    for (int i = 1; i <= 20; ++i)
        d.push_back(i * 10 + 1);                 // 11, 21, ... 201
    EXPECT_EQ(WhsIndexFromDifferentials(d), 46); // (11 + ... + 81) / 8 = 46
    d.insert(d.begin(), -500);
    EXPECT_EQ(WhsIndexFromDifferentials(d), 46);
    // Ties among the lowest do not matter.
    EXPECT_EQ(WhsIndexFromDifferentials(std::vector<int>{90, 90, 90, 90, 90, 90, 90, 90, 90}), 90);
}

TEST(WhsRules, SoftAndHardCaps) {
    struct {
        int computed, low, expected;
        EWhsCap cap;
    } const cases[] = {
        {116, 65, 106, EWhsCap::Soft},  // published: 11.6 - 0.5 x 2.1 = 10.55 -> 10.6
        {182, 102, 152, EWhsCap::Hard}, // published: 15.7 soft, 15.2 hard
        {95, 65, 95, EWhsCap::None},    // exactly 3.0 above
        {96, 65, 96, EWhsCap::Soft},    // 9.55 -> 9.6
        {170, 100, 150, EWhsCap::Soft}, // the soft cap reaches the hard one exactly
        {171, 100, 150, EWhsCap::Hard}, {80, 100, 80, EWhsCap::None}, // below the low index
        {-11, -50, -15, EWhsCap::Soft},                               // -1.55 -> -1.5
    };
    for (const auto& c : cases) {
        const CWhsCapped r = WhsApplyCaps(c.computed, c.low);
        EXPECT_EQ(r.index, c.expected) << c.computed << " over " << c.low;
        EXPECT_EQ(r.cap, c.cap) << c.computed << " over " << c.low;
    }
}

TEST(WhsRules, ExceptionalScoresLookAtTheUnroundedDifferential) {
    struct {
        CWhsExact differential;
        int index, expected;
    } const cases[] = {
        {{130, 1}, 200, -10},                       // 7.0 below
        {{1304, 10}, 200, 0},                       // 6.96 below, although 13.0 after rounding
        {{131, 1}, 200, 0},   {{101, 1}, 200, -10}, // 9.9 below
        {{100, 1}, 200, -20},                       // 10.0 below
        {{-50, 1}, 20, -10},                        // plus differential against a small index
        {{-90, 1}, -10, -10},                       // against a plus index
        {{300, 1}, 200, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhsExceptionalReduction(c.differential, c.index), c.expected)
            << c.differential.num << "/" << c.differential.den << " vs " << c.index;
}

TEST(WhsRules, DayNumbersCountRealDays) {
    EXPECT_EQ(WhsDayNumber(MakeDateKey(1970, 1, 1)), 0);
    EXPECT_EQ(WhsDayNumber(MakeDateKey(2000, 3, 1)), 11017);
    EXPECT_EQ(WhsDayNumber(MakeDateKey(2021, 1, 1)) - WhsDayNumber(MakeDateKey(2020, 1, 1)), 366);
    EXPECT_EQ(WhsDayNumber(MakeDateKey(2024, 3, 1)) - WhsDayNumber(MakeDateKey(2024, 2, 28)), 2);
    // A day past the month's end counts as its last day.
    EXPECT_EQ(WhsDayNumber(MakeDateKey(2023, 2, 30)), WhsDayNumber(MakeDateKey(2023, 2, 28)));
    // The lowest and highest keys still give ordered numbers.
    EXPECT_LT(WhsDayNumber(INT32_MIN), WhsDayNumber(0));
    EXPECT_LT(WhsDayNumber(0), WhsDayNumber(INT32_MAX));
}
