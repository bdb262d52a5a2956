/*
 * Builds the head-to-head dialog from one CMatchRounds, computed from the document and the round
 * list and handed by reference to both pages. The list page drives the detail page: moving to a
 * line sets the detail page's opponent, and a double-click on a line switches to the detail tab. A
 * double-click on a detail record stores that round's round-list row and accepts the dialog.
 * RunHeadToHead reads the row after the dialog is destroyed, selects only that round in the main
 * view and runs the correction command.
 */
#include "app/headtohead/Match.h"

#include "app/headtohead/MatchCoursePage.h"
#include "app/headtohead/MatchMemberPage.h"
#include "app/shell/Commands.h"
#include "app/shell/GolfView.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/QtText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ll::app {

CMatch::CMatch(CLinksLedgerApp& app, QWidget* parent)
    : QDialog(parent), rounds_(app.Doc(), app.List()) {
    setObjectName(QStringLiteral("CMatch"));
    setWindowTitle(QStringLiteral("対戦成績"));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    // Both pages keep references to rounds_ and to the document's member list rather than copies.
    member_ = new CMatchMemberPage(app.Doc().members, rounds_, tabs_);
    course_ = new CMatchCoursePage(app.Doc().members, rounds_, tabs_);
    tabs_->addTab(member_, QStringLiteral("一覧"));
    tabs_->addTab(course_, QStringLiteral("詳細"));

    status_ = new QLabel(FromSjis(rounds_.StatusLine()), this);
    status_->setObjectName(QStringLiteral("status"));
    auto* close = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(QStringLiteral("閉じる"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(bottom);

    // The detail page follows the list page's current line, so the list page must exist first.
    connect(member_, &CMatchMemberPage::opponentChosen, course_, &CMatchCoursePage::SetOpponent);
    connect(member_, &CMatchMemberPage::detailRequested, this,
            [this] { tabs_->setCurrentWidget(course_); });
    connect(course_, &CMatchCoursePage::roundChosen, this, [this](int listRow) {
        roundToCorrect_ = listRow;
        accept();
    });

    // The detail page starts on the first line of the list.
    if (member_->Member().RowCount() > 0) {
        const auto& first = member_->Member().Line(0);
        // SelectLine runs with the list page's signal muted, so the detail page is set on the next
        // line instead.
        member_->SelectLine(first.group, first.name);
        course_->SetOpponent(first.group, first.name);
    }
    tabs_->setCurrentWidget(member_);
    resize(620, 460);
}

CMatch::~CMatch() = default;

void RunHeadToHead(CLinksLedgerApp& app, QWidget* parent) {
    int row = -1;
    {
        CMatch dlg(app, parent);
        dlg.exec();
        row = dlg.RoundToCorrect();
    }
    CMainFrame* frame = app.MainFrame();
    // The row is -1 when the dialog was only closed. The row is also checked against the current
    // list size before it indexes the view.
    if (row < 0 || frame == nullptr || row >= app.List().Size()) return;
    // Only that round is selected, and the correction opens it.
    CGolfView* view = frame->View();
    view->ClearSelection();
    const QModelIndex index = view->model()->index(row, 0);
    // ClearAndSelect with Rows makes that round's whole row the only selection as well as the
    // current index.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    view->scrollTo(index);
    frame->RunCommand(cmd::kRoundCorrect);
}

} // namespace ll::app
