// An INI file in the manner of the private-profile functions: sections and keys matched without
// regard to ASCII case, blanks around keys and values ignored, values read as text or integers,
// missing keys giving the caller's default. Reads any bytes (CP932 files of other programs as
// well as our UTF-8 settings file); writes sections and keys in the order they were first set.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    struct CEntry {
        std::string key, value;
    };
    // Names are looked up by their ASCII-lower-case form, so that reading a file and every
    // look-up take time linear in the text, however many keys a section holds.
    struct CSection {
        std::string name;
        std::vector<CEntry> entries;
        std::unordered_map<std::string, std::size_t> index; // lower-case key -> entry
        void Reindex();
    };
    const CSection* FindSection(std::string_view name) const;
    CSection& SectionFor(std::string_view name);
    const CEntry* Find(std::string_view section, std::string_view key) const;
    void ReindexSections();

    std::vector<CSection> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_; // lower-case name -> section
};

} // namespace ll
