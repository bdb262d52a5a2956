// SBW95 records: any bytes are read, converted and applied without a fault.
#include "ImportFuzz.h"
#include "core/import/SBW.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    // The first byte picks the member's sex for the FGOLF ratings.
    int sex = size > 0 && (data[0] & 1) ? 1 : 0;
    ll::fuzz::ApplyAndStore(ll::ImportSbw95(in, sex));
    return 0;
}
