/*
 * Keeps the companion dictionary: groups, each with a list of names. AddRoundCompanions files each
 * companion of a round under its group, creating the group at the end when it is missing.
 * RebuildCompanions starts again from the four default groups and replays the rounds in order.
 * ReadMembers and WriteMembers store the group count, then each group name with its name list.
 */
#include "core/records/Member.h"

#include "core/datafile/ReadElements.h"
#include "core/datafile/Stream.h"
#include "core/records/Score.h"
#include "core/text/Cp932.h"

namespace ll {

const std::string& UnregisteredGroup() {
    static const std::string g = text::Sjis("(非登録)");
    return g;
}

MemberList DefaultGroups() {
    static const MemberList groups = {{text::Sjis("友人"), {}},
                                      {text::Sjis("会社"), {}},
                                      {"FGOLF", {}},
                                      {text::Sjis("その他"), {}}};
    return groups;
}

int FindGroup(const MemberList& members, std::string_view group) {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].group == group) return static_cast<int>(i);
    return -1;
}

int FindName(const CMember& member, std::string_view name) {
    for (std::size_t i = 0; i < member.names.size(); ++i)
        if (member.names[i] == name) return static_cast<int>(i);
    return -1;
}

void AddRoundCompanions(MemberList& members, const CScore& round) {
    for (const auto& m : round.matches) {
        // A companion without a group or name, or in the unregistered pseudo-group, is not added.
        if (m.group.empty() || m.name.empty() || m.group == UnregisteredGroup()) continue;
        int g = FindGroup(members, m.group);
        if (g == -1) {
            members.push_back({m.group, {}});
            g = static_cast<int>(members.size()) - 1;
        }
        // A name already in the group is not added again, so names keep the order they were first
        // seen in.
        if (FindName(members[g], m.name) == -1) members[g].names.push_back(m.name);
    }
}

void RebuildCompanions(MemberList& members, const std::vector<CScore>& rounds) {
    // Groups and names that no round uses, apart from the defaults, are dropped.
    members = DefaultGroups();
    for (const auto& r : rounds)
        AddRoundCompanions(members, r);
}

void ReadMembers(CReadStream& in, MemberList& members) {
    members.clear();
    // A group takes at least 1 + 4 bytes: a name of at least one byte and its 4-byte name count.
    std::uint32_t n = in.ElementCount(1 + 4);
    ReadElements(members, n, [&](CMember& m) {
        m.group = in.String();
        ReadElements(m.names, in.NestedCount(1), [&](std::string& s) { s = in.String(); });
    });
}

void WriteMembers(CWriteStream& out, const MemberList& members) {
    out.ElementCount(static_cast<std::uint32_t>(members.size()));
    for (const auto& m : members) {
        out.String(m.group);
        out.NestedCount(static_cast<std::uint32_t>(m.names.size()));
        for (const auto& s : m.names)
            out.String(s);
    }
}

} // namespace ll
