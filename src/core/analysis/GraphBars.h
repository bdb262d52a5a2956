// The bar graphs of items 0 and 18 to 21: one light-blue bar per slot with data, on a value
// scale in hundredths. The yardage and three-hole graphs show values against par: their bars
// run from the zero line up or down to the value, light red below zero.
#pragma once

#include "core/analysis/Graph.h"

#include <optional>
#include <string>
#include <vector>

namespace ll {

class CGraphBars : public CGraph {
  public:
    // Value of each slot in hundredths, or none.
    using Slots = std::vector<std::optional<long long>>;

    int SlotLeft(int i) const;
    int BarWidth() const;

    // A bar's text of the par-72 graphs (CP932): "5月: 平均 90.25 (4ﾗｳﾝﾄﾞ)", or
    // "5月: ラウンドなし" for a slot without data.
    static std::string BarText(const std::string& name, const std::optional<long long>& average,
                               int rounds);

  protected:
    CGraphBars(int width, int height) : CGraph(width, height) {}

    // The scale over the slots with data and the extra values (the other year's averages).
    // signedValues: the scale runs from below or at 0 to above or at 0, with no step added below
    // the lowest value, so that every bar can start at the zero line.
    void BarScale(const Slots& slots, const std::vector<long long>& extra, bool signedValues);
    // Bars for the slots with data (their labels are set by each graph): from the bottom of the
    // plot, or with signedValues from the zero line.
    void AddBars(const Slots& slots, bool signedValues = false);
    // The slot's column over the plot area as a mark with its text.
    void AddSlotMark(int i, std::string text);
    int ZeroY() const { return MapY(0); }

    int n_ = 1;
};

// Averages (hundredths) of the records with a count, from a season or weather tally of the
// other year's rounds.
std::vector<long long> OtherYearAverages(const RoundSet& otherYear, bool season);

} // namespace ll
