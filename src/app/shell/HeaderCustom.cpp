/*
 * Builds the column-choice dialog: two list boxes, one of the available and one of the shown
 * column kinds, with buttons that move kinds between and within them. Each button hands the
 * selected rows to the CColumnChoice, which holds all the state. Refill then rebuilds both boxes
 * from it and restores the selection the action implies. The add, remove and move buttons are
 * enabled only while their source box has a selection, and OK is refused while the choice cannot
 * be accepted.
 */
#include "app/shell/HeaderCustom.h"

#include "app/shell/Messages.h"
#include "app/shell/RoundListModel.h"
#include "core/roundlist/RoundListMessages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ll::app {

CHeaderCustom::CHeaderCustom(const std::vector<int>& order, QWidget* parent)
    : QDialog(parent), choice_(order) {
    setObjectName(QStringLiteral("CHeaderCustom"));
    setWindowTitle(QStringLiteral("項目の設定"));
    availableList_ = new QListWidget(this);
    availableList_->setObjectName(QStringLiteral("available"));
    shownList_ = new QListWidget(this);
    shownList_->setObjectName(QStringLiteral("shown"));
    for (QListWidget* l : {availableList_, shownList_}) {
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setMinimumSize(180, 300);
        // Each selection change in either box updates which buttons are enabled.
        connect(l, &QListWidget::itemSelectionChanged, this, &CHeaderCustom::UpdateButtons);
    }
    auto* availableLabel = new QLabel(QStringLiteral("可能な項目(&H)"), this);
    availableLabel->setBuddy(availableList_);
    auto* shownLabel = new QLabel(QStringLiteral("表示する項目(&D)"), this);
    shownLabel->setBuddy(shownList_);

    auto button = [this](const char* text, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        // No button becomes default on focus, so Enter presses OK, the one default button.
        b->setAutoDefault(false);
        return b;
    };
    add_ = button("追加 →", "add");
    remove_ = button("← 削除", "remove");
    up_ = button("△", "up");
    down_ = button("▽", "down");
    auto* reset = button("ﾘｾｯﾄ(&R)", "reset");
    auto* ok = button("OK", "ok");
    ok->setDefault(true);
    auto* cancel = button("ｷｬﾝｾﾙ", "cancel");
    connect(add_, &QPushButton::clicked, this, &CHeaderCustom::OnAdd);
    connect(remove_, &QPushButton::clicked, this, &CHeaderCustom::OnRemove);
    connect(up_, &QPushButton::clicked, this, &CHeaderCustom::OnUp);
    connect(down_, &QPushButton::clicked, this, &CHeaderCustom::OnDown);
    connect(reset, &QPushButton::clicked, this, &CHeaderCustom::OnReset);
    connect(ok, &QPushButton::clicked, this, &CHeaderCustom::accept);
    connect(cancel, &QPushButton::clicked, this, &CHeaderCustom::reject);

    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(add_);
    middle->addWidget(remove_);
    middle->addSpacing(12);
    middle->addWidget(up_);
    middle->addWidget(down_);
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(ok);
    right->addWidget(cancel);
    right->addSpacing(12);
    right->addWidget(reset);
    right->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(shownLabel, 0, 2);
    grid->addWidget(availableList_, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(shownList_, 1, 2);
    grid->addLayout(right, 1, 3);

    // Fills both boxes from the choice with nothing selected, which also disables the four move
    // buttons.
    Refill({}, {});
}

void CHeaderCustom::Refill(const std::vector<int>& shownRows,
                           const std::vector<int>& availableRows) {
    auto fill = [](QListWidget* list, const std::vector<int>& kinds, const std::vector<int>& rows) {
        // Signals are blocked while a box is rebuilt, so UpdateButtons runs once at the end rather
        // than once per item.
        QSignalBlocker block(list);
        list->clear();
        for (int k : kinds) {
            auto* item = new QListWidgetItem(CRoundListModel::Title(k), list);
            // Each item carries its column kind in Qt::UserRole.
            item->setData(Qt::UserRole, k);
        }
        for (int r : rows)
            if (r >= 0 && r < list->count()) list->item(r)->setSelected(true);
    };
    fill(shownList_, choice_.Shown(), shownRows);
    fill(availableList_, choice_.Available(), availableRows);
    UpdateButtons();
}

std::vector<int> CHeaderCustom::SelectedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) rows.push_back(i);
    return rows;
}

void CHeaderCustom::UpdateButtons() {
    const bool availableSel = !SelectedRows(availableList_).empty();
    const bool shownSel = !SelectedRows(shownList_).empty();
    add_->setEnabled(availableSel);
    remove_->setEnabled(shownSel);
    up_->setEnabled(shownSel);
    down_->setEnabled(shownSel);
}

void CHeaderCustom::OnAdd() {
    const std::vector<int> shownSel = SelectedRows(shownList_);
    // New kinds go in at the first selected shown row; with none selected, -1 is passed to Add as
    // is.
    const int at = shownSel.empty() ? -1 : shownSel.front();
    const std::vector<int> moved = choice_.Add(SelectedRows(availableList_), at);
    // The shown rows that were selected keep their selection (they moved down past the
    // inserted ones).
    std::vector<int> keep;
    // Every selected shown row sits at or after the insertion point, so each moves down by the
    // number added: rows 2 and 3 with two kinds added become 4 and 5.
    for (int r : shownSel)
        keep.push_back(r + static_cast<int>(moved.size()));
    // The available box is refilled with no selection.
    Refill(keep, {});
}

void CHeaderCustom::OnRemove() {
    choice_.Remove(SelectedRows(shownList_));
    Refill({}, {});
}

void CHeaderCustom::OnUp() {
    // The rows MoveUp returns become the shown box's selection.
    Refill({choice_.MoveUp(SelectedRows(shownList_))}, {});
}

void CHeaderCustom::OnDown() {
    Refill({choice_.MoveDown(SelectedRows(shownList_))}, {});
}

void CHeaderCustom::OnReset() {
    choice_.Reset();
    Refill({}, {});
}

void CHeaderCustom::accept() {
    // When the choice cannot be accepted a warning is shown and the dialog stays open.
    if (!choice_.CanAccept()) {
        CMessages::Warning(this,
                           QString::fromUtf8(kColumnChoiceEmpty.data(),
                                             static_cast<qsizetype>(kColumnChoiceEmpty.size())));
        return;
    }
    QDialog::accept();
}

} // namespace ll::app
