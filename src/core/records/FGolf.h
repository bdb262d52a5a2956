// The player's FGOLF member data ("FGL1").
#pragma once

#include "core/records/Values.h"

#include <cstdint>
#include <string>

namespace ll {

class CReadStream;
class CWriteStream;

// The defaulted operator== compares every field.
class CFGolf {
  public:
    std::string nickname;
    std::string mixiId;
    std::string prefecture;
    // Both handicaps start at kNoHandicap, so a new record holds no handicap until one is read or
    // set.
    std::int32_t lastHdcp = kNoHandicap;
    std::int32_t prevHdcp = kNoHandicap;
    std::int32_t sex = 0; // 0 male, 1 female

    void Read(CReadStream& in, int version);
    void Write(CWriteStream& out) const;
    bool operator==(const CFGolf&) const = default;
};

} // namespace ll
