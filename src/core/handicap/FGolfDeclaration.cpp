/*
 * Computes the FGOLF first and revised declarations over the checked rounds, writes their results
 * into the document and produces the declaration texts. The first declaration takes up to ten
 * qualifying rounds and keeps the five lowest differentials. It then works on copies of those
 * rounds: first with no handicap to get a provisional one, then with that provisional handicap to
 * get the declared one. Apply writes the copies' values back by finding each round pointer inside
 * doc.rounds. The revised declaration needs ten rounds that already carry values and drops the
 * five highest. The writers build CP932 text with CR LF, passing every line through
 * PairBlanksToFullWidth.
 */
#include "core/handicap/FGolfDeclaration.h"

#include "core/datafile/GolfDoc.h"
#include "core/handicap/ControlCells.h"
#include "core/handicap/HandicapText.h"
#include "core/handicap/JgaHandicap.h"
#include "core/records/ControlGross.h"
#include "core/text/Cp932.h"
#include "core/text/ReportText.h"

#include <algorithm>
#include <functional>

namespace ll {

namespace {

// The provisional handicap of a first declaration: S x 0.96 / 5 + 0.5 truncated toward zero,
// capped at 50.0. Unlike the declared handicap, a negative sum is not rounded away from zero; the
// difference never changes a control gross (any plus handicap allows no extra stroke).
int ProvisionalFromSum(int sum) {
    // Sum 50 gives 50 x 0.96 = 48.0, / 5 = 9.6, + 0.5 = 10.1, so 10; sum -20 gives -3.84 + 0.5 =
    // -3.34, so -3. The result is capped at 500 tenths.
    const float factor = 0.96f;
    float f = static_cast<float>(sum) * factor;
    f = f / 5.0f;
    return std::min(static_cast<int>(f + 0.5f), 500);
}

// Whether the round's two FGOLF halves give a control gross at all.
bool HasFgolfControlGross(const CScore& s) {
    const CScoreHalf* a = s.HalfAt(s.fgolfHalfA);
    const CScoreHalf* b = s.HalfAt(s.fgolfHalfB);
    // The handicap of 0 here only asks whether the halves give a control gross at all.
    return s.NumHalves() >= 2 && a && b && ControlGrossRule(*a, *b, 0) != -1;
}

// Index of the first highest differential among the slots still in (strict comparison, so the
// oldest of equal values).
template <typename Get> int FirstHighest(const std::vector<int>& in, Get differential) {
    int best = -1;
    // in holds slot indices oldest first, and > only replaces on a strictly higher value, so among
    // ties the oldest is dropped first.
    for (int i : in)
        if (best == -1 || differential(i) > differential(best)) best = i;
    return best;
}

int RoundIndex(const CGolfDoc& doc, const CScore* p) {
    const CScore* base = doc.rounds.data();
    const CScore* end = base + doc.rounds.size();
    // std::less gives a total order on pointers, so a pointer outside the vector is compared
    // without undefined behaviour and gives -1.
    if (std::less<const CScore*>{}(p, base) || !std::less<const CScore*>{}(p, end)) return -1;
    return static_cast<int>(p - base);
}

} // namespace

std::string DeclarationDateText(const CScore& round) {
    return FormatSjis("%04d/%02d/%02d", DateKeyYear(round.date), DateKeyMonth(round.date),
                      DateKeyDay(round.date));
}

std::string DeclarationDifferentialText(const CScore& round) {
    // No differential gives an empty text, not "0.0".
    if (round.fgolfDifferential == kNoHandicap) return {};
    return TenthsPiece(round.fgolfDifferential, "%d.%d", "-%d.%d");
}

std::string FgolfFirstResultText(const CFgolfFirstResult& result) {
    return FormatSjis("申告するハンデ：%s", HandicapText(result.handicap).c_str());
}

std::string FgolfRevisedResultText(const CFgolfRevisedResult& result, const CFGolf& member) {
    std::string out =
        FormatSjis("改定後のハンデ：%s（現在 %s）", HandicapText(result.handicap).c_str(),
                   HandicapText(member.lastHdcp).c_str());
    if (!result.improves)
        out += FormatSjis("　1.0以上良くならないため、登録されているハンデは変わりません。");
    return out;
}

CFgolfFirstResult ComputeFgolfFirstDeclaration(const std::vector<const CScore*>& checked) {
    CFgolfFirstResult r;
    // The walk starts at the newest checked round and stops at ten taken; the reverse then puts
    // the slots back oldest to newest.
    for (auto it = checked.rbegin(); it != checked.rend() && r.slotRounds.size() < 10; ++it)
        if ((*it)->fgolfCourseRating > 0 && HasFgolfControlGross(**it)) r.slotRounds.push_back(*it);
    std::reverse(r.slotRounds.begin(), r.slotRounds.end());
    // With fewer than five slots, ok stays false and handicap stays kNoHandicap.
    if (r.slotRounds.size() < 5) return r;
    r.ok = true;

    std::vector<int> in;
    for (int i = 0; i < static_cast<int>(r.slotRounds.size()); ++i)
        in.push_back(i);
    // The highest differentials of the original rounds are dropped until five remain; eight slots
    // lose three. erase keeps the order, so declared stays in slot order.
    while (in.size() > 5) {
        int drop = FirstHighest(in, [&](int i) { return int(r.slotRounds[i]->fgolfDifferential); });
        in.erase(std::find(in.begin(), in.end(), drop));
    }
    r.declared = in;

    // Work on copies of the slot rounds; every checked round loses its handicap and differential.
    std::vector<CScore> work;
    // The copies start with no handicap and no differential, so the first pass computes the five
    // declared rounds without any handicap.
    for (const CScore* s : r.slotRounds) {
        work.push_back(*s);
        work.back().fgolfHandicap = kNoHandicap;
        work.back().fgolfDifferential = kNoHandicap;
    }
    int s1 = 0;
    for (int i : r.declared) {
        work[i].ComputeFgolfControlGross();
        work[i].ComputeFgolfDifferential();
        s1 += work[i].fgolfDifferential;
    }
    r.provisional = ProvisionalFromSum(s1);
    // Every slot copy is recomputed with the provisional handicap, the undeclared ones included.
    // Only the five declared ones feed s2 and the declared handicap.
    for (CScore& w : work) {
        w.fgolfHandicap = static_cast<std::int16_t>(r.provisional);
        w.ComputeFgolfControlGross();
        w.ComputeFgolfDifferential();
    }
    int s2 = 0;
    for (int i : r.declared) {
        s2 += work[i].fgolfDifferential;
        r.declaredRounds.push_back(work[i]);
    }
    r.handicap = HandicapFromSum(s2);

    // Each checked round gets a change. A round that was not taken keeps its control gross but
    // gets kNoHandicap for its handicap and differential, which Apply then stores.
    for (const CScore* s : checked) {
        CFgolfRoundChange c;
        c.round = s;
        auto slot = std::find(r.slotRounds.begin(), r.slotRounds.end(), s);
        if (slot != r.slotRounds.end()) {
            const CScore& w = work[slot - r.slotRounds.begin()];
            c.fgolfHandicap = w.fgolfHandicap;
            c.fgolfControlGross = w.fgolfControlGross;
            c.fgolfDifferential = w.fgolfDifferential;
        } else {
            c.fgolfControlGross = s->fgolfControlGross;
        }
        r.changes.push_back(c);
    }
    return r;
}

void ApplyFgolfFirstDeclaration(CGolfDoc& doc, const CFgolfFirstResult& result) {
    if (!result.ok) return;
    for (const auto& c : result.changes) {
        int i = RoundIndex(doc, c.round);
        // A change whose round is not an element of doc.rounds is skipped; the member handicaps
        // are still set.
        if (i < 0) continue;
        CScore& s = doc.rounds[i];
        s.fgolfHandicap = c.fgolfHandicap;
        s.fgolfControlGross = c.fgolfControlGross;
        s.fgolfDifferential = c.fgolfDifferential;
    }
    doc.fgolf.lastHdcp = result.handicap;
    doc.fgolf.prevHdcp = result.handicap;
    doc.MarkModified();
}

CFgolfRevisedResult ComputeFgolfRevisedDeclaration(const std::vector<const CScore*>& checked,
                                                   const CFGolf& member) {
    CFgolfRevisedResult r;
    r.lastHdcp = member.lastHdcp;
    r.prevHdcp = member.prevHdcp;
    // Only rounds carrying both an FGOLF handicap and a differential qualify, and only the ten
    // newest are taken.
    for (auto it = checked.rbegin(); it != checked.rend() && r.slotRounds.size() < 10; ++it)
        if ((*it)->fgolfHandicap != kNoHandicap && (*it)->fgolfDifferential != kNoHandicap)
            r.slotRounds.push_back(*it);
    std::reverse(r.slotRounds.begin(), r.slotRounds.end());
    // counted is sized to the slots even when fewer than ten are found, and every entry stays true
    // in that case.
    r.counted.assign(r.slotRounds.size(), true);
    if (r.slotRounds.size() < 10) return r;
    r.ok = true;

    std::vector<int> in;
    for (int i = 0; i < 10; ++i)
        in.push_back(i);
    // Five drops leave exactly five counted rounds out of the ten, and their differentials are
    // summed.
    for (int n = 0; n < 5; ++n) {
        int drop = FirstHighest(in, [&](int i) { return int(r.slotRounds[i]->fgolfDifferential); });
        in.erase(std::find(in.begin(), in.end(), drop));
        r.counted[drop] = false;
    }
    int sum = 0;
    for (int i : in)
        sum += r.slotRounds[i]->fgolfDifferential;
    r.handicap = HandicapFromSum(sum);

    // The new handicap must be at least 10 tenths below the last one: last 105 with new 95
    // improves, with new 96 it does not. Only then does the old last handicap become the previous
    // one.
    if (static_cast<long long>(member.lastHdcp) - 10 >= r.handicap) {
        r.improves = true;
        r.prevHdcp = member.lastHdcp;
        r.lastHdcp = r.handicap;
    }
    return r;
}

void ApplyFgolfRevisedDeclaration(CGolfDoc& doc, const CFgolfRevisedResult& result) {
    // A result that does not improve leaves the member untouched and the document unmarked.
    if (!result.ok || !result.improves) return;
    doc.fgolf.lastHdcp = result.lastHdcp;
    doc.fgolf.prevHdcp = result.prevHdcp;
    doc.MarkModified();
}

bool FgolfNewRoundNotice(const std::vector<const CScore*>& checked, const CFGolf& member) {
    // Without a declared handicap there is nothing to improve on.
    if (member.nickname.empty() || member.lastHdcp == kNoHandicap) return false;
    CFgolfRevisedResult r = ComputeFgolfRevisedDeclaration(checked, member);
    // The same 1.0 threshold as the update rule, applied to the current checked rounds.
    return r.ok && r.handicap != kNoHandicap &&
           r.handicap <= static_cast<long long>(member.lastHdcp) - 10;
}

std::string ShortenAttesterName(std::string_view in) {
    static const std::string kFullBlank = text::Sjis("　");
    std::string name(in);
    auto find = [&](std::string_view what) -> std::size_t {
        // The search steps character by character, so a blank is matched only at a character start
        // and never inside a two-byte character.
        for (std::size_t i = 0; i < name.size(); i += text::CharLen(name, i))
            if (std::string_view(name).substr(i, what.size()) == what) return i;
        return std::string::npos;
    };
    // Half-width spaces go first, one per pass, then full-width blanks; a name without blanks is
    // cut.
    while (name.size() > 10) {
        if (std::size_t i = find(" "); i != std::string::npos) {
            name.erase(i, 1);
        } else if (std::size_t j = find(kFullBlank); j != std::string::npos) {
            name.erase(j, kFullBlank.size());
        } else {
            name = text::CutBytes(name, 10); // never ends inside a two-byte character
        }
    }
    return name;
}

std::vector<CDeclarationRow> DefaultDeclarationRows(const std::vector<const CScore*>& rounds) {
    std::vector<CDeclarationRow> rows;
    for (const CScore* r : rounds) {
        CDeclarationRow row;
        row.round = r;
        row.course = text::ShortenCourseName(r->course);
        // The attester is the round's first match entry, or empty when the round has none.
        row.attester = ShortenAttesterName(r->matches.empty() ? "" : r->matches[0].name);
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

const std::string kCrLf = "\r\n";

// Every line of a declaration goes through the blank replacement.
void Line(std::string& out, const std::string& line) {
    out += PairBlanksToFullWidth(line);
}

// The year is written with two digits, the rating as tenths (712 gives "71.2"), and the gross as
// the player's totals of both FGOLF halves added.
std::string RoundLine(const CDeclarationRow& row) {
    const CScore& r = *row.round;
    const CScoreHalf& a = HalfOrEmpty(r, r.fgolfHalfA);
    const CScoreHalf& b = HalfOrEmpty(r, r.fgolfHalfB);
    // A yardage of -1 leaves the column blank.
    const std::string yards =
        r.fgolfYardage == -1 ? std::string() : text::ThousandsSeparated(r.fgolfYardage);
    std::string line =
        FormatSjis("%02d/%02d/%02d：%-14s：%5s：%2d.%d：%3d：%3d：", DateKeyYear(r.date) % 100,
                   DateKeyMonth(r.date), DateKeyDay(r.date), row.course.c_str(), yards.c_str(),
                   r.fgolfCourseRating / 10, r.fgolfCourseRating % 10,
                   a.strokesTotal[0] + b.strokesTotal[0], int(r.fgolfControlGross));
    line += TenthsPiece(r.fgolfDifferential, "%2d.%d", "-%d.%d");
    line += FormatSjis("：%s\r\n", row.attester.c_str());
    return line;
}

std::string HoleRows(const CScore& r) {
    const CScoreHalf& a = HalfOrEmpty(r, r.fgolfHalfA);
    const CScoreHalf& b = HalfOrEmpty(r, r.fgolfHalfB);
    const CControlCells cells = FgolfFileControlCells(r);
    std::string hole = "H", par = "P", score = "S", ctrl = "C";
    for (int i = 0; i < 18; ++i) {
        const CScoreHalf& h = i < 9 ? a : b;
        // Before hole 10 the out column "O" is inserted with the front half's totals and front
        // control sum.
        if (i == 9) {
            hole += "  O";
            par += FormatSjis(" %2d", int(a.parTotal));
            score += FormatSjis(" %2d", int(a.strokesTotal[0]));
            ctrl += FormatSjis(" %2d", cells.frontSum);
        }
        hole += FormatSjis(" %2d", i + 1);
        par += FormatSjis(" %2d", int(h.par[i % 9]));
        score += FormatSjis(" %2d", int(h.strokes[0][i % 9]));
        // Holes whose control value equals the strokes stay blank in the control row.
        ctrl += cells.sameAsStrokes[i] ? std::string("   ") : FormatSjis(" %2d", cells.value[i]);
    }
    hole += FormatSjis("  I  計\r\n");
    par += FormatSjis(" %2d  %2d\r\n", int(b.parTotal), a.parTotal + b.parTotal);
    score +=
        FormatSjis(" %2d %3d\r\n", int(b.strokesTotal[0]), a.strokesTotal[0] + b.strokesTotal[0]);
    // The last control cell is the round's stored control gross, not cells.total.
    ctrl += FormatSjis(" %2d %3d\r\n", cells.backSum, int(r.fgolfControlGross));
    std::string out;
    // Each of the four rows goes through the blank replacement on its own, so the caller appends
    // the result without passing it through Line again.
    for (const std::string* l : {&hole, &par, &score, &ctrl})
        Line(out, *l);
    return out;
}

std::string SexText(int sex) {
    return text::Sjis(sex == 0 ? "男性" : "女性");
}

// "初回申告：" / "改訂申告：" line: the handicap and the counted differentials in slot order.
std::string SummaryLine(const char* utf8Label, int handicap,
                        const std::vector<CDeclarationRow>& rows,
                        const std::vector<bool>* counted) {
    std::string line = text::Sjis(utf8Label);
    line += FormatSjis("%8s  〔[", text::FullWidthHandicap(handicap).c_str());
    bool first = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With no counted list, every row is written; otherwise rows outside it or not counted are
        // left out.
        if (counted && (i >= counted->size() || !(*counted)[i])) continue;
        if (!first) line += text::Sjis("＋");
        // A negative differential is written in parentheses.
        line += TenthsPiece(rows[i].round->fgolfDifferential, "%2d.%d", "(-%d.%d)");
        first = false;
    }
    line += FormatSjis("]÷5×0.96 〕\r\n");
    return line;
}

const std::string& EqualsLine() {
    static const std::string kLine = std::string(65, '=') + kCrLf;
    return kLine;
}
const std::string& DashLine() {
    static const std::string kLine = std::string(65, '-') + kCrLf;
    return kLine;
}
std::string Heading() {
    return FormatSjis("ﾗｳﾝﾄﾞ日 ：　コース名　　：Yards： CR ：Grs：CGr：Diff： ｱﾃｽﾄ者名\r\n");
}
std::string NumberLine(int k) {
    // "No.%d" is 4 characters for 1..9 and 5 for 10 and more, so each number line is 65 characters
    // like the rules.
    return FormatSjis("No.%d", k) + std::string(k < 10 ? 61 : 60, '-') + kCrLf;
}

} // namespace

std::string WriteFgolfFirstDeclaration(const CFGolf& member,
                                       const std::vector<CDeclarationRow>& rows, int handicap) {
    std::string out;
    Line(out, EqualsLine());
    Line(out, FormatSjis("　★ＦＧＯＬＦハンデキャップ初回申告フォーマット★　Ver. 8.0\r\n"));
    Line(out, EqualsLine());
    Line(out, FormatSjis("(１) ハンドル名：%-18s  (２) mixi　ＩＤ：%s\r\n", member.nickname.c_str(),
                         member.mixiId.c_str()));
    Line(out, FormatSjis("(３) 性　　　別：%s                (４) 都道府県名：%s\r\n",
                         SexText(member.sex).c_str(), member.prefecture.c_str()));
    Line(out, FormatSjis("(５) スコア申告\r\n"));
    // Each round gets its own block: number line, heading, dashes, round line, dashes and the four
    // hole rows.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        Line(out, NumberLine(static_cast<int>(k) + 1));
        Line(out, Heading());
        Line(out, DashLine());
        Line(out, RoundLine(rows[k]));
        Line(out, DashLine());
        out += HoleRows(*rows[k].round);
    }
    Line(out, EqualsLine());
    Line(out, SummaryLine("初回申告：", handicap, rows, nullptr));
    Line(out, text::FooterRule(EqualsLine()));
    return out;
}

std::string WriteFgolfRevisedDeclaration(const CFGolf& member,
                                         const std::vector<CDeclarationRow>& rows,
                                         const std::vector<bool>& counted, int handicap) {
    std::string out;
    Line(out, EqualsLine());
    Line(out, FormatSjis("　★ＦＧＯＬＦハンデキャップ改訂申告フォーマット★　Ver. 8.0\r\n"));
    Line(out, EqualsLine());
    Line(out, FormatSjis("(１) ハンドル名：%-18s  (２) mixi  ＩＤ：%s\r\n", member.nickname.c_str(),
                         member.mixiId.c_str()));
    Line(out, FormatSjis("(３) 性      別：%s                (４) 都道府県名：%s\r\n",
                         SexText(member.sex).c_str(), member.prefecture.c_str()));
    // Only the revised file shows the previous handicap, taken from member, which the caller fills
    // after the update rule.
    Line(out,
         FormatSjis("(５) 前回ハンデ：%s\r\n", text::FullWidthHandicap(member.prevHdcp).c_str()));
    Line(out, FormatSjis("(６) スコア申告\r\n"));
    Line(out, DashLine());
    Line(out, Heading());
    // The revised file writes one shared heading and no hole rows, only a number line and a round
    // line per row.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        Line(out, NumberLine(static_cast<int>(k) + 1));
        Line(out, RoundLine(rows[k]));
    }
    Line(out, EqualsLine());
    Line(out, SummaryLine("改訂申告：", handicap, rows, &counted));
    Line(out, text::FooterRule(EqualsLine()));
    return out;
}

} // namespace ll
