// Keyboard rules every window of the program shares for the controls whose keys Qt leaves to
// the application: combo boxes and their lists, radio button groups, and the editors' lists.
#pragma once

#include <QCompleter>
#include <QString>

#include <functional>

class QAbstractItemView;
class QButtonGroup;
class QComboBox;
class QKeyEvent;

namespace ll::app {

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageUp or Ctrl+PageDown: the keys that switch a window's
// pages, whatever control has the focus.
bool IsPageSwitchKey(const QKeyEvent& key);
// +1 for the next page, -1 for the one before; 0 for any other key.
int PageSwitchStep(const QKeyEvent& key);

// The rules of every combo box:
// - Tab and Shift+Tab close an open list and move on; the field keeps what it shows.
// - The page switch keys never change a combo: they close its list and go on to the window.
// - A combo that is hidden (its page no longer shown) closes its list.
// - An editable combo adds nothing to what is typed (no completion filling the field); its
//   list opens with F4, Alt+Down or the arrow. Qt's own taking of a text equal to an entry
//   when the field is left is off: a combo whose choice fills something binds it with
//   OnChoice, which takes such a text as the choice with everything the choice does.
void SetUpComboKeys(QComboBox* combo);

// Binds what choosing an entry of the combo does: `chosen` runs with the entry's position when
// an entry is picked from the list (a click, the arrows and Enter or Tab, the arrow keys on the
// closed combo), and, for an editable combo, when the field is left holding a name typed
// exactly as an entry (CTypedChoice: byte for byte as CP932): Tab, Shift+Tab, Enter, a click
// elsewhere, or its window's OK (TakeTypedChoice). A text equal to the one the field held when
// the user came to it, or to the entry last chosen, chooses nothing again; a text that names
// no entry (or only begins one) stays typed text.
void OnChoice(QComboBox* combo, std::function<void(int index)> chosen);
// The focused combo within `window` takes a name typed in it as its choice now (OK calls this
// first, however it was pressed: a click, Enter, a shortcut or an accessibility action).
void TakeTypedChoice(QWidget* window);

// The list of an editable combo that follows the typing, for combos whose list opens by itself
// (the score sheet's). It only suggests:
// - it highlights the entry equal to the field's text, none when nothing is equal;
// - the first Down highlights the first entry; the arrows show the entry they reach in the
//   field;
// - Enter or Tab take an entry the arrows moved to; with none, Enter closes the list and
//   keeps the text, and nothing is chosen;
// - Escape, or a click elsewhere, closes it and puts back the text the arrows replaced.
class CDropList : public QCompleter {
    Q_OBJECT
  public:
    // Becomes the combo's completer; the combo must be editable.
    explicit CDropList(QComboBox* combo);
    ~CDropList() override;
    // Opens the whole list under the combo.
    void Open();
    bool IsOpen() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Highlight();
    // Takes the highlighted entry, as a click on it does.
    void Choose();
    void PutBackTyped();
    bool Arrowed() const;

    QComboBox* combo_;
    QAbstractItemView* list_ = nullptr; // the popup, once made
    QString typed_; // the field's text as typed or chosen, before the arrows moved
    bool navigating_ = false;
    bool adjusting_ = false;
};

// Radio buttons of one group select with the arrow keys: Left and Up the button before, Right
// and Down the next one (round the group), each taking the focus and its check as it comes.
void SelectWithArrows(QButtonGroup* group);

// In a list where no entry is selected the first Down or Up selects the entry the focus stands
// on (the first one) rather than moving past it.
void FirstArrowSelects(QAbstractItemView* list);

} // namespace ll::app
