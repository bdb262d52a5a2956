// The World Handicap System formulas (Rules of Handicapping, 2024 revision) on integers.
//
// Course ratings, indexes, differentials and PCC are tenths; slope and par are whole numbers.
// Nothing is divided before the final rounding, which is to the nearest integer with .5 toward
// +infinity also for negative values (-15.5 tenths -> -15, -2.5 -> -2), so that (20.9 + 23.2)
// / 2 gives 22.1 and 11.6 - 0.5 x 2.1 gives 10.6, where binary floating point does not.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace ll {

// The most a Handicap Index can be, in tenths.
inline constexpr int kWhsMaxIndex = 540;
// Scores that make up the scoring record.
inline constexpr int kWhsRecordSize = 20;

// num / den rounded to the nearest integer, .5 toward +infinity. den > 0.
constexpr std::int64_t WhsRound(std::int64_t num, std::int64_t den) {
    const std::int64_t n = 2 * num + den;
    const std::int64_t d = 2 * den;
    std::int64_t q = n / d;
    if (n % d != 0 && n < 0) --q; // floor for a negative quotient
    return q;
}

// Differentials and course handicaps are held within this many tenths (strokes) either way,
// so that values no real course gives (a damaged file's) overflow nothing further on.
inline constexpr std::int64_t kWhsValueLimit = 99999;

// A differential before its rounding: num / den tenths, den > 0. Kept exact for the
// exceptional-score test, which looks at the unrounded value.
struct CWhsExact {
    std::int64_t num = 0;
    std::int64_t den = 1;
    int Rounded() const {
        const std::int64_t v = WhsRound(num, den);
        return static_cast<int>(v < -kWhsValueLimit ? -kWhsValueLimit
                                                    : (v > kWhsValueLimit ? kWhsValueLimit : v));
    }
    bool operator==(const CWhsExact&) const = default;
};

// 18 holes: 113 / slope x (AGS - CR - PCC). rating and pcc in tenths; slope > 0.
CWhsExact WhsScoreDifferential(int adjustedGross, int rating, int slope, int pcc);
// Nine holes (2024): the nine's differential (unrounded) + 0.52 x index + 1.2, the 18-hole
// value. index in tenths (a plus index negative), the index in effect on the day.
CWhsExact WhsNineHoleDifferential(int adjustedGross9, int rating9, int slope9, int pcc, int index);

// index x slope / 113 + (CR - par), rounded to a whole number; negative for a plus handicap.
int WhsCourseHandicap(int index, int slope, int rating, int par);
// Nine holes: the index halved and rounded to a tenth first, then the nine's values.
int WhsNineHoleCourseHandicap(int index, int slope9, int rating9, int par9);
// Course handicap x allowance / 100, rounded to a whole number (allowance 100 or 95).
int WhsPlayingHandicap(int courseHandicap, int allowancePercent);

// Strokes received on the hole of the given rank (1..holes, holes 18 or 9; for 18 holes the
// rank is the stroke index): courseHandicap / holes on every hole, one more on the ranks up to
// courseHandicap mod holes. A plus handicap gives strokes back from the highest rank down.
constexpr int WhsStrokesReceived(int courseHandicap, int rank, int holes) {
    if (courseHandicap >= 0)
        return courseHandicap / holes + (rank <= courseHandicap % holes ? 1 : 0);
    const int back = -courseHandicap;
    return -(back / holes) - (rank > holes - back % holes ? 1 : 0);
}
// The most a hole counts in the adjusted gross score: net double bogey, or par + 5 while the
// player has no index yet.
constexpr int WhsHoleLimit(int par, std::optional<int> strokesReceived) {
    return strokesReceived ? par + 2 + *strokesReceived : par + 5;
}

// How many of the lowest differentials make the index, and the adjustment added to their
// average (tenths), for a record of `count` scores; {0, 0} below three scores.
struct CWhsIndexRule {
    int lowest = 0;
    int adjustment = 0;
};
CWhsIndexRule WhsIndexRule(int count);

// The index from the differentials of the record (the most recent ones, at most 20, each
// already carrying its exceptional-score adjustment): the average of the lowest, rounded to a
// tenth, plus the rule's adjustment, at most 54.0. None below three scores.
std::optional<int> WhsIndexFromDifferentials(std::span<const int> differentials);
// The same from the differentials of a record already in ascending order.
std::optional<int> WhsIndexFromLowest(std::span<const int> ascending);

enum class EWhsCap { None, Soft, Hard };
struct CWhsCapped {
    int index = 0;
    EWhsCap cap = EWhsCap::None;
};
// The soft cap halves what the computed index rises more than 3.0 above the Low Handicap
// Index; the hard cap keeps it within 5.0 of it.
CWhsCapped WhsApplyCaps(int computed, int lowIndex);

// The exceptional-score reduction (0, -10 or -20 tenths) of an unrounded differential against
// the index in effect: 7.0 to 9.9 below gives -1.0, 10.0 or more gives -2.0.
int WhsExceptionalReduction(const CWhsExact& differential, int indexInEffect);

// Day number of a date key (days since 1970-01-01), for the 365-day window. A day beyond the
// end of its month counts as the month's last day.
std::int64_t WhsDayNumber(std::int32_t dateKey);

} // namespace ll
