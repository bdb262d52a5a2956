// Item 4: the shot table (par-72 score less 18-hole putts) with six bands per row.
#pragma once

#include "core/analysis/CourseTable.h"

#include <array>

namespace ll {

class CDataShot : public CCourseTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int best = 1000, worst = 0;
        std::int64_t average = 0; // hundredths
        std::array<int, 6> band{};
    };

    CDataShot(const RoundSet& rounds, const CourseList& courses);
    const std::vector<Record>& Records() const { return recs_; }

    // First band whose limit (40, 50, 60, 70, 80, 10000) exceeds the value.
    static int Band(int v);

  protected:
    std::vector<std::string> CaptionsOf(int item) const override;
    std::vector<CBarData> BarsOf(int item) const override;

  private:
    std::vector<Record> recs_;
};

} // namespace ll
