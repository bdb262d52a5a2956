// Text fields whose contents are stored as Shift-JIS (CP932) bytes: a character that CP932
// cannot hold is refused where it is typed, with a message naming it, and the field goes back
// to its text before the edit. Nothing is ever stored with such a character replaced by "?".
#pragma once

#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace ll::app {

// The first character of text that CP932 cannot hold, or nothing when all can be stored.
std::optional<QString> FirstNonSjisCharacter(const QString& text);

// The message shown for a refused character.
QString NonSjisMessage(const QString& character);

// Checks text once (for values that reach a dialog other than by typing, such as a paste into
// a field without a guard): false after showing the message when a character cannot be held.
bool CheckSjis(QWidget* parent, const QString& text);

// Guards a field: every user edit that brings in a character CP932 cannot hold is undone
// and the message is shown. A combo box must be editable before it is guarded.
void GuardSjis(QLineEdit* edit);
void GuardSjis(QPlainTextEdit* edit);
void GuardSjis(QComboBox* combo);

} // namespace ll::app
