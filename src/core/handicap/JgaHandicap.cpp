/*
 * Estimates the JGA handicap from the ten most recent qualifying differentials and writes the
 * report file. ComputeJgaHandicap takes up to ten rounds, newest first, and sets the five highest
 * aside. It passes the sum of the other five to HandicapFromSum. WriteJgaFile then lists the taken
 * rounds oldest first, marks the counted ones, and ends with the sum that produced the figure.
 * Both functions rely on taken and counted matching position by position.
 */
#include "core/handicap/JgaHandicap.h"

#include "core/handicap/ControlCells.h"
#include "core/handicap/HandicapText.h"
#include "core/text/ReportText.h"

#include <algorithm>

namespace ll {

int HandicapFromSum(int sum) {
    // Kept in single precision step by step: the factor and every intermediate are floats.
    const float factor = 0.96f;
    // For example, a sum of 100 gives 96, then 19.2, which rounds to 19 tenths (1.9). A sum of -30
    // gives -5.76, which rounds to -6.
    float f = static_cast<float>(sum) * factor;
    f = f / 5.0f;
    if (sum < 0) return static_cast<int>(f - 0.5f);
    return std::min(static_cast<int>(f + 0.5f), 500);
}

CJgaHandicapResult ComputeJgaHandicap(const std::vector<const CScore*>& checked,
                                      const CJgaOptions& options, const CDate& today) {
    CJgaHandicapResult r;
    const std::int32_t cutOff = MakeDateKey(today.year - 2, today.month, today.day);
    // Walks backwards through the date-ordered list, so taken ends up newest first.
    for (auto it = checked.rbegin(); it != checked.rend(); ++it) {
        const CScore* s = *it;
        if (s->jgaDifferential == kNoHandicap) continue;
        if (options.cardOnly && !s->jgaCardSubmitted) continue;
        if (!options.includeOld && s->date < cutOff) {
            // Counted whether or not ten rounds are already taken; NoCardInWindow only checks that
            // it is above zero.
            ++r.olderCards;
            continue;
        }
        if (r.taken.size() < 10) r.taken.push_back(s);
    }
    // With fewer than ten rounds, every taken round stays marked and handicap stays none. The file
    // then lists all of them with the marker.
    r.counted.assign(r.taken.size(), true);
    if (r.taken.size() < 10) return r;

    // Set the five highest aside; among equal values the most recent (first taken) goes first.
    for (int n = 0; n < 5; ++n) {
        int best = -1;
        // The strict comparison keeps the lowest index among equal values. That is the most recent
        // round, so among ties the newest is set aside first.
        for (int i = 0; i < 10; ++i)
            if (r.counted[i] &&
                (best == -1 || r.taken[i]->jgaDifferential > r.taken[best]->jgaDifferential))
                best = i;
        r.counted[best] = false;
    }
    // The five that remain are the lowest differentials among the ten.
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        if (r.counted[i]) sum += r.taken[i]->jgaDifferential;
    r.handicap = HandicapFromSum(sum);
    return r;
}

namespace {

const std::string kCrLf = "\r\n";

std::string YardsText(const CScoreHalf& a, const CScoreHalf& b) {
    // Yards appear only when both halves have a total; -1 marks a missing one.
    if (a.yardsTotal == -1 || b.yardsTotal == -1) return "";
    return text::ThousandsSeparated(a.yardsTotal + b.yardsTotal);
}

std::string RoundLine(const CScore& r, bool counted) {
    const CScoreHalf& a = HalfOrEmpty(r, r.jgaHalfA);
    const CScoreHalf& b = HalfOrEmpty(r, r.jgaHalfB);
    const std::string course = text::ShortenCourseName(r.course);
    const std::string yards = YardsText(a, b);
    // The rating is held in tenths and split into whole and tenth, so 712 prints as 71.2.
    std::string line = FormatSjis(
        "%02d/%02d/%02d：%-18s：%5s：%3d： %2d.%d ： %3d  ： %3d  ： ", DateKeyYear(r.date) % 100,
        DateKeyMonth(r.date), DateKeyDay(r.date), course.c_str(), yards.c_str(),
        a.parTotal + b.parTotal, r.jgaCourseRating / 10, r.jgaCourseRating % 10,
        a.strokesTotal[0] + b.strokesTotal[0], int(r.jgaControlGross));
    line += TenthsPiece(r.jgaDifferential, "  %2d.%d  ", "  -%d.%d  ");
    line += counted ? "*" : " ";
    return line + kCrLf;
}

std::string HoleLines(const CScore& r) {
    const CScoreHalf& a = HalfOrEmpty(r, r.jgaHalfA);
    const CScoreHalf& b = HalfOrEmpty(r, r.jgaHalfB);
    const CControlCells cells = JgaFileControlCells(r);
    std::string hole = " HOLE ", par = " PAR  ", score = " SCORE", ctrl = " CTRL ";
    // The eighteen holes come from two halves, indexed by i % 9. Before hole 10, an OUT column
    // with the front totals is inserted into all four lines.
    for (int i = 0; i < 18; ++i) {
        const CScoreHalf& h = i < 9 ? a : b;
        if (i == 9) {
            hole += "  OUT ";
            par += FormatSjis("  %3d ", int(a.parTotal));
            score += FormatSjis("  %3d ", int(a.strokesTotal[0]));
            ctrl += FormatSjis("  %3d ", cells.frontSum);
        }
        hole += FormatSjis(" %2d", i + 1);
        par += FormatSjis(" %2d", int(h.par[i % 9]));
        score += FormatSjis(" %2d", int(h.strokes[0][i % 9]));
        // A control cell that equals the hole's strokes is left blank, but still takes three
        // characters, so the columns stay aligned.
        ctrl += cells.sameAsStrokes[i] ? std::string("   ") : FormatSjis(" %2d", cells.value[i]);
    }
    hole += "  IN  SUM " + kCrLf;
    par += FormatSjis(" %3d  %3d \r\n", int(b.parTotal), a.parTotal + b.parTotal);
    score +=
        FormatSjis(" %3d  %3d \r\n", int(b.strokesTotal[0]), a.strokesTotal[0] + b.strokesTotal[0]);
    ctrl += FormatSjis(" %3d  %3d \r\n", cells.backSum, int(r.jgaControlGross));
    return hole + par + score + ctrl;
}

} // namespace

std::string WriteJgaFile(EJgaFormat format, const CJga& user, const CJgaHandicapResult& result) {
    const std::string equals = std::string(76, '=') + kCrLf;
    const std::string dashes = std::string(76, '-') + kCrLf;
    const std::string heading = FormatSjis(
        "ﾗｳﾝﾄﾞ日 ：     コース名     ：YARDS：PAR：ｺｰｽﾚｰﾄ： ｸﾞﾛｽ ：ｺﾝﾄﾛｰﾙ：ﾃﾞｨﾌｧﾚﾝｼｬﾙ\r\n");

    std::string out = equals;
    out += FormatSjis("           日本ゴルフ協会（ＪＧＡ）ハンディキャップ\r\n");
    out += equals;
    out += FormatSjis("  (１)   プレイヤー名  ：%s\r\n", user.playerName.c_str());
    out += FormatSjis("  (２)   ホームコース  ：%s\r\n", user.homeCourse.c_str());
    out +=
        FormatSjis("  (３) ハンディキャップ：%s\r\n", text::FullWidthHandicap(user.hdcp).c_str());

    // Simple puts a single heading above all rounds; Detailed repeats it inside each round's
    // block.
    if (format == EJgaFormat::Simple) out += dashes + heading;
    const int n = static_cast<int>(result.taken.size());
    for (int k = 1; k <= n; ++k) {
        const int i = n - k; // oldest first
        const CScore& r = *result.taken[i];
        const bool counted = i < static_cast<int>(result.counted.size()) && result.counted[i];
        // The dashes shrink by one for two-digit numbers, so every separator is 76 characters:
        // "NO.9" plus 72, or "NO.10" plus 71.
        out += FormatSjis("NO.%d", k) + std::string(k < 10 ? 72 : 71, '-') + kCrLf;
        if (format == EJgaFormat::Detailed) {
            out += heading + dashes + RoundLine(r, counted) + dashes + HoleLines(r);
        } else {
            out += RoundLine(r, counted);
        }
    }

    out += equals;
    std::string summary =
        FormatSjis("      ＨＤＣＰ：%8s  〔[", text::FullWidthHandicap(result.handicap).c_str());
    bool first = true;
    // Counted differentials are joined oldest first with a full-width plus. A negative one appears
    // in parentheses, for example (-1.5).
    for (int i = n - 1; i >= 0; --i) {
        if (i >= static_cast<int>(result.counted.size()) || !result.counted[i]) continue;
        if (!first) summary += FormatSjis("＋");
        summary += TenthsPiece(result.taken[i]->jgaDifferential, "%2d.%d", "(-%d.%d)");
        first = false;
    }
    summary += FormatSjis("]÷5×0.96 〕\r\n");
    out += summary;
    out += text::FooterRule(equals);
    return out;
}

} // namespace ll
