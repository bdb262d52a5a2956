/*
 * Builds the shared look of the head-to-head tables: result row colours taken from the core RGB
 * constants, a black or white text colour picked by luminance, a cell alignment, and a table view
 * whose header draws the sort mark and whose column widths grow with the font.
 */
#include "app/headtohead/MatchTable.h"

#include "app/shell/SortHeader.h"

#include <QHeaderView>

#include <algorithm>

namespace ll::app {

QColor MatchBackground(EMatchColor color) {
    auto rgb = [](const CMatchRgb& c) { return QColor(c.r, c.g, c.b); };
    switch (color) {
    case EMatchColor::Win:
        return rgb(kMatchWinRgb);
    case EMatchColor::Draw:
        return rgb(kMatchDrawRgb);
    case EMatchColor::Loss:
        return rgb(kMatchLossRgb);
    case EMatchColor::None:
        break;
    }
    // EMatchColor::None falls through to a default-constructed, invalid QColor, which callers
    // treat as "keep the list's own colours".
    return {};
}

QColor TextColorOn(const QColor& background) {
    // Relative luminance (ITU-R BT.709 weights on the plain channel values).
    const double y =
        0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    // A mid grey of (128,128,128) gives y ≈ 0.502, so its text is black; anything darker gets
    // white.
    return y > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

Qt::Alignment MatchAlignment(EMatchAlign align) {
    return (align == EMatchAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

CMatchTable::CMatchTable(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new CSortHeader(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row has one fixed height, the font height plus 4, so the view never measures rows one
    // by one.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void CMatchTable::SetColumnWidths(const std::vector<CMatchColumn>& columns) {
    // The design widths fit a date ("0000-00-00") in 58 pixels of text; a wider font gets
    // proportionally wider columns.
    const double scale =
        std::max(1.0, fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) / 58.0);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        setColumnWidth(c, static_cast<int>(columns[c].width * scale + 0.5));
}

void CMatchTable::ShowSortColumn(int column, bool down) {
    // The cast holds only because the constructor installed a CSortHeader; replacing the
    // horizontal header would break it.
    static_cast<CSortHeader*>(horizontalHeader())->SetSortMark(column, down);
}

} // namespace ll::app
