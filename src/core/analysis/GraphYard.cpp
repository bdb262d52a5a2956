/*
 * Draws the average strokes against par for four yardage bands of each of par 3, 4 and 5, from
 * CDataYard. The bars fill fifteen slots, and slot p * 5 + 4 stays empty to part the pars. Each
 * bar has a signed label beyond its end. Each band gets an upright yardage under its slot and a
 * tool tip. A band without holes gets a star over the zero line.
 */
#include "core/analysis/GraphYard.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/DataYard.h"

namespace ll {

using namespace analysis;

namespace {

// Drops leading and trailing spaces, so "    -149y" gives "-149y". A string of only spaces, or an
// empty one, gives an empty string.
std::string Trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

CGraphYard::CGraphYard(const CAnalysisInput& in, int width, int height)
    : CGraphBars(width, height) {
    if (in.rounds.empty()) {
        NoData();
        return;
    }
    CDataYard table(in.rounds);
    n_ = 15;
    Slots slots(15);
    // Slot p * 5 + b holds par p + 3, band b. Bands without holes leave their slot empty.
    for (int p = 0; p < 3; ++p)
        for (int b = 0; b < 4; ++b)
            if (table.At(p, b).count > 0)
                slots[static_cast<std::size_t>(p * 5 + b)] = table.At(p, b).average;
    BarScale(slots, {}, true);
    AddBars(slots, true);
    ValueGrid([](int v) { return v < 0 ? Fmt("%d", v / 100) : Fmt("+%d", v / 100); }, d_.x0 - 32);
    AddText(8, 0, J("平均スコア"));
    for (int p = 0; p < 3; ++p)
        AddText(d_.x0 + p * xSpan() / 3 + 48, d_.yT - 20, Fmt("Par %d", p + 3));
    for (auto& b : d_.bars) {
        const long long v = *slots[static_cast<std::size_t>(b.slot)];
        b.label = SignedHundredths(v);
        b.labelX = b.left;
        b.labelY = v < 0 ? b.bottom + 2 : b.top - 16; // beyond the bar's end
        b.labelFont = EGraphFont::Times14;
    }
    for (int p = 0; p < 3; ++p) {
        const auto& lim = CDataYard::Limits(p);
        for (int b = 0; b < 4; ++b) {
            int slot = p * 5 + b;
            int left = SlotLeft(slot);
            const auto& value = slots[static_cast<std::size_t>(slot)];
            if (!value) AddText(left, ZeroY() - 16, "  *  ", EGraphFont::Times14);
            // The bounds come from CDataYard::Limits: below lim[0], then lim[b-1] to lim[b] - 1,
            // then lim[2] and over. Were the limits 150, 180, 210, band 1 would read 150y-179y.
            // The padded text goes under the bar, and the trimmed one goes into the tool tip.
            std::string band = b == 0  ? Fmt("    -%dy", lim[0] - 1)
                               : b < 3 ? Fmt("%dy-%dy", lim[static_cast<std::size_t>(b - 1)],
                                             lim[static_cast<std::size_t>(b)] - 1)
                                       : Fmt("%dy-   ", lim[2]);
            std::string name = Fmt("Par%d ", p + 3) + Trimmed(band);
            AddVerticalText(left + (BarWidth() - 12) / 2, d_.height - 2, std::move(band),
                            EGraphFont::Courier12);
            const auto& rec = table.At(p, b);
            AddSlotMark(slot, value ? name + JFmt(": %s (%dﾎｰﾙ)", SignedHundredths(*value).c_str(),
                                                  rec.count)
                                    : name + J(": ﾎｰﾙなし"));
        }
    }
}

} // namespace ll
