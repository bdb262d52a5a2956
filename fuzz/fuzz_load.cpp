// Any bytes as a data file, in both read modes: the reader must report or load, never crash,
// and a successful load must store and load again to the same bytes.
#include "core/datafile/DataFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ll::CGolfDoc doc;
    ll::CLoadResult r = ll::LoadDocument(doc, bytes, false);
    if (r.ok()) {
        std::string stored = ll::StoreDocument(doc);
        ll::CGolfDoc again;
        again.Reset(false);
        if (!ll::LoadDocument(again, stored, false).ok()) std::abort();
        if (ll::StoreDocument(again) != stored) std::abort();
    }
    ll::CGolfDoc base;
    ll::LoadDocument(base, bytes, true);
    return 0;
}
