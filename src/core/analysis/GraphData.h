// What a graph page draws, fully mapped to pixels of a W × H page: a painter walks these lists
// in this order — area, bars, grid, ticks, lines, legend, texts, dots — over a white page.
// Texts are CP932.
#pragma once

#include "core/analysis/AnalysisTypes.h"

#include <array>
#include <string>
#include <vector>

namespace ll {

struct CPoint {
    int x = 0, y = 0;
    bool operator==(const CPoint&) const = default;
};

// A value grid line from (x1, y) to (x0, y) with a black tick from (tickFrom, y) to
// (tickTo, y) and its label at (labelX, labelY).
struct CGridLine {
    int y = 0;
    CRgb colour;
    std::string label;
    int xFrom = 0, xTo = 0;
    int tickFrom = 0, tickTo = 0;
    int labelX = 0, labelY = 0;
};

// A date tick: a black line from (x, yFrom) to (x, yTo) and its label at (labelX, labelY).
struct CDateTick {
    int x = 0;
    int yFrom = 0, yTo = 0;
    std::string label; // may be empty (unlabelled year)
    int labelX = 0, labelY = 0;
};

// A dot: a filled ellipse in the box (x − 2, y − 2) to (x + 2, y + 2).
struct CGraphDot {
    int x = 0, y = 0;
    CRgb colour;
};

enum class EGraphFont {
    Ui,            // the page's font
    Ui14,          // 14-pixel UI font
    Times14,       // 14-pixel "Times New Roman"
    Courier12,     // 12-pixel fixed pitch
    Arial12Narrow, // 12 pixels high, 5 wide
};

// A bar: a rectangle from (left, top) to (left + width, bottom), filled and outlined in its
// colour, with an optional label at (labelX, labelY).
struct CGraphBar {
    int slot = 0;
    int left = 0, width = 0, top = 0, bottom = 0;
    CRgb colour;
    std::string label;
    int labelX = 0, labelY = 0;
    EGraphFont labelFont = EGraphFont::Ui;
};

// A text. Normally its top left is (x, y). Centred: centred both ways in the box (x, y) to
// (right, bottom). Vertical: turned 90° counter-clockwise, running upward from (x, y) with its
// characters to the right of x.
struct CGraphText {
    int x = 0, y = 0;
    std::string text;
    EGraphFont font = EGraphFont::Ui;
    bool centred = false;
    bool vertical = false;
    int right = 0, bottom = 0;
};

// A legend mark: a filled rectangle or a circle in the box, in its colour.
struct CLegendMark {
    bool circle = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    CRgb colour;
};

// A plain line.
struct CGraphLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CRgb colour;
};

struct CValueScale {
    bool set = false;
    int vMin = 0, vMax = 0, vStep = 0;
};

struct CGraphData {
    int width = 0, height = 0;
    int x0 = 0, x1 = 0, yT = 0, yB = 0; // the plot area
    bool noData = false;                // only "データがありません" is drawn

    bool hasAxis = false; // the time axis below
    int first = 0, last = 0, dateSpan = 0;
    bool yearMode = false;

    CValueScale scale;     // the value axis (the score scale of the hole view)
    CValueScale puttScale; // the hole view's putts scale

    std::vector<std::array<CPoint, 4>> area; // light-blue quadrilaterals
    std::vector<CGraphBar> bars;
    std::vector<CGridLine> grid;
    std::vector<CDateTick> ticks;
    std::vector<CGraphLine> lines;
    std::vector<CLegendMark> legend;
    std::vector<CGraphText> texts;
    std::vector<CGraphDot> dots;

    // The hole view scrolls: content width, line and page steps (0 for the other graphs).
    int scrollWidth = 0, lineStep = 0, pageStep = 0;
};

} // namespace ll
