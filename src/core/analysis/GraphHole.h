// Item 17: the hole graph page: the course chooser (shared with the hole table through the
// hole-detail course) and the view of the chosen course.
#pragma once

#include "core/analysis/GraphHoleView.h"

#include <string>
#include <vector>

namespace ll {

class CGraphHole {
  public:
    // width × height: the view's client area.
    CGraphHole(const CAnalysisInput& in, int width, int height);

    const std::string& Course() const { return course_; }
    const std::vector<std::string>& Choices() const { return choices_; }
    const CGraphHoleView& View() const { return view_; }
    const CGraphData& Data() const { return view_.Data(); }
    CGraphData Take() { return view_.Take(); }

  private:
    std::vector<std::string> choices_;
    std::string course_;
    CGraphHoleView view_;
};

} // namespace ll
