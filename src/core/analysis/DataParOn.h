// Item 9: the par-on table.
#pragma once

#include "core/analysis/DataOn.h"

namespace ll {

class CDataParOn : public CDataOn {
  public:
    CDataParOn(const RoundSet& rounds, const CourseList& courses)
        : CDataOn(rounds, courses, false) {}
};

} // namespace ll
