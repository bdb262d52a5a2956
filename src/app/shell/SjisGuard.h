// Text fields whose contents are stored as Shift-JIS (CP932) bytes: a character that CP932
// cannot hold is refused where it comes in (typed, pasted or committed by the input method),
// with a message naming it. The rest of the edit is kept: a refused key leaves the field as it
// was, a paste keeps every other character. Nothing is ever stored with such a character
// replaced by "?", and no handler of the field ever sees one.
#pragma once

#include <QString>

#include <optional>
#include <string>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace ll::app {

// The first character of text that CP932 cannot hold, or nothing when all can be stored.
std::optional<QString> FirstNonSjisCharacter(const QString& text);
// The text without the characters CP932 cannot hold.
QString WithoutNonSjis(const QString& text);

// The message shown for a refused character.
QString NonSjisMessage(const QString& character);

// Checks text once (for values that reach a dialog other than by typing): false after showing
// the message when a character cannot be held.
bool CheckSjis(QWidget* parent, const QString& text);

// Guards a field. The line edit's guard is a validator that takes the refused characters out
// before the field changes, so textEdited and every later signal carry clean text; a validator
// the field already has keeps working behind it (set a field's own validator before guarding
// it). A combo box must be editable before it is guarded.
void GuardSjis(QLineEdit* edit);
void GuardSjis(QPlainTextEdit* edit);
void GuardSjis(QComboBox* combo);

// The CP932 bytes of a guarded field's text, for the handlers of its edits. The guard keeps
// every character CP932 cannot hold out of such a field; should one arrive all the same it is
// left out here rather than ending the program in the middle of an event.
std::string FieldSjis(const QString& text);

} // namespace ll::app
