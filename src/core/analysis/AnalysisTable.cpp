#include "core/analysis/AnalysisTable.h"

#include <algorithm>
#include <stdexcept>

namespace ll {

std::vector<int> CBarData::RightEdges(int width) const {
    std::vector<int> edges;
    if (total <= 0) return edges;
    long long run = 0;
    for (int c : counts) {
        run += c;
        edges.push_back(static_cast<int>(run * width / total));
    }
    return edges;
}

const CTableRow& CAnalysisTable::Row(int displayIndex) const {
    if (displayIndex < 0 || displayIndex >= RowCount())
        throw std::out_of_range("analysis table row");
    return rows_[static_cast<std::size_t>(order_[static_cast<std::size_t>(displayIndex)])];
}

int CAnalysisTable::DisplayIndexOf(int itemData) const {
    for (int i = 0; i < RowCount(); ++i)
        if (Row(i).itemData == itemData) return i;
    return -1;
}

void CAnalysisTable::AddColumn(std::string title, int width, EAlign align, bool ascendingFirst) {
    columns_.push_back(CColumn{std::move(title), width, align, ascendingFirst});
}

void CAnalysisTable::AddRow(CTableRow row) {
    row.keys.resize(columns_.size(), KeyLast());
    order_.push_back(static_cast<int>(rows_.size()));
    rows_.push_back(std::move(row));
}

void CAnalysisTable::StableSort(int column, bool ascending) {
    auto c = static_cast<std::size_t>(column);
    std::stable_sort(order_.begin(), order_.end(), [&](int ia, int ib) {
        const CSortKey& a = rows_[static_cast<std::size_t>(ia)].keys[c];
        const CSortKey& b = rows_[static_cast<std::size_t>(ib)].keys[c];
        if (a.last != b.last) return b.last;
        if (a.last) return false;
        if (a.value != b.value) return ascending ? a.value < b.value : a.value > b.value;
        int t = a.text.compare(b.text); // char_traits<char> compares as unsigned bytes
        return ascending ? t < 0 : t > 0;
    });
}

void CAnalysisTable::ClickColumn(int column) {
    if (!sortable_ || column < 0 || column >= static_cast<int>(columns_.size())) return;
    if (sort_.column == column)
        sort_.reverse = !sort_.reverse;
    else
        sort_ = CSortState{column, false};
    bool first = columns_[static_cast<std::size_t>(column)].ascendingFirst;
    StableSort(column, sort_.reverse ? !first : first);
}

void CAnalysisTable::SortBy(int column, bool reverse) {
    if (!sortable_ || column < 0 || column >= static_cast<int>(columns_.size())) return;
    sort_ = CSortState{column, false};
    bool first = columns_[static_cast<std::size_t>(column)].ascendingFirst;
    StableSort(column, first);
    if (reverse) ClickColumn(column);
}

std::vector<std::string> CAnalysisTable::Captions(int displayIndex) const {
    return CaptionsOf(displayIndex < 0 ? FirstShownItem() : Row(displayIndex).itemData);
}

std::vector<CBarData> CAnalysisTable::Bars(int displayIndex) const {
    return BarsOf(displayIndex < 0 ? FirstShownItem() : Row(displayIndex).itemData);
}

std::vector<std::string> CAnalysisTable::CaptionsOf(int) const {
    return {};
}
std::vector<CBarData> CAnalysisTable::BarsOf(int) const {
    return {};
}

} // namespace ll
