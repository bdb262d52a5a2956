// The FGWIN import: a data set of three CP932 text files, a course file (".crs"), a round file
// (".rnd") and a settings file (".ini"). The course and round files give their entry counts in
// a "Num=" line; every round becomes a CScore of two halves.
#pragma once

#include "core/import/FgwinSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

class CFgwin {
  public:
    // Values a file leaves out (a short line, an entry cut by the end of the file) are -1.
    struct FgwinCourse {
        FgwinCourse() { par.fill(-1); }
        std::string name;
        std::int32_t yardage = -1;
        std::array<std::int32_t, 18> par;
    };
    struct FgwinRound {
        FgwinRound() { strokes.fill(-1); }
        std::int32_t date = 0;
        std::string course;
        std::array<std::int32_t, 18> strokes;
        std::string companion;
    };

    // Read the texts of the course and round files; false when the first line is not the
    // FGWIN one. At most "Num=" entries are read, and never past the end of the text.
    bool ReadCourseFile(std::string_view bytes);
    bool ReadRoundFile(std::string_view bytes);
    // The settings file's text, or std::nullopt when there is none (defaults apply).
    void ReadUserFile(std::optional<std::string_view> bytes);
    // A new round for one record; a course missing from the course file adds its warning.
    CScore ConvertRound(const FgwinRound& record, int fgolfSex,
                        std::vector<CImportMessage>& messages) const;

    const std::vector<FgwinCourse>& Courses() const { return courses_; }
    const std::vector<FgwinRound>& Rounds() const { return rounds_; }
    const CImportMember& Member() const { return member_; }
    // Warnings of reading the round file: records left out for their date, blank records.
    // At most kShownWarnings of them are kept; ReadMoreWarnings counts the rest.
    const std::vector<CImportMessage>& ReadMessages() const { return readMessages_; }
    std::size_t ReadMoreWarnings() const { return readMoreWarnings_; }

  private:
    std::vector<FgwinCourse> courses_;
    std::vector<FgwinRound> rounds_;
    CImportMember member_;
    std::vector<CImportMessage> readMessages_;
    std::size_t readMoreWarnings_ = 0;
    CCourseNameIndex index_;
};

// The set as bytes (tests, fuzzing) and from the chosen file of a set on disk.
CImportResult ImportFgwin(std::string_view courseBytes, std::string_view roundBytes,
                          std::optional<std::string_view> userBytes, int fgolfSex,
                          const ImportProgress& progress = {});
CImportResult ImportFgwinFiles(const std::string& chosenPath, int fgolfSex,
                               const ImportProgress& progress = {});

} // namespace ll
