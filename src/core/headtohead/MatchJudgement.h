// One companion entry of a round judged for the head-to-head results.
#pragma once

#include "core/records/Score.h"

namespace ll {

class CMatchJudgement {
  public:
    int result = 3;   // 0 won, 1 draw, 2 lost, 3 no result
    int myScore = -1; // the compared scores, -1 when unknown
    int theirScore = -1;
    int myHalves = 0; // halves behind myScore and theirScore
    int theirHalves = 0;
};

// CScore::MatchResult of the entry in the given kind (0 gross, 1 net), as one value.
CMatchJudgement JudgeEntry(const CScore& round, int entry, int kind);

} // namespace ll
