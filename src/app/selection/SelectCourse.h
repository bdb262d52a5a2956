// The course page of the selection dialog: course, green, half and tee, each a list with its
// "all" entry, or typed text.
#pragma once

#include "app/selection/SelectPage.h"
#include "core/records/Course.h"

class QComboBox;

namespace ll::app {

class CSelectCourse : public CSelectPage {
    Q_OBJECT
  public:
    CSelectCourse(const CourseList& courses, QWidget* parent = nullptr);

    void Load(const CSelectCondition& condition) override;
    void Store(CSelectCondition& condition) const override;
    QWidget* FirstField() const override;

  private:
    // The green, half and tee lists of the course shown (its own, or the defaults), their
    // texts kept.
    void FillCourseLists();

    const CourseList& courses_;
    QComboBox* course_;
    QComboBox* green_;
    QComboBox* half_;
    QComboBox* tee_;
};

} // namespace ll::app
