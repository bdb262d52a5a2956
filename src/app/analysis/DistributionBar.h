// A flat horizontal bar under a table: one coloured segment per category, as wide as its
// share of the selected row's total, with the category's name written in it.
#pragma once

#include "core/analysis/AnalysisTypes.h"

#include <QWidget>

#include <optional>

namespace ll::app {

class CDistributionBar : public QWidget {
    Q_OBJECT
  public:
    explicit CDistributionBar(QWidget* parent = nullptr);

    // The bar of the selected row; none draws nothing.
    void SetData(std::optional<CBarData> data);
    const std::optional<CBarData>& Data() const { return data_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<CBarData> data_;
};

} // namespace ll::app
