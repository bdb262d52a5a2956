/*
 * Tracks the index of the current graph mark for one widget. Key and Click choose a mark, and
 * Select makes it current: it copies the mark's text into the widget's accessible description,
 * shows that text as a tool tip at the mark, and repaints. ShowTipAt names what lies under the
 * pointer without changing the current mark. Paint draws the focus mark. Keep must run after the
 * marks are recomputed.
 */
#include "app/analysis/GraphMarkCursor.h"

#include "app/analysis/GraphPainter.h"
#include "app/shell/QtText.h"
#include "core/analysis/GraphMarks.h"

#include <QPainter>
#include <QToolTip>
#include <QWidget>

namespace ll::app {

QString CGraphMarkCursor::Text(const CGraphData& d, int i) {
    // An index of -1 or past the end gives an empty string.
    if (i < 0 || i >= static_cast<int>(d.marks.size())) return {};
    return FromSjis(d.marks[static_cast<std::size_t>(i)].text);
}

bool CGraphMarkCursor::Key(int key, const CGraphData& d) {
    const int n = static_cast<int>(d.marks.size());
    int next = current_;
    switch (key) {
    case Qt::Key_Right:
        // With no current mark, Right starts at the first mark and Left at the last. Steps stop at
        // the ends: with 5 marks, Right on index 4 stays on 4.
        next = current_ < 0 ? 0 : std::min(current_ + 1, n - 1);
        break;
    case Qt::Key_Left:
        next = current_ < 0 ? n - 1 : std::max(current_ - 1, 0);
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = n - 1;
        break;
    default:
        return false;
    }
    // With no marks, next is -1 and nothing is selected, but the key still counts as handled.
    if (n > 0) Select(next, d);
    return true;
}

void CGraphMarkCursor::Select(int i, const CGraphData& d, int scrollX) {
    if (i < 0 || i >= static_cast<int>(d.marks.size())) return;
    current_ = i;
    const CGraphMark& m = d.marks[static_cast<std::size_t>(i)];
    const QString text = Text(d, i);
    widget_->setAccessibleDescription(text);
    // Marks are in content pixels; subtracting scrollX turns them into widget pixels for
    // mapToGlobal.
    const QPoint at(m.x - scrollX, m.y);
    QToolTip::showText(widget_->mapToGlobal(at), text, widget_);
    widget_->update();
}

bool CGraphMarkCursor::Click(QPoint pos, const CGraphData& d, int scrollX) {
    const std::vector<int> under = MarksAt(d, pos.x() + scrollX, pos.y());
    if (under.empty()) return false;
    Select(under.front(), d, scrollX);
    return true;
}

bool CGraphMarkCursor::ShowTipAt(QPoint pos, const CGraphData& d, int scrollX) const {
    const std::vector<int> under = MarksAt(d, pos.x() + scrollX, pos.y());
    if (under.empty()) {
        QToolTip::hideText();
        return false;
    }
    const CGraphMark& m = d.marks[static_cast<std::size_t>(under.front())];
    // For a dot, the tip stays up inside a square reaching kDotReach around the pointer; for a bar
    // or hole, inside the mark's rectangle.
    const QRect area =
        m.dot
            ? QRect(pos - QPoint(kDotReach, kDotReach), QSize(2 * kDotReach + 1, 2 * kDotReach + 1))
            : QRect(QPoint(m.left - scrollX, m.top), QPoint(m.right - 1 - scrollX, m.bottom - 1));
    QToolTip::showText(widget_->mapToGlobal(pos), FromSjis(MarksText(d, under)), widget_, area);
    return true;
}

void CGraphMarkCursor::Paint(QPainter& p, const CGraphData& d, int scrollX) const {
    if (current_ < 0 || current_ >= static_cast<int>(d.marks.size())) return;
    PaintMarkFocus(p, d.marks[static_cast<std::size_t>(current_)], scrollX);
}

void CGraphMarkCursor::Keep(const CGraphData& d) {
    // Only an index past the new end is dropped; a smaller index stays current even though it may
    // now name another mark.
    if (current_ >= static_cast<int>(d.marks.size())) current_ = -1;
    if (current_ < 0) widget_->setAccessibleDescription(QString());
}

} // namespace ll::app
