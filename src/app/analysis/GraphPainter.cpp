#include "app/analysis/GraphPainter.h"

#include "app/analysis/AnalysisPage.h"
#include "app/shell/FileChooser.h"
#include "app/shell/Fonts.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace ll::app {

namespace {

QColor Qc(CRgb c) {
    return QColor(c.r, c.g, c.b);
}

// Text drawn with its top left at (x, y), on one line.
void TopLeftText(QPainter& p, int x, int y, const QString& s) {
    p.drawText(QRect(x, y, 10000, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
}

} // namespace

QFont GraphFont(EGraphFont font) {
    switch (font) {
    case EGraphFont::Ui:
        return AnalysisUiFont();
    case EGraphFont::Ui14:
        return UiFont(14);
    case EGraphFont::Times14:
        return FaceFont(QStringLiteral("Times New Roman"), 14);
    case EGraphFont::Courier12:
        return FaceFont(QStringLiteral("Courier"), 12);
    case EGraphFont::Arial12Narrow: {
        // 12 pixels high, characters about 5 pixels wide.
        QFont f = FaceFont(QStringLiteral("Arial"), 12);
        const int avg = std::max(1, QFontMetrics(f).averageCharWidth());
        f.setStretch(std::clamp(500 / avg, 50, 100));
        return f;
    }
    }
    return AnalysisUiFont();
}

void PaintGraph(QPainter& p, const CGraphData& d, int scrollX) {
    p.save();
    p.fillRect(QRect(0, 0, d.width, d.height), Qt::white);
    p.setBackgroundMode(Qt::TransparentMode);
    p.translate(-scrollX, 0);
    const QFont ui = GraphFont(EGraphFont::Ui);
    p.setFont(ui);

    // The area under the moving average. On a raster device it is filled column by column:
    // each quadrilateral is a vertical strip between two x positions from a sloping top down to
    // the base, so a column is covered from the highest top over it down to the base. This draws
    // the same pixels as thousands of small polygons (a graph of many rounds has one per round)
    // at a fraction of the cost. Elsewhere (SVG) the polygons are drawn as they are.
    const QColor lightBlue = Qc(colour::kLightBlue);
    p.setPen(QPen(lightBlue, 1));
    p.setBrush(lightBlue);
    const bool raster = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
    if (raster && !d.area.empty()) {
        // Columns of device pixels, so slopes stay as fine as the screen on high-DPI displays.
        const double k = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        int lo = INT_MAX, hi = INT_MIN;
        for (const auto& q : d.area) {
            lo = std::min({lo, q[0].x, q[3].x});
            hi = std::max({hi, q[0].x, q[3].x});
        }
        const int dlo = static_cast<int>(std::floor(lo * k));
        const int dhi = static_cast<int>(std::ceil((hi + 1) * k)) - 1;
        std::vector<int> top(static_cast<std::size_t>(dhi - dlo + 1), INT_MAX);
        std::vector<int> base(top.size(), INT_MIN);
        for (const auto& q : d.area) {
            const int x1 = q[0].x, x2 = q[3].x, y1 = q[1].y, y2 = q[2].y;
            const int bottom = static_cast<int>(std::ceil((std::max(q[0].y, q[3].y) + 1) * k)) - 1;
            const int from = static_cast<int>(std::floor(std::min(x1, x2) * k));
            const int to = static_cast<int>(std::ceil((std::max(x1, x2) + 1) * k)) - 1;
            for (int X = from; X <= to; ++X) {
                const double x =
                    std::clamp(X / k, double(std::min(x1, x2)), double(std::max(x1, x2)));
                const double y =
                    x2 == x1 ? std::min(y1, y2) : y1 + (y2 - y1) * (x - x1) / (x2 - x1);
                const auto i = static_cast<std::size_t>(X - dlo);
                top[i] = std::min(top[i], static_cast<int>(std::floor(y * k)));
                base[i] = std::max(base[i], bottom);
            }
        }
        QList<QLine> columns;
        columns.reserve(static_cast<qsizetype>(top.size()));
        for (std::size_t i = 0; i < top.size(); ++i)
            if (top[i] != INT_MAX)
                columns << QLine(dlo + static_cast<int>(i), top[i], dlo + static_cast<int>(i),
                                 base[i]);
        p.save();
        p.scale(1 / k, 1 / k);
        p.setPen(QPen(lightBlue, 0)); // one device pixel
        p.drawLines(columns);
        p.restore();
    } else {
        for (const auto& q : d.area) {
            QPolygon poly;
            for (const CPoint& pt : q)
                poly << QPoint(pt.x, pt.y);
            p.drawPolygon(poly, Qt::WindingFill);
        }
    }

    for (const CGraphBar& b : d.bars) {
        p.fillRect(
            QRect(QPoint(b.left, b.top), QPoint(b.left + b.width - 1, b.bottom - 1)).normalized(),
            Qc(b.colour));
    }

    for (const CGridLine& g : d.grid) {
        p.setPen(QPen(Qc(g.colour), 1));
        p.drawLine(g.xFrom, g.y, g.xTo, g.y);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(g.tickFrom, g.y, g.tickTo, g.y);
        TopLeftText(p, g.labelX, g.labelY, FromSjis(g.label));
    }

    p.setPen(QPen(Qt::black, 1));
    for (const CDateTick& t : d.ticks) {
        p.drawLine(t.x, t.yFrom, t.x, t.yTo);
        if (!t.label.empty()) TopLeftText(p, t.labelX, t.labelY, FromSjis(t.label));
    }

    // The values above the bars, over every bar and grid line.
    p.setPen(Qt::black);
    for (const CGraphBar& b : d.bars) {
        if (b.label.empty()) continue;
        p.setFont(GraphFont(b.labelFont));
        TopLeftText(p, b.labelX, b.labelY, FromSjis(b.label));
    }
    p.setFont(ui);

    for (const CGraphLine& l : d.lines) {
        p.setPen(QPen(Qc(l.colour), 1));
        p.drawLine(l.x1, l.y1, l.x2, l.y2);
    }

    for (const CLegendMark& m : d.legend) {
        const QColor c = Qc(m.colour);
        const QRect box(QPoint(m.left, m.top), QPoint(m.right - 1, m.bottom - 1));
        if (m.circle) {
            p.setPen(QPen(c, 1));
            p.setBrush(c);
            p.drawEllipse(box);
        } else {
            p.fillRect(box, c);
        }
    }

    p.setPen(Qt::black);
    for (const CGraphText& t : d.texts) {
        p.setFont(GraphFont(t.font));
        const QString s = FromSjis(t.text);
        if (t.centred) {
            p.drawText(QRect(QPoint(t.x, t.y), QPoint(t.right - 1, t.bottom - 1)),
                       Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, s);
        } else if (t.vertical) {
            // Turned a quarter counter-clockwise: running upward from (x, y), glyphs to the
            // right of x.
            p.save();
            p.translate(t.x, t.y);
            p.rotate(-90);
            TopLeftText(p, 0, 0, s);
            p.restore();
        } else {
            TopLeftText(p, t.x, t.y, s);
        }
    }
    p.setFont(ui);

    // Dots: on a raster device each dot is one small picture drawn once per colour and copied
    // (thousands of rounds give thousands of dots); elsewhere (SVG) each is an ellipse.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    std::vector<std::pair<QRgb, QImage>> sprites;
    for (const CGraphDot& dot : d.dots) {
        const QColor c = Qc(dot.colour);
        if (!raster) {
            p.setPen(QPen(c, 1));
            p.setBrush(c);
            p.drawEllipse(QRect(dot.x - 2, dot.y - 2, 4, 4));
            continue;
        }
        auto it = std::find_if(sprites.begin(), sprites.end(),
                               [&](const auto& e) { return e.first == c.rgb(); });
        if (it == sprites.end()) {
            QImage img(QSize(6, 6) * dpr, QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(dpr);
            img.fill(Qt::transparent);
            QPainter sp(&img);
            sp.setPen(QPen(c, 1));
            sp.setBrush(c);
            sp.drawEllipse(QRect(0, 0, 4, 4));
            sp.end();
            sprites.emplace_back(c.rgb(), img);
            it = sprites.end() - 1;
        }
        const QImage& sprite = it->second;
        p.drawImage(QPoint(dot.x - 2, dot.y - 2), sprite);
    }
    p.restore();
}

void SaveGraphImage(QWidget* parent, int width, int height,
                    const std::function<void(QPainter&)>& paint) {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Save;
    req.caption = QStringLiteral("画像として保存");
    req.initialPath =
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/");
    req.filter = QStringLiteral("PNG画像(*.png)|*.png|SVG画像(*.svg)|*.svg||");
    req.defaultSuffix = QStringLiteral("png");
    const std::optional<QString> path = CFileChooser::Choose(parent, req);
    if (!path) return;
    bool ok = false;
    if (QFileInfo(*path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setFileName(*path);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        svg.setTitle(parent ? parent->accessibleName() : QString());
        QPainter p;
        if (p.begin(&svg)) {
            paint(p);
            ok = p.end();
        }
    } else {
        const qreal dpr = parent ? parent->devicePixelRatioF() : 1.0;
        QImage image(QSize(width, height) * dpr, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::TextAntialiasing);
            paint(p);
        }
        ok = image.save(*path, "PNG");
    }
    if (!ok)
        CMessages::Error(parent, QStringLiteral("画像を保存できませんでした。\n%1").arg(*path));
}

} // namespace ll::app
