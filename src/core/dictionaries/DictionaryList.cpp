/*
 * Implements the non-template helpers of the dictionary list family: the index a move lands on,
 * the blank-name test on CP932 bytes, and the message texts, which join fixed phrases with the
 * page's kind and with names wrapped in single quotes.
 */
#include "core/dictionaries/DictionaryList.h"

namespace ll::dict {

// An index outside the list comes back unchanged, so the caller sees no move; with size 5, Down
// from 4 stays 4 and Up from 0 stays 0.
int MoveTarget(int index, int size, EMove move) {
    if (index < 0 || index >= size) return index;
    switch (move) {
    case EMove::Top:
        return 0;
    case EMove::Up:
        return index > 0 ? index - 1 : index;
    case EMove::Down:
        return index + 1 < size ? index + 1 : index;
    }
    return index;
}

bool IsBlankName(std::string_view s) {
    // An empty name is not blank, which leaves the empty case to the callers' own Empty status.
    if (s.empty()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' || s[i] == '\t') continue;
        // This two-byte pair counts as one blank, so both bytes are skipped; a lone lead byte at
        // the end falls through and makes the name non-blank.
        if (s[i] == '\x81' && i + 1 < s.size() && s[i + 1] == '\x40') {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

namespace {

std::string Quoted(std::string_view name) {
    std::string s = "'";
    s += name;
    s += "'";
    return s;
}

} // namespace

std::string CListTexts::AddCaption() const {
    return kind + "の追加";
}
std::string CListTexts::AddPrompt() const {
    return "追加したい" + kind + "を入力して下さい。";
}
std::string CListTexts::ModifyCaption() const {
    return kind + "の修正";
}
std::string CListTexts::ModifyPrompt() const {
    return "修正したい" + kind + "を入力して下さい。";
}
std::string CListTexts::ModifyNoSelection() const {
    return "修正したい" + kind + "を選択して下さい。";
}
std::string CListTexts::DeleteNoSelection() const {
    return "削除したい" + kind + "を選択して下さい。";
}
std::string CListTexts::MoveNoSelection() const {
    return "移動したい" + kind + "を選択して下さい。";
}
std::string CListTexts::ConfirmRename(std::string_view oldName, std::string_view newName) const {
    return Quoted(oldName) + " を " + Quoted(newName) + " に置き換えますか？\n(スコアデータの" +
           kind + "も置換されます)";
}
std::string CListTexts::Replaced(int count) {
    return std::to_string(count) + " 件のデータを置換しました。";
}
std::string CListTexts::NotFound(std::string_view oldName) {
    return "データが見つかりませんでした : " + Quoted(oldName);
}
std::string CListTexts::AlreadyExists(std::string_view name) {
    return "すでに登録済みです : " + Quoted(name);
}
std::string CListTexts::SameName(std::string_view name) {
    return "同じ名前です : " + Quoted(name);
}
std::string CListTexts::ConfirmDelete(std::string_view name) {
    return Quoted(name) + " を削除します。よろしいですか？";
}
std::string CListTexts::BlankName() const {
    return kind + "を入力して下さい。";
}
std::string CListTexts::ConfirmSort() {
    return "ソーティングします。よろしいですか？";
}
std::string CListTexts::ProgramError() {
    return "プログラムエラー";
}

} // namespace ll::dict
