// One page of the course dictionary editor: a label, the list of a page (courses, the selected
// course's greens, halves or tees, or its ratings) and the buttons of the add / modify /
// delete / sort / move family.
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

enum class ECoursePage { Course, Green, Half, Tee, Rate };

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
    void UpdateButtons();
    void AddRate();
    void ModifyRate();
    void Warn(const QString& text);
    void FillRateRow(int row);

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
};

} // namespace ll::app
