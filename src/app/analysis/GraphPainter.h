// Paints the drawing lists of a graph (computed by the core for a page of a given size) with
// QPainter, and saves a picture of a graph as PNG or SVG.
#pragma once

#include "core/analysis/GraphData.h"

#include <QFont>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace ll::app {

QFont GraphFont(EGraphFont font);

// Everything of the graph over a white page of d.width × d.height, shifted left by scrollX.
void PaintGraph(QPainter& p, const CGraphData& d, int scrollX = 0);

// Asks for a file name ("画像として保存...") and writes width × height pixels painted by paint
// as SVG when the name ends in .svg, else as PNG (at the widget's device pixel ratio).
void SaveGraphImage(QWidget* parent, int width, int height,
                    const std::function<void(QPainter&)>& paint);

} // namespace ll::app
