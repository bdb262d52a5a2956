#include "core/analysis/CourseTable.h"

namespace ll {

using namespace analysis;

CCourseTable::CCourseTable(const CourseList& courses) : courses_(courses) {
    for (int i = 0; i < static_cast<int>(courses.size()); ++i)
        index_.emplace(courses[static_cast<std::size_t>(i)].name, i); // keeps the first
}

int CCourseTable::CourseOf(const CScore& r) const {
    auto it = index_.find(std::string_view(r.course));
    return it == index_.end() ? -1 : it->second;
}

void CCourseTable::AddNameAndCountColumns(int countWidth) {
    AddColumn(J("ｺｰｽ"), 176, EAlign::Left, true);
    AddColumn(J("ﾗｳﾝﾄﾞ"), countWidth, EAlign::Right, false);
}

void CCourseTable::AddRecordRow(int i, int count, std::vector<std::string> cells,
                                std::vector<CSortKey> keys, bool alwaysCells) {
    bool summary = i == NumCourses();
    if (count <= 0 && !summary) return;
    CTableRow row;
    row.itemData = i;
    row.cells.push_back(summary ? SummaryRowName() : courses_[static_cast<std::size_t>(i)].name);
    row.cells.push_back(Fmt("%d", count));
    row.keys.push_back(summary ? CSortKey{false, 0, {}}
                               : CSortKey{false, 1, courses_[static_cast<std::size_t>(i)].name});
    row.keys.push_back(count > 0 ? KeyOf(count) : KeyLast());
    if (count > 0 || alwaysCells) {
        for (auto& c : cells)
            row.cells.push_back(std::move(c));
        for (auto& k : keys)
            row.keys.push_back(count > 0 ? std::move(k) : KeyLast());
    }
    AddRow(std::move(row));
}

void CCourseTable::InitialSort() {
    StableSort(0, columns_[0].ascendingFirst);
    StableSort(1, columns_[1].ascendingFirst);
    sort_ = CSortState{1, false};
}

} // namespace ll
