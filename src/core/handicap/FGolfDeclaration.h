// FGOLF handicap declarations: the first declaration (which sets the handicap and the rounds'
// FGOLF values), the revised declaration with its update rule, the new-round notice and the two
// declaration files.
#pragma once

#include "core/records/FGolf.h"
#include "core/records/Score.h"
#include "core/records/Values.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

class CGolfDoc;

// New FGOLF handicap and values of one round.
struct CFgolfRoundChange {
    const CScore* round = nullptr;
    std::int16_t fgolfHandicap = kNoHandicap;
    std::int16_t fgolfControlGross = -1;
    std::int16_t fgolfDifferential = kNoHandicap;
};

struct CFgolfFirstResult {
    bool ok = false;                       // at least five rounds could be taken
    std::vector<const CScore*> slotRounds; // the taken rounds (at most ten), oldest to newest
    std::vector<int> declared;             // indices into slots of the five declared, in slot order
    int provisional = kNoHandicap;         // handicap from the five with no handicap
    int handicap = kNoHandicap;            // the declared handicap
    std::vector<CScore> declaredRounds;    // the declared rounds as they are after the declaration
    std::vector<CFgolfRoundChange> changes; // every checked round, in the order given
};

struct CFgolfRevisedResult {
    bool ok = false;                       // ten rounds could be taken
    std::vector<const CScore*> slotRounds; // the ten rounds, oldest to newest
    std::vector<bool> counted;             // per slot: one of the five counted
    int handicap = kNoHandicap;
    bool improves = false;               // the update rule applies (better by 1.0 or more)
    std::int32_t lastHdcp = kNoHandicap; // member handicaps after the update rule
    std::int32_t prevHdcp = kNoHandicap;
};

// First declaration over the checked rounds (date order). A round is taken when it has an FGOLF
// rating above 0 and its two halves are complete enough for a control gross.
CFgolfFirstResult ComputeFgolfFirstDeclaration(const std::vector<const CScore*>& checked);
// Stores the rounds' new FGOLF handicaps and values and sets both member handicaps to the
// declared one; marks the document modified. Rounds not in doc.rounds are ignored.
void ApplyFgolfFirstDeclaration(CGolfDoc& doc, const CFgolfFirstResult& result);

// Revised declaration: the ten newest checked rounds with an FGOLF handicap and differential.
CFgolfRevisedResult ComputeFgolfRevisedDeclaration(const std::vector<const CScore*>& checked,
                                                   const CFGolf& member);
// Applies the update rule to the member data when it improves; marks the document modified.
void ApplyFgolfRevisedDeclaration(CGolfDoc& doc, const CFgolfRevisedResult& result);

// True when the notice that a revised declaration would lower the handicap is due.
bool FgolfNewRoundNotice(const std::vector<const CScore*>& checked, const CFGolf& member);

// Attester name of at most 10 bytes: blanks removed first, then cut.
std::string ShortenAttesterName(std::string_view name);

// One row of a declaration: the round with the course and attester names as written.
struct CDeclarationRow {
    const CScore* round = nullptr;
    std::string course;   // CP932, at most 18 bytes in the dialog
    std::string attester; // CP932, at most 12 bytes in the dialog
};
// Rows with the names the dialogs propose: the shortened course name and the shortened name
// of the round's first companion.
std::vector<CDeclarationRow> DefaultDeclarationRows(const std::vector<const CScore*>& rounds);

// What the declaration dialogs show beside each round and under the rounds before the file is
// written (CP932). The round's date "2024/05/02"; its FGOLF differential "12.3" / "-1.5" (empty
// when none), which for the first declaration is the one the declaration gives it.
std::string DeclarationDateText(const CScore& round);
std::string DeclarationDifferentialText(const CScore& round);
// "申告するハンデ：9.3"; for the revised declaration "改定後のハンデ：9.3（現在 10.5）" and, when
// the handicap does not improve by 1.0, that the registered handicap stays.
std::string FgolfFirstResultText(const CFgolfFirstResult& result);
std::string FgolfRevisedResultText(const CFgolfRevisedResult& result, const CFGolf& member);

// The first declaration file (five rows, all counted) as CP932 bytes with CR LF.
std::string WriteFgolfFirstDeclaration(const CFGolf& member,
                                       const std::vector<CDeclarationRow>& rows, int handicap);
// The revised declaration file (ten rows); member holds the handicaps after the update rule.
std::string WriteFgolfRevisedDeclaration(const CFGolf& member,
                                         const std::vector<CDeclarationRow>& rows,
                                         const std::vector<bool>& counted, int handicap);

} // namespace ll
