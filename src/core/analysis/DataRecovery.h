// Item 12: the recovery table. Per round the recovery rate (rounds with a missed green only);
// per course the share of missed greens saved and the putts after missed and hit greens.
#pragma once

#include "core/analysis/CourseTable.h"

#include <array>

namespace ll {

class CDataRecovery : public CCourseTable {
  public:
    struct Record {
        int count = 0;
        int best = 0, worst = 1000;
        int missed = 0, recovered = 0;
        std::int64_t average = 0;                   // per cent of missed holes recovered
        std::array<int, 2> holes{};                 // 0 not par-on, 1 par-on
        std::array<std::int64_t, 2> averagePutts{}; // thousandths
        std::array<std::array<int, 5>, 2> putts{};
    };

    CDataRecovery(const RoundSet& rounds, const CourseList& courses);
    const std::vector<Record>& Records() const { return recs_; }

  protected:
    std::vector<std::string> CaptionsOf(int item) const override;
    std::vector<CBarData> BarsOf(int item) const override;

  private:
    std::vector<Record> recs_;
};

} // namespace ll
