// The mark of a graph the user is on (a round's dot, a bar, a hole): stepped to with the arrow
// keys or clicked, found under the pointer for a tool tip, shown with a focus mark, and told to
// the accessibility interface as the graph's description.
#pragma once

#include "core/analysis/GraphData.h"

#include <QPoint>
#include <QString>

class QPainter;
class QWidget;

namespace ll::app {

class CGraphMarkCursor {
  public:
    // widget: where tool tips are shown and whose accessible description follows the mark.
    explicit CGraphMarkCursor(QWidget* widget) : widget_(widget) {}

    // The current mark, -1 for none.
    int Current() const { return current_; }
    // Left and Right step to the mark before or after, Home and End to the first and the last.
    // Returns false for any other key.
    bool Key(int key, const CGraphData& d);
    // Makes mark i current and shows its text (at the mark, scrolled by scrollX).
    void Select(int i, const CGraphData& d, int scrollX = 0);
    // A click at pos (widget pixels): the nearest mark there becomes current. False when there
    // is none.
    bool Click(QPoint pos, const CGraphData& d, int scrollX = 0);
    // The tool tip of what lies under pos (several dots on one spot are named together). False
    // when nothing does, and the tool tip is hidden.
    bool ShowTipAt(QPoint pos, const CGraphData& d, int scrollX = 0) const;
    // The focus mark of the current mark.
    void Paint(QPainter& p, const CGraphData& d, int scrollX = 0) const;
    // The graph was computed afresh (a new size): the current mark stays when it still exists.
    void Keep(const CGraphData& d);

    // The text of mark i (or the current one), in the form the tool tip shows it.
    static QString Text(const CGraphData& d, int i);

  private:
    QWidget* widget_;
    int current_ = -1;
};

} // namespace ll::app
