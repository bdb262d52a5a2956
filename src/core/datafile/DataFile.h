// The .lld container: magic, version tag, chunks with patched lengths. Loading is all or
// nothing: a file that fails to load leaves the document exactly as it was.
#pragma once

#include "core/datafile/GolfDoc.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

enum class EFileStatus {
    Ok,
    CannotOpen,   // the file could not be opened or read
    WrongFormat,  // magic differs
    NewerVersion, // version tag unknown
    Damaged,      // ends early, or a count/length that cannot be right
    CannotWrite,  // save failed; the old file is untouched
    OutOfMemory,  // the contents need more memory than could be had; nothing changed
};

// The message shown for a status (UTF-8), empty for Ok.
const char* FileStatusMessage(EFileStatus status);

// Something a successful read left out, to be told to the user with the file's name.
enum class ELoadNotice {
    WhsRoundCount,  // "WHS1" holds another number of rounds than "SCR1": ignored
    WhsDamaged,     // "WHS1" ends inside its values: ignored
    WhsOtherLayout, // "WHS1" of a layout this program does not know: ignored
};
struct CLoadNotice {
    ELoadNotice what = ELoadNotice::WhsRoundCount;
    std::uint64_t found = 0;    // WhsRoundCount: rounds in "WHS1"
    std::uint64_t expected = 0; // WhsRoundCount: rounds read
    bool operator==(const CLoadNotice&) const = default;
};
// The notice (UTF-8), naming the file as given.
std::string LoadNoticeMessage(const CLoadNotice& notice, std::string_view fileName);

struct CLoadResult {
    EFileStatus status = EFileStatus::Ok;
    std::vector<CLoadNotice> notices; // only with status Ok
    std::string versionTag;           // as read, e.g. "V120"
    int version = 0;                  // its number, e.g. 12000
    // Append mode: the index each appended round was inserted at, in insertion order
    // (indices as they were at the moment of each insertion).
    std::vector<int> insertedAt;
    bool ok() const { return status == EFileStatus::Ok; }
};

// Version number of a tag ("V100" ... "V130"), or 0 when the tag is unknown.
int VersionOfTag(std::string_view tag);

// Normal read replaces rounds, dictionaries and the user data found in the file; the document
// is not reset first, so a caller that wants an empty document after a failed read resets it on
// failure. Append read merges the rounds only. Neither touches the path or the modified flag.
CLoadResult LoadDocument(CGolfDoc& doc, std::string_view bytes, bool appendMode);
CLoadResult LoadDocumentFile(CGolfDoc& doc, const std::string& path, bool appendMode);
// A normal read in which every round is read and checked but only counted: the document gets
// the file's courses, members, clubs and user data, and no rounds. For a look at a large file
// at the cost of one round's memory; rounds is 0 when the read fails.
CLoadResult LoadDocumentFileCountingRounds(CGolfDoc& doc, const std::string& path,
                                           std::size_t& rounds);

// The whole file as bytes, always "V130".
std::string StoreDocument(const CGolfDoc& doc);
// Writes a temporary file beside path, flushes it to disk, keeps the previous file as
// path + ".bak" and renames the temporary file over path. On failure the old file is as it was,
// and *error (when given) receives the errno value of the step that failed.
EFileStatus SaveDocumentFile(const CGolfDoc& doc, const std::string& path, int* error = nullptr);

// Why a save failed, for the line after the path (UTF-8): disk full, no permission, read-only
// folder, missing folder, or the system's own text for anything else. Empty for 0.
std::string SaveFailureReason(int error);

// Magic of every data file: "LinksLedgerData" followed by 0x1B.
inline constexpr std::string_view kDataFileMagic{"LinksLedgerData\x1b", 16};

} // namespace ll
