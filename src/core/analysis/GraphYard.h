// Item 18: the average strokes against par of each yardage band, for par 3, 4 and 5 (four bands
// and an empty slot each).
#pragma once

#include "core/analysis/GraphBars.h"

namespace ll {

class CGraphYard : public CGraphBars {
  public:
    CGraphYard(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
