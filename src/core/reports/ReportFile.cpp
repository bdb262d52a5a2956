/*
 * Writes finished report bytes to a file and formats ASCII text into strings.
 */
#include "core/reports/ReportFile.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>

namespace ll {

const char* ReportStatusMessage(EReportStatus status) {
    switch (status) {
    case EReportStatus::Ok:
        return "";
    case EReportStatus::CannotCreate:
        return "ファイルを作成出来ません!!";
    }
    return "";
}

EReportStatus WriteReportFile(const std::string& path, std::string_view bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return EReportStatus::CannotCreate;
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.flush();
    // Checked after the flush, so a failed write also reports CannotCreate, not only a failed
    // open.
    return f ? EReportStatus::Ok : EReportStatus::CannotCreate;
}

namespace report {

std::string Fmt(const char* format, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    if (n < 0) return {};
    // Output that fits the 256-byte buffer is returned directly; otherwise a second pass formats
    // into a string sized n + 1 for the terminator, which resize then drops.
    if (static_cast<std::size_t>(n) < sizeof buf)
        return std::string(buf, static_cast<std::size_t>(n));
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    va_start(ap, format);
    std::vsnprintf(s.data(), s.size(), format, ap);
    va_end(ap);
    s.resize(static_cast<std::size_t>(n));
    return s;
}

} // namespace report

} // namespace ll
