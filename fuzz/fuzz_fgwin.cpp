// FGWIN data sets: any course, round and settings texts are read, converted and applied
// without a fault.
#include "ImportFuzz.h"
#include "core/import/Fgwin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parts = ll::fuzz::SplitSet({reinterpret_cast<const char*>(data), size});
    ll::fuzz::ApplyAndStore(ll::ImportFgwin(parts.course, parts.round, parts.user, 0));
    return 0;
}
