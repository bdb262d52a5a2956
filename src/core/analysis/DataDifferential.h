// Items 15 and 16 share this table: the JGA or FGOLF differential of each round (tenths), its
// average and the score it means on a course rated 72. A value below zero is a plus handicap
// and is written with a "+".
#pragma once

#include "core/analysis/CourseTable.h"

namespace ll {

class CDataDifferential : public CCourseTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int best = 0, worst = 0;  // smallest and largest (set by the first value)
        std::int64_t average = 0; // hundredths
    };

    const std::vector<Record>& Records() const { return recs_; }

    // "+1.25" for −125, "1.25" for 125 (hundredths) ...
    static std::string HandicapHundredths(std::int64_t a);
    // ... and "+0.5" / "0.5" for tenths.
    static std::string HandicapTenths(int b);

  protected:
    // fgolf false: the JGA differential (item 15); true: the FGOLF differential (item 16).
    CDataDifferential(const RoundSet& rounds, const CourseList& courses, bool fgolf);

  private:
    std::vector<Record> recs_;
};

} // namespace ll
