// "クラブ辞書編集": the club dictionary editor, one page per category ("ドライバー" to
// "ボール"), with the rebuild from the rounds.
#pragma once

#include <QDialog>

#include <vector>

class QTabWidget;

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;
class CNameListPage;

class CEditClub : public QDialog {
    Q_OBJECT
  public:
    CEditClub(CMainFrame& frame, CLinksLedgerApp& app, QWidget* parent = nullptr);

    CNameListPage* Page(int category) const { return pages_[static_cast<std::size_t>(category)]; }
    QTabWidget* Tabs() const { return tabs_; }

  private:
    void OnRebuild();

    CMainFrame& frame_;
    CLinksLedgerApp& app_;
    QTabWidget* tabs_;
    std::vector<CNameListPage*> pages_;
};

} // namespace ll::app
