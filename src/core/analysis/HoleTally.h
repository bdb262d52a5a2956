// The hole tallies the breakdown tables share: holes, kept holes, holes with putts, par-on,
// missed and recovered holes, and the hole-based rates made from them.
#pragma once

#include "core/records/ScoreHalf.h"

#include <string>

namespace ll {

class CHoleTally {
  public:
    int holes = 0, kept = 0, withPutts = 0, parOn = 0, missed = 0, recovered = 0;

    // Tallies hole i of a half (the caller has checked that its strokes are entered).
    void Add(const CScoreHalf& h, int i) {
        // Counted without branches: hole data of real rounds does not follow a pattern a
        // branch predictor could learn.
        const int par = h.par[i], st = h.strokes[0][i], pt = h.putts[0][i];
        const int keep = par >= st, putted = pt >= 0;
        const int on = putted & (st - pt <= par - 2);
        const int miss = putted & !on;
        ++holes;
        kept += keep;
        withPutts += putted;
        parOn += on;
        missed += miss;
        recovered += miss & keep;
    }

    // Shares in per cent, or -1 when the base is 0.
    int ParKeepRate() const;
    int ParOnRate() const;
    int RecoveryRate() const;

    // "%d%%", or "*" for -1.
    static std::string RateText(int rate);
};

} // namespace ll
