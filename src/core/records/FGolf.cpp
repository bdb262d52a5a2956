/*
 * Reads and writes the player's member record. From kV122 the file holds lastHdcp, prevHdcp and
 * sex; earlier files hold lastHdcp, sex and four further bytes. Write always uses the newer order.
 */
#include "core/records/FGolf.h"

#include "core/datafile/Stream.h"

namespace ll {

void CFGolf::Read(CReadStream& in, int version) {
    nickname = in.String();
    mixiId = in.String();
    prefecture = in.String();
    if (version >= kV122) {
        lastHdcp = in.I32();
        prevHdcp = in.I32();
        sex = in.I32();
    } else {
        lastHdcp = in.I32();
        sex = in.I32();
        // The four bytes that follow sex in older files are skipped unread.
        in.Skip(4);
    }
}

void CFGolf::Write(CWriteStream& out) const {
    out.String(nickname);
    out.String(mixiId);
    out.String(prefecture);
    out.I32(lastHdcp);
    out.I32(prevHdcp);
    out.I32(sex);
}

} // namespace ll
