// An INI file in the manner of the private-profile functions: sections and keys matched without
// regard to ASCII case, blanks around keys and values ignored, values read as text or integers,
// missing keys giving the caller's default. Reads any bytes (CP932 files of other programs as
// well as our UTF-8 settings file); writes sections and keys in the order they were first set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

class CIniFile {
  public:
    // Longest value a reader gets back, as with a 256-byte profile buffer.
    static constexpr std::size_t kMaxValue = 255;

    // Parses INI text (LF or CR LF lines; comment lines start with ';').
    static CIniFile Parse(std::string_view bytes);
    // Reads a file; std::nullopt when it cannot be read.
    static std::optional<CIniFile> Load(const std::string& path);

    // The value, cut to kMaxValue bytes; def when the section or key is missing.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view def = "") const;
    // The leading decimal integer of the value (optional sign); def when missing, 0 when the
    // value does not start with a number.
    long long GetInt(std::string_view section, std::string_view key, long long def) const;
    bool HasKey(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;
    // Keys of a section in file order.
    std::vector<std::string> Keys(std::string_view section) const;

    void SetString(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, long long value);
    void RemoveSection(std::string_view section);
    // Removes one key (nothing happens when it is missing).
    void RemoveKey(std::string_view section, std::string_view key);

    // "[Section]" and "key=value" lines ended by LF.
    std::string Serialize() const;
    // Writes through a temporary file and a rename; false on failure.
    bool Save(const std::string& path) const;

  private:
    // Section and key names match without regard to ASCII case: they are found through a hash
    // of their folded bytes, computed from the caller's text as it is (no folded copy, no
    // allocation).
    static std::uint32_t FoldHash(std::string_view name);
    static bool FoldEqual(std::string_view a, std::string_view b);

    // Positions in a table of names by the names' hashes: open addressing with linear probing
    // in one array, so that adding a name allocates only when the array grows.
    class CIndex {
      public:
        static constexpr std::size_t npos = static_cast<std::size_t>(-1);
        // The first position with this hash that match(position) accepts, or npos.
        template <class Match> std::size_t Find(std::uint32_t hash, Match match) const {
            if (slots_.empty()) return npos;
            const std::size_t mask = slots_.size() - 1;
            for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
                const CSlot& s = slots_[i];
                if (s.position == 0) return npos;
                if (s.hash == hash && match(s.position - 1)) return s.position - 1;
            }
        }
        void Add(std::uint32_t hash, std::size_t position);
        void Clear();

      private:
        struct CSlot {
            std::uint32_t hash = 0;
            std::uint32_t position = 0; // position + 1; 0 is an empty slot
        };
        void Put(CSlot slot);
        std::vector<CSlot> slots_; // a power of two long, at most half full
        std::size_t used_ = 0;
    };

    struct CEntry {
        std::string key, value;
        std::uint32_t hash = 0; // FoldHash(key)
        bool removed = false;
    };
    // Removing a key only marks its entry (the index skips it); the marked entries are dropped
    // all at once when they make up half of the section, so that removing many keys takes time
    // linear in their number.
    struct CSection {
        std::string name;
        std::uint32_t hash = 0;      // FoldHash(name)
        std::vector<CEntry> entries; // file order, marked entries included
        std::size_t removed = 0;     // marked entries
        CIndex index;
        std::size_t Find(std::string_view key, std::uint32_t hash) const;
        void Add(std::string_view key, std::uint32_t hash, std::string_view value);
        void Remove(std::size_t position);
        void Compact();
    };
    const CSection* FindSection(std::string_view name) const;
    CSection& SectionFor(std::string_view name);
    const CEntry* Find(std::string_view section, std::string_view key) const;
    void ReindexSections();

    std::vector<CSection> sections_;
    CIndex sectionIndex_;
};

} // namespace ll
