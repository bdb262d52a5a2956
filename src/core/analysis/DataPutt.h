// Item 3: the putt table. Per course the 18-hole putts and, per green group, the putt classes;
// course rows group by the green's place in the course's list, the summary row by grass type.
#pragma once

#include "core/analysis/CourseTable.h"

#include <array>

namespace ll {

class CDataPutt : public CCourseTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int best = 1000, worst = 0;
        std::int64_t average = 0; // hundredths
        std::array<int, 3> holes{};
        std::array<std::int64_t, 3> averagePutts{}; // thousandths
        std::array<std::array<int, 5>, 3> putts{};  // 0, 1, 2, 3, 4 or more
    };

    CDataPutt(const RoundSet& rounds, const CourseList& courses);
    const std::vector<Record>& Records() const { return recs_; }

    // The three group names of a row's captions (CP932).
    std::array<std::string, 3> GroupNames(int item) const;

  protected:
    std::vector<std::string> CaptionsOf(int item) const override;
    std::vector<CBarData> BarsOf(int item) const override;

  private:
    std::vector<Record> recs_;
};

// Average putts in thousandths from class counts: (c1 + 2 c2 + 3 c3 + 4 c4) over the holes.
std::int64_t AveragePutts(const std::array<int, 5>& classes, int holes);

} // namespace ll
