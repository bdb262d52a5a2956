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
#include <QPainterPath>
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

// Whether texts are drawn as outlines: in SVG, since a viewer keeps neither the narrowed font
// of the hole view nor, without the program's fonts, the widths of any text.
bool TextAsPaths(const QPainter& p) {
    return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::SVG;
}

// Text drawn with its top left at (x, y), on one line.
void TopLeftText(QPainter& p, int x, int y, const QString& s) {
    if (TextAsPaths(p)) {
        QPainterPath path;
        path.addText(QPointF(x, y + QFontMetricsF(p.font()).ascent()), p.font(), s);
        p.fillPath(path, p.pen().color());
        return;
    }
    p.drawText(QRect(x, y, 10000, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
}

// Text centred both ways in a box, on one line.
void CentredText(QPainter& p, const QRect& box, const QString& s) {
    if (TextAsPaths(p)) {
        const QFontMetricsF fm(p.font());
        const qreal w = fm.horizontalAdvance(s);
        TopLeftText(p, static_cast<int>(std::lround(box.center().x() + 0.5 - w / 2)),
                    static_cast<int>(std::lround(box.center().y() + 0.5 - fm.height() / 2)), s);
        return;
    }
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, s);
}

void PaintText(QPainter& p, const CGraphText& t) {
    p.setFont(GraphFont(t.font));
    const QString s = FromSjis(t.text);
    if (t.centred) {
        CentredText(p, QRect(QPoint(t.x, t.y), QPoint(t.right - 1, t.bottom - 1)), s);
    } else if (t.vertical) {
        // Turned a quarter counter-clockwise: running upward from (x, y), glyphs to the right
        // of x (or around x).
        const int x = t.aroundX ? t.x - QFontMetrics(p.font()).height() / 2 : t.x;
        p.save();
        p.translate(x, t.y);
        p.rotate(-90);
        TopLeftText(p, 0, 0, s);
        p.restore();
    } else {
        TopLeftText(p, t.x, t.y, s);
    }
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

CGraphMetrics MeasuredGraphMetrics() {
    const QFontMetrics fm(GraphFont(EGraphFont::Ui));
    CGraphMetrics m;
    m.digit = std::max(1, fm.horizontalAdvance(QLatin1Char('0')));
    m.wide = std::max(1, fm.horizontalAdvance(QStringLiteral("年")));
    return m;
}

void PaintGraph(QPainter& p, const CGraphData& d, int scrollX, int viewWidth) {
    const int width = viewWidth > 0 ? viewWidth : d.width;
    const bool scrolling = d.scrollWidth > 0;
    p.save();
    p.fillRect(QRect(0, 0, width, d.height), Qt::white);
    p.setBackgroundMode(Qt::TransparentMode);
    if (scrolling) {
        // The content moves right of the value axis; the axis is painted over it at the end.
        p.setClipRect(QRect(d.x0, 0, std::max(0, width - d.x0), d.height));
        p.translate(-scrollX, 0);
    } else {
        scrollX = 0;
    }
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
        if (scrolling) continue; // the ticks and labels stay with the axis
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
        if (scrolling && l.fixed) continue;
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
        if (m.withLine) {
            p.setPen(QPen(Qc(m.lineColour), 2));
            const int y = (m.top + m.bottom) / 2;
            p.drawLine(m.left, y, m.right - 1, y);
        }
    }

    p.setPen(Qt::black);
    for (const CGraphText& t : d.texts)
        if (!(scrolling && t.fixed)) PaintText(p, t);
    p.setFont(ui);

    // Dots: on a raster device each dot is one small picture per colour, stamped into one layer
    // of the page's size that is drawn at once (thousands of rounds give thousands of dots);
    // elsewhere (SVG) each is an ellipse.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (!raster) {
        for (const CGraphDot& dot : d.dots) {
            const QColor c = Qc(dot.colour);
            p.setPen(QPen(c, 1));
            p.setBrush(c);
            p.drawEllipse(QRect(dot.x - 2, dot.y - 2, 4, 4));
        }
    } else if (!d.dots.empty()) {
        std::vector<std::pair<QRgb, QImage>> sprites;
        QImage layer(QSize(width, d.height) * dpr, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(dpr);
        layer.fill(Qt::transparent);
        const int layerWidth = layer.width(), layerHeight = layer.height();
        for (const CGraphDot& dot : d.dots) {
            const QColor c = Qc(dot.colour);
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
            const int x0 = static_cast<int>(std::lround((dot.x - 2) * dpr));
            const int y0 = static_cast<int>(std::lround((dot.y - 2) * dpr));
            const int sw = sprite.width(), sh = sprite.height();
            for (int sy = 0; sy < sh; ++sy) {
                const int y = y0 + sy;
                if (y < 0 || y >= layerHeight) continue;
                const auto* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(sy));
                auto* to = reinterpret_cast<QRgb*>(layer.scanLine(y));
                for (int sx = 0; sx < sw; ++sx) {
                    const int x = x0 + sx;
                    if (x < 0 || x >= layerWidth || qAlpha(from[sx]) == 0) continue;
                    // Source over, as drawing the sprite there would do.
                    const QRgb src = from[sx];
                    const int a = qAlpha(src);
                    if (a == 255) {
                        to[x] = src;
                    } else {
                        const QRgb dst = to[x];
                        const int k = 255 - a;
                        to[x] = qRgba(qRed(src) + qRed(dst) * k / 255,
                                      qGreen(src) + qGreen(dst) * k / 255,
                                      qBlue(src) + qBlue(dst) * k / 255, a + qAlpha(dst) * k / 255);
                    }
                }
            }
        }
        p.drawImage(QPoint(0, 0), layer);
    }

    // The moving average over the dots, so that it reads through a cloud of them.
    if (d.averageLine.size() >= 2) {
        QPolygon line;
        line.reserve(static_cast<qsizetype>(d.averageLine.size()));
        for (const CPoint& pt : d.averageLine)
            line << QPoint(pt.x, pt.y);
        p.setBrush(Qt::NoBrush);
        if (!raster) {
            p.setPen(QPen(Qc(kAverageLineColour), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(line);
        } else {
            // Two pixels thick, drawn as thin lines shifted by a device pixel at a time: the
            // raster engine draws thin lines directly, while the stroke of a wide pen along a
            // long jagged line (one vertex per pixel column) costs a hundred times more.
            QPen thin(Qc(kAverageLineColour), 0);
            thin.setCosmetic(true);
            p.setPen(thin);
            const int steps = std::max(2, static_cast<int>(std::ceil(2 * dpr)));
            for (int i = 0; i < steps; ++i)
                for (const QPointF shift : {QPointF(i / dpr, 0), QPointF(0, i / dpr)}) {
                    if (i == 0 && shift.y() != 0) continue; // (0, 0) once
                    p.save();
                    p.translate(shift);
                    p.drawPolyline(line);
                    p.restore();
                }
        }
    }

    if (scrolling) {
        // The value axis with its ticks, labels and fixed texts, in place over the content.
        p.setClipping(false);
        p.translate(scrollX, 0);
        p.fillRect(QRect(0, 0, d.x0, d.height), Qt::white);
        for (const CGridLine& g : d.grid) {
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(g.tickFrom, g.y, g.tickTo, g.y);
            p.setFont(ui);
            TopLeftText(p, g.labelX, g.labelY, FromSjis(g.label));
        }
        for (const CGraphLine& l : d.lines) {
            if (!l.fixed) continue;
            p.setPen(QPen(Qc(l.colour), 1));
            p.drawLine(l.x1, l.y1, l.x2, l.y2);
        }
        p.setPen(Qt::black);
        for (const CGraphText& t : d.texts)
            if (t.fixed) PaintText(p, t);
    }
    p.restore();
}

void PaintMarkFocus(QPainter& p, const CGraphMark& m, int scrollX) {
    p.save();
    p.translate(-scrollX, 0);
    p.setBrush(Qt::NoBrush);
    if (m.dot) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(QPoint(m.x, m.y), 6, 6);
    } else {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(QRect(QPoint(m.left, m.top), QPoint(m.right - 1, m.bottom - 1)));
    }
    p.restore();
}

QImage GraphImage(int width, int height, qreal dpr, const std::function<void(QPainter&)>& paint) {
    QImage image(QSize(width, height) * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
    return image;
}

void SaveGraphImage(QWidget* parent, const QString& fileName, int width, int height,
                    const std::function<void(QPainter&)>& paint) {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Save;
    req.caption = QStringLiteral("画像として保存");
    req.initialPath = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                      QStringLiteral("/") + fileName;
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
        ok = GraphImage(width, height, dpr, paint).save(*path, "PNG");
    }
    if (!ok)
        CMessages::Error(parent, QStringLiteral("画像を保存できませんでした。\n%1").arg(*path));
}

} // namespace ll::app
