// Item 7: the bunker table (holes with a greenside bunker per 18 holes).
#pragma once

#include "core/analysis/DataFrequency.h"

namespace ll {

class CDataBunker : public CDataFrequency {
  public:
    CDataBunker(const RoundSet& rounds, const CourseList& courses)
        : CDataFrequency(rounds, courses, &CScore::Bunker18) {}
};

} // namespace ll
