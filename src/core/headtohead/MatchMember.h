// The list page of the head-to-head results: one line per companion of the dictionary who
// appears in the rounds, with rounds together and in other groups, gross results, win rate
// and points.
#pragma once

#include "core/headtohead/MatchColumn.h"
#include "core/headtohead/MatchRounds.h"
#include "core/records/Member.h"

#include <optional>
#include <string>
#include <vector>

namespace ll {

class CMatchMember {
  public:
    struct MemData {
        std::string group;
        std::string name;
        int groupIndex = 0; // position of the group in the companion dictionary
        int together = 0;   // rounds as a companion (entries 0 to 2)
        int otherGroup = 0; // rounds as an other-group opponent (entries 3 and above)
        int wins = 0;
        int losses = 0;
        int draws = 0;
        int winRate = 0;                 // percent, draws left out
        std::optional<long long> points; // none until a record with points is met
    };

    enum Column {
        kGroup,
        kName,
        kTogether,
        kOtherGroup,
        kWins,
        kLosses,
        kDraws,
        kWinRate,
        kPoints,
        kColumnCount
    };

    CMatchMember() = default;
    CMatchMember(const MemberList& members, const CMatchRounds& rounds);

    static const std::vector<CMatchColumn>& Columns();

    // Lines shown (rounds together + other group >= 1), in display order.
    int RowCount() const { return static_cast<int>(order_.size()); }
    const MemData& Line(int row) const { return lines_[order_[row]]; }
    std::string CellText(int row, int column) const;
    std::vector<std::vector<std::string>> Rows() const;

    // "ﾎﾟｲﾝﾄ累計：1,234" or "ﾎﾟｲﾝﾄ累計：なし".
    std::string PointsLabel() const;
    const std::optional<long long>& PointsTotal() const { return total_; }

    // A header click: the same column again reverses the order, another column starts in its
    // base order. Equal lines keep the dictionary order in both directions.
    void SortByColumn(int column);
    void Sort(int column, bool reversed);
    int SortColumn() const { return sortColumn_; }
    bool SortReversed() const { return reversed_; }
    // Whether a column's base order puts the largest (or newest) first.
    static bool LargestFirst(int column);
    // Whether the rows now run from the largest down (the sort arrow points down).
    bool SortsDown() const { return LargestFirst(sortColumn_) != reversed_; }

  private:
    std::vector<MemData> lines_; // shown lines in dictionary order
    std::vector<int> order_;
    std::optional<long long> total_;
    int sortColumn_ = -1;
    bool reversed_ = false;
};

} // namespace ll
