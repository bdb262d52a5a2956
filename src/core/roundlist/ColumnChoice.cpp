/*
 * Holds the dialog's two lists. A kind absent from shown sits in available, which stays ascending.
 * Add, Remove and the move methods take raw list-box rows, clean them through Rows and edit the
 * vectors in place. Reset rebuilds both lists from the default order.
 */
#include "core/roundlist/ColumnChoice.h"

#include "core/roundlist/ColumnTable.h"

#include <algorithm>

namespace ll {

namespace {

// Valid row numbers of a list of size n, ascending, without repeats.
std::vector<int> Rows(std::vector<int> rows, std::size_t n) {
    // Example: rows {5, -1, 2, 2} with n 4 become {2}.
    std::erase_if(rows, [n](int r) { return r < 0 || static_cast<std::size_t>(r) >= n; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

CColumnChoice::CColumnChoice(const std::vector<int>& order) : shown_(order) {
    FillAvailable();
}

void CColumnChoice::FillAvailable() {
    available_.clear();
    for (int k = 0; k < kColumnCount; ++k)
        if (std::find(shown_.begin(), shown_.end(), k) == shown_.end()) available_.push_back(k);
}

std::vector<int> CColumnChoice::Add(const std::vector<int>& selectedAvailable,
                                    int firstSelectedShown) {
    std::vector<int> rows = Rows(selectedAvailable, available_.size());
    int at = (firstSelectedShown >= 0 && firstSelectedShown < static_cast<int>(shown_.size()))
                 ? firstSelectedShown
                 : static_cast<int>(shown_.size());
    // Kinds are read before any erase, because each erase shifts the rows that follow it.
    std::vector<int> kinds;
    for (int r : rows)
        kinds.push_back(available_[r]);
    // Erasing from the back keeps the remaining row numbers valid.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        available_.erase(available_.begin() + *it);
    std::vector<int> placed;
    for (int k : kinds) {
        shown_.insert(shown_.begin() + at, k);
        // Each insert lands just after the previous one: inserting three kinds at row 2 fills rows
        // 2, 3 and 4.
        placed.push_back(at++);
    }
    return placed;
}

void CColumnChoice::Remove(const std::vector<int>& selectedShown) {
    std::vector<int> rows = Rows(selectedShown, shown_.size());
    std::vector<int> kinds;
    for (int r : rows)
        kinds.push_back(shown_[r]);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        shown_.erase(shown_.begin() + *it);
    for (int k : kinds) {
        // Inserting before the first greater kind keeps available ascending.
        auto pos = std::find_if(available_.begin(), available_.end(), [k](int a) { return a > k; });
        available_.insert(pos, k);
    }
}

int CColumnChoice::MoveUp(const std::vector<int>& selectedShown) {
    std::vector<int> rows = Rows(selectedShown, shown_.size());
    if (rows.empty()) return -1;
    int r = rows.front();
    // The top row cannot move up; it is returned so the selection stays on it.
    if (r == 0) return r;
    std::swap(shown_[r], shown_[r - 1]);
    return r - 1;
}

int CColumnChoice::MoveDown(const std::vector<int>& selectedShown) {
    std::vector<int> rows = Rows(selectedShown, shown_.size());
    if (rows.empty()) return -1;
    int r = rows.front();
    if (r + 1 >= static_cast<int>(shown_.size())) return r;
    std::swap(shown_[r], shown_[r + 1]);
    return r + 1;
}

void CColumnChoice::Reset() {
    shown_.assign(kDefaultColumnOrder.begin(), kDefaultColumnOrder.end());
    FillAvailable();
}

} // namespace ll
