/*
 * Shows where a data file lies, as a read-only folder and file pair, and can open that folder. The
 * constructor splits the stored path with SplitPath for display. OnOpenFolder passes FolderToOpen
 * of the same stored pathName_ to the desktop shell, so the two boxes and the opened folder all
 * come from that one string.
 */
#include "app/datafile/FilePath.h"

#include "app/shell/DesktopShell.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ll::app {

// Splits at the last "/". For example, "/home/u/golf/a.dat" gives folder "/home/u/golf" and file
// "a.dat", while "/a.dat" gives an empty folder and file "/a.dat".
void CFilePath::SplitPath(const QString& path, QString& folder, QString& file) {
    qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A result of -1 means there is no slash, and 0 means the only slash leads the path; both
    // cases keep the whole path as the file.
    if (slash <= 0) {
        folder.clear();
        file = path;
    } else {
        folder = path.left(slash);
        file = path.mid(slash + 1);
    }
}

QString CFilePath::FolderToOpen(const QString& path) {
    qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Keeps the trailing slash. For example, "/home/u/a.dat" gives "/home/u/", but "a.dat" and
    // "/a.dat" are returned unchanged.
    return slash <= 0 ? path : path.left(slash + 1);
}

CFilePath::CFilePath(const QString& pathName, QWidget* parent)
    : QDialog(parent), pathName_(pathName) {
    setObjectName(QStringLiteral("CFilePath"));
    setWindowTitle(QStringLiteral("データファイルの位置確認"));

    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("folder"));
    folder_->setReadOnly(true);
    file_ = new QLineEdit(this);
    file_->setObjectName(QStringLiteral("file"));
    file_->setReadOnly(true);
    QString folder, file;
    SplitPath(pathName, folder, file);
    folder_->setText(folder);
    file_->setText(file);
    folder_->setMinimumWidth(360);

    auto* folderLabel = new QLabel(QStringLiteral("フォルダ(&D)"), this);
    folderLabel->setBuddy(folder_);
    auto* fileLabel = new QLabel(QStringLiteral("ファイル(&F)"), this);
    fileLabel->setBuddy(file_);

    auto* open = new QPushButton(QStringLiteral("フォルダを開く(&F)"), this);
    open->setObjectName(QStringLiteral("openFolder"));
    auto* close = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    close->setObjectName(QStringLiteral("close"));
    // As the default button, Close takes Enter, so Enter never triggers the open-folder action.
    close->setDefault(true);
    connect(open, &QPushButton::clicked, this, &CFilePath::OnOpenFolder);
    // Closing counts as accept, because the dialog only reports and changes nothing.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout;
    grid->addWidget(folderLabel, 0, 0);
    grid->addWidget(folder_, 0, 1);
    grid->addWidget(fileLabel, 1, 0);
    grid->addWidget(file_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(open);
    buttons->addWidget(close);
    auto* all = new QVBoxLayout(this);
    all->addWidget(new QLabel(QStringLiteral("データファイルは、ここに入っています。"), this));
    all->addLayout(grid);
    all->addLayout(buttons);
}

void CFilePath::OnOpenFolder() {
    CDesktopShell::OpenPath(FolderToOpen(pathName_));
}

} // namespace ll::app
