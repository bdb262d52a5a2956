// Number formats and small computations shared by the analysis tables and graphs.
#pragma once

#include "core/analysis/AnalysisTypes.h"
#include "core/records/Score.h"

#include <array>

#include <cstdint>
#include <string>

namespace ll::analysis {

// printf into a std::string (the format and the result are whatever bytes are passed).
std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf with a UTF-8 format converted to CP932 first; %s arguments are CP932 text.
std::string JFmt(const char* utf8Format, ...) __attribute__((format(printf, 1, 2)));
// A UTF-8 constant as CP932.
std::string J(const char* utf8);

// (sum × 100 + count ÷ 2) ÷ count, 0 when count is 0.
std::int64_t Avg100(std::int64_t sum, std::int64_t count);
// (sum × 1000 + count ÷ 2) ÷ count, 0 when count is 0.
std::int64_t Avg1000(std::int64_t sum, std::int64_t count);
// (sum + count ÷ 2) ÷ count, 0 when count is 0.
std::int64_t Avg1(std::int64_t sum, std::int64_t count);
// (hits × 100 + base ÷ 2) ÷ base in whole per cent, 0 when base is 0.
int Share(std::int64_t hits, std::int64_t base);

// "%d.%02d" of hundredths.
std::string Hundredths(std::int64_t a);
// "+%d.%02d" / "-%d.%02d" of hundredths.
std::string SignedHundredths(std::int64_t a);
// "+%d.%03d" / "-%d.%03d" of thousandths.
std::string SignedThousandths(std::int64_t m);
// "%d.%03d" of thousandths.
std::string Thousandths(std::int64_t m);
// "%d.%03d", or "*" when m is 0 (average putts).
std::string PuttThousandths(std::int64_t m);
// "%d%%".
std::string Percent(std::int64_t v);
// "%2d%% (%4d)" with the share of count in base (0 and 0 when base is 0).
std::string ShareCell(int count, int base);

// Frequency code of an average per round in hundredths (0: none).
int FrequencyCode(std::int64_t a);
// Its text (CP932); empty for code 0.
std::string FrequencyText(int code);

// Score category of strokes − par: 0 eagle or better ... 5 triple bogey or worse.
inline int ScoreCategory(int d) {
    return d <= -2 ? 0 : (d >= 3 ? 5 : d + 2);
}
// The six category names (CP932), "ｲｰｸﾞﾙ" ... "ﾄﾘﾌﾟﾙ".
const std::string& ScoreCategoryName(int i);
// The five putt class names, "ﾁｯﾌﾟｲﾝ" ... "4ﾊﾟｯﾄ".
const std::string& PuttClassName(int i);
// The weather names "晴れ" ... "不明" (codes 0 to 6).
const std::string& WeatherName(int code);

// Segment colours of the six-part bars (yellow, red, green, cyan, blue, black) and of the
// five-part bars (the first five).
const std::vector<CRgb>& SixColours();
const std::vector<CRgb>& FiveColours();
// A six-part bar of score categories and a five-part bar of putt classes.
CBarData CategoryBar(const std::array<int, 6>& counts, int total);
CBarData PuttClassBar(const std::array<int, 5>& counts, int total);

// Grass type of a green name: 0 bent, 1 korai, 2 other.
int GrassType(const std::string& greenName);

// The summary row's name "■ データ全体 ■".
const std::string& SummaryRowName();

// Visits every hole of every named half of a round: f(half, halfIndex, hole 0..8).
template <class F> void ForEachHole(const CScore& r, F f) {
    for (int k = 0; k < r.NumHalves(); ++k) {
        const CScoreHalf& h = r.halves[static_cast<std::size_t>(k)];
        if (!h.IsNamed()) continue;
        for (int i = 0; i < 9; ++i)
            f(h, k, i);
    }
}

// Adds every element of from to the same element of to, through nested arrays: a round's own
// tallies into a record.
template <class T, class U, std::size_t N>
void AddEach(std::array<T, N>& to, const std::array<U, N>& from) {
    for (std::size_t i = 0; i < N; ++i) {
        if constexpr (requires { to[i][0]; })
            AddEach(to[i], from[i]);
        else
            to[i] += from[i];
    }
}

// A hole counts in a tally that uses its strokes only when they are entered.
inline bool Played(int strokes) {
    return strokes > 0;
}

// Par index 0, 1, 2 of par 3, 4, 5, or -1.
inline int ParIndex(int par) {
    return (par >= 3 && par <= 5) ? par - 3 : -1;
}

} // namespace ll::analysis
