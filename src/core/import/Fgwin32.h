// The FGWIN32 import: a data set of three CP932 text files like FGWIN's, whose data lines
// carry an 11-byte label; course and round entries run to the end of their files. Every round
// becomes a CScore of two halves with putts, companions, weather and play fee.
#pragma once

#include "core/import/FgwinSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

class CFgwin32 {
  public:
    // Values a file leaves out (a short line, an entry cut by the end of the file) read as
    // not entered: pars, strokes, putts and companion scores -1, yardages and ratings 0,
    // codes -1 (outside every table).
    struct FgwinCourse {
        FgwinCourse() {
            par.fill(-1);
            yards.fill(0);
        }
        std::string name;
        std::array<std::int32_t, 18> par;
        std::array<std::int32_t, 18> yards;
        std::int32_t totalYards = -1;
        std::int32_t rating = 0; // tenths
        std::int32_t grass = -1;
    };
    struct FgwinRound {
        FgwinRound() {
            strokes.fill(-1);
            putts.fill(-1);
            companionScores.fill(-1);
        }
        std::int32_t date = 0;
        std::int32_t weather = -1;
        std::int32_t wind = -1;
        std::string comment;
        std::int32_t playFee = 0;
        std::string course;
        std::int32_t start = 0; // 1: started on hole 10
        std::array<std::int32_t, 18> strokes;
        std::array<std::int32_t, 18> putts;
        std::int32_t unused = 0;
        std::array<std::string, 3> companionNames;
        std::array<std::int32_t, 3> companionScores;
    };

    // Read the texts of the course and round files; false when the first line is not the
    // FGWIN32 one. Entries run to the end of the text; blank lines at its end are no entry.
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
CImportResult ImportFgwin32(std::string_view courseBytes, std::string_view roundBytes,
                            std::optional<std::string_view> userBytes, int fgolfSex,
                            const ImportProgress& progress = {});
CImportResult ImportFgwin32Files(const std::string& chosenPath, int fgolfSex,
                                 const ImportProgress& progress = {});

} // namespace ll
