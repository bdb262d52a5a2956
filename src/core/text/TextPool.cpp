/*
 * Short texts are looked up by their bytes; a hit returns the held block, a miss a new one, kept
 * while room remains.
 */
#include "core/text/TextPool.h"

namespace ll {

CText CTextPool::Share(std::string_view bytes) {
    if (bytes.empty()) return {};
    if (bytes.size() > kMaxBytes) return CText(bytes);
    if (auto it = texts_.find(bytes); it != texts_.end()) return it->second;
    CText t(bytes);
    // The key views the block's bytes, not the caller's.
    if (texts_.size() < kMaxCount) texts_.emplace(t.view(), t);
    return t;
}

CText CTextPool::ShareText(const CText& t) {
    if (t.empty() || t.size() > kMaxBytes) return t;
    if (auto it = texts_.find(t.view()); it != texts_.end()) return it->second;
    if (texts_.size() < kMaxCount) texts_.emplace(t.view(), t);
    return t;
}

} // namespace ll
