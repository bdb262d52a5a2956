// The course dictionary editor ("ｺｰｽ辞書編集"): six pages (courses, and for the selected
// course its greens, halves with their stroke indexes, tees, JGA course ratings with their
// slopes, and nine-hole ratings), the rebuild from the rounds and the
// close button. Every change goes straight into the open document.
#pragma once

#include "core/history/DocEdit.h"

#include <QDialog>

#include <array>
#include <functional>

class QPushButton;
class QTabWidget;

namespace ll {
class CGolfDoc;
class CRoundList;
} // namespace ll

namespace ll::app {

class CEditCoursePage;
class CLinksLedgerApp;
class CMainFrame;
enum class ECoursePage;

class CEditCourse : public QDialog {
    Q_OBJECT
  public:
    explicit CEditCourse(CLinksLedgerApp& app, QWidget* parent = nullptr);

    CGolfDoc& Doc();
    CRoundList& RoundList();
    CMainFrame* Frame() const;
    // The course selected on the course page, -1 when none.
    int SelectedCourse() const;
    CEditCoursePage* Page(ECoursePage page) const;
    QTabWidget* Tabs() const { return tabs_; }

    // After a change of the dictionary: the window title's modified mark.
    void Changed();
    // Each operation is one undo step: BeginEdit keeps the course dictionary as it is,
    // Commit records what the operation changed (and shows the modified mark).
    CDocEdit BeginEdit(std::string_view name);
    void Commit(CDocEdit& edit);
    // Runs a change of the rounds (a rename) as one change of the round list, which shows the
    // selection the change left on its lines.
    void ChangeRounds(const std::function<void()>& change);
    // The course page's selection changed (or the courses did): refill the other pages.
    void CourseChanged();

    void OnRebuild();

  private:
    CLinksLedgerApp& app_;
    QTabWidget* tabs_;
    std::array<CEditCoursePage*, 6> pages_{};
    QPushButton* rebuild_;
    QPushButton* close_;
};

// Opens the editor over the main window's document.
void EditCourseDictionary(CLinksLedgerApp& app, QWidget* parent);

} // namespace ll::app
