/*
 * Hosts the six course-dictionary pages in tabs and serves as the hub they call for the document,
 * the round list, the main window and undo steps. The course page's selectionChanged drives
 * CourseChanged, which refills the five dependent pages so they show the selected course's
 * entries. Edits open with BeginEdit, which also keeps the course dictionary, and end with Commit.
 * ChangeRounds runs a rewrite of round texts through the main view when there is one.
 */
#include "app/dictionaries/EditCourse.h"

#include "app/dictionaries/EditCoursePage.h"
#include "app/shell/GolfView.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/RoundListModel.h"
#include "core/dictionaries/CourseDictionary.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ll::app {

CEditCourse::CEditCourse(CLinksLedgerApp& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("EditCourse"));
    setWindowTitle(QStringLiteral("ｺｰｽ辞書編集"));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setAccessibleName(windowTitle());
    // The titles are indexed by page number, so their order must match the ECoursePage values used
    // in the loop.
    static const char* const kTitles[] = {"コース", "グリーン",  "ハーフ",
                                          "ティー", "JGAｺｰｽﾚｰﾄ", "9ﾎｰﾙ ｺｰｽﾚｰﾄ"};
    // Pages are built in enum order, and pages_ starts all null; CourseChanged uses the last slot
    // to tell that building is done.
    for (int i = 0; i < kCoursePageCount; ++i) {
        pages_[static_cast<std::size_t>(i)] =
            new CEditCoursePage(*this, static_cast<ECoursePage>(i), tabs_);
        tabs_->addTab(pages_[static_cast<std::size_t>(i)], QString::fromUtf8(kTitles[i]));
    }

    rebuild_ = new QPushButton(QStringLiteral("再構築(&R)"), this);
    rebuild_->setObjectName(QStringLiteral("rebuild"));
    rebuild_->setAccessibleName(QStringLiteral("再構築"));
    rebuild_->setAutoDefault(true);
    // "閉じる" takes X: C is "修正" on every page, and a key meant to modify must never close
    // the editor (as it would while "修正" is disabled).
    close_ = new QPushButton(QStringLiteral("閉じる(&X)"), this);
    close_->setObjectName(QStringLiteral("close"));
    close_->setAccessibleName(QStringLiteral("閉じる"));
    close_->setDefault(true);
    connect(rebuild_, &QPushButton::clicked, this, &CEditCourse::OnRebuild);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(rebuild_);
    bottom->addStretch(1);
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(bottom);

    // Connected only after every page exists, so each dependent page that CourseChanged refills is
    // already built.
    connect(Page(ECoursePage::Course), &CEditCoursePage::selectionChanged, this,
            &CEditCourse::CourseChanged);
    // The other pages follow the course page as it fills.
    Page(ECoursePage::Course)->Refill(-1);
    // The size is at least 60 average characters wide and 24 lines tall, or the layout's own hint
    // if that is larger.
    resize(sizeHint().expandedTo(
        QSize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 24)));
    tabs_->setCurrentIndex(0);
    Page(ECoursePage::Course)->List()->setFocus();
}

CGolfDoc& CEditCourse::Doc() {
    return app_.Doc();
}

CRoundList& CEditCourse::RoundList() {
    return app_.List();
}

CMainFrame* CEditCourse::Frame() const {
    return app_.MainFrame();
}

CEditCoursePage* CEditCourse::Page(ECoursePage page) const {
    return pages_[static_cast<std::size_t>(page)];
}

int CEditCourse::SelectedCourse() const {
    CEditCoursePage* courses = Page(ECoursePage::Course);
    // The pointer is null only before the course page is built, which is reported as no course.
    return courses ? courses->Selected() : -1;
}

void CEditCourse::CourseChanged() {
    // The check uses the final slot because pages fill in order; earlier slots can be set while
    // later ones are still null.
    if (!pages_[kCoursePageCount - 1]) return; // still building the pages
    for (ECoursePage p : {ECoursePage::Green, ECoursePage::Half, ECoursePage::Tee,
                          ECoursePage::Rate, ECoursePage::NineRate})
        Page(p)->Refill(-1);
}

void CEditCourse::Changed() {
    if (CMainFrame* frame = Frame()) frame->DocumentChanged();
}

CDocEdit CEditCourse::BeginEdit(std::string_view name) {
    CDocEdit edit = app_.BeginEdit(name);
    edit.KeepCourses();
    return edit;
}

void CEditCourse::Commit(CDocEdit& edit) {
    app_.Commit(edit);
}

void CEditCourse::ChangeRounds(const std::function<void()>& change) {
    CMainFrame* frame = Frame();
    // Without a main window there is no view to update, so the change simply runs.
    if (!frame) {
        change();
        return;
    }
    CGolfView* view = frame->View();
    view->ChangeList(change);
    const auto& lines = app_.List().lines;
    // Scrolls the main view to the first line left selected, so the user sees where the rename
    // landed.
    for (std::size_t row = 0; row < lines.size(); ++row) {
        if (lines[row].selected) {
            view->scrollTo(view->model()->index(static_cast<int>(row), 0));
            break;
        }
    }
}

void CEditCourse::OnRebuild() {
    if (!CMessages::Ask(this,
                        QString::fromUtf8(kCourseRebuildQuestion.data(),
                                          static_cast<qsizetype>(kCourseRebuildQuestion.size()))))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // This BeginEdit is the class's own, so the undo step also keeps the course dictionary.
    CDocEdit edit = BeginEdit(step::kCourseRebuild);
    RebuildCourseDictionary(app_.Doc());
    // The course page refill cascades through CourseChanged to the dependent pages.
    Page(ECoursePage::Course)->Refill(-1);
    // Restores the cursor before Commit, matching the club editor's order.
    QApplication::restoreOverrideCursor();
    Commit(edit);
}

void EditCourseDictionary(CLinksLedgerApp& app, QWidget* parent) {
    // Runs modally: every edit has already reached the document by the time exec returns.
    CEditCourse dlg(app, parent);
    dlg.exec();
}

} // namespace ll::app
