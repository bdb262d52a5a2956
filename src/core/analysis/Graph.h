// The frame every graph page shares: the plot area of a W × H page, the time axis, the value
// mapping, the value grid, the date ticks and the common legend. Each graph computes its data
// once, in its constructor.
#pragma once

#include "core/analysis/AnalysisInput.h"
#include "core/analysis/GraphData.h"

#include <functional>
#include <string>

namespace ll {

class CGraph {
  public:
    virtual ~CGraph() = default;
    const CGraphData& Data() const { return d_; }
    // The drawing, moved out (the graph is left without it).
    CGraphData Take() { return std::move(d_); }

    // Pixel positions of a date key and of a value (integer arithmetic, truncating).
    int MapX(int dateKey) const;
    int MapY(long long v) const;

  protected:
    CGraph(int width, int height);

    // First and last date of the set, widened to whole years for scope 1 and 2 and to the whole
    // period of a narrower period.
    void SetTimeAxis(const CAnalysisInput& in);
    void SetTimeAxis(int first, int last);
    void SetScale(int vMin, int vMax, int vStep);
    // "データがありません" centred on the page; nothing else is drawn.
    void NoData();
    // Grid lines for v = vMin, vMin + vStep ... vMax with their labels at (labelX, y − 8).
    void ValueGrid(const std::function<std::string(int)>& label, int labelX);
    // Ticks at the first date and at month (year) starts. A label that would run into the one
    // before it is left out; the first and the last label stay.
    void DateTicks(const CGraphMetrics& metrics = {});
    // The light-blue mark and a text at (x1 − 112, 0).
    void LegendBox(const std::string& text);
    // Light-blue quadrilaterals under a polyline of (date key, value) points, and the line itself
    // over the dots; both thinned to one vertex per pixel column.
    void AreaUnder(const std::vector<std::pair<int, double>>& points);
    void AddText(int x, int y, std::string text, EGraphFont font = EGraphFont::Ui);
    void AddCentredText(int left, int top, int right, int bottom, std::string text);
    // aroundX: the middle of the text's line height on x.
    void AddVerticalText(int x, int y, std::string text, EGraphFont font, bool aroundX = false);
    // A mark with its box; a dot mark gets the box of its reach around (x, y).
    void AddMark(int x, int y, int left, int top, int right, int bottom, std::string text);
    void AddDotMark(int x, int y, std::string text);

    int xSpan() const { return d_.x1 - d_.x0; }
    int ySpan() const { return d_.yT - d_.yB; }

    CGraphData d_;
};

// Rounds a scale end down or up to a multiple of step (toward minus or plus infinity).
int FloorTo(int v, int step);
int CeilTo(int v, int step);

} // namespace ll
