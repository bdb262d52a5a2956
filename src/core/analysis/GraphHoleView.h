// The scrolling view of the hole graph (item 17): per half of the hole-detail course a panel of
// nine holes, with the average score against par above the middle line and the average putts
// below it.
#pragma once

#include "core/analysis/Graph.h"

namespace ll {

class CGraphHoleView : public CGraph {
  public:
    // width × height: the view's client area; course: the hole-detail course.
    CGraphHoleView(const RoundSet& rounds, const CourseList& courses, const std::string& course,
                   int width, int height);

    int yM() const { return yM_; }
    int ScoreY(long long v) const;
    int PuttY(long long v) const;

  private:
    int yM_ = 0;
};

} // namespace ll
