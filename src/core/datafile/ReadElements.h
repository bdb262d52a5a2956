// Reading a stored list of records without trusting its count for memory.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ll {

// Room to reserve for a stored count of elements: the count, but never more than the bytes
// left can hold when each element takes at least minBytesEach. A count that cannot be right
// therefore reserves no more than the data could fill.
inline std::size_t BoundedReserve(std::uint64_t count, std::uint64_t bytesLeft,
                                  std::size_t minBytesEach) {
    const std::uint64_t fits = bytesLeft / std::max<std::size_t>(minBytesEach, 1);
    return static_cast<std::size_t>(std::min(count, fits));
}

// Reads `count` elements into v (which is emptied first), each by read(element). The vector
// grows as elements are actually read, never by a reservation from the stored count: a large
// count followed by little data costs no more memory than the data read.
template <class T, class ReadOne>
void ReadElements(std::vector<T>& v, std::uint32_t count, ReadOne&& read) {
    v.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        v.emplace_back();
        read(v.back());
    }
}

// As ReadElements, with room reserved once for the count bounded by the bytes left (see
// BoundedReserve): for the lists read many times over, such as the halves of every round.
template <class T, class ReadOne>
void ReadElementsReserved(std::vector<T>& v, std::uint32_t count, std::uint64_t bytesLeft,
                          std::size_t minBytesEach, ReadOne&& read) {
    v.clear();
    v.reserve(BoundedReserve(count, bytesLeft, minBytesEach));
    for (std::uint32_t i = 0; i < count; ++i) {
        v.emplace_back();
        read(v.back());
    }
}

} // namespace ll
