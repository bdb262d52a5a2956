/*
 * Converts text between core's CP932 byte strings and QString by passing through UTF-8 with core's
 * converters. File paths go between QString and file-system bytes through QFile's name encoding.
 */
#include "app/shell/QtText.h"

#include "core/text/Cp932.h"

#include <QFile>

namespace ll::app {

QString FromSjis(std::string_view cp932) {
    std::string utf8 = text::Cp932ToUtf8(cp932);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::optional<std::string> ToSjis(const QString& text) {
    // toStdString gives UTF-8, which Utf8ToCp932 turns into CP932 bytes or nullopt.
    return text::Utf8ToCp932(text.toStdString());
}

std::string Sjis(const QString& text) {
    return text::Sjis(text.toStdString());
}

std::string NativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromNativePath(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace ll::app
