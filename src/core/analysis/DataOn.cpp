/*
 * Builds the par-on or bogey-on table, chosen by bogey, with one record per course plus one more
 * at index C. Each round adds its rate to the records and sorts every counted hole into one of
 * four categories by shots to the green against par; after finalizing, the rows hold rate
 * averages, per-par on shares and each category's share. CaptionsOf and BarsOf then show, per par,
 * the on share and the four category counts.
 */
#include "core/analysis/DataOn.h"

#include <algorithm>

namespace ll {

using namespace analysis;

// Categories 0 and 1 are the on categories; better results clamp to 0 and worse to 3. Example: par
// 4 with 5 strokes and 2 putts gives d = -1; for par-on -1 + 3 = 2, not on; for bogey-on -1 + 2 =
// 1, on.
int CDataOn::Category(int d, bool bogey) {
    // bogey-on allows one shot more
    return std::clamp(d + (bogey ? 2 : 3), 0, 3);
}

CDataOn::CDataOn(const RoundSet& rounds, const CourseList& courses, bool bogey)
    : CCourseTable(courses), bogey_(bogey) {
    const int C = NumCourses();
    recs_.resize(static_cast<std::size_t>(C) + 1);
    for (const CScore* s : rounds) {
        int c = CourseOf(*s);
        // A -1 rate skips only the rate statistics; the round's holes are tallied regardless.
        int v = bogey ? s->BogeyOnRate() : s->ParOnRate();
        if (v != -1) {
            ForCourseAndSummary(recs_, c, [&](Record& r) {
                ++r.count;
                r.sum += v;
                r.best = std::max(r.best, v);
                r.worst = std::min(r.worst, v);
            });
        }
        // The round's holes are tallied once, without branches, and added to both records.
        std::array<int, 3> holes{};
        std::array<std::array<int, 4>, 3> category{};
        ForEachHole(*s, [&](const CScoreHalf& h, int, int i) {
            const int par = h.par[i], st = h.strokes[0][i], pt = h.putts[0][i];
            const int p = ParIndex(par);
            // counts is 0 or 1, so a hole with a negative par index, no strokes or negative putts
            // adds 0 to slot 0, which lets k be clamped instead of branching; Category always
            // returns 0..3, so the inner index stays in range.
            const int counts = (p >= 0) & Played(st) & (pt >= 0);
            const auto k = static_cast<std::size_t>(std::max(p, 0));
            holes[k] += counts;
            category[k][static_cast<std::size_t>(Category(st - pt - par, bogey))] += counts;
        });
        ForCourseAndSummary(recs_, c, [&](Record& r) {
            AddEach(r.holes, holes);
            AddEach(r.category, category);
        });
    }
    for (Record& r : recs_) {
        if (r.count > 0) r.average = Avg1(r.sum, r.count);
        for (int p = 0; p < 3; ++p)
            r.onShare[p] = Share(r.category[p][0] + r.category[p][1], r.holes[p]);
    }

    // In bogey mode the names are read from index k + 1, so each par's four category columns start
    // one name later.
    static const std::array<const char*, 5> kNames = {"ﾊﾞｰﾃﾞｨ", "ﾊﾟｰ", "ﾎﾞｷﾞｰ", "ﾀﾞﾎﾞ", "ﾄﾘﾌﾟﾙ"};
    AddNameAndCountColumns(44);
    AddColumn(J("平均"), 48, EAlign::Right, false);
    AddColumn(J("ﾍﾞｽﾄ"), 42, EAlign::Right, false);
    AddColumn(J("ﾜｰｽﾄ"), 42, EAlign::Right, true);
    // Column order must follow the cells: average, best, worst, the three per-par on shares, then
    // four categories for each par.
    for (int p = 3; p <= 5; ++p)
        AddColumn(bogey ? JFmt("P%dﾎﾞｷﾞｰｵﾝ率", p) : JFmt("P%dﾊﾟｰｵﾝ率", p), bogey ? 82 : 72,
                  EAlign::Right, false);
    for (int p = 3; p <= 5; ++p)
        for (int k = 0; k < 4; ++k)
            AddColumn(JFmt("Par%d %sｵﾝ", p, J(kNames[bogey ? k + 1 : k]).c_str()), 88,
                      EAlign::Right, false);

    for (int i = 0; i <= C; ++i) {
        const Record& r = recs_[static_cast<std::size_t>(i)];
        std::vector<std::string> cells = {Percent(r.average), Percent(r.best), Percent(r.worst)};
        std::vector<CSortKey> keys = {KeyOf(r.average), KeyOf(r.best), KeyOf(r.worst)};
        for (int p = 0; p < 3; ++p) {
            cells.push_back(Percent(r.onShare[p]));
            keys.push_back(KeyOf(r.onShare[p]));
        }
        for (int p = 0; p < 3; ++p)
            for (int k = 0; k < 4; ++k) {
                cells.push_back(ShareCell(r.category[p][k], r.holes[p]));
                keys.push_back(KeyOf(Share(r.category[p][k], r.holes[p])));
            }
        AddRecordRow(i, r.count, std::move(cells), std::move(keys));
    }
    InitialSort();
}

std::vector<std::string> CDataOn::CaptionsOf(int item) const {
    // Out-of-range items give no captions; BarsOf applies the same check.
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    std::vector<std::string> out;
    for (int p = 0; p < 3; ++p)
        out.push_back(bogey_ ? JFmt("Par%dでのｼｮｯﾄ : ﾎﾞｷｰｵﾝ率 %d%%", p + 3, r.onShare[p])
                             : JFmt("Par%dでのｼｮｯﾄ : ﾊﾟｰｵﾝ率 %d%%", p + 3, r.onShare[p]));
    return out;
}

std::vector<CBarData> CDataOn::BarsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    std::vector<CBarData> out;
    for (int p = 0; p < 3; ++p) {
        CBarData b;
        for (int i = 0; i < 4; ++i)
            b.labels.push_back(JFmt("%dｵﾝ", p + (bogey_ ? 1 : 0) + i));
        b.colours =
            bogey_ ? std::vector<CRgb>{colour::kGreen, colour::kCyan, colour::kBlue, colour::kBlack}
                   : std::vector<CRgb>{colour::kRed, colour::kGreen, colour::kCyan, colour::kBlue};
        // The bar counts are the four categories, which together equal holes[p].
        b.counts.assign(r.category[p].begin(), r.category[p].end());
        b.total = r.holes[p];
        out.push_back(std::move(b));
    }
    return out;
}

} // namespace ll
