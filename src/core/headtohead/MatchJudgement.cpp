/*
 * Runs CScore::MatchResult for one entry in one judging kind and returns all five outputs together
 * in a CMatchJudgement.
 */
#include "core/headtohead/MatchJudgement.h"

namespace ll {

CMatchJudgement JudgeEntry(const CScore& round, int entry, int kind) {
    CMatchJudgement j;
    j.result = round.MatchResult(kind, entry, j.myScore, j.theirScore, j.myHalves, j.theirHalves);
    return j;
}

} // namespace ll
