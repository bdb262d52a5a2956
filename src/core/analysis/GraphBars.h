// The bar graphs of items 0 and 18 to 21: one light-blue bar per slot with data, on a value
// scale in hundredths.
#pragma once

#include "core/analysis/Graph.h"

#include <optional>
#include <vector>

namespace ll {

class CGraphBars : public CGraph {
  public:
    // Value of each slot in hundredths, or none.
    using Slots = std::vector<std::optional<long long>>;

    int SlotLeft(int i) const;
    int BarWidth() const;

  protected:
    CGraphBars(int width, int height) : CGraph(width, height) {}

    // The scale over the slots with data and the extra values (the other year's averages).
    // holdZero: the lowest value starts at 0 instead of above every value.
    void BarScale(const Slots& slots, const std::vector<long long>& extra, bool holdZero);
    // Bars for the slots with data (their labels are set by each graph).
    void AddBars(const Slots& slots);

    int n_ = 1;
};

// Averages (hundredths) of the records with a count, from a season or weather tally of the
// other year's rounds.
std::vector<long long> OtherYearAverages(const RoundSet& otherYear, bool season);

} // namespace ll
