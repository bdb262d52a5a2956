/*
 * Maps the settings record to and from the INI sections the program uses. Load reads each field
 * with a fallback default and Save writes it back, both walking the same key tables (kSettingInts,
 * kColorDefaults, kColumnTable, kRecentKeys) so that names and defaults live in one place. The
 * file also keeps the recent-file list in most-recent-first order and finds or creates the
 * settings file location.
 */
#include "core/settings/Settings.h"

#include "core/roundlist/RoundList.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace ll {

namespace {

constexpr std::string_view kSetting = "Setting";
constexpr std::string_view kRecent = "Recent File List";
constexpr std::string_view kHeader = "Header";
constexpr std::string_view kSheetColor = "SheetColor";
constexpr std::string_view kJga = "JGA";
constexpr std::string_view kFGolf = "FGolf";
constexpr std::string_view kResult = "Result";
constexpr std::string_view kRound = "Round";
constexpr std::string_view kHeaderList = "HeaderList";

int GetInt32(const CIniFile& ini, std::string_view section, std::string_view key, int def) {
    long long v = ini.GetInt(section, key, def);
    // Clamping keeps out-of-range file values from wrapping, e.g. 5000000000 reads as INT_MAX.
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Hexadecimal colour text; def when the key is missing or holds no hexadecimal digit.
std::uint32_t GetColor(const CIniFile& ini, std::string_view section, std::string_view key,
                       std::uint32_t def) {
    // Checked first because an empty GetString cannot tell a missing key from an empty value.
    if (!ini.HasKey(section, key)) return def;
    std::string v = ini.GetString(section, key);
    std::uint32_t n = 0;
    std::size_t i = 0;
    if (v.size() >= 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) i = 2;
    std::size_t start = i;
    // At most eight digits are read and parsing stops at the first non-hex character: "0xFF" gives
    // 0xFF, "12G4" gives 0x12, and "0x" or "zz" gives def.
    for (; i < v.size() && i - start < 8; ++i) {
        char c = v[i];
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) break;
        n = n * 16 + static_cast<std::uint32_t>(d);
    }
    // Only the low 24 bits are kept, so "FFFFFFFF" reads as 0xFFFFFF.
    return i == start ? def : (n & 0xFFFFFFu);
}

std::string ColorText(std::uint32_t c) {
    char buf[16];
    // Six upper-case digits without a prefix, e.g. 0xFF writes "0000FF", which GetColor reads back
    // unchanged.
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c & 0xFFFFFFu));
    return buf;
}

// "HeaderList%02d" in a buffer of its own, so that building a key allocates nothing.
class CHeaderListKey {
  public:
    explicit CHeaderListKey(std::size_t p) {
        // Positions below 100 give two digits, e.g. 3 gives "HeaderList03"; the view points into
        // buf_, so the key object must outlive its use, as it does when passed as a temporary
        // argument.
        n_ = std::snprintf(buf_, sizeof buf_, "%s%02zu", kHeaderList.data(), p);
    }
    operator std::string_view() const { return {buf_, static_cast<std::size_t>(n_)}; }

  private:
    char buf_[32];
    int n_;
};

constexpr std::string_view kRecentKeys[kRecentFileCount] = {
    "File1", "File2", "File3", "File4", "File5", "File6", "File7", "File8", "File9", "File10"};

struct CIntKey {
    std::string_view key;
    // A pointer to member lets Load and Save walk one table for both the key name and the field.
    int CSettings::Setting::*field;
};

// "Setting" integers in file order; "DataFile" and "Version" follow them.
constexpr CIntKey kSettingInts[] = {
    {"FramePosX", &CSettings::Setting::framePosX},
    {"FramePosY", &CSettings::Setting::framePosY},
    {"FrameSizeX", &CSettings::Setting::frameSizeX},
    {"FrameSizeY", &CSettings::Setting::frameSizeY},
    {"SheetMode", &CSettings::Setting::sheetMode},
    {"ScoreMode", &CSettings::Setting::scoreMode},
    {"InputAuto", &CSettings::Setting::inputAuto},
    {"InputZero", &CSettings::Setting::inputZero},
    {"SelectSort", &CSettings::Setting::selectSort},
    {"ImeAuto", &CSettings::Setting::imeAuto},
    {"DropAuto", &CSettings::Setting::dropAuto},
    {"QuickInput", &CSettings::Setting::quickInput},
    {"SaveCheck", &CSettings::Setting::saveCheck},
    {"YearChange", &CSettings::Setting::yearChange},
    {"DateDir", &CSettings::Setting::dateDir},
    {"MarginLeft", &CSettings::Setting::marginLeft},
    {"MarginRight", &CSettings::Setting::marginRight},
    {"MarginTop", &CSettings::Setting::marginTop},
    {"MarginBottom", &CSettings::Setting::marginBottom},
};

struct CColorDefault {
    std::string_view stem, fontKey, backKey;
    std::uint32_t font, back;
};

// Rows are indexed by category number, so their order fixes which colours and keys belong to which
// category.
constexpr CColorDefault kColorDefaults[CSettings::SheetColor::kCategoryCount] = {
    {"Eagle", "EagleFont", "EagleBack", 0x00FFFF, 0x0000FF},
    {"Birdie", "BirdieFont", "BirdieBack", 0x000000, 0x0000FF},
    {"Par", "ParFont", "ParBack", 0x00FF00, 0xFFFFFF},
    {"Bogey", "BogeyFont", "BogeyBack", 0x000000, 0xFFFFFF},
    {"Double", "DoubleFont", "DoubleBack", 0x808080, 0xFFFFFF},
    {"Triple", "TripleFont", "TripleBack", 0x000000, 0xC0C0C0},
    {"0putt", "0puttFont", "0puttBack", 0x000000, 0x0000FF},
    {"1putt", "1puttFont", "1puttBack", 0x000000, 0xFFFFFF},
    {"2putt", "2puttFont", "2puttBack", 0x000000, 0xFFFFFF},
    {"3putt", "3puttFont", "3puttBack", 0x808080, 0xFFFFFF},
    {"4putt", "4puttFont", "4puttBack", 0x000000, 0xC0C0C0},
    {"OB", "OBFont", "OBBack", 0x000000, 0xC0C0C0},
    {"Pena", "PenaFont", "PenaBack", 0x000000, 0xC0C0C0},
};

} // namespace

// ---- Header --------------------------------------------------------------------------------

CSettings::Header::Header() : order(kDefaultColumnOrder.begin(), kDefaultColumnOrder.end()) {
    for (int k = 0; k < kColumnCount; ++k)
        widths[k] = kColumnTable[k].width;
}

void CSettings::Header::StoreShownWidths(const std::vector<int>& widthsInDisplayOrder) {
    // Position p of the shown order names the column kind whose width is stored; invalid kinds and
    // surplus widths are skipped.
    for (std::size_t p = 0; p < order.size() && p < widthsInDisplayOrder.size(); ++p)
        if (IsColumnKind(order[p])) widths[order[p]] = widthsInDisplayOrder[p];
}

// ---- SheetColor ----------------------------------------------------------------------------

CSettings::SheetColor::SheetColor() {
    ResetColors();
}

void CSettings::SheetColor::ResetColors() {
    for (int c = 0; c < kCategoryCount; ++c)
        colors[c] = DefaultColor(c);
}

std::string_view CSettings::SheetColor::KeyStem(int category) {
    // An out-of-range category yields an empty stem instead of indexing past the table.
    return (category >= 0 && category < kCategoryCount) ? kColorDefaults[category].stem : "";
}

CSettings::SheetColor::CPair CSettings::SheetColor::DefaultColor(int category) {
    if (category < 0 || category >= kCategoryCount) return {0, 0xFFFFFF};
    return {kColorDefaults[category].font, kColorDefaults[category].back};
}

// ---- the record ----------------------------------------------------------------------------

void CSettings::UpdateCurrentYear(const CDate& today) {
    currentYear = CurrentYear(today, setting.yearChange);
}

void CSettings::Load(const CIniFile& ini) {
    for (const auto& k : kSettingInts)
        setting.*k.field = GetInt32(ini, kSetting, k.key, Setting{}.*k.field);
    setting.dataFile = ini.GetString(kSetting, "DataFile", "");
    setting.version = ini.GetString(kSetting, "Version", "");

    for (int i = 0; i < kRecentFileCount; ++i)
        recentFiles[i] = ini.GetString(kRecent, kRecentKeys[i], "");

    // Round list columns.
    header = Header();
    for (int k = 0; k < kColumnCount; ++k)
        header.widths[k] = GetInt32(ini, kHeader, kColumnTable[k].key, kColumnTable[k].width);
    int shown = GetInt32(ini, kHeader, kHeaderList, 0);
    // A count of zero or less, including a missing "HeaderList" key, leaves the default order.
    if (shown > 0) {
        // The dialog never shows a kind twice, so more than 80 entries is a damaged file.
        shown = std::min(shown, kColumnCount);
        header.order.clear();
        for (int p = 0; p < shown; ++p) {
            int kind = ColumnKindOfKey(
                ini.GetString(kHeader, CHeaderListKey(static_cast<std::size_t>(p)), ""));
            // An unknown key becomes kColNo, so the order keeps as many entries as the count says.
            header.order.push_back(kind < 0 ? kColNo : kind);
        }
    }

    // Score colours.
    for (int c = 0; c < SheetColor::kCategoryCount; ++c) {
        const CColorDefault& d = kColorDefaults[c];
        sheetColor.colors[c].font = GetColor(ini, kSheetColor, d.fontKey, d.font);
        sheetColor.colors[c].back = GetColor(ini, kSheetColor, d.backKey, d.back);
    }
    sheetColor.paronBold = GetInt32(ini, kSheetColor, "ParonBold", 1);

    roundFile = ini.GetString(kRound, "File", "Round.txt");
    resultFile = ini.GetString(kResult, "File", "Result.txt");

    jga.mode = GetInt32(ini, kJga, "Mode", 0);
    jga.card = GetInt32(ini, kJga, "Card", 0);
    jga.year = GetInt32(ini, kJga, "Year", 0);
    jga.file = ini.GetString(kJga, "File", "Jga.txt");

    fgolfFile = ini.GetString(kFGolf, "File", "FGolf.txt");
}

void CSettings::Save(CIniFile& ini) const {
    for (const auto& k : kSettingInts)
        ini.SetInt(kSetting, k.key, setting.*k.field);
    ini.SetString(kSetting, "DataFile", setting.dataFile);
    // The version written is the program's own text, not the one Load read.
    ini.SetString(kSetting, "Version", kSettingsVersionText);

    for (int k = 0; k < kColumnCount; ++k)
        ini.SetInt(kHeader, kColumnTable[k].key, header.widths[k]);
    // Order entries of an earlier, longer order would stay behind unread: remove them all
    // and write the current ones.
    for (const auto& key : ini.Keys(kHeader))
        if (key.size() > kHeaderList.size() && key.compare(0, kHeaderList.size(), kHeaderList) == 0)
            ini.RemoveKey(kHeader, key);
    ini.SetInt(kHeader, kHeaderList, static_cast<long long>(header.order.size()));
    for (std::size_t p = 0; p < header.order.size(); ++p) {
        // A kind outside the table is saved as kColNo so every written entry names a real column.
        int kind = IsColumnKind(header.order[p]) ? header.order[p] : kColNo;
        ini.SetString(kHeader, CHeaderListKey(p), kColumnTable[kind].key);
    }

    for (int c = 0; c < SheetColor::kCategoryCount; ++c) {
        const CColorDefault& d = kColorDefaults[c];
        ini.SetString(kSheetColor, d.fontKey, ColorText(sheetColor.colors[c].font));
        ini.SetString(kSheetColor, d.backKey, ColorText(sheetColor.colors[c].back));
    }
    ini.SetInt(kSheetColor, "ParonBold", sheetColor.paronBold);

    ini.SetString(kRound, "File", roundFile);
    ini.SetString(kResult, "File", resultFile);

    ini.SetInt(kJga, "Mode", jga.mode);
    ini.SetInt(kJga, "Card", jga.card);
    ini.SetInt(kJga, "Year", jga.year);
    ini.SetString(kJga, "File", jga.file);

    ini.SetString(kFGolf, "File", fgolfFile);

    for (int i = 0; i < kRecentFileCount; ++i) {
        // Empty slots are removed instead of written, so the file has no "FileN=" lines with
        // nothing after them.
        if (recentFiles[i].empty())
            ini.RemoveKey(kRecent, kRecentKeys[i]);
        else
            ini.SetString(kRecent, kRecentKeys[i], recentFiles[i]);
    }
}

void CSettings::AddRecentFile(const std::string& path) {
    if (path.empty()) return;
    auto it = std::find(recentFiles.begin(), recentFiles.end(), path);
    // A new path takes the last slot, so the oldest entry drops out.
    if (it == recentFiles.end()) it = recentFiles.end() - 1;
    // Rotating moves the chosen slot to the front and shifts the earlier ones down one: with [A,
    // B, C, ...] adding C gives [C, A, B, ...], and adding a new D drops the last entry and puts D
    // first.
    std::rotate(recentFiles.begin(), it, it + 1);
    recentFiles[0] = path;
}

void CSettings::RemoveRecentFile(int index) {
    if (index < 0 || index >= kRecentFileCount) return;
    // e.g. removing index 1 from [A, B, C, ...] gives [A, C, ...] with an empty last slot.
    std::rotate(recentFiles.begin() + index, recentFiles.begin() + index + 1, recentFiles.end());
    recentFiles.back().clear();
}

// ---- location ------------------------------------------------------------------------------

std::string LocateSettingsFile(const std::string& localAppData, const std::string& programPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base(localAppData);
    fs::path folder = base / "LinksLedger";
    // Errors are collected in ec rather than thrown; a failure shows up later only as the file not
    // existing.
    fs::create_directories(folder, ec);
    fs::path file = folder / "LinksLedger.ini";
    if (fs::exists(file, ec)) return file.string();

    // Older settings files are tried in order: first the virtualised copy under the same base,
    // then an .ini beside the program with the program's name.
    std::vector<fs::path> candidates;
    candidates.push_back(base / "VirtualStore" / "Program Files" / "LinksLedger" /
                         "LinksLedger.ini");
    if (!programPath.empty()) candidates.push_back(fs::path(programPath).replace_extension(".ini"));
    for (const auto& c : candidates) {
        if (fs::is_regular_file(c, ec)) {
            // Only the first regular file found is copied, and an existing target is never
            // overwritten; the path is returned even when nothing was copied.
            fs::copy_file(c, file, fs::copy_options::skip_existing, ec);
            break;
        }
    }
    return file.string();
}

} // namespace ll
