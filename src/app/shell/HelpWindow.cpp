/*
 * Provides a help viewer window: a text browser that opens the help index and follows links
 * between local pages, with back, forward and contents actions and a find-in-page bar. Show reuses
 * one window per parent. Closing only hides the window because it is not deleted on close, so its
 * history survives. Links go through OnAnchor, which keeps local pages in the browser and hands
 * other URLs to the desktop, and FindNext searches the page, wrapping around once.
 */
#include "app/shell/HelpWindow.h"

#include "app/shell/DesktopShell.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>

namespace ll::app {

CHelpWindow::CHelpWindow(const QString& indexPath, QWidget* parent)
    : QMainWindow(parent, Qt::Window), home_(QUrl::fromLocalFile(indexPath)),
      browser_(new QTextBrowser(this)), find_(new QLineEdit(this)), findStatus_(new QLabel(this)) {
    setObjectName(QStringLiteral("CHelpWindow"));
    setWindowTitle(QStringLiteral("LinksLedger ヘルプ"));
    // The window is kept when closed, so Show can bring the same one back.
    setAttribute(Qt::WA_DeleteOnClose, false);

    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setAccessibleName(QStringLiteral("ヘルプ"));
    // The browser does not follow links itself; every click goes through OnAnchor.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &CHelpWindow::OnAnchor);
    setCentralWidget(browser_);

    QToolBar* bar = addToolBar(QStringLiteral("ヘルプ"));
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack),
                                QStringLiteral("戻る(&B)"), browser_, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setShortcut(QKeySequence::Back);
    // Back and forward start disabled and then follow the browser's history signals connected
    // below.
    back->setEnabled(false);
    auto* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                   QStringLiteral("進む(&N)"), browser_, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    auto* home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                QStringLiteral("目次(&H)"), this, &CHelpWindow::GoHome);
    home->setObjectName(QStringLiteral("helpHome"));
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // The window title follows the page's title, falling back to the fixed title for a page
    // without one.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("LinksLedger ヘルプ") : title);
    });

    bar->addSeparator();
    auto* findLabel = new QLabel(QStringLiteral("ページ内を検索(&F):"), bar);
    findLabel->setBuddy(find_);
    find_->setObjectName(QStringLiteral("helpFind"));
    find_->setAccessibleName(QStringLiteral("ページ内を検索"));
    find_->setClearButtonEnabled(true);
    find_->setMinimumWidth(160);
    auto* next = new QPushButton(QStringLiteral("次へ"), bar);
    next->setObjectName(QStringLiteral("helpFindNext"));
    next->setAccessibleName(QStringLiteral("次を検索"));
    auto* previous = new QPushButton(QStringLiteral("前へ"), bar);
    previous->setObjectName(QStringLiteral("helpFindPrevious"));
    previous->setAccessibleName(QStringLiteral("前を検索"));
    findStatus_->setObjectName(QStringLiteral("helpFindStatus"));
    bar->addWidget(findLabel);
    bar->addWidget(find_);
    bar->addWidget(next);
    bar->addWidget(previous);
    bar->addWidget(findStatus_);
    // Return in the find box, Next and the find-next key search forward; Previous and the
    // find-previous key search backward.
    connect(find_, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    connect(next, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(previous, &QPushButton::clicked, this, [this] { FindNext(true); });
    auto* focusFind = new QShortcut(QKeySequence::Find, this);
    connect(focusFind, &QShortcut::activated, this, [this] {
        find_->setFocus();
        find_->selectAll();
    });
    auto* findAgain = new QShortcut(QKeySequence::FindNext, this);
    connect(findAgain, &QShortcut::activated, this, [this] { FindNext(); });
    auto* findBack = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findBack, &QShortcut::activated, this, [this] { FindNext(true); });
    // Escape closes the window, which only hides it.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    setTabOrder(find_, next);
    setTabOrder(next, previous);
    setTabOrder(previous, browser_);
    resize(820, 640);
    // The index page is shown at once.
    GoHome();
}

CHelpWindow* CHelpWindow::Show(QWidget* parent, const QString& indexPath) {
    // Only a direct child of the parent is reused, and a reused window keeps its page and ignores
    // indexPath; without a parent, each call makes a new window.
    auto* w =
        parent ? parent->findChild<CHelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!w) w = new CHelpWindow(indexPath, parent);
    w->show();
    w->raise();
    w->activateWindow();
    // Focus goes to the page so the keys scroll it at once.
    w->browser_->setFocus();
    return w;
}

void CHelpWindow::GoHome() {
    browser_->setSource(home_);
}

void CHelpWindow::OnAnchor(const QUrl& link) {
    // A relative link is resolved against the page now shown.
    const QUrl url = browser_->source().resolved(link);
    // Local files and scheme-less URLs stay in the browser; any other URL is opened by the
    // desktop.
    if (url.isLocalFile() || url.scheme().isEmpty()) {
        browser_->setSource(url);
        return;
    }
    CDesktopShell::Open(url, this);
}

bool CHelpWindow::FindNext(bool backward) {
    const QString text = find_->text();
    // The status is cleared on each search, so an old not-found message does not remain.
    findStatus_->clear();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // A hit from the cursor onward, or backward, ends the search.
    if (browser_->find(text, flags)) return true;
    // Once around: from the other end of the page.
    QTextCursor c = browser_->textCursor();
    // Example: a forward search past the last match moves the cursor to the start and finds the
    // first match on the page; only when that also fails does the status say not found.
    c.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(c);
    if (browser_->find(text, flags)) return true;
    findStatus_->setText(QStringLiteral("見つかりません"));
    return false;
}

} // namespace ll::app
