// "同伴者辞書編集": the companion dictionary editor, a page for the groups and a page for the
// names of the group selected on the first page, with the rebuild from the rounds.
#pragma once

#include <QDialog>

class QTabWidget;

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;
class CNameListPage;

class CEditMember : public QDialog {
    Q_OBJECT
  public:
    CEditMember(CMainFrame& frame, CLinksLedgerApp& app, QWidget* parent = nullptr);

    CNameListPage* GroupsPage() const { return groups_; }
    CNameListPage* NamesPage() const { return names_; }
    QTabWidget* Tabs() const { return tabs_; }

  private:
    void OnMoveToGroup();
    void OnRebuild();

    CMainFrame& frame_;
    CLinksLedgerApp& app_;
    QTabWidget* tabs_;
    CNameListPage* groups_;
    CNameListPage* names_;
    int group_ = -1; // the group selected on the groups page
};

} // namespace ll::app
