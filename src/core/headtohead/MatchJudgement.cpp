#include "core/headtohead/MatchJudgement.h"

namespace ll {

CMatchJudgement JudgeEntry(const CScore& round, int entry, int kind) {
    CMatchJudgement j;
    j.result = round.MatchResult(kind, entry, j.myScore, j.theirScore, j.myHalves, j.theirHalves);
    if (entry < 0 || entry >= static_cast<int>(round.matches.size())) return j;
    const CScoreMatch& m = round.matches[entry];
    if (m.halfScore[0] != -1) {
        if (j.theirHalves == 0) {
            // Half scores for halves the round does not have: nothing was compared.
            j.myScore = j.theirScore = -1;
        } else {
            for (int i = 0; i < round.NumHalves() && i < 3; ++i)
                if (m.halfScore[i] != -1 && round.halves[i].strokesTotal[0] == -1) {
                    j.myScore = -1;
                    j.myHalves = 0;
                    break;
                }
        }
    }
    if (j.myScore == -1 || j.theirScore == -1) j.result = 3;
    return j;
}

} // namespace ll
