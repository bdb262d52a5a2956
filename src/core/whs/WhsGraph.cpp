/*
 * Builds the index graph on the CGraph base, with all the drawing done in the CWhsGraph
 * constructor; MakeWhsGraph then takes the finished CGraphData. The constructor picks the counted
 * rounds and sorts them by date. It sets the time axis and a value scale wide enough for both
 * differentials and revisions, then adds the grid, date ticks, the step line, the dots with their
 * marks, the caption and the legend. Axis and scale are set before IndexLine and Dots, which place
 * points through MapX and MapY.
 */
#include "core/whs/WhsGraph.h"

#include "core/analysis/Graph.h"
#include "core/analysis/GraphMarks.h"
#include "core/text/Cp932.h"
#include "core/whs/WhsFields.h"
#include "core/whs/WhsTable.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace ll {
namespace {

// Converts a UTF-8 literal through text::Sjis; text given to AddText and TextWidth is converted
// this way throughout.
std::string J(const char* utf8) {
    return text::Sjis(utf8);
}

class CWhsGraph : public CGraph {
  public:
    CWhsGraph(const CWhsHistory& h, const std::vector<CScore>& rounds, int width, int height,
              const CGraphMetrics& metrics)
        : CGraph(width, height), h_(h), rounds_(rounds), metrics_(metrics) {
        // Counted scores in play order (by date, then as the document has them).
        std::vector<int> counted;
        // Only counted rounds with a differential become dots; the dereferences below rely on it.
        for (std::size_t i = 0; i < h.rounds.size(); ++i)
            if (h.rounds[i].Counts() && h.rounds[i].differential)
                counted.push_back(static_cast<int>(i));
        // stable_sort keeps the document order among rounds of the same date.
        std::stable_sort(counted.begin(), counted.end(), [&](int a, int b) {
            return h.rounds[static_cast<std::size_t>(a)].date <
                   h.rounds[static_cast<std::size_t>(b)].date;
        });
        if (counted.empty()) {
            NoData();
            return;
        }
        // counted is date-sorted, so its front and back give the axis's first and last dates.
        const std::int32_t first = h.rounds[static_cast<std::size_t>(counted.front())].date;
        const std::int32_t last = h.rounds[static_cast<std::size_t>(counted.back())].date;
        // A single day stands in the middle of a month rather than on the axis.
        if (first == last)
            SetTimeAxis(first - 15, last + 15);
        else
            SetTimeAxis(first, last);

        // Revisions widen the range too, so the step line stays inside the scale.
        int lo = INT_MAX, hi = INT_MIN;
        for (int i : counted) {
            const int v = *h.rounds[static_cast<std::size_t>(i)].differential;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        for (const CWhsRevision& r : h.revisions) {
            lo = std::min(lo, r.index);
            hi = std::max(hi, r.index);
        }
        const int range = hi - lo;
        // The grid step follows the spread in tenths: up to 10.0 a line per 1.0, up to 30.0 one
        // per 5.0, else one per 10.0; a spread of 12.9 takes step 50.
        const int step = range <= 100 ? 10 : range <= 300 ? 50 : 100;
        int vMin = FloorTo(lo, step), vMax = CeilTo(hi, step);
        // When every value rounds to one grid line the scale would have no height, so one step is
        // added.
        if (vMin == vMax) vMax += step;
        SetScale(vMin, vMax, step);

        int labelWidth = 0;
        for (int v = vMin; v <= vMax; v += step)
            labelWidth = std::max(labelWidth, TextWidth(WhsTenthsText(v), metrics_));
        ValueGrid([](int v) { return WhsTenthsText(v); }, d_.x0 - 12 - labelWidth);
        DateTicks(metrics_);
        IndexLine();
        Dots(counted);
        const std::string caption = J("ハンディキャップ インデックスの推移");
        AddText(8, 0, caption);
        Legend(8 + TextWidth(caption, metrics_) + 16);
    }

  private:
    // The index after each revision as steps, one vertex group per pixel column, with the
    // light-blue area under it; it runs on to the end of the axis at its last value.
    void IndexLine() {
        if (h_.revisions.empty()) return;
        std::vector<CPoint> line;
        int level = 0;
        // Revisions that map to one pixel column form one group: from the previous level (entry)
        // to the group's top and bottom, then to its last index (exit), so no revision in the
        // column is lost; a point equal to the one before it is skipped.
        for (std::size_t i = 0; i < h_.revisions.size();) {
            const int x = MapX(h_.revisions[i].date);
            const int entry = line.empty() ? MapY(h_.revisions[i].index) : level;
            int top = entry, bottom = entry, exit = entry;
            for (; i < h_.revisions.size() && MapX(h_.revisions[i].date) == x; ++i) {
                exit = MapY(h_.revisions[i].index);
                top = std::min(top, exit);
                bottom = std::max(bottom, exit);
            }
            for (int y : {entry, top, bottom, exit})
                if (line.empty() || line.back().x != x || line.back().y != y)
                    line.push_back({x, y});
            level = exit;
        }
        // The last level runs on to the plot's right edge.
        if (line.back().x < d_.x1) line.push_back({d_.x1, level});
        // The area: under each level from where it starts to where the next begins.
        for (std::size_t i = 1; i < line.size(); ++i) {
            const CPoint a = line[i - 1], b = line[i];
            // Vertical runs enclose no area; each level gets a quad from its start to the next
            // point's x, down to the plot bottom yB.
            if (a.x == b.x) continue;
            d_.area.push_back({CPoint{a.x, d_.yB}, a, CPoint{b.x, a.y}, CPoint{b.x, d_.yB}});
        }
        d_.averageLine = std::move(line);
    }

    std::string RoundText(const CWhsRoundResult& r) const {
        // r.round indexes rounds_, so rounds must be the list the history was computed from.
        const CScore& round = rounds_[static_cast<std::size_t>(r.round)];
        std::string t = WhsDateText(r.date);
        if (!round.course.empty()) t += " " + round.course;
        t += "\n" + J("ディファレンシャル ") + WhsTenthsText(*r.differential);
        if (r.holes == 9) t += J("（9ホールから）");
        t += "\nAGS " + std::to_string(r.adjustedGross.value_or(0));
        if (r.rating) t += "  CR " + WhsTenthsText(*r.rating);
        if (r.slope) t += J("  スロープ ") + std::to_string(*r.slope);
        if (r.pcc != 0) t += "  PCC " + WhsPccText(r.pcc);
        if (r.exceptional != 0) t += "\n" + J("例外スコア ") + WhsTenthsText(r.exceptional);
        // used is tested first: a score that makes the index is also in the record, and only the
        // stronger state is named.
        if (r.used)
            t += "\n" + J("インデックスに使用");
        else if (r.inRecord)
            t += "\n" + J("最近20スコアの記録内");
        return t;
    }

    std::string RevisionText(const CWhsRevision& r) const {
        std::string t = WhsDateText(r.date) + "\n" + J("ハンディキャップ インデックス ") +
                        WhsIndexText(r.index);
        // lowIndex is set only once 20 scores are counted; the cap line appears only with it.
        if (r.lowIndex) {
            t += "\n" + J("ロー ハンディキャップ インデックス ") + WhsIndexText(r.lowIndex);
            if (r.cap != EWhsCap::None)
                t += "\n" + text::Sjis(WhsCapText(r.cap)) + J("（計算値 ") +
                     WhsIndexText(r.computed) + J("）");
        }
        return t;
    }

    // A dot for every counted score and a mark for it; the marks of each day are followed by
    // the mark of that day's revision, at the corner of the step.
    void Dots(const std::vector<int>& counted) {
        d_.dots.reserve(counted.size());
        d_.marks.reserve(counted.size() + h_.revisions.size());
        std::size_t next = 0;
        // The cursor next is shared across calls, so each revision gets its mark once, in date
        // order.
        auto revisionsUpTo = [&](std::int32_t date) {
            for (; next < h_.revisions.size() && h_.revisions[next].date <= date; ++next) {
                const CWhsRevision& r = h_.revisions[next];
                AddDotMark(MapX(r.date), MapY(r.index), RevisionText(r));
            }
        };
        for (int i : counted) {
            const CWhsRoundResult& r = h_.rounds[static_cast<std::size_t>(i)];
            // Only revisions dated before this day are added here, so a day's revision mark comes
            // after the marks of its scores.
            revisionsUpTo(r.date - 1);
            const int x = MapX(r.date), y = MapY(*r.differential);
            const CRgb c = r.used       ? kWhsUsedColour
                           : r.inRecord ? kWhsRecordColour
                                        : kWhsOlderColour;
            d_.dots.push_back({x, y, c});
            AddDotMark(x, y, RoundText(r));
        }
        // The revisions left over, including the last day's, follow the last dot.
        revisionsUpTo(INT_MAX);
        ThinDots(d_.dots);
    }

    // Right-aligned above the plot: the index's mark, then the three dot colours; on a second
    // line when the caption leaves no room for it.
    void Legend(int captionEnd) {
        struct CItem {
            bool line;
            CRgb colour;
            const char* text;
        };
        const CItem items[] = {
            {true, colour::kLightBlue, "インデックス"},
            {false, kWhsUsedColour, "使用中"},
            {false, kWhsRecordColour, "最近20"},
            {false, kWhsOlderColour, "それ以前"},
        };
        // Each item takes 22 pixels for its mark and gap, then its text and 12 pixels after it;
        // the same sum advances x below.
        int width = 0;
        for (const CItem& it : items)
            width += 22 + TextWidth(J(it.text), metrics_) + 12;
        int x = d_.x1 - width;
        int top = 0;
        // If the right-aligned legend would reach into the caption, it moves to a second row 18
        // pixels down, starting no further left than 8.
        if (x < captionEnd) {
            x = std::max(8, x);
            top = 18;
        }
        for (const CItem& it : items) {
            CLegendMark m;
            if (it.line) {
                m = CLegendMark{false,    x,         top + 4, x + 16,
                                top + 16, it.colour, true,    kAverageLineColour};
            } else {
                m.circle = true;
                m.left = x + 6;
                m.top = top + 8;
                m.right = x + 11;
                m.bottom = top + 13;
                m.colour = it.colour;
            }
            d_.legend.push_back(m);
            AddText(x + 22, top + 2, J(it.text));
            x += 22 + TextWidth(J(it.text), metrics_) + 12;
        }
    }

    // References, not copies: the history and rounds must outlive the graph object.
    const CWhsHistory& h_;
    const std::vector<CScore>& rounds_;
    CGraphMetrics metrics_;
};

} // namespace

CGraphData MakeWhsGraph(const CWhsHistory& history, const std::vector<CScore>& rounds, int width,
                        int height, const CGraphMetrics& metrics) {
    // The object lives only for this call; Take hands its finished data out.
    return CWhsGraph(history, rounds, width, height, metrics).Take();
}

} // namespace ll
