// Item 19: the average par-72 score per weather code.
#pragma once

#include "core/analysis/GraphCondition.h"

namespace ll {

class CGraphWeather : public CGraphCondition {
  public:
    CGraphWeather(const CAnalysisInput& in, int width, int height)
        : CGraphCondition(in, width, height, false) {}
};

} // namespace ll
