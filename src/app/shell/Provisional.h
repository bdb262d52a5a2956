// Stand-ins for the settings record, the column table and the cell texts until the core
// versions are in place.
#pragma once

#include "core/records/Score.h"

#include <array>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace ll::app::prov {

// One entry of the column table: key, full and short header texts, width and an alignment letter.
struct CColumn {
    const char* key;
    const char* title;
    const char* shortTitle;
    int width;
    char align; // 'L', 'R', 'C'
};

// Maps a column kind to its entry. Kinds 0, 1, 5 and 10 have their own entries; every other kind
// shares the generic "X" entry.
inline const CColumn& Column(int kind) {
    static const CColumn cols[] = {
        {"ColumnNo", "No", "No", 54, 'C'},
        {"ColumnDate", "日付", "日付", 86, 'L'},
        {"ColumnCourse", "コース", "コース", 160, 'L'},
        {"ColumnTotalScore", "合計スコア", "ｽｺｱ", 40, 'R'},
    };
    static const CColumn other{"ColumnX", "X", "X", 40, 'R'};
    switch (kind) {
    case 0:
        return cols[0];
    case 1:
        return cols[1];
    case 5:
        return cols[2];
    case 10:
        return cols[3];
    default:
        return other;
    }
}

// Text of one cell for a score record. Kind 0 is empty and kind 1 is the date from the date key as
// yyyy-mm-dd. Kind 5 is the course, and kind 10 is the total score, with "*" for a negative total.
// Every other kind gives "---".
inline std::string CellText(const CScore& r, int kind) {
    char buf[32];
    switch (kind) {
    case 0:
        return "";
    case 1:
        // snprintf never writes past the 32 bytes; a four-digit year date takes ten characters
        // plus the terminator.
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", DateKeyYear(r.date), DateKeyMonth(r.date),
                      DateKeyDay(r.date));
        return buf;
    case 5:
        return r.course;
    case 10:
        return r.totalScore < 0 ? "*" : std::to_string(r.totalScore);
    default:
        return "---";
    }
}

struct CSettings {
    int framePosX = INT_MIN, framePosY = INT_MIN, frameSizeX = 800, frameSizeY = 480;
    int sheetMode = 0, scoreMode = 0, inputAuto = 1, inputZero = 1, selectSort = 1, imeAuto = 1,
        dropAuto = 1, quickInput = 1, saveCheck = 0, yearChange = 0, dateDir = 1;
    // Margins are hundredths of a millimetre from each paper edge, so 1500 is 15 mm.
    int marginLeft = 1500, marginRight = 1500, marginTop = 1500, marginBottom = 1500;
    std::string dataFile;
    std::vector<std::string> recentFiles;
    std::vector<int> columnOrder{0, 1, 5, 10};
    // All 80 width slots start at zero.
    std::array<int, 80> widths{};
    int sortPosition = -1;
    bool sortReverse = false;
};

} // namespace ll::app::prov
