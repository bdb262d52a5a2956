/*
 * Holds the one table of the main window's commands, each with its menu text, a "prompt\ntool tip"
 * string, an optional key sequence and an optional icon resource, plus the toolbar's button order,
 * where 0 stands for a separator. Callers look a command up by number with FindCommand, or walk
 * AllCommands in menu order, then split its prompt with CommandPrompt and CommandToolTip. The
 * table's order is the menu order, not number order: kAppend sits between kFileOpen and kFileSave.
 * Every command in kToolbarCommands has an icon in the table, and the four zeros give four
 * separators among fifteen buttons.
 */
#include "app/shell/Commands.h"

namespace ll::app {

// clang-format off
static const CCommandInfo kCommands[] = {
    {cmd::kFileNew, "新規作成(&N)", "新規にﾃﾞｰﾀﾌｧｲﾙを作成します\n新規作成", nullptr, nullptr},
    {cmd::kFileOpen, "開く(&O)...", "既存のﾃﾞｰﾀﾌｧｲﾙを開きます\n開く", "Ctrl+O", nullptr},
    {cmd::kAppend, "追加する(&T)", "別のﾃﾞｰﾀﾌｧｲﾙのｽｺｱを追加します\nﾌｧｲﾙの追加", nullptr, nullptr},
    {cmd::kFileSave, "上書き保存(&S)", "ﾃﾞｰﾀﾌｧｲﾙを上書き保存します\n上書き保存", "Ctrl+S", nullptr},
    {cmd::kFileSaveAs, "名前を付けて保存(&A)...", "ﾃﾞｰﾀﾌｧｲﾙに名前を付けて保存します\n名前を付けて保存", nullptr, nullptr},
    {cmd::kFilePath, "データファイルの確認(&P)", "ﾃﾞｰﾀﾌｧｲﾙの入っている場所を表示します\nﾃﾞｰﾀﾌｧｲﾙの確認", nullptr, nullptr},
    {cmd::kFileSearch, "データファイルの検索(&S)", "ﾃﾞｰﾀﾌｧｲﾙを検索します\nﾃﾞｰﾀﾌｧｲﾙの検索", nullptr, nullptr},
    {cmd::kAutoLoadFile, "自動読込ﾌｧｲﾙの設定(&A)", "起動時に読み込むﾃﾞｰﾀﾌｧｲﾙを設定します\n自動読込ﾌｧｲﾙの設定", nullptr, nullptr},
    {cmd::kImportSbw95, "SBW95(&S)", "SBW95のﾃﾞｰﾀを読み込みます\nSBW95ｲﾝﾎﾟｰﾄ", nullptr, nullptr},
    {cmd::kImportFgwin, "FGWIN(&F)", "FGWINのﾃﾞｰﾀを読み込みます\nFGWINｲﾝﾎﾟｰﾄ", nullptr, nullptr},
    {cmd::kImportFgwin32, "FGWIN32(&3)", "FGWIN32のﾃﾞｰﾀを読み込みます\nFGWIN32ｲﾝﾎﾟｰﾄ", nullptr, nullptr},
    {cmd::kExportCsv, "CSV(&C)", "ﾁｪｯｸしたｽｺｱをCSVﾌｧｲﾙに書き出します\nCSVｴｸｽﾎﾟｰﾄ", nullptr, nullptr},
    {cmd::kFilePrint, "印刷(&P)...", "ﾁｪｯｸしたｽｺｱの一覧を印刷します\n印刷", "Ctrl+P", nullptr},
    {cmd::kFilePrintPreview, "印刷プレビュー(&V)", "印刷ｲﾒｰｼﾞを表示します\n印刷プレビュー", nullptr, nullptr},
    {cmd::kFileSavePdf, "PDFに保存(&D)...", "ﾁｪｯｸしたｽｺｱの一覧をPDFﾌｧｲﾙに保存します\nPDFに保存", nullptr, nullptr},
    {cmd::kFilePageSetup, "ページ設定(&U)", "印刷の余白とﾌﾟﾘﾝﾀを設定します\nページ設定", nullptr, nullptr},
    {cmd::kAppExit, "アプリケーションの終了(&X)", "ｱﾌﾟﾘｹｰｼｮﾝを終了します\n終了", nullptr, nullptr},
    {cmd::kEditUndo, "元に戻す(&U)", "直前の変更を元に戻します\n元に戻す", "Ctrl+Z", ":/resources/icons/undo.svg"},
    {cmd::kEditRedo, "やり直し(&R)", "元に戻した変更をやり直します\nやり直し", "Ctrl+Y", ":/resources/icons/redo.svg"},
    {cmd::kHeaderCustom, "項目の設定(&H)", "一覧に表示する項目を設定します\n項目の設定", nullptr, nullptr},
    {cmd::kScoreColor, "スコア色の設定(&C)", "ｽｺｱの色を設定します\nｽｺｱ色の設定", nullptr, nullptr},
    {cmd::kViewToolbar, "ツール バー(&T)", "ﾂｰﾙ ﾊﾞｰの表示/非表示を切り替えます\nﾂｰﾙ ﾊﾞｰの表示切り替え", nullptr, nullptr},
    {cmd::kViewStatusBar, "ステータス バー(&S)", "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示を切り替えます\nｽﾃｰﾀｽ ﾊﾞｰの表示切り替え", nullptr, nullptr},
    {cmd::kRoundAdd, "新規追加(&A)", "新規にｽｺｱを入力します\nｽｺｱの新規追加", "Ctrl+N", ":/resources/icons/round-add.svg"},
    {cmd::kRoundCorrect, "修正(&C)", "選択したｽｺｱを修正します\nｽｺｱの修正", "Ctrl+C", ":/resources/icons/round-correct.svg"},
    {cmd::kRoundDelete, "削除(&D)", "選択したｽｺｱを削除します\nｽｺｱの削除", "Del", ":/resources/icons/round-delete.svg"},
    {cmd::kCourseDict, "コース辞書の編集(&C)", "ｺｰｽ辞書を編集します\nｺｰｽ辞書の編集", nullptr, nullptr},
    {cmd::kMemberDict, "同伴者辞書の編集(&M)", "同伴者辞書を編集します\n同伴者辞書の編集", nullptr, nullptr},
    {cmd::kClubDict, "クラブ辞書の編集(&G)", "ｸﾗﾌﾞ辞書を編集します\nｸﾗﾌﾞ辞書の編集", nullptr, nullptr},
    {cmd::kSelectCheck, "選択してチェックする(&S)...", "条件を指定してｽｺｱをﾁｪｯｸします\n選択してﾁｪｯｸ", nullptr, ":/resources/icons/select-check.svg"},
    {cmd::kSelectAll, "すべて選択(&A)", "すべての行を選択します\nすべて選択", "Ctrl+A", nullptr},
    {cmd::kSelectInvert, "選択を反転する(&R)", "行の選択を反転します\n選択の反転", "Ctrl+R", nullptr},
    {cmd::kSelectNone, "選択の解除(&E)", "行の選択を解除します\n選択の解除", "Esc", nullptr},
    {cmd::kCheckOff, "チェックをクリアする(&0)", "選択した行(選択がなければ全行)のﾁｪｯｸを外します\nﾁｪｯｸのｸﾘｱ", nullptr, ":/resources/icons/check-off.svg"},
    {cmd::kCheckOn, "チェックをオンにする(&1)", "選択した行(選択がなければ全行)をﾁｪｯｸします\nﾁｪｯｸのｵﾝ", nullptr, ":/resources/icons/check-on.svg"},
    {cmd::kAnalysis, "データ分析(&S)...", "ﾁｪｯｸしたｽｺｱを分析します\nﾃﾞｰﾀ分析", nullptr, ":/resources/icons/analysis.svg"},
    {cmd::kHeadToHead, "対戦成績(&M)...", "同伴者との対戦成績を表示します\n対戦成績", nullptr, ":/resources/icons/head-to-head.svg"},
    {cmd::kRoundSheet, "ラウンドシート(&R)", "ﾗｳﾝﾄﾞｼｰﾄを作成します\nﾗｳﾝﾄﾞｼｰﾄ", nullptr, ":/resources/icons/round-sheet.svg"},
    {cmd::kResultSheet, "成績シート(&E)", "成績ｼｰﾄを作成します\n成績ｼｰﾄ", nullptr, ":/resources/icons/result-sheet.svg"},
    {cmd::kOptions, "オプション(&O)...", "入力補助などのｵﾌﾟｼｮﾝを設定します\nｵﾌﾟｼｮﾝ", nullptr, nullptr},
    {cmd::kJgaUser, "ユーザー情報(&U)...", "JGAのﾕｰｻﾞｰ情報を入力します\nJGAﾕｰｻﾞｰ情報", nullptr, nullptr},
    {cmd::kJgaCalc, "ハンデ計算(&C)...", "JGAﾊﾝﾃﾞｨｷｬｯﾌﾟを計算します\nJGAﾊﾝﾃﾞ計算", nullptr, ":/resources/icons/jga-calc.svg"},
    {cmd::kFgolfUser, "ユーザー情報(&U)...", "FGOLFのﾕｰｻﾞｰ情報を入力します\nFGOLFﾕｰｻﾞｰ情報", nullptr, nullptr},
    {cmd::kFgolfDeclare, "ハンデ申告(&H)...", "FGOLFﾊﾝﾃﾞｨｷｬｯﾌﾟを申告します\nFGOLFﾊﾝﾃﾞ申告", nullptr, ":/resources/icons/fgolf-declare.svg"},
    {cmd::kWhsIndex, "ハンディキャップ インデックス(&I)...", "WHSのﾊﾝﾃﾞｨｷｬｯﾌﾟ ｲﾝﾃﾞｯｸｽを計算し、その内訳を表示します\nWHSﾊﾝﾃﾞｨｷｬｯﾌﾟ ｲﾝﾃﾞｯｸｽ", nullptr, ":/resources/icons/whs-index.svg"},
    {cmd::kHelpIndex, "ヘルプを表示(&H)", "ﾍﾙﾌﾟを表示します\nﾍﾙﾌﾟ", nullptr, nullptr},
    {cmd::kHomePage, "ホームページ(&H)", "ﾎｰﾑﾍﾟｰｼﾞを表示します\nﾎｰﾑﾍﾟｰｼﾞ", nullptr, nullptr},
    {cmd::kSupportMail, "問合せメール(&M)...", "問合せﾒｰﾙを作成します\n問合せﾒｰﾙ", nullptr, nullptr},
    {cmd::kAppAbout, "バージョン情報(&A)...", "ﾌﾟﾛｸﾞﾗﾑ情報、ﾊﾞｰｼﾞｮﾝ、著作権を表示します\nﾊﾞｰｼﾞｮﾝ情報", nullptr, nullptr},
};
// clang-format on

const int kToolbarCommands[19] = {
    cmd::kRoundAdd,
    cmd::kRoundCorrect,
    cmd::kRoundDelete,
    0,
    cmd::kEditUndo,
    cmd::kEditRedo,
    0,
    cmd::kCheckOff,
    cmd::kCheckOn,
    0,
    cmd::kSelectCheck,
    cmd::kAnalysis,
    cmd::kHeadToHead,
    0,
    cmd::kRoundSheet,
    cmd::kResultSheet,
    cmd::kJgaCalc,
    cmd::kFgolfDeclare,
    cmd::kWhsIndex,
};

// The span views the static array, with its size taken from the array's type, so it stays valid
// for the whole run and grows by itself when a row is added.
std::span<const CCommandInfo> AllCommands() {
    return kCommands;
}

// A linear scan over the short table that returns the first row with that number. A number with no
// row, such as kFileMru1 or 0 (the toolbar's separator), gives nullptr, so callers must check
// before they dereference.
const CCommandInfo* FindCommand(int id) {
    // The pointer returned points into static storage, so it never dangles.
    for (const auto& c : kCommands)
        if (c.id == id) return &c;
    return nullptr;
}

// Keeps the text before the first newline, decoded as UTF-8. For "新規にﾃﾞｰﾀﾌｧｲﾙを作成します\n新規作成" that is
// "新規にﾃﾞｰﾀﾌｧｲﾙを作成します"; a prompt with no newline comes back whole.
QString CommandPrompt(const CCommandInfo& info) {
    return QString::fromUtf8(info.prompt).section(QLatin1Char('\n'), 0, 0);
}

// Keeps section 1, the text after the first newline and before any second one, so the example
// above gives "新規作成". A prompt with no newline gives an empty tool tip rather than the status-bar
// text.
QString CommandToolTip(const CCommandInfo& info) {
    return QString::fromUtf8(info.prompt).section(QLatin1Char('\n'), 1, 1);
}

} // namespace ll::app
