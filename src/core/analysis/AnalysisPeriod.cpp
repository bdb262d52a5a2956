/*
 * Converts a chosen analysis period into a list scope and an optional date-key range, and filters
 * a round set by such a range. The three scope periods give scope 1, 2 or 0 and no range. The
 * other three give scope 0 plus a range, which the caller passes to WithinRange.
 */
#include "core/analysis/AnalysisPeriod.h"

#include <algorithm>

namespace ll {

int PeriodScope(EAnalysisPeriod period) {
    switch (period) {
    case EAnalysisPeriod::ThisYear:
        return 1;
    case EAnalysisPeriod::LastYear:
        return 2;
    default:
        return 0;
    }
}

std::optional<CDateKeyRange> PeriodRange(EAnalysisPeriod period, const CDate& today, CMonth from,
                                         CMonth to) {
    const int now = MakeDateKey(today.year, today.month, today.day);
    switch (period) {
    case EAnalysisPeriod::Last12Months:
        // The start is one above the key of the same date a year earlier, so that date itself is
        // left out of the range.
        return CDateKeyRange{MakeDateKey(today.year - 1, today.month, today.day) + 1, now};
    case EAnalysisPeriod::Last3Years:
        return CDateKeyRange{MakeDateKey(today.year - 3, today.month, today.day) + 1, now};
    case EAnalysisPeriod::Months: {
        // Months are clamped to 1..12 before ordering, and the two ends are swapped when needed:
        // from month 11 to month 2 of the same year becomes 2 to 11.
        auto index = [](CMonth m) { return m.year * 12 + std::clamp(m.month, 1, 12) - 1; };
        if (index(to) < index(from)) std::swap(from, to);
        return CDateKeyRange{MakeDateKey(from.year, std::clamp(from.month, 1, 12), 1),
                             MakeDateKey(to.year, std::clamp(to.month, 1, 12), 31)};
    }
    default:
        return std::nullopt;
    }
}

RoundSet WithinRange(const RoundSet& rounds, const CDateKeyRange& range) {
    RoundSet out;
    for (const CScore* r : rounds)
        if (r->date >= range.first && r->date <= range.last) out.push_back(r);
    return out;
}

const char* PeriodName(EAnalysisPeriod period) {
    switch (period) {
    case EAnalysisPeriod::All:
        return "全体";
    case EAnalysisPeriod::ThisYear:
        return "今年";
    case EAnalysisPeriod::LastYear:
        return "昨年";
    case EAnalysisPeriod::Last12Months:
        return "直近12か月";
    case EAnalysisPeriod::Last3Years:
        return "直近3年";
    case EAnalysisPeriod::Months:
        return "期間指定";
    }
    return "";
}

} // namespace ll
