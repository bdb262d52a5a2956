#include "core/analysis/GraphOverall.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/DataOverall.h"

namespace ll {

using namespace analysis;

CGraphOverall::CGraphOverall(const CAnalysisInput& in, int width, int height)
    : CGraphBars(width, height) {
    if (in.rounds.empty()) {
        NoData();
        return;
    }
    CDataOverall table(in.rounds, in.scope, in.dateDir);
    const COverallPeriods& p = table.Periods();
    n_ = p.count;
    if (p.yearMode)
        SetTimeAxis(MakeDateKey(p.Value(0), 1, 1), MakeDateKey(p.Value(p.count - 1), 12, 31));
    else
        SetTimeAxis(MakeDateKey(p.firstYear, p.Value(0), 1),
                    MakeDateKey(p.firstYear, p.Value(p.count - 1), 31));
    Slots slots(static_cast<std::size_t>(n_));
    for (int k = 0; k < n_; ++k) {
        const auto& r = table.Records()[static_cast<std::size_t>(k)];
        if (r.count > 0) slots[static_cast<std::size_t>(k)] = r.average;
    }
    BarScale(slots, OtherYearAverages(in.otherYear, true), false);
    AddBars(slots);
    for (auto& b : d_.bars) {
        if (n_ >= 13 && b.slot % 2 != 0) continue;
        b.label = Hundredths(*slots[static_cast<std::size_t>(b.slot)]);
        b.labelX = b.left;
        b.labelY = b.top - 16;
    }
    DateTicks();
    AddText(8, 0, J("平均スコア（Par72で換算してあります）"));
    ValueGrid([](int v) { return Fmt("%3d", v / 100); }, d_.x0 - 32);
}

} // namespace ll
