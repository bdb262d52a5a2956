// A flat horizontal bar under a table: one coloured segment per category, as wide as its
// share of the selected row's total, with the category's name written in it in a colour that
// reads on the segment, where it fits. The tool tip names the segment under the pointer with
// its count and share.
#pragma once

#include "core/analysis/AnalysisTypes.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace ll::app {

class CDistributionBar : public QWidget {
    Q_OBJECT
  public:
    explicit CDistributionBar(QWidget* parent = nullptr);

    // The bar of the selected row; none draws nothing.
    void SetData(std::optional<CBarData> data);
    const std::optional<CBarData>& Data() const { return data_; }

    QSize sizeHint() const override;

    // The tool tip at x: "ﾊﾟｰ 12 (34%)", empty where there is no segment.
    QString TipAt(int x) const;
    // Per segment, whether its label is written in it at the bar's width.
    std::vector<bool> WrittenLabels() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<CBarData> data_;
};

} // namespace ll::app
