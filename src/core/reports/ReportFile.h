// Pieces shared by the two text reports: writing the finished bytes to a file, the report
// messages, and printf-style formatting of the ASCII parts of a line.
#pragma once

#include <string>
#include <string_view>

namespace ll {

enum class EReportStatus {
    Ok,
    CannotCreate, // the file could not be created or written
};

// The message shown for a status (UTF-8), empty for Ok.
const char* ReportStatusMessage(EReportStatus status);

// Creates or truncates the file at path and writes the bytes as they are.
EReportStatus WriteReportFile(const std::string& path, std::string_view bytes);

namespace report {

// printf into a std::string; only for ASCII formats (CP932 texts are appended separately).
std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Line end of every text file the program writes.
inline constexpr std::string_view kCrLf = "\r\n";

} // namespace report

} // namespace ll
