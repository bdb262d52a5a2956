// Value conventions shared by all round data.
#pragma once

#include <cstdint>

namespace ll {

constexpr int kNotEntered = -1;                // counts, totals, per-hole bytes
constexpr int kNoHandicap = 32767;             // handicaps and differentials (0x7FFF)
constexpr std::int32_t kNoAmount = 2147483647; // play fee and points

// File version numbers ("V100" = 10000 ... "V130" = 13000).
constexpr int kV100 = 10000, kV105 = 10500, kV108 = 10800, kV111 = 11100, kV112 = 11200,
              kV113 = 11300, kV120 = 12000, kV122 = 12200, kV123 = 12300, kV126 = 12600,
              kV130 = 13000;

// Date key: year × 372 + (month − 1) × 31 + (day − 1).
constexpr std::int32_t MakeDateKey(int year, int month, int day) {
    return year * 372 + month * 31 + day - 32;
}
constexpr int DateKeyYear(std::int32_t key) {
    return key / 372;
}
constexpr int DateKeyMonth(std::int32_t key) {
    return (key / 31) % 12 + 1;
}
constexpr int DateKeyDay(std::int32_t key) {
    return key % 31 + 1;
}

// Plain calendar date, passed in wherever "today" matters (core never reads the clock).
struct CDate {
    int year = 2000;
    int month = 1;
    int day = 1;
    std::int32_t Key() const { return MakeDateKey(year, month, day); }
};

} // namespace ll
