// Helpers of the selection pages for their editable lists whose last entry means "any".
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QWidget;

namespace ll::app::selectcombo {

QString Text(std::string_view utf8);
// An editable list with an accessible name and an objectName; CP932 guarded.
QComboBox* Make(QWidget* parent, const char* objectName, const QString& accessibleName);
// Replaces the entries, keeping the typed text.
void Fill(QComboBox* combo, const QStringList& entries);
// The condition text of a field: nothing for the "any" entry, else CP932 bytes.
std::optional<std::string> Read(const QComboBox* combo, std::string_view anyUtf8);
// Shows a condition text, the "any" entry for nothing.
void Show(QComboBox* combo, const std::optional<std::string>& cp932, std::string_view anyUtf8);

} // namespace ll::app::selectcombo
