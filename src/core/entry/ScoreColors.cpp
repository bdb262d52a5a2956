/*
 * Maps one hole's entered numbers to the colour category its sheet cell is painted in. An unset
 * par (-1) counts as 0, and OB and penalties get no colour when 0 or unset.
 */
#include "core/entry/ScoreColors.h"

namespace ll {

using SC = CSettings::SheetColor;

ESheetColor ScoreCategory(int strokes, int par) {
    int d = strokes - (par == -1 ? 0 : par);
    if (d <= -2) return SC::kEagle;
    if (d >= 3) return SC::kTriple;
    // Strokes 5 on par 4 give d = 1, the category one after kPar. Differences from -1 to 2 step
    // through the categories in order from kPar.
    return static_cast<ESheetColor>(SC::kPar + d);
}

ESheetColor PuttCategory(int putts) {
    if (putts <= 0) return SC::kPutt0;
    if (putts >= 4) return SC::kPutt4;
    return static_cast<ESheetColor>(SC::kPutt0 + putts);
}

std::optional<ESheetColor> ObCategory(int ob) {
    if (ob == 0 || ob == -1) return std::nullopt;
    return SC::kOB;
}

std::optional<ESheetColor> PenaltyCategory(int penalties) {
    if (penalties == 0 || penalties == -1) return std::nullopt;
    return SC::kPena;
}

bool IsParOn(int strokes, int putts, int par) {
    if (putts == -1 || strokes == -1) return false;
    return strokes - putts <= (par == -1 ? 0 : par) - 2;
}

} // namespace ll
