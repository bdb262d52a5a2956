// What every page of the analysis dialog shares: the analysis input it computes from (owned by
// the dialog, with the hole-detail course the two hole pages write back), its item and kind.
#pragma once

#include "core/analysis/AnalysisInput.h"

#include <QWidget>

namespace ll::app {

enum class EPageKind { Graph = 0, Data = 1 };

class CAnalysisPage : public QWidget {
    Q_OBJECT
  public:
    int Item() const { return item_; }
    EPageKind Kind() const { return kind_; }

  protected:
    CAnalysisPage(int item, EPageKind kind, CAnalysisInput& input, QWidget* parent);

    CAnalysisInput& input_;

  private:
    int item_;
    EPageKind kind_;
};

// Fonts of the analysis pages: the page's own text font and the faces the graphs name.
QFont AnalysisUiFont();

} // namespace ll::app
