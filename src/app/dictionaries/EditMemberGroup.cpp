/*
 * Asks which group a companion should move to. The dialog lists the given group names and reports
 * the chosen row through Chosen. OK stays disabled until a row is selected, and a double-click
 * accepts at once. The caller reads Chosen after exec returns.
 */
#include "app/dictionaries/EditMemberGroup.h"

#include "core/dictionaries/MemberClubTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ll::app {

CEditMemberGroup::CEditMemberGroup(const QStringList& groups, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CEditMemberGroup"));
    setWindowTitle(QString::fromUtf8(kGroupMoveCaption.data(),
                                     static_cast<qsizetype>(kGroupMoveCaption.size())));
    auto* note = new QLabel(
        QString::fromUtf8(kGroupMoveNote.data(), static_cast<qsizetype>(kGroupMoveNote.size())),
        this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("list"));
    // The list's accessible name is the note's text, so a screen reader announces the list the way
    // the note describes it.
    list_->setAccessibleName(note->text());
    list_->addItems(groups);
    note->setBuddy(list_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    // OK starts disabled because no row is selected yet; the selection handler below enables it.
    ok->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemSelectionChanged, ok,
            [this, ok] { ok->setEnabled(Chosen() >= 0); });
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    // The focus starts on the list, so the arrow keys choose a group straight away.
    list_->setFocus();
}

int CEditMemberGroup::Chosen() const {
    // The row comes from the selection, as on the name pages; -1 when nothing is selected.
    const QList<QListWidgetItem*> sel = list_->selectedItems();
    return sel.isEmpty() ? -1 : list_->row(sel.front());
}

} // namespace ll::app
