/*
 * Shows one item's graph in a focusable widget. Data builds a CGraphData for the widget's size
 * through MakeAnalysisGraph and keeps it until the size changes. Painting, tool tips, keys, clicks
 * and image export all read the drawing through Data. A CGraphMarkCursor holds the selected mark,
 * and it is told through Keep each time the drawing is rebuilt. Copies and saved files are painted
 * by PaintGraph onto an image or an SVG.
 */
#include "app/analysis/GraphPage.h"

#include "app/analysis/GraphPainter.h"
#include "app/shell/QtText.h"
#include "core/analysis/AnalysisItems.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace ll::app {

void ExecGraphMenu(QWidget* parent, QPoint globalPos, const std::function<void()>& copy,
                   const std::function<void()>& save) {
    QMenu menu(parent);
    // The shortcut here labels the entry; Ctrl+C on the page itself is handled in keyPressEvent.
    QAction* c = menu.addAction(QStringLiteral("画像をコピー(&C)"), parent, copy);
    c->setShortcut(QKeySequence::Copy);
    menu.addAction(QStringLiteral("画像として保存(&S)..."), parent, save);
    menu.exec(globalPos);
}

CGraphPage::CGraphPage(int item, CAnalysisInput& input, QWidget* parent)
    : CAnalysisPage(item, EPageKind::Graph, input, parent) {
    setObjectName(QStringLiteral("graphPage"));
    // PaintGraph fills the whole area white first, so Qt need not clear the widget before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setMinimumSize(200, 150);
    // This writes into the shared input. The widths of a digit and of "年" in the UI font let the
    // core's layout match the font that painting uses.
    input_.metrics = MeasuredGraphMetrics();
}

const CGraphData& CGraphPage::Data() {
    // The drawing is rebuilt when there is none yet or its size differs from the widget's.
    if (!data_ || data_->width != width() || data_->height != height()) {
        data_ = MakeAnalysisGraph(Item(), input_, width(), height());
        cursor_.Keep(*data_);
    }
    return *data_;
}

bool CGraphPage::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        if (!cursor_.ShowTipAt(static_cast<QHelpEvent*>(event)->pos(), Data())) event->ignore();
        return true;
    }
    return CAnalysisPage::event(event);
}

void CGraphPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintGraph(p, Data());
    // The focus mark is drawn only while the page has focus; focusInEvent and focusOutEvent
    // repaint so that it appears and disappears.
    if (hasFocus()) cursor_.Paint(p, Data());
}

void CGraphPage::focusInEvent(QFocusEvent* event) {
    update();
    CAnalysisPage::focusInEvent(event);
}

void CGraphPage::focusOutEvent(QFocusEvent* event) {
    update();
    CAnalysisPage::focusOutEvent(event);
}

void CGraphPage::resizeEvent(QResizeEvent* event) {
    data_.reset();
    QWidget::resizeEvent(event);
}

void CGraphPage::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyImage();
        return;
    }
    // Any modifier other than the keypad one leaves the key to the cursor unused. Keys the cursor
    // rejects are ignored, so they propagate to the dialog.
    if (event->modifiers() & ~Qt::KeypadModifier || !cursor_.Key(event->key(), Data())) {
        // Enter and Escape go on to the dialog.
        event->ignore();
        return;
    }
}

void CGraphPage::mousePressEvent(QMouseEvent* event) {
    // The base class still receives every press.
    if (event->button() == Qt::LeftButton) cursor_.Click(event->position().toPoint(), Data());
    CAnalysisPage::mousePressEvent(event);
}

QImage CGraphPage::Picture() {
    const CGraphData& d = Data();
    // The image is made at the screen's pixel ratio and is painted without the focus mark.
    return GraphImage(d.width, d.height, devicePixelRatioF(),
                      [&d](QPainter& p) { PaintGraph(p, d); });
}

void CGraphPage::CopyImage() {
    QApplication::clipboard()->setImage(Picture());
}

void CGraphPage::SaveImage() {
    const CGraphData& d = Data();
    // The name offered is the item's picture name with ".png"; the chooser also accepts SVG.
    SaveGraphImage(this, FromSjis(AnalysisPictureName(Item())) + QStringLiteral(".png"), d.width,
                   d.height, [&d](QPainter& p) { PaintGraph(p, d); });
}

void CGraphPage::contextMenuEvent(QContextMenuEvent* event) {
    ExecGraphMenu(
        this, event->globalPos(), [this] { CopyImage(); }, [this] { SaveImage(); });
}

} // namespace ll::app
