// The "詳細" page of the head-to-head dialog: the records of one opponent, coloured by result in
// the chosen judging mode, under an average row, with a summary line.
#pragma once

#include "core/headtohead/MatchCourse.h"
#include "core/records/Member.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace ll::app {

class CMatchTable;

class CMatchCourseModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit CMatchCourseModel(QObject* parent) : QAbstractTableModel(parent) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const CMatchCourse& Course() const { return course_; }
    void SetCourse(CMatchCourse course);
    void SetKind(int kind);
    void Sort(int column);

  private:
    CMatchCourse course_;
    int kind_ = kJudgeGross;
};

class CMatchCoursePage : public QWidget {
    Q_OBJECT
  public:
    CMatchCoursePage(const MemberList& members, const CMatchRounds& rounds, QWidget* parent);

    // Makes group and name the opponent (CP932) and refills the names and the table.
    void SetOpponent(const std::string& group, const std::string& name);
    const CMatchCourse& Course() const { return model_->Course(); }
    CMatchTable* Table() const { return table_; }
    int Kind() const;

  signals:
    // A record row was double-clicked: the display row of its round in the round list.
    void roundChosen(int listRow);

  private:
    void FillNames();
    void Refill();
    void OnHeaderClicked(int column);

    const MemberList& members_;
    const CMatchRounds& rounds_;
    QComboBox* group_;
    QComboBox* name_;
    QCheckBox* otherGroups_;
    QRadioButton* gross_;
    QRadioButton* net_;
    CMatchTable* table_;
    CMatchCourseModel* model_;
    QLabel* summary_;
    bool quiet_ = false;
};

} // namespace ll::app
