/*
 * Reads, writes and searches the course dictionary, and merges played rounds into it. Read resets
 * the course and takes fields in file order, with half hole-flags only from kV130 and ratings only
 * from kV108. Write always puts out that newest layout. The Find helpers search by exact name and
 * return the first index or -1. UpdateCourseFromRound grows the green, tee and half lists from a
 * round and calls ResizeYardTable after each growth, so yardTable[green].tees[tee].halves[half]
 * exists before yards go into it.
 */
#include "core/records/Course.h"

#include "core/datafile/ReadElements.h"
#include "core/datafile/Stream.h"
#include "core/records/Score.h"
#include "core/records/Values.h"
#include "core/text/Cp932.h"

namespace ll {

void CCourse::Read(CReadStream& in, int version) {
    *this = CCourse();
    name = in.String();
    // The NestedCount argument is the fewest bytes one element can take; a name needs at least
    // one.
    ReadElements(greens, in.NestedCount(1), [&](auto& g) { g.name = in.String(); });
    ReadElements(tees, in.NestedCount(1), [&](auto& t) { t.name = in.String(); });
    // A half takes at least 1 + 4 + 9 = 14 bytes (name, backNine, nine pars) from kV130, and 1 + 9
    // = 10 before it.
    ReadElements(halves, in.NestedCount(version >= kV130 ? 14 : 10), [&](auto& h) {
        h.name = in.String();
        h.backNine = version >= kV130 ? in.I32() : 0;
        for (auto& p : h.par)
            p = in.I8();
    });
    // A green is at least its 4-byte tee count, a tee its 4-byte half count, and a half nine
    // 2-byte yards (18 bytes). The stored sizes are kept even when they differ from the green, tee
    // and half lists.
    ReadElements(yardTable, in.NestedCount(4), [&](auto& g) {
        ReadElements(g.tees, in.NestedCount(4), [&](auto& t) {
            ReadElements(t.halves, in.NestedCount(18), [&](auto& h) {
                for (auto& y : h.yards)
                    y = in.I16();
            });
        });
    });
    if (version >= kV108) {
        // A rating takes four names of at least one byte plus a 4-byte value, 8 bytes in all;
        // files before kV108 leave rates empty.
        ReadElements(rates, in.NestedCount(8), [&](auto& r) {
            r.green = in.String();
            r.halfA = in.String();
            r.halfB = in.String();
            r.tee = in.String();
            r.rating = in.I32();
        });
    }
}

// No version is passed: backNine and rates are always written, so an older file saved again reads
// back in the kV130 layout. Slopes, nine-hole ratings and stroke indexes are not written here.
void CCourse::Write(CWriteStream& out) const {
    out.String(name);
    out.NestedCount(static_cast<std::uint32_t>(greens.size()));
    for (auto& g : greens)
        out.String(g.name);
    out.NestedCount(static_cast<std::uint32_t>(tees.size()));
    for (auto& t : tees)
        out.String(t.name);
    out.NestedCount(static_cast<std::uint32_t>(halves.size()));
    for (auto& h : halves) {
        out.String(h.name);
        out.I32(h.backNine);
        for (auto p : h.par)
            out.I8(p);
    }
    out.NestedCount(static_cast<std::uint32_t>(yardTable.size()));
    for (auto& g : yardTable) {
        // The nested counts come from the table itself, not from the green, tee and half lists.
        out.NestedCount(static_cast<std::uint32_t>(g.tees.size()));
        for (auto& t : g.tees) {
            out.NestedCount(static_cast<std::uint32_t>(t.halves.size()));
            for (auto& h : t.halves)
                for (auto y : h.yards)
                    out.I16(y);
        }
    }
    out.NestedCount(static_cast<std::uint32_t>(rates.size()));
    for (auto& r : rates) {
        out.String(r.green);
        out.String(r.halfA);
        out.String(r.halfB);
        out.String(r.tee);
        out.I32(r.rating);
    }
}

namespace {
// Linear search by exact byte equality; when names repeat, only the first one is ever found.
template <class V> int FindByName(const V& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}
} // namespace

int FindCourse(const CourseList& courses, std::string_view name) {
    return FindByName(courses, name);
}
int FindGreen(const CCourse& c, std::string_view name) {
    return FindByName(c.greens, name);
}
int FindTee(const CCourse& c, std::string_view name) {
    return FindByName(c.tees, name);
}
int FindHalf(const CCourse& c, std::string_view name) {
    return FindByName(c.halves, name);
}

std::optional<CCourseHalf> FindCourseHalf(const CourseList& courses, std::string_view courseName,
                                          std::string_view halfName) {
    int c = FindCourse(courses, courseName);
    if (c == -1) return std::nullopt;
    int h = FindHalf(courses[c], halfName);
    if (h == -1) return std::nullopt;
    return courses[c].halves[h];
}

// Green and tee must match exactly, and the two halves may come in either order: a rating stored
// for (A, B) is found by (B, A). The first match wins.
int FindCourseRate(const CCourse& c, std::string_view green, std::string_view halfA,
                   std::string_view halfB, std::string_view tee) {
    for (std::size_t i = 0; i < c.rates.size(); ++i) {
        const auto& r = c.rates[i];
        if (r.green != green || r.tee != tee) continue;
        if ((r.halfA == halfA && r.halfB == halfB) || (r.halfA == halfB && r.halfB == halfA))
            return static_cast<int>(i);
    }
    return -1;
}

int FindCourseSlope(const CCourse& c, std::string_view green, std::string_view halfA,
                    std::string_view halfB, std::string_view tee) {
    for (std::size_t i = 0; i < c.slopes.size(); ++i) {
        const auto& s = c.slopes[i];
        if (s.green != green || s.tee != tee) continue;
        if ((s.halfA == halfA && s.halfB == halfB) || (s.halfA == halfB && s.halfB == halfA))
            return static_cast<int>(i);
    }
    return -1;
}

int FindCourseNineRate(const CCourse& c, std::string_view green, std::string_view half,
                       std::string_view tee) {
    for (std::size_t i = 0; i < c.nineRates.size(); ++i) {
        const auto& r = c.nineRates[i];
        if (r.green == green && r.half == half && r.tee == tee) return static_cast<int>(i);
    }
    return -1;
}

// True as soon as any slope or nine-hole rating exists, or any hole's stroke index is nonzero.
bool CCourse::HasWhsData() const {
    if (!slopes.empty() || !nineRates.empty()) return true;
    for (const auto& h : halves)
        for (auto si : h.strokeIndex)
            if (si != 0) return true;
    return false;
}

// The name lists are built once. Each new half gets all pars -1 from its constructor.
CCourse DefaultCourse(std::string_view name) {
    static const std::vector<std::string> greens = {text::Sjis("ベント"), text::Sjis("コーライ")};
    static const std::vector<std::string> tees = {text::Sjis("バック"), text::Sjis("レギュラー"),
                                                  text::Sjis("フロント"), text::Sjis("レディース")};
    static const std::vector<std::string> halves = {text::Sjis("ＯＵＴコース"),
                                                    text::Sjis("ＩＮコース")};
    CCourse c;
    c.name = std::string(name);
    for (auto& g : greens)
        c.greens.push_back({g});
    for (auto& t : tees)
        c.tees.push_back({t});
    for (auto& h : halves) {
        CCourseHalf ch;
        ch.name = h;
        c.halves.push_back(ch);
    }
    // Gives a 2 x 4 x 2 table whose cells start with all yards -1.
    ResizeYardTable(c);
    return c;
}

// Cells are kept by position. Growing adds cells with yards -1 at the end of each level, shrinking
// drops the last ones, and existing cells stay under their old indexes.
void ResizeYardTable(CCourse& c) {
    c.yardTable.resize(c.greens.size());
    for (auto& g : c.yardTable) {
        g.tees.resize(c.tees.size());
        for (auto& t : g.tees)
            t.halves.resize(c.halves.size());
    }
}

// Course, green and tee are found or appended first, because the yard cell written for each half
// needs all three indexes.
void UpdateCourseFromRound(CourseList& courses, const CScore& round,
                           const std::vector<int>* backNineFlags) {
    int ci = FindCourse(courses, round.course);
    if (ci == -1) {
        courses.push_back(DefaultCourse(round.course));
        ci = static_cast<int>(courses.size()) - 1;
    }
    CCourse& c = courses[ci];
    int g = FindGreen(c, round.green);
    if (g == -1) {
        c.greens.push_back({round.green});
        ResizeYardTable(c);
        g = static_cast<int>(c.greens.size()) - 1;
    }
    int t = FindTee(c, round.tee);
    if (t == -1) {
        c.tees.push_back({round.tee});
        ResizeYardTable(c);
        t = static_cast<int>(c.tees.size()) - 1;
    }
    // A dictionary read from a file keeps the stored table sizes; make sure the cells used
    // below exist.
    ResizeYardTable(c);
    for (const auto& half : round.halves) {
        int h = FindHalf(c, half.name);
        if (h == -1) {
            CCourseHalf ch;
            ch.name = half.name;
            c.halves.push_back(ch);
            ResizeYardTable(c);
            h = static_cast<int>(c.halves.size()) - 1;
        }
        // Pars and yards are copied as whole arrays, so a hole left at -1 in the round also
        // becomes -1 in the dictionary.
        c.halves[h].par = half.par;
        c.yardTable[g].tees[t].halves[h].yards = half.yards;
    }
    // The rating is filed under the round's first two halves, and only when the round has a rating
    // and at least two halves.
    if (round.jgaCourseRating != -1 && round.halves.size() >= 2) {
        int r =
            FindCourseRate(c, round.green, round.halves[0].name, round.halves[1].name, round.tee);
        if (r == -1) {
            CCourseRate rate;
            rate.green = round.green;
            rate.halfA = round.halves[0].name;
            rate.halfB = round.halves[1].name;
            rate.tee = round.tee;
            c.rates.push_back(rate);
            r = static_cast<int>(c.rates.size()) - 1;
        }
        c.rates[r].rating = round.jgaCourseRating;
    }
    if (backNineFlags) {
        // Only indexes present in both the round's halves and the flags are set. Every round half
        // was added above, so the lookup finds it.
        for (std::size_t k = 0; k < round.halves.size() && k < backNineFlags->size(); ++k) {
            int h = FindHalf(c, round.halves[k].name);
            if (h != -1) c.halves[h].backNine = (*backNineFlags)[k];
        }
    }
}

} // namespace ll
