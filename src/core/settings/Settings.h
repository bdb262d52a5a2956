// The settings record: every section and key of the settings file with its default, read once
// from a CIniFile at start-up and written once into one at exit. A key that is missing takes
// its default; a missing or unreadable file gives all defaults.
//
// Texts (paths) are kept as the bytes the file holds. Integers are read as decimal text,
// colours as hexadecimal ("%06X").
#pragma once

#include "core/records/Values.h"
#include "core/roundlist/ColumnTable.h"
#include "core/settings/IniFile.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

// Version text written as "Version" at exit.
inline constexpr std::string_view kSettingsVersionText = "LinksLedger1.37";
// Number of entries of "Recent File List" ("File1" ... "File10").
constexpr int kRecentFileCount = 10;

class CSettings {
  public:
    // Section "Setting": the program's own keys, in the order they are read and written.
    struct Setting {
        int framePosX = INT_MIN; // "FramePosX": normal left edge; INT_MIN = none saved
        int framePosY = INT_MIN; // "FramePosY"
        int frameSizeX = 800;    // "FrameSizeX"
        int frameSizeY = 480;    // "FrameSizeY"
        int sheetMode = 0;       // "SheetMode": 0 one "Round" page, 1 separate half pages
        int scoreMode = 0;       // "ScoreMode": 1 = scores typed relative to par
        int inputAuto = 1;       // "InputAuto": fairway, OB, penalties filled automatically
        int inputZero = 1;       // "InputZero": OB and penalties start at zero
        int selectSort = 1;      // "SelectSort": sort by the first column after a selection
        int imeAuto = 1;         // "ImeAuto": input method switched with the field kind
        int dropAuto = 1;        // "DropAuto": drop-down lists open on focus
        int quickInput = 1;      // "QuickInput": quick entry of scores and putts
        int saveCheck = 0;       // "SaveCheck": 1 = check marks taken from the file at load
        int yearChange = 0;      // "YearChange": 1 = in January "this year" is last year
        int dateDir = 1;         // "DateDir": list by date, 1 newest first, 0 oldest first
        int marginLeft = 1500;   // "MarginLeft": print margins, hundredths of a millimetre
        int marginRight = 1500;  // "MarginRight"
        int marginTop = 1500;    // "MarginTop"
        int marginBottom = 1500; // "MarginBottom"
        std::string dataFile;    // "DataFile": the auto-load data file
        std::string version;     // "Version": as read; "LinksLedger1.37" is written
        bool operator==(const Setting&) const = default;
    };

    // Section "Header": the round list's columns.
    struct Header {
        std::array<int, kColumnCount> widths; // key of each kind: its width
        std::vector<int> order;               // "HeaderList" + "HeaderList%02d": shown kinds
        Header();
        // Stores the widths of the shown columns (given in display order) into the table, so
        // a column removed and added again comes back with the width the user gave it.
        void StoreShownWidths(const std::vector<int>& widthsInDisplayOrder);
        bool operator==(const Header&) const = default;
    };

    // Section "SheetColor": text and background colour of each score category, as the
    // platform colour value 0x00BBGGRR, and the bold par-on flag.
    struct SheetColor {
        enum ECategory {
            kEagle,
            kBirdie,
            kPar,
            kBogey,
            kDouble,
            kTriple,
            kPutt0,
            kPutt1,
            kPutt2,
            kPutt3,
            kPutt4,
            kOB,
            kPena,
            kCategoryCount
        };
        struct CPair {
            std::uint32_t font;
            std::uint32_t back;
            bool operator==(const CPair&) const = default;
        };
        std::array<CPair, kCategoryCount> colors;
        int paronBold = 1; // "ParonBold"
        SheetColor();
        // The defaults of every colour (the dialog's reset button); the flag is kept.
        void ResetColors();
        // Key stems ("Eagle", ..., "0putt", ..., "Pena"): the keys are stem + "Font" / "Back".
        static std::string_view KeyStem(int category);
        static CPair DefaultColor(int category);
        bool operator==(const SheetColor&) const = default;
    };

    // Section "JGA": the handicap calculation.
    struct Jga {
        int mode = 0;                 // "Mode": 0 detailed, 1 simple
        int card = 0;                 // "Card": 1 = only submitted cards count
        int year = 0;                 // "Year": 1 = cards older than two years count too
        std::string file = "Jga.txt"; // "File"
        bool operator==(const Jga&) const = default;
    };

    Setting setting;
    std::array<std::string, kRecentFileCount> recentFiles; // "File1" .. "File10"; empty = none
    Header header;
    SheetColor sheetColor;
    Jga jga;
    std::string roundFile = "Round.txt";   // section "Round", key "File"
    std::string resultFile = "Result.txt"; // section "Result", key "File"
    std::string fgolfFile = "FGolf.txt";   // section "FGolf", key "File"

    // Not stored: the year the selection and report dialogs call "this year". Set it with
    // UpdateCurrentYear at start-up and whenever "YearChange" may have changed.
    int currentYear = 2000;
    void UpdateCurrentYear(const CDate& today);

    // Reads every section (a section or key that is missing keeps its default).
    void Load(const CIniFile& ini);
    // Writes every section: "Setting" (with "Version" = "LinksLedger1.37"), "Header",
    // "SheetColor", "Round", "Result", "JGA", "FGolf", "Recent File List". Other sections and
    // keys of ini stay as they are.
    void Save(CIniFile& ini) const;

    // Recent files: puts path first (moving it up when listed already, dropping the tenth).
    void AddRecentFile(const std::string& path);
    // Removes an entry; the later ones move up.
    void RemoveRecentFile(int index);

    bool operator==(const CSettings&) const = default;
};

// The settings file for this run, from the folders the caller gives (no environment lookups):
//  1. localAppData + "/LinksLedger" is created when missing; the file is
//     localAppData + "/LinksLedger/LinksLedger.ini".
//  2. When that file does not exist, the first of these that exists is copied to it:
//     localAppData + "/VirtualStore/Program Files/LinksLedger/LinksLedger.ini";
//     the program's path with the extension of its file name replaced by ".ini" (".ini"
//     appended when the file name has none).
// The path of step 1 is returned whether or not a copy was made (a failure to create folders
// or to copy leaves the defaults for this run; writing at exit reports its own failure).
std::string LocateSettingsFile(const std::string& localAppData, const std::string& programPath);

} // namespace ll
