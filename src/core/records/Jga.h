// The player's JGA user data ("JGA1").
#pragma once

#include "core/records/Values.h"

#include <cstdint>
#include <string>

namespace ll {

class CReadStream;
class CWriteStream;

class CJga {
  public:
    std::string playerName;
    std::string homeCourse;
    std::int32_t hdcp = kNoHandicap; // tenths; negative = plus handicap

    void Read(CReadStream& in, int version);
    void Write(CWriteStream& out) const;
    bool operator==(const CJga&) const = default;
};

} // namespace ll
