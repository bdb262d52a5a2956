/*
 * Parses, queries, edits and writes INI text. Parse splits lines into sections and key-value
 * entries; both levels are looked up through CIndex, an open-addressing table holding positions
 * into sections_ or into a section's entries, keyed by a case-folded FNV-1a hash and confirmed by
 * FoldEqual. Removing a key marks its entry, and Compact later drops the marks and rebuilds that
 * section's index; removing a section rebuilds the section index. Serialize writes what remains in
 * stored order and Save replaces the file through a temporary one.
 */
#include "core/settings/IniFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ll {

namespace {

// ASCII letters in lower case, other bytes as they are; a table, so that folding a name takes
// no comparisons.
constexpr auto kFold = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] =
            static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return t;
}();

unsigned char Fold(char c) {
    return kFold[static_cast<unsigned char>(c)];
}

std::string_view Trim(std::string_view s) {
    // Dropping '\r' here is what lets CR LF files read like LF ones.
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
    // Using <= means the last line is read even without a trailing newline; after a final newline
    // one empty pass runs and is skipped.
    while (pos <= bytes.size()) {
        std::size_t eol = bytes.find('\n', pos);
        if (eol == std::string_view::npos) eol = bytes.size();
        std::string_view line = Trim(bytes.substr(pos, eol - pos));
        pos = eol + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            // Without a closing ']' the rest of the line is the name, and blanks inside the
            // brackets are trimmed, so "[ Setting ]" opens "Setting".
            std::string_view name = Trim(line.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            current = &ini.SectionFor(name);
            continue;
        }
        // Key lines before the first section header are ignored.
        if (!current) continue;
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view key = Trim(line.substr(0, eq));
        std::string_view value = Trim(line.substr(eq + 1));
        // Only a value both starting and ending with '"' loses them; a lone '"' is kept.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // The first occurrence of a key wins.
        const std::uint32_t hash = FoldHash(key);
        if (current->Find(key, hash) == CIndex::npos) current->Add(key, hash, value);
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

std::uint32_t CIniFile::FoldHash(std::string_view name) {
    // FNV-1a over the folded bytes, four at a time while they last.
    std::uint32_t h = 2166136261u;
    auto step = [&h](char c) { h = (h ^ Fold(c)) * 16777619u; };
    const char* p = name.data();
    const char* end = p + name.size();
    // The unrolled loop applies the same steps in the same order as the tail loop, so the hash
    // equals a plain byte-by-byte FNV-1a over the folded name.
    for (; end - p >= 4; p += 4) {
        step(p[0]);
        step(p[1]);
        step(p[2]);
        step(p[3]);
    }
    for (; p != end; ++p)
        step(*p);
    return h;
}

bool CIniFile::FoldEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Names are mostly looked up as they were first written.
    if (a == b) return true;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

void CIniFile::CIndex::Add(std::uint32_t hash, std::size_t position) {
    // The array grows before it would become more than half full: 16 slots take 8 names, and the
    // 9th add doubles it to 32 and reinserts every occupied slot. Starting empty, the first add
    // creates 16 slots.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<CSlot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, CSlot{});
        for (const CSlot& s : old)
            if (s.position != 0) Put(s);
    }
    Put({hash, static_cast<std::uint32_t>(position + 1)});
    ++used_;
}

void CIniFile::CIndex::Put(CSlot slot) {
    const std::size_t mask = slots_.size() - 1;
    // Probing always ends on an empty slot because at most half the slots are used.
    std::size_t i = slot.hash & mask;
    while (slots_[i].position != 0)
        i = (i + 1) & mask;
    slots_[i] = slot;
}

void CIniFile::CIndex::Clear() {
    // The array keeps its size; only the slots and the count are reset.
    std::fill(slots_.begin(), slots_.end(), CSlot{});
    used_ = 0;
}

std::size_t CIniFile::CSection::Find(std::string_view key, std::uint32_t hash) const {
    return index.Find(hash, [&](std::size_t at) {
        // Removed entries keep their slots, so probing runs past them and match rejects them.
        return !entries[at].removed && FoldEqual(entries[at].key, key);
    });
}

void CIniFile::CSection::Add(std::string_view key, std::uint32_t hash, std::string_view value) {
    index.Add(hash, entries.size());
    entries.push_back({std::string(key), std::string(value), hash, false});
}

void CIniFile::CSection::Remove(std::size_t position) {
    CEntry& e = entries[position];
    e.removed = true;
    e.key = std::string();
    e.value = std::string();
    // e.g. with 10 entries the 6th removal makes 12 > 10 and compacts.
    if (++removed * 2 > entries.size()) Compact();
}

void CIniFile::CSection::Compact() {
    std::erase_if(entries, [](const CEntry& e) { return e.removed; });
    removed = 0;
    // Compacting shifts positions, so the index is rebuilt from the stored hashes without
    // rehashing keys.
    index.Clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
        index.Add(entries[i].hash, i);
}

void CIniFile::ReindexSections() {
    sectionIndex_.Clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.Add(sections_[i].hash, i);
}

const CIniFile::CSection* CIniFile::FindSection(std::string_view name) const {
    const std::size_t at = sectionIndex_.Find(
        FoldHash(name), [&](std::size_t i) { return FoldEqual(sections_[i].name, name); });
    return at == CIndex::npos ? nullptr : &sections_[at];
}

CIniFile::CSection& CIniFile::SectionFor(std::string_view name) {
    const std::uint32_t hash = FoldHash(name);
    const std::size_t at =
        sectionIndex_.Find(hash, [&](std::size_t i) { return FoldEqual(sections_[i].name, name); });
    if (at != CIndex::npos) return sections_[at];
    sectionIndex_.Add(hash, sections_.size());
    // The returned reference lasts only until another section is added, since push_back may move
    // the vector.
    sections_.push_back({std::string(name), hash, {}, 0, {}});
    return sections_.back();
}

const CIniFile::CEntry* CIniFile::Find(std::string_view section, std::string_view key) const {
    const CSection* s = FindSection(section);
    if (!s) return nullptr;
    const std::size_t at = s->Find(key, FoldHash(key));
    return at == CIndex::npos ? nullptr : &s->entries[at];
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
        // Digits stop counting once n reaches 10^17, so long digit strings cannot overflow;
        // "12abc" gives 12, while "abc" and "-" give 0.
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
            if (!e.removed) keys.push_back(e.key);
    return keys;
}

void CIniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    CSection& s = SectionFor(section);
    const std::uint32_t hash = FoldHash(key);
    const std::size_t at = s.Find(key, hash);
    if (at != CIndex::npos)
        s.entries[at].value.assign(value);
    else
        s.Add(key, hash, value);
}

void CIniFile::SetInt(std::string_view section, std::string_view key, long long value) {
    SetString(section, key, std::to_string(value));
}

void CIniFile::RemoveSection(std::string_view section) {
    const CSection* s = FindSection(section);
    if (!s) return;
    // Erasing shifts the later sections, so the stored positions are rebuilt.
    sections_.erase(sections_.begin() + (s - sections_.data()));
    ReindexSections();
}

void CIniFile::RemoveKey(std::string_view section, std::string_view key) {
    const CSection* found = FindSection(section);
    if (!found) return;
    // The found pointer is turned into an index to reach the section without const.
    CSection& s = sections_[static_cast<std::size_t>(found - sections_.data())];
    const std::size_t at = s.Find(key, FoldHash(key));
    if (at != CIndex::npos) s.Remove(at);
}

std::string CIniFile::Serialize() const {
    std::string out;
    for (const auto& s : sections_) {
        out += '[';
        out += s.name;
        out += "]\n";
        for (const auto& e : s.entries) {
            // Values are written as stored, without the quotes Parse may have removed.
            if (e.removed) continue;
            out += e.key;
            out += '=';
            out += e.value;
            out += '\n';
        }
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
        // The stream state is checked after the flush so a failed write leaves the target
        // untouched and deletes the partial temporary file.
        if (!f) {
            ::unlink(tmp.c_str());
            return false;
        }
    }
    // The target is only replaced once the complete text is on disk; on POSIX rename replaces an
    // existing file.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace ll
