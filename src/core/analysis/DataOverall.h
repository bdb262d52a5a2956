// Item 0: the overall table. One row per month (rounds within one year) or per year of the
// analysis set, and the total row, with scores, putts, hole-based rates, fees and points.
#pragma once

#include "core/analysis/AnalysisTable.h"
#include "core/records/Score.h"

#include <vector>

namespace ll {

using RoundSet = std::vector<const CScore*>;

// The periods of the overall table and graph. Every year (or month) from the first to the last
// is a period while the span is one a logbook can have; a span beyond kMaxSpan (a round with
// an absurd date) gives only the periods that hold rounds, so that nothing is ever sized by
// the span itself.
struct COverallPeriods {
    static constexpr int kMaxSpan = 1000;

    bool any = false;        // false: empty analysis set, no periods
    bool yearMode = false;   // periods are years (else months of one year)
    int first = 0, last = 0; // date keys, widened to whole years for scope 1 and 2
    int count = 0;
    int firstYear = 0, firstMonth = 1;
    // The year (or month) of each period when only those holding rounds are periods; empty
    // while the periods run without gaps from firstYear / firstMonth.
    std::vector<int> present;

    static COverallPeriods Of(const RoundSet& rounds, int scope);
    int IndexOf(int dateKey) const;
    // The year (year mode) or month of period k.
    int Value(int k) const;
    // "%d月" or "%d年" of period k (CP932).
    std::string Label(int k) const;
};

class CDataOverall : public CAnalysisTable {
  public:
    struct Record {
        int rounds = 0;
        int count = 0;
        std::int64_t sum = 0;
        int best = 1000, worst = 0;
        int halves = 0, bestHalf = 1000, worstHalf = 0;
        int puttCount = 0;
        std::int64_t puttSum = 0;
        int keepCount = 0, onCount = 0, fairwayCount = 0;
        std::int64_t keepSum = 0, onSum = 0, fairwaySum = 0;
        int missed = 0, recovered = 0, bunkerHoles = 0, saved = 0;
        bool hasFee = false, hasPoints = false;
        std::int64_t fee = 0, points = 0;
        // Finalized figures.
        std::int64_t average = 0, averagePutts = 0; // hundredths
        int keepRate = -1, onRate = -1, fairwayRate = -1, recoveryRate = -1, sandRate = -1;
    };

    // dateDir: the list's date order setting (1 newest first), which orders the year rows.
    CDataOverall(const RoundSet& rounds, int scope, bool dateDir);

    const COverallPeriods& Periods() const { return periods_; }
    // One record per period, then the total record.
    const std::vector<Record>& Records() const { return recs_; }

  private:
    COverallPeriods periods_;
    std::vector<Record> recs_;
};

} // namespace ll
