// Any bytes as a round's text: folding never crashes or splits a character, folding twice
// gives what folding once gave, and a text always contains itself.
#include "core/selection/TextFold.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int f = 0; f < 16; ++f) {
        ll::CTextFold fold{(f & 1) != 0, (f & 2) != 0, (f & 4) != 0, (f & 8) != 0};
        std::string once = ll::FoldText(bytes, fold);
        if (ll::FoldText(once, fold) != once) std::abort();
        if (!ll::ContainsText(once, once)) std::abort();
    }
    return 0;
}
