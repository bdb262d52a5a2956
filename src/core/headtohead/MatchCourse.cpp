/*
 * Builds the head-to-head table against one opponent, chosen by group and name, from the listed
 * rounds. The constructor turns each matching match entry into a row judged both gross and net,
 * and fills the summary at the same time. After that the rows never change. Display goes through
 * order_, a permutation of the rows that Sort rebuilds. Display row 0 is the average line, so
 * display row r shows rows_[order_[r - 1]]. CellText, Rows, Color and SummaryLine only read this
 * state.
 */
#include "core/headtohead/MatchCourse.h"

#include "core/headtohead/MatchJudgement.h"
#include "core/headtohead/MatchText.h"
#include "core/text/Cp932.h"
#include "core/text/ReportText.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace ll {

namespace {

struct ColumnDef {
    const char* title;
    int width;
    EMatchAlign align;
};

constexpr ColumnDef kColumns[CMatchCourse::kColumnCount] = {
    {"日付", 66, EMatchAlign::Left},    {"ｺｰｽ", 140, EMatchAlign::Left},
    {"対戦", 40, EMatchAlign::Left},    {"ﾌﾟﾚｲﾔｰ", 52, EMatchAlign::Right},
    {"対戦者", 48, EMatchAlign::Right}, {"ﾊﾝﾃﾞｨ", 48, EMatchAlign::Right},
    {"ﾎﾟｲﾝﾄ", 48, EMatchAlign::Right},
};

std::string ScoreText(int v) {
    return v == -1 ? MatchText(EMatchText::Unknown) : std::to_string(v);
}

// Whether a column's value is missing (such rows go last in both directions).
bool Missing(const CMatchCourse::CrsData& d, int column) {
    switch (column) {
    case CMatchCourse::kPlayer:
        return d.playerScore == -1;
    case CMatchCourse::kOpponent:
        return d.opponentScore == -1;
    case CMatchCourse::kHandicap:
        return d.handicap == kNoHandicap;
    case CMatchCourse::kPoints:
        return d.points == kNoAmount;
    default:
        return false;
    }
}

// Negative: a before b in the column's base order; 0: equal.
int CompareBase(const CMatchCourse::CrsData& a, const CMatchCourse::CrsData& b, int column) {
    // Dates and companion flags compare b against a, so newer dates and companion rows come first.
    // Handicap and points also descend, scores ascend, and courses compare byte by byte.
    auto lower = [](long long x, long long y) { return x < y ? -1 : x > y ? 1 : 0; };
    switch (column) {
    case CMatchCourse::kDate:
        return lower(b.date, a.date);
    case CMatchCourse::kCourse:
        return a.course.compare(b.course);
    case CMatchCourse::kKind:
        return lower(b.companion, a.companion);
    case CMatchCourse::kPlayer:
        return lower(a.playerScore, b.playerScore);
    case CMatchCourse::kOpponent:
        return lower(a.opponentScore, b.opponentScore);
    case CMatchCourse::kHandicap:
        return lower(b.handicap, a.handicap);
    default:
        // The default also serves kPoints.
        return lower(b.points, a.points);
    }
}

} // namespace

const std::vector<CMatchColumn>& CMatchCourse::Columns() {
    // Built on first use and then kept, so every table shares one converted column list.
    static const std::vector<CMatchColumn> columns = [] {
        std::vector<CMatchColumn> c;
        for (const auto& d : kColumns)
            c.push_back({text::Sjis(d.title), d.width, d.align});
        return c;
    }();
    return columns;
}

CMatchCourse::CMatchCourse(const CMatchRounds& rounds, std::string_view group,
                           std::string_view name, bool otherGroups) {
    // Without an opponent the table stays unfilled: there are no rows, and neither the average
    // line nor the summary line shows anything.
    if (group.empty() || name.empty()) return;
    filled_ = true;
    Summary& s = summary_;
    for (const auto& r : rounds.Rounds()) {
        const CScore& round = *r.round;
        for (int i = 0; i < static_cast<int>(round.matches.size()); ++i) {
            const CScoreMatch& m = round.matches[i];
            if (m.group != group || m.name != name) continue;
            // Entries after the third are kept only when otherGroups is set. The first three are
            // the ones marked as companions.
            if (i > 2 && !otherGroups) continue;
            CMatchJudgement gross = JudgeEntry(round, i, kJudgeGross);
            CMatchJudgement net = JudgeEntry(round, i, kJudgeNet);
            CrsData d;
            d.listRow = r.listRow;
            d.date = round.date;
            d.course = round.course;
            d.companion = i <= 2 ? 1 : 0;
            d.playerScore = gross.myScore;
            d.opponentScore = gross.theirScore;
            d.handicap = m.handicap;
            d.points = m.points;
            d.result[kJudgeGross] = gross.result;
            d.result[kJudgeNet] = net.result;
            rows_.push_back(std::move(d));

            ++s.rounds;
            if (gross.myScore != -1) {
                // Result codes are 0 won, 1 drew and 2 lost. They are tallied only when the
                // player's own score is known, while rounds counts every entry.
                if (gross.result == 0) ++s.wins;
                if (gross.result == 1) ++s.draws;
                if (gross.result == 2) ++s.losses;
            }
            if (m.handicap != kNoHandicap) {
                ++s.handicapGames;
                if (gross.myScore != -1 && gross.theirScore != -1) {
                    // The handicap is taken off the player's score: 90 - 10 - 82 = -2 is a
                    // handicap win, 0 is a draw and anything above 0 is a loss. A game with a
                    // handicap but an unknown score counts as a handicap game with no result.
                    int v = gross.myScore - m.handicap - gross.theirScore;
                    ++(v < 0 ? s.handicapWins : v == 0 ? s.handicapDraws : s.handicapLosses);
                }
            }
            // Points stay empty until the first known amount, so SummaryLine can tell "none" apart
            // from a total of 0.
            if (m.points != kNoAmount) s.points = s.points.value_or(0) + m.points;
            // A score counts towards its side's average together with its halves: a total
            // of a round without halves has no halves to average over.
            if (gross.myScore != -1 && gross.myHalves > 0) s.mySum += gross.myScore;
            if (gross.theirScore != -1 && gross.theirHalves > 0) s.theirSum += gross.theirScore;
            s.myHalves += gross.myHalves;
            s.theirHalves += gross.theirHalves;
        }
    }
    // Starts in insertion order: rounds in list order, then entries by index.
    order_.resize(rows_.size());
    std::iota(order_.begin(), order_.end(), 0);
}

const CMatchCourse::CrsData* CMatchCourse::Data(int row) const {
    // Row 0, and any row at or beyond RowCount(), gives null. CellText and Color turn that into
    // empty text and no colour.
    if (row <= 0 || row >= RowCount()) return nullptr;
    return &rows_[order_[row - 1]];
}

std::string CMatchCourse::AverageText(long long sum, int halves) const {
    // Gives the average per eighteen holes in hundredths. For example, 180 strokes over 4 halves
    // gives 180 * 200 / 4 = 9000, printed as 90.00. No halves gives 0.00.
    long long a = halves == 0 ? 0 : sum * 200 / halves;
    // The sign is split off so that the digits print correctly: -50 becomes -0.50, whereas
    // printing -50 / 100 and -50 % 100 directly would give 0.-50.
    std::string sign = a < 0 ? "-" : "";
    if (a < 0) a = -a;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld.%02lld", a / 100, a % 100);
    return sign + buf;
}

std::string CMatchCourse::CellText(int row, int column) const {
    // The average line exists only when the table is filled. For an unfilled table, row 0 falls
    // through to Data and yields empty text.
    if (row == 0 && filled_) {
        switch (column) {
        case kDate:
            return MatchText(EMatchText::Average);
        case kPlayer:
            return AverageText(summary_.mySum, summary_.myHalves);
        case kOpponent:
            return AverageText(summary_.theirSum, summary_.theirHalves);
        default:
            return {};
        }
    }
    const CrsData* d = Data(row);
    if (!d) return {};
    switch (column) {
    case kDate: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", DateKeyYear(d->date),
                      DateKeyMonth(d->date), DateKeyDay(d->date));
        return buf;
    }
    case kCourse:
        return d->course;
    case kKind:
        return MatchText(d->companion ? EMatchText::Together : EMatchText::OtherGroup);
    case kPlayer:
        return ScoreText(d->playerScore);
    case kOpponent:
        return ScoreText(d->opponentScore);
    case kHandicap:
        return d->handicap == kNoHandicap ? MatchText(EMatchText::Unknown)
                                          : std::to_string(d->handicap);
    case kPoints:
        return d->points == kNoAmount ? MatchText(EMatchText::Unknown)
                                      : text::ThousandsSeparated(d->points);
    default:
        return {};
    }
}

std::vector<std::vector<std::string>> CMatchCourse::Rows() const {
    std::vector<std::vector<std::string>> rows;
    // Every display row, including the average line, as text in the current sort order.
    for (int r = 0; r < RowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < kColumnCount; ++c)
            cells.push_back(CellText(r, c));
        rows.push_back(std::move(cells));
    }
    return rows;
}

EMatchColor CMatchCourse::Color(int row, int kind) const {
    const CrsData* d = Data(row);
    // Rows without the player's score, and judging kinds other than gross and net, keep the list's
    // own colour.
    if (!d || d->playerScore == -1 || (kind != kJudgeGross && kind != kJudgeNet))
        return EMatchColor::None;
    switch (d->result[kind]) {
    case 0:
        return EMatchColor::Win;
    case 1:
        return EMatchColor::Draw;
    case 2:
        return EMatchColor::Loss;
    default:
        return EMatchColor::None;
    }
}

std::string CMatchCourse::SummaryLine() const {
    if (!filled_) return {};
    const Summary& s = summary_;
    auto n = [](long long v) { return std::to_string(v); };
    // The arguments follow the order the Summary text expects: losses come before draws, both in
    // the plain counts and in the handicap counts.
    return FormatMatchText(
        EMatchText::Summary,
        {n(s.rounds), n(s.wins), n(s.losses), n(s.draws), n(s.handicapGames), n(s.handicapWins),
         n(s.handicapLosses), n(s.handicapDraws),
         s.points ? text::ThousandsSeparated(*s.points) : MatchText(EMatchText::None)});
}

// Columns whose base order puts the largest value first: every column except the course and the
// two scores.
bool CMatchCourse::LargestFirst(int column) {
    switch (column) {
    case kCourse:
    case kPlayer:
    case kOpponent:
        return false;
    default: // newest first, companions first, largest first
        return true;
    }
}

void CMatchCourse::SortByColumn(int column) {
    if (column < 0 || column >= kColumnCount) return;
    // Choosing the current column again flips the direction; a new column starts in its base
    // order.
    Sort(column, column == sortColumn_ ? !reversed_ : false);
}

void CMatchCourse::Sort(int column, bool reversed) {
    if (column < 0 || column >= kColumnCount) return;
    sortColumn_ = column;
    reversed_ = reversed;
    // Rebuilt from insertion order each time, so with the stable sort, equal rows keep their
    // insertion order rather than the order of the previous sort.
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(), [&](int ia, int ib) {
        const CrsData& a = rows_[ia];
        const CrsData& b = rows_[ib];
        bool ma = Missing(a, column), mb = Missing(b, column);
        // Rows missing a value go last in both directions, and two rows that both lack a value
        // compare equal.
        if (ma || mb) return !ma && mb; // rows without a value last either way
        int c = CompareBase(a, b, column);
        // reversed flips only the base comparison, not where the rows with missing values go.
        return reversed ? c > 0 : c < 0;
    });
}

} // namespace ll
