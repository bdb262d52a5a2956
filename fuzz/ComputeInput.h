// The header of a fuzz_compute input: which reader makes the document of the bytes that
// follow, and which computation runs on it with which choices. Shared by the target and the
// seed generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ll::fuzz {

enum class EDocumentKind : std::uint8_t { DataFile, Sbw95, Fgwin, Fgwin32, Count };

enum class EComputeJob : std::uint8_t {
    Table,       // an analysis table: item, period, sort column and direction
    Graph,       // an analysis graph with its marks: item, period, page size
    HoleView,    // the hole view of one course
    RoundList,   // the round list sorted by one kind, with its cell texts
    HeadToHead,  // the companion list and one companion's detail
    ResultSheet, // the result sheet with its columns and years
    RoundSheet,  // the round sheet for a course and/or companions
    Jga,         // the JGA estimate and its file
    Fgolf,       // an FGOLF declaration or the notice
    Csv,         // the CSV export in either form
    Whs,         // the World Handicap System history, whole or up to a day
    Count
};

constexpr std::size_t kComputeHeader = 4;

struct CComputeHeader {
    EDocumentKind kind;
    EComputeJob job;
    unsigned a, b; // the computation's choices
};

inline CComputeHeader ReadComputeHeader(const std::uint8_t* data) {
    return {static_cast<EDocumentKind>(data[0] % static_cast<unsigned>(EDocumentKind::Count)),
            static_cast<EComputeJob>(data[1] % static_cast<unsigned>(EComputeJob::Count)), data[2],
            data[3]};
}

inline std::string ComputeHeader(EDocumentKind kind, EComputeJob job, std::uint8_t a,
                                 std::uint8_t b) {
    return {static_cast<char>(kind), static_cast<char>(job), static_cast<char>(a),
            static_cast<char>(b)};
}

} // namespace ll::fuzz
