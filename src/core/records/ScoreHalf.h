// One nine-hole half of a round as played, for the player and up to three companions.
#pragma once

#include "core/records/Values.h"

#include <array>
#include <cstdint>
#include <string>

namespace ll {

class CReadStream;
class CWriteStream;

using HoleBytes = std::array<std::int8_t, 9>;
using PlayerHoles = std::array<HoleBytes, 4>; // index 0 = the player, 1..3 = companions
using PlayerTotals = std::array<std::int16_t, 4>;

class CScoreHalf {
  public:
    CScoreHalf();

    std::string name;
    HoleBytes par;
    std::int16_t parTotal = -1;
    std::array<std::int16_t, 9> yards;
    std::int16_t yardsTotal = -1;
    HoleBytes fairway;
    HoleBytes bunker;
    PlayerHoles strokes;
    PlayerTotals strokesTotal;
    PlayerHoles putts;
    PlayerTotals puttsTotal;
    PlayerHoles ob;
    PlayerTotals obTotal;
    PlayerHoles penalties;
    PlayerTotals penaltiesTotal;
    std::array<std::string, 10> comments; // 0: the half, 1..9: holes 1..9
    std::int32_t reserved = 0;

    bool IsNamed() const { return !name.empty(); }

    void Read(CReadStream& in, int version);
    void Write(CWriteStream& out) const;

    void UpdateParTotal();
    void UpdateYardsTotal();
    void UpdateStrokesTotal(int p);
    void UpdatePuttsTotal(int p);
    void UpdateObTotal(int p);
    void UpdatePenaltiesTotal(int p);

    // Holes whose bunker value is above 0, or -1 when all nine are -1.
    int HalfBunker() const;
    // The player's strokes converted to a half of par 36.
    int Score36() const;

    // Sum of nine values, or -1 when any is -1.
    static int SumOrNone(const HoleBytes& v);
    static int SumOrNone(const std::array<std::int16_t, 9>& v);

    // Smallest number of bytes a stored half can take (a "V100" half with an empty name).
    static constexpr std::size_t kMinStoredSize = 1 + 9 + 2 + 18 + 2 + 9 + 176 + 4;

    bool operator==(const CScoreHalf&) const = default;
};

} // namespace ll
