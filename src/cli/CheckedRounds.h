// The options every command that works on checked rounds shares, and the round list they give.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/roundlist/RoundList.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

namespace ll::cli {

struct CCheckedOptions {
    bool savedChecks = false; // take the stored `unchecked` flags instead of checking all
    std::string today;        // YYYY-MM-DD; empty: the local date
    int yearChange = 0;       // the "YearChange" setting

    CDate Today() const;
    int CurrentYear() const { return ll::CurrentYear(Today(), yearChange); }
};

// Adds --saved-checks, --today and --year-change (and the selection options) to a command.
void AddCheckedOptions(CLI::App* cmd, const std::shared_ptr<CCheckedOptions>& opt);

// The list as after a load: every round a line, sorted by date newest first, checked as the
// options say.
CRoundList BuildList(const CGolfDoc& doc, const CCheckedOptions& opt);

// Shorthand: the checked rounds of BuildList in date order (scope 0 all, 1 this year, 2 last).
std::vector<const CScore*> CheckedRounds(const CGolfDoc& doc, const CCheckedOptions& opt,
                                         int scope = 0);

} // namespace ll::cli
