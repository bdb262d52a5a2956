// One page of the companion or club dictionary editor: a label, the list of names and the
// buttons of the add / modify / delete / sort / move family. The page runs each operation's
// dialog steps (entry dialog, questions, messages) and leaves the change itself to the
// operations it is given, which work on the document.
#pragma once

#include "core/dictionaries/MemberClubNames.h"
#include "core/dictionaries/MemberClubTexts.h"
#include "core/history/DocEdit.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QDialog;

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;

class CNameListPage : public QWidget {
    Q_OBJECT
  public:
    struct COps {
        // The names shown (CP932), nothing when the page has nothing to show yet (no group
        // chosen).
        std::function<std::optional<std::vector<std::string>>()> names;
        // The label above the list (also the list's accessible name); none hides the label.
        std::function<QString()> label;
        std::function<CNameEditResult(const std::string&)> add;
        std::function<ENameEdit(int, const std::string&)> checkRename;
        std::function<CNameEditResult(CRoundList&, int, const std::string&)> rename;
        std::function<bool(int)> erase;
        std::function<int(int, ENameMove)> move;
        std::function<void()> sort;
    };

    CNameListPage(CMainFrame& frame, CLinksLedgerApp& app, CNamePageTexts texts, COps ops,
                  QWidget* parent = nullptr);

    // Fills the list again and selects the row (none for -1).
    void Refill(int select = -1);
    int CurrentRow() const;
    QListWidget* List() const { return list_; }
    // The name fields of the rounds that a rename on this page rewrites (RoundTextBit), so that
    // the undo step reads only those.
    void SetRenamedFields(std::uint32_t kinds) { renamedFields_ = kinds; }
    // Adds a button after "ソート(&S)" (the names page's group move); it needs a selection.
    QPushButton* AddSelectionButton(const QString& text, const char* objectName);

    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnSort();
    void OnMove(ENameMove move);

  signals:
    // The selected row changed, or the list was filled again (-1: none).
    void currentChanged(int row);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shows the title mark after a change.
    void Changed();
    // Each operation is one undo step (named kind + suffix) over the two dictionaries.
    CDocEdit BeginEdit(std::string_view suffix);
    // The name at row as CP932, empty when out of range.
    std::string NameAt(int row) const;

    CMainFrame& frame_;
    CLinksLedgerApp& app_;

  private:
    // Shows the message of a refused add or rename; true when the operation ends here.
    bool Refused(ENameEdit status, const std::string& name);
    void UpdateButtons();

    CNamePageTexts texts_;
    COps ops_;
    QLabel* label_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* sort_;
    std::vector<QPushButton*> needSelection_;
    QVBoxLayout* buttons_;
    int lastRow_ = -1;
    std::uint32_t renamedFields_ = kAllRoundTexts;
};

// Lays out an editor dialog: the tabs above a row of "再構築(&R)" (runs onRebuild) and the
// default button "閉じる(&C)".
void LayOutEditorDialog(QDialog* dialog, QWidget* tabs, std::function<void()> onRebuild);

} // namespace ll::app
