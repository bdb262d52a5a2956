#include "app/shell/SortHeader.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionHeader>

namespace ll::app {
namespace {

// Draws the header's sort mark as a plain arrow: down for SortDown, up for SortUp (the header
// sets the value itself, so the meaning does not depend on the style).
class CSortArrowStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorHeaderArrow) {
            if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
                if (header->sortIndicator == QStyleOptionHeader::None) return;
                QProxyStyle::drawPrimitive(header->sortIndicator == QStyleOptionHeader::SortDown
                                               ? PE_IndicatorArrowDown
                                               : PE_IndicatorArrowUp,
                                           option, painter, widget);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

CSortHeader::CSortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Over the program's own style.
    auto* style = new CSortArrowStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(this);
    setStyle(style);
    setSectionsClickable(true);
    setSortIndicatorShown(false);
}

void CSortHeader::SetSortMark(int column, bool down) {
    column_ = column;
    down_ = down;
    // Qt's own indicator only reserves the room for the mark.
    setSortIndicatorShown(column >= 0);
    if (column >= 0) setSortIndicator(column, down ? Qt::DescendingOrder : Qt::AscendingOrder);
    viewport()->update();
}

void CSortHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->sortIndicator = QStyleOptionHeader::None;
    if (logicalIndex == column_)
        option->sortIndicator = down_ ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
}

} // namespace ll::app
