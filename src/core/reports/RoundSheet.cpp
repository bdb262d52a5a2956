/*
 * Builds the round sheet for one course and its chosen halves, plus the head-to-head records
 * against up to three companions. The dialog helpers (ForCourse, Latest, For and the index
 * lookups) prepare the choice before Compute runs. Compute walks the checked list rows, fills
 * sheet.halves and sheet.companions, then turns the hole sums into averages in hundredths. Text
 * reads those averaged sums, so it must only be called on a sheet returned by Compute.
 */
#include "core/reports/RoundSheet.h"

#include "core/reports/ReportFile.h"
#include "core/text/Cp932.h"
#include "core/text/ReportText.h"

#include <algorithm>
#include <cstdlib>

namespace ll {

using report::Fmt;
using report::kCrLf;
using text::Sjis;

namespace {

// Width in bytes of both the '=' and the '-' rules.
constexpr std::size_t kRuleBytes = 77;

// Only pads; a longer string comes back whole, so callers cut with CutBytes first to keep columns
// aligned.
std::string PadRight(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

// Nine characters wide, the same as kMissingCell, so the date header lines up with the stroke
// columns; for example, a date in April 2019 prints as " 19/04/07".
std::string DateCell(std::int32_t d) {
    return Fmt(" %02d/%02d/%02d", DateKeyYear(d) % 100, DateKeyMonth(d), DateKeyDay(d));
}

// Placeholder for a column with no kept round, or for strokes that were never entered.
constexpr std::string_view kMissingCell = " *       ";

// Cell of one kept hole: the result's name for -2 to +3 over par, else the difference.
std::string HoleCell(int strokes, int par) {
    // Indexed by d + 2, so -2 picks "Eagle" and +3 the last name. The half-width names are one
    // byte per character in CP932, so PadRight's byte count gives the right width.
    static const std::array<std::string, 6> kNames = {"Eagle",       "Birdie",     "Par",
                                                      Sjis("ﾎﾞｷﾞｰ"), Sjis("ﾀﾞﾎﾞ"), Sjis("ﾄﾘﾌﾟﾙ")};
    const int d = strokes - par;
    std::string cell = " ";
    if (d >= -2 && d <= 3)
        cell += PadRight(kNames[d + 2], 8);
    else
        cell += Fmt("%c%d      ", d < 0 ? '-' : '+', std::abs(d)).substr(0, 8);
    return cell;
}

} // namespace

const std::string& AllGreensText() {
    static const std::string s = Sjis("(すべてのグリーン)");
    return s;
}

const std::string& AllTeesText() {
    static const std::string s = Sjis("(すべてのティー)");
    return s;
}

// Prefix match in list order, so the first course whose name begins with text wins. An empty text
// would match the first course, which is why callers check for empty first.
const CCourse* ListCourse(const CourseList& courses, std::string_view text) {
    for (const CCourse& c : courses)
        if (std::string_view(c.name).substr(0, text.size()) == text) return &c;
    return nullptr;
}

// A companion slot counts only when both its group and its name are set, the same test Compute and
// Text use.
bool CRoundSheetChoice::NothingChosen() const {
    if (!course.empty()) return false;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (!groups[i].empty() && !names[i].empty()) return false;
    return true;
}

// The message is a UTF-8 literal; Text converts it with Sjis before writing.
const char* NothingChosenMessage() {
    return "コース、または、同伴者を選択して下さい。";
}

// Walks the rounds from the end, so the first exact course match is the latest round. Only named
// halves fill slots, up to three, and any after the third are ignored.
std::optional<CRoundSheetProposal> CRoundSheetProposal::Latest(const std::vector<CScore>& rounds,
                                                               std::string_view course) {
    if (course.empty()) return std::nullopt;
    for (auto it = rounds.rbegin(); it != rounds.rend(); ++it) {
        if (it->course != course) continue;
        CRoundSheetProposal p;
        p.green = it->green;
        p.tee = it->tee;
        std::size_t slot = 0;
        for (const CScoreHalf& h : it->halves)
            if (h.IsNamed() && slot < p.halves.size()) p.halves[slot++] = h.name;
        return p;
    }
    return std::nullopt;
}

CRoundSheetLists CRoundSheetLists::For(const CourseList& courses, std::string_view courseText) {
    // Without a matching dictionary course, DefaultCourse({}) supplies the greens, tees and
    // halves.
    const CCourse* dict = courseText.empty() ? nullptr : ListCourse(courses, courseText);
    const CCourse course = dict ? *dict : DefaultCourse({});
    CRoundSheetLists l;
    l.greens.push_back(AllGreensText());
    for (const auto& g : course.greens)
        l.greens.push_back(g.name);
    l.tees.push_back(AllTeesText());
    for (const auto& t : course.tees)
        l.tees.push_back(t.name);
    for (const auto& h : course.halves)
        l.halves.push_back(h.name);
    return l;
}

int CRoundSheetLists::GreenTeeIndex(const std::vector<std::string>& list, std::string_view kept) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == kept) return static_cast<int>(i);
    // Falls back to 0, the "any" entry that For puts first; returns -1 only for an empty list.
    return list.empty() ? -1 : 0;
}

int CRoundSheetLists::HalfIndex(const std::vector<std::string>& halves, std::string_view kept,
                                int slot) {
    for (std::size_t i = 0; i < halves.size(); ++i)
        if (halves[i] == kept) return static_cast<int>(i);
    // Example: for halves {"A","B"} and an unlisted name, slot 1 gives 1 and slot 2 gives -1; slot
    // 1 with a single listed half also gives -1.
    return slot < 2 && slot < static_cast<int>(halves.size()) ? slot : -1;
}

CRoundSheetChoice CRoundSheetChoice::ForCourse(const CourseList& courses, std::string course) {
    CRoundSheetChoice c;
    // The lookup must read course before the move on the next line empties it.
    const CCourse* dict = course.empty() ? nullptr : ListCourse(courses, course);
    c.course = std::move(course);
    c.green = AllGreensText();
    c.tee = AllTeesText();
    std::vector<std::string> names;
    if (dict)
        for (const CCourseHalf& h : dict->halves)
            names.push_back(h.name);
    else
        names = {Sjis("ＯＵＴコース"), Sjis("ＩＮコース")};
    // Only the first two slots are filled, so Extra 9 stays empty and gets no block.
    if (names.size() > 0) c.halves[0] = names[0];
    if (names.size() > 1) c.halves[1] = names[1];
    return c;
}

CRoundSheet CRoundSheet::Compute(const CGolfDoc& doc, const CRoundList& list,
                                 const CRoundSheetChoice& choice) {
    CRoundSheet sheet;
    sheet.choice = choice;
    const bool anyGreen = choice.green == AllGreensText();
    const bool anyTee = choice.tee == AllTeesText();
    const int roundCount = static_cast<int>(doc.rounds.size());

    for (const CListLine& l : list.lines) {
        // Unchecked rows and row indexes that point outside doc.rounds are skipped.
        if (!l.checked || l.round < 0 || l.round >= roundCount) continue;
        const CScore& r = doc.rounds[l.round];

        // Half statistics.
        if (r.course == choice.course && (anyGreen || r.green == choice.green) &&
            (anyTee || r.tee == choice.tee)) {
            for (int slot = 0; slot < 3; ++slot) {
                if (choice.halves[slot].empty()) continue;
                HalfStats& st = sheet.halves[slot];
                // Last half first; a half played twice counts twice.
                for (auto h = r.halves.rbegin(); h != r.halves.rend(); ++h) {
                    if (h->name != choice.halves[slot]) continue;
                    // Only the first kKept matches, in list display order, keep their date and
                    // strokes. count keeps rising, so the averages cover every match.
                    const bool keep = st.count < kKept;
                    if (keep) st.dates[st.count] = r.date;
                    for (int g = 0; g < 10; ++g) {
                        // Groups 0 to 8 take the player's strokes on each hole from row 0, and
                        // group 9 takes the half total.
                        const int s = g < 9 ? int(h->strokes[0][g]) : int(h->strokesTotal[0]);
                        // Strokes not entered take no part in the figures.
                        if (s == -1) continue;
                        HoleGroup& hg = st.groups[g];
                        ++hg.count;
                        hg.sum += s;
                        hg.lowest = std::min(hg.lowest, s);
                        hg.highest = std::max(hg.highest, s);
                        if (keep) hg.kept[st.count] = s;
                    }
                    // Counted even when every stroke is -1, so the date column still shows the
                    // round with "*" cells.
                    ++st.count;
                }
            }
        }

        // Companion records.
        const int entries = choice.otherGroups ? static_cast<int>(r.matches.size())
                                               : std::min(3, static_cast<int>(r.matches.size()));
        // With otherGroups off, only the first three match entries of a round are considered.
        for (int e = 0; e < entries; ++e) {
            const CScoreMatch& m = r.matches[e];
            for (int slot = 0; slot < 3; ++slot) {
                if (choice.names[slot].empty() || m.group != choice.groups[slot] ||
                    m.name != choice.names[slot])
                    continue;
                int mine = -1, theirs = -1, myHalves = 0, theirHalves = 0;
                // Result codes 0, 1 and 2 are tallied as win, draw and loss; any other value
                // raises only count.
                const int result = r.MatchResult(0, e, mine, theirs, myHalves, theirHalves);
                CompanionRecord& rec = sheet.companions[slot];
                // The row is kept only while fewer than five matches have been seen. One entry
                // matching two slots is recorded in both.
                if (rec.count < kKept) rec.entries.push_back({r.date, r.course, mine, theirs});
                if (result == 0) ++rec.wins;
                if (result == 1) ++rec.draws;
                if (result == 2) ++rec.losses;
                ++rec.count;
            }
        }
    }

    // Pars from the dictionary course of exactly this name.
    if (int c = FindCourse(doc.courses, choice.course); c != -1) {
        for (const CCourseHalf& ch : doc.courses[c].halves) {
            for (int slot = 0; slot < 3; ++slot) {
                if (choice.halves[slot].empty() || ch.name != choice.halves[slot]) continue;
                int total = 0;
                for (int i = 0; i < 9; ++i) {
                    sheet.halves[slot].groups[i].par = ch.par[i];
                    total += ch.par[i];
                }
                sheet.halves[slot].groups[9].par = total;
            }
        }
    }

    // Averages in hundredths: over par for the holes, plain for the total.
    for (HalfStats& st : sheet.halves) {
        for (int g = 0; g < 10; ++g) {
            HoleGroup& hg = st.groups[g];
            if (hg.count == 0) continue;
            // Rounded average times 100. Example: three rounds totalling 13 strokes on a par-4
            // hole give (1300 + 1) / 3 = 433, then 433 - 400 = 33, printed as "+0.33".
            hg.sum = (hg.sum * 100 + hg.count / 2) / hg.count;
            if (g < 9) hg.sum -= hg.par * 100LL;
        }
    }
    return sheet;
}

std::string CRoundSheet::Text() const {
    const std::string equals = std::string(kRuleBytes, '=') + std::string(kCrLf);
    const std::string dashes = std::string(kRuleBytes, '-') + std::string(kCrLf);
    std::string out = equals;
    // Records whether any block was written, so later blocks get a dash separator and the closing
    // message is chosen.
    bool written = false;

    if (!choice.course.empty()) {
        for (int slot = 0; slot < 3; ++slot) {
            if (choice.halves[slot].empty()) continue;
            const HalfStats& st = halves[slot];
            // The course header is written once, above the first half block only.
            if (!written)
                out += Sjis("コース：") + choice.course + Sjis("　[") + choice.green + Sjis("、") +
                       choice.tee + "]" + std::string(kCrLf);
            out += dashes;
            out += PadRight(text::CutBytes(choice.halves[slot], 12), 12) +
                   Sjis("Par 平均  ﾍﾞｽﾄ ﾜｰｽﾄ ");
            for (int k = 0; k < kKept; ++k)
                out += k < st.count ? DateCell(st.dates[k]) : std::string(kMissingCell);
            out += kCrLf;
            for (int g = 0; g < 10; ++g) {
                const HoleGroup& hg = st.groups[g];
                const bool total = g == 9;
                out +=
                    total ? Fmt("  Total     %2d", hg.par) : Fmt("  Hole  %d    %d", g + 1, hg.par);
                if (hg.count == 0) {
                    out += "  **.**   *    *  ";
                } else {
                    const long long v = hg.sum;
                    if (total)
                        out += Fmt("  %2lld.%02lld", v / 100, v % 100);
                    else if (v >= 0)
                        out += Fmt("  +%lld.%02lld", v / 100, v % 100);
                    else
                        out += Fmt("  -%lld.%02lld", -v / 100, -v % 100);
                    out += Fmt("  %2d   %2d  ", hg.lowest, hg.highest);
                }
                for (int k = 0; k < kKept; ++k) {
                    // -1 covers both strokes not entered and columns past st.count.
                    const int s = k < st.count ? hg.kept[k] : -1;
                    if (s == -1)
                        out += kMissingCell;
                    else if (total)
                        out += Fmt(" %2d      ", s);
                    else
                        out += HoleCell(s, hg.par);
                }
                out += kCrLf;
            }
            written = true;
        }
    }

    for (int slot = 0; slot < 3; ++slot) {
        if (choice.groups[slot].empty() || choice.names[slot].empty()) continue;
        const CompanionRecord& rec = companions[slot];
        if (written) out += dashes;
        // The name and tally are cut to 46 bytes so the column titles start at a fixed position.
        std::string head = choice.names[slot] + Fmt(" (%d", rec.wins) + Sjis("勝 ") +
                           Fmt("%d", rec.losses) + Sjis("敗 ") + Fmt("%d", rec.draws) + Sjis("分)");
        out += PadRight(text::CutBytes(head, 46), 46) + Sjis("ﾌﾟﾚｲﾔｰ 対戦者 判定") +
               std::string(kCrLf);
        for (const CompanionEntry& e : rec.entries) {
            out += Fmt("  %02d/%02d/%02d  ", DateKeyYear(e.date) % 100, DateKeyMonth(e.date),
                       DateKeyDay(e.date));
            out += PadRight(text::CutBytes(e.course, 32), 32);
            out += e.myScore == -1 ? std::string("    *") : Fmt("  %3d", e.myScore);
            out += e.theirScore == -1 ? std::string("     *") : Fmt("   %3d", e.theirScore);
            // A missing score on either side gives the neutral mark. Otherwise the lower score
            // counts as the player's win, because in golf fewer strokes is better.
            if (e.myScore == -1 || e.theirScore == -1)
                out += Sjis("    ・");
            else if (e.myScore < e.theirScore)
                out += Sjis("    ○");
            else if (e.myScore > e.theirScore)
                out += Sjis("    ×");
            else
                out += Sjis("    －");
            out += kCrLf;
        }
        written = true;
    }

    // Without a course the general message is written. With a course but no half written, the user
    // is asked to choose the Front9 and Back9 halves.
    if (!written)
        out += Sjis(choice.course.empty() ? NothingChosenMessage()
                                          : "Front9, Back9の、コースを選択して下さい。") +
               std::string(kCrLf);
    out += text::FooterRule(equals);
    return out;
}

} // namespace ll
