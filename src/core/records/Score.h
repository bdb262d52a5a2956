// One round of golf as recorded, with its stored form and every per-round derived value.
#pragma once

#include "core/records/ScoreHalf.h"
#include "core/records/ScoreMatch.h"
#include "core/records/Values.h"
#include "core/text/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ll {

class CCourse;

// What a round was played under for the World Handicap System. Kept beside the round's own
// record (in the "WHS1" chunk), so a reader of the older layout sees the round unchanged.
struct CScoreWhs {
    static constexpr std::uint8_t kNotCounted = 1; // flags bit 0: not used for the handicap

    std::uint8_t flags = 0;
    std::int8_t pcc = 0;      // playing conditions calculation, tenths
    std::int16_t rating = -1; // course rating in tenths; -1: take the course's
    std::int16_t slope = 0;   // slope rating; 0: take the course's

    bool Counts() const { return (flags & kNotCounted) == 0; }
    bool IsDefault() const { return *this == CScoreWhs(); }
    bool operator==(const CScoreWhs&) const = default;
};

// State a read keeps from record to record: the file's version number, the bunker-conversion
// flag and the member's sex used by the FGOLF rating of very old rounds.
struct CReadContext {
    int version = kV130;
    int bunkerFlag = 0;
    int fgolfSex = 0;
};

class CScore {
  public:
    CScore();
    // A new round dated today.
    static CScore NewRound(const CDate& today);

    std::int32_t date = 0;
    std::int16_t weather = 0;
    std::int16_t wind = 0;
    CText comment;
    std::int32_t playFee = kNoAmount;
    CText course;
    CText green;
    CText tee;
    std::vector<CScoreHalf> halves;
    std::int16_t totalPar = -1;
    std::int16_t totalYards = -1;
    std::int16_t totalScore = -1;
    std::int16_t totalPutts = -1;
    std::int16_t totalOB = -1;
    std::int16_t totalPenalties = -1;
    std::int16_t jgaHalfA = 0;
    std::int16_t jgaHalfB = 1;
    std::uint8_t jgaCardSubmitted = 0;
    std::int16_t jgaHandicap = kNoHandicap;
    std::int16_t jgaCourseRating = -1;
    std::int16_t jgaControlGross = -1;
    std::int16_t jgaDifferential = kNoHandicap;
    std::int16_t fgolfHalfA = 0;
    std::int16_t fgolfHalfB = 1;
    std::int16_t fgolfHandicap = kNoHandicap;
    std::int16_t fgolfYardage = -1;
    std::int16_t fgolfCourseRating = -1;
    std::int16_t fgolfControlGross = -1;
    std::int16_t fgolfDifferential = kNoHandicap;
    std::vector<CScoreMatch> matches;
    std::uint8_t startHour = 255;
    std::uint8_t startMinute = 255;
    std::uint8_t caddie = 255;
    std::uint8_t cart = 255;
    std::uint8_t placement = 255;
    std::uint8_t cupInOk = 255;
    std::uint8_t halfBreak = 255;
    CText caddieName;
    CText clubDriver;
    CText clubWood;
    CText clubUtility;
    CText clubIron;
    CText clubApproach;
    CText clubSand;
    CText clubPutter;
    CText ball;
    CText diary;
    std::int32_t unchecked = 0;
    CScoreWhs whs; // not part of the stored round record

    // Club field of category i (0 driver ... 7 ball).
    const CText& ClubField(int i) const;
    CText& ClubField(int i);

    void Read(CReadStream& in, CReadContext& ctx);
    void Read(CReadStream& in, int version);
    void Write(CWriteStream& out) const;

    void RecomputeTotals();
    void CompanionTotalFromHoles(int k);

    int NumHalves() const { return static_cast<int>(halves.size()); }
    // The half at index i when it exists, else nullptr.
    const CScoreHalf* HalfAt(int i) const;

    int Score18() const;
    int Score72() const;
    int Putt18() const;
    int OB18() const;
    int Pena18() const;
    int Bunker18() const;
    int TotalBunker() const;
    int ShotsToGreen18() const;
    int ParKeepRate() const;
    int ParOnRate() const;
    int BogeyKeepRate() const;
    int BogeyOnRate() const;
    int RecoveryRate() const;
    int FairwayKeepRate() const;
    int SandSaveRate() const;
    int CountByScore(int d) const;
    int CountByPutts(int k) const;
    int DiffScore() const;
    int DiffPutt() const;
    int TotalPoints() const;

    // kind 0 gross, 1 net; returns 0 won, 1 draw, 2 lost, 3 no result.
    int MatchResult(int kind, int entry, int& myScore, int& theirScore, int& myHalves,
                    int& theirHalves) const;

    void ComputeJgaCourseRating(const std::vector<CCourse>& courses);
    void ComputeJgaControlGross();
    void ComputeJgaDifferential();
    void ComputeFgolfYardage();
    void ComputeFgolfCourseRating(int sex);
    void ComputeFgolfControlGross();
    void ComputeFgolfDifferential();
    // Yardage, rating, control gross and differential in that order.
    void ComputeFgolfValues(int sex);

    static constexpr std::size_t kMinStoredSize = 40;

    bool operator==(const CScore&) const = default;

  private:
    int Per18(int total) const;
};

} // namespace ll
