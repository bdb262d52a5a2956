// Item 0: the average par-72 score of each period of the overall table (months or years), as
// bars on a time axis widened to whole periods.
#pragma once

#include "core/analysis/GraphBars.h"

namespace ll {

class CGraphOverall : public CGraphBars {
  public:
    CGraphOverall(const CAnalysisInput& in, int width, int height);
};

} // namespace ll
