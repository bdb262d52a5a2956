// Item 5: the OB table (OB per 18 holes).
#pragma once

#include "core/analysis/DataFrequency.h"

namespace ll {

class CDataOB : public CDataFrequency {
  public:
    CDataOB(const RoundSet& rounds, const CourseList& courses)
        : CDataFrequency(rounds, courses, &CScore::OB18) {}
};

} // namespace ll
