// The course dictionary: courses with their greens, tees, halves with pars, the yardage table
// and the JGA course ratings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

class CReadStream;
class CWriteStream;
class CScore;

class CCourseGreen {
  public:
    std::string name;
    bool operator==(const CCourseGreen&) const = default;
};

class CCourseTee {
  public:
    std::string name;
    bool operator==(const CCourseTee&) const = default;
};

class CCourseHalf {
  public:
    CCourseHalf() { par.fill(-1); }
    std::string name;
    std::array<std::int8_t, 9> par;
    std::int32_t backNine = 0; // 1: holes numbered 10..18 on the score sheet
    // World Handicap System stroke index of each hole, 1..18; 0 = not entered. Not part of the
    // stored course record (kept in the "WHS1" chunk).
    std::array<std::int8_t, 9> strokeIndex{};
    bool operator==(const CCourseHalf&) const = default;
};

class CCourseRate {
  public:
    std::string green, halfA, halfB, tee;
    std::int32_t rating = -1; // tenths
    bool operator==(const CCourseRate&) const = default;
};

// Slope rating of one green, pair of halves (in either order) and tee: the 18 holes whose
// course rating is the CCourseRate of the same names.
class CCourseSlope {
  public:
    std::string green, halfA, halfB, tee;
    std::int32_t slope = 0;
    bool operator==(const CCourseSlope&) const = default;
};

// Course rating and slope of one green, half and tee played as nine holes.
class CCourseNineRate {
  public:
    std::string green, half, tee;
    std::int32_t rating = -1; // tenths
    std::int32_t slope = 0;
    bool operator==(const CCourseNineRate&) const = default;
};

class CYardHalf {
  public:
    CYardHalf() { yards.fill(-1); }
    std::array<std::int16_t, 9> yards;
    bool operator==(const CYardHalf&) const = default;
};

class CYardTee {
  public:
    std::vector<CYardHalf> halves;
    bool operator==(const CYardTee&) const = default;
};

class CYardGreen {
  public:
    std::vector<CYardTee> tees;
    bool operator==(const CYardGreen&) const = default;
};

class CCourse {
  public:
    std::string name;
    std::vector<CCourseRate> rates;
    std::vector<CCourseGreen> greens;
    std::vector<CCourseTee> tees;
    std::vector<CCourseHalf> halves;
    std::vector<CYardGreen> yardTable; // [green].tees[tee].halves[half].yards[hole]
    // World Handicap System values, kept in the "WHS1" chunk rather than the course record.
    std::vector<CCourseSlope> slopes;
    std::vector<CCourseNineRate> nineRates;

    // Whether the course holds any World Handicap System value.
    bool HasWhsData() const;

    void Read(CReadStream& in, int version);
    void Write(CWriteStream& out) const;

    bool operator==(const CCourse&) const = default;

    static constexpr std::size_t kMinStoredSize = 1 + 4 + 4 + 4 + 4;
};

using CourseList = std::vector<CCourse>;

int FindCourse(const CourseList& courses, std::string_view name);
int FindGreen(const CCourse& course, std::string_view name);
int FindTee(const CCourse& course, std::string_view name);
int FindHalf(const CCourse& course, std::string_view name);
std::optional<CCourseHalf> FindCourseHalf(const CourseList& courses, std::string_view courseName,
                                          std::string_view halfName);
int FindCourseRate(const CCourse& course, std::string_view green, std::string_view halfA,
                   std::string_view halfB, std::string_view tee);
// Index of the first slope of the green, the two halves (in either order) and the tee, or -1.
int FindCourseSlope(const CCourse& course, std::string_view green, std::string_view halfA,
                    std::string_view halfB, std::string_view tee);
// Index of the first nine-hole rating of the green, half and tee, or -1.
int FindCourseNineRate(const CCourse& course, std::string_view green, std::string_view half,
                       std::string_view tee);

CCourse DefaultCourse(std::string_view name);
void ResizeYardTable(CCourse& course);

// Adds the round's course, green, tee and halves to the dictionary, copies its pars, yardages
// and JGA rating. backNineFlags, when given, holds the hole-number flag for round half k at
// index k (the score sheet passes them; importers and append pass none).
void UpdateCourseFromRound(CourseList& courses, const CScore& round,
                           const std::vector<int>* backNineFlags = nullptr);

} // namespace ll
