/*
 * Draws six bars, one per three-hole segment, each showing the average strokes against par from
 * CDataPeriod. Each bar has a signed label beyond its end. Each slot shows its hole range
 * underneath and gets a tool tip, and three segments also carry an upright note. Segments without
 * rounds keep an empty slot.
 */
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
    // Holes 1 to 18 taken in threes give six segments.
    n_ = 6;
    Slots slots(6);
    for (std::size_t k = 0; k < 6; ++k)
        if (table.Records()[k].count > 0) slots[k] = table.Records()[k].average;
    BarScale(slots, {}, true);
    AddBars(slots, true);
    AddText(8, 0, J("平均スコア（３ホール合計）"));
    // Values are hundredths. Negative values carry their own sign and the others get a plus, so 0
    // shows as +0.
    ValueGrid([](int v) { return v < 0 ? Fmt("%d", v / 100) : Fmt("+%d", v / 100); }, d_.x0 - 32);
    for (auto& b : d_.bars) {
        const long long v = *slots[static_cast<std::size_t>(b.slot)];
        b.label = SignedHundredths(v);
        // The label is placed from the slot's share of the x span, 12 pixels in from the slot's
        // start.
        b.labelX = d_.x0 + b.slot * xSpan() / 6 + 12;
        b.labelY = v < 0 ? b.bottom + 2 : b.top - 16; // beyond the bar's end
    }
    // The notes name the segments of the first three holes, the turn and the last three holes;
    // each stands in the middle of its segment's bar, whatever the page's width.
    static const char* const kNotes[6] = {"出だし３ホール", nullptr, nullptr,
                                          "折返し３ホール", nullptr, "上がり３ホール"};
    for (int k = 0; k < 6; ++k) {
        int left = SlotLeft(k);
        // k = 0 gives 1H-3H, and k = 5 gives 16H-18H.
        const std::string name = Fmt("%dH-%dH", k * 3 + 1, k * 3 + 3);
        AddCentredText(left - 8, d_.yB + 4, left + BarWidth() + 8, d_.yB + 22, name);
        if (kNotes[k])
            AddVerticalText(left + BarWidth() / 2, d_.yB - 8, J(kNotes[k]), EGraphFont::Ui14, true);
        const auto& rec = table.Records()[static_cast<std::size_t>(k)];
        // A segment with a note has the note's text after its hole range in the tool tip.
        const std::string title = kNotes[k] ? name + " " + J(kNotes[k]) : name;
        AddSlotMark(k, slots[static_cast<std::size_t>(k)]
                           ? title + JFmt(": %s (%dﾗｳﾝﾄﾞ)", SignedHundredths(rec.average).c_str(),
                                          rec.count)
                           : title + J(": ﾃﾞｰﾀなし"));
    }
}

} // namespace ll
