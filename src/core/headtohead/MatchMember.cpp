/*
 * Builds the list page from the companion dictionary and the checked rounds. Each dictionary name
 * first gets a line, found through a map keyed by group and name. Then each used entry of each
 * round is matched to its line, which counts the round as together or other-group and adds the
 * gross result and the points. Lines never met are dropped, and the rest stay in dictionary order
 * in lines_. order_ holds the display permutation that Sort rebuilds, and Line, CellText and Rows
 * read through it. Points also add up into total_, which PointsLabel shows.
 */
#include "core/headtohead/MatchMember.h"

#include "core/headtohead/MatchJudgement.h"
#include "core/headtohead/MatchText.h"
#include "core/text/Cp932.h"
#include "core/text/ReportText.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string_view>
#include <utility>

namespace ll {

namespace {

struct ColumnDef {
    const char* title;
    int width;
    EMatchAlign align;
};

// Indexed by the Column enumerators, so the entries must follow their order. Columns converts the
// titles.
constexpr ColumnDef kColumns[CMatchMember::kColumnCount] = {
    {"ｸﾞﾙｰﾌﾟ", 64, EMatchAlign::Left}, {"対戦者", 80, EMatchAlign::Left},
    {"同伴", 40, EMatchAlign::Right},  {"他組", 40, EMatchAlign::Right},
    {"勝ち", 40, EMatchAlign::Right},  {"負け", 40, EMatchAlign::Right},
    {"引分", 38, EMatchAlign::Right},  {"勝率", 40, EMatchAlign::Right},
    {"ﾎﾟｲﾝﾄ", 60, EMatchAlign::Right},
};

// Rounds half up, with draws outside the count. For example, 2 wins and 1 loss give games 3 and
// (200 + 1) / 3 = 67. No decided games gives 0.
int WinRate(int wins, int losses) {
    int games = wins + losses;
    return games == 0 ? 0 : (wins * 100 + games / 2) / games;
}

// Negative: a before b in the column's base order; 0: equal.
int CompareBase(const CMatchMember::MemData& a, const CMatchMember::MemData& b, int column) {
    // Returns a negative value when x is larger, so the base order of the numeric columns puts the
    // largest first.
    auto larger = [](long long x, long long y) { return x > y ? -1 : x < y ? 1 : 0; };
    switch (column) {
    case CMatchMember::kGroup:
        // Groups run in dictionary position, not by name text.
        return a.groupIndex - b.groupIndex;
    case CMatchMember::kName:
        return a.name.compare(b.name);
    case CMatchMember::kTogether:
        return larger(a.together, b.together);
    case CMatchMember::kOtherGroup:
        return larger(a.otherGroup, b.otherGroup);
    case CMatchMember::kWins:
        return larger(a.wins, b.wins);
    case CMatchMember::kLosses:
        return larger(a.losses, b.losses);
    case CMatchMember::kDraws:
        return larger(a.draws, b.draws);
    case CMatchMember::kWinRate:
        return larger(a.winRate, b.winRate);
    default:
        // Reached only for kPoints. Sort has already settled the rows where either side has no
        // points, so both values exist here.
        return larger(*a.points, *b.points);
    }
}

} // namespace

const std::vector<CMatchColumn>& CMatchMember::Columns() {
    // Built on the first call; the titles go through text::Sjis once.
    static const std::vector<CMatchColumn> columns = [] {
        std::vector<CMatchColumn> c;
        for (const auto& d : kColumns)
            c.push_back({text::Sjis(d.title), d.width, d.align});
        return c;
    }();
    return columns;
}

CMatchMember::CMatchMember(const MemberList& members, const CMatchRounds& rounds) {
    std::vector<MemData> all;
    // Keys are views of the dictionary's names, which outlive the index.
    std::map<std::pair<std::string_view, std::string_view>, int> index;
    for (int g = 0; g < static_cast<int>(members.size()); ++g)
        for (const auto& name : members[g].names) {
            MemData d;
            d.group = members[g].group;
            d.name = name;
            d.groupIndex = g;
            // emplace keeps the first index when a group and name pair repeats. Rounds then count
            // only toward the first line, and the repeat keeps zero counts and is dropped below.
            index.emplace(
                std::make_pair(std::string_view(members[g].group), std::string_view(name)),
                static_cast<int>(all.size()));
            all.push_back(std::move(d));
        }

    for (const auto& r : rounds.Rounds()) {
        const CScore& round = *r.round;
        for (int i = 0; i < static_cast<int>(round.matches.size()); ++i) {
            const CScoreMatch& m = round.matches[i];
            if (m.name.empty()) continue; // an unused slot
            auto it = index.find({std::string_view(m.group), std::string_view(m.name)});
            // Entries whose group and name are not in the dictionary are not counted.
            if (it == index.end()) continue;
            MemData& d = all[it->second];
            // Match slots 0 to 2 count as rounds together; later slots count as other group.
            ++(i <= 2 ? d.together : d.otherGroup);
            CMatchJudgement j = JudgeEntry(round, i, kJudgeGross);
            // A result counts only with a known player score. Result 3 matches none of the
            // counters.
            if (j.myScore != -1) {
                if (j.result == 0) ++d.wins;
                if (j.result == 1) ++d.draws;
                if (j.result == 2) ++d.losses;
            }
            // The first known points start the optional at 0. A line with no points in any record
            // keeps no value and shows the Unknown text.
            if (m.points != kNoAmount) {
                d.points = d.points.value_or(0) + m.points;
                total_ = total_.value_or(0) + m.points;
            }
        }
    }

    for (auto& d : all) {
        // Members of the dictionary who appear in no round get no line.
        if (d.together + d.otherGroup < 1) continue;
        d.winRate = WinRate(d.wins, d.losses);
        lines_.push_back(std::move(d));
    }
    // The first display order is rounds together, most first.
    Sort(kTogether, false);
}

std::string CMatchMember::CellText(int row, int column) const {
    const MemData& d = Line(row);
    switch (column) {
    case kGroup:
        return d.group;
    case kName:
        return d.name;
    case kTogether:
        return std::to_string(d.together);
    case kOtherGroup:
        return std::to_string(d.otherGroup);
    case kWins:
        return std::to_string(d.wins);
    case kLosses:
        return std::to_string(d.losses);
    case kDraws:
        return std::to_string(d.draws);
    case kWinRate:
        return FormatMatchText(EMatchText::WinRate, {std::to_string(d.winRate)});
    case kPoints:
        return d.points ? text::ThousandsSeparated(*d.points) : MatchText(EMatchText::Unknown);
    default:
        return {};
    }
}

std::vector<std::vector<std::string>> CMatchMember::Rows() const {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < RowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < kColumnCount; ++c)
            cells.push_back(CellText(r, c));
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::string CMatchMember::PointsLabel() const {
    return total_ ? FormatMatchText(EMatchText::PointsTotal, {text::ThousandsSeparated(*total_)})
                  : MatchText(EMatchText::PointsNone);
}

bool CMatchMember::LargestFirst(int column) {
    switch (column) {
    case kGroup:
    case kName:
        return false;
    default:
        return true;
    }
}

void CMatchMember::SortByColumn(int column) {
    if (column < 0 || column >= kColumnCount) return;
    // Clicking the same column toggles the direction; another column starts unreversed.
    Sort(column, column == sortColumn_ ? !reversed_ : false);
}

void CMatchMember::Sort(int column, bool reversed) {
    if (column < 0 || column >= kColumnCount) return;
    sortColumn_ = column;
    reversed_ = reversed;
    // Rebuilt from the identity each time, so stable_sort leaves equal lines in dictionary order.
    order_.resize(lines_.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(), [&](int ia, int ib) {
        const MemData& a = lines_[ia];
        const MemData& b = lines_[ib];
        // Lines without points go last whether or not the order is reversed.
        if (column == kPoints && a.points.has_value() != b.points.has_value())
            return a.points.has_value(); // lines without points last either way
        // Both lines lack points here, so they compare equal.
        if (column == kPoints && !a.points) return false;
        int c = CompareBase(a, b, column);
        // Reversing flips the comparison instead of the finished vector, so ties keep dictionary
        // order in both directions.
        return reversed ? c > 0 : c < 0;
    });
}

} // namespace ll
