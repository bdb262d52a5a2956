/*
 * Draws one bar per tally record of the rounds, by month or by weather code. The other year's
 * averages widen the scale so that both years fit on one axis. An empty round set draws only the
 * no-data text.
 */
#include "core/analysis/GraphCondition.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/DataCondition.h"

namespace ll {

using namespace analysis;

CGraphCondition::CGraphCondition(const CAnalysisInput& in, int width, int height, bool season)
    : CGraphBars(width, height) {
    if (in.rounds.empty()) {
        NoData();
        return;
    }
    auto recs = CDataCondition::Tally(in.rounds, season);
    n_ = static_cast<int>(recs.size());
    Slots slots(recs.size());
    for (std::size_t k = 0; k < recs.size(); ++k)
        if (recs[k].count > 0) slots[k] = recs[k].average;
    BarScale(slots, OtherYearAverages(in.otherYear, season), false);
    AddBars(slots);
    // Hundredths are shown as whole strokes: 9025 is labelled "90".
    ValueGrid([](int v) { return Fmt("%d", v / 100); }, d_.x0 - 32);
    AddText(8, 0, J("平均スコア（Par72で換算してあります）"));
    // Each bar's value label sits 16 pixels above its top, so it stays clear of the bar.
    for (auto& b : d_.bars) {
        b.label = Hundredths(*slots[static_cast<std::size_t>(b.slot)]);
        b.labelX = b.left;
        b.labelY = b.top - 16;
    }
    for (int k = 0; k < n_; ++k) {
        int left = SlotLeft(k);
        const std::string name = season ? JFmt("%d月", k + 1) : WeatherName(k);
        AddCentredText(left - 8, d_.yB + 4, left + BarWidth() + 8, d_.yB + 22, name);
        AddSlotMark(k, BarText(name, slots[static_cast<std::size_t>(k)],
                               recs[static_cast<std::size_t>(k)].count));
    }
}

} // namespace ll
