// The texts of the companion and club dictionary editors (UTF-8). In the patterns "%s" stands
// for a name and "%d" for a number; FillNames and FillNumber put them in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ll {

// The texts that differ between the pages of the editors.
struct CNamePageTexts {
    std::string kind;              // "グループ" (names the undo steps: kind + "の削除")
    std::string addCaption;        // "グループの追加"
    std::string addPrompt;         // "追加したいグループを入力して下さい。"
    std::string modifyNoSelection; // "修正したいグループを選択して下さい。"
    std::string modifyCaption;     // "グループの修正"
    std::string modifyPrompt;      // "修正したいグループを入力して下さい。"
    std::string modifyQuestion; // "'%s' を '%s' に置き換えますか？\n(...も置換されます)"
    std::string deleteNoSelection; // "削除したいグループを選択して下さい。"
    std::string moveNoSelection;   // "移動したいグループを選択して下さい。"
    std::string blankName; // "グループを入力して下さい。" (a name of blanks only)
};

CNamePageTexts GroupPageTexts();
CNamePageTexts MemberNamePageTexts();
// The page of club category 0..7 (its category name in the texts).
CNamePageTexts ClubPageTexts(int category);

inline constexpr std::string_view kNameDuplicate = "すでに登録済みです : '%s'";
inline constexpr std::string_view kNameSame = "同じ名前です : '%s'";
// "(非登録)" typed as a group name.
inline constexpr std::string_view kNameReservedGroup = "'%s' はグループ名に使えません。";
inline constexpr std::string_view kNameProgramError = "プログラムエラー";
inline constexpr std::string_view kNameReplaced = "%d 件のデータを置換しました。";
inline constexpr std::string_view kNameNotFound = "データが見つかりませんでした : '%s'";
inline constexpr std::string_view kNameDeleteQuestion = "'%s' を削除します。よろしいですか？";
inline constexpr std::string_view kNameSortQuestion = "ソーティングします。よろしいですか？";

inline constexpr std::string_view kMemberCaption = "同伴者辞書編集";
inline constexpr std::string_view kMemberGroupsTab = "ｸﾞﾙｰﾌﾟ";
inline constexpr std::string_view kMemberNamesTab = "名前";
inline constexpr std::string_view kMemberGroupsLabel = "グループ登録数 : %d";
inline constexpr std::string_view kMemberNamesLabel = "【%s】 登録数 : %d";
inline constexpr std::string_view kMemberNoGroup = "先に、グループを選択して下さい。";
inline constexpr std::string_view kMemberRebuildQuestion =
    "いったん同伴者辞書を全て削除して、\nもう一度ｽｺｱﾃﾞｰﾀから再構築します。\nよろしいですか？";
inline constexpr std::string_view kGroupMoveNoSelection =
    "ｸﾞﾙｰﾌﾟ移動させたい名前を選択して下さい。";
inline constexpr std::string_view kGroupMoveCaption = "ｸﾞﾙｰﾌﾟ移動";
inline constexpr std::string_view kGroupMoveNote = "移動先のｸﾞﾙｰﾌﾟを選択して下さい。";
inline constexpr std::string_view kGroupMoveSame = "同じグループです : '%s'";
inline constexpr std::string_view kGroupMoveQuestion =
    "'%s' を '%s' から '%s' に移動しますか？\n(スコアデータのグループも置換されます)";

inline constexpr std::string_view kClubCaption = "クラブ辞書編集";
inline constexpr std::string_view kClubRebuildQuestion =
    "いったんクラブ辞書を全て削除して、\nもう一度スコアデータから再構築します。\nよろしいですか？";

// Puts the names (CP932 bytes) in place of the "%s" of the pattern, in order, as UTF-8. A name
// is never scanned again, so a "%s" inside a name stays as it is.
std::string FillNames(std::string_view pattern, std::initializer_list<std::string_view> cp932);
// Puts the number in place of the first "%d".
std::string FillNumber(std::string_view pattern, int number);

// The report of a rename or a group move: "%d 件のデータを置換しました。", or "データが見つかり
// ませんでした : '%s'" with the old name (CP932) when no round changed.
std::string ReplacedReport(int rounds, std::string_view oldName);

} // namespace ll
