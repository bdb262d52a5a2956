#include "app/shell/HeaderCustom.h"

#include "app/shell/Messages.h"
#include "app/shell/Provisional.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ll::app {

CHeaderCustom::CHeaderCustom(const std::vector<int>& order, QWidget* parent)
    : QDialog(parent), shown_(order) {
    setObjectName(QStringLiteral("CHeaderCustom"));
    setWindowTitle(QStringLiteral("項目の設定"));
    for (int k = 0; k < 80; ++k)
        if (std::find(shown_.begin(), shown_.end(), k) == shown_.end()) available_.push_back(k);

    availableList_ = new QListWidget(this);
    availableList_->setObjectName(QStringLiteral("available"));
    shownList_ = new QListWidget(this);
    shownList_->setObjectName(QStringLiteral("shown"));
    for (QListWidget* l : {availableList_, shownList_}) {
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setMinimumSize(180, 300);
        connect(l, &QListWidget::itemSelectionChanged, this, &CHeaderCustom::UpdateButtons);
    }
    auto* availableLabel = new QLabel(QStringLiteral("可能な項目(&H)"), this);
    availableLabel->setBuddy(availableList_);
    auto* shownLabel = new QLabel(QStringLiteral("表示する項目(&D)"), this);
    shownLabel->setBuddy(shownList_);

    auto button = [this](const char* text, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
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

    Refill({}, {});
}

void CHeaderCustom::Refill(const std::vector<int>& selectShown,
                           const std::vector<int>& selectAvailable) {
    auto fill = [](QListWidget* list, const std::vector<int>& kinds, const std::vector<int>& sel) {
        QSignalBlocker block(list);
        list->clear();
        for (int k : kinds) {
            auto* item = new QListWidgetItem(QString::fromUtf8(prov::Column(k).title), list);
            item->setData(Qt::UserRole, k);
            if (std::find(sel.begin(), sel.end(), k) != sel.end()) item->setSelected(true);
        }
    };
    fill(shownList_, shown_, selectShown);
    fill(availableList_, available_, selectAvailable);
    UpdateButtons();
}

std::vector<int> CHeaderCustom::SelectedRows(QListWidget* list) const {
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
    const std::vector<int> from = SelectedRows(availableList_);
    const std::vector<int> at = SelectedRows(shownList_);
    std::vector<int> keepSelected;
    for (int r : at)
        keepSelected.push_back(shown_[static_cast<std::size_t>(r)]);
    std::size_t pos = at.empty() ? shown_.size() : static_cast<std::size_t>(at.front());
    std::vector<int> moving;
    for (int r : from)
        moving.push_back(available_[static_cast<std::size_t>(r)]);
    for (int k : moving) {
        available_.erase(std::find(available_.begin(), available_.end(), k));
        shown_.insert(shown_.begin() + static_cast<std::ptrdiff_t>(pos++), k);
    }
    Refill(keepSelected, {});
}

void CHeaderCustom::OnRemove() {
    std::vector<int> moving;
    for (int r : SelectedRows(shownList_))
        moving.push_back(shown_[static_cast<std::size_t>(r)]);
    for (int k : moving) {
        shown_.erase(std::find(shown_.begin(), shown_.end(), k));
        available_.insert(std::upper_bound(available_.begin(), available_.end(), k), k);
    }
    Refill({}, {});
}

void CHeaderCustom::OnUp() {
    const std::vector<int> sel = SelectedRows(shownList_);
    if (sel.empty()) return;
    const std::size_t i = static_cast<std::size_t>(sel.front());
    if (i > 0) std::swap(shown_[i], shown_[i - 1]);
    Refill({shown_[i > 0 ? i - 1 : i]}, {});
}

void CHeaderCustom::OnDown() {
    const std::vector<int> sel = SelectedRows(shownList_);
    if (sel.empty()) return;
    const std::size_t i = static_cast<std::size_t>(sel.front());
    if (i + 1 < shown_.size()) std::swap(shown_[i], shown_[i + 1]);
    Refill({shown_[i + 1 < shown_.size() ? i + 1 : i]}, {});
}

void CHeaderCustom::OnReset() {
    shown_ = {0, 1, 5, 8, 9, 10, 11, 48, 49, 52, 53, 54, 69, 70, 72, 73, 75, 76, 77, 78};
    available_.clear();
    for (int k = 0; k < 80; ++k)
        if (std::find(shown_.begin(), shown_.end(), k) == shown_.end()) available_.push_back(k);
    Refill({}, {});
}

void CHeaderCustom::accept() {
    if (shown_.empty()) {
        CMessages::Warning(this, QStringLiteral("少なくとも一つは選択して下さい"));
        return;
    }
    QDialog::accept();
}

} // namespace ll::app
