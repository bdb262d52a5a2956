// Items 8 and 10 share this table: the par-keep (or bogey-keep) rate per round, and per par how
// the kept holes were reached: on the green in regulation (par − 2, or par − 1 for bogey) or by
// a recovery.
#pragma once

#include "core/analysis/CourseTable.h"

#include <array>

namespace ll {

class CDataKeep : public CCourseTable {
  public:
    struct Record {
        int count = 0;
        std::int64_t sum = 0;
        int best = 0, worst = 1000; // largest and smallest rate
        std::int64_t average = 0;   // per cent
        int onShare = 0, recoveryShare = 0;
        std::array<int, 3> kept{}, onKept{}, recoveredKept{};
    };

    const std::vector<Record>& Records() const { return recs_; }

  protected:
    // bogey false: par keep (item 8); true: bogey keep (item 10).
    CDataKeep(const RoundSet& rounds, const CourseList& courses, bool bogey);
    std::vector<std::string> CaptionsOf(int item) const override;
    std::vector<CBarData> BarsOf(int item) const override;

  private:
    bool bogey_;
    std::vector<Record> recs_;
};

} // namespace ll
