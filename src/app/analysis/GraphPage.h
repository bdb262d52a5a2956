// A graph page: the core's drawing of the item for the page's current size, recomputed when
// the page is resized. Each dot or bar tells what it is in a tool tip; the arrow keys step
// through them. Ctrl+C copies the picture; the context menu copies or saves it.
#pragma once

#include "app/analysis/AnalysisPage.h"
#include "app/analysis/GraphMarkCursor.h"
#include "core/analysis/GraphData.h"

#include <QImage>

#include <functional>
#include <optional>

namespace ll::app {

class CGraphPage : public CAnalysisPage {
    Q_OBJECT
  public:
    CGraphPage(int item, CAnalysisInput& input, QWidget* parent = nullptr);

    // The drawing for the current size (computed on first use after a resize).
    const CGraphData& Data();
    const CGraphMarkCursor& Marks() const { return cursor_; }
    // The page's picture as painted (without the focus mark).
    QImage Picture();
    void CopyImage();
    void SaveImage();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    std::optional<CGraphData> data_;
    CGraphMarkCursor cursor_{this};
};

// The menu of a graph: "画像をコピー(&C)" and "画像として保存...".
void ExecGraphMenu(QWidget* parent, QPoint globalPos, const std::function<void()>& copy,
                   const std::function<void()>& save);

} // namespace ll::app
