/*
 * Maps each handicap message id to its fixed UTF-8 text through a small table that is searched in
 * order.
 */
#include "core/handicap/HandicapMessages.h"

namespace ll {

namespace {

struct CMessageEntry {
    EHandicapMessage id;
    const char* text;
};

// Lookup compares ids rather than positions, so the order of the entries does not matter. A
// repeated id would only ever return its first text.
constexpr CMessageEntry kMessages[] = {
    {EHandicapMessage::JgaTooFewRounds,
     "ＪＧＡハンディキャップ計算には、【コースレートが入ったスコアカード】が１０ラウンド以上必要"
     "です。\nスコアシートのＪＧＡ項目で、コースレートを入力して下さい。"},
    {EHandicapMessage::JgaNoCardInWindow,
     "過去２年以内のスコアカードがありません。\n２年を経過したカードも計算に使うには、"
     "「2年を経過したｶｰﾄﾞも対象に含める」をチェックして下さい。"},
    {EHandicapMessage::FgolfFirstTooFewRounds,
     "FGOLFハンディキャップ計算には、【総距離が入ったスコアカード】が５ラウンド以上必要です。\n"
     "スコアシートのFGOLF項目で、距離を入力して下さい。"},
    {EHandicapMessage::FgolfRevisedTooFewRounds,
     "FGOLFハンディキャップ改定申告には、スコアカードが【１０ラウンド】必要です。\n\n"
     "カードが１０枚たまるまでお待ち下さい。"},
    {EHandicapMessage::CannotCreateFile, "ファイルを作成出来ません!!"},
    {EHandicapMessage::FgolfNewRoundNotice,
     "おめでとうございます。ハンデがアップします。\n\nメニューのｵﾌﾟｼｮﾝ(O)から、ハンデ申告が出来ま"
     "す。"},
    {EHandicapMessage::ChooseDifferentHalves, "違うコースを選択して下さい。"},
    {EHandicapMessage::ChoosePlayedHalf, "プレイしたコースを選択して下さい。"},
};

} // namespace

const char* HandicapMessage(EHandicapMessage id) {
    for (const auto& m : kMessages)
        if (m.id == id) return m.text;
    // An id without an entry gives an empty text rather than a null pointer, so callers can print
    // the result directly.
    return "";
}

} // namespace ll
