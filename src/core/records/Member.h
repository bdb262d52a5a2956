// The companion dictionary: groups of companion names, and the rules by which rounds add to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ll {

class CReadStream;
class CWriteStream;
class CScore;

class CMember {
  public:
    std::string group;
    std::vector<std::string> names;
    bool operator==(const CMember&) const = default;
};

using MemberList = std::vector<CMember>;

// The pseudo-group of companions kept out of the dictionary, as CP932 bytes.
const std::string& UnregisteredGroup();
// The four groups of a new document, in order.
MemberList DefaultGroups();

int FindGroup(const MemberList& members, std::string_view group);
int FindName(const CMember& member, std::string_view name);

void AddRoundCompanions(MemberList& members, const CScore& round);
void RebuildCompanions(MemberList& members, const std::vector<CScore>& rounds);

// "MEM1" body.
void ReadMembers(CReadStream& in, MemberList& members);
void WriteMembers(CWriteStream& out, const MemberList& members);

} // namespace ll
