// The round sheet: for one course, green and tee, hole-by-hole history of up to three halves,
// and the head-to-head record against up to three companions, as a CP932 text file.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/roundlist/RoundList.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

// What the round sheet dialog hands over (CP932 texts).
struct CRoundSheetChoice {
    std::string course;                // empty: no course chosen
    std::string green;                 // AllGreensText(): any green
    std::string tee;                   // AllTeesText(): any tee
    std::array<std::string, 3> halves; // Front 9, Back 9, Extra 9; empty: no block
    std::array<std::string, 3> groups; // companion slots: group ...
    std::array<std::string, 3> names;  // ... and name; a slot needs both
    bool otherGroups = true;           // also take companions of other groups

    // The choice as the dialog fills it for a course text: any green, any tee, and the first two
    // halves of the dictionary course the text leads to (or "ＯＵＴコース" and "ＩＮコース").
    static CRoundSheetChoice ForCourse(const CourseList& courses, std::string course);

    // Neither a course nor a companion (a slot with both group and name) is chosen: there is
    // nothing to write, and the sheet is refused with NothingChosenMessage().
    bool NothingChosen() const;
};

// What choosing a course in the dialog proposes, as the score sheet does: the green, the tee
// and the halves of the latest round played on exactly that course (the document's rounds are
// in date order); none when no round was played there.
struct CRoundSheetProposal {
    std::string green, tee;
    std::array<std::string, 3> halves; // the round's named halves in order; empty after them

    static std::optional<CRoundSheetProposal> Latest(const std::vector<CScore>& rounds,
                                                     std::string_view course);
};

// "コース、または、同伴者を選択して下さい。" (UTF-8).
const char* NothingChosenMessage();

// "(すべてのグリーン)" and "(すべてのティー)" in CP932: the entries meaning any green or tee.
const std::string& AllGreensText();
const std::string& AllTeesText();

// The dictionary course the dialog's lists are filled from: the first whose name begins with
// text, or nullptr.
const CCourse* ListCourse(const CourseList& courses, std::string_view text);

// The lists of the round sheet dialog for a course text: the greens and tees of the course a
// non-empty text leads to (ListCourse), or the defaults without one, each after the entry meaning
// any; and its halves, or "ＯＵＴコース" and "ＩＮコース".
struct CRoundSheetLists {
    std::vector<std::string> greens; // AllGreensText() first
    std::vector<std::string> tees;   // AllTeesText() first
    std::vector<std::string> halves;

    static CRoundSheetLists For(const CourseList& courses, std::string_view courseText);

    // The entry to select for a kept green or tee: its own when listed, else the first.
    static int GreenTeeIndex(const std::vector<std::string>& list, std::string_view kept);
    // The entry to select for a kept half name in slot 0 to 2: its own when listed, else the
    // slot's default (Front 9 the first entry, Back 9 the second, Extra 9 none); -1 for none.
    static int HalfIndex(const std::vector<std::string>& halves, std::string_view kept, int slot);
};

class CRoundSheet {
  public:
    static constexpr int kKept = 5; // rounds shown per half and per companion

    // One hole (or the half total) of a half slot.
    struct HoleGroup {
        int par = 0;
        int count = 0;     // rounds with strokes on this hole
        long long sum = 0; // strokes; then the average over par (total: the average) x 100
        int lowest = 1000;
        int highest = 0;
        std::array<int, kKept> kept{-1, -1, -1, -1, -1}; // strokes of the first rounds
    };

    struct HalfStats {
        int count = 0; // matching halves
        std::array<std::int32_t, kKept> dates{};
        std::array<HoleGroup, 10> groups; // holes 1 to 9, then the half total
    };

    struct CompanionEntry {
        std::int32_t date = 0;
        std::string course;
        int myScore = -1;
        int theirScore = -1;
    };

    struct CompanionRecord {
        int count = 0;
        int wins = 0;
        int losses = 0;
        int draws = 0;
        std::vector<CompanionEntry> entries; // the first five
    };

    CRoundSheetChoice choice;
    std::array<HalfStats, 3> halves;
    std::array<CompanionRecord, 3> companions;

    static CRoundSheet Compute(const CGolfDoc& doc, const CRoundList& list,
                               const CRoundSheetChoice& choice);

    // The whole file as CP932 bytes with CR LF line ends.
    std::string Text() const;
};

} // namespace ll
