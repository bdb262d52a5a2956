// The periods the analysis dialog can narrow its rounds to besides its three scopes
// (全体, 今年, 昨年): the last 12 months, the last 3 years and any run of months.
#pragma once

#include "core/analysis/AnalysisInput.h"
#include "core/records/Score.h"

#include <optional>
#include <string>

namespace ll {

enum class EAnalysisPeriod {
    All = 0,      // scope 0
    ThisYear = 1, // scope 1
    LastYear = 2, // scope 2
    Last12Months = 3,
    Last3Years = 4,
    Months = 5, // from one month to another
};
constexpr int kAnalysisPeriods = 6;

struct CMonth {
    int year = 0;
    int month = 1; // 1..12
    bool operator==(const CMonth&) const = default;
};

// The scope of the round list a period starts from: 1 and 2 for this and last year, else 0.
int PeriodScope(EAnalysisPeriod period);

// The dates a period keeps, or none for the three scopes. The last 12 months and 3 years end
// today and begin the day after the same date 12 months (3 years) before; a run of months
// runs from the first of one month to the end of the other (in either order).
std::optional<CDateKeyRange> PeriodRange(EAnalysisPeriod period, const CDate& today,
                                         CMonth from = {}, CMonth to = {});

// The rounds of a set dated within a range, in their order.
RoundSet WithinRange(const RoundSet& rounds, const CDateKeyRange& range);

// The radio-button text of a period (UTF-8): "全体", "今年", "昨年", "直近12か月", "直近3年",
// "期間指定".
const char* PeriodName(EAnalysisPeriod period);

} // namespace ll
