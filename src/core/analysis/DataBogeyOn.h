// Item 11: the bogey-on table.
#pragma once

#include "core/analysis/DataOn.h"

namespace ll {

class CDataBogeyOn : public CDataOn {
  public:
    CDataBogeyOn(const RoundSet& rounds, const CourseList& courses)
        : CDataOn(rounds, courses, true) {}
};

} // namespace ll
