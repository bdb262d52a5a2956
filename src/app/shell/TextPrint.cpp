/*
 * Lays a text out for printing and paints it page by page; Layout must run before PaintPage, which
 * uses the rows, fonts and page figures Layout leaves. Widths are counted in byte columns of the
 * file's encoding: Rows breaks lines at a column count, and Layout picks that count from the
 * widest line, sizes the font so a line of it fills the area's width and splits the rows into
 * pages.
 */
#include "app/shell/TextPrint.h"

#include "app/shell/Fonts.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ll::app {
namespace {

// Columns of one character in the file's encoding: ASCII and half-width katakana take one
// byte, everything else two.
int CharColumns(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
}

constexpr int kTabColumns = 8;

// The line with its tabs turned into blanks up to the next tab stop.
QString ExpandTabs(const QString& line) {
    if (!line.contains(QLatin1Char('\t'))) return line;
    QString out;
    int column = 0;
    for (const QChar c : line) {
        if (c == QLatin1Char('\t')) {
            // Stops are counted in byte columns: after "ab" (column 2) a tab adds 6 blanks, and
            // after one full-width character (also column 2) it adds 6 as well.
            const int blanks = kTabColumns - column % kTabColumns;
            out += QString(blanks, QLatin1Char(' '));
            column += blanks;
        } else {
            out += c;
            column += CharColumns(c);
        }
    }
    return out;
}

} // namespace

CTextPrintout::CTextPrintout(const QString& text, QString fileName, QString folder)
    : text_(text), fileName_(std::move(fileName)), folder_(std::move(folder)) {}

int CTextPrintout::Columns(QStringView text) {
    int n = 0;
    for (const QChar c : text)
        n += CharColumns(c);
    return n;
}

QStringList CTextPrintout::Rows(const QString& text, int columns) {
    QString body = text;
    body.remove(QLatin1Char('\r'));
    // One trailing newline ends the last line rather than starting an empty one; an empty text
    // gives no rows, while a text of a lone newline gives one empty row.
    if (body.endsWith(QLatin1Char('\n'))) body.chop(1);
    QStringList rows;
    if (body.isEmpty() && text.isEmpty()) return rows;
    for (const QString& raw : body.split(QLatin1Char('\n'))) {
        const QString line = ExpandTabs(raw);
        if (columns <= 0 || Columns(line) <= columns) {
            rows << line;
            continue;
        }
        QString row;
        int used = 0;
        for (const QChar c : line) {
            const int w = CharColumns(c);
            // Breaks before a character that would pass the limit: with 80 columns and 79 used, a
            // full-width character starts the next row. A row is never left empty, so a character
            // wider than the limit is still placed.
            if (used + w > columns && !row.isEmpty()) {
                rows << row;
                row.clear();
                used = 0;
            }
            row += c;
            used += w;
        }
        rows << row;
    }
    return rows;
}

QString CTextPrintout::Subject() const {
    const QString base = QFileInfo(fileName_).completeBaseName();
    return base.isEmpty() ? fileName_ : base;
}

int CTextPrintout::Layout(QPagedPaintDevice& device, const QRect& area) {
    area_ = area;
    int widest = 0;
    for (const QString& line : Rows(text_, 0))
        widest = std::max(widest, Columns(line));
    // A widest line of 40 columns still lays out at 80; one of 200 lays out at 132 and wraps.
    columns_ = std::clamp(widest, int{kLayoutColumns}, int{kWidestColumns});
    rows_ = Rows(text_, columns_);

    // The size at which `columns_` half-width characters fill the width.
    font_ = FixedFont(0);
    font_.setStyleHint(QFont::Monospace);
    font_.setFixedPitch(true);
    constexpr int kProbe = 1000;
    font_.setPixelSize(kProbe);
    const double half = QFontMetricsF(font_, &device).horizontalAdvance(QLatin1Char('0'));
    // Scales the probe: with an area 6000 wide and a "0" 600 wide at 1000 pixels, 80 columns give
    // 1000*6000/(80*600) = 125 pixels. Without a measurable width, 12 pixels is used.
    int px = half > 0 ? static_cast<int>(kProbe * area.width() / (columns_ * half)) : 12;
    px = std::max(1, px);
    font_.setPixelSize(px);
    // Rounded advances need not scale exactly, so the size shrinks until a full line of columns_
    // half-width characters fits.
    while (px > 1 &&
           QFontMetricsF(font_, &device).horizontalAdvance(QString(columns_, QLatin1Char('0'))) >
               area.width())
        font_.setPixelSize(--px);

    // Lines a quarter of the size apart; the footer in the same face at 9 points.
    lineHeight_ = std::max(1, static_cast<int>(std::ceil(px * 1.25)));
    baseline_ = static_cast<int>(std::lround(px * 0.95));
    footFont_ = font_;
    // Nine points in device pixels: at 600 dpi, 600*9/72 = 75.
    footFont_.setPixelSize(std::max(1, device.logicalDpiY() * 9 / 72));
    const QFontMetricsF foot(footFont_, &device);
    const int footHeight = static_cast<int>(std::ceil(foot.height() + lineHeight_ * 0.5));
    // Room for the footer and half a line above it stays free; there is at least one row per page
    // and one page, even for no text.
    rowsPerPage_ = std::max(1, (area.height() - footHeight) / lineHeight_);
    const int rows = static_cast<int>(rows_.size());
    pages_ = std::max(1, (rows + rowsPerPage_ - 1) / rowsPerPage_);
    return pages_;
}

void CTextPrintout::PaintPage(QPainter& painter, int page) {
    painter.setPen(Qt::black);
    painter.setFont(font_);
    const int first = page * rowsPerPage_;
    const int end = std::min(static_cast<int>(rows_.size()), first + rowsPerPage_);
    for (int i = first; i < end; ++i) {
        const int y = area_.top() + (i - first) * lineHeight_ + baseline_;
        painter.drawText(QPointF(area_.left(), y), rows_[i]);
    }
    // Footer: the file name on the left, the page and the page count on the right.
    painter.setFont(footFont_);
    // The footer is drawn against the bottom of the whole area, in the room Layout left free under
    // the rows.
    const QRect foot(area_.left(), area_.top(), area_.width(), area_.height());
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, fileName_);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("%1 / %2").arg(page + 1).arg(pages_));
}

} // namespace ll::app
