/*
 * Builds a graph description rather than drawing it. The constructor fixes a plot area inside the
 * given size, and SetTimeAxis and SetScale set the date and value ranges. Later calls add grid
 * lines, date ticks, the area under an average line, texts and marks to the shared description d_.
 * MapX and MapY turn date keys and values into pixels, so the axis and scale must be set before
 * anything is placed with them.
 */
#include "core/analysis/Graph.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/GraphMarks.h"
#include "core/records/Values.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ll {

using namespace analysis;

namespace {

// MakeDateKey for a year at either end of the date-key range: the key is held to that range.
int ClampedDateKey(long long year, int month, int day) {
    // Date keys give each month 31 slots and each year 372, so month 1 day 1 is year * 372 and
    // month 12 day 31 is year * 372 + 371; the sum is reckoned in 64 bits before clamping.
    const long long key = year * 372 + month * 31 + day - 32;
    return static_cast<int>(std::clamp<long long>(key, INT_MIN, INT_MAX));
}

} // namespace

int FloorTo(int v, int step) {
    // Integer division truncates toward zero, so a negative value with a remainder steps down once
    // more: FloorTo(-7, 5) gives -10 and FloorTo(7, 5) gives 5. step must not be zero.
    int q = v / step;
    if (v % step != 0 && v < 0) --q;
    return q * step;
}

int CeilTo(int v, int step) {
    // The mirror case: CeilTo(7, 5) gives 10 while CeilTo(-7, 5) gives -5.
    int q = v / step;
    if (v % step != 0 && v > 0) ++q;
    return q * step;
}

CGraph::CGraph(int width, int height) {
    d_.width = width;
    d_.height = height;
    // Plot edges in per cent of the size: left 10, right 95, bottom 90, top 15; a graph 640 wide
    // runs from x 64 to 608.
    d_.x0 = width * 10 / 100;
    d_.x1 = width * 95 / 100;
    d_.yB = height * 90 / 100;
    d_.yT = height * 15 / 100;
}

int CGraph::MapX(int dateKey) const {
    // Without an axis every date maps to the left edge.
    if (d_.dateSpan <= 0) return d_.x0;
    // As wide as any two date keys can be apart, so reckoned in 64 bits.
    const long long span = static_cast<long long>(d_.last) - d_.first + 1;
    // The span counts both end keys, so even the last key lands short of x0 plus xSpan.
    return d_.x0 + static_cast<int>((static_cast<long long>(dateKey) - d_.first) * xSpan() / span);
}

int CGraph::MapY(long long v) const {
    long long range = static_cast<long long>(d_.scale.vMax) - d_.scale.vMin;
    // A flat scale puts every value on the bottom line; vMin always maps to yB.
    if (range == 0) return d_.yB;
    return static_cast<int>((v - d_.scale.vMin) * ySpan() / range) + d_.yB;
}

void CGraph::SetTimeAxis(const CAnalysisInput& in) {
    if (in.rounds.empty()) return;
    // The front and back rounds are taken as earliest and latest, so the list must be in date
    // order.
    int first = in.rounds.front()->date, last = in.rounds.back()->date;
    // Scopes 1 and 2 widen the axis to whole calendar years, and a given period can widen it
    // further.
    if (in.scope == 1 || in.scope == 2) {
        first = ClampedDateKey(DateKeyYear(first), 1, 1);
        last = ClampedDateKey(DateKeyYear(last), 12, 31);
    }
    if (in.period) {
        first = std::min(first, in.period->first);
        last = std::max(last, in.period->last);
    }
    SetTimeAxis(first, last);
}

void CGraph::SetTimeAxis(int first, int last) {
    d_.hasAxis = true;
    d_.first = first;
    d_.last = last;
    d_.dateSpan =
        static_cast<int>(std::min<long long>(static_cast<long long>(last) - first + 1, INT_MAX));
    // An axis within one year ticks by month; one that spans more than one year ticks by year.
    d_.yearMode = DateKeyYear(first) != DateKeyYear(last);
}

void CGraph::SetScale(int vMin, int vMax, int vStep) {
    d_.scale.set = true;
    d_.scale.vMin = vMin;
    d_.scale.vMax = vMax;
    d_.scale.vStep = vStep;
}

void CGraph::NoData() {
    d_.noData = true;
    AddCentredText(0, 0, d_.width, d_.height, J("データがありません"));
}

void CGraph::ValueGrid(const std::function<std::string(int)>& label, int labelX) {
    // Needs SetScale with a positive step; otherwise no grid is added.
    if (!d_.scale.set || d_.scale.vStep <= 0) return;
    for (int v = d_.scale.vMin; v <= d_.scale.vMax; v += d_.scale.vStep) {
        CGridLine g;
        g.y = MapY(v);
        // The bottom line is black and the rest grey; each tick reaches 8 px left of the plot, and
        // its label sits 8 px above the line.
        g.colour = v == d_.scale.vMin ? colour::kBlack : colour::kGrey;
        g.xFrom = d_.x1;
        g.xTo = d_.x0;
        g.tickFrom = d_.x0;
        g.tickTo = d_.x0 - 8;
        g.label = label(v);
        g.labelX = labelX;
        g.labelY = g.y - 8;
        d_.grid.push_back(std::move(g));
    }
}

void CGraph::DateTicks(const CGraphMetrics& metrics) {
    if (!d_.hasAxis) return;
    const int y1 = DateKeyYear(d_.first), y2 = DateKeyYear(d_.last);
    const long long years = static_cast<long long>(y2) - y1 + 1;
    const bool sparse = years > 10;
    // A span of centuries (a round with an absurd date) gets about a hundred ticks, not one
    // per year.
    const long long stride = years > 200 ? (years + 99) / 100 : 1;
    for (long long k = d_.first; k <= d_.last;) {
        CDateTick t;
        t.x = MapX(static_cast<int>(k));
        // Only the first tick runs the full height of the plot; the rest are short marks below the
        // bottom line.
        t.yFrom = k == d_.first ? d_.yT : d_.yB;
        t.yTo = d_.yB + 8;
        t.labelX = t.x + 2;
        t.labelY = d_.yB + 2;
        if (!d_.yearMode) {
            t.label = JFmt("%d月", DateKeyMonth(static_cast<int>(k)));
        } else {
            int y = DateKeyYear(static_cast<int>(k));
            if (!sparse || y == y1 || y == y2 || y % 5 == 0) t.label = JFmt("%02d年", y % 100);
        }
        d_.ticks.push_back(std::move(t));
        if (!d_.yearMode) {
            long long n = k + 31;
            // Multiples of 31 are the first day of a month, so rounding k + 31 down reaches the
            // next month's start even from a first key in mid-month.
            k = n - n % 31; // the 1st of the next month
        } else {
            // Rounding down to a multiple of 372 lands on the first day of a year.
            k = (k + 372 * stride) / 372 * 372; // 1 January of the next year (or stride years on)
        }
    }

    // Labels that would touch the one before them are left out: a label needs its own width
    // and a gap of a digit's width before the next one starts.
    std::vector<std::size_t> labelled;
    for (std::size_t i = 0; i < d_.ticks.size(); ++i)
        if (!d_.ticks[i].label.empty()) labelled.push_back(i);
    // With fewer than two labels nothing can collide.
    if (labelled.size() < 2) return;
    auto endOf = [&](std::size_t i) {
        return d_.ticks[i].labelX + TextWidth(d_.ticks[i].label, metrics) + metrics.digit;
    };
    std::vector<std::size_t> kept{labelled.front()};
    for (std::size_t n = 1; n < labelled.size(); ++n) {
        const std::size_t i = labelled[n];
        const bool last = n + 1 == labelled.size();
        // The last label pushes out the ones before it (never the first) until it fits.
        while (last && kept.size() > 1 && d_.ticks[i].labelX < endOf(kept.back()))
            kept.pop_back();
        // A label is kept only if it starts at or after the end of the last kept one.
        if (d_.ticks[i].labelX >= endOf(kept.back())) kept.push_back(i);
    }
    // kept is an in-order subset of labelled, so one walk clears every label not in it.
    std::size_t next = 0;
    for (std::size_t i : labelled) {
        if (next < kept.size() && kept[next] == i)
            ++next;
        else
            d_.ticks[i].label.clear();
    }
}

void CGraph::LegendBox(const std::string& text) {
    // The mark spans from x1 - 128 to x1 - 112, and the text starts where it ends.
    d_.legend.push_back(CLegendMark{false, d_.x1 - 128, 2, d_.x1 - 112, 17, colour::kLightBlue,
                                    true, kAverageLineColour});
    AddText(d_.x1 - 112, 0, text);
}

void CGraph::AreaUnder(const std::vector<std::pair<int, double>>& points) {
    long long range = static_cast<long long>(d_.scale.vMax) - d_.scale.vMin;
    if (range == 0) return;
    std::vector<CPoint> line;
    line.reserve(points.size());
    for (const auto& [date, avg] : points) {
        CPoint p;
        p.x = MapX(date);
        // The same mapping as MapY, but on a fractional average, truncated toward zero.
        p.y = static_cast<int>(
                  std::trunc((avg - d_.scale.vMin) * ySpan() / static_cast<double>(range))) +
              d_.yB;
        line.push_back(p);
    }
    ThinColumns(line);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const CPoint prev = line[i - 1], p = line[i];
        // Each pair of neighbouring points makes a four-corner shape dropped to the bottom line,
        // so n points give n - 1 shapes.
        d_.area.push_back({CPoint{prev.x, d_.yB}, prev, p, CPoint{p.x, d_.yB}});
    }
    d_.averageLine = std::move(line);
}

void CGraph::AddText(int x, int y, std::string text, EGraphFont font) {
    CGraphText t;
    t.x = x;
    t.y = y;
    t.text = std::move(text);
    t.font = font;
    d_.texts.push_back(std::move(t));
}

void CGraph::AddCentredText(int left, int top, int right, int bottom, std::string text) {
    CGraphText t;
    t.x = left;
    t.y = top;
    t.right = right;
    t.bottom = bottom;
    t.centred = true;
    t.text = std::move(text);
    d_.texts.push_back(std::move(t));
}

void CGraph::AddVerticalText(int x, int y, std::string text, EGraphFont font, bool aroundX) {
    CGraphText t;
    t.x = x;
    t.y = y;
    t.text = std::move(text);
    t.font = font;
    t.vertical = true;
    t.aroundX = aroundX;
    d_.texts.push_back(std::move(t));
}

void CGraph::AddMark(int x, int y, int left, int top, int right, int bottom, std::string text) {
    CGraphMark m;
    m.x = x;
    m.y = y;
    m.left = left;
    m.top = top;
    m.right = right;
    m.bottom = bottom;
    m.text = std::move(text);
    d_.marks.push_back(std::move(m));
}

void CGraph::AddDotMark(int x, int y, std::string text) {
    // The box reaches kDotReach pixels each way; right and bottom add 1, so it spans 2 * kDotReach
    // + 1 pixels.
    AddMark(x, y, x - kDotReach, y - kDotReach, x + kDotReach + 1, y + kDotReach + 1,
            std::move(text));
    // This flags the mark that AddMark has just appended.
    d_.marks.back().dot = true;
}

} // namespace ll
