#include "core/settings/IniFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ll {

namespace {

// The look-up form of a section or key name: ASCII letters in lower case, other bytes as
// they are.
std::string Folded(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

CIniFile CIniFile::Parse(std::string_view bytes) {
    CIniFile ini;
    // A UTF-8 byte-order mark at the start is not part of the first line.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    CSection* current = nullptr;
    std::size_t pos = 0;
    while (pos <= bytes.size()) {
        std::size_t eol = bytes.find('\n', pos);
        if (eol == std::string_view::npos) eol = bytes.size();
        std::string_view line = Trim(bytes.substr(pos, eol - pos));
        pos = eol + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            std::string_view name = Trim(line.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            current = &ini.SectionFor(name);
            continue;
        }
        if (!current) continue;
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view key = Trim(line.substr(0, eq));
        std::string_view value = Trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // The first occurrence of a key wins.
        if (current->index.emplace(Folded(key), current->entries.size()).second)
            current->entries.push_back({std::string(key), std::string(value)});
    }
    return ini;
}

std::optional<CIniFile> CIniFile::Load(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    return Parse(s.str());
}

void CIniFile::CSection::Reindex() {
    index.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
        index.emplace(Folded(entries[i].key), i);
}

void CIniFile::ReindexSections() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.emplace(Folded(sections_[i].name), i);
}

const CIniFile::CSection* CIniFile::FindSection(std::string_view name) const {
    auto it = sectionIndex_.find(Folded(name));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

CIniFile::CSection& CIniFile::SectionFor(std::string_view name) {
    auto [it, added] = sectionIndex_.emplace(Folded(name), sections_.size());
    if (added) sections_.push_back({std::string(name), {}, {}});
    return sections_[it->second];
}

const CIniFile::CEntry* CIniFile::Find(std::string_view section, std::string_view key) const {
    const CSection* s = FindSection(section);
    if (!s) return nullptr;
    auto it = s->index.find(Folded(key));
    return it == s->index.end() ? nullptr : &s->entries[it->second];
}

std::string CIniFile::GetString(std::string_view section, std::string_view key,
                                std::string_view def) const {
    const CEntry* e = Find(section, key);
    std::string_view v = e ? std::string_view(e->value) : def;
    return std::string(v.substr(0, kMaxValue));
}

long long CIniFile::GetInt(std::string_view section, std::string_view key, long long def) const {
    const CEntry* e = Find(section, key);
    if (!e) return def;
    std::string_view v = e->value;
    std::size_t i = 0;
    bool neg = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) neg = v[i++] == '-';
    long long n = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        if (n < 100000000000000000LL) n = n * 10 + (v[i] - '0');
    }
    return neg ? -n : n;
}

bool CIniFile::HasKey(std::string_view section, std::string_view key) const {
    return Find(section, key) != nullptr;
}

bool CIniFile::HasSection(std::string_view section) const {
    return FindSection(section) != nullptr;
}

std::vector<std::string> CIniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const CSection* s = FindSection(section))
        for (const auto& e : s->entries)
            keys.push_back(e.key);
    return keys;
}

void CIniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    CSection& s = SectionFor(section);
    auto [it, added] = s.index.emplace(Folded(key), s.entries.size());
    if (added)
        s.entries.push_back({std::string(key), std::string(value)});
    else
        s.entries[it->second].value = std::string(value);
}

void CIniFile::SetInt(std::string_view section, std::string_view key, long long value) {
    SetString(section, key, std::to_string(value));
}

void CIniFile::RemoveSection(std::string_view section) {
    auto it = sectionIndex_.find(Folded(section));
    if (it == sectionIndex_.end()) return;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
    ReindexSections();
}

void CIniFile::RemoveKey(std::string_view section, std::string_view key) {
    auto it = sectionIndex_.find(Folded(section));
    if (it == sectionIndex_.end()) return;
    CSection& s = sections_[it->second];
    auto k = s.index.find(Folded(key));
    if (k == s.index.end()) return;
    s.entries.erase(s.entries.begin() + static_cast<std::ptrdiff_t>(k->second));
    s.Reindex();
}

std::string CIniFile::Serialize() const {
    std::string out;
    for (const auto& s : sections_) {
        out += "[" + s.name + "]\n";
        for (const auto& e : s.entries)
            out += e.key + "=" + e.value + "\n";
    }
    return out;
}

bool CIniFile::Save(const std::string& path) const {
    std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f << Serialize();
        f.flush();
        if (!f) {
            ::unlink(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace ll
