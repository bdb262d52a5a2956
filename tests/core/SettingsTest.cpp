/*
 * Tests loading and saving settings through the INI class: the defaults of an empty file, a full
 * fixture read and written back, parsing of the stored column order, out-of-range numbers and
 * colours, the current year, the recent-file list, and the search for the settings file on disk.
 * The later tests exercise CIniFile itself: sections and keys that match regardless of case, the
 * first occurrence winning, and key order kept across removals and inserts in large sections.
 * CTemp gives each location test its own temporary folder, removed when it goes out of scope.
 */
#include "core/settings/Settings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace ll;

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
    // Parent folders are created first, so a test can place a file in a folder that does not exist
    // yet.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

class CTemp {
  public:
    CTemp() {
        std::string t = (std::filesystem::temp_directory_path() / "llsettingsXXXXXX").string();
        // mkdtemp replaces the six X's in t's buffer and creates that folder, giving each CTemp a
        // unique one.
        path = mkdtemp(t.data());
    }
    ~CTemp() {
        std::error_code ec;
        // The error_code overload keeps a removal failure from throwing out of the destructor.
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

} // namespace

TEST(Settings, DefaultsOfAFirstStart) {
    CSettings s;
    s.Load(CIniFile::Parse(""));
    // An empty file leaves every field equal to a default-constructed CSettings.
    EXPECT_EQ(s, CSettings());
    // This is the smallest int, written this way because 2147483648 is not an int literal.
    EXPECT_EQ(s.setting.framePosX, -2147483647 - 1);
    EXPECT_EQ(s.setting.frameSizeX, 800);
    EXPECT_EQ(s.setting.frameSizeY, 480);
    EXPECT_EQ(s.setting.selectSort, 1);
    EXPECT_EQ(s.setting.saveCheck, 0);
    EXPECT_EQ(s.setting.dateDir, 1);
    EXPECT_EQ(s.setting.marginBottom, 1500);
    // Twenty default columns, in display order.
    EXPECT_EQ(s.header.order, (std::vector<int>{0,  1,  5,  8,  9,  10, 11, 48, 49, 52,
                                                53, 54, 69, 70, 72, 73, 75, 76, 77, 78}));
    EXPECT_EQ(s.header.widths[kColComment], 160);
    EXPECT_EQ(s.header.widths[kColNum0Putt + 1], 42);
    EXPECT_EQ(s.sheetColor.colors[CSettings::SheetColor::kEagle].font, 0x00FFFFu);
    EXPECT_EQ(s.sheetColor.colors[CSettings::SheetColor::kPutt4].back, 0xC0C0C0u);
    EXPECT_EQ(s.sheetColor.paronBold, 1);
    EXPECT_EQ(s.jga.file, "Jga.txt");
    EXPECT_EQ(s.fgolfFile, "FGolf.txt");
    EXPECT_EQ(s.resultFile, "Result.txt");
    EXPECT_EQ(s.roundFile, "Round.txt");
}

// A file as another run wrote it: every section read, and written back the same way.
TEST(Settings, ReadsAndWritesEverySection) {
    // The fixture path comes from the LL_TEST_DATA_DIR macro.
    std::string text = ReadAll(std::string(LL_TEST_DATA_DIR) + "/settings/full.ini");
    CSettings s;
    s.Load(CIniFile::Parse(text));
    EXPECT_EQ(s.setting.framePosX, 120);
    EXPECT_EQ(s.setting.saveCheck, 1);
    EXPECT_EQ(s.setting.dateDir, 0);
    EXPECT_EQ(s.setting.dataFile, "/home/u/ゴルフ/Score.lld");
    EXPECT_EQ(s.setting.version, "LinksLedger1.30");
    EXPECT_EQ(s.recentFiles[0], "/home/u/a.lld");
    EXPECT_EQ(s.recentFiles[1], "/home/u/b.lld");
    EXPECT_EQ(s.recentFiles[2], "");
    // The stored order is taken as written, including the repeated column 0.
    EXPECT_EQ(s.header.order, (std::vector<int>{0, 1, 45, 46, 47, 0, 10}));
    EXPECT_EQ(s.header.widths[kColCourse], 200);
    EXPECT_EQ(s.sheetColor.colors[CSettings::SheetColor::kPar].font, 0x123456u);
    EXPECT_EQ(s.sheetColor.colors[CSettings::SheetColor::kPar].back, 0xABCDEFu);
    EXPECT_EQ(s.sheetColor.paronBold, 0);
    EXPECT_EQ(s.jga.mode, 1);
    EXPECT_EQ(s.jga.file, "/tmp/j.txt");
    EXPECT_EQ(s.fgolfFile, "f.txt");
    EXPECT_EQ(s.resultFile, "Result.txt"); // sections missing from the file keep defaults
    EXPECT_EQ(s.roundFile, "Round.txt");

    CIniFile ini = CIniFile::Parse(text);
    // Save writes into the same parsed file, so keys it does not own survive.
    s.Save(ini);
    // Keys of other programs stay; the new order replaces the old keys one for one.
    EXPECT_EQ(ini.GetString("Other", "Keep"), "yes");
    // Save stamps its own version string over the one in the file.
    EXPECT_EQ(ini.GetString("Setting", "Version"), "LinksLedger1.37");
    EXPECT_EQ(ini.GetString("Header", "HeaderList02"), "ColumnFGolfRate");
    EXPECT_EQ(ini.GetString("Header", "HeaderList05"), "ColumnNo");
    // The order has seven entries, so no HeaderList07 is left.
    EXPECT_FALSE(ini.HasKey("Header", "HeaderList07"));
    EXPECT_EQ(ini.GetString("SheetColor", "ParFont"), "123456");
    // Colours are written as six uppercase hex digits with no prefix.
    EXPECT_EQ(ini.GetString("SheetColor", "EagleBack"), "0000FF");
    // Empty recent entries are not written.
    EXPECT_FALSE(ini.HasKey("Recent File List", "File3"));
    CSettings again;
    again.Load(CIniFile::Parse(ini.Serialize()));
    // The version is set to what Save wrote, so the reloaded settings compare equal field by
    // field.
    s.setting.version = "LinksLedger1.37";
    EXPECT_EQ(again, s);
}

TEST(Settings, OrderCornerCases) {
    struct CCase {
        const char* header;
        std::vector<int> order;
    };
    const std::vector<int> def(kDefaultColumnOrder.begin(), kDefaultColumnOrder.end());
    // A count of 0 or below keeps the default order, and a missing key gives column 0. An unknown
    // name also gives 0, and names match regardless of case, so columndiary reads as 79.
    const CCase cases[] = {
        {"", def},
        {"HeaderList=0\nHeaderList00=ColumnDate\n", def},
        {"HeaderList=-3\n", def},
        {"HeaderList=2\nHeaderList00=ColumnDate\n", {1, 0}}, // missing key: the "No" column
        {"HeaderList=2\nHeaderList00=ColumnGone\nHeaderList01=columndiary\n", {0, 79}},
        {"HeaderList=3\nHeaderList00=ColumnHdcp\nHeaderList01=ColumnControl\n"
         "HeaderList02=ColumnRate\n",
         {47, 46, 45}},
    };
    for (const auto& c : cases) {
        CSettings s;
        s.Load(CIniFile::Parse(std::string("[Header]\n") + c.header));
        EXPECT_EQ(s.header.order, c.order) << c.header;
    }
    // A damaged count cannot make the list grow beyond the number of kinds.
    CSettings s;
    s.Load(CIniFile::Parse("[Header]\nHeaderList=2000000000\n"));
    // The count is capped at the 80 column kinds.
    EXPECT_EQ(s.header.order.size(), 80u);
}

TEST(Settings, BadValuesTakeSafeForms) {
    CSettings s;
    s.Load(CIniFile::Parse("[Setting]\nFrameSizeX=99999999999\nDateDir=x\n"
                           "[SheetColor]\nParFont=zz\nParBack=0x00FF00\nEagleFont=1FFFFFF\n"));
    // A number beyond the int range clamps to the largest int.
    EXPECT_EQ(s.setting.frameSizeX, 2147483647);
    EXPECT_EQ(s.setting.dateDir, 0); // a value that is no number reads as 0
    EXPECT_EQ(s.sheetColor.colors[CSettings::SheetColor::kPar].font, 0x00FF00u); // default
    // A 0x prefix is accepted.
    EXPECT_EQ(s.sheetColor.colors[CSettings::SheetColor::kPar].back, 0x00FF00u);
    // The seven-digit 1FFFFFF comes out as 0xFFFFFF.
    EXPECT_EQ(s.sheetColor.colors[CSettings::SheetColor::kEagle].font, 0xFFFFFFu);
}

TEST(Settings, CurrentYearAndRecentFiles) {
    CSettings s;
    s.setting.yearChange = 1;
    // yearChange 1 counts month 1 toward the year before: day 31 of month 1 gives 2012, and day 1
    // of month 2 gives 2013.
    s.UpdateCurrentYear({2013, 1, 31});
    EXPECT_EQ(s.currentYear, 2012);
    s.UpdateCurrentYear({2013, 2, 1});
    EXPECT_EQ(s.currentYear, 2013);
    s.setting.yearChange = 0;
    s.UpdateCurrentYear({2013, 1, 15});
    EXPECT_EQ(s.currentYear, 2013);

    // The list holds ten names, newest first, so after f1 to f11 have been added, f1 has dropped
    // out.
    for (int i = 1; i <= 11; ++i)
        s.AddRecentFile("f" + std::to_string(i));
    EXPECT_EQ(s.recentFiles[0], "f11");
    EXPECT_EQ(s.recentFiles[9], "f2");
    // Adding a name already in the list moves it to the front instead of adding a copy, so f2
    // stays last.
    s.AddRecentFile("f5");
    EXPECT_EQ(s.recentFiles[0], "f5");
    EXPECT_EQ(s.recentFiles[1], "f11");
    EXPECT_EQ(s.recentFiles[9], "f2");
    // Removing index 0 shifts the rest up and leaves the last slot empty.
    s.RemoveRecentFile(0);
    EXPECT_EQ(s.recentFiles[0], "f11");
    EXPECT_EQ(s.recentFiles[9], "");
}

TEST(Settings, StoreShownWidthsKeepsOthers) {
    CSettings::Header h;
    h.order = {5, 1};
    // Widths are given in display order, so order {5, 1} puts 300 on the course column and 90 on
    // the date column, and the other columns keep their widths.
    h.StoreShownWidths({300, 90});
    EXPECT_EQ(h.widths[kColCourse], 300);
    EXPECT_EQ(h.widths[kColDate], 90);
    EXPECT_EQ(h.widths[kColComment], 160);
}

TEST(SettingsLocation, UsesCopiesOrCreates) {
    CTemp t;
    auto appData = t.path / "local";
    auto program = t.path / "bin" / "linksledger";
    // The user file sits in a program folder under appData.
    auto target = appData / "LinksLedger" / "LinksLedger.ini";

    // Nothing anywhere: the folder is made, the path returned, no file written.
    EXPECT_EQ(LocateSettingsFile(appData.string(), program.string()), target.string());
    EXPECT_TRUE(std::filesystem::is_directory(target.parent_path()));
    EXPECT_FALSE(std::filesystem::exists(target));

    // A settings file beside the program is copied.
    WriteAll(t.path / "bin" / "linksledger.ini", "[Setting]\nDateDir=0\n");
    EXPECT_EQ(LocateSettingsFile(appData.string(), program.string()), target.string());
    // The copy matches the source byte for byte.
    EXPECT_EQ(ReadAll(target), "[Setting]\nDateDir=0\n");

    // An existing user file is used as it is.
    WriteAll(t.path / "bin" / "linksledger.ini", "[Setting]\nDateDir=1\n");
    LocateSettingsFile(appData.string(), program.string());
    // Because the user file already exists, the changed file beside the program is not copied
    // again.
    EXPECT_EQ(ReadAll(target), "[Setting]\nDateDir=0\n");

    // The VirtualStore copy comes before the program's.
    std::filesystem::remove(target);
    WriteAll(appData / "VirtualStore" / "Program Files" / "LinksLedger" / "LinksLedger.ini",
             "[Setting]\nSheetMode=1\n");
    LocateSettingsFile(appData.string(), program.string());
    EXPECT_EQ(ReadAll(target), "[Setting]\nSheetMode=1\n");

    // Only the file name's extension is replaced: a dot in a folder name stays.
    CTemp t2;
    auto dotted = t2.path / ".local" / "bin" / "linksledger";
    WriteAll(t2.path / ".local" / "bin" / "linksledger.ini", "[JGA]\nMode=1\n");
    // A fresh data folder holds no user file, so the file beside the program is copied and its
    // path returned.
    auto path = LocateSettingsFile((t2.path / "data").string(), dotted.string());
    EXPECT_EQ(ReadAll(path), "[JGA]\nMode=1\n");
}

TEST(IniFile, RemoveKey) {
    CIniFile ini = CIniFile::Parse("[A]\nx=1\ny=2\n");
    // Section and key names match regardless of case, and removing a key from a missing section
    // does nothing.
    ini.RemoveKey("a", "X");
    ini.RemoveKey("missing", "y");
    EXPECT_EQ(ini.Serialize(), "[A]\ny=2\n");
}

// Look-ups stay right on a large file (many keys, repeated in other cases) and after keys and
// sections are removed and set again; the first occurrence of a key wins.
TEST(IniFile, LargeFilesAndEditsKeepLookUps) {
    std::string text = "[Big]\n";
    for (int i = 0; i < 20000; ++i)
        text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    // KEY7 repeats Key7 in a different case, and [big] reopens the same section.
    text += "KEY7=later\n[big]\nkey8=merged\n[Other]\nA=1\n";
    CIniFile ini = CIniFile::Parse(text);
    EXPECT_EQ(ini.GetInt("BIG", "key19999", -1), 19999);
    // The first occurrence wins, so kEy7 reads 7 rather than later, and key8 reads 8 rather than
    // merged.
    EXPECT_EQ(ini.GetString("big", "kEy7"), "7");
    EXPECT_EQ(ini.GetString("big", "key8"), "8");
    // The repeated keys add no entries, so the section still has 20000 keys.
    EXPECT_EQ(ini.Keys("Big").size(), 20000u);
    ini.RemoveKey("big", "key0");
    EXPECT_FALSE(ini.HasKey("Big", "Key0"));
    EXPECT_EQ(ini.GetString("Big", "Key1"), "1");
    EXPECT_EQ(ini.GetString("Big", "Key19999"), "19999");
    // Removing the section drops its reopened part as well, leaving only Other.
    ini.RemoveSection("BIG");
    EXPECT_FALSE(ini.HasSection("Big"));
    EXPECT_EQ(ini.GetString("other", "a"), "1");
    ini.SetString("Other", "b", "2");
    ini.SetString("OTHER", "A", "3");
    ini.SetString("New", "k", "v");
    // Setting an existing key keeps its place and its spelling A, while new keys and sections are
    // appended.
    EXPECT_EQ(ini.Serialize(), "[Other]\nA=3\nb=2\n[New]\nk=v\n");
}

// Removing most keys of a section keeps the others in file order with their look-ups; a removed
// key set again comes last, a kept one keeps its place and first spelling.
TEST(IniFile, RemovingManyKeysKeepsOrderAndLookUps) {
    std::string text = "[S]\n";
    for (int i = 0; i < 1000; ++i)
        text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    CIniFile ini = CIniFile::Parse(text);
    std::string expected = "[S]\n";
    // Every fourth key (i % 4 == 3) is kept, 250 of them, and the rest are removed through names
    // in a different case.
    for (int i = 0; i < 1000; ++i) {
        if (i % 4 == 3)
            expected +=
                "Key" + std::to_string(i) + "=" + (i == 7 ? "seven" : std::to_string(i)) + "\n";
        else
            ini.RemoveKey("s", "KEY" + std::to_string(i));
    }
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(ini.GetInt("S", "key" + std::to_string(i), -1), i % 4 == 3 ? i : -1) << i;
    // Key7 keeps its place and spelling. KEY0 was removed, so it returns at the end in the new
    // spelling, making 251 keys.
    ini.SetString("S", "key7", "seven");
    ini.SetString("s", "KEY0", "again");
    EXPECT_EQ(ini.Serialize(), expected + "KEY0=again\n");
    EXPECT_EQ(ini.Keys("S").size(), 251u);
}

// A save over a file that holds hundreds of order entries between other keys removes every
// old entry: the other keys stay in their order, the current order is written last.
TEST(Settings, SaveReplacesEveryOldOrderEntry) {
    std::string text = "[Header]\nColumnDate=90\n";
    for (int i = 0; i < 300; ++i) {
        char line[64];
        // %02d gives two digits below 100 and three from 100 up, so the keys run from HeaderList00
        // to HeaderList299, each followed by an Other key.
        std::snprintf(line, sizeof line, "HeaderList%02d=ColumnNo\nOther%d=%d\n", i, i, i);
        text += line;
    }
    CIniFile ini = CIniFile::Parse(text);
    CSettings s;
    s.header.order = {kColDate, kColCourse};
    s.Save(ini);
    std::vector<std::string> others, order;
    for (const auto& key : ini.Keys("Header")) {
        if (key.rfind("Other", 0) == 0) others.push_back(key);
        if (key.rfind("HeaderList", 0) == 0) order.push_back(key);
    }
    // All 300 other keys survive in file order.
    ASSERT_EQ(others.size(), 300u);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(others[i], "Other" + std::to_string(i));
    // The count key and the two order entries come last, after the surviving keys.
    EXPECT_EQ(order, (std::vector<std::string>{"HeaderList", "HeaderList00", "HeaderList01"}));
    EXPECT_EQ(ini.Keys("Header").front(), "ColumnDate");
    EXPECT_EQ(ini.Keys("Header").back(), "HeaderList01");
    EXPECT_EQ(ini.GetString("Header", "HeaderList01"), "ColumnCourse");
    // ColumnDate keeps its first place and takes its value from the settings' date-column width.
    EXPECT_EQ(ini.GetInt("Header", "ColumnDate", 0), s.header.widths[kColDate]);
}
