// Three rounds whose texts hold commas, quotes and line breaks: the fixture of the CSV export
// (core and CLI compare against tests/data/roundlist/export.csv). Round 2 is stored unchecked.
#pragma once

#include "support/Builders.h"

namespace ll::test {

inline CGolfDoc ExportDoc() {
    auto halves = [] {
        return std::vector<CScoreHalf>{MakeHalf("OUT", Nine(4), Nine(4), Nine(2)),
                                       MakeHalf("IN", Nine(4), Nine(4), Nine(2))};
    };
    CScore a = MakeRound(2011, 10, 1, "ABC", halves());
    a.playFee = 5000;
    a.diary = S("日記のみ\r\n2行目");
    CScore b = MakeRound(2012, 5, 3, "東コース, 別館", halves());
    b.playFee = 12000;
    b.comment = "He said \"OK\"";
    b.matches[0] = {S("友人"), S("山田"), {-1, -1, -1}, 92, kNoHandicap, 300};
    b.matches[1] = {S("会社"), S("佐藤, 次郎"), {-1, -1, -1}, -1, kNoHandicap, -100};
    b.diary = S("一行目は\"晴れ\", 続き\r\n二行目");
    CScore c = MakeRound(2012, 6, 10, "西", {});
    c.unchecked = 1;
    CGolfDoc doc;
    doc.rounds = {a, b, c};
    return doc;
}

// The columns of the expected file: the default order, then the diary and the comment.
inline constexpr const char* kExportColumns =
    "ColumnNo,ColumnDate,ColumnCourse,ColumnPar,ColumnYard,ColumnTotalScore,ColumnTotalPutt,"
    "ColumnParKeep,ColumnParOn,ColumnRecovery,ColumnFairwayKeep,ColumnSandSave,"
    "ColumnMember1Name,ColumnMember1Score,ColumnMember2Name,ColumnMember2Score,"
    "ColumnMember3Name,ColumnMember3Score,ColumnPlayfee,ColumnBet,ColumnDiary,ColumnComment";

} // namespace ll::test
