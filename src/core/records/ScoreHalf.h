// One nine-hole half of a round as played, for the player and up to three companions.
#pragma once

#include "core/records/Values.h"
#include "core/text/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace ll {

class CReadStream;
class CWriteStream;

using HoleBytes = std::array<std::int8_t, 9>;
using PlayerHoles = std::array<HoleBytes, 4>; // index 0 = the player, 1..3 = companions
using PlayerTotals = std::array<std::int16_t, 4>;

// The ten comment texts of a half: 0 the half, 1..9 holes 1..9. Most halves have none, so
// the texts live in a block made only when one is written; a half without comments keeps one
// null pointer. Reading never makes the block; writing through the non-const operator[] does.
class CHoleComments {
  public:
    static constexpr std::size_t kCount = 10;
    using Texts = std::array<std::string, kCount>;

    CHoleComments() = default;
    CHoleComments(const CHoleComments& other);
    CHoleComments(CHoleComments&&) noexcept = default;
    CHoleComments& operator=(const CHoleComments& other);
    CHoleComments& operator=(CHoleComments&&) noexcept = default;
    ~CHoleComments() = default;

    const std::string& operator[](std::size_t i) const { return All()[i]; }
    std::string& operator[](std::size_t i) { return Own()[i]; }
    std::size_t size() const { return kCount; }
    const std::string* begin() const { return All().data(); }
    const std::string* end() const { return All().data() + kCount; }
    // Heap bytes of the block (0 when there is none), the texts' own storage not included.
    std::size_t BlockBytes() const { return texts_ ? sizeof(Texts) : 0; }

    bool operator==(const CHoleComments& other) const;

  private:
    const Texts& All() const;
    Texts& Own();
    std::unique_ptr<Texts> texts_;
};

class CScoreHalf {
  public:
    CScoreHalf();

    CText name;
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
    CHoleComments comments; // 0: the half, 1..9: holes 1..9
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
