// Item 6: the penalty table (penalty strokes per 18 holes).
#pragma once

#include "core/analysis/DataFrequency.h"

namespace ll {

class CDataPenalty : public CDataFrequency {
  public:
    CDataPenalty(const RoundSet& rounds, const CourseList& courses)
        : CDataFrequency(rounds, courses, &CScore::Pena18) {}
};

} // namespace ll
