// Item 2: the half table. One row per (course, half) pair with the half's strokes, and the
// summary row with every half's par-36 score; six score bands per row.
#pragma once

#include "core/analysis/CourseTable.h"

#include <array>

namespace ll {

class CDataHalf : public CAnalysisTable {
  public:
    struct Record {
        std::string course, half; // CP932; empty for the summary record 0
        int count = 0;
        std::int64_t sum = 0;
        int best = 1000, worst = 0;
        std::int64_t average = 0; // hundredths
        std::array<int, 6> band{};
    };

    explicit CDataHalf(const RoundSet& rounds);
    const std::vector<Record>& Records() const { return recs_; }

    // Band of a half score: 0 under par ... 5 sixty and above.
    static int Band(int v);

  protected:
    std::vector<std::string> CaptionsOf(int item) const override;
    std::vector<CBarData> BarsOf(int item) const override;
    int FirstShownItem() const override { return 0; }

  private:
    std::vector<Record> recs_;
};

} // namespace ll
