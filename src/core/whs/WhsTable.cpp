/*
 * Turns a WHS history into text for the index dialog, the clipboard and printing. kColumns fixes
 * the order and titles of the table's columns, and WhsCellText picks one field of a round result
 * for each column. TextParts builds the summary as name and value pairs, then a header row and one
 * row per result in WhsRowsNewestFirst order, passing every cell through TextCell. WhsHistoryText
 * joins these parts with tabs, and WhsHistoryPrintText pads them to column widths. Both rely on
 * each row's cells following kColumns order, and on every result's round being a valid index into
 * the rounds vector passed in.
 */
#include "core/whs/WhsTable.h"

#include "core/text/Cp932.h"
#include "core/whs/WhsFields.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <utility>

namespace ll {
namespace {

// clang-format off
constexpr CWhsColumnInfo kColumns[kWhsColumnCount] = {
    {EWhsColumn::Used, "使用", "ハンディキャップ インデックスに使用（●）、最近20スコアの記録内（○）", false},
    {EWhsColumn::Date, "日付", "日付", false},
    {EWhsColumn::Course, "コース", "コース", false},
    {EWhsColumn::Holes, "ホール", "ホール数", true},
    {EWhsColumn::AdjustedGross, "AGS", "調整後グロススコア（ネットダブルボギーで上限）", true},
    {EWhsColumn::Rating, "CR", "コースレート", true},
    {EWhsColumn::Slope, "スロープ", "スロープレーティング", true},
    {EWhsColumn::Par, "パー", "パー", true},
    {EWhsColumn::Pcc, "PCC", "プレーイング コンディション調整", true},
    {EWhsColumn::CourseHandicap, "CH", "コースハンディキャップ（その日のインデックスによる）", true},
    {EWhsColumn::Differential, "SD", "スコアディファレンシャル（18ホール換算）", true},
    {EWhsColumn::Exceptional, "ES", "例外スコアによる調整", true},
    {EWhsColumn::IndexAfter, "インデックス", "その日のラウンド後のハンディキャップ インデックス", true},
    {EWhsColumn::Note, "備考", "使わない理由、例外スコアによる調整", false},
};
// clang-format on

std::string Tenths(int tenths, bool plusSign) {
    // The digits come from the absolute value and the sign is written apart, so values between -9
    // and -1 keep their sign even though a / 10 is 0. For example, -56 gives a = 56 and "-5.6",
    // and -5 gives "-0.5". plusSign only adds "+" to positive values, so 0 is "0.0" in both modes.
    const int a = tenths < 0 ? -tenths : tenths;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d.%d",
                  tenths < 0 ? "-" : (plusSign && tenths > 0 ? "+" : ""), a / 10, a % 10);
    return buf;
}

// A cell of the tab-separated text: tabs and line ends inside it become blanks (CP932 trail
// bytes are never control characters, so a byte-wise replacement is safe).
std::string TextCell(std::string cell) {
    // A tab or line end left inside a cell would split it into extra columns or rows of the
    // tab-separated text, and would also break the printed layout.
    std::replace_if(
        cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return cell;
}

// An absent value gives an empty cell rather than "0".
std::string Number(std::optional<int> v) {
    return v ? std::to_string(*v) : std::string();
}

std::string Note(const CWhsRoundResult& r) {
    // A round that does not count shows its reason. A counting round shows a note only when it
    // lies in the record and carries an exceptional adjustment, for example an adjustment of -10
    // gives "-1.0" followed by the adjusted differential.
    if (!r.Counts()) return text::Sjis(WhsReasonText(r.reason));
    if (r.inRecord && r.adjustment != 0)
        return text::Sjis("例外スコア調整 ") + Tenths(r.adjustment, true) + " → " +
               WhsTenthsText(r.Adjusted());
    return {};
}

} // namespace

std::span<const CWhsColumnInfo> WhsColumns() {
    return kColumns;
}

// Indexes start in document order; the sort then reorders them, and the caller reads
// history.rounds through them.
std::vector<int> WhsRowsNewestFirst(const CWhsHistory& history) {
    std::vector<int> rows(history.rounds.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const std::int32_t da = history.rounds[static_cast<std::size_t>(a)].date;
        const std::int32_t db = history.rounds[static_cast<std::size_t>(b)].date;
        // Later dates come first, and on one date the higher index comes first, so the comparator
        // never ties two different rows. For example, dates {d1, d2, d2} with d2 later than d1
        // give the order 2, 1, 0.
        return da != db ? da > db : a > b;
    });
    return rows;
}

// The date key is split by the DateKey helpers and zero-padded to a fixed-width year/month/day
// form.
std::string WhsDateText(std::int32_t key) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", DateKeyYear(key), DateKeyMonth(key),
                  DateKeyDay(key));
    return buf;
}

std::string WhsCourseHandicapText(int strokes) {
    // A negative stroke count is a plus handicap, so -1 gives "+1". Zero and positive counts are
    // written unchanged.
    return strokes < 0 ? "+" + std::to_string(-strokes) : std::to_string(strokes);
}

std::string WhsTenthsText(int tenths) {
    return Tenths(tenths, false);
}

std::string WhsPccText(int tenths) {
    return Tenths(tenths, true);
}

std::string WhsCellText(const CWhsRoundResult& r, const CScore& round, EWhsColumn column) {
    switch (column) {
    case EWhsColumn::Used:
        // used is tested first, so a round that is both used and in the record gets the filled
        // mark.
        return r.used ? text::Sjis("●") : r.inRecord ? text::Sjis("○") : std::string();
    case EWhsColumn::Date:
        return WhsDateText(r.date);
    case EWhsColumn::Course:
        return round.course;
    case EWhsColumn::Holes:
        // A hole count of zero gives an empty cell. The Pcc column uses the same test because pcc
        // is a plain int and would otherwise show "0.0" on rounds that have no holes.
        return r.holes > 0 ? std::to_string(r.holes) : std::string();
    case EWhsColumn::AdjustedGross:
        return Number(r.adjustedGross);
    case EWhsColumn::Rating:
        return r.rating ? WhsTenthsText(*r.rating) : std::string();
    case EWhsColumn::Slope:
        return Number(r.slope);
    case EWhsColumn::Par:
        return Number(r.par);
    case EWhsColumn::Pcc:
        return r.holes > 0 ? WhsPccText(r.pcc) : std::string();
    case EWhsColumn::CourseHandicap:
        return r.courseHandicap ? WhsCourseHandicapText(*r.courseHandicap) : std::string();
    case EWhsColumn::Differential:
        return r.differential ? WhsTenthsText(*r.differential) : std::string();
    case EWhsColumn::Exceptional:
        // No reduction (0) leaves the cell empty instead of showing "0.0".
        return r.exceptional != 0 ? WhsTenthsText(r.exceptional) : std::string();
    case EWhsColumn::IndexAfter:
        return WhsIndexText(r.indexAfter);
    case EWhsColumn::Note:
        return Note(r);
    }
    // Reached only for a column value outside the enum's listed cases.
    return {};
}

std::string WhsCapText(EWhsCap cap) {
    switch (cap) {
    case EWhsCap::Soft:
        return "ソフトキャップ";
    case EWhsCap::Hard:
        return "ハードキャップ";
    case EWhsCap::None:
        break;
    }
    // EWhsCap::None falls through to here, along with any unlisted value.
    return "キャップなし";
}

CWhsSummary WhsSummary(const CWhsHistory& h) {
    CWhsSummary s;
    // The summary strings stay UTF-8 here; TextParts converts them when building the clipboard and
    // print text.
    s.index = h.handicapIndex ? WhsIndexText(h.handicapIndex) : "なし";
    s.lowIndex = h.lowHandicapIndex ? WhsIndexText(h.lowHandicapIndex) : "なし";
    s.cap = WhsCapText(h.cap);
    s.scores = std::to_string(h.scores);
    // The note gives the scores still needed as 3 minus the count, but never less than 1. For
    // example, 1 score gives "2", and 4 scores with no index yet gives "1".
    if (!h.handicapIndex)
        s.note = "インデックスはスコアが3つそろうと計算されます（あと" +
                 std::to_string(std::max(1, 3 - h.scores)) + "スコア）。";
    else if (!h.lowHandicapIndex)
        s.note = "ロー ハンディキャップ インデックスとキャップはスコアが20になってから使われます。";
    return s;
}

namespace {

// What the texts hold: the summary as (name, value) and the table as rows of cells, the header
// first, all CP932.
struct CWhsTextParts {
    std::vector<std::pair<std::string, std::string>> summary;
    std::vector<std::vector<std::string>> table;
};

CWhsTextParts TextParts(const CWhsHistory& h, const std::vector<CScore>& rounds,
                        std::int32_t asOf) {
    const CWhsSummary s = WhsSummary(h);
    CWhsTextParts parts;
    auto line = [&](const char* name, const std::string& valueUtf8) {
        // Both the name and the value go through text::Sjis, because the summary values arrive as
        // UTF-8 from WhsSummary.
        parts.summary.emplace_back(text::Sjis(name), text::Sjis(valueUtf8));
    };
    line("ハンディキャップ インデックス", s.index);
    line("ロー ハンディキャップ インデックス", s.lowIndex);
    line("キャップ", s.cap);
    line("スコア数", s.scores);
    line("基準日", WhsDateText(asOf));
    // The header is added first, so table[0] is always the header row and the print widths include
    // the titles.
    std::vector<std::string>& header = parts.table.emplace_back();
    for (const CWhsColumnInfo& c : kColumns)
        header.push_back(text::Sjis(c.title));
    for (int row : WhsRowsNewestFirst(h)) {
        // r.round must index the rounds vector passed in; it is used as an index without a bounds
        // check.
        const CWhsRoundResult& r = h.rounds[static_cast<std::size_t>(row)];
        std::vector<std::string>& cells = parts.table.emplace_back();
        for (const CWhsColumnInfo& c : kColumns)
            cells.push_back(
                TextCell(WhsCellText(r, rounds[static_cast<std::size_t>(r.round)], c.column)));
    }
    return parts;
}

} // namespace

std::string WhsHistoryText(const CWhsHistory& h, const std::vector<CScore>& rounds,
                           std::int32_t asOf) {
    const CWhsTextParts parts = TextParts(h, rounds, asOf);
    std::string out;
    for (const auto& [name, value] : parts.summary)
        out += name + "\t" + value + "\n";
    // An empty line separates the summary block from the table.
    out += "\n";
    for (const auto& cells : parts.table) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            out += (c ? "\t" : "") + cells[c];
        out += "\n";
    }
    return out;
}

std::string WhsHistoryPrintText(const CWhsHistory& h, const std::vector<CScore>& rounds,
                                std::int32_t asOf) {
    const CWhsTextParts parts = TextParts(h, rounds, asOf);
    // A CP932 character takes as many columns of a fixed-pitch line as it has bytes.
    auto pad = [](std::string& out, const std::string& cell, std::size_t width, bool right) {
        // Width is counted in bytes. std::min makes a cell wider than the width get no blanks
        // instead of an underflowing count.
        const std::string blanks(width - std::min(width, cell.size()), ' ');
        out += right ? blanks + cell : cell + blanks;
    };
    std::string out;
    std::size_t nameWidth = 0;
    for (const auto& entry : parts.summary)
        nameWidth = std::max(nameWidth, entry.first.size());
    for (const auto& [name, value] : parts.summary) {
        // Two extra blanks separate the widest name from its value.
        pad(out, name, nameWidth + 2, false);
        out += value + "\n";
    }
    out += "\n";
    // One width per column of kColumns; every row has exactly that many cells.
    std::vector<std::size_t> widths(std::size(kColumns), 0);
    for (const auto& cells : parts.table)
        for (std::size_t c = 0; c < cells.size(); ++c)
            widths[c] = std::max(widths[c], cells[c].size());
    for (const auto& cells : parts.table) {
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c) line += ' ';
            pad(line, cells[c], widths[c], kColumns[c].right);
        }
        // This strips the blanks padded onto the last column, which is left-aligned. A line made
        // only of blanks ends up empty, because npos + 1 wraps to 0.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

} // namespace ll
