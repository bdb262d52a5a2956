// The club dictionary: eight fixed categories of club and ball names.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

class CReadStream;
class CWriteStream;
class CScore;

class CClub {
  public:
    static constexpr int kCategories = 8;
    std::array<std::vector<std::string>, kCategories> lists;

    // Category names as UTF-8 ("ドライバー" ... "ボール").
    static const char* CategoryName(int i);

    void Read(CReadStream& in, int version);
    void Write(CWriteStream& out) const;

    bool operator==(const CClub&) const = default;
};

int FindClub(const std::vector<std::string>& list, std::string_view name);
void AddRoundClubs(CClub& clubs, const CScore& round);
void RebuildClubs(CClub& clubs, const std::vector<CScore>& rounds);

} // namespace ll
