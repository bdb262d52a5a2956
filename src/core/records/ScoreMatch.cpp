/*
 * Reads and writes one companion's record: group, name, three half scores, total, handicap and
 * points, with Write mirroring Read's field order exactly.
 */
#include "core/records/ScoreMatch.h"

#include "core/datafile/Stream.h"

namespace ll {

void CScoreMatch::Read(CReadStream& in) {
    group = in.Text();
    name = in.Text();
    for (auto& h : halfScore)
        h = in.I16();
    total = in.I16();
    handicap = in.I16();
    points = in.I32();
}

void CScoreMatch::Write(CWriteStream& out) const {
    out.String(group);
    out.String(name);
    for (auto h : halfScore)
        out.I16(h);
    out.I16(total);
    out.I16(handicap);
    out.I32(points);
}

} // namespace ll
