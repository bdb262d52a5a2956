// What the three importers (SBW95, FGWIN, FGWIN32) hand back, their messages, and how an
// import goes into the document. An importer reads and converts its whole input without
// touching the document; ApplyImport then replaces the document's contents in one step, and
// only when the input could be read.
#pragma once

#include "core/datafile/GolfDoc.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ll {

enum class EImportKind { Sbw95, Fgwin, Fgwin32 };

enum class EImportMessage {
    CannotOpenSbw95, // the SBW95 file cannot be opened
    NotSbw95,        // a record without the SBW95 signature, or a file without a record
    CannotOpenFile,  // a file of an FGWIN/FGWIN32 set cannot be opened (arg: its path)
    NotFgwin,        // the first line is not the FGWIN one
    NotFgwin32,      // the first line is not the FGWIN32 one
    CourseNotFound,  // a round's course is not in the course file (arg: the course name)
    BadDate,         // a record whose date no round can have is left out (arg: the record)
    BlankRecords,    // records without any field were skipped (arg: how many)
    MoreWarnings,    // warnings beyond the first kShownWarnings, only counted (arg: how many)
};

enum class EImportIcon { Error, Warning };

struct CImportMessage {
    EImportMessage id;
    // CannotOpenFile: the path (native bytes); CourseNotFound: the course name (CP932);
    // BadDate, BlankRecords, MoreWarnings: UTF-8.
    std::string arg;
    bool operator==(const CImportMessage&) const = default;
};

// The message text as a printf-style format with at most one "%s" (UTF-8).
const char* ImportMessageFormat(EImportMessage id);
EImportIcon ImportMessageIcon(EImportMessage id);
// The complete text with its argument (UTF-8).
std::string ImportMessageText(const CImportMessage& message);

// The member data read from an FGWIN/FGWIN32 settings file.
struct CImportMember {
    std::string nickname;                  // FGOLF nickname ("Handle")
    std::string mixiId;                    // FGOLF mixi ID ("NiftyID")
    std::string prefecture;                // FGOLF prefecture ("Pref")
    std::int32_t lastHdcp = 40;            // "NowHDCP", taken as it is
    std::int32_t sex = 0;                  // 1 when "Sex" is exactly "女"
    std::optional<std::string> playerName; // JGA player name ("Name"), FGWIN32 only
    bool operator==(const CImportMember&) const = default;
};

// Called now and then while records are converted, with the number done and the total.
// Returning false stops the import; nothing is then imported.
using ImportProgress = std::function<bool(std::size_t done, std::size_t total)>;

struct CImportResult {
    EImportKind kind = EImportKind::Sbw95;
    // True when the input was read: the document is to be replaced by what follows. False
    // when nothing can be imported; the document must then stay exactly as it was.
    bool ok = false;
    bool cancelled = false;
    std::vector<CScore> rounds;           // in file order
    std::optional<CImportMember> member;  // FGWIN and FGWIN32
    std::vector<CImportMessage> messages; // in the order they arose, to be shown in that order
    std::size_t shownWarnings = 0;        // warnings in messages
    std::size_t moreWarnings = 0;         // warnings counted but not kept (see AddImportWarning)
};

// How many warnings an import keeps as messages; later ones are only counted.
inline constexpr std::size_t kShownWarnings = 20;

// Adds a warning: kept while fewer than kShownWarnings are, else counted.
void AddImportWarning(CImportResult& result, CImportMessage message);
// Ends the warnings: one MoreWarnings message with the count of those not kept, if any.
void CloseImportWarnings(CImportResult& result);

// Replaces the document's contents with an import: empties rounds and dictionaries (the four
// default groups come back), inserts the rounds by date, files each round's course, green,
// tee, halves, companions and clubs in file order, marks the document modified and replaces
// the member data (the FGOLF fields read, the previous declared handicap cleared, and the
// JGA player name for FGWIN32). The path name stays. Returns false and changes nothing when
// the result is not ok.
bool ApplyImport(CGolfDoc& doc, CImportResult result);

} // namespace ll
