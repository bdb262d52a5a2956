#include "app/analysis/GraphPage.h"

#include "app/analysis/GraphPainter.h"
#include "core/analysis/AnalysisItems.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace ll::app {

CGraphPage::CGraphPage(int item, CAnalysisInput& input, QWidget* parent)
    : CAnalysisPage(item, EPageKind::Graph, input, parent) {
    setObjectName(QStringLiteral("graphPage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setMinimumSize(200, 150);
}

const CGraphData& CGraphPage::Data() {
    if (!data_ || data_->width != width() || data_->height != height())
        data_ = MakeAnalysisGraph(Item(), input_, width(), height());
    return *data_;
}

void CGraphPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintGraph(p, Data());
}

void CGraphPage::resizeEvent(QResizeEvent* event) {
    data_.reset();
    QWidget::resizeEvent(event);
}

void CGraphPage::SaveImage() {
    const CGraphData& d = Data();
    SaveGraphImage(this, d.width, d.height, [&d](QPainter& p) { PaintGraph(p, d); });
}

void CGraphPage::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("画像として保存..."), this, &CGraphPage::SaveImage);
    menu.exec(event->globalPos());
}

} // namespace ll::app
