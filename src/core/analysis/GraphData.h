// What a graph page draws, fully mapped to pixels of a W × H page: a painter walks these lists
// in this order — area, bars, grid, ticks, lines, legend, texts, dots, average line — over a
// white page. Texts are CP932. The marks say what each dot, bar or hole is, for tool tips and
// for stepping through them with the keyboard.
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
// characters to the right of x, or, with aroundX, with the middle of its line height on x.
// Fixed: it stays in place while a scrolling view moves its content.
struct CGraphText {
    int x = 0, y = 0;
    std::string text;
    EGraphFont font = EGraphFont::Ui;
    bool centred = false;
    bool vertical = false;
    bool aroundX = false;
    bool fixed = false;
    int right = 0, bottom = 0;
};

// A legend mark: a filled rectangle or a circle in the box, in its colour; withLine adds a
// line of lineColour across the middle of the box (the mark of the average line).
struct CLegendMark {
    bool circle = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    CRgb colour;
    bool withLine = false;
    CRgb lineColour;
};

// A plain line; a fixed one stays in place while a scrolling view moves its content.
struct CGraphLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CRgb colour;
    bool fixed = false;
};

// Something the user can point at or step to: a round's dot, a bar, a hole of the hole view.
// The pointer finds it in its box (page pixels before scrolling, right and bottom excluded);
// (x, y) is where its focus mark and tool tip go. A dot is marked with a ring, anything else
// by an outline of its box.
struct CGraphMark {
    int x = 0, y = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool dot = false;
    std::string text; // what it is (CP932), one line or several separated by "\n"
};

// The colour of the line that follows the moving average (drawn over the dots).
constexpr CRgb kAverageLineColour{0, 0, 160};

// Widths of the page's text that laying out labels needs (pixels): a digit and a full-width
// character of the graph's font. The desktop program measures its font; the defaults fit a
// 12-pixel font.
struct CGraphMetrics {
    int digit = 7;
    int wide = 12;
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
    std::vector<CPoint> averageLine; // over the dots, in kAverageLineColour

    // In stepping order (date order for the trend graphs, slot order for the bars).
    std::vector<CGraphMark> marks;

    // The hole view scrolls: content width, line and page steps (0 for the other graphs). Its
    // content left of x0 (the value axis with its ticks and labels, and the fixed texts) stays
    // in place; the rest moves and is seen only right of x0.
    int scrollWidth = 0, lineStep = 0, pageStep = 0;
};

} // namespace ll
