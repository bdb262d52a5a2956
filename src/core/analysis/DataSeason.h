// Item 20: the season table (calendar months).
#pragma once

#include "core/analysis/DataCondition.h"

namespace ll {

class CDataSeason : public CDataCondition {
  public:
    explicit CDataSeason(const RoundSet& rounds) : CDataCondition(rounds, true) {}
};

} // namespace ll
