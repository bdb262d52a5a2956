/*
 * Builds and drives the editable lists of the selection pages, each list ending with an "any"
 * entry. Make sets a list up so typed text is never added as an entry, with the shell's key rules
 * and CP932 guard. Fill swaps the entries while keeping the typed text. Read turns the shown text
 * into a condition field, giving nothing for the "any" text. Show does the reverse.
 */
#include "app/selection/SelectCombo.h"

#include "app/shell/KeyboardRules.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"

#include <QComboBox>
#include <QLineEdit>

namespace ll::app::selectcombo {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QComboBox* Make(QWidget* parent, const char* objectName, const QString& accessibleName) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(objectName));
    c->setAccessibleName(accessibleName);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(20);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A typed condition is matched as part of a name: nothing may be completed onto it.
    SetUpComboKeys(c);
    GuardSjis(c);
    return c;
}

void Fill(QComboBox* combo, const QStringList& entries) {
    const QString text = combo->currentText();
    // The blocker keeps clear() and the refill from firing currentTextChanged, so a page's refill
    // slot connected to this list does not run midway.
    QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(entries);
    // findText gives -1 when the text is not an entry, leaving no row selected; setEditText then
    // puts the typed text back either way. Example: typed "Oak" with entries "Oak Hill" and the
    // any entry gives index -1, and the edit still shows "Oak".
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    combo->setEditText(text);
}

std::optional<std::string> Read(const QComboBox* combo, std::string_view anyUtf8) {
    const QString text = combo->currentText();
    // Only the exact any-entry text means no condition, compared case-sensitively.
    if (text == Text(anyUtf8)) return std::nullopt;
    // The guard and the dialog's OK refuse what CP932 cannot hold.
    return ToSjis(text).value_or(std::string());
}

void Show(QComboBox* combo, const std::optional<std::string>& cp932, std::string_view anyUtf8) {
    const QString text = cp932 ? FromSjis(*cp932) : Text(anyUtf8);
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    combo->setEditText(text);
}

} // namespace ll::app::selectcombo
