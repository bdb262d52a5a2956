// Reading a stored list of records without trusting its count for memory.
#pragma once

#include <cstdint>
#include <vector>

namespace ll {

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

} // namespace ll
