/*
 * Leave chooses an entry only when the left text is non-empty, differs from the settled text and
 * is found by dict::FindByName; only a found entry becomes the new settled text.
 */
#include "core/dictionaries/TypedChoice.h"

#include "core/dictionaries/DictionaryList.h"

namespace ll {

int CTypedChoice::Leave(const std::vector<std::string>& entries, std::string_view text) {
    if (text.empty() || text == settled_) return -1;
    const int at = dict::FindByName(entries, text, [](const std::string& e) { return e; });
    if (at >= 0) settled_.assign(text);
    return at;
}

} // namespace ll
