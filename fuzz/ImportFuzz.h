// What the import fuzz targets share: an import result is applied to a document, its messages
// are formatted, and the document is stored and read back.
#pragma once

#include "core/datafile/DataFile.h"
#include "core/import/Import.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ll::fuzz {

inline void ApplyAndStore(CImportResult result) {
    for (const auto& m : result.messages)
        (void)ImportMessageText(m);
    CGolfDoc doc;
    const std::size_t rounds = result.rounds.size();
    const bool ok = result.ok;
    if (ApplyImport(doc, std::move(result)) != ok) __builtin_trap();
    if (!ok) return;
    if (doc.rounds.size() != rounds) __builtin_trap();
    for (std::size_t i = 1; i < doc.rounds.size(); ++i)
        if (doc.rounds[i - 1].date > doc.rounds[i].date) __builtin_trap();
    CGolfDoc back;
    if (!LoadDocument(back, StoreDocument(doc), false).ok()) __builtin_trap();
    if (back.rounds.size() != rounds) __builtin_trap();
}

// A data set in one input: course file, round file and settings file separated by the byte
// 0x1E; without a second separator there is no settings file.
struct CSetParts {
    std::string_view course, round;
    std::optional<std::string_view> user;
};

inline CSetParts SplitSet(std::string_view in) {
    CSetParts p;
    std::size_t a = in.find('\x1e');
    p.course = in.substr(0, a);
    if (a == std::string_view::npos) return p;
    in.remove_prefix(a + 1);
    std::size_t b = in.find('\x1e');
    p.round = in.substr(0, b);
    if (b != std::string_view::npos) p.user = in.substr(b + 1);
    return p;
}

} // namespace ll::fuzz
