// "オプション": entry aids, check and year behaviour, and the date order of the list.
#pragma once

#include "core/settings/Settings.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace ll::app {

class COption : public QDialog {
    Q_OBJECT
  public:
    COption(CSettings::Setting& settings, QWidget* parent = nullptr);

    void accept() override;

  private:
    struct CBox {
        QCheckBox* box;
        int* setting;
    };
    CSettings::Setting& settings_;
    std::vector<CBox> boxes_;
    QRadioButton* newestFirst_;
    QRadioButton* oldestFirst_;
};

} // namespace ll::app
