// The printout of the round list: the checked lines in list order as a grid with the shown
// columns, grey header cells and one blank inside each cell. The font follows the column
// widths but never goes below 7 points; columns that do not fit the page's width at that size
// go on following pages, with the date and course columns repeated. Every page has a title
// line (the data file's name and the print date) and "n / N" at its foot.
#pragma once

#include "app/shell/GolfView.h"
#include "app/shell/Printing.h"

#include <QFont>

#include <vector>

namespace ll::app {

class CLinksLedgerApp;

// The columns of each page across, as positions: as many as fit pageWidth one after the
// other (at least one a page); the positions marked `repeat` that earlier pages printed come
// first again on every following page when there is room for them and one more column.
std::vector<std::vector<int>> SplitPrintColumns(const std::vector<int>& widths,
                                                const std::vector<bool>& repeat, int pageWidth);

class CListPrintout : public CPrintout {
  public:
    static constexpr double kSmallestPoints = 7.0;

    CListPrintout(CGolfView& view, CLinksLedgerApp& app);

    QString Subject() const override;
    QString Folder() const override;
    int Layout(QPagedPaintDevice& device, const QRect& area) override;
    void PaintPage(QPainter& painter, int page) override;

  private:
    CGolfView& view_;
    CLinksLedgerApp& app_;
    QRect area_;
    QFont font_;
    int rowHeight_ = 1;
    int titleHeight_ = 0;
    int blank_ = 0;
    int lineWidth_ = 1;
    std::vector<int> widths_;
    std::vector<CPrintPage> rowPages_;
    std::vector<std::vector<int>> groups_;
    int pages_ = 1;
    QString title_;
    QString printDate_;
};

} // namespace ll::app
