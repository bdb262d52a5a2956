// Per-hole control values as the JGA and FGOLF pages and the handicap files show them, and the
// half selection check of both pages.
#pragma once

#include "core/records/ControlGross.h"

#include <array>
#include <string>

namespace ll {

class CScore;
class CScoreHalf;

struct CControlCells {
    bool shown = false;          // false: every cell and sum is empty
    std::array<int, 18> value{}; // front holes 1..9 at 0..8, back holes at 9..17
    std::array<bool, 18> sameAsStrokes{};
    int frontSum = 0;
    int backSum = 0;
    int total = 0;

    // Text of a page cell: empty when not shown, "-" when it equals the strokes, else the value.
    std::string CellText(int hole) const;
};

// The control gross rule hole by hole; not shown when a total of either half is missing.
CControlCells ComputeControlCells(const CScoreHalf& front, const CScoreHalf& back,
                                  int wholeHandicap, EAllowanceOrder order);

// JGA page: halves jgaHalfA/jgaHalfB, rounded handicap, alternating allowance; empty while the
// round has no control gross.
CControlCells JgaPageControlCells(const CScore& round);
// JGA file: the same with the allowance given to the front nine first.
CControlCells JgaFileControlCells(const CScore& round);
// FGOLF page: halves fgolfHalfA/fgolfHalfB, handicap truncated to whole strokes, alternating.
CControlCells FgolfPageControlCells(const CScore& round);
// First declaration file: truncated handicap, front nine first.
CControlCells FgolfFileControlCells(const CScore& round);

// Check of a page's front/back half choice (run by the score sheet's OK).
struct CHalfCheck {
    bool ok = true;
    const char* message = nullptr; // UTF-8, when not ok
    int focusControl = 0;          // 1485 front combo, 1486 back combo
};
CHalfCheck CheckHalfSelection(const CScore& round, int halfA, int halfB);

} // namespace ll
