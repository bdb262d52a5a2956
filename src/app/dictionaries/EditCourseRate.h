// The rating entry dialog of the course editor ("ｺｰｽﾚｰﾄ"): green, front and back half and tee
// chosen from the course's lists or typed, and the course rating with one decimal.
#pragma once

#include "core/records/Course.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace ll::app {

class CMainFrame;

class CEditCourseRate : public QDialog {
    Q_OBJECT
  public:
    // course: the course whose names the lists offer; rate: the entry to edit (a new entry has
    // empty names and rating -1).
    CEditCourseRate(const CCourse& course, const CCourseRate& rate, CMainFrame* frame,
                    QWidget* parent = nullptr);

    // The entry as accepted.
    const CCourseRate& Rate() const { return rate_; }

    void accept() override;

  private:
    QComboBox* MakeCombo(const char* objectName, const QString& label,
                         const std::vector<std::string>& names, const std::string& value);

    CCourseRate rate_;
    CMainFrame* frame_;
    QLabel* courseLabel_;
    QComboBox* green_ = nullptr;
    QComboBox* halfA_ = nullptr;
    QComboBox* halfB_ = nullptr;
    QComboBox* tee_ = nullptr;
    QLineEdit* rating_ = nullptr;
    QGridLayout* grid_ = nullptr;
};

} // namespace ll::app
