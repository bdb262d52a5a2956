/*
 * Edits the member dictionary in two tabs, the groups and the names of one group, each a
 * CNameListPage driven by a table of callbacks onto the document. Picking a row on the group page
 * stores it in group_ and refills the names page. Every name callback reads group_ when called, so
 * it acts on the group shown at that moment. Moving a name to another group and rebuilding the
 * dictionary each run between BeginEdit and Commit, so the change is recorded as one step.
 */
#include "app/dictionaries/EditMember.h"

#include "app/dictionaries/EditMemberClubPage.h"
#include "app/dictionaries/EditMemberGroup.h"
#include "app/shell/GolfView.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "core/dictionaries/MemberDictionary.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ll::app {

namespace {

QString U(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

CEditMember::CEditMember(CMainFrame& frame, CLinksLedgerApp& app, QWidget* parent)
    : QDialog(parent), frame_(frame), app_(app) {
    setObjectName(QStringLiteral("CEditMember"));
    setWindowTitle(U(kMemberCaption));
    CGolfDoc& doc = app_.Doc();

    // The callbacks capture the document by reference, so each call sees its current state rather
    // than a copy.
    CNameListPage::COps g;
    // One entry per member record, its group, in dictionary order.
    g.names = [&doc]() -> std::optional<std::vector<std::string>> {
        std::vector<std::string> out;
        for (const CMember& m : doc.members)
            out.push_back(m.group);
        return out;
    };
    g.label = [&doc] {
        return U(FillNumber(kMemberGroupsLabel, static_cast<int>(doc.members.size())));
    };
    g.add = [&doc](const std::string& name) { return AddGroup(doc, name); };
    g.checkRename = [&doc](int row, const std::string& name) {
        return CheckGroupRename(doc, row, name);
    };
    g.rename = [&doc](CRoundList& list, int row, const std::string& name) {
        return RenameGroup(doc, list, row, name);
    };
    g.erase = [&doc](int row) { return DeleteGroup(doc, row); };
    g.move = [&doc](int row, ENameMove move) { return MoveGroup(doc, row, move); };
    g.sort = [&doc] { SortGroups(doc); };

    CNameListPage::COps n;
    // These capture this to read group_ at call time. A group_ of -1 or past the end gives no
    // list, and the label below shows the no-group text instead.
    n.names = [this, &doc]() -> std::optional<std::vector<std::string>> {
        if (group_ < 0 || group_ >= static_cast<int>(doc.members.size())) return std::nullopt;
        return doc.members[static_cast<std::size_t>(group_)].names;
    };
    n.label = [this, &doc] {
        if (group_ < 0 || group_ >= static_cast<int>(doc.members.size())) return U(kMemberNoGroup);
        const CMember& m = doc.members[static_cast<std::size_t>(group_)];
        return U(
            FillNames(FillNumber(kMemberNamesLabel, static_cast<int>(m.names.size())), {m.group}));
    };
    n.add = [this, &doc](const std::string& name) { return AddMemberName(doc, group_, name); };
    n.checkRename = [this, &doc](int row, const std::string& name) {
        return CheckMemberNameRename(doc, group_, row, name);
    };
    n.rename = [this, &doc](CRoundList& list, int row, const std::string& name) {
        return RenameMemberName(doc, list, group_, row, name);
    };
    n.erase = [this, &doc](int row) { return DeleteMemberName(doc, group_, row); };
    n.move = [this, &doc](int row, ENameMove move) {
        return MoveMemberName(doc, group_, row, move);
    };
    n.sort = [this, &doc] { SortMemberNames(doc, group_); };

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setAccessibleName(U(kMemberCaption));
    // g and n are moved into the pages and not used after.
    groups_ = new CNameListPage(frame_, app_, GroupPageTexts(), std::move(g), tabs_);
    groups_->setObjectName(QStringLiteral("groupsPage"));
    names_ = new CNameListPage(frame_, app_, MemberNamePageTexts(), std::move(n), tabs_);
    names_->setObjectName(QStringLiteral("namesPage"));
    // Each page gets the round-text bit matching what it renames: the group page the group field,
    // the names page the name field.
    groups_->SetRenamedFields(RoundTextBit(ERoundText::MatchGroup));
    names_->SetRenamedFields(RoundTextBit(ERoundText::MatchName));
    QPushButton* move = names_->AddSelectionButton(QStringLiteral("ｸﾞﾙｰﾌﾟ(&G)"), "moveToGroup");
    connect(move, &QPushButton::clicked, this, &CEditMember::OnMoveToGroup);
    tabs_->addTab(groups_, U(kMemberGroupsTab));
    tabs_->addTab(names_, U(kMemberNamesTab));
    // Refill must follow the assignment, or the names page would keep showing the previous group's
    // names.
    connect(groups_, &CNameListPage::currentChanged, this, [this](int row) {
        group_ = row;
        names_->Refill();
    });

    LayOutEditorDialog(this, tabs_, [this] { OnRebuild(); });
    groups_->Refill();
    groups_->List()->setFocus();
}

// Runs in order: check the selection, let the user choose a target, refuse the same group,
// confirm, then move inside one edit step.
void CEditMember::OnMoveToGroup() {
    CGolfDoc& doc = app_.Doc();
    const int row = names_->CurrentRow();
    if (group_ < 0 || group_ >= static_cast<int>(doc.members.size()) || row < 0 ||
        row >= static_cast<int>(doc.members[static_cast<std::size_t>(group_)].names.size())) {
        CMessages::Warning(this, U(kGroupMoveNoSelection));
        return;
    }
    QStringList groups;
    for (const CMember& m : doc.members)
        groups << FromSjis(m.group);
    CEditMemberGroup choose(groups, this);
    if (choose.exec() != QDialog::Accepted) return;
    const int target = choose.Chosen();
    // A choice outside the list closes quietly with no change.
    if (target < 0 || target >= static_cast<int>(doc.members.size())) return;
    // Copies are taken before the move, because the move changes the vectors these strings come
    // from.
    const std::string name =
        doc.members[static_cast<std::size_t>(group_)].names[static_cast<std::size_t>(row)];
    const std::string from = doc.members[static_cast<std::size_t>(group_)].group;
    const std::string to = doc.members[static_cast<std::size_t>(target)].group;
    if (target == group_) {
        CMessages::Warning(this, U(FillNames(kGroupMoveSame, {to})));
        return;
    }
    if (!CMessages::Ask(this, U(FillNames(kGroupMoveQuestion, {name, from, to})))) return;
    CNameEditResult r;
    // KeepMembers and the watch on the old group name are set up before the change, which runs
    // between them and Commit.
    CDocEdit edit = app_.BeginEdit(step::kGroupMove);
    edit.KeepMembers();
    edit.WatchRoundTexts(from, RoundTextBit(ERoundText::MatchGroup));
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        frame_.View()->ChangeList(
            [&] { r = MoveMemberNameToGroup(doc, app_.List(), group_, row, target); });
        QApplication::restoreOverrideCursor();
    }
    // Commit runs even when the move does not finish. The page is refilled and the replaced rounds
    // reported only when the status is Done.
    app_.Commit(edit);
    if (r.status != ENameEdit::Done) return;
    names_->Refill();
    // The report gives the number of rounds that were rewritten for this name.
    CMessages::Information(this, U(ReplacedReport(r.rounds, name)));
    names_->List()->setFocus();
}

// The wait cursor is restored and the group page refilled from the rebuilt dictionary before the
// edit is committed.
void CEditMember::OnRebuild() {
    if (!CMessages::Ask(this, U(kMemberRebuildQuestion))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CDocEdit edit = app_.BeginEdit(step::kMemberRebuild);
    edit.KeepMembers();
    RebuildMemberDictionary(app_.Doc());
    QApplication::restoreOverrideCursor();
    groups_->Refill();
    app_.Commit(edit);
}

} // namespace ll::app
