// Item 19: the weather table.
#pragma once

#include "core/analysis/DataCondition.h"

namespace ll {

class CDataWeather : public CDataCondition {
  public:
    explicit CDataWeather(const RoundSet& rounds) : CDataCondition(rounds, false) {}
};

} // namespace ll
