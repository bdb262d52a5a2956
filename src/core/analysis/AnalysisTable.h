// A table page of the analysis: its columns, its rows of cell texts in display order, sorting by
// a column with a first direction per column, and the row captions and distribution bars of a
// selected row. Each table computes everything once, in its constructor.
#pragma once

#include "core/analysis/AnalysisTypes.h"

#include <string>
#include <vector>

namespace ll {

class CAnalysisTable {
  public:
    virtual ~CAnalysisTable() = default;

    const std::vector<CColumn>& Columns() const { return columns_; }
    int RowCount() const { return static_cast<int>(order_.size()); }
    // The row shown at a display position.
    const CTableRow& Row(int displayIndex) const;
    const std::vector<std::string>& Cells(int displayIndex) const {
        return Row(displayIndex).cells;
    }
    int ItemData(int displayIndex) const { return Row(displayIndex).itemData; }
    // Display position of the row with the given item data, or -1.
    int DisplayIndexOf(int itemData) const;

    // Whether a click on a column header sorts (tables whose rows stay in a fixed order do not).
    bool IsSortable() const { return sortable_; }
    // A click on a column header: the same column again reverses the direction, another column
    // sorts in its first direction. The sort is stable over the rows as shown.
    void ClickColumn(int column);
    // Sorts by a column in its first direction, or the reverse, as a click would leave it.
    void SortBy(int column, bool reverse);
    // The remembered column and direction (kept by the caller across pages of this class).
    CSortState SortState() const { return sort_; }
    void SetSortState(CSortState s) { sort_ = s; }

    // Row captions and distribution bars of the row at a display position; with -1 those the
    // page shows before the user selects a row.
    std::vector<std::string> Captions(int displayIndex = -1) const;
    std::vector<CBarData> Bars(int displayIndex = -1) const;

  protected:
    void AddColumn(std::string title, int width, EAlign align, bool ascendingFirst);
    // Appends a row at the end of the display order. Missing keys sort last.
    void AddRow(CTableRow row);
    void SetSortable(bool s) { sortable_ = s; }
    // Sorts the shown rows stably by a column (no change of the remembered state).
    void StableSort(int column, bool ascending);

    // Captions and bars of the record with the given item data (-1: none).
    virtual std::vector<std::string> CaptionsOf(int itemData) const;
    virtual std::vector<CBarData> BarsOf(int itemData) const;
    // Item data of the record the page shows before a row is selected, or -1.
    virtual int FirstShownItem() const { return -1; }

    std::vector<CColumn> columns_;
    std::vector<CTableRow> rows_;
    std::vector<int> order_; // display position -> index into rows_
    CSortState sort_;
    bool sortable_ = true;
};

// Sort-key helpers.
inline CSortKey KeyOf(std::int64_t v) {
    return CSortKey{false, v, {}};
}
inline CSortKey KeyLast() {
    return CSortKey{true, 0, {}};
}

} // namespace ll
