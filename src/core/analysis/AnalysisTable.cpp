/*
 * Implements the geometry of the distribution bars and the storage and sorting of the table's
 * rows. Rows stay in rows_ in the order they were added, and order_ maps display positions to
 * them. Sorting therefore only permutes order_, and every lookup by display position goes through
 * it. Captions and Bars resolve a display position to item data and pass it to the virtual hooks
 * that each page overrides.
 */
#include "core/analysis/AnalysisTable.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace ll {

std::vector<int> CBarData::RightEdges(int width) const {
    std::vector<int> edges;
    if (total <= 0) return edges;
    // The running sum is a long long, so run × width cannot overflow int. Counts 1, 2, 1 with
    // total 4 on a 100-pixel bar give edges 25, 75 and 100.
    long long run = 0;
    for (int c : counts) {
        run += c;
        edges.push_back(static_cast<int>(run * width / total));
    }
    return edges;
}

int CBarData::SharePercent(std::size_t i) const {
    if (total <= 0 || i >= counts.size()) return 0;
    // The percentage is rounded half up: 1 of 3 gives (100 + 1) ÷ 3 = 33.
    return static_cast<int>((static_cast<long long>(counts[i]) * 100 + total / 2) / total);
}

std::string CBarData::SegmentText(std::size_t i) const {
    std::string out = i < labels.size() ? labels[i] : std::string();
    char buf[48];
    std::snprintf(buf, sizeof buf, " %d (%d%%)", i < counts.size() ? counts[i] : 0,
                  SharePercent(i));
    return out + buf;
}

int CBarData::SegmentAt(int x, int width) const {
    const std::vector<int> edges = RightEdges(width);
    int left = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // A zero-width segment has its edge equal to left, so no x falls in it. The max keeps left
        // from moving backwards.
        if (x >= left && x < edges[i]) return static_cast<int>(i);
        left = std::max(left, edges[i]);
    }
    return -1;
}

std::vector<bool> CBarData::LabelsThatFit(int width, const std::vector<int>& labelWidths,
                                          int padding) const {
    const std::vector<int> edges = RightEdges(width);
    std::vector<bool> fit(edges.size(), false);
    int left = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // The room is the segment width minus the padding on both sides, and a segment of no width
        // never fits a label.
        const int room = edges[i] - left - 2 * padding;
        fit[i] = i < labelWidths.size() && edges[i] > left && labelWidths[i] <= room;
        left = std::max(left, edges[i]);
    }
    return fit;
}

CRgb TextColourOn(CRgb c) {
    // Relative luminance with the ITU-R BT.709 weights on the plain channel values.
    const int y = 2126 * c.r + 7152 * c.g + 722 * c.b; // 0 .. 2 550 000
    // The threshold is half of the maximum 2 550 000. Yellow gives 2 365 650 and black text; red
    // gives 542 130 and white text.
    return y > 1275000 ? colour::kBlack : colour::kWhite;
}

const CTableRow& CAnalysisTable::Row(int displayIndex) const {
    if (displayIndex < 0 || displayIndex >= RowCount())
        throw std::out_of_range("analysis table row");
    // The display position is mapped through order_ to the stored row.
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
    // Keys are padded with last-sorting keys, or truncated, to the current number of columns, so
    // columns must be added before rows.
    row.keys.resize(columns_.size(), KeyLast());
    order_.push_back(static_cast<int>(rows_.size()));
    rows_.push_back(std::move(row));
}

void CAnalysisTable::StableSort(int column, bool ascending) {
    auto c = static_cast<std::size_t>(column);
    std::stable_sort(order_.begin(), order_.end(), [&](int ia, int ib) {
        const CSortKey& a = rows_[static_cast<std::size_t>(ia)].keys[c];
        const CSortKey& b = rows_[static_cast<std::size_t>(ib)].keys[c];
        // A last key goes after every other key in both directions. Two last keys compare equal,
        // so the stable sort keeps their current order.
        if (a.last != b.last) return b.last;
        if (a.last) return false;
        if (a.value != b.value) return ascending ? a.value < b.value : a.value > b.value;
        int t = a.text.compare(b.text); // char_traits<char> compares as unsigned bytes
        return ascending ? t < 0 : t > 0;
    });
}

void CAnalysisTable::ClickColumn(int column) {
    if (!sortable_ || column < 0 || column >= static_cast<int>(columns_.size())) return;
    // The same column flips the direction; a different column starts over unreversed.
    if (sort_.column == column)
        sort_.reverse = !sort_.reverse;
    else
        sort_ = CSortState{column, false};
    bool first = columns_[static_cast<std::size_t>(column)].ascendingFirst;
    // The direction actually used is the column's first direction, inverted when reversed.
    StableSort(column, sort_.reverse ? !first : first);
}

void CAnalysisTable::SortBy(int column, bool reverse) {
    if (!sortable_ || column < 0 || column >= static_cast<int>(columns_.size())) return;
    sort_ = CSortState{column, false};
    bool first = columns_[static_cast<std::size_t>(column)].ascendingFirst;
    StableSort(column, first);
    // The click sets reverse to true and re-sorts the column in the opposite direction, so the
    // result matches two clicks from the user.
    if (reverse) ClickColumn(column);
}

std::vector<std::string> CAnalysisTable::Captions(int displayIndex) const {
    // With -1, the record the page shows before any selection is used instead.
    return CaptionsOf(displayIndex < 0 ? FirstShownItem() : Row(displayIndex).itemData);
}

std::vector<CBarData> CAnalysisTable::Bars(int displayIndex) const {
    return BarsOf(displayIndex < 0 ? FirstShownItem() : Row(displayIndex).itemData);
}

// By default a page has no captions and no bars.
std::vector<std::string> CAnalysisTable::CaptionsOf(int) const {
    return {};
}
std::vector<CBarData> CAnalysisTable::BarsOf(int) const {
    return {};
}

} // namespace ll
