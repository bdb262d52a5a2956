// Writes data files in the forms of older versions, so the readers' conversions can be tested
// on bytes that older writers produced.
#pragma once

#include "core/datafile/DataFile.h"
#include "core/datafile/Stream.h"

#include <string>
#include <vector>

namespace ll::test {

// Extra raw values of old forms that the current records do not hold.
struct COldExtras {
    // Each value defaults to -1, and BuildOldFile passes a default COldExtras for any round beyond
    // the end of `extras`, so such rounds get three -1 values in a pre-V108 file.
    std::int16_t oldFgolf[3] = {-1, -1, -1}; // the three FGOLF values of files before "V108"
};

// Writes one half in the field order of version `v`: per-hole bytes and 16-bit totals for par,
// yards and fairways, then four player blocks. The bunker row exists only from kV105 and the
// comments only from kV111; `reserved` closes the half in every version.
inline void WriteHalfAs(CWriteStream& out, const CScoreHalf& h, int v) {
    out.String(h.name);
    for (auto p : h.par)
        out.I8(p);
    out.I16(h.parTotal);
    for (auto y : h.yards)
        out.I16(y);
    out.I16(h.yardsTotal);
    for (auto f : h.fairway)
        out.I8(f);
    // Before kV105 the bunker row is left out entirely, with no placeholder bytes.
    if (v >= kV105)
        for (auto b : h.bunker)
            out.I8(b);
    // Writes every player's per-hole bytes, one player after another, then each player's 16-bit
    // total. Strokes, putts, OB and penalties all share this layout, in the order of the calls
    // below.
    auto block = [&](const PlayerHoles& holes, const PlayerTotals& totals) {
        for (auto& p : holes)
            for (auto x : p)
                out.I8(x);
        for (auto t : totals)
            out.I16(t);
    };
    block(h.strokes, h.strokesTotal);
    block(h.putts, h.puttsTotal);
    block(h.ob, h.obTotal);
    block(h.penalties, h.penaltiesTotal);
    if (v >= kV111)
        for (auto& c : h.comments)
            out.String(c);
    out.I32(h.reserved);
}

// Writes one round as version `v` laid it out. Fields added in later versions are skipped when `v`
// is older, so every later field moves forward. The one replacement is the handicap block: before
// kV108 it holds three raw values from `x`.
inline void WriteRoundAs(CWriteStream& out, const CScore& r, int v, const COldExtras& x = {}) {
    out.I32(r.date);
    out.I16(r.weather);
    // Wind exists only from kV120 and sits directly after weather.
    if (v >= kV120) out.I16(r.wind);
    out.String(r.comment);
    out.I32(r.playFee);
    out.String(r.course);
    out.String(r.green);
    out.String(r.tee);
    // The half count goes first as a 32-bit value, then the halves themselves.
    out.I32(static_cast<std::int32_t>(r.halves.size()));
    for (auto& h : r.halves)
        WriteHalfAs(out, h, v);
    for (auto t :
         {r.totalPar, r.totalYards, r.totalScore, r.totalPutts, r.totalOB, r.totalPenalties})
        out.I16(t);
    // From kV108 on, the JGA fields are written, then the FGOLF fields. fgolfHandicap is added
    // from kV122, between fgolfHalfB and fgolfYardage.
    if (v >= kV108) {
        out.I16(r.jgaHalfA);
        out.I16(r.jgaHalfB);
        out.U8(r.jgaCardSubmitted);
        for (auto t : {r.jgaHandicap, r.jgaCourseRating, r.jgaControlGross, r.jgaDifferential,
                       r.fgolfHalfA, r.fgolfHalfB})
            out.I16(t);
        if (v >= kV122) out.I16(r.fgolfHandicap);
        for (auto t :
             {r.fgolfYardage, r.fgolfCourseRating, r.fgolfControlGross, r.fgolfDifferential})
            out.I16(t);
    } else {
        // Before kV108 only three 16-bit values fill this place. CScore has no field for them, so
        // they come from the extras.
        for (auto t : x.oldFgolf)
            out.I16(t);
    }
    out.I32(static_cast<std::int32_t>(r.matches.size()));
    // CScoreMatch::Write takes no version, so matches are written in one layout for every `v`.
    for (auto& m : r.matches)
        m.Write(out);
    // From kV113 on, seven single bytes follow in this order, each narrowed to 8 bits.
    if (v >= kV113)
        for (auto b :
             {r.startHour, r.startMinute, r.caddie, r.cart, r.placement, r.cupInOk, r.halfBreak})
            out.U8(b);
    if (v >= kV120) {
        out.String(r.caddieName);
        out.String(r.clubDriver);
        out.String(r.clubWood);
        // The utility club exists only from kV126, between wood and iron.
        if (v >= kV126) out.String(r.clubUtility);
        out.String(r.clubIron);
        out.String(r.clubApproach);
        out.String(r.clubSand);
        out.String(r.clubPutter);
        out.String(r.ball);
    }
    // Diary and the unchecked flag end the round in every version.
    out.String(r.diary);
    out.I32(r.unchecked);
}

// Writes a course as version `v` stored it. Only the names of greens and tees are written. Each
// half has its name and par, plus backNine from kV130. The yard table is nested green, then tee,
// then half, each level with its own 32-bit count. Rates are written only from kV108. Slopes,
// nine-hole rates and stroke indexes are not written in any version.
inline void WriteCourseAs(CWriteStream& out, const CCourse& c, int v) {
    out.String(c.name);
    out.I32(static_cast<std::int32_t>(c.greens.size()));
    for (auto& g : c.greens)
        out.String(g.name);
    out.I32(static_cast<std::int32_t>(c.tees.size()));
    for (auto& t : c.tees)
        out.String(t.name);
    out.I32(static_cast<std::int32_t>(c.halves.size()));
    for (auto& h : c.halves) {
        out.String(h.name);
        if (v >= kV130) out.I32(h.backNine);
        for (auto p : h.par)
            out.I8(p);
    }
    out.I32(static_cast<std::int32_t>(c.yardTable.size()));
    for (auto& g : c.yardTable) {
        out.I32(static_cast<std::int32_t>(g.tees.size()));
        for (auto& t : g.tees) {
            out.I32(static_cast<std::int32_t>(t.halves.size()));
            for (auto& h : t.halves)
                for (auto y : h.yards)
                    out.I16(y);
        }
    }
    // Before kV108 the course ends after the yard table.
    if (v >= kV108) {
        out.I32(static_cast<std::int32_t>(c.rates.size()));
        for (auto& r : c.rates) {
            out.String(r.green);
            out.String(r.halfA);
            out.String(r.halfB);
            out.String(r.tee);
            out.I32(r.rating);
        }
    }
}

// One chunk: tag, length, body.
inline void Chunk(CWriteStream& out, const char* tag, const std::string& body) {
    out.Tag(tag);
    // The length counts only the body's bytes, not the tag or the length field itself.
    out.U32(static_cast<std::uint32_t>(body.size()));
    out.Bytes(body.data(), body.size());
}

// A whole file in the form of version tag `tag` (e.g. "V105"). jgaRaw and fgolf are written
// as that version stored them; extras give per-round old values.
struct COldFile {
    // Default tag used when a test does not set one.
    std::string tag = "V130";
    std::vector<CScore> rounds;
    // Matched to `rounds` by index; it may be shorter than `rounds` or empty.
    std::vector<COldExtras> extras; // per round, optional
    std::vector<CCourse> courses;
    MemberList members;
    CClub clubs;
    std::string playerName, homeCourse;
    std::int32_t jgaRaw = kNoHandicap;
    std::string nickname, mixiId, prefecture;
    std::int32_t lastHdcp = kNoHandicap, prevHdcp = kNoHandicap, sex = 0;
};

// Builds the whole file: the magic bytes and the version tag, then FGL1, JGA1, SCR1, CRS1, MEM1
// and CLB1 in that order, then an EOF! tag with length 0. Each body is built in its own stream so
// that Chunk can prefix its size. The version `v`, derived from the tag, drives every gate.
inline std::string BuildOldFile(const COldFile& f) {
    const int v = VersionOfTag(f.tag);
    CWriteStream out;
    out.Bytes(kDataFileMagic.data(), kDataFileMagic.size());
    out.Tag(f.tag);
    {
        CWriteStream b;
        b.String(f.nickname);
        b.String(f.mixiId);
        b.String(f.prefecture);
        // From kV122 the three ints are lastHdcp, prevHdcp, sex. Before that they are lastHdcp,
        // sex, 0. For example, lastHdcp 150 and sex 1 give 150, 1, 0, and prevHdcp is lost.
        if (v >= kV122) {
            b.I32(f.lastHdcp);
            b.I32(f.prevHdcp);
            b.I32(f.sex);
        } else {
            b.I32(f.lastHdcp);
            b.I32(f.sex);
            b.I32(0);
        }
        Chunk(out, "FGL1", b.Data());
    }
    {
        CWriteStream b;
        b.String(f.playerName);
        b.String(f.homeCourse);
        b.I32(f.jgaRaw);
        Chunk(out, "JGA1", b.Data());
    }
    {
        CWriteStream b;
        b.ElementCount(static_cast<std::uint32_t>(f.rounds.size()));
        for (std::size_t i = 0; i < f.rounds.size(); ++i)
            WriteRoundAs(b, f.rounds[i], v, i < f.extras.size() ? f.extras[i] : COldExtras{});
        Chunk(out, "SCR1", b.Data());
    }
    {
        CWriteStream b;
        b.ElementCount(static_cast<std::uint32_t>(f.courses.size()));
        for (auto& c : f.courses)
            WriteCourseAs(b, c, v);
        Chunk(out, "CRS1", b.Data());
    }
    {
        CWriteStream b;
        // Members are written with no version argument, so they look the same in every form.
        WriteMembers(b, f.members);
        Chunk(out, "MEM1", b.Data());
    }
    {
        CWriteStream b;
        for (int i = 0; i < CClub::kCategories; ++i) {
            // Before kV126, category 2 is skipped entirely, with no count, so older files hold one
            // list fewer.
            if (i == 2 && v < kV126) continue;
            b.I32(static_cast<std::int32_t>(f.clubs.lists[i].size()));
            for (auto& s : f.clubs.lists[i])
                b.String(s);
        }
        Chunk(out, "CLB1", b.Data());
    }
    // The terminator chunk has length 0 and no body.
    out.Tag("EOF!");
    out.U32(0);
    return out.Take();
}

} // namespace ll::test
