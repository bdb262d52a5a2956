// Item 17: the hole table of one course (the hole-detail course): per half of the course in
// the dictionary a row per hole and a row for the half, with averages, best and worst, putts,
// OB and score categories.
#pragma once

#include "core/analysis/AnalysisTable.h"
#include "core/records/Course.h"
#include "core/records/Score.h"

#include <array>
#include <string>
#include <vector>

namespace ll {

using RoundSet = std::vector<const CScore*>;

class CDataHole : public CAnalysisTable {
  public:
    struct Block {
        int par = -1;
        int count = 0; // rounds for a hole, holes for the half's total
        std::int64_t sum = 0;
        int best = 1000, worst = 0;
        int puttCount = 0, obCount = 0;
        std::int64_t puttSum = 0, obSum = 0;
        std::array<int, 6> category{};
        // Finalized, thousandths: relative average (hole) or average strokes (total).
        std::int64_t average = 0, averagePutts = 0, averageOB = 0;
    };
    struct Record {
        std::string name;
        std::array<Block, 10> blocks; // holes 1 to 9, then the half's total
    };

    // holeCourse: the hole-detail course; when empty the first course of the chooser.
    CDataHole(const RoundSet& rounds, const CourseList& courses, const std::string& holeCourse);

    // The course chooser: dictionary courses, in order, with at least one round in the set.
    static std::vector<std::string> CourseChoices(const RoundSet& rounds,
                                                  const CourseList& courses);
    // The chooser entry found by searching for text (an entry beginning with it, ignoring the
    // case of single-byte letters), or -1.
    static int FindChoice(const std::vector<std::string>& choices, const std::string& text);
    // The hole-detail course as a page opens it: the first choice when empty.
    static std::string OpeningCourse(const std::vector<std::string>& choices,
                                     const std::string& holeCourse);

    const std::string& Course() const { return course_; }
    const std::vector<std::string>& Choices() const { return choices_; }
    int SelectedChoice() const { return FindChoice(choices_, course_); }
    const std::vector<Record>& Records() const { return recs_; }

  protected:
    std::vector<std::string> CaptionsOf(int item) const override;
    std::vector<CBarData> BarsOf(int item) const override;
    int FirstShownItem() const override;

  private:
    const Block* BlockOf(int item) const;

    std::string course_;
    std::vector<std::string> choices_;
    std::vector<Record> recs_;
};

// Record per dictionary half of a course, filled from the rounds of the set on that course
// (shared by the hole table and the hole graph). Halves without all nine strokes entered are
// left out.
std::vector<CDataHole::Record> HoleRecords(const RoundSet& rounds, const CourseList& courses,
                                           const std::string& course);

} // namespace ll
