/*
 * Indexes the dictionary's course names by hash and gives the per-course tables their shared row
 * mechanics. The constructor fills an open-addressed slot array with linear probing, and CourseOf
 * repeats the same probe to map a round's course to a dictionary index. Derived tables call
 * AddNameAndCountColumns before AddRecordRow, so each row's first two cells and keys line up with
 * columns 0 and 1. They call InitialSort once all rows are added.
 */
#include "core/analysis/CourseTable.h"

#include <cstring>

namespace ll {

using namespace analysis;

CCourseTable::CCourseTable(const CourseList& courses) : courses_(courses) {
    // The size starts at 8 and doubles until it is at least twice the course count, so the table
    // is at most half full and every probe reaches an empty slot. For example, 3 courses keep 8
    // slots, while 5 courses need 10 and get 16.
    std::size_t size = 8;
    while (size < courses.size() * 2)
        size *= 2;
    slots_.resize(size);
    // The size is a power of two, so k & mask_ equals k modulo the size.
    mask_ = size - 1;
    for (int i = 0; i < static_cast<int>(courses.size()); ++i) {
        const std::string& name = courses[static_cast<std::size_t>(i)].name;
        const std::uint64_t h = HashOf(name);
        // Linear probing starts at the hash and steps one slot at a time, wrapping through the
        // mask. It ends because an empty slot always exists.
        for (std::uint64_t k = h;; ++k) {
            Slot& slot = slots_[k & mask_];
            if (slot.course < 0) {
                slot = Slot{h, i};
                break;
            }
            // A later course with an already stored name is not inserted, so lookups return the
            // lowest index.
            if (slot.hash == h && courses_[static_cast<std::size_t>(slot.course)].name == name)
                break; // the first course of a name is the one found
        }
    }
}

std::uint64_t CCourseTable::HashOf(std::string_view name) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    // Seeding with the length keeps apart names that differ only by trailing zero bytes, since the
    // tail below is zero-padded.
    std::uint64_t h = name.size() * kMul;
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, name.data() + i, 8);
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    }
    std::uint64_t tail = 0;
    // Copies the 0 to 7 leftover bytes into the zeroed tail. An empty name copies nothing and
    // hashes its length alone.
    std::memcpy(&tail, name.data() + i, name.size() - i);
    h = (h ^ tail) * kMul;
    // Folds the high half into the low bits, because slot selection only uses the low bits through
    // mask_.
    return h ^ (h >> 32);
}

int CCourseTable::CourseOf(const CScore& r) const {
    const std::string_view name(r.course);
    const std::uint64_t h = HashOf(name);
    // Follows the same probe sequence as the constructor. The first empty slot means the name is
    // absent, and comparing hashes first skips most string comparisons.
    for (std::uint64_t k = h;; ++k) {
        const Slot& slot = slots_[k & mask_];
        if (slot.course < 0) return -1;
        if (slot.hash == h && courses_[static_cast<std::size_t>(slot.course)].name == name)
            return slot.course;
    }
}

void CCourseTable::AddNameAndCountColumns(int countWidth) {
    AddColumn(J("ｺｰｽ"), 176, EAlign::Left, true);
    AddColumn(J("ﾗｳﾝﾄﾞ"), countWidth, EAlign::Right, false);
}

void CCourseTable::AddRecordRow(int i, int count, std::vector<std::string> cells,
                                std::vector<CSortKey> keys, bool alwaysCells) {
    bool summary = i == NumCourses();
    // Dictionary courses without rounds get no row, but the summary row is always added.
    if (count <= 0 && !summary) return;
    CTableRow row;
    row.itemData = i;
    row.cells.push_back(summary ? SummaryRowName() : courses_[static_cast<std::size_t>(i)].name);
    row.cells.push_back(Fmt("%d", count));
    // The summary key has 0 in the field where course rows have 1, which keeps it apart from every
    // course name.
    row.keys.push_back(summary ? CSortKey{false, 0, {}}
                               : CSortKey{false, 1, courses_[static_cast<std::size_t>(i)].name});
    row.keys.push_back(count > 0 ? KeyOf(count) : KeyLast());
    // With alwaysCells a zero-count row still shows its value cells, but each of their keys
    // becomes KeyLast.
    if (count > 0 || alwaysCells) {
        for (auto& c : cells)
            row.cells.push_back(std::move(c));
        for (auto& k : keys)
            row.keys.push_back(count > 0 ? std::move(k) : KeyLast());
    }
    AddRow(std::move(row));
}

void CCourseTable::InitialSort() {
    // Sorts by name first and then stably by count, so rows with equal counts stay in name order.
    StableSort(0, columns_[0].ascendingFirst);
    StableSort(1, columns_[1].ascendingFirst);
    // Records column 1, descending, as the current sort state to match the order just produced.
    sort_ = CSortState{1, false};
}

} // namespace ll
