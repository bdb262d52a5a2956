// Items 5 to 7 share this table: a count per round converted to 18 holes, its average and the
// frequency text ("1.0ﾗｳﾝﾄﾞに付き1回" ...).
#pragma once

#include "core/analysis/CourseTable.h"

namespace ll {

class CDataFrequency : public CCourseTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int best = 1000, worst = 0;
        std::int64_t average = 0; // hundredths
        int code = 0;             // frequency code, 0 none
    };

    const std::vector<Record>& Records() const { return recs_; }

  protected:
    using Value = int (CScore::*)() const;
    CDataFrequency(const RoundSet& rounds, const CourseList& courses, Value value);

  private:
    std::vector<Record> recs_;
};

} // namespace ll
