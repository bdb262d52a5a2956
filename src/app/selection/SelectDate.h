// The period page of the selection dialog: this year, last year, both, or a range of months.
#pragma once

#include "app/selection/SelectPage.h"
#include "core/records/Values.h"

class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace ll::app {

class CSelectDate : public CSelectPage {
    Q_OBJECT
  public:
    // yearChange: the "YearChange" setting the check box starts with.
    CSelectDate(const CDate& today, int yearChange, QWidget* parent = nullptr);

    void Load(const CSelectCondition& condition) override;
    void Store(CSelectCondition& condition) const override;
    QWidget* FirstField() const override;
    // The check box's state as the "YearChange" setting (0 or 1).
    int YearChange() const;
    // "This year" under the check box's state.
    int ThisYear() const;

  private:
    void Choose(EPeriodChoice choice);
    void FieldEdited();

    CDate today_;
    QButtonGroup* choices_;
    QRadioButton* radios_[4];
    QSpinBox* fromYear_;
    QSpinBox* fromMonth_;
    QSpinBox* toYear_;
    QSpinBox* toMonth_;
    QCheckBox* yearChange_;
    int updating_ = 0;
};

} // namespace ll::app
