/*
 * Implements the handicap formulas on integer tenths with 64-bit intermediates, dividing only in
 * WhsRound at the end. Differentials come back as exact fractions that callers round with
 * CWhsExact::Rounded or pass to WhsExceptionalReduction, and course handicaps are clamped to
 * kWhsValueLimit. The index path sorts the most recent differentials and averages the lowest as
 * WhsIndexRule directs; WhsApplyCaps then limits any rise against the low index. WhsDayNumber
 * turns packed date keys into day counts for comparing dates.
 */
#include "core/whs/WhsRules.h"

#include <algorithm>
#include <array>

namespace ll {

CWhsExact WhsScoreDifferential(int adjustedGross, int rating, int slope, int pcc) {
    // E.g. AGS 90, rating 720, slope 130, pcc 0: above is 180 tenths, and 113 x 180 / 130 rounds
    // to 156, a differential of 15.6.
    const std::int64_t above = std::int64_t{10} * adjustedGross - rating - pcc; // tenths
    return {113 * above, slope};
}

CWhsExact WhsNineHoleDifferential(int adjustedGross9, int rating9, int slope9, int pcc, int index) {
    // 113 x above / slope9 + 52 x index / 100 + 12, over the common denominator 100 x slope9.
    const std::int64_t above = std::int64_t{10} * adjustedGross9 - rating9 - pcc;
    const std::int64_t s = slope9;
    return {11300 * above + 52 * std::int64_t{index} * s + 1200 * s, 100 * s};
}

int WhsCourseHandicap(int index, int slope, int rating, int par) {
    // (index / 10) x slope / 113 + (rating - 10 x par) / 10, over 1130.
    const std::int64_t num = std::int64_t{index} * slope + 113 * (std::int64_t{rating} - 10 * par);
    return static_cast<int>(std::clamp(WhsRound(num, 1130), -kWhsValueLimit, kWhsValueLimit));
}

int WhsNineHoleCourseHandicap(int index, int slope9, int rating9, int par9) {
    // Halving rounds .5 up: an index of 155 tenths becomes 78.
    return WhsCourseHandicap(static_cast<int>(WhsRound(index, 2)), slope9, rating9, par9);
}

int WhsPlayingHandicap(int courseHandicap, int allowancePercent) {
    return static_cast<int>(WhsRound(std::int64_t{courseHandicap} * allowancePercent, 100));
}

CWhsIndexRule WhsIndexRule(int count) {
    // {fewest scores, lowest used, adjustment}, by the size of the record.
    struct CRow {
        int from, lowest, adjustment;
    };
    // Rows run from the largest record down and the first whose from is reached applies; e.g. 6
    // scores use the lowest 2 with -1.0.
    static constexpr std::array<CRow, 11> kRows = {{{20, 8, 0},
                                                    {19, 7, 0},
                                                    {17, 6, 0},
                                                    {15, 5, 0},
                                                    {12, 4, 0},
                                                    {9, 3, 0},
                                                    {7, 2, 0},
                                                    {6, 2, -10},
                                                    {5, 1, 0},
                                                    {4, 1, -10},
                                                    {3, 1, -20}}};
    for (const auto& r : kRows)
        if (count >= r.from) return {r.lowest, r.adjustment};
    // Fewer than 3 scores match no row; lowest 0 tells callers there is no index.
    return {};
}

std::optional<int> WhsIndexFromLowest(std::span<const int> ascending) {
    const CWhsIndexRule rule = WhsIndexRule(static_cast<int>(ascending.size()));
    if (rule.lowest == 0) return std::nullopt;
    std::int64_t sum = 0;
    // rule.lowest never exceeds the count it was chosen for, so every read is inside the span.
    for (int i = 0; i < rule.lowest; ++i)
        sum += ascending[static_cast<std::size_t>(i)];
    // E.g. 6 scores with lowest 100 and 105: 205 / 2 rounds to 103, and minus 10 gives 93; only
    // the upper bound 540 is applied.
    const std::int64_t index = WhsRound(sum, rule.lowest) + rule.adjustment;
    return static_cast<int>(std::min<std::int64_t>(index, kWhsMaxIndex));
}

std::optional<int> WhsIndexFromDifferentials(std::span<const int> differentials) {
    const std::size_t count = std::min<std::size_t>(differentials.size(), kWhsRecordSize);
    std::array<int, kWhsRecordSize> sorted{};
    // Takes the last count entries, so the most recent scores must be at the end of the span.
    std::copy(differentials.end() - static_cast<std::ptrdiff_t>(count), differentials.end(),
              sorted.begin());
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count));
    return WhsIndexFromLowest(std::span<const int>(sorted.data(), count));
}

CWhsCapped WhsApplyCaps(int computed, int lowIndex) {
    const std::int64_t rise = std::int64_t{computed} - lowIndex;
    if (rise <= 30) return {computed, EWhsCap::None};
    // computed - (rise - 3.0) / 2, rounded once.
    const std::int64_t soft = WhsRound(2 * std::int64_t{computed} - rise + 30, 2);
    const std::int64_t hard = std::int64_t{lowIndex} + 50;
    if (soft > hard) return {static_cast<int>(hard), EWhsCap::Hard};
    return {static_cast<int>(soft), EWhsCap::Soft};
}

int WhsExceptionalReduction(const CWhsExact& d, int indexInEffect) {
    // indexInEffect - num / den >= limit  <=>  indexInEffect x den - num >= limit x den.
    const std::int64_t below = std::int64_t{indexInEffect} * d.den - d.num;
    if (below >= 100 * d.den) return -20;
    if (below >= 70 * d.den) return -10;
    return 0;
}

std::int64_t WhsDayNumber(std::int32_t dateKey) {
    // Decoded with floor division, so that every key, also a negative one, gives a valid
    // month and day and the day numbers keep the order of the keys.
    std::int64_t y = dateKey / 372;
    // A key is year x 372 + (month - 1) x 31 + (day - 1); e.g. 1970 x 372 decodes to 1970-01-01
    // and returns 0.
    std::int64_t rest = dateKey % 372;
    if (rest < 0) {
        rest += 372;
        --y;
    }
    const int m = static_cast<int>(rest / 31) + 1;
    int d = static_cast<int>(rest % 31) + 1;
    static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // Day 30 or 31 of February, or day 31 of a 30-day month, is clamped to the month's last day.
    d = std::min(d, m == 2 && leap ? 29 : kLength[m - 1]);
    // Days from civil (proleptic Gregorian), years starting in March.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

} // namespace ll
