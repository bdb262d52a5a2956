#include "core/analysis/GraphPeriod.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/DataPeriod.h"

namespace ll {

using namespace analysis;

CGraphPeriod::CGraphPeriod(const CAnalysisInput& in, int width, int height)
    : CGraphBars(width, height) {
    if (in.rounds.empty()) {
        NoData();
        return;
    }
    CDataPeriod table(in.rounds);
    n_ = 6;
    Slots slots(6);
    for (std::size_t k = 0; k < 6; ++k)
        if (table.Records()[k].count > 0) slots[k] = table.Records()[k].average;
    BarScale(slots, {}, true);
    AddBars(slots);
    AddText(8, 0, J("平均スコア（３ホール合計）"));
    ValueGrid([](int v) { return v < 0 ? Fmt("%d", v / 100) : Fmt("+%d", v / 100); }, d_.x0 - 32);
    for (auto& b : d_.bars) {
        b.label = SignedHundredths(*slots[static_cast<std::size_t>(b.slot)]);
        b.labelX = d_.x0 + b.slot * xSpan() / 6 + 12;
        b.labelY = b.top - 16;
    }
    for (int k = 0; k < 6; ++k) {
        int left = SlotLeft(k);
        AddCentredText(left - 8, d_.yB + 4, left + BarWidth() + 8, d_.yB + 22,
                       Fmt("%dH-%dH", k * 3 + 1, k * 3 + 3));
    }
    AddVerticalText(d_.x0 + 32, d_.yB - 8, J("出だし３ホール"), EGraphFont::Ui14);
    AddVerticalText(d_.x0 + 280, d_.yB - 8, J("折返し３ホール"), EGraphFont::Ui14);
    AddVerticalText(d_.x0 + 448, d_.yB - 8, J("上がり３ホール"), EGraphFont::Ui14);
}

} // namespace ll
