// The hole graph page: the course chooser (the hole-detail course, shared with the hole
// table) and the horizontally scrolling view of the chosen course's halves, whose value axis
// stays in place while the halves scroll. Each hole tells its averages in a tool tip; the arrow
// keys step through the holes.
#pragma once

#include "app/analysis/AnalysisPage.h"
#include "app/analysis/GraphMarkCursor.h"
#include "core/analysis/GraphData.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <optional>
#include <string>
#include <vector>

class QComboBox;

namespace ll::app {

class CHoleView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    CHoleView(CAnalysisInput& input, QWidget* parent = nullptr);

    // The drawing for the viewport's size and the hole-detail course.
    const CGraphData& Data();
    // The course changed: compute afresh.
    void Recompute();
    const CGraphMarkCursor& Marks() const { return cursor_; }
    // The picture of the whole view, every half, as if it were wide enough not to scroll.
    QImage Picture();
    void CopyImage();
    void SaveImage();

  protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void UpdateScrollBar();
    // Scrolls so that the current hole is seen right of the axis.
    void ShowCurrent();
    int Scroll() const;

    CAnalysisInput& input_;
    std::optional<CGraphData> data_;
    CGraphMarkCursor cursor_{this};
};

class CGraphHolePage : public CAnalysisPage {
    Q_OBJECT
  public:
    CGraphHolePage(CAnalysisInput& input, QWidget* parent = nullptr);
    CHoleView* View() const { return view_; }
    QComboBox* CourseCombo() const { return combo_; }

  private:
    void OnCourseChosen(int index);

    std::vector<std::string> choices_;
    QComboBox* combo_;
    CHoleView* view_;
};

} // namespace ll::app
