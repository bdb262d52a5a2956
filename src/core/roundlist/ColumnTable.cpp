/*
 * Defines the column table, indexed by kind, and the lookups built on it. Titles are stored as
 * UTF-8 literals. CSjisTitles converts every title and short title to CP932 once, on first use,
 * and ColumnTitle and ColumnShortTitle hand out references into that cache. ColumnKindOfKey maps a
 * settings key back to a kind, ignoring ASCII case and resolving three older keys first.
 */
#include "core/roundlist/ColumnTable.h"

#include "core/text/Cp932.h"

namespace ll {

namespace {
// Short aliases so each table row fits on one line.
constexpr EColumnAlign L = EColumnAlign::Left;
constexpr EColumnAlign R = EColumnAlign::Right;
constexpr EColumnAlign C = EColumnAlign::Center;
} // namespace

// Row k describes kind k, so the named EColumnKind values must agree with this order. Inserting or
// reordering a row shifts every later kind.
const std::array<CColumnInfo, kColumnCount> kColumnTable{{
    {"ColumnNo", "No", "No", 54, C},
    {"ColumnDate", "日付", "日付", 86, L},
    {"ColumnWeather", "天候", "天候", 68, L},
    {"ColumnWind", "風", "風", 40, L},
    {"ColumnComment", "コメント", "ｺﾒﾝﾄ", 160, L},
    {"ColumnCourse", "コース", "コース", 160, L},
    {"ColumnGreen", "グリーン", "ｸﾞﾘｰﾝ", 52, L},
    {"ColumnTee", "ティーグラウンド", "ﾃｨｰ", 62, L},
    {"ColumnPar", "パー", "Par", 40, R},
    {"ColumnYard", "ヤード", "Yard", 46, R},
    {"ColumnTotalScore", "合計スコア", "ｽｺｱ", 40, R},
    {"ColumnTotalPutt", "合計パット", "ﾊﾟｯﾄ", 40, R},
    {"ColumnTotalOB", "合計ＯＢ", "OB", 34, R},
    {"ColumnTotalPena", "合計ペナ", "ﾍﾟﾅ", 34, R},
    {"ColumnTotalBunker", "合計バンカー", "ﾊﾞﾝｶｰ", 46, R},
    {"ColumnScore72", "ﾊﾟｰ72換算スコア", "ｽｺｱ72", 48, R},
    {"ColumnPutt18", "18ﾎｰﾙ換算パット", "ﾊﾟｯﾄ18", 48, R},
    {"ColumnOB18", "18ﾎｰﾙ換算ＯＢ", "OB18", 42, R},
    {"ColumnPena18", "18ﾎｰﾙ換算ペナ", "ﾍﾟﾅ18", 42, R},
    {"ColumnBunker18", "18ﾎｰﾙ換算バンカー", "ﾊﾞﾝｶ18", 50, R},
    {"ColumnFrontName", "前半コース", "前半", 88, L},
    {"ColumnFrontScore", "前半スコア", "前ｽｺｱ", 48, R},
    {"ColumnFrontPutt", "前半パット", "前ﾊﾟｯﾄ", 48, R},
    {"ColumnFrontOB", "前半ＯＢ", "前OB", 42, R},
    {"ColumnFrontPena", "前半ペナ", "前ﾍﾟﾅ", 42, R},
    {"ColumnFrontBunker", "前半バンカー", "前ﾊﾞﾝｶ", 50, R},
    {"ColumnBackName", "後半コース", "後半", 88, L},
    {"ColumnBackScore", "後半スコア", "後ｽｺｱ", 48, R},
    {"ColumnBackPutt", "後半パット", "後ﾊﾟｯﾄ", 48, R},
    {"ColumnBackOB", "後半ＯＢ", "後OB", 42, R},
    {"ColumnBackPena", "後半ペナ", "後ﾍﾟﾅ", 42, R},
    {"ColumnBackBunker", "後半バンカー", "後ﾊﾞﾝｶ", 50, R},
    {"ColumnExtraName", "追加コース", "追加", 88, L},
    {"ColumnExtraScore", "追加スコア", "追ｽｺｱ", 48, R},
    {"ColumnExtraPutt", "追加パット", "追ﾊﾟｯﾄ", 48, R},
    {"ColumnExtraOB", "追加ＯＢ", "追OB", 42, R},
    {"ColumnExtraPena", "追加ペナ", "追ﾍﾟﾅ", 42, R},
    {"ColumnExtraBunker", "追加バンカー", "追ﾊﾞﾝｶ", 50, R},
    {"ColumnJgaHdcp", "JGAハンディキャップ", "Jﾊﾝﾃﾞ", 44, R},
    {"ColumnJgaRate", "JGAコースレート", "Jﾚｰﾄ", 44, R},
    {"ColumnJgaCtrl", "JGAコントロールグロス", "Jｺﾝﾄﾛｰﾙ", 44, R},
    {"ColumnJgaDiff", "JGAディファレンシャル", "Jﾃﾞｨﾌｧﾚﾝｼｬﾙ", 44, R},
    {"ColumnJgaCard", "JGAカード提出", "Jｶｰﾄﾞ", 44, R},
    {"ColumnFGolfHdcp", "FGOLFハンディキャップ", "Fﾊﾝﾃﾞ", 44, R},
    {"ColumnFGolfYard", "FGOLFヤーデージ", "Fﾔｰﾄﾞ", 44, R},
    {"ColumnFGolfRate", "FGOLFコースレート", "Fﾚｰﾄ", 44, R},
    {"ColumnFGolfCtrl", "FGOLFコントロールグロス", "Fｺﾝﾄﾛｰﾙ", 44, R},
    {"ColumnFGolfDiff", "FGOLFディファレンシャル", "Fﾃﾞｨﾌｧﾚﾝｼｬﾙ", 44, R},
    {"ColumnParKeep", "パーキープ率", "ﾊﾟｰｷｰﾌﾟ率", 72, R},
    {"ColumnParOn", "パーオン率", "ﾊﾟｰｵﾝ率", 62, R},
    {"ColumnBogeyKeep", "ボギーキープ率", "ﾎﾞｷﾞｰｷｰﾌﾟ率", 80, R},
    {"ColumnBogeyOn", "ボギーオン率", "ﾎﾞｷﾞｰｵﾝ率", 70, R},
    {"ColumnRecovery", "リカバリー率", "ﾘｶﾊﾞﾘｰ率", 68, R},
    {"ColumnFairwayKeep", "フェアウェイキープ率", "FWｷｰﾌﾟ率", 70, R},
    {"ColumnSandSave", "サンドセーブ率", "ｻﾝﾄﾞｾｰﾌﾞ率", 78, R},
    {"ColumnNumEagle", "イーグルの数", "Eagle", 40, R},
    {"ColumnNumBirdie", "バーディの数", "Birdie", 42, R},
    {"ColumnNumPar", "パーの数", "Par", 40, R},
    {"ColumnNumBogey", "ボギーの数", "Bogey", 44, R},
    {"ColumnNumDouble", "ダボの数", "Double", 48, R},
    {"ColumnNumTriple", "トリプルの数", "Triple", 42, R},
    {"ColumnNum0Putt", "チップインの数", "ﾁｯﾌﾟｲﾝ", 50, R},
    {"ColumnNum1Putt", "１パットの数", "1ﾊﾟｯﾄ", 42, R},
    {"ColumnNum2Putt", "２パットの数", "2ﾊﾟｯﾄ", 42, R},
    {"ColumnNum3Putt", "３パットの数", "3ﾊﾟｯﾄ", 42, R},
    {"ColumnNum4Putt", "４パットの数", "4ﾊﾟｯﾄ", 42, R},
    {"ColumnDiffScore", "前半と後半のスコア差", "ｽｺｱ差", 46, R},
    {"ColumnDiffPutt", "前半と後半のパット差", "ﾊﾟｯﾄ差", 48, R},
    {"ColumnMember1Group", "同伴者１グループ", "ｸﾞﾙｰﾌﾟ", 56, L},
    {"ColumnMember1Name", "同伴者１名前", "同伴者", 86, L},
    {"ColumnMember1Score", "同伴者１スコア", "ｽｺｱ", 40, R},
    {"ColumnMember2Group", "同伴者２グループ", "ｸﾞﾙｰﾌﾟ", 56, L},
    {"ColumnMember2Name", "同伴者２名前", "同伴者", 86, L},
    {"ColumnMember2Score", "同伴者２スコア", "ｽｺｱ", 40, R},
    {"ColumnMember3Group", "同伴者３グループ", "ｸﾞﾙｰﾌﾟ", 56, L},
    {"ColumnMember3Name", "同伴者３名前", "同伴者", 86, L},
    {"ColumnMember3Score", "同伴者３スコア", "ｽｺｱ", 40, R},
    {"ColumnPlayfee", "プレイ代", "ﾌﾟﾚｲ代", 56, R},
    {"ColumnBet", "ポイント", "ﾎﾟｲﾝﾄ", 56, R},
    {"ColumnDiary", "日記", "日記", 160, L},
}};

// Kinds shown when no stored order exists and after the column-choice reset. Each must be below
// kColumnCount.
const std::array<int, 20> kDefaultColumnOrder{0,  1,  5,  8,  9,  10, 11, 48, 49, 52,
                                              53, 54, 69, 70, 72, 73, 75, 76, 77, 78};

namespace {

// Two parallel arrays indexed by kind, filled from kColumnTable in the constructor.
struct CSjisTitles {
    std::array<std::string, kColumnCount> title, shortTitle;
    CSjisTitles() {
        for (int k = 0; k < kColumnCount; ++k) {
            title[k] = text::Sjis(kColumnTable[k].title);
            shortTitle[k] = text::Sjis(kColumnTable[k].shortTitle);
        }
    }
};

const CSjisTitles& SjisTitles() {
    // All 160 titles are converted once, on the first title request, under the language's
    // static-initialization guard.
    static const CSjisTitles titles; // built once, never changed
    return titles;
}

// Lengths are compared first, so the loop can index both views safely. Only ASCII A-Z are folded;
// every other byte must match exactly.
bool KeyEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Example: "columndate" equals "ColumnDate".
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

} // namespace

const std::string& ColumnTitle(int kind) {
    // A static empty string, so the returned reference stays valid after the call even for an
    // invalid kind.
    static const std::string empty;
    return IsColumnKind(kind) ? SjisTitles().title[kind] : empty;
}

const std::string& ColumnShortTitle(int kind) {
    static const std::string empty;
    return IsColumnKind(kind) ? SjisTitles().shortTitle[kind] : empty;
}

int ColumnKindOfKey(std::string_view key) {
    // The older keys map to the FGolf columns. None of them equals a table key, so testing them
    // before the loop changes no other result.
    if (KeyEquals(key, "ColumnRate")) return kColFGolfRate;
    if (KeyEquals(key, "ColumnControl")) return kColFGolfCtrl;
    if (KeyEquals(key, "ColumnHdcp")) return kColFGolfDiff;
    // Linear search over the 80 keys; the first match wins.
    for (int k = 0; k < kColumnCount; ++k)
        if (KeyEquals(key, kColumnTable[k].key)) return k;
    // Also the result for an empty key.
    return -1;
}

} // namespace ll
