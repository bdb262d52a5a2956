// The conditions of the selection dialog (one per page, all kept while the program runs) and
// the test of a round against the chosen one. Texts are CP932.
#pragma once

#include "core/records/Score.h"
#include "core/selection/TextFold.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ll {

enum class ESelectType { Period, Course, Score, Member, Text };

// How a row's new check state follows from the match: All = checked exactly when it matches,
// And = matches and was checked, Or = matches or was checked, Not = was checked and does not
// match.
enum class ESelectMethod { All, And, Or, Not };

// The radio buttons of the period page.
enum class EPeriodChoice { ThisYear, LastYear, LastAndThisYear, Specified };

// Score page radio buttons: "70台", "80台", "90台", "100以上" (from, to).
inline constexpr std::array<std::array<int, 2>, 4> kScoreRanges{
    {{70, 79}, {80, 89}, {90, 99}, {100, 999}}};

// Wildcard entries of the combo boxes (UTF-8); a field holding one of them is "any" (nullopt
// in the condition).
inline constexpr std::string_view kAllCourses = "(すべてのコース)";
inline constexpr std::string_view kAllGreens = "(すべてのグリーン)";
inline constexpr std::string_view kAllHalves = "(すべてのハーフ)";
inline constexpr std::string_view kAllTees = "(すべてのティー)";
inline constexpr std::string_view kAllGroups = "(すべてのグループ)";
inline constexpr std::string_view kAllMembers = "(すべての同伴者)";
// The lists the course page offers when the course is not in the dictionary (UTF-8).
inline constexpr std::array<std::string_view, 2> kDefaultGreens{"ベント", "コーライ"};
inline constexpr std::array<std::string_view, 2> kDefaultHalves{"ＯＵＴコース", "ＩＮコース"};
inline constexpr std::array<std::string_view, 4> kDefaultTees{"バック", "レギュラー", "フロント",
                                                              "レディース"};

struct CSelectCondition {
    ESelectType type = ESelectType::Period;

    // Period: MakeDateKey(fromYear, fromMonth, 1) <= date <= MakeDateKey(toYear, toMonth, 31).
    int fromYear = 2000, fromMonth = 1, toYear = 2000, toMonth = 12;

    // Course: each given field must occur (names folded) in the round's field; the half in the
    // name of at least one half. nullopt = any.
    std::optional<std::string> course, green, half, tee;

    // Score: from <= Score72 <= to.
    int scoreFrom = 70, scoreTo = 79;

    // Companion: an entry (0..2, or every entry with otherGroups) whose group and name contain
    // the given ones (names folded). nullopt = any.
    std::optional<std::string> group, name;
    bool otherGroups = false;

    // Text: occurs in a text field of the round (comment, course, green, tee, diary, the
    // halves' names and comments, the companions' groups and names), folded as chosen.
    std::string text;
    CTextFold textFold;

    // The period of a radio button ("指定" leaves the fields as they are).
    void SetPeriod(EPeriodChoice choice, int thisYear);
    // The radio button that gives the current period ("指定" when none does).
    EPeriodChoice PeriodChoice(int thisYear) const;
};

// "This year" of the period page: the current year, the year before in January with
// "YearChange" on.
int SelectThisYear(const CDate& today, int yearChange);

// A condition prepared for testing many rounds (its texts folded once).
class CSelectMatcher {
  public:
    explicit CSelectMatcher(const CSelectCondition& condition);
    bool Matches(const CScore& round) const;

  private:
    // True when the folded field holds the folded needle (always for nullopt: "any").
    bool FieldHas(std::string_view field, const std::optional<std::string>& folded,
                  const CTextFold& fold) const;
    bool TextIn(std::string_view field) const;
    CSelectCondition c_;
    std::optional<std::string> course_, green_, half_, tee_, group_, name_;
    std::string text_;
    bool textFolds_ = false;
    // Folded field, reused from one field to the next (no allocation per field). A matcher
    // is used by one thread at a time.
    mutable std::string scratch_;
};

} // namespace ll
