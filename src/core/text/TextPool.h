// Equal short texts held once: the names a logbook repeats round after round (courses, greens,
// tees, halves, companions, clubs) share one block however they reached the document.
#pragma once

#include "core/text/Text.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace ll {

class CTextPool {
  public:
    // Texts up to this many bytes are shared; longer ones are notes and diaries, which seldom
    // repeat.
    static constexpr std::size_t kMaxBytes = 40;
    // No more distinct texts than this are looked up again, so that input of nothing but
    // distinct short texts costs no more than their own blocks.
    static constexpr std::size_t kMaxCount = std::size_t{1} << 16;

    // A text of these bytes: the pool's block when it holds them.
    CText Share(std::string_view bytes);
    // The pool's block equal to t, or t itself (which the pool then holds when it has room).
    CText ShareText(const CText& t);

  private:
    // Keyed by the bytes of the blocks themselves.
    std::unordered_map<std::string_view, CText> texts_;
};

} // namespace ll
