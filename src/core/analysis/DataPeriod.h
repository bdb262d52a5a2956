// Item 21: the three-hole table. Six segments (holes 1-3 ... 16-18) of the first two halves of
// each round, with the average against par, best and worst, putts and the par-keep rate.
#pragma once

#include "core/analysis/AnalysisTable.h"
#include "core/records/Score.h"

#include <array>
#include <vector>

namespace ll {

using RoundSet = std::vector<const CScore*>;

class CDataPeriod : public CAnalysisTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int best = 1000, worst = -1000;
        int puttCount = 0, kept = 0;
        std::int64_t puttSum = 0;
        std::int64_t average = 0, averagePutts = 0; // hundredths
    };

    explicit CDataPeriod(const RoundSet& rounds);
    const std::array<Record, 6>& Records() const { return recs_; }

  private:
    std::array<Record, 6> recs_{};
};

} // namespace ll
