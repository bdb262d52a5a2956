/*
 * Shows the hole graph in a horizontally scrolling viewport and lets the user pick the course it
 * covers. CHoleView keeps one CGraphData, which Data() builds lazily for the viewport's current
 * size and builds again whenever that size differs. On each new build it also updates the mark
 * cursor and the scroll bar's range and steps. Painting, tool tips, clicks and keys all read that
 * cached drawing, using the scroll bar's value as the horizontal offset. CGraphHolePage writes the
 * chosen course into the shared input's holeCourse and asks the view to Recompute, which drops the
 * cache so that the next Data() uses the new course.
 */
#include "app/analysis/HoleGraphPage.h"

#include "app/analysis/GraphPage.h"
#include "app/analysis/GraphPainter.h"
#include "app/shell/QtText.h"
#include "core/analysis/AnalysisItems.h"
#include "core/analysis/DataHole.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ll::app {

// ---- the view --------------------------------------------------------------------------------

CHoleView::CHoleView(CAnalysisInput& input, QWidget* parent)
    : QAbstractScrollArea(parent), input_(input) {
    setObjectName(QStringLiteral("holeView"));
    setAccessibleName(QStringLiteral("ホール毎の詳細"));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so the viewport's height does not change with the scroll range.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // PaintGraph covers the whole viewport with its white page, so Qt need not erase the
    // background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The content is not moved by QAbstractScrollArea. Every change of the value repaints, and the
    // offset is applied while painting, whether it came from the bar, a key or ShowCurrent.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
}

const CGraphData& CHoleView::Data() {
    const QSize s = viewport()->size();
    // Mark positions and scrollWidth depend on the size, so a new size needs a new drawing. For
    // example, a resize from 600 to 640 pixels wide builds afresh, while a repaint at the same
    // size reuses the drawing. The cursor and scroll bar are brought in line with every new
    // drawing.
    if (!data_ || data_->width != s.width() || data_->height != s.height()) {
        data_ = MakeAnalysisGraph(17, input_, s.width(), s.height());
        cursor_.Keep(*data_);
        UpdateScrollBar();
    }
    return *data_;
}

int CHoleView::Scroll() const {
    return horizontalScrollBar()->value();
}

void CHoleView::Recompute() {
    data_.reset();
    // The value goes back to 0 before Data() rebuilds, so a newly chosen course opens at its first
    // half. UpdateScrollBar, run inside Data(), then sets the new range.
    horizontalScrollBar()->setValue(0);
    Data();
    viewport()->update();
}

void CHoleView::UpdateScrollBar() {
    QScrollBar* bar = horizontalScrollBar();
    const CGraphData& d = *data_;
    // The range is how far the content exceeds the view: scrollWidth 1500 with width 600 gives
    // 0..900, and content narrower than the view gives 0..0. Both steps are kept at 1 or more, so
    // a zero step from the core still moves the bar.
    bar->setRange(0, std::max(0, d.scrollWidth - d.width));
    bar->setSingleStep(std::max(1, d.lineStep));
    bar->setPageStep(std::max(1, d.pageStep));
}

bool CHoleView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The event is always consumed here, and it is marked ignored when ShowTipAt reports that
        // it showed no tip at that point.
        if (!cursor_.ShowTipAt(static_cast<QHelpEvent*>(event)->pos(), Data(), Scroll()))
            event->ignore();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CHoleView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintGraph(p, Data(), Scroll());
    if (hasFocus()) {
        // The clip starts at x0, so the focus mark of a hole scrolled partly under the fixed value
        // axis is not painted over the axis.
        p.setClipRect(QRect(Data().x0, 0, viewport()->width(), viewport()->height()));
        cursor_.Paint(p, Data(), Scroll());
    }
}

void CHoleView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Rebuilding right after the base resize sets the scroll range for the new width before the
    // next paint.
    Data();
}

void CHoleView::ShowCurrent() {
    const CGraphData& d = Data();
    const int i = cursor_.Current();
    // There is nothing to scroll to when there is no current mark (a negative index) or the index
    // lies past the marks.
    if (i < 0 || i >= static_cast<int>(d.marks.size())) return;
    const CGraphMark& m = d.marks[static_cast<std::size_t>(i)];
    QScrollBar* bar = horizontalScrollBar();
    // In content coordinates the visible part runs from value + x0 to value + width, because the
    // axis takes the left x0 pixels. With x0 50, width 600 and value 200, a hole at left 220 lies
    // under the axis and the value becomes 170, while a hole whose right edge is 850 gives 250.
    if (m.left < bar->value() + d.x0)
        bar->setValue(m.left - d.x0);
    else if (m.right > bar->value() + d.width)
        bar->setValue(m.right - d.width);
    // Runs after scrolling, so Scroll() already returns the new offset.
    cursor_.Select(i, d, Scroll()); // the tool tip where the hole now is
}

void CHoleView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyImage();
        return;
    }
    QScrollBar* bar = horizontalScrollBar();
    const CGraphData& d = Data();
    switch (event->key()) {
    // The arrow keys move the cursor and then scroll to it. Page Up and Page Down only scroll,
    // leaving the cursor where it is. Home and End scroll to an end and also let the cursor handle
    // the key.
    case Qt::Key_Left:
    case Qt::Key_Right:
        cursor_.Key(event->key(), d);
        ShowCurrent();
        break;
    case Qt::Key_PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        cursor_.Key(event->key(), d);
        ShowCurrent();
        break;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        cursor_.Key(event->key(), d);
        ShowCurrent();
        break;
    default:
        // Enter and Escape go on to the dialog.
        event->ignore();
        return;
    }
}

void CHoleView::focusInEvent(QFocusEvent* event) {
    // The focus mark is painted only while the view has focus, so gaining or losing focus must
    // repaint.
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void CHoleView::focusOutEvent(QFocusEvent* event) {
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void CHoleView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        cursor_.Click(event->position().toPoint(), Data(), Scroll());
    QAbstractScrollArea::mousePressEvent(event);
}

QImage CHoleView::Picture() {
    const CGraphData& d = Data();
    // The picture is painted unscrolled and wide enough for all of the content. For example,
    // scrollWidth 1500 on a 600-wide view gives a 1500-pixel picture. A graph narrower than the
    // view still fills the view's width.
    const int width = std::max(d.width, d.scrollWidth);
    return GraphImage(width, d.height, devicePixelRatioF(),
                      [&d, width](QPainter& p) { PaintGraph(p, d, 0, width); });
}

void CHoleView::CopyImage() {
    QApplication::clipboard()->setImage(Picture());
}

void CHoleView::SaveImage() {
    const CGraphData& d = Data();
    const int width = std::max(d.width, d.scrollWidth);
    // The proposed name comes from the item and the current course. SaveGraphImage writes SVG
    // instead if the name chosen ends in .svg.
    SaveGraphImage(this,
                   FromSjis(AnalysisPictureName(17, input_.holeCourse)) + QStringLiteral(".png"),
                   width, d.height, [&d, width](QPainter& p) { PaintGraph(p, d, 0, width); });
}

void CHoleView::contextMenuEvent(QContextMenuEvent* event) {
    ExecGraphMenu(
        this, event->globalPos(), [this] { CopyImage(); }, [this] { SaveImage(); });
}

// ---- the page --------------------------------------------------------------------------------

CGraphHolePage::CGraphHolePage(CAnalysisInput& input, QWidget* parent)
    : CAnalysisPage(17, EPageKind::Graph, input, parent) {
    setObjectName(QStringLiteral("graphPage"));
    static const CourseList kNone;
    // The choices come from the rounds and the course list; when there is no course list, an empty
    // static list is passed. holeCourse is set to what OpeningCourse returns, before the combo and
    // the view read it.
    choices_ = CDataHole::CourseChoices(input_.rounds, input_.courses ? *input_.courses : kNone);
    input_.holeCourse = CDataHole::OpeningCourse(choices_, input_.holeCourse);

    auto* label = new QLabel(QStringLiteral("ｺｰｽ(&C)"), this);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("holeCourseCombo"));
    combo_->setAccessibleName(QStringLiteral("ｺｰｽ"));
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(combo_);
    for (const auto& c : choices_)
        combo_->addItem(FromSjis(c));
    combo_->setCurrentIndex(CDataHole::FindChoice(choices_, input_.holeCourse));
    // The view is created only after holeCourse is settled, so its first Data() draws that course.
    view_ = new CHoleView(input_, this);

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(combo_);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    setTabOrder(combo_, view_);
    // Focus given to the page goes to the combo, and Tab moves on to the view.
    setFocusProxy(combo_);
    // activated is emitted only for a choice by the user, so the setCurrentIndex above does not
    // start a recompute.
    connect(combo_, &QComboBox::activated, this, &CGraphHolePage::OnCourseChosen);
}

void CGraphHolePage::OnCourseChosen(int index) {
    // Guards against -1 and any index outside the choices.
    if (index < 0 || index >= static_cast<int>(choices_.size())) return;
    input_.holeCourse = choices_[static_cast<std::size_t>(index)];
    view_->Recompute();
}

} // namespace ll::app
