// Items 13 and 14 share this table: holes split into two groups (fairway kept or missed; sand
// save made or not), with per group the average against par, score categories and par-keep
// share.
#pragma once

#include "core/analysis/CourseTable.h"

#include <array>

namespace ll {

class CDataSplit : public CCourseTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int rated = 0;              // rounds that gave best and worst
        int best = 0, worst = 1000; // largest and smallest rate
        std::int64_t average = 0;   // per cent
        std::array<int, 2> holes{};
        std::array<std::int64_t, 2> rel{}; // sum of strokes − par, then thousandths
        std::array<std::array<int, 6>, 2> category{};
        std::array<int, 2> keep{};
    };

    const std::vector<Record>& Records() const { return recs_; }

  protected:
    // sand false: fairway table (item 13); true: sand save table (item 14).
    CDataSplit(const RoundSet& rounds, const CourseList& courses, bool sand);
    std::vector<std::string> CaptionsOf(int item) const override;
    std::vector<CBarData> BarsOf(int item) const override;

  private:
    bool sand_;
    std::vector<Record> recs_;
};

} // namespace ll
