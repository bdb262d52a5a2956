// The result sheet: this year's, last year's and the overall results of the checked rounds side
// by side, with a per-course table for this year, as a CP932 text file.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/roundlist/RoundList.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

// What the result sheet dialog hands over: the three column switches and the two years.
struct CResultSheetChoice {
    std::array<bool, 3> columns{true, true, true}; // this year, last year, overall
    int thisYear = 0;
    int lastYear = 0;

    // The values the dialog opens with: this year from today and the "YearChange" option,
    // last year the one before, every column on.
    static CResultSheetChoice Opening(const CDate& today, int yearChange);
};

class CResultSheet {
  public:
    enum { kThisYear = 0, kLastYear = 1, kOverall = 2 };

    // One column's counters. Sums are averaged in place by Average().
    struct ResultBlock {
        int rounds = 0;
        int scoredRounds = 0;
        long long scoreSum = 0; // then the average x 100
        int bestScore = 1000;
        std::int32_t bestDate = 0;
        int worstScore = 0;
        std::int32_t worstDate = 0;
        int bestHalf = 1000;
        std::int32_t bestHalfDate = 0;
        int worstHalf = 0;
        std::int32_t worstHalfDate = 0;
        int puttRounds = 0;
        long long puttSum = 0; // then the average x 100
        int parOnHoles = 0;
        long long parOnPutts = 0; // then putts per par-on hole x 100
        int holes = 0;
        long long parOrBetter = 0;    // then per 18 holes x 100
        long long birdieOrBetter = 0; // then per 18 holes x 100
        int obHoles = 0;
        long long obSum = 0; // then per 18 holes x 100
        int penaltyHoles = 0;
        long long penaltySum = 0; // then per 18 holes x 100
        int jgaRounds = 0;
        long long jgaSum = 0; // tenths, then the average in hundredths
        int fgolfRounds = 0;
        long long fgolfSum = 0; // tenths, then the average in hundredths
        int parKeepRounds = 0;
        long long parKeepSum = 0; // then the average rate
        int parOnRounds = 0;
        long long parOnSum = 0; // then the average rate
        int missedGreens = 0;
        long long recoveries = 0; // then the percentage
        int fairwayRounds = 0;
        long long fairwaySum = 0; // then the average rate
        int fairwayMisses = 0;
        int leftMisses = 0;
        int rightMisses = 0;
        int bunkerHoles = 0;
        long long sandSaves = 0; // then the percentage
        int twoHalfRounds = 0;
        long long backBetter = 0; // then the percentage
        int scoredHalves = 0;
        std::array<int, 6> halfClasses{};
        int classedRounds = 0;
        std::array<int, 8> roundClasses{};
        int resultHoles = 0;
        std::array<int, 6> resultClasses{};
        int puttHoles = 0;
        std::array<int, 5> puttClasses{};
        long long playFee = 0;
        long long points = 0;

        void Add(const CScore& round);
        void Average();
    };

    // One course of the course dictionary, for this year's table.
    struct ResultCourse {
        std::string name;
        int rounds = 0;
        long long sum = 0; // then the average x 100
        int lowest = 1000;
        int highest = 0;
        int halfLowest = 1000;
        int halfHighest = 0;
        int puttRounds = 0;
        long long puttSum = 0; // then the average x 100

        void Add(const CScore& round);
        void Average();
    };

    CResultSheetChoice choice;
    std::array<ResultBlock, 3> blocks;
    std::vector<ResultCourse> courses;                 // dictionary order
    std::int32_t earliest = MakeDateKey(3000, 12, 31); // oldest round of the overall column

    // Runs the accumulation over the list rows (display order) and averages.
    static CResultSheet Compute(const CGolfDoc& doc, const CRoundList& list,
                                const CResultSheetChoice& choice);

    // The whole file as CP932 bytes with CR LF line ends.
    std::string Text() const;
};

// Class of a par-36 half score: below 36, 36-39, 40-44, 45-49, 50-59, 60 and above.
int HalfScoreClass(int score);
// Class of a round's Score72: below 80, 80-84, 85-89, 90-94, 95-99, 100-109, 110-119, 120+.
int RoundScoreClass(int score);
// Class of strokes - par: -2 or less, -1, 0, +1, +2, +3 or more.
int HoleResultClass(int diff);
// Class of a hole's putts: 0, 1, 2, 3, 4 or more.
int PuttCountClass(int putts);

// Each character of " .0123456789%+" becomes its full-width form; every other one is dropped.
std::string FullWidthCell(std::string_view ascii);

} // namespace ll
