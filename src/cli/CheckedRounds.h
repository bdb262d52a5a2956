// The options every command that works on checked rounds shares, and the round list they give.
//
// The list stands as after a load with the settings of a first start (or of --settings
// FILE.ini, read only): one line per round, sorted by date ("DateDir" 1: newest first),
// every line checked unless "SaveCheck" / --saved-checks takes the stored flags. Then the
// selection options are applied in the order given, each with method "all" unless --and,
// --or or --not stands before it. Commands walk the lines in list order.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/roundlist/RoundList.h"
#include "core/selection/SelectCondition.h"
#include "core/settings/Settings.h"

#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ll::cli {

struct CCheckedOptions {
    bool savedChecks = false; // take the stored `unchecked` flags instead of checking all
    std::string today;        // YYYY-MM-DD; empty: the local date
    int yearChange = 0;       // --year-change as given (Settings() has the value in force)
    std::string settingsFile; // --settings: settings file to read (never written)
    int dateDir = -1;         // set by commands with --date-dir; -1: the settings' "DateDir"
    std::vector<int> columns; // set by commands with --columns; empty: the settings' order

    // Selection options, as parsed (their order comes from the command's parse order).
    std::vector<std::string> periods, courses, greens, halves, tees, scores, members, texts;
    bool otherGroups = false, foldCase = false, foldWidth = false, foldKana = false,
         ignoreBlanks = false;
    int andFlags = 0, orFlags = 0, notFlags = 0;
    CLI::App* command = nullptr; // the command these options belong to
    std::map<const CLI::Option*, std::string> selectionOptions; // option -> name ("course")
    mutable std::shared_ptr<const CIniFile> settingsIni;        // --settings, once read

    CDate Today() const;
    // "This year" from Today() and the "YearChange" in force.
    int CurrentYear() const;
    // The settings in force: the defaults or the --settings file, then --saved-checks,
    // --year-change, --date-dir and --columns applied.
    CSettings Settings() const;
    // The selection steps in the order given. Throws CLI::ValidationError for a --and, --or or
    // --not that no condition follows.
    std::vector<std::pair<ESelectMethod, CSelectCondition>> SelectionSteps() const;
};

// Adds --settings, --saved-checks, --today, --year-change and the selection options
// (--period, --course, --green, --half, --tee, --score, --member, --other-groups, --text,
// --fold-case, --fold-width, --fold-kana, --ignore-blanks, --and, --or, --not) to a command.
// The selection options are added when the command starts parsing (its pre-parse callback),
// and only under names the command has not taken for options of its own, so a command may
// add its own --course before or after this call.
void AddCheckedOptions(CLI::App* cmd, const std::shared_ptr<CCheckedOptions>& opt);

// Parses "KEY,KEY,..." of "Column…" keys (the old names too); throws CLI::ValidationError.
std::vector<int> ParseColumnKeys(const std::string& keys);

// The list as after a load, with the selection options applied. lastCount, when given,
// receives the match count of the last selection step (-1 when there was none).
CRoundList BuildList(const CGolfDoc& doc, const CCheckedOptions& opt, int* lastCount = nullptr);

// Shorthand: the checked rounds of BuildList in date order (scope 0 all, 1 this year, 2 last).
std::vector<const CScore*> CheckedRounds(const CGolfDoc& doc, const CCheckedOptions& opt,
                                         int scope = 0);

} // namespace ll::cli
