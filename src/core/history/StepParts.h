// The generic parts of undo steps. Each keeps the least its change needs to be reversed and
// works on whole values (a whole round, a whole dictionary), so that it does not depend on how
// a round or a dictionary is laid out inside:
//
//   CRoundsPart      rounds removed or inserted, with their lines (place, check, selection)
//   CRoundValuesPart rounds changed in place: the other value of each (swapped on undo/redo)
//   CRoundTextsPart  the name fields a rename rewrote: field, old and new text, round indices
//   CChecksPart      the rounds whose line's check mark turned over
//   CDocDataPart     the other value of a dictionary or of the JGA / FGOLF user data
//   CContentsPart    the whole contents (an import replaces everything)
//
// Round indices are those of the document at the moment the part is undone or redone; the
// history runs its steps strictly in order, so they always match.
#pragma once

#include "core/history/UndoHistory.h"
#include "core/records/RoundTexts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ll {

// About how many bytes a round occupies, counting its own lists.
std::size_t RoundBytes(const CScore& round);
std::size_t StringBytes(const std::string& s);
std::size_t TextBytes(const CText& t);
std::size_t CoursesBytes(const CourseList& courses);
std::size_t MembersBytes(const MemberList& members);
std::size_t ClubsBytes(const CClub& clubs);

// ---- rounds removed or inserted -------------------------------------------------------------

// A round outside the document with its line: round index and line position it has in the
// document (position -1: it has no line).
struct CRoundRecord {
    int round = -1;
    int position = -1;
    CListLine line;
    CScore score;
};

// Moves the rounds at the records' indices (ascending, distinct) out of the document, with
// their lines; fills each record's position, line and score. The other lines keep their order,
// checks and selection, with their round indices renumbered. Linear in the rounds and lines.
void TakeRounds(CDocTarget& target, std::vector<CRoundRecord>& records);
// Puts taken rounds back: each record's round goes to its index and its line to its position
// (both as they were when taken). The lines put back are selected, all others unselected.
// The records' scores are moved from. Linear in the rounds and lines.
void PutRounds(CDocTarget& target, std::vector<CRoundRecord>& records);

class CRoundsPart : public CStepPart {
  public:
    enum class EKind { Removed, Inserted };
    // Removed: the records hold the taken rounds. Inserted: the rounds are in the document at
    // the records' indices (scores empty); bytes is what they hold.
    CRoundsPart(EKind kind, std::vector<CRoundRecord> records, std::size_t bytes);
    void Undo(CDocTarget& target) override;
    void Redo(CDocTarget& target) override;
    std::size_t Bytes() const override;
    std::size_t Count() const { return records_.size(); }

  private:
    EKind kind_;
    std::vector<CRoundRecord> records_; // ascending by round
    std::size_t bytes_;
};

// ---- rounds changed in place ----------------------------------------------------------------

class CRoundValuesPart : public CStepPart {
  public:
    // Each entry: a round index and the round's value before the change.
    explicit CRoundValuesPart(std::vector<std::pair<int, CScore>> before);
    void Undo(CDocTarget& target) override { Swap(target); }
    void Redo(CDocTarget& target) override { Swap(target); }
    std::size_t Bytes() const override;

  private:
    void Swap(CDocTarget& target);
    std::vector<std::pair<int, CScore>> other_;
    std::size_t bytes_ = 0;
};

// ---- name fields of rounds ------------------------------------------------------------------

class CRoundTextsPart : public CStepPart {
  public:
    // The rounds (ascending) whose field slot changed from oldText to newText.
    struct CGroup {
        RoundTextSlot slot = 0;
        CText oldText;
        CText newText;
        std::vector<std::uint32_t> rounds;
    };
    explicit CRoundTextsPart(std::vector<CGroup> groups);
    // Both directions select exactly the lines of the rounds changed, as the rename did.
    void Undo(CDocTarget& target) override { Write(target, false); }
    void Redo(CDocTarget& target) override { Write(target, true); }
    std::size_t Bytes() const override;
    const std::vector<CGroup>& Groups() const { return groups_; }

  private:
    void Write(CDocTarget& target, bool toNew);
    std::vector<CGroup> groups_;
};

// ---- check marks ----------------------------------------------------------------------------

class CChecksPart : public CStepPart {
  public:
    // The rounds whose line's check turned over.
    explicit CChecksPart(std::vector<int> rounds);
    void Undo(CDocTarget& target) override { Flip(target); }
    void Redo(CDocTarget& target) override { Flip(target); }
    std::size_t Bytes() const override;

  private:
    void Flip(CDocTarget& target);
    std::vector<int> rounds_;
};

// ---- dictionaries and user data -------------------------------------------------------------

// The other value of each part it holds; undo and redo swap them with the document's.
class CDocDataPart : public CStepPart {
  public:
    std::optional<CourseList> courses;
    std::optional<MemberList> members;
    std::optional<CClub> clubs;
    std::optional<CJga> jga;
    std::optional<CFGolf> fgolf;

    bool Empty() const { return !courses && !members && !clubs && !jga && !fgolf; }
    void Undo(CDocTarget& target) override { Swap(target); }
    void Redo(CDocTarget& target) override { Swap(target); }
    std::size_t Bytes() const override;

  private:
    void Swap(CDocTarget& target);
};

// ---- whole contents -------------------------------------------------------------------------

// Rounds, dictionaries, user data and lines of the other state; undo and redo swap them with
// the document's (no copy is made). The path name stays as it is.
class CContentsPart : public CStepPart {
  public:
    // Moves the document's contents into the part, leaving the document empty (no default
    // groups; the user data are copied, not moved, so that a replacing command starts from
    // them).
    explicit CContentsPart(CDocTarget& target);
    void Undo(CDocTarget& target) override { Swap(target); }
    void Redo(CDocTarget& target) override { Swap(target); }
    std::size_t Bytes() const override { return bytes_; }

  private:
    void Swap(CDocTarget& target);
    std::vector<CScore> rounds_;
    CourseList courses_;
    MemberList members_;
    CClub clubs_;
    CJga jga_;
    CFGolf fgolf_;
    std::vector<CListLine> lines_;
    std::size_t bytes_ = 0;
};

} // namespace ll
