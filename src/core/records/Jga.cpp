#include "core/records/Jga.h"

#include "core/datafile/Stream.h"

namespace ll {

void CJga::Read(CReadStream& in, int version) {
    playerName = in.String();
    homeCourse = in.String();
    std::int32_t v = in.I32();
    // Older files kept whole strokes. Ten times "none" is read as none in every version, so a
    // value never changes meaning when the file is saved and read again.
    if (version < kV123 && v != kNoHandicap)
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) * 10u);
    if (v == kNoHandicap * 10) v = kNoHandicap;
    hdcp = v;
}

void CJga::Write(CWriteStream& out) const {
    out.String(playerName);
    out.String(homeCourse);
    out.I32(hdcp);
}

} // namespace ll
