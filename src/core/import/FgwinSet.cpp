/*
 * File handling shared by FGWIN-style sets. FgwinPaths derives the three file names from the
 * chosen one, ReadSetFile reads a file and falls back to a name match that ignores case in its
 * folder, and ReadFgwinUser maps the settings file's keys to member data.
 */
#include "core/import/FgwinSet.h"

#include "core/settings/IniFile.h"
#include "core/text/Cp932.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

namespace ll {

namespace {

// Only A-Z are folded, so any other bytes, CP932 ones included, must match exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

// Only '/' separates folders, so a dot before the last slash is no extension. For example,
// "a.b/set" gives "a.b/set" three times, while "d/set.CRS" gives "d/set.crs", "d/set.rnd" and
// "d/set.ini".
CFgwinPaths FgwinPaths(std::string_view chosen) {
    std::size_t slash = chosen.rfind('/');
    std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    std::size_t dot = chosen.rfind('.');
    if (dot == std::string_view::npos || dot < nameStart) {
        std::string same(chosen);
        return {same, same, same};
    }
    std::string base(chosen.substr(0, dot));
    return {base + ".crs", base + ".rnd", base + ".ini"};
}

std::optional<std::string> ReadSetFile(const std::string& path) {
    namespace fs = std::filesystem;
    if (std::optional<std::string> bytes = ReadWholeFile(path)) return bytes;
    std::error_code ec;
    fs::path p(path);
    // The case search runs only when the path does not exist; an existing file that cannot be read
    // fails without searching.
    if (fs::exists(p, ec)) return std::nullopt; // there, but not readable
    fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::string wanted = p.filename().string();
    std::vector<std::string> matches;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (EqualIgnoringAsciiCase(name, wanted)) matches.push_back(name);
    }
    if (matches.empty()) return std::nullopt;
    // Several names may differ only in case; sorting makes the byte-wise smallest the one read,
    // the same on every run.
    std::sort(matches.begin(), matches.end());
    return ReadWholeFile((folder / matches.front()).string());
}

CImportMember ReadFgwinUser(std::optional<std::string_view> iniBytes, bool withPlayerName) {
    static const std::string kFemale = text::Sjis("女");
    const CIniFile ini = iniBytes ? CIniFile::Parse(*iniBytes) : CIniFile();
    constexpr std::string_view kSection = "Parsonal";
    CImportMember m;
    m.nickname = ini.GetString(kSection, "Handle");
    m.mixiId = ini.GetString(kSection, "NiftyID");
    m.prefecture = ini.GetString(kSection, "Pref");
    // NowHDCP defaults to 40 when absent, and is clamped into int32 range before narrowing so that
    // a huge value becomes the limit instead of wrapping.
    long long hdcp = ini.GetInt(kSection, "NowHDCP", 40);
    hdcp = std::clamp<long long>(hdcp, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
    m.lastHdcp = static_cast<std::int32_t>(hdcp);
    // Sex is 1 only when the value equals the CP932 text exactly; any other or missing value gives
    // 0.
    m.sex = ini.GetString(kSection, "Sex") == kFemale ? 1 : 0;
    if (withPlayerName) m.playerName = ini.GetString(kSection, "Name");
    return m;
}

} // namespace ll
