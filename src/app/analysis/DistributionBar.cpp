/*
 * Holds one optional CBarData and draws it as a bar. SetData stores the data, sets the accessible
 * description to the text of every segment joined by commas, and schedules a repaint. paintEvent
 * fills each segment up to the right edges that CBarData computes for the current width, and
 * writes a label only where WrittenLabels says it fits. Tool-tip events ask TipAt for the segment
 * under the pointer. The edges, the hit test and the label fitting all come from CBarData; this
 * widget measures text with its own font and paints.
 */
#include "app/analysis/DistributionBar.h"

#include "app/analysis/AnalysisPage.h"
#include "app/shell/QtText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace ll::app {

namespace {

// Room left between a label and the edges of its segment.
constexpr int kLabelPadding = 2;

} // namespace

CDistributionBar::CDistributionBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(AnalysisUiFont());
}

QSize CDistributionBar::sizeHint() const {
    // The height is one line of the widget's font plus 6 pixels. The width of 200 is only a
    // preference, since the horizontal size policy is Expanding.
    return {200, fontMetrics().height() + 6};
}

void CDistributionBar::SetData(std::optional<CBarData> data) {
    data_ = std::move(data);
    QStringList parts;
    if (data_) {
        // The loop stops at the shorter of labels and counts, so neither list is read past its
        // end.
        for (std::size_t i = 0; i < data_->labels.size() && i < data_->counts.size(); ++i)
            parts << FromSjis(data_->SegmentText(i));
    }
    setAccessibleDescription(parts.join(QStringLiteral(", ")));
    update();
}

QString CDistributionBar::TipAt(int x) const {
    if (!data_) return {};
    // A negative index from SegmentAt means no segment lies at x, and the tip is then empty.
    const int i = data_->SegmentAt(x, width());
    return i < 0 ? QString() : FromSjis(data_->SegmentText(static_cast<std::size_t>(i)));
}

std::vector<bool> CDistributionBar::WrittenLabels() const {
    if (!data_) return {};
    std::vector<int> widths;
    // Labels are measured with the widget's font, set in the constructor, so the fit matches what
    // drawText paints.
    for (const std::string& l : data_->labels)
        widths.push_back(fontMetrics().horizontalAdvance(FromSjis(l)));
    return data_->LabelsThatFit(width(), widths, kLabelPadding);
}

bool CDistributionBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TipAt(help->pos().x());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        // Returning true in both branches keeps QWidget's default tool-tip handling from running.
        return true;
    }
    return QWidget::event(event);
}

void CDistributionBar::paintEvent(QPaintEvent*) {
    if (!data_) return;
    QPainter p(this);
    const int w = width(), h = height();
    const std::vector<int> edges = data_->RightEdges(w);
    // With no edges the bar is blanked white, and only the frame below is drawn.
    if (edges.empty()) {
        p.fillRect(rect(), Qt::white);
    } else {
        const std::vector<bool> written = WrittenLabels();
        int left = 0;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const int right = edges[i];
            if (right > left) {
                // A segment with no colour of its own gets a default-constructed CRgb.
                const CRgb c = i < data_->colours.size() ? data_->colours[i] : CRgb{};
                const QRect seg(left, 0, right - left, h);
                p.fillRect(seg, QColor(c.r, c.g, c.b));
                // A label that does not fit its segment is left out (the tool tip names it).
                if (i < written.size() && written[i]) {
                    const CRgb t = TextColourOn(c);
                    p.setPen(QColor(t.r, t.g, t.b));
                    p.drawText(seg, Qt::AlignCenter | Qt::TextSingleLine,
                               FromSjis(data_->labels[i]));
                }
            }
            left = right;
        }
    }
    // The frame is drawn last, over the segments. It is inset by one pixel so its right and bottom
    // lines fall inside the widget.
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
}

} // namespace ll::app
