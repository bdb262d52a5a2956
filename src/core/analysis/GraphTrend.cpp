/*
 * Draws the trend graphs, plotting one value per round (or per half) against its date. The
 * constructor runs in a fixed order: the time axis, then the points of this set through the
 * subclass's extractor, then a value scale fitted to them and to the other year's points. After
 * that come the light area of the moving average or effective value, the grid and date ticks, the
 * legend and captions, and last one dot and one mark per point. Scale must come before anything
 * that maps values. Dots are thinned only after every point has its mark, so tool tips remain for
 * dots drawn over.
 */
#include "core/analysis/GraphTrend.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/GraphMarks.h"

#include <algorithm>
#include <deque>

namespace ll {

using namespace analysis;

CGraphTrend::Extract CGraphTrend::Simple(int (CScore::*value)() const) {
    // value is captured by copy. A -1 from it leaves the round without a point.
    return [value](const CScore& s, std::vector<CTrendPoint>& out) {
        int v = (s.*value)();
        if (v != -1) out.push_back({s.date, v, colour::kRed});
    };
}

std::vector<CTrendPoint> CGraphTrend::Points(const RoundSet& rounds, const Extract& extract) {
    std::vector<CTrendPoint> out;
    for (const CScore* s : rounds) {
        // An extractor may add no point, one point or several points for a round. Every point
        // added in this call gets the round.
        const std::size_t from = out.size();
        extract(*s, out);
        for (std::size_t i = from; i < out.size(); ++i)
            out[i].round = s;
    }
    return out;
}

std::string CGraphTrend::PointText(const CTrendPoint& p, ETrendFamily family,
                                   const std::string& valueName, const std::string& unit) {
    std::string out =
        Fmt("%04d/%02d/%02d", DateKeyYear(p.date), DateKeyMonth(p.date), DateKeyDay(p.date));
    if (p.round && !p.round->course.empty()) out += " " + p.round->course;
    out += "\n";
    switch (family) {
    case ETrendFamily::Halves: {
        // A half without a name, or one that cannot be found, falls back to valueName.
        const CScoreHalf* h = p.round ? p.round->HalfAt(p.half) : nullptr;
        out += (h && !h->name.empty() ? h->name.str() : valueName) + Fmt(" %d", p.value);
        break;
    }
    case ETrendFamily::Differential:
        // Differentials are in tenths: 123 shows as 12.3 and -7 as -0.7. The sign is written out
        // separately because -7 / 10 gives 0 and would lose it.
        out += valueName + (p.value < 0 ? Fmt(" -%d.%d", -p.value / 10, -p.value % 10)
                                        : Fmt(" %d.%d", p.value / 10, p.value % 10));
        break;
    default:
        out += valueName + Fmt(" %d", p.value) + unit;
        break;
    }
    return out;
}

std::vector<double> CGraphTrend::EffectiveValues(const std::vector<int>& differentials) {
    std::vector<double> out;
    std::deque<int> last;
    for (int v : differentials) {
        last.push_back(v);
        // Only the last ten differentials are kept. With five or fewer values, all of them are
        // averaged.
        if (last.size() > 10) last.pop_front();
        std::vector<int> copy(last.begin(), last.end());
        // The largest value is dropped until five remain. For 10, 20, 30, 40, 50, 60, the 60 goes
        // and the value is 30.
        while (copy.size() > 5)
            copy.erase(std::max_element(copy.begin(), copy.end()));
        double sum = 0;
        for (int c : copy)
            sum += c;
        out.push_back(sum / static_cast<double>(copy.size()));
    }
    return out;
}

void CGraphTrend::Scale(ETrendFamily family, const std::vector<CTrendPoint>& points,
                        const std::vector<CTrendPoint>& other) {
    bool any = false;
    // lo and hi start beyond any expected value, so the first point sets both. For differentials
    // lo starts at 0, so that scale's bottom never rises above 0.
    int lo = 1000, hi = -1000;
    if (family == ETrendFamily::Differential) lo = 0;
    // The other year's points fit the scale too, so both sets share one value axis.
    for (const auto* list : {&points, &other})
        for (const auto& p : *list) {
            any = true;
            lo = std::min(lo, p.value);
            hi = std::max(hi, p.value);
        }
    switch (family) {
    case ETrendFamily::Strokes:
    case ETrendFamily::Shots:
    case ETrendFamily::Halves: {
        // A single value still gets a span of at least one, and lo is lowered by one to leave room
        // below the lowest value.
        if (lo == hi) ++hi;
        --lo;
        // hi stays at -1000 when there are no points; Shots then shows 40 to 70.
        if (family == ETrendFamily::Shots && hi < 0) {
            lo = 40;
            hi = 70;
        }
        // For lo 85 and hi 105, lo becomes 84 and the span of 21 picks step 5, so the scale runs
        // from 80 to 105.
        int step = hi - lo >= 30 ? 10 : hi - lo > 10 ? 5 : 1;
        int vMin = step * (lo / step), vMax = step * ((hi + step - 1) / step);
        if (vMin == vMax) vMax += step;
        SetScale(vMin, vMax, step);
        break;
    }
    case ETrendFamily::Counts:
        // Counts always start at 0 and reach at least 5.
        SetScale(0, any ? std::max(hi, 5) : 5, 1);
        break;
    case ETrendFamily::Rates:
        SetScale(0, 100, 10);
        break;
    case ETrendFamily::Putts: {
        if (lo == hi) ++hi;
        // For lo 30 and hi 36 the scale runs from 29 to 36; with no points it runs from 32 to 40.
        int vMin = lo - 1, vMax = hi;
        if (!any) {
            vMin = 32;
            vMax = 40;
        }
        if (vMin == vMax) ++vMax;
        SetScale(vMin, vMax, 1);
        break;
    }
    case ETrendFamily::Differential: {
        // A player whose differentials are all below zero still has values to show.
        if (!any) {
            lo = 0;
            hi = 400;
        }
        // The top is at least 100, which is 10.0 in tenths.
        hi = std::max(hi, 100);
        // A span of 300 or more uses steps of 100, and a span of 100 or less uses steps of 10.
        // Spans between them use 50, so 0 to 250 uses steps of 50.
        int step = hi - lo >= 300 ? 100 : hi - lo <= 100 ? 10 : 50;
        int vMin = FloorTo(lo, step), vMax = CeilTo(hi, step);
        if (vMin == vMax) vMax += step;
        SetScale(vMin, vMax, step);
        break;
    }
    }
}

void CGraphTrend::ColourLegend(const char* a, const char* b, const char* c) {
    // The three entries stack 16 pixels apart, 80 pixels in from the right edge, in red, blue and
    // black, the order GraphPutt's kColours uses.
    int x = d_.width - 80;
    const CRgb colours[3] = {colour::kRed, colour::kBlue, colour::kBlack};
    const char* texts[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        CLegendMark m;
        m.circle = true;
        m.left = x - 2;
        m.top = 6 + 16 * i;
        m.right = x + 2;
        m.bottom = 10 + 16 * i;
        m.colour = colours[i];
        d_.legend.push_back(m);
        AddText(x + 8, 16 * i, J(texts[i]));
    }
}

CGraphTrend::CGraphTrend(const CAnalysisInput& in, int width, int height, ETrendFamily family,
                         const Extract& extract, const char* caption, const char* unit,
                         const char* valueName)
    : CGraph(width, height) {
    if (in.rounds.empty()) {
        NoData();
        return;
    }
    SetTimeAxis(in);
    std::vector<CTrendPoint> points = Points(in.rounds, extract);
    // The other year's points only fit the scale; they get no dots.
    Scale(family, points, Points(in.otherYear, extract));

    // Area: the moving average of the last five values, or the effective handicap value.
    std::vector<std::pair<int, double>> line;
    if (family == ETrendFamily::Differential) {
        std::vector<int> values;
        for (const auto& p : points)
            values.push_back(p.value);
        auto eff = EffectiveValues(values);
        for (std::size_t i = 0; i < points.size(); ++i)
            line.emplace_back(points[i].date, eff[i]);
    } else {
        std::deque<int> window;
        long long sum = 0;
        for (const auto& p : points) {
            // A running sum over a window of five: the values 90, 100, 95 give 90, 95, 95.
            if (window.size() == 5) {
                sum -= window.front();
                window.pop_front();
            }
            window.push_back(p.value);
            sum += p.value;
            line.emplace_back(p.date,
                              static_cast<double>(sum) / static_cast<double>(window.size()));
        }
    }
    AreaUnder(line);

    const int x0 = d_.x0;
    if (family == ETrendFamily::Putts) {
        // Putts get one grid line per stroke. Below a span of 15 every line is labelled; otherwise
        // only the bottom, the top and multiples of 4 are.
        bool every = d_.scale.vMax - d_.scale.vMin < 15;
        for (int v = d_.scale.vMin; v <= d_.scale.vMax; ++v) {
            CGridLine g;
            g.y = MapY(v);
            // The bottom line and the line at 36 are drawn black, and all others grey.
            g.colour = (v == d_.scale.vMin || v == 36) ? colour::kBlack : colour::kGrey;
            g.xFrom = d_.x1;
            g.xTo = x0;
            g.tickFrom = x0;
            g.tickTo = x0 - 8;
            if (every || v == d_.scale.vMin || v == d_.scale.vMax || v % 4 == 0)
                g.label = Fmt("%2d", v);
            g.labelX = x0 - 24;
            g.labelY = g.y - 8;
            d_.grid.push_back(std::move(g));
        }
    } else if (family == ETrendFamily::Differential) {
        // Differential values are tenths, so the label shows whole units.
        ValueGrid([](int v) { return Fmt("%2d", v / 10); }, x0 - 32);
    } else {
        ValueGrid([](int v) { return Fmt("%3d", v); }, x0 - 32);
    }
    DateTicks(in.metrics);

    if (family == ETrendFamily::Halves) {
        ColourLegend("Front9", "Back9", "Extra9");
    } else if (family == ETrendFamily::Putts) {
        ColourLegend("ベント", "コーライ", "その他");
    } else if (family == ETrendFamily::Differential) {
        LegendBox(J("ハンディ実効値"));
        AddText(d_.x1 - 112, 20, J("(10ﾗｳﾝﾄﾞの上位5)"));
    } else {
        LegendBox(J("５ラウンドの平均"));
    }
    if (caption && *caption) AddText(8, 0, J(caption));
    if (unit && *unit) AddText(x0 - 32, 24, J(unit));

    // Every point is a mark; dots on the same pixel are drawn once.
    const std::string name = J(valueName ? valueName : "");
    std::string suffix = J(unit ? unit : "");
    // A unit in brackets, such as (発), is shown without them in the tool tip, and the full-width
    // per cent sign becomes %.
    if (suffix.size() >= 2 && suffix.front() == '(' && suffix.back() == ')')
        suffix = suffix.substr(1, suffix.size() - 2);
    if (suffix == J("％")) suffix = "%";
    // Dots and marks are pushed in step, one of each per point. ThinDots then drops repeated dots
    // but keeps every mark.
    d_.dots.reserve(points.size());
    d_.marks.reserve(points.size());
    for (const auto& p : points) {
        const int x = MapX(p.date), y = MapY(p.value);
        d_.dots.push_back(CGraphDot{x, y, p.colour});
        AddDotMark(x, y, PointText(p, family, name, suffix));
    }
    ThinDots(d_.dots);
}

} // namespace ll
