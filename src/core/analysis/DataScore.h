// Item 1: the score table. Per course the 18-hole strokes (the summary row: the par-72 score),
// and per par 3, 4, 5 the average against par, the score categories and the par-keep share.
#pragma once

#include "core/analysis/CourseTable.h"

#include <array>

namespace ll {

class CDataScore : public CCourseTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int best = 1000, worst = 0;
        std::int64_t average = 0;          // hundredths
        std::array<int, 3> holes{};        // par 3, 4, 5
        std::array<std::int64_t, 3> rel{}; // sum of strokes − par, then thousandths
        std::array<std::array<int, 6>, 3> category{};
        std::array<int, 3> keep{}; // par-keep share in per cent
    };

    CDataScore(const RoundSet& rounds, const CourseList& courses);
    const std::vector<Record>& Records() const { return recs_; }

  protected:
    std::vector<std::string> CaptionsOf(int item) const override;
    std::vector<CBarData> BarsOf(int item) const override;

  private:
    std::vector<Record> recs_;
};

} // namespace ll
