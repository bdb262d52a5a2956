// Item 18: the yardage table. For par 3, 4 and 5 four yardage bands (and an empty row each),
// with the average against par, best and worst, and the hole-based rates.
#pragma once

#include "core/analysis/AnalysisTable.h"
#include "core/analysis/HoleTally.h"
#include "core/records/Score.h"

#include <array>
#include <vector>

namespace ll {

using RoundSet = std::vector<const CScore*>;

class CDataYard : public CAnalysisTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int best = 1000, worst = -1000; // of strokes − par
        std::int64_t average = 0;       // hundredths
        CHoleTally tally;
    };

    explicit CDataYard(const RoundSet& rounds);

    // Record of par index p (0..2) and band b (0..3).
    const Record& At(int p, int b) const { return recs_[static_cast<std::size_t>(p * 4 + b)]; }
    // Band limits of par index p.
    static const std::array<int, 3>& Limits(int p);
    // Band of a yardage: the number of the par's limits not above it.
    static int Band(int p, int yards);

  private:
    std::vector<Record> recs_; // 12: par-major
};

} // namespace ll
