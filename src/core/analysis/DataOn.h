// Items 9 and 11 share this table: the par-on (or bogey-on) rate per round, and per par the
// shots taken to reach the green against par.
#pragma once

#include "core/analysis/CourseTable.h"

#include <array>

namespace ll {

class CDataOn : public CCourseTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int best = 0, worst = 1000;
        std::int64_t average = 0; // per cent
        std::array<int, 3> holes{}, onShare{};
        std::array<std::array<int, 4>, 3> category{};
    };

    const std::vector<Record>& Records() const { return recs_; }

    // On category of d = strokes − putts − par (0..3).
    static int Category(int d, bool bogey);

  protected:
    CDataOn(const RoundSet& rounds, const CourseList& courses, bool bogey);
    std::vector<std::string> CaptionsOf(int item) const override;
    std::vector<CBarData> BarsOf(int item) const override;

  private:
    bool bogey_;
    std::vector<Record> recs_;
};

} // namespace ll
