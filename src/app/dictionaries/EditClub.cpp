/*
 * Builds the club dictionary editor with one tab per club category. Each tab is a generic
 * name-list page whose operations are lambdas bound to that category's index in the document's
 * club lists. The rebuild button recomputes the whole dictionary from the rounds as one undo step,
 * then refills every page.
 */
#include "app/dictionaries/EditClub.h"

#include "app/dictionaries/EditMemberClubPage.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "core/dictionaries/ClubDictionary.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ll::app {

namespace {

// Takes the length explicitly, so the view needs no terminating null.
QString U(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

CEditClub::CEditClub(CMainFrame& frame, CLinksLedgerApp& app, QWidget* parent)
    : QDialog(parent), frame_(frame), app_(app) {
    setObjectName(QStringLiteral("CEditClub"));
    setWindowTitle(U(kClubCaption));
    CGolfDoc& doc = app_.Doc();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setAccessibleName(U(kClubCaption));
    // All eight category tabs in view: the dialog grows to hold them.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    // The category c is captured by value, so each page's lambdas stay bound to their own list.
    // The document is captured by reference, so it must outlive the dialog.
    for (int c = 0; c < CClub::kCategories; ++c) {
        CNameListPage::COps ops;
        // Returns a copy of the category's current list each time it is called, so a refill always
        // sees the latest names.
        ops.names = [&doc, c]() -> std::optional<std::vector<std::string>> {
            return doc.clubs.lists[static_cast<std::size_t>(c)];
        };
        // The club pages have no label of their own: the tab names the category.
        ops.add = [&doc, c](const std::string& name) { return AddClub(doc, c, name); };
        ops.checkRename = [&doc, c](int row, const std::string& name) {
            return CheckClubRename(doc, c, row, name);
        };
        ops.rename = [&doc, c](CRoundList& list, int row, const std::string& name) {
            return RenameClub(doc, list, c, row, name);
        };
        ops.erase = [&doc, c](int row) { return DeleteClub(doc, c, row); };
        ops.move = [&doc, c](int row, ENameMove move) { return MoveClub(doc, c, row, move); };
        ops.sort = [&doc, c] { SortClubs(doc, c); };
        auto* page = new CNameListPage(frame_, app_, ClubPageTexts(c), std::move(ops), tabs_);
        page->setObjectName(QStringLiteral("page%1").arg(c));
        // A rename on any club page rewrites the club field of the rounds that use the old name.
        page->SetRenamedFields(RoundTextBit(ERoundText::Club));
        page->List()->setAccessibleName(QString::fromUtf8(CClub::CategoryName(c)));
        pages_.push_back(page);
        tabs_->addTab(page, QString::fromUtf8(CClub::CategoryName(c)));
    }

    LayOutEditorDialog(this, tabs_, [this] { OnRebuild(); });
    pages_.front()->List()->setFocus();
}

void CEditClub::OnRebuild() {
    // If the user declines, nothing is touched and no undo step is opened.
    if (!CMessages::Ask(this, U(kClubRebuildQuestion))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CDocEdit edit = app_.BeginEdit(step::kClubRebuild);
    // This must run before the rebuild, so the undo step holds the club dictionary as it was.
    edit.KeepClubs();
    RebuildClubDictionary(app_.Doc());
    // The wait cursor ends before the pages refill and the step is committed.
    QApplication::restoreOverrideCursor();
    for (CNameListPage* p : pages_)
        p->Refill();
    // Commits only after every page shows the rebuilt lists.
    app_.Commit(edit);
}

} // namespace ll::app
