/*
 * Draws the average par-72 score of each period of the overall table as bars on a time axis that
 * covers whole periods. Each bar gets a label, and every slot gets a tool tip. The CDataOverall
 * table gives both the periods and their records. Slots of periods without rounds stay empty.
 */
#include "core/analysis/GraphOverall.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/DataOverall.h"

#include <algorithm>
#include <climits>

namespace ll {

using namespace analysis;

namespace {

// MakeDateKey for a year at either end of the date-key range: the key is held to that range.
int ClampedDateKey(long long year, int month, int day) {
    // The key gives 372 per year and 31 per month, so 2024-01-01 gives 752928 and 2024-12-31 gives
    // 753299. The sum is taken in long long, so a far-off year cannot overflow before the clamp.
    const long long key = year * 372 + month * 31 + day - 32;
    return static_cast<int>(std::clamp<long long>(key, INT_MIN, INT_MAX));
}

} // namespace

std::string CGraphBars::BarText(const std::string& name, const std::optional<long long>& average,
                                int rounds) {
    if (!average) return name + J(": ラウンドなし");
    return name + JFmt(": 平均 %s (%dﾗｳﾝﾄﾞ)", Hundredths(*average).c_str(), rounds);
}

CGraphOverall::CGraphOverall(const CAnalysisInput& in, int width, int height)
    : CGraphBars(width, height) {
    if (in.rounds.empty()) {
        NoData();
        return;
    }
    CDataOverall table(in.rounds, in.scope, in.dateDir);
    const COverallPeriods& p = table.Periods();
    n_ = p.count;
    // In year mode, Value gives years, and the axis runs from 1 January of the first to 31
    // December of the last. Otherwise it gives months taken in firstYear, from the 1st of the
    // first to the 31st of the last.
    if (p.yearMode)
        SetTimeAxis(ClampedDateKey(p.Value(0), 1, 1), ClampedDateKey(p.Value(p.count - 1), 12, 31));
    else
        SetTimeAxis(ClampedDateKey(p.firstYear, p.Value(0), 1),
                    ClampedDateKey(p.firstYear, p.Value(p.count - 1), 31));
    Slots slots(static_cast<std::size_t>(n_));
    for (int k = 0; k < n_; ++k) {
        const auto& r = table.Records()[static_cast<std::size_t>(k)];
        if (r.count > 0) slots[static_cast<std::size_t>(k)] = r.average;
    }
    BarScale(slots, OtherYearAverages(in.otherYear, true), false);
    AddBars(slots);
    for (auto& b : d_.bars) {
        // With 13 or more periods, only bars in even slots are labelled.
        if (n_ >= 13 && b.slot % 2 != 0) continue;
        // Averages are held in hundredths. The label is placed at the bar's left edge, 16 pixels
        // above its top.
        b.label = Hundredths(*slots[static_cast<std::size_t>(b.slot)]);
        b.labelX = b.left;
        b.labelY = b.top - 16;
    }
    DateTicks(in.metrics);
    AddText(8, 0, J("平均スコア（Par72で換算してあります）"));
    // Grid values are hundredths too, so v / 100 shows whole strokes.
    ValueGrid([](int v) { return Fmt("%3d", v / 100); }, d_.x0 - 32);
    for (int k = 0; k < n_; ++k) {
        const auto& r = table.Records()[static_cast<std::size_t>(k)];
        // Every period gets a tool tip, including those without rounds, whose empty slot makes
        // BarText say there are none.
        AddSlotMark(k, BarText(p.Label(k), slots[static_cast<std::size_t>(k)], r.count));
    }
}

} // namespace ll
