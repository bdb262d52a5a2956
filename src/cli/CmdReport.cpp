// result-sheet, round-sheet: the two text reports over the checked rounds.
#include "cli/CheckedRounds.h"
#include "cli/Common.h"
#include "core/reports/ReportFile.h"
#include "core/reports/ResultSheet.h"
#include "core/reports/RoundSheet.h"

#include <array>
#include <memory>
#include <optional>

namespace ll::cli {

namespace {

// Options bound by result-sheet; the years stay empty unless given, and an empty columns list
// keeps the default columns from the opening choice.
struct CResultOptions {
    std::string file, out;
    std::optional<int> thisYear, lastYear;
    std::vector<std::string> columns;
};

// Options bound by round-sheet; green, tee and halves stay empty when left out, so the course
// defaults in CRoundSheetChoice are kept.
struct CRoundOptions {
    std::string file, out, course;
    std::optional<std::string> green, tee, halves;
    std::vector<std::string> companions;
    bool noOtherGroups = false;
};

// Always returns at least one part: "" gives {""}, "A,,B" gives three parts with an empty middle,
// and "A," ends with an empty part. When no comma is left, substr clamps the oversized length to
// the end of the string.
std::vector<std::string> SplitCommas(const std::string& s) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        auto comma = s.find(',', start);
        parts.push_back(s.substr(start, comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// Maps the write status to the exit code; on failure the message names the path.
int WriteOrReport(const std::string& path, const std::string& bytes) {
    EReportStatus s = WriteReportFile(path, bytes);
    if (s == EReportStatus::Ok) return kExitOk;
    PrintError(std::string(ReportStatusMessage(s)) + " (" + path + ")");
    return kExitFailure;
}

} // namespace

void RegisterReportCommands(CLI::App& app, CRunState& state) {
    // The options live in shared_ptrs captured by the callbacks, because CLI11 writes into these
    // members during parsing, after this function has returned.
    auto ro = std::make_shared<CResultOptions>();
    auto rc = std::make_shared<CCheckedOptions>();
    auto* cResult = app.add_subcommand("result-sheet", "Write the result sheet (CP932 text)");
    cResult->add_option("FILE", ro->file, "data file")->required();
    cResult->add_option("-o,--output", ro->out, "text file to write")->required();
    cResult->add_option("--this-year", ro->thisYear, "year of this year's column")
        ->check(CLI::Range(1, 9999));
    cResult
        ->add_option("--last-year", ro->lastYear,
                     "year of last year's column (default: this year - 1)")
        ->check(CLI::Range(1, 9999));
    // The delimiter splits "this,last" into separate values, and each value is checked against the
    // three names. allow_extra_args(false) stops later positional words from being taken as more
    // columns.
    cResult->add_option("--columns", ro->columns, "columns to write: this,last,all")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::IsMember({"this", "last", "all"}));
    AddCheckedOptions(cResult, rc);
    // state is captured by reference; it is main's object and outlives parsing.
    cResult->callback([ro, rc, &state] {
        CGolfDoc doc;
        if (!LoadOrReport(doc, ro->file)) {
            state.exitCode = kExitFailure;
            return;
        }
        // The explicit year overrides the opening choice. lastYear is then taken from the final
        // thisYear, so --this-year 2020 alone gives a lastYear of 2019.
        CResultSheetChoice choice = CResultSheetChoice::Opening(rc->Today(), rc->yearChange);
        if (ro->thisYear) choice.thisYear = *ro->thisYear;
        choice.lastYear = ro->lastYear ? *ro->lastYear : choice.thisYear - 1;
        if (!ro->columns.empty()) {
            // Given columns replace the defaults completely. Index 0 is "this", 1 is "last", and
            // anything else (only "all" passes the check) is 2, so "this,all" gives {true, false,
            // true}; a name listed twice is harmless.
            choice.columns = {false, false, false};
            for (const auto& c : ro->columns)
                choice.columns[c == "this" ? 0 : c == "last" ? 1 : 2] = true;
        }
        CResultSheet sheet = CResultSheet::Compute(doc, BuildList(doc, *rc), choice);
        state.exitCode = WriteOrReport(ro->out, sheet.Text());
    });

    auto so = std::make_shared<CRoundOptions>();
    auto sc = std::make_shared<CCheckedOptions>();
    auto* cRound = app.add_subcommand("round-sheet", "Write the round sheet (CP932 text)");
    cRound->add_option("FILE", so->file, "data file")->required();
    cRound->add_option("-o,--output", so->out, "text file to write")->required();
    cRound->add_option("--course", so->course,
                       "course name (empty or left out: none; then a companion is needed)");
    cRound->add_option("--green", so->green, "green (default: every green)");
    cRound->add_option("--tee", so->tee, "tee (default: every tee)");
    cRound->add_option("--halves", so->halves,
                       "Front 9, Back 9 and Extra 9 names, comma-separated (default: the "
                       "course's first two halves)");
    // Each --companion takes exactly one value and repeats accumulate; the limit of three is
    // checked in the callback.
    cRound->add_option("--companion", so->companions, "GROUP/NAME, up to three times")
        ->allow_extra_args(false);
    cRound->add_flag("--no-other-groups", so->noOtherGroups,
                     "leave out companions recorded in other groups");
    AddCheckedOptions(cRound, sc);
    // The ValidationErrors thrown here reach main's ParseError handler, so a bad argument exits
    // with the usage code.
    cRound->callback([so, sc, &state] {
        // Every argument is checked before the data file is read.
        if (so->companions.size() > 3)
            throw CLI::ValidationError("--companion", "at most three companions");
        const std::string course = In(so->course, "--course");
        std::optional<std::array<std::string, 3>> halves;
        if (so->halves) {
            // Fewer than three names leave the remaining slots empty, so "A,B" gives {"A","B",""}.
            // Empty names such as "A,,B" pass through unchanged.
            auto names = SplitCommas(*so->halves);
            if (names.size() > 3)
                throw CLI::ValidationError("--halves", "at most three half names");
            halves.emplace();
            for (std::size_t i = 0; i < names.size(); ++i)
                (*halves)[i] = In(names[i], "--halves");
        }
        // Unused companion slots stay empty strings, and all three slots are always passed to the
        // choice.
        std::array<std::string, 3> groups, names;
        for (std::size_t i = 0; i < so->companions.size(); ++i) {
            const std::string& c = so->companions[i];
            auto slash = c.find('/');
            // Rejects a value with no slash, an empty group or an empty name. The split is at the
            // first slash, so "G/N/X" gives group "G" and name "N/X".
            if (slash == std::string::npos || slash == 0 || slash + 1 == c.size())
                throw CLI::ValidationError("--companion", "expected GROUP/NAME: " + c);
            groups[i] = In(c.substr(0, slash), "--companion");
            names[i] = In(c.substr(slash + 1), "--companion");
        }
        const std::optional<std::string> green =
            so->green ? std::optional(In(*so->green, "--green")) : std::nullopt;
        const std::optional<std::string> tee =
            so->tee ? std::optional(In(*so->tee, "--tee")) : std::nullopt;

        CGolfDoc doc;
        if (!LoadOrReport(doc, so->file)) {
            state.exitCode = kExitFailure;
            return;
        }
        // ForCourse supplies the defaults for the course, and then only the options actually given
        // override them. Groups, names and otherGroups are always set.
        CRoundSheetChoice choice = CRoundSheetChoice::ForCourse(doc.courses, course);
        if (green) choice.green = *green;
        if (tee) choice.tee = *tee;
        if (halves) choice.halves = *halves;
        choice.groups = groups;
        choice.names = names;
        choice.otherGroups = !so->noOtherGroups;
        // The check runs after every override, so it sees the final choice. It exits with the
        // failure code, not the usage code.
        if (choice.NothingChosen()) { // nothing to write: no file is made
            PrintError(NothingChosenMessage());
            state.exitCode = kExitFailure;
            return;
        }
        // Only the rounds chosen by the checked-round options in sc are passed to the sheet.
        CRoundSheet sheet = CRoundSheet::Compute(doc, BuildList(doc, *sc), choice);
        state.exitCode = WriteOrReport(so->out, sheet.Text());
    });
}

} // namespace ll::cli
