#include "app/shell/ListPrint.h"

#include "app/shell/Fonts.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/QtText.h"
#include "app/shell/RoundListModel.h"
#include "app/shell/TextViewer.h"
#include "core/roundlist/ColumnTable.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ll::app {
namespace {

// The printer font: the list's Japanese UI face, normal weight and normal proportions.
QFont ListFont() {
    QFont f = FaceFont(QStringLiteral("MS UI Gothic"), 100);
    f.setWeight(QFont::Normal);
    f.setStretch(QFont::Unstretched);
    return f;
}

// The font whose half-width characters are on average charWidth device pixels wide.
QFont FontForCharWidth(double charWidth, QPaintDevice* device) {
    QFont f = ListFont();
    constexpr int kProbe = 100;
    f.setPixelSize(kProbe);
    const double avg = CGolfView::HalfWidthAverage(QFontMetricsF(f, device));
    f.setPixelSize(avg > 0 ? std::max(1, static_cast<int>(std::lround(kProbe * charWidth / avg)))
                           : std::max(1, static_cast<int>(charWidth * 2)));
    return f;
}

bool Repeated(int kind) {
    return kind == kColDate || kind == kColCourse;
}

} // namespace

std::vector<std::vector<int>> SplitPrintColumns(const std::vector<int>& widths,
                                                const std::vector<bool>& repeat, int pageWidth) {
    std::vector<std::vector<int>> groups;
    std::vector<int> repeated;
    const int n = static_cast<int>(widths.size());
    auto width = [&](int pos) { return widths[static_cast<std::size_t>(pos)]; };
    int pos = 0;
    while (pos < n) {
        std::vector<int> group;
        int used = 0;
        if (!groups.empty()) {
            int keys = 0;
            for (int p : repeated)
                keys += width(p);
            if (!repeated.empty() && keys + width(pos) <= pageWidth) {
                group = repeated;
                used = keys;
            }
        }
        do {
            group.push_back(pos);
            used += width(pos);
            if (static_cast<std::size_t>(pos) < repeat.size() &&
                repeat[static_cast<std::size_t>(pos)])
                repeated.push_back(pos);
            ++pos;
        } while (pos < n && used + width(pos) <= pageWidth);
        groups.push_back(std::move(group));
    }
    if (groups.empty()) groups.emplace_back();
    return groups;
}

CListPrintout::CListPrintout(CGolfView& view, CLinksLedgerApp& app) : view_(view), app_(app) {}

QString CListPrintout::Subject() const {
    return QFileInfo(FromNativePath(app_.Doc().PathName())).completeBaseName();
}

QString CListPrintout::Folder() const {
    return OutputFolder(app_);
}

int CListPrintout::Layout(QPagedPaintDevice& device, const QRect& area) {
    area_ = area;
    const CRoundListModel* model = view_.Model();
    const int columns = model->columnCount();
    std::vector<int> screen;
    int sum = 0;
    for (int pos = 0; pos < columns; ++pos) {
        // The texts' width: the room of the check box is not printed.
        screen.push_back(std::max(0, view_.TextWidth(pos)));
        sum += screen.back();
    }

    // The size the column widths ask for: printable width ÷ (S div U) device pixels to a
    // character unit. Below the smallest size the font stays at that size and the columns
    // widen with it; they then go on following pages.
    const double unit = view_.CharUnit();
    const int units = std::max(1, static_cast<int>(sum / unit));
    const double smallest = kSmallestPoints * device.logicalDpiY() / 72.0;
    font_ = FontForCharWidth(double(area.width() / units), &device);
    double scale = sum > 0 ? double(area.width()) / sum : 1.0; // device pixels a screen pixel
    if (font_.pixelSize() < smallest) {
        font_ = ListFont();
        font_.setPixelSize(static_cast<int>(std::ceil(smallest)));
        scale = CGolfView::HalfWidthAverage(QFontMetricsF(font_, &device)) / unit;
    }
    widths_.clear();
    std::vector<bool> repeat;
    double acc = 0;
    for (int pos = 0; pos < columns; ++pos) {
        const int left = static_cast<int>(std::lround(acc * scale));
        acc += screen[static_cast<std::size_t>(pos)];
        widths_.push_back(static_cast<int>(std::lround(acc * scale)) - left);
        repeat.push_back(Repeated(model->KindAt(pos)));
    }
    groups_ = SplitPrintColumns(widths_, repeat, area.width());

    const QFontMetricsF fm(font_, &device);
    const int line = static_cast<int>(std::ceil(fm.height()));
    rowHeight_ = line + std::max(1, line / 4);
    titleHeight_ = line + line / 2;
    // A blank as wide as in the fixed-pitch layouts the list was first printed with: the
    // proportional face's own blank is too narrow to keep a text visibly off the frame.
    blank_ = std::max({1, static_cast<int>(std::lround(fm.horizontalAdvance(QLatin1Char(' ')))),
                       static_cast<int>(std::lround(font_.pixelSize() * 0.4))});
    lineWidth_ = std::max(1, device.logicalDpiX() / 300);
    const int rows = CGolfView::RowsPerPage(area.height() - 2 * titleHeight_, rowHeight_);
    rowPages_ = view_.PrintPages(rows);

    title_ = app_.MainFrame() ? app_.MainFrame()->DocumentTitle()
                              : QFileInfo(FromNativePath(app_.Doc().PathName())).fileName();
    const CDate today = app_.Today();
    printDate_ = QStringLiteral("印刷日 %1-%2-%3")
                     .arg(today.year, 4, 10, QLatin1Char('0'))
                     .arg(today.month, 2, 10, QLatin1Char('0'))
                     .arg(today.day, 2, 10, QLatin1Char('0'));
    pages_ = static_cast<int>(rowPages_.size() * groups_.size());
    view_.NotePrintLayout({rows, font_.pixelSize(), device.logicalDpiY(), groups_, pages_});
    return pages_;
}

void CListPrintout::PaintPage(QPainter& painter, int page) {
    const auto groupCount = static_cast<int>(groups_.size());
    const CPrintPage& rows = rowPages_[static_cast<std::size_t>(page / groupCount)];
    const std::vector<int>& group = groups_[static_cast<std::size_t>(page % groupCount)];
    const CRoundListModel* model = view_.Model();

    painter.setFont(font_);
    painter.setPen(Qt::black);
    // Title line: the data file and the date of printing.
    const QRect title(area_.left(), area_.top(), area_.width(), titleHeight_);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignTop, title_);
    painter.drawText(title, Qt::AlignRight | Qt::AlignTop, printDate_);

    QPen frame(Qt::black);
    frame.setWidth(lineWidth_);
    const QColor grey(0xd3, 0xd3, 0xd3);
    int y = area_.top() + titleHeight_;
    for (std::size_t r = 0; r < rows.size(); ++r, y += rowHeight_) {
        const QStringList& cells = rows[r];
        int x = area_.left();
        for (int pos : group) {
            const int w = widths_[static_cast<std::size_t>(pos)];
            // A column wider than the page ends at its edge.
            const QRect cell(x, y, std::min(w, area_.right() + 1 - x), rowHeight_);
            x += w;
            if (cell.width() <= 0) continue;
            if (r == 0) painter.fillRect(cell, grey);
            painter.setPen(frame);
            painter.drawRect(cell);
            if (pos >= cells.size()) continue;
            // One blank between the frame and the text; a long text is cut there.
            const QRect inside = cell.adjusted(blank_, 0, -blank_, 0);
            if (inside.width() <= 0) continue;
            const Qt::Alignment a = CRoundListModel::Alignment(model->KindAt(pos));
            painter.save();
            painter.setClipRect(inside);
            painter.setPen(Qt::black);
            painter.drawText(inside, int((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                             cells[pos]);
            painter.restore();
        }
    }
    // Footer: the page and the page count.
    const QRect foot(area_.left(), area_.bottom() + 1 - titleHeight_, area_.width(), titleHeight_);
    painter.setPen(Qt::black);
    painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("%1 / %2").arg(page + 1).arg(pages_));
}

} // namespace ll::app
