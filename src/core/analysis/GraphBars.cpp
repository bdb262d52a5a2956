/*
 * Lays out the slotted bar graphs: slot i gets an equal share of the plot width and its bar nine
 * tenths of that share. A derived graph calls BarScale before AddBars, since MapY needs the scale,
 * and calls AddSlotMark after AddBars, since a mark's point is taken from the top of the slot's
 * bar.
 */
#include "core/analysis/GraphBars.h"

#include "core/analysis/DataCondition.h"

#include <algorithm>

namespace ll {

// Multiplying before dividing keeps rounding per slot: x0 = 50, span 600, n_ = 7 puts slot 3 at 50
// + 1800 / 7 = 307.
int CGraphBars::SlotLeft(int i) const {
    return d_.x0 + i * xSpan() / n_;
}
int CGraphBars::BarWidth() const {
    return xSpan() * 9 / (n_ * 10);
}

void CGraphBars::BarScale(const Slots& slots, const std::vector<long long>& extra,
                          bool signedValues) {
    // Unsigned ends start inverted so the first value sets both; signed ends start at 0 so the
    // scale always includes the zero line.
    long long lo = signedValues ? 0 : 100000, hi = signedValues ? 0 : -100000;
    for (const auto& s : slots)
        if (s) {
            lo = std::min(lo, *s);
            hi = std::max(hi, *s);
        }
    for (long long v : extra) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Equal ends get 100 added so the range is never zero. Unsigned values also get a step below
    // the lowest: lo 8950, hi 9525 gives lo 8850, range 675, step 100, scale 8800 to 9600.
    if (lo == hi) hi += 100;
    if (!signedValues) lo -= 100;
    int step = hi - lo >= 3000 ? 1000 : hi - lo > 1000 ? 500 : 100;
    int vMin = FloorTo(static_cast<int>(lo), step), vMax = CeilTo(static_cast<int>(hi), step);
    if (vMin == vMax) vMax += step;
    SetScale(vMin, vMax, step);
}

void CGraphBars::AddBars(const Slots& slots, bool signedValues) {
    const int zero = signedValues ? ZeroY() : d_.yB;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const auto& v = slots[static_cast<std::size_t>(i)];
        if (!v) continue;
        const int y = MapY(*v);
        CGraphBar b;
        b.slot = i;
        b.left = SlotLeft(i);
        b.width = BarWidth();
        b.top = std::min(y, zero);
        b.bottom = std::max(y, zero);
        b.colour = signedValues && *v < 0 ? colour::kLightRed : colour::kLightBlue;
        d_.bars.push_back(std::move(b));
    }
}

void CGraphBars::AddSlotMark(int i, std::string text) {
    const int left = SlotLeft(i), right = left + std::max(1, BarWidth());
    int y = d_.yB;
    for (const CGraphBar& b : d_.bars)
        if (b.slot == i) y = b.top;
    AddMark((left + right) / 2, y, left, d_.yT, right, d_.yB, std::move(text));
}

std::vector<long long> OtherYearAverages(const RoundSet& otherYear, bool season) {
    std::vector<long long> out;
    if (otherYear.empty()) return out;
    for (const auto& r : CDataCondition::Tally(otherYear, season))
        if (r.count > 0) out.push_back(r.average);
    return out;
}

} // namespace ll
