// The 80 column kinds of the round list: settings key, title (column-choice dialog, CSV
// header), short title (list header, printout), default width in screen pixels and alignment.
//
// Titles are kept here as UTF-8 (ready for the window layer); ColumnTitle / ColumnShortTitle
// give the CP932 bytes that core texts and the CSV file use.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ll {

constexpr int kColumnCount = 80;

// Named kinds for the columns that code refers to directly.
enum EColumnKind : int {
    kColNo = 0,
    kColDate = 1,
    kColWeather = 2,
    kColWind = 3,
    kColComment = 4,
    kColCourse = 5,
    kColGreen = 6,
    kColTee = 7,
    kColPar = 8,
    kColYard = 9,
    kColTotalScore = 10,
    kColTotalPutt = 11,
    kColTotalOB = 12,
    kColTotalPena = 13,
    kColTotalBunker = 14,
    kColScore72 = 15,
    kColPutt18 = 16,
    kColOB18 = 17,
    kColPena18 = 18,
    kColBunker18 = 19,
    kColFrontName = 20, // + 6 per half: 20 front, 26 back, 32 extra
    kColFrontScore = 21,
    kColFrontPutt = 22,
    kColFrontOB = 23,
    kColFrontPena = 24,
    kColFrontBunker = 25,
    kColJgaHdcp = 38,
    kColJgaRate = 39,
    kColJgaCtrl = 40,
    kColJgaDiff = 41,
    kColJgaCard = 42,
    kColFGolfHdcp = 43,
    kColFGolfYard = 44,
    kColFGolfRate = 45,
    kColFGolfCtrl = 46,
    kColFGolfDiff = 47,
    kColParKeep = 48,
    kColParOn = 49,
    kColBogeyKeep = 50,
    kColBogeyOn = 51,
    kColRecovery = 52,
    kColFairwayKeep = 53,
    kColSandSave = 54,
    kColNumEagle = 55, // 55..60: eagle .. triple
    kColNum0Putt = 61, // 61..65: 0 .. 4 putts
    kColDiffScore = 66,
    kColDiffPutt = 67,
    kColMember1Group = 68, // + 3 per companion: group, name, score
    kColMember1Name = 69,
    kColMember1Score = 70,
    kColPlayfee = 77,
    kColBet = 78,
    kColDiary = 79,
};

enum class EColumnAlign : char { Left = 'L', Right = 'R', Center = 'C' };

struct CColumnInfo {
    std::string_view key;        // settings key, e.g. "ColumnTotalScore" (ASCII)
    std::string_view title;      // UTF-8
    std::string_view shortTitle; // UTF-8
    int width;                   // default width in screen pixels
    EColumnAlign align;
};

// The table, indexed by kind.
extern const std::array<CColumnInfo, kColumnCount> kColumnTable;

// The order used when no order is stored: 0, 1, 5, 8, 9, 10, 11, 48, 49, 52, 53, 54, 69, 70,
// 72, 73, 75, 76, 77, 78.
extern const std::array<int, 20> kDefaultColumnOrder;

constexpr bool IsColumnKind(int kind) {
    return kind >= 0 && kind < kColumnCount;
}

// CP932 titles of a kind; empty for a kind outside the table.
const std::string& ColumnTitle(int kind);
const std::string& ColumnShortTitle(int kind);

// The kind of a settings key (ASCII case ignored). The old keys "ColumnRate", "ColumnControl"
// and "ColumnHdcp" give "ColumnFGolfRate", "ColumnFGolfCtrl" and "ColumnFGolfDiff".
// -1 when the key names no kind.
int ColumnKindOfKey(std::string_view key);

} // namespace ll
