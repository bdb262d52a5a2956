// Which colour category a hole field is painted in.
#pragma once

#include "core/settings/Settings.h"

#include <optional>

namespace ll {

using ESheetColor = CSettings::SheetColor::ECategory;

// Strokes against the hole's par (an unset par counts as 0): eagle or better ... triple or
// worse.
ESheetColor ScoreCategory(int strokes, int par);
// 0, 1, 2, 3 putts; 4 or more share one category.
ESheetColor PuttCategory(int putts);
// OB and penalties are coloured only when not 0.
std::optional<ESheetColor> ObCategory(int ob);
std::optional<ESheetColor> PenaltyCategory(int penalties);
// A hole is par-on when putts are entered and strokes - putts <= par - 2.
bool IsParOn(int strokes, int putts, int par);

} // namespace ll
