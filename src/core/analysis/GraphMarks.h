// Reading a graph: what lies under the pointer, the tool-tip text of several marks, and the
// thinning that keeps a graph of thousands of rounds to what its pixels can show.
#pragma once

#include "core/analysis/GraphData.h"

#include <string>
#include <vector>

namespace ll {

// How far from a dot (pixels, each way) the pointer still finds it.
constexpr int kDotReach = 4;
// A tool tip names at most this many marks, then how many more there are.
constexpr int kMaxTipMarks = 5;

// The marks at the point (x, y) of the page (content pixels, before scrolling): the dots within
// reach, nearest first; when there is none, the marks whose box holds the point.
std::vector<int> MarksAt(const CGraphData& d, int x, int y);

// The tool-tip text of marks (CP932): their texts one after another, at most kMaxTipMarks of
// them, then "ほか %d件" for the rest. Empty for no marks.
std::string MarksText(const CGraphData& d, const std::vector<int>& marks);

// Dots that fall on the same pixel in the same colour drawn once: the first of each stays, in
// its place in the drawing order.
void ThinDots(std::vector<CGraphDot>& dots);

// A line over points in x order thinned to one vertex per pixel column: the last point of each
// column stays.
void ThinColumns(std::vector<CPoint>& points);

// Pixel width of a CP932 text in a font whose digits are `digit` and whose full-width
// characters are `wide` pixels wide (a rough measure for laying out labels).
int TextWidth(const std::string& cp932, const CGraphMetrics& m);

} // namespace ll
