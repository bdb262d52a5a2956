// Items 19 and 20 share this table: rows for the weather codes or the calendar months, each
// with the par-72 scores, 18-hole putts and hole-based rates of its rounds.
#pragma once

#include "core/analysis/AnalysisTable.h"
#include "core/analysis/HoleTally.h"
#include "core/records/Score.h"

#include <vector>

namespace ll {

using RoundSet = std::vector<const CScore*>;

class CDataCondition : public CAnalysisTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int best = 1000, worst = 0;
        int puttCount = 0;
        std::int64_t puttSum = 0;
        std::int64_t average = 0, averagePutts = 0; // hundredths
        CHoleTally tally;
    };

    const std::vector<Record>& Records() const { return recs_; }

    // Records only, without rows (used for the other year's averages on the graphs).
    static std::vector<Record> Tally(const RoundSet& rounds, bool season);

  protected:
    // season false: weather codes 0 to 6 (item 19); true: months 1 to 12 (item 20).
    CDataCondition(const RoundSet& rounds, bool season);

  private:
    std::vector<Record> recs_;
};

} // namespace ll
