#include "app/analysis/DistributionBar.h"

#include "app/analysis/AnalysisPage.h"
#include "app/shell/QtText.h"

#include <QPainter>

namespace ll::app {

CDistributionBar::CDistributionBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(AnalysisUiFont());
}

QSize CDistributionBar::sizeHint() const {
    return {200, fontMetrics().height() + 6};
}

void CDistributionBar::SetData(std::optional<CBarData> data) {
    data_ = std::move(data);
    QStringList parts;
    if (data_) {
        for (std::size_t i = 0; i < data_->labels.size() && i < data_->counts.size(); ++i)
            parts << QStringLiteral("%1 %2").arg(FromSjis(data_->labels[i])).arg(data_->counts[i]);
    }
    setAccessibleDescription(parts.join(QStringLiteral(", ")));
    update();
}

void CDistributionBar::paintEvent(QPaintEvent*) {
    if (!data_) return;
    QPainter p(this);
    const int w = width(), h = height();
    const std::vector<int> edges = data_->RightEdges(w);
    if (edges.empty()) {
        p.fillRect(rect(), Qt::white);
    } else {
        int left = 0;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const int right = edges[i];
            if (right > left) {
                const CRgb c = i < data_->colours.size() ? data_->colours[i] : CRgb{};
                const QRect seg(left, 0, right - left, h);
                p.fillRect(seg, QColor(c.r, c.g, c.b));
                if (i < data_->labels.size()) {
                    p.setPen(Qt::white);
                    p.drawText(seg, Qt::AlignCenter | Qt::TextSingleLine,
                               FromSjis(data_->labels[i]));
                }
            }
            left = right;
        }
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
}

} // namespace ll::app
