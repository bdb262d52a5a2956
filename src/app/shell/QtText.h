// Text at the edge between core (CP932 bytes, native UTF-8 paths) and Qt (QString).
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace ll::app {

// CP932 bytes as kept by core -> QString.
QString FromSjis(std::string_view cp932);
// QString -> CP932 bytes; std::nullopt when a character has no CP932 form.
std::optional<std::string> ToSjis(const QString& text);
// CP932 bytes of a constant the program knows to be representable.
std::string Sjis(const QString& text);

// Paths: core keeps native file-system bytes.
std::string NativePath(const QString& path);
QString FromNativePath(const std::string& path);

} // namespace ll::app
