// The trend graphs of items 1 to 16: one value per round (per half for item 2) against the
// round's date, as dots over a light-blue area that follows the moving average of the last
// five values (for the handicap graphs: the effective handicap value).
#pragma once

#include "core/analysis/Graph.h"

#include <functional>

namespace ll {

enum class ETrendFamily { Strokes, Shots, Halves, Putts, Counts, Rates, Differential };

struct CTrendPoint {
    int date = 0;
    int value = 0;
    CRgb colour = colour::kRed;
    int half = -1;                 // the half of the round (half graph), else -1
    const CScore* round = nullptr; // set by Points
};

class CGraphTrend : public CGraph {
  public:
    using Extract = std::function<void(const CScore&, std::vector<CTrendPoint>&)>;

    // A per-round value that is -1 when missing, as red dots.
    static Extract Simple(int (CScore::*value)() const);
    // The values of a set, in set order.
    static std::vector<CTrendPoint> Points(const RoundSet& rounds, const Extract& extract);
    // Effective handicap value after each differential: the lowest five of the last ten.
    static std::vector<double> EffectiveValues(const std::vector<int>& differentials);

    // What a point is (CP932): "2024/05/02 東コース" and on a second line the value with its
    // name ("スコア 92", "ＯＢ数 2発", "ＦＧＯＬＦディファレンシャル 12.3", a half's name and
    // its score).
    static std::string PointText(const CTrendPoint& p, ETrendFamily family,
                                 const std::string& valueName, const std::string& unit);

  protected:
    // valueName: the value's name in the points' texts (UTF-8).
    CGraphTrend(const CAnalysisInput& in, int width, int height, ETrendFamily family,
                const Extract& extract, const char* caption, const char* unit,
                const char* valueName);

  private:
    void Scale(ETrendFamily family, const std::vector<CTrendPoint>& points,
               const std::vector<CTrendPoint>& other);
    void ColourLegend(const char* a, const char* b, const char* c);
};

} // namespace ll
