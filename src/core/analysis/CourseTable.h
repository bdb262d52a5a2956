// Common mechanics of the course tables (items 1 and 3 to 16): one record per course of the
// dictionary plus the summary record, rows for the courses with rounds and the summary row,
// the initial order (most rounds first, equal counts by name, summary first).
#pragma once

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/AnalysisTable.h"
#include "core/records/Course.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

using RoundSet = std::vector<const CScore*>;

class CCourseTable : public CAnalysisTable {
  protected:
    explicit CCourseTable(const CourseList& courses);

    // Number of dictionary courses C; record C is the summary record.
    int NumCourses() const { return static_cast<int>(courses_.size()); }
    // Index of the first dictionary course named like the round's course, or -1.
    int CourseOf(const CScore& r) const;
    const CourseList& Courses() const { return courses_; }

    // Columns 0 "ｺｰｽ" (176, left) and 1 "ﾗｳﾝﾄﾞ" (the given width).
    void AddNameAndCountColumns(int countWidth);
    // Row of record i (0..C): name and count, then the value cells with their keys when
    // count > 0 (or when alwaysCells is set).
    void AddRecordRow(int i, int count, std::vector<std::string> cells, std::vector<CSortKey> keys,
                      bool alwaysCells = false);
    // Sort by column 0, then by column 1, both in their first direction.
    void InitialSort();

    // Calls f on the record of the round's course c (when it is in the dictionary), then on
    // the summary record, the last of recs.
    template <class R, class F> static void ForCourseAndSummary(std::vector<R>& recs, int c, F f) {
        if (c >= 0) f(recs[static_cast<std::size_t>(c)]);
        f(recs.back());
    }

    int FirstShownItem() const override { return NumCourses(); }

  private:
    // Open-addressed table of the dictionary's names (a power of two in size, at most half
    // full): every table looks up each round's course, so this stays one hash and, mostly, one
    // comparison.
    struct Slot {
        std::uint64_t hash = 0;
        int course = -1; // -1: empty
    };
    static std::uint64_t HashOf(std::string_view name);

    const CourseList& courses_;
    std::vector<Slot> slots_;
    std::uint64_t mask_ = 0;
};

} // namespace ll
