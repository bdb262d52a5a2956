/*
 * Implements the shared command-line helpers: each message goes to stderr as one line, text is
 * converted between CP932 and UTF-8, and a data file is loaded or saved along with its message. In
 * throws CLI::ValidationError, so main reports a bad argument as a usage error. LoadOrReport and
 * SaveOrReport print the message and return false, which leaves the exit code to the caller.
 */
#include "cli/Common.h"

#include "core/text/Cp932.h"

#include <iostream>

namespace ll::cli {

void PrintError(std::string_view utf8) {
    std::cerr << utf8 << '\n';
}

std::string Out(std::string_view cp932) {
    return text::Cp932ToUtf8(cp932);
}

std::string In(std::string_view utf8, std::string_view what) {
    auto r = text::Utf8ToCp932(utf8);
    if (!r)
        throw CLI::ValidationError(std::string(what),
                                   "この文字はShift-JISで保存できません: " + std::string(utf8));
    return *r;
}

// The version tag is stored before the status check, so the caller gets it even from a load that
// fails.
bool LoadOrReport(CGolfDoc& doc, const std::string& path, std::string* versionTag) {
    CLoadResult r = LoadDocumentFile(doc, path, false);
    if (versionTag) *versionTag = r.versionTag;
    if (!r.ok()) {
        PrintError(std::string(FileStatusMessage(r.status)) + " (" + path + ")");
        return false;
    }
    PrintLoadNotices(r, path);
    // Only a successful load records the path and clears the modified flag; a failed load leaves
    // doc as the loader left it.
    doc.SetPathName(path);
    doc.SetModified(false);
    return true;
}

void PrintLoadNotices(const CLoadResult& result, const std::string& path) {
    for (const auto& n : result.notices)
        PrintError(LoadNoticeMessage(n, path));
}

bool SaveOrReport(const CGolfDoc& doc, const std::string& path) {
    int error = 0;
    EFileStatus s = SaveDocumentFile(doc, path, &error);
    if (s != EFileStatus::Ok) {
        // The reason comes from the error code that SaveDocumentFile filled in, and it is appended
        // only when it is not empty.
        std::string reason = SaveFailureReason(error);
        PrintError(std::string(FileStatusMessage(s)) + " (" + path + ")" +
                   (reason.empty() ? "" : " " + reason));
        return false;
    }
    return true;
}

} // namespace ll::cli
