// "ハンディキャップ インデックス": the World Handicap System index of the logbook as of a date,
// with how it came about. The summary (index in large type, Low Handicap Index, cap, scores)
// stays on top; under it three pages: the rounds newest first with every value, the graph of
// the index over time, and the course handicap of any rated tee. The whole can be copied as
// text or printed. The dialog only reads the document.
#pragma once

#include "core/whs/WhsHistory.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace ll::app {

class CLinksLedgerApp;
class CWhsGraphView;
class CWhsRoundsModel;

class CWhsIndexDlg : public QDialog {
    Q_OBJECT
  public:
    CWhsIndexDlg(CLinksLedgerApp& app, QWidget* parent = nullptr);
    ~CWhsIndexDlg() override;

    const CWhsHistory& History() const { return history_; }
    // The date the history is computed for, as a date key.
    std::int32_t AsOf() const;
    // Everything shown, as the clipboard gets it.
    QString Text() const;

    void CopyText();
    void Print();

  private:
    void Recompute();
    void FillSummary();
    // ---- course handicap ----
    void FillCourses();
    void CourseChosen();
    void UpdateCourseHandicap();

    CLinksLedgerApp& app_;
    CWhsHistory history_;

    QDateEdit* asOf_;
    QLabel* index_;
    QLabel* lowIndex_;
    QLabel* cap_;
    QLabel* scores_;
    QLabel* note_;
    QTabWidget* tabs_;
    QTreeView* rounds_;
    CWhsRoundsModel* model_;
    CWhsGraphView* graph_;

    QComboBox* course_;
    QComboBox* green_;
    QComboBox* tee_;
    QComboBox* halfA_;
    QComboBox* halfB_;
    QLineEdit* calcIndex_;
    QButtonGroup* allowance_;
    QLabel* calcRating_;
    QLabel* calcSlope_;
    QLabel* calcPar_;
    QLabel* calcCourseHandicap_;
    QLabel* calcPlaying_;
    QLabel* calcMessage_;

    QPushButton* copy_;
    QPushButton* print_;
    QPushButton* close_;
};

} // namespace ll::app
