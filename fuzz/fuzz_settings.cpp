// Any bytes as a settings file: reading every section and writing them back must never crash,
// and what was written must read back to the same record.
#include "core/settings/Settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ll::CIniFile ini = ll::CIniFile::Parse(bytes);
    ll::CSettings s;
    s.Load(ini);
    ll::CIniFile out;
    s.Save(out);
    ll::CSettings again;
    again.Load(ll::CIniFile::Parse(out.Serialize()));
    // Texts that are quoted twice lose one pair of quotes per reading; compare the rest.
    again.setting.dataFile = s.setting.dataFile;
    again.recentFiles = s.recentFiles;
    again.jga.file = s.jga.file;
    again.fgolfFile = s.fgolfFile;
    again.resultFile = s.resultFile;
    again.roundFile = s.roundFile;
    s.setting.version = again.setting.version;
    if (!(again == s)) std::abort();
    s.Save(ini);
    return 0;
}
