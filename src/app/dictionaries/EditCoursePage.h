// One page of the course dictionary editor: a label, the list of a page (courses, the selected
// course's greens, halves or tees, its ratings with their slopes, or its nine-hole ratings) and
// the buttons of the add / modify / delete / sort / move family. The half page also edits the
// stroke indexes of the selected half.
#pragma once

#include "core/dictionaries/DictionaryList.h"

#include <QWidget>

class QAbstractItemView;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace ll::app {

class CEditCourse;

enum class ECoursePage { Course, Green, Half, Tee, Rate, NineRate };
inline constexpr int kCoursePageCount = 6;

class CEditCoursePage : public QWidget {
    Q_OBJECT
  public:
    CEditCoursePage(CEditCourse& owner, ECoursePage page, QWidget* parent = nullptr);

    ECoursePage Page() const { return page_; }
    // Refills the label and the list from the document; selects the entry at select (none
    // for -1).
    void Refill(int select = -1);
    // The selected entry, -1 when none.
    int Selected() const;
    void Select(int index);
    QAbstractItemView* List() const;

    // The family's operations (the buttons, double-click, Enter and Delete in the list).
    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnSort();
    void OnMove(dict::EMove move);

  signals:
    void selectionChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool IsRate() const { return page_ == ECoursePage::Rate; }
    bool IsNine() const { return page_ == ECoursePage::NineRate; }
    // The pages whose list is a table of ratings.
    bool IsTable() const { return IsRate() || IsNine(); }
    void UpdateButtons();
    void AddRate();
    void ModifyRate();
    void Warn(const QString& text);
    void FillRateRow(int row);
    void AddNineRate();
    void ModifyNineRate();
    void EditStrokeIndexes();

    CEditCourse& owner_;
    ECoursePage page_;
    QLabel* label_;
    QListWidget* names_ = nullptr;
    QTreeWidget* rates_ = nullptr;
    QPushButton* add_;
    QPushButton* modify_;
    QPushButton* delete_;
    QPushButton* sort_;
    QPushButton* top_;
    QPushButton* up_;
    QPushButton* down_;
    QPushButton* strokeIndex_ = nullptr; // the half page's
};

} // namespace ll::app
