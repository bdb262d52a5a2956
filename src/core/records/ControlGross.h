// The control gross rule shared by the JGA and FGOLF values: each hole counts at most a limit
// above par, with an allowance of holes that may count one stroke more.
#pragma once

#include <array>

namespace ll {

class CScoreHalf;

// Whole handicap from tenths: none (32767) counts as 50; otherwise rounded half away from zero.
int WholeHandicapRounded(int tenths);
// Whole handicap from tenths: none counts as 50; otherwise truncated toward zero.
int WholeHandicapTruncated(int tenths);

enum class EAllowanceOrder {
    Alternating, // front hole 1, back hole 1, front hole 2, back hole 2, ...
    FrontFirst,  // front holes 1..9, then back holes 1..9
};

// Applies the rule to the front half F and back half B with a whole handicap. Returns -1 when
// a strokes or par total of either half is -1. perHole (optional) receives the counted value
// of front holes 1..9 at 0..8 and back holes at 9..17.
int ControlGrossRule(const CScoreHalf& front, const CScoreHalf& back, int wholeHandicap,
                     EAllowanceOrder order = EAllowanceOrder::Alternating,
                     std::array<int, 18>* perHole = nullptr);

} // namespace ll
