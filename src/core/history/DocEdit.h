// Records one undo step while a command changes the document.
//
// Say first what the command will change, run the command (the dictionary command objects, the
// document's operations, an import...), then Finish gives the step holding only what really
// changed. Parts of the document are kept as copies taken beforehand and compared afterwards;
// rounds removed or inserted go through the edit or are reported to it, so that no copy of the
// round array is ever needed:
//
//     CDocEdit edit(target, "コースの修正");
//     edit.KeepCourses();
//     edit.WatchRoundTexts(oldName);
//     op.Apply(doc, list);
//     history.Push(edit.Finish());
//
// Copies of rounds and the watched texts are compared (and become parts) when a structural
// change goes through the edit and at Finish, so they always refer to the round indices of
// their moment.
#pragma once

#include "core/history/StepParts.h"

#include <optional>
#include <string>
#include <vector>

namespace ll {

class CDocEdit {
  public:
    CDocEdit(CDocTarget target, std::string name);
    CDocEdit(CGolfDoc& doc, CRoundList& list, std::string name)
        : CDocEdit(CDocTarget{doc, list}, std::move(name)) {}

    CGolfDoc& Doc() { return target_.doc; }
    CRoundList& List() { return target_.list; }
    void SetName(std::string name) { name_ = std::move(name); }
    // False for a change the data file does not keep (see CUndoStep).
    void SetChangesFile(bool changes) { changesFile_ = changes; }

    // ---- copies of whole parts (small); a part that did not change adds nothing ----
    void KeepCourses();
    void KeepMembers();
    void KeepClubs();
    void KeepDictionaries(); // the three above
    void KeepJga();
    void KeepFGolf();

    // ---- rounds changed in place ----
    // The round at index as it is now; at the end it is kept when it changed.
    void KeepRound(int index);
    // Every round (for a change over all of them); only those that changed are kept.
    void KeepAllRounds();
    // The name fields (see ForEachRoundText) of every round that hold this text now: a rename
    // rewrites them. Only the fields that changed are kept: the field, the old and the new
    // text once, and the indices of the rounds. Nothing else of the rounds is watched: a
    // command that also changes other fields of the rounds keeps them with KeepRound or
    // KeepAllRounds.
    // kinds: the kinds of fields the command can rewrite (RoundTextBit), all when not given.
    void WatchRoundTexts(std::string text, std::uint32_t kinds = kAllRoundTexts);
    // The check marks of the lines as they are now; the lines whose mark turned over are kept.
    void KeepChecks();
    // The command turned over the check marks of these rounds' lines itself.
    void ChecksFlipped(std::vector<int> rounds);

    // ---- rounds removed or inserted ----
    // Removes the rounds at these indices with their lines (the other lines keep their order
    // and checks). Returns the number removed.
    int RemoveRounds(std::vector<int> indices);
    // The rounds now at these indices were just inserted by the command, with their lines.
    void RoundsInserted(std::vector<int> indices);
    // The command inserted rounds one after another, each at the index given (as the array was
    // at that moment), as an append does; their lines are in place.
    void RoundsInsertedOneByOne(const std::vector<int>& insertedAt);
    // Moves the whole contents (rounds, dictionaries, lines) out of the document before a
    // command that replaces them; the user data stay in the document for the command to
    // change. The path name stays.
    void TakeContents();

    // The step (empty when nothing changed). The edit is spent afterwards.
    CUndoStep Finish();

  private:
    struct CWatch {
        std::string text;
        std::vector<std::uint32_t> rounds; // ascending
        std::vector<std::uint32_t> first;  // index into fields of each round's first field
        std::vector<RoundTextSlot> fields;
    };
    // Turns the pending copies of rounds, texts and checks into parts.
    void CloseRoundCopies();

    CDocTarget target_;
    std::string name_;
    bool changesFile_ = true;
    CUndoStep step_;
    std::optional<CourseList> courses_;
    std::optional<MemberList> members_;
    std::optional<CClub> clubs_;
    std::optional<CJga> jga_;
    std::optional<CFGolf> fgolf_;
    std::vector<std::pair<int, CScore>> keptRounds_;
    std::optional<std::vector<CScore>> allRounds_;
    std::vector<CWatch> watches_;
    std::optional<std::vector<signed char>> checks_; // by round: 1 checked, 0 not, -1 no line
    std::vector<int> flipped_;
};

// "name (N件)": the step names of changes that count rounds.
std::string CountedStepName(std::string_view name, int count);

// Step names (UTF-8) of the document's own commands.
namespace step {
inline constexpr std::string_view kRoundAdd = "ラウンドの追加";
inline constexpr std::string_view kRoundCorrect = "ラウンドの修正";
inline constexpr std::string_view kRoundDelete = "ラウンドの削除";
inline constexpr std::string_view kCheckOn = "チェックをオン";
inline constexpr std::string_view kCheckOff = "チェックのクリア";
inline constexpr std::string_view kCheckToggle = "チェックの切り替え";
inline constexpr std::string_view kSelectCheck = "選択してチェック";
inline constexpr std::string_view kAppend = "ファイルの追加";
inline constexpr std::string_view kImport = "インポート";
inline constexpr std::string_view kCourseRebuild = "コース辞書の再構築";
inline constexpr std::string_view kMemberRebuild = "同伴者辞書の再構築";
inline constexpr std::string_view kClubRebuild = "クラブ辞書の再構築";
inline constexpr std::string_view kGroupMove = "グループ移動";
inline constexpr std::string_view kJgaUser = "JGAユーザー情報";
inline constexpr std::string_view kFgolfUser = "FGOLFユーザー情報";
inline constexpr std::string_view kFgolfDeclare = "FGOLFハンデ申告";
// The list operations of the dictionary editors: kind + suffix ("コース" + "の削除").
inline constexpr std::string_view kAddSuffix = "の追加";
inline constexpr std::string_view kRenameSuffix = "の修正";
inline constexpr std::string_view kDeleteSuffix = "の削除";
inline constexpr std::string_view kMoveSuffix = "の移動";
inline constexpr std::string_view kSortSuffix = "の並べ替え";
} // namespace step

} // namespace ll
