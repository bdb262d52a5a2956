// A small deterministic generator for made-up data (sample file, fuzz seeds): the same numbers
// with every standard library, unlike the distributions of <random>.
#pragma once

#include <cstdint>
#include <vector>

namespace ll::test {

class CSeededRandom {
  public:
    explicit CSeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint32_t Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % (hi - lo + 1)); }
    bool Chance(int percent) { return Range(1, 100) <= percent; }
    template <class T> const T& Pick(const std::vector<T>& v) { return v[Next() % v.size()]; }

  private:
    std::uint64_t state_;
};

} // namespace ll::test
