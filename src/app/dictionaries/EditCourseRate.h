// The rating entry dialog of the course editor ("ｺｰｽﾚｰﾄ"): green, front and back half and tee
// chosen from the course's lists or typed, the course rating with one decimal and the slope
// beside it. For a nine-hole rating ("9ﾎｰﾙ ｺｰｽﾚｰﾄ") one half takes the place of the two.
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
    // slope: the slope the rating's names have now (0: none).
    CEditCourseRate(const CCourse& course, const CCourseRate& rate, int slope, CMainFrame* frame,
                    QWidget* parent = nullptr);
    // A nine-hole rating.
    CEditCourseRate(const CCourse& course, const CCourseNineRate& rate, CMainFrame* frame,
                    QWidget* parent = nullptr);

    // The entry as accepted.
    const CCourseRate& Rate() const { return rate_; }
    int Slope() const { return slope_; }
    const CCourseNineRate& NineRate() const { return nineRate_; }

    void accept() override;

  private:
    void Build(const CCourse& course, int rating, int slope);
    QLineEdit* MakeNumber(const char* objectName, const QString& label, const QString& text);
    QComboBox* MakeCombo(const char* objectName, const QString& label,
                         const std::vector<std::string>& names, const std::string& value);

    bool nine_ = false;
    CCourseRate rate_;
    int slope_ = 0;
    CCourseNineRate nineRate_;
    CMainFrame* frame_;
    QLabel* courseLabel_;
    QComboBox* green_ = nullptr;
    QComboBox* halfA_ = nullptr;
    QComboBox* halfB_ = nullptr;
    QComboBox* tee_ = nullptr;
    QLineEdit* rating_ = nullptr;
    QLineEdit* slopeEdit_ = nullptr;
    QGridLayout* grid_ = nullptr;
};

} // namespace ll::app
