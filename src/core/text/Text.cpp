/*
 * Allocates and frees CText blocks, with the header and the bytes in one malloc'd region.
 */
#include "core/text/Text.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>

namespace ll {

CText::CBlock* CText::Make(std::string_view s) {
    if (s.empty()) return nullptr;
    // The block stores the size in 32 bits, so longer text is refused.
    if (s.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    void* mem = std::malloc(sizeof(CBlock) + s.size() + 1);
    if (!mem) throw std::bad_alloc();
    // Starts with one reference, owned by the CText being constructed.
    auto* b = new (mem) CBlock{{1}, static_cast<std::uint32_t>(s.size())};
    char* bytes = reinterpret_cast<char*>(b + 1);
    std::memcpy(bytes, s.data(), s.size());
    bytes[s.size()] = '\0';
    return b;
}

void CText::Free(CBlock* b) noexcept {
    b->~CBlock();
    // Released with std::free to match the malloc in Make.
    std::free(b);
}

std::ostream& operator<<(std::ostream& os, const CText& t) {
    return os << t.view();
}

} // namespace ll
