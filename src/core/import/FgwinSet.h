// What the FGWIN and FGWIN32 imports share: the three file names of a data set, the member
// data of its settings file, the course look-up by name and the order in which a set is read
// and converted.
#pragma once

#include "core/import/Import.h"
#include "core/import/ImportText.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ll {

struct CFgwinPaths {
    std::string course; // ".crs"
    std::string round;  // ".rnd"
    std::string user;   // ".ini"
};

// The three names of the set the chosen file belongs to: the chosen path without its
// extension, followed by ".crs", ".rnd" and ".ini". A file name without a "." (a dot in a
// folder name does not count) gives the chosen path itself three times.
CFgwinPaths FgwinPaths(std::string_view chosen);

// Reads one file of a set. When the name as derived does not exist, a file in the same folder
// whose name differs from it only in ASCII case is read instead (sets copied from Windows often
// carry upper-case extensions).
std::optional<std::string> ReadSetFile(const std::string& path);

// The member data of a settings file ("Parsonal" section); std::nullopt bytes means the file is
// missing, and every key then takes its default. withPlayerName: FGWIN32 also reads "Name".
CImportMember ReadFgwinUser(std::optional<std::string_view> iniBytes, bool withPlayerName);

// Course names to the index of their first course record.
class CCourseNameIndex {
  public:
    void Add(const std::string& name, int index) { map_.emplace(name, index); }
    int Find(const std::string& name) const {
        auto it = map_.find(name);
        return it == map_.end() ? -1 : it->second;
    }

  private:
    std::unordered_map<std::string, int> map_;
};

// The conversion loop shared by both formats, once the course, round and settings files have
// been read into the importer.
template <class Importer>
CImportResult ConvertFgwinSet(const Importer& importer, EImportKind kind, int fgolfSex,
                              const ImportProgress& progress) {
    CImportResult r;
    r.kind = kind;
    const auto& records = importer.Rounds();
    const std::size_t n = records.size();
    r.rounds.reserve(n);
    for (const CImportMessage& m : importer.ReadMessages())
        AddImportWarning(r, m);
    r.moreWarnings += importer.ReadMoreWarnings();
    std::vector<CImportMessage> warnings;
    for (std::size_t i = 0; i < n; ++i) {
        if (progress && i % 256 == 0 && !progress(i, n)) {
            r.rounds.clear();
            r.messages.clear();
            r.shownWarnings = r.moreWarnings = 0;
            r.cancelled = true;
            return r;
        }
        r.rounds.push_back(importer.ConvertRound(records[i], fgolfSex, warnings));
        for (CImportMessage& w : warnings)
            AddImportWarning(r, std::move(w));
        warnings.clear();
    }
    if (progress) progress(n, n);
    CloseImportWarnings(r);
    r.member = importer.Member();
    r.ok = true;
    return r;
}

// Reads a set given as bytes: the course file, the round file, the settings file (std::nullopt
// when missing). A file that fails its first-line test ends the import with `notOurs`.
template <class Importer>
CImportResult ReadFgwinSetBytes(EImportKind kind, EImportMessage notOurs,
                                std::string_view courseBytes, std::string_view roundBytes,
                                std::optional<std::string_view> userBytes, int fgolfSex,
                                const ImportProgress& progress) {
    Importer importer;
    if (!importer.ReadCourseFile(courseBytes) || !importer.ReadRoundFile(roundBytes)) {
        CImportResult r;
        r.kind = kind;
        r.messages.push_back({notOurs, {}});
        return r;
    }
    importer.ReadUserFile(userBytes);
    return ConvertFgwinSet(importer, kind, fgolfSex, progress);
}

// Reads the set of the chosen file from disk: course file, round file, settings file, each
// checked before the next is opened, as the messages expect.
template <class Importer>
CImportResult ReadFgwinSetFiles(EImportKind kind, EImportMessage notOurs,
                                const std::string& chosenPath, int fgolfSex,
                                const ImportProgress& progress) {
    CImportResult failed;
    failed.kind = kind;
    const CFgwinPaths paths = FgwinPaths(chosenPath);
    Importer importer;
    std::optional<std::string> course = ReadSetFile(paths.course);
    if (!course) {
        failed.messages.push_back({EImportMessage::CannotOpenFile, paths.course});
        return failed;
    }
    if (!importer.ReadCourseFile(*course)) {
        failed.messages.push_back({notOurs, {}});
        return failed;
    }
    std::optional<std::string> round = ReadSetFile(paths.round);
    if (!round) {
        failed.messages.push_back({EImportMessage::CannotOpenFile, paths.round});
        return failed;
    }
    if (!importer.ReadRoundFile(*round)) {
        failed.messages.push_back({notOurs, {}});
        return failed;
    }
    std::optional<std::string> user = ReadSetFile(paths.user);
    importer.ReadUserFile(user ? std::optional<std::string_view>(*user) : std::nullopt);
    return ConvertFgwinSet(importer, kind, fgolfSex, progress);
}

} // namespace ll
