// The "WHS1" chunk: the World Handicap System values of the course dictionary and of every
// round, kept apart from the "V130" records so that a reader of that layout skips them by the
// chunk's length and sees the file unchanged.
//
// Body: int32 layout number 1; element count, then per course: name, the slopes (int32 count;
// green, halfA, halfB, tee, int32 slope), the nine-hole ratings (int32 count; green, half, tee,
// int32 rating in tenths, int32 slope) and the stroke indexes (int32 count; half name, 9 int8);
// element count, then per round in the order of "SCR1": uint8 flags, int8 pcc, int16 rating,
// int16 slope.
//
// Every course of the dictionary is written, in its order, so that courses of the same name
// find their own values again; the stroke indexes of a course are written for all its halves
// once any of them has one. The chunk is written only when there is a value to keep.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/datafile/Stream.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ll {

inline constexpr std::int32_t kWhsChunkLayout = 1;

struct CWhsChunkHalf {
    std::string name;
    std::array<std::int8_t, 9> strokeIndex{};
};

struct CWhsChunkCourse {
    std::string name;
    std::vector<CCourseSlope> slopes;
    std::vector<CCourseNineRate> nineRates;
    std::vector<CWhsChunkHalf> halves;
};

struct CWhsChunk {
    std::vector<CWhsChunkCourse> courses;
    std::vector<CScoreWhs> rounds;
};

// Whether the document holds anything for the chunk.
bool HasWhsData(const CGolfDoc& doc);
void WriteWhsChunk(CWriteStream& out, const CGolfDoc& doc);

enum class EWhsChunkRead { Ok, OtherLayout, Damaged };
// Reads a whole chunk body (the stream holds exactly the body). Bytes after the layout's last
// field are ignored.
EWhsChunkRead ReadWhsChunk(CReadStream& in, CWhsChunk& chunk);

// Gives each course the values of the chunk's entry of the same name (the k-th course of a
// name those of the k-th entry of that name), each half its stroke indexes likewise; entries
// without a course are dropped. rounds, when given, must have as many rounds as the chunk.
void ApplyWhsChunk(const CWhsChunk& chunk, CourseList& courses, std::vector<CScore>* rounds);

} // namespace ll
