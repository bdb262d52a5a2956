// The detail page of the head-to-head results: one row per record of the chosen opponent,
// under an average row, with result colours in the chosen judging mode and a summary line.
#pragma once

#include "core/headtohead/MatchColumn.h"
#include "core/headtohead/MatchRounds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

class CMatchCourse {
  public:
    struct CrsData {
        int listRow = 0;       // display row of the round in the round list
        std::int32_t date = 0; // date key
        std::string course;
        int companion = 1;      // 1 a companion record (entries 0 to 2), 0 another group
        int playerScore = -1;   // -1 when unknown
        int opponentScore = -1; // -1 when unknown
        int handicap = kNoHandicap;
        std::int32_t points = kNoAmount;
        int result[2] = {3, 3}; // judged gross and net: 0 won, 1 draw, 2 lost, 3 none
    };

    // Counters behind the summary line (gross results count only with a known player score).
    struct Summary {
        int rounds = 0;
        int wins = 0, losses = 0, draws = 0;
        int handicapGames = 0; // rows with a handicap
        int handicapWins = 0, handicapLosses = 0, handicapDraws = 0;
        std::optional<long long> points;
        long long mySum = 0, theirSum = 0;
        int myHalves = 0, theirHalves = 0;
    };

    enum Column { kDate, kCourse, kKind, kPlayer, kOpponent, kHandicap, kPoints, kColumnCount };

    CMatchCourse() = default;
    // The records of the opponent `group` / `name` (CP932, compared byte for byte); records in
    // other groups only when otherGroups is set. With an empty group or name the table stays
    // empty, without even the average row.
    CMatchCourse(const CMatchRounds& rounds, std::string_view group, std::string_view name,
                 bool otherGroups);

    static const std::vector<CMatchColumn>& Columns();

    bool IsFilled() const { return filled_; }
    // Display rows: the average row first (when filled), then the records.
    int RowCount() const { return filled_ ? static_cast<int>(order_.size()) + 1 : 0; }
    // The record of a display row; nullptr for the average row.
    const CrsData* Data(int row) const;
    std::string CellText(int row, int column) const;
    std::vector<std::vector<std::string>> Rows() const;
    // The row's background in judging mode kind (kJudgeGross or kJudgeNet); the average row
    // and rows without a known player score keep the list's colour.
    EMatchColor Color(int row, int kind) const;

    const Summary& Counts() const { return summary_; }
    // "ﾗｳﾝﾄﾞ数：N （W勝L敗D分）   ﾊﾝﾃﾞ戦：N （W勝L敗D分）   ﾎﾟｲﾝﾄ：P"; empty when not filled.
    std::string SummaryLine() const;

    // A header click: the same column again reverses the order, another column starts in its
    // base order. The average row stays on top; equal rows keep the round-list order.
    void SortByColumn(int column);
    void Sort(int column, bool reversed);
    int SortColumn() const { return sortColumn_; }
    bool SortReversed() const { return reversed_; }
    // Whether a column's base order puts the largest (or newest) first.
    static bool LargestFirst(int column);
    // Whether the rows now run from the largest down (the sort arrow points down).
    bool SortsDown() const { return LargestFirst(sortColumn_) != reversed_; }

  private:
    std::vector<CrsData> rows_; // in round-list order
    std::vector<int> order_;
    Summary summary_;
    bool filled_ = false;
    int sortColumn_ = -1;
    bool reversed_ = false;

    std::string AverageText(long long sum, int halves) const;
};

} // namespace ll
