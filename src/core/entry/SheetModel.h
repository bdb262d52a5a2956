// The score sheet's rules without a window: the working copy of one round, what every typed
// value changes, the fill rules of the hole pages, the lists the combos show, the checks on OK
// in their order and the finishing of the round handed back to the caller.
//
// Texts going in and out are CP932 bytes (as the round holds them); messages are UTF-8.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/records/Score.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

// The settings the sheet's rules depend on.
struct CEntryOptions {
    int sheetMode = 0;  // 0 one "Round" page, 1 a page per half
    int scoreMode = 0;  // 1: a typed score is the difference to par
    int inputAuto = 1;  // fairway, bunker, OB and penalties filled on the first mark
    int inputZero = 1;  // a typed score fills unset OB and penalties with 0
    int quickInput = 1; // focus moves on after a complete value
};

// Kinds of value on a hole page.
enum class EHoleRow { Par, Yards, Strokes, Putts, OB, Penalties };

// Where the focus goes after a failed check.
enum class ESheetField {
    None,
    Year,
    Month,
    Day,
    Course,
    Green,
    Tee,
    Group,    // index: companion 0..2
    Name,     // index: companion 0..2
    HalfName, // half
    Par,      // half, index: hole 0..8
    Strokes,  // half, index: hole 0..8
    JgaFront, // JGA page, front combo
    JgaBack,  // JGA page, back combo
    FgolfFront,
    FgolfBack,
};

struct CSheetCheck {
    bool ok = true;
    std::string message; // UTF-8, when not ok
    ESheetField field = ESheetField::None;
    int half = -1;
    int index = -1;
    bool plain = false; // a plain box rather than a warning
};

// What a typed hole value asks of the page.
struct CHoleChange {
    // "コースを先に入力して下さい。" (the value is taken all the same); said once until a half
    // of the sheet gets its name.
    bool warnNoCourse = false;
    bool moveOn = false; // QuickInput: focus to the next field
};

// Read a field's text as the pages do: empty is unset (nullopt); otherwise a signed decimal
// number at the start of the text, 0 when there is none.
std::optional<int> ReadNumber(std::string_view text);
// Play fee with a "," every three digits (and "-" for a negative amount); none gives "".
std::string PlayFeeText(std::int32_t fee);
// Commas removed, read as decimal; empty gives no fee.
std::int32_t ParsePlayFee(std::string_view text);
// Points of a match entry: the same rules as the play fee.
inline std::int32_t ParsePoints(std::string_view text) {
    return ParsePlayFee(text);
}
// The sheet's rate texts.
std::string RatePercentText(int rate);  // "*" for -1, else "%d%"
std::string RecoveryRateText(int rate); // "*", "ParOn" for 0, else low 16 bits "%d%"
std::string SandSaveRateText(int rate); // "*", "No" for 65535 low bits, else "%d%"

// Tenths as the JGA and FGOLF pages show a handicap: "12.5", "+2.5" for negative, "" for none.
std::string HandicapFieldText(int tenths);
// JGA handicap typed: empty none; "+"/"-" first gives minus the number after it x 10; else the
// number x 10, truncated toward zero.
int ParseJgaHandicap(std::string_view text);
// FGOLF handicap typed: the same with 0.5 added before truncation.
int ParseFgolfHandicap(std::string_view text);
// Course rating typed: number x 10 truncated; empty gives -1.
int ParseRating(std::string_view text);
// Rating shown: "%d.%d", empty for -1 (JGA) or for 0 and less (FGOLF, when positiveOnly).
std::string RatingText(int tenths, bool positiveOnly);
// Differential shown: "%d.%d", "-%d.%d" when negative, empty for none.
std::string DifferentialText(int tenths);

// The texts of one row of the match page's list (eight cells).
std::array<std::string, 8> MatchRowTexts(const CScoreMatch& entry, int index);

// The opponent dialog's values and its OK rule.
struct CMatchEntryForm {
    std::string group, name;               // CP932
    std::array<std::string, 3> halfScores; // texts
    std::string total, handicap, points;   // texts
    // Shows an entry (empty texts for unset values).
    static CMatchEntryForm FromEntry(const CScoreMatch& entry);
    // The total written when a half score is typed: the sum of the entered ones, 0 when none.
    std::string SumOfHalves() const;
    // OK: for an entry with index 3 or more takes group, name, half scores and total; for all
    // handicap and points. Then group and name must not be empty.
    CSheetCheck Apply(CScoreMatch& entry, int index) const;
};

class CSheetModel {
  public:
    // The round is a copy made by the caller; a round without course is a new one and takes the
    // club fields of the document's last round.
    CSheetModel(const CGolfDoc& doc, CScore round, CEntryOptions options, int fgolfSex = 0);

    const CGolfDoc& doc;
    CScore round;
    CEntryOptions options;
    int fgolfSex = 0;
    bool modified = false;
    // Hole numbering of each half: 1 = holes 10..18.
    std::array<int, 3> backNine{0, 1, 0};
    // The numbers typed into the date fields (checked on OK).
    int fieldYear = 0, fieldMonth = 0, fieldDay = 0;
    // "コースを先に入力して下さい。" has been asked for and no half has been named since.
    bool noCourseWarned = false;

    // ---- header ----
    // A typed date component replaces that part of the date when it is one the OK check
    // accepts (year 1970..2030, month 1..12, day 1..31); any number is kept for the check.
    void SetYear(std::string_view text);
    void SetMonth(std::string_view text);
    void SetDay(std::string_view text);
    void SetPlayFee(std::string_view text);
    void SetComment(std::string text);
    void SetWeather(int index);
    void SetWind(int index);
    // Choosing a course from the list: copies green and tee of the latest round on it, refills
    // par and yardage of every half and recomputes. Typing only takes the text (TypeCourse).
    void ChooseCourse(std::string name);
    void TypeCourse(std::string name);
    // Choosing a green or tee refills the yardages and recomputes; typing only takes the text.
    void ChooseGreen(std::string name);
    void ChooseTee(std::string name);
    void TypeGreen(std::string name);
    void TypeTee(std::string name);
    // When the green (tee) is empty and the course has greens (tees), the first is taken.
    // Returns true when it took one.
    bool TakeFirstGreen();
    bool TakeFirstTee();
    void SetCompanionGroup(int i, std::string group);
    void SetCompanionName(int i, std::string name);
    // Totals typed at the bottom.
    void SetCompanionTotal(int i, std::string_view text);
    void SetTotal(EHoleRow row, std::string_view text); // Par, Yards, Strokes, Putts

    // ---- lists ----
    std::vector<std::string> CourseList() const;
    std::vector<std::string> GreenList() const;
    std::vector<std::string> TeeList() const;
    std::vector<std::string> HalfList() const;
    std::vector<std::string> GroupList() const;
    std::vector<std::string> NameList(int companion) const;
    std::vector<std::string> ClubList(int category) const;

    // ---- hole pages ----
    CScoreHalf& Half(int h) { return round.halves[h]; }
    const CScoreHalf& Half(int h) const { return round.halves[h]; }
    // A half chosen from the list: name, par, yardage, numbering flag, recompute.
    void ChooseHalf(int h, std::string name);
    void TypeHalf(int h, std::string name);
    // Dictionary values into the half (through the same change handling as typed values).
    void RefillPar(int h);
    void RefillYards(int h);
    // A typed value of a hole; player 0 is the player, 1..3 companions.
    CHoleChange SetHoleValue(int h, EHoleRow row, int player, int hole, std::string_view text);
    // The text a hole field shows (score relative to par with ScoreMode on).
    std::string HoleText(int h, EHoleRow row, int player, int hole) const;
    std::string TotalText(int h, EHoleRow row, int player) const;
    void ClickFairway(int h, int hole);
    void ClickBunker(int h, int hole);
    void ResetFairway(int h);
    void ResetBunker(int h);
    void SetHoleComment(int h, int entry, std::string text); // entry 0 the half, 1..9 holes
    // Round page: a companion's half total typed directly (companions without hole scores).
    void SetCompanionHalfTotal(int h, int companion, std::string_view text);
    void ToggleNumbering(int h) { backNine[h] = backNine[h] ? 0 : 1; }
    // First hole number shown for a half (1 or 10).
    int FirstHoleNumber(int h) const { return backNine[h] ? 10 : 1; }

    // ---- JGA and FGOLF pages ----
    void SetJgaHalves(int a, int b);
    void SetJgaCard(bool on);
    void SetJgaHandicap(std::string_view text);
    void SetJgaRating(std::string_view text);
    void SetFgolfHalves(int a, int b);
    void SetFgolfYardage(std::string_view text);
    void SetFgolfHandicap(std::string_view text);

    // ---- OK ----
    // The checks in order; a passing half check fills unset OB and penalties as on OK. A half
    // without a name fails when all nine scores are entered, or when it holds any value and a
    // later half is named. With the round page (SheetMode 0) a named third half is checked
    // after the two it shows.
    CSheetCheck CheckHeader() const;
    CSheetCheck CheckHalf(int h, bool withCompanions);
    CSheetCheck Validate();
    // Cuts the halves after the last named one and recomputes the totals.
    void Finish();
    // The numbering flags handed to AddRoundToDictionaries (one per remaining half).
    std::vector<int> HoleNumberFlags() const;

    // Round values after a change of strokes or par (totals, JGA, FGOLF control gross).
    void RecomputeAfterStrokes();
    // Round values after a change of course, green, tee, half or yardage.
    void RecomputeAfterCourse();

  private:
    // Whether a half after h has a name (so h stays in the round on OK).
    bool NamedAfter(int h) const;
    // Whether any value, total or comment of the half is entered.
    static bool HoldsValues(const CScoreHalf& half);
    void FillUnset(int h, EHoleRow row, int player);
    void CompanionFromHalf(int h, int companion);
    bool HalfNamed(int h) const { return !round.halves[h].name.empty(); }
};

} // namespace ll
