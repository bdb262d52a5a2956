/*
 * Writes, reads and applies the WHS chunk body. WriteWhsChunk puts out every course and every
 * round in document order, and HasWhsData decides whether the chunk is written at all.
 * ReadWhsChunk parses a body into a separate CWhsChunk and leaves it empty whenever it does not
 * return Ok. ApplyWhsChunk then gives the values back to the document, matching courses and halves
 * by name and occurrence and rounds by position.
 */
#include "core/datafile/WhsChunk.h"

#include "core/datafile/ReadElements.h"

#include <map>
#include <string_view>

namespace ll {
namespace {

// A zero stroke index counts as unset. A course whose halves hold only zeros therefore writes a
// zero count and no half records.
bool HasStrokeIndexes(const CCourse& c) {
    for (const auto& h : c.halves)
        for (auto si : h.strokeIndex)
            if (si != 0) return true;
    return false;
}

// Finds the k-th element named `name` for successive calls with the same name.
template <class T> class COccurrence {
  public:
    // Each name keeps its own cursor in next_, so a search resumes just past that name's last
    // match. With items A, B, A, the first Next("A") returns index 0, the second skips B and
    // returns index 2, and the third returns nullptr. items must outlive the finder and must not
    // change size while it is in use.
    explicit COccurrence(std::vector<T>& items) : items_(items) {}
    T* Next(const std::string& name) {
        std::size_t& from = next_[name];
        while (from < items_.size() && items_[from].name != name)
            ++from;
        if (from == items_.size()) return nullptr;
        return &items_[from++];
    }

  private:
    std::vector<T>& items_;
    std::map<std::string, std::size_t, std::less<>> next_;
};

} // namespace

// Stops at the first course with WHS data or the first round whose values differ from the default.
bool HasWhsData(const CGolfDoc& doc) {
    for (const auto& c : doc.courses)
        if (c.HasWhsData()) return true;
    for (const auto& r : doc.rounds)
        if (!r.whs.IsDefault()) return true;
    return false;
}

void WriteWhsChunk(CWriteStream& out, const CGolfDoc& doc) {
    out.I32(kWhsChunkLayout);
    out.ElementCount(static_cast<std::uint32_t>(doc.courses.size()));
    for (const auto& c : doc.courses) {
        out.String(c.name);
        out.NestedCount(static_cast<std::uint32_t>(c.slopes.size()));
        for (const auto& s : c.slopes) {
            out.String(s.green);
            out.String(s.halfA);
            out.String(s.halfB);
            out.String(s.tee);
            out.I32(s.slope);
        }
        out.NestedCount(static_cast<std::uint32_t>(c.nineRates.size()));
        for (const auto& r : c.nineRates) {
            out.String(r.green);
            out.String(r.half);
            out.String(r.tee);
            out.I32(r.rating);
            out.I32(r.slope);
        }
        const bool strokeIndexes = HasStrokeIndexes(c);
        // When no half has a stroke index, the count is written as zero and the half records are
        // left out. The reader's NestedCount then yields an empty halves list.
        out.NestedCount(strokeIndexes ? static_cast<std::uint32_t>(c.halves.size()) : 0);
        if (strokeIndexes) {
            for (const auto& h : c.halves) {
                out.String(h.name);
                for (auto si : h.strokeIndex)
                    out.I8(si);
            }
        }
    }
    // Rounds are written by position only. ApplyWhsChunk relies on the same order and count when
    // it reads them back.
    out.ElementCount(static_cast<std::uint32_t>(doc.rounds.size()));
    for (const auto& r : doc.rounds) {
        out.U8(r.whs.flags);
        out.I8(r.whs.pcc);
        out.I16(r.whs.rating);
        out.I16(r.whs.slope);
    }
}

EWhsChunkRead ReadWhsChunk(CReadStream& in, CWhsChunk& chunk) {
    // Reset first, so an OtherLayout result also leaves an empty chunk.
    chunk = CWhsChunk();
    try {
        if (in.I32() != kWhsChunkLayout) return EWhsChunkRead::OtherLayout;
        // Least bytes of a course: empty name and three empty lists.
        ReadElements(chunk.courses, in.ElementCount(1 + 3 * 4), [&](CWhsChunkCourse& c) {
            c.name = in.String();
            // The minimum sizes checked below come from an empty string taking one byte. A slope
            // is 4 strings plus an int32 (4+4), a nine-hole rating is 3 strings plus two int32
            // (3+8), a half is a name plus 9 int8 (1+9), and a round is 1+1+2+2 = 6.
            ReadElements(c.slopes, in.NestedCount(4 + 4), [&](CCourseSlope& s) {
                s.green = in.String();
                s.halfA = in.String();
                s.halfB = in.String();
                s.tee = in.String();
                s.slope = in.I32();
            });
            ReadElements(c.nineRates, in.NestedCount(3 + 8), [&](CCourseNineRate& r) {
                r.green = in.String();
                r.half = in.String();
                r.tee = in.String();
                r.rating = in.I32();
                r.slope = in.I32();
            });
            ReadElements(c.halves, in.NestedCount(1 + 9), [&](CWhsChunkHalf& h) {
                h.name = in.String();
                for (auto& si : h.strokeIndex)
                    si = in.I8();
            });
        });
        ReadElements(chunk.rounds, in.ElementCount(6), [&](CScoreWhs& w) {
            w.flags = in.U8();
            w.pcc = in.I8();
            w.rating = in.I16();
            w.slope = in.I16();
        });
    } catch (const CStreamError&) {
        // Cleared again so that a body that breaks off midway never leaves a partly filled chunk.
        chunk = CWhsChunk();
        return EWhsChunkRead::Damaged;
    }
    // Bytes after the rounds are not checked.
    return EWhsChunkRead::Ok;
}

void ApplyWhsChunk(const CWhsChunk& chunk, CourseList& courses, std::vector<CScore>* rounds) {
    COccurrence<CCourse> course(courses);
    for (const auto& entry : chunk.courses) {
        CCourse* c = course.Next(entry.name);
        // A chunk entry that matches no course is skipped.
        if (!c) continue;
        // Slopes and nine-hole ratings replace the course's lists whole. Halves get only their
        // stroke indexes, and halves missing from the chunk keep theirs.
        c->slopes = entry.slopes;
        c->nineRates = entry.nineRates;
        COccurrence<CCourseHalf> half(c->halves);
        for (const auto& h : entry.halves)
            if (CCourseHalf* target = half.Next(h.name)) target->strokeIndex = h.strokeIndex;
    }
    // Round values are applied only when the counts are equal. With 10 rounds in the document and
    // 9 in the chunk, no round is changed.
    if (rounds && rounds->size() == chunk.rounds.size())
        for (std::size_t i = 0; i < chunk.rounds.size(); ++i)
            (*rounds)[i].whs = chunk.rounds[i];
}

} // namespace ll
