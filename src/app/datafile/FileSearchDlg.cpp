/*
 * Lets the user tick up to four search roots, searches each with the core file search on the GUI
 * thread, and lists every data file found with its folder. OnSearch drives the run. Its folder
 * callback Poll emits folderEntered and processes pending events, so clicks on Cancel, the close
 * box or Esc can run mid-search and set state_ to -1. Both Poll and OnSearch's loop read that
 * value to stop early. Found rows carry kFoundRole, so the closing summary row can never be opened
 * as a folder.
 */
#include "app/datafile/FileSearchDlg.h"

#include "app/shell/DesktopShell.h"
#include "app/shell/InstallPaths.h"
#include "app/shell/QtText.h"
#include "core/datafile/FileSearch.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ll::app {
namespace {
// Marks real result rows apart from the "検索終了" summary row, which lacks this role and so reads as
// false.
constexpr int kFoundRole = Qt::UserRole + 1;
}

// A location Qt cannot resolve comes back empty; OnSearch skips it rather than searching from an
// empty path.
CSearchPlaces CSearchPlaces::Standard() {
    CSearchPlaces p;
    p.desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    p.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    p.installPrefix = InstallPrefix();
    p.root = QStringLiteral("/");
    return p;
}

CFileSearchDlg::CFileSearchDlg(QWidget* parent, const CSearchPlaces& places)
    : QDialog(parent), places_(places) {
    setObjectName(QStringLiteral("CFileSearchDlg"));
    setWindowTitle(QStringLiteral("データファイルの検索"));

    desktop_ = new QCheckBox(QStringLiteral("デスクトップ"), this);
    desktop_->setObjectName(QStringLiteral("desktop"));
    desktop_->setChecked(true);
    documents_ = new QCheckBox(QStringLiteral("ドキュメント"), this);
    documents_->setObjectName(QStringLiteral("documents"));
    documents_->setChecked(true);
    prefix_ = new QCheckBox(QStringLiteral("インストール先 (%1)").arg(places_.installPrefix), this);
    prefix_->setObjectName(QStringLiteral("installPrefix"));
    root_ = new QCheckBox(QStringLiteral("ローカルディスク (%1)").arg(places_.root), this);
    root_->setObjectName(QStringLiteral("root"));

    results_ = new QTreeWidget(this);
    results_->setObjectName(QStringLiteral("results"));
    results_->setColumnCount(2);
    results_->setHeaderLabels({QStringLiteral("ファイル"), QStringLiteral("フォルダ")});
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->header()->resizeSection(0, 128);
    results_->header()->resizeSection(1, 348);
    results_->setMinimumSize(500, 240);
    connect(results_, &QTreeWidget::itemSelectionChanged, this,
            &CFileSearchDlg::OnSelectionChanged);
    // Double-click follows the button's enabled state, which is true only when idle with a found
    // row selected.
    connect(results_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (openFolder_->isEnabled()) OnOpenFolder();
    });

    openFolder_ = new QPushButton(QStringLiteral("フォルダを開く(&F)"), this);
    openFolder_->setObjectName(QStringLiteral("openFolder"));
    openFolder_->setEnabled(false);
    search_ = new QPushButton(QStringLiteral("検索"), this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    connect(openFolder_, &QPushButton::clicked, this, &CFileSearchDlg::OnOpenFolder);
    connect(search_, &QPushButton::clicked, this, &CFileSearchDlg::OnSearch);
    connect(cancel_, &QPushButton::clicked, this, &CFileSearchDlg::OnCancel);

    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(desktop_);
    placeRow->addWidget(documents_);
    placeRow->addWidget(prefix_);
    placeRow->addWidget(root_);
    placeRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openFolder_);
    buttons->addStretch(1);
    buttons->addWidget(search_);
    buttons->addWidget(cancel_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(placeRow);
    all->addWidget(results_, 1);
    all->addLayout(buttons);
}

// The event processing here is what lets cancel clicks be delivered mid-search. The return value
// tells SearchDataFiles to go on only while no stop has been asked for.
bool CFileSearchDlg::Poll(const std::string& folder) {
    emit folderEntered(FromNativePath(folder));
    QCoreApplication::processEvents();
    return state_ != -1;
}

void CFileSearchDlg::OnSearch() {
    // Guards against a nested run, since Poll's processEvents could deliver another search
    // request, such as Enter on the default button.
    if (state_ != 0) return;
    const bool wanted[4] = {desktop_->isChecked(), documents_->isChecked(), prefix_->isChecked(),
                            root_->isChecked()};
    const QString folders[4] = {places_.desktop, places_.documents, places_.installPrefix,
                                places_.root};
    count_ = 0;
    state_ = 1;
    openFolder_->setEnabled(false);
    search_->setEnabled(false);
    results_->clear();
    setCursor(Qt::WaitCursor);

    // The order follows the arrays: desktop, documents, install prefix, then root. Once a stop is
    // asked for, no further roots start.
    for (int i = 0; i < 4 && state_ == 1; ++i) {
        // Skips roots that are unticked or that have an empty path.
        if (!wanted[i] || folders[i].isEmpty()) continue;
        SearchDataFiles(
            NativePath(folders[i]), [this](const std::string& folder) { return Poll(folder); },
            [this](const std::string& name, const std::string& folder) {
                auto* item = new QTreeWidgetItem(results_);
                item->setText(0, FromNativePath(name));
                // An empty folder from the search is the filesystem root, so it is shown as "/".
                item->setText(1, folder.empty() ? QStringLiteral("/") : FromNativePath(folder));
                item->setData(0, kFoundRole, true);
                ++count_;
            });
    }

    // The summary row is added even after a cancelled run and reports the files found up to the
    // stop.
    auto* summary = new QTreeWidgetItem(results_);
    summary->setText(0, QStringLiteral("検索終了"));
    summary->setText(1, count_ > 0 ? QStringLiteral("%1 個のデータが見つかりました。").arg(count_)
                                   : QStringLiteral("データが見つかりません。"));
    unsetCursor();
    search_->setEnabled(true);
    // Returns to idle whether the run finished or was stopped, which re-arms Cancel to close the
    // dialog.
    state_ = 0;
}

// Cancel does one of three things. While running it only asks for a stop. While idle it closes the
// dialog. While a stop is already pending (-1) it does nothing.
void CFileSearchDlg::OnCancel() {
    if (state_ == 1)
        state_ = -1;
    else if (state_ == 0)
        QDialog::reject();
}

// This covers both the running state and the pending-stop state, so the dialog can never close
// while OnSearch is still on the stack.
void CFileSearchDlg::reject() {
    // Esc and the window's close button stop a running search instead of closing under it.
    if (state_ != 0) {
        state_ = -1;
        return;
    }
    QDialog::reject();
}

void CFileSearchDlg::OnSelectionChanged() {
    const auto items = results_->selectedItems();
    // Enabled only when idle and a real result row is selected; the summary row never qualifies.
    openFolder_->setEnabled(state_ == 0 && !items.isEmpty() &&
                            items.front()->data(0, kFoundRole).toBool());
}

void CFileSearchDlg::OnOpenFolder() {
    const auto items = results_->selectedItems();
    // Checks again, because this can be reached by double-click as well as by the button.
    if (items.isEmpty() || !items.front()->data(0, kFoundRole).toBool()) return;
    CDesktopShell::OpenPath(items.front()->text(1));
}

} // namespace ll::app
