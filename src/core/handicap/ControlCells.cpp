/*
 * Builds the per-hole control values that the JGA and FGOLF pages and files show, and checks a
 * page's front/back half choice. ComputeControlCells runs ControlGrossRule over two halves, flags
 * the holes whose value equals the player's strokes and sums each nine. The four round wrappers
 * differ only in which two halves they take, how the handicap is made whole and the allowance
 * order. All of them go through RoundCells, which returns empty cells when the round has no stored
 * control gross or a chosen half is missing.
 */
#include "core/handicap/ControlCells.h"

#include "core/handicap/HandicapMessages.h"
#include "core/records/Score.h"

namespace ll {

std::string CControlCells::CellText(int hole) const {
    // Valid holes are 0..17; any other index, or cells not shown, gives an empty text.
    if (!shown || hole < 0 || hole >= 18) return "";
    if (sameAsStrokes[hole]) return "-";
    return std::to_string(value[hole]);
}

CControlCells ComputeControlCells(const CScoreHalf& front, const CScoreHalf& back,
                                  int wholeHandicap, EAllowanceOrder order) {
    CControlCells c;
    // -1 from the rule means no control gross; c is returned unchanged, so shown stays false and
    // every sum is 0.
    if (ControlGrossRule(front, back, wholeHandicap, order, &c.value) == -1) return c;
    c.shown = true;
    for (int i = 0; i < 18; ++i) {
        // Holes 0..8 read the front half and 9..17 the back, with i % 9 as the hole inside it; i =
        // 12 compares with back.strokes[0][3].
        const CScoreHalf& h = i < 9 ? front : back;
        c.sameAsStrokes[i] = c.value[i] == h.strokes[0][i % 9];
        (i < 9 ? c.frontSum : c.backSum) += c.value[i];
    }
    c.total = c.frontSum + c.backSum;
    return c;
}

namespace {

CControlCells RoundCells(const CScore& round, int halfA, int halfB, int storedGross,
                         int wholeHandicap, EAllowanceOrder order) {
    const CScoreHalf* a = round.HalfAt(halfA);
    const CScoreHalf* b = round.HalfAt(halfB);
    // A stored gross of -1 keeps the cells empty even when the two halves could give a rule
    // result.
    if (storedGross == -1 || !a || !b) return {};
    return ComputeControlCells(*a, *b, wholeHandicap, order);
}

} // namespace

CControlCells JgaPageControlCells(const CScore& r) {
    return RoundCells(r, r.jgaHalfA, r.jgaHalfB, r.jgaControlGross,
                      WholeHandicapRounded(r.jgaHandicap), EAllowanceOrder::Alternating);
}

CControlCells JgaFileControlCells(const CScore& r) {
    return RoundCells(r, r.jgaHalfA, r.jgaHalfB, r.jgaControlGross,
                      WholeHandicapRounded(r.jgaHandicap), EAllowanceOrder::FrontFirst);
}

CControlCells FgolfPageControlCells(const CScore& r) {
    return RoundCells(r, r.fgolfHalfA, r.fgolfHalfB, r.fgolfControlGross,
                      WholeHandicapTruncated(r.fgolfHandicap), EAllowanceOrder::Alternating);
}

CControlCells FgolfFileControlCells(const CScore& r) {
    return RoundCells(r, r.fgolfHalfA, r.fgolfHalfB, r.fgolfControlGross,
                      WholeHandicapTruncated(r.fgolfHandicap), EAllowanceOrder::FrontFirst);
}

CHalfCheck CheckHalfSelection(const CScore& round, int halfA, int halfB) {
    CHalfCheck c;
    // The same half on both combos is refused with the focus on the back combo.
    if (halfA == halfB) {
        c.ok = false;
        c.message = HandicapMessage(EHandicapMessage::ChooseDifferentHalves);
        c.focusControl = 1486;
        return c;
    }
    const CScoreHalf* third = round.HalfAt(2);
    // Index 2 is a real half only when the round has a third half with a name.
    bool noThird = !third || !third->IsNamed();
    if (noThird && (halfA == 2 || halfB == 2)) {
        c.ok = false;
        c.message = HandicapMessage(EHandicapMessage::ChoosePlayedHalf);
        // The two indices differ here, so only one of them can be 2, and the focus goes to that
        // combo.
        c.focusControl = halfA == 2 ? 1485 : 1486;
    }
    return c;
}

} // namespace ll
