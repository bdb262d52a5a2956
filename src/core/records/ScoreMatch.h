// One companion of a round: group, name, scores, handicap for the net comparison and points.
#pragma once

#include "core/records/Values.h"
#include "core/text/Text.h"

#include <array>
#include <cstdint>
#include <string>

namespace ll {

class CReadStream;
class CWriteStream;

class CScoreMatch {
  public:
    CText group; // "(非登録)" marks a companion outside the dictionary
    CText name;  // empty: no companion in this slot
    std::array<std::int16_t, 3> halfScore{-1, -1, -1};
    std::int16_t total = -1;
    std::int16_t handicap = kNoHandicap;
    std::int32_t points = kNoAmount;

    void Read(CReadStream& in);
    void Write(CWriteStream& out) const;

    static constexpr std::size_t kMinStoredSize = 1 + 1 + 6 + 2 + 2 + 4;

    bool operator==(const CScoreMatch&) const = default;
};

} // namespace ll
