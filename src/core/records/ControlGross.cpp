/*
 * Turns a handicap in tenths into a whole handicap and applies the control gross rule hole by hole
 * over two halves, summing player row 0's counted strokes. A missing handicap counts as 50 in both
 * conversions.
 */
#include "core/records/ControlGross.h"

#include "core/records/ScoreHalf.h"
#include "core/records/Values.h"

namespace ll {

int WholeHandicapRounded(int tenths) {
    if (tenths == kNoHandicap) return 50;
    // Half away from zero: 125 gives 13, 124 gives 12, -125 gives -13.
    return tenths >= 0 ? (tenths + 5) / 10 : (tenths - 5) / 10;
}

int WholeHandicapTruncated(int tenths) {
    if (tenths == kNoHandicap) return 50;
    // Integer division truncates: 129 gives 12, -129 gives -12.
    return tenths / 10;
}

int ControlGrossRule(const CScoreHalf& front, const CScoreHalf& back, int h, EAllowanceOrder order,
                     std::array<int, 18>* perHole) {
    if (front.strokesTotal[0] == -1 || back.strokesTotal[0] == -1 || front.parTotal == -1 ||
        back.parTotal == -1)
        return -1;
    int over, allowance;
    // Example: h = 20 gives a limit of par + 2 and an allowance of 2, so the first two holes over
    // that limit, in the chosen order, count par + 3.
    if (h >= 37) {
        over = 3;
        allowance = h - 36;
    } else if (h >= 19) {
        over = 2;
        allowance = h - 18;
    } else {
        over = 1;
        // A negative handicap leaves no allowance.
        allowance = h > 0 ? h : 0;
    }
    int sum = 0;
    for (int k = 0; k < 18; ++k) {
        int slot; // 0..8 front, 9..17 back
        // Alternating: k = 0 is front hole 1, k = 1 is back hole 1, k = 2 is front hole 2.
        if (order == EAllowanceOrder::Alternating)
            slot = (k % 2 == 0) ? k / 2 : 9 + k / 2;
        else
            slot = k;
        const CScoreHalf& half = slot < 9 ? front : back;
        int hole = slot % 9;
        int s = half.strokes[0][hole];
        int limit = half.par[hole] + over;
        int counted;
        if (s <= limit) {
            counted = s;
        } else if (allowance > 0) {
            counted = limit + 1;
            --allowance;
        } else {
            counted = limit;
        }
        // perHole is indexed by slot, so its layout does not depend on the order.
        if (perHole) (*perHole)[slot] = counted;
        sum += counted;
    }
    return sum;
}

} // namespace ll
