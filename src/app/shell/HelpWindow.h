// The help window: the help pages the program installs, shown inside the program (no browser
// needed), with links, back and forward, the contents page and a search in the page. Links to
// web pages and mail addresses go to the desktop.
#pragma once

#include <QMainWindow>
#include <QUrl>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace ll::app {

class CHelpWindow : public QMainWindow {
    Q_OBJECT
  public:
    CHelpWindow(const QString& indexPath, QWidget* parent = nullptr);

    // Shows the help window of parent (one per parent), on its contents page when it is new.
    static CHelpWindow* Show(QWidget* parent, const QString& indexPath);

    QTextBrowser* Browser() const { return browser_; }
    // Searches the page for the text of the search field from the cursor on (backward: towards
    // the start); wraps once around the page. False when the text is not in the page.
    bool FindNext(bool backward = false);
    void GoHome();

  private:
    void OnAnchor(const QUrl& url);

    QUrl home_;
    QTextBrowser* browser_;
    QLineEdit* find_;
    QLabel* findStatus_;
};

} // namespace ll::app
