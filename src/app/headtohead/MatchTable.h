// Pieces the two pages of the head-to-head dialog share: their tables, header texts, column
// widths and the result colours with a text colour that stays readable on them.
#pragma once

#include "core/headtohead/MatchColumn.h"

#include <QColor>
#include <QTableView>

#include <vector>

namespace ll::app {

// The row colour of a result; invalid for EMatchColor::None (the list's own colours).
QColor MatchBackground(EMatchColor color);
// Black or white, whichever reads better on the background.
QColor TextColorOn(const QColor& background);

// A table of one page: full-row single selection, header clicks reported, no editing, fixed row
// heights (the tables can hold thousands of rows).
class CMatchTable : public QTableView {
    Q_OBJECT
  public:
    explicit CMatchTable(QWidget* parent = nullptr);
    // Column widths from the columns' design widths, grown with the font.
    void SetColumnWidths(const std::vector<CMatchColumn>& columns);
    // Shows the sort mark on a column (-1: none), pointing down when the rows run from the
    // largest (or newest) value.
    void ShowSortColumn(int column, bool down);
};

Qt::Alignment MatchAlignment(EMatchAlign align);

} // namespace ll::app
