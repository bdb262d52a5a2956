#include "core/analysis/GraphYard.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/DataYard.h"

namespace ll {

using namespace analysis;

CGraphYard::CGraphYard(const CAnalysisInput& in, int width, int height)
    : CGraphBars(width, height) {
    if (in.rounds.empty()) {
        NoData();
        return;
    }
    CDataYard table(in.rounds);
    n_ = 15;
    Slots slots(15);
    for (int p = 0; p < 3; ++p)
        for (int b = 0; b < 4; ++b)
            if (table.At(p, b).count > 0)
                slots[static_cast<std::size_t>(p * 5 + b)] = table.At(p, b).average;
    BarScale(slots, {}, true);
    AddBars(slots);
    ValueGrid([](int v) { return v < 0 ? Fmt("%d", v / 100) : Fmt("+%d", v / 100); }, d_.x0 - 32);
    AddText(8, 0, J("平均スコア"));
    for (int p = 0; p < 3; ++p)
        AddText(d_.x0 + p * xSpan() / 3 + 48, d_.yT - 20, Fmt("Par %d", p + 3));
    for (auto& b : d_.bars) {
        b.label = SignedHundredths(*slots[static_cast<std::size_t>(b.slot)]);
        b.labelX = b.left;
        b.labelY = b.top - 16;
        b.labelFont = EGraphFont::Times14;
    }
    for (int p = 0; p < 3; ++p) {
        const auto& lim = CDataYard::Limits(p);
        for (int b = 0; b < 4; ++b) {
            int slot = p * 5 + b;
            int left = SlotLeft(slot);
            if (!slots[static_cast<std::size_t>(slot)])
                AddText(left, d_.yB - 16, "  *  ", EGraphFont::Times14);
            std::string band = b == 0  ? Fmt("    -%dy", lim[0] - 1)
                               : b < 3 ? Fmt("%dy-%dy", lim[static_cast<std::size_t>(b - 1)],
                                             lim[static_cast<std::size_t>(b)] - 1)
                                       : Fmt("%dy-   ", lim[2]);
            AddVerticalText(left + (BarWidth() - 12) / 2, d_.height - 2, std::move(band),
                            EGraphFont::Courier12);
        }
    }
}

} // namespace ll
