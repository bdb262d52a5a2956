// The JGA handicap estimate from the checked rounds and its text file.
#pragma once

#include "core/records/Jga.h"
#include "core/records/Score.h"
#include "core/records/Values.h"

#include <string>
#include <vector>

namespace ll {

// The "JGA" settings the calculation uses.
struct CJgaOptions {
    bool cardOnly = false;   // "Card": only rounds whose card was submitted
    bool includeOld = false; // "Year": rounds older than two years count too
};

enum class EJgaFormat { Detailed = 0, Simple = 1 }; // the "Mode" setting

struct CJgaHandicapResult {
    int handicap = kNoHandicap;       // tenths; none when fewer than ten rounds qualify
    std::vector<const CScore*> taken; // at most ten, newest first
    std::vector<bool> counted;        // per taken round: one of the five counted
    int olderCards = 0; // rounds that would qualify but for their age (older than two years)
    bool HasHandicap() const { return handicap != kNoHandicap; }
    // Without a handicap: no card lies within the two years, while older ones would count.
    bool NoCardInWindow() const { return !HasHandicap() && taken.empty() && olderCards > 0; }
};

// S x 0.96 / 5 in single precision, rounded half away from zero; a non-negative result is
// capped at 50.0.
int HandicapFromSum(int sum);

// checked: the checked rounds in date order. A round qualifies with a differential, a
// submitted card when cardOnly, and a date no older than today two years back unless
// includeOld.
CJgaHandicapResult ComputeJgaHandicap(const std::vector<const CScore*>& checked,
                                      const CJgaOptions& options, const CDate& today);

// The file "Jga.txt" as CP932 bytes with CR LF line ends.
std::string WriteJgaFile(EJgaFormat format, const CJga& user, const CJgaHandicapResult& result);

} // namespace ll
