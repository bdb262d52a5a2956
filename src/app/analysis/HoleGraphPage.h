// The hole graph page: the course chooser (the hole-detail course, shared with the hole
// table) and the horizontally scrolling view of the chosen course's halves.
#pragma once

#include "app/analysis/AnalysisPage.h"
#include "core/analysis/GraphData.h"

#include <QAbstractScrollArea>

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
    void SaveImage();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void UpdateScrollBar();

    CAnalysisInput& input_;
    std::optional<CGraphData> data_;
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
