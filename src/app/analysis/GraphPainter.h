// Paints the drawing lists of a graph (computed by the core for a page of a given size) with
// QPainter, the focus mark of the mark the user stepped to, and saves or copies a picture of a
// graph (PNG or SVG).
#pragma once

#include "core/analysis/GraphData.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace ll::app {

QFont GraphFont(EGraphFont font);

// The widths the core lays labels out with, measured on the graphs' font.
CGraphMetrics MeasuredGraphMetrics();

// Everything of the graph over a white page of viewWidth × d.height (0: d.width). A scrolling
// graph (the hole view) shows its content shifted left by scrollX right of x0, while its value
// axis, the axis's labels and its fixed texts stay in place.
void PaintGraph(QPainter& p, const CGraphData& d, int scrollX = 0, int viewWidth = 0);

// The focus mark of a mark: a ring round a dot, a dotted outline round a bar or hole.
void PaintMarkFocus(QPainter& p, const CGraphMark& m, int scrollX = 0);

// A picture of width × height pixels painted by paint, at the device pixel ratio dpr.
QImage GraphImage(int width, int height, qreal dpr, const std::function<void(QPainter&)>& paint);

// Asks for a file name ("画像として保存...", proposing fileName in the pictures folder) and
// writes width × height pixels painted by paint as SVG when the name ends in .svg, else as PNG
// (at the widget's device pixel ratio). SVG texts are written as outlines, so that they keep
// the size and spacing they have on the screen in any viewer.
void SaveGraphImage(QWidget* parent, const QString& fileName, int width, int height,
                    const std::function<void(QPainter&)>& paint);

} // namespace ll::app
