/*
 * Builds the per-page texts of the companion and club editors from one kind word, and fills names
 * and numbers into the shared patterns, converting the names from CP932 to UTF-8 as they go in.
 */
#include "core/dictionaries/MemberClubTexts.h"

#include "core/records/Club.h"
#include "core/text/Cp932.h"

namespace ll {

namespace {

// The family of texts for one kind of entry ("グループ", "名前").
CNamePageTexts KindTexts(const std::string& kind, std::string_view questionTail) {
    CNamePageTexts t;
    t.kind = kind;
    t.addCaption = kind + "の追加";
    t.addPrompt = "追加したい" + kind + "を入力して下さい。";
    t.modifyNoSelection = "修正したい" + kind + "を選択して下さい。";
    t.modifyCaption = kind + "の修正";
    t.modifyPrompt = "修正したい" + kind + "を入力して下さい。";
    // The two '%s' stay in the text so that FillNames can put in the old and new names.
    t.modifyQuestion = "'%s' を '%s' に置き換えますか？\n(" + std::string(questionTail) + ")";
    t.deleteNoSelection = "削除したい" + kind + "を選択して下さい。";
    t.moveNoSelection = "移動したい" + kind + "を選択して下さい。";
    t.blankName = kind + "を入力して下さい。";
    return t;
}

} // namespace

CNamePageTexts GroupPageTexts() {
    return KindTexts("グループ", "スコアデータのグループも置換されます");
}

CNamePageTexts MemberNamePageTexts() {
    return KindTexts("名前", "スコアデータの同伴者も置換されます");
}

CNamePageTexts ClubPageTexts(int category) {
    // The category names the add, no-selection and move texts; modifying asks for "名前".
    CNamePageTexts t =
        KindTexts(CClub::CategoryName(category), "スコアデータのクラブも置換されます");
    // The club page overrides only the modify caption and prompt; every other text keeps the
    // category name.
    t.modifyCaption = "名前の修正";
    t.modifyPrompt = "修正したい名前を入力して下さい。";
    return t;
}

std::string FillNames(std::string_view pattern, std::initializer_list<std::string_view> cp932) {
    std::string out;
    auto arg = cp932.begin();
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        std::size_t at = pattern.find("%s", pos);
        // Filling stops at the first missing '%s' or when the names run out, and the rest of the
        // pattern is copied as it stands, so surplus names are dropped and surplus '%s' stay
        // literal.
        if (at == std::string_view::npos || arg == cp932.end()) break;
        out.append(pattern.substr(pos, at - pos));
        out += text::Cp932ToUtf8(*arg++);
        pos = at + 2;
    }
    out.append(pattern.substr(std::min(pos, pattern.size())));
    return out;
}

std::string FillNumber(std::string_view pattern, int number) {
    std::string out(pattern);
    std::size_t at = out.find("%d");
    if (at != std::string::npos) out.replace(at, 2, std::to_string(number));
    return out;
}

std::string ReplacedReport(int rounds, std::string_view oldName) {
    // A count of zero or below gives the not-found text.
    if (rounds > 0) return FillNumber(kNameReplaced, rounds);
    return FillNames(kNameNotFound, {oldName});
}

} // namespace ll
