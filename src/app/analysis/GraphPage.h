// A graph page: the core's drawing of the item for the page's current size, recomputed when
// the page is resized, with a context menu that saves the picture.
#pragma once

#include "app/analysis/AnalysisPage.h"
#include "core/analysis/GraphData.h"

#include <optional>

namespace ll::app {

class CGraphPage : public CAnalysisPage {
    Q_OBJECT
  public:
    CGraphPage(int item, CAnalysisInput& input, QWidget* parent = nullptr);

    // The drawing for the current size (computed on first use after a resize).
    const CGraphData& Data();
    void SaveImage();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    std::optional<CGraphData> data_;
};

} // namespace ll::app
