/*
 * Builds the par-keep or bogey-keep table, chosen by bogey, with one record per course plus one
 * more at index C. The constructor adds each round's keep rate and per-hole counts to the records,
 * then finalizes averages and shares, adds the columns and emits one row per record before the
 * initial sort. CaptionsOf and BarsOf read the finished records to show, for each of the three par
 * indices, how the kept holes were reached: on the green or by a recovery.
 */
#include "core/analysis/DataKeep.h"

#include <algorithm>

namespace ll {

using namespace analysis;

CDataKeep::CDataKeep(const RoundSet& rounds, const CourseList& courses, bool bogey)
    : CCourseTable(courses), bogey_(bogey) {
    // recs_ has C + 1 entries and rows are emitted for 0..C, so index C is the record not tied to
    // one course.
    const int C = NumCourses();
    recs_.resize(static_cast<std::size_t>(C) + 1);
    for (const CScore* s : rounds) {
        int c = CourseOf(*s);
        // A rate of -1 marks a round without one; it skips only these rate statistics, and the
        // round's holes are still tallied below.
        int v = bogey ? s->BogeyKeepRate() : s->ParKeepRate();
        if (v != -1) {
            ForCourseAndSummary(recs_, c, [&](Record& r) {
                ++r.count;
                r.sum += v;
                // best starts at 0 and worst at 1000, so the first rate replaces both.
                r.best = std::max(r.best, v);
                r.worst = std::min(r.worst, v);
            });
        }
        // The round's holes are tallied once, without branches, and added to both records.
        std::array<int, 3> kept{}, onKept{}, recoveredKept{};
        ForEachHole(*s, [&](const CScoreHalf& h, int, int i) {
            const int par = h.par[i], st = h.strokes[0][i], pt = h.putts[0][i];
            const int p = ParIndex(par);
            // Kept means strokes at most par (par + 1 for bogey); reached means strokes minus
            // putts at most par - 2 (par - 1 for bogey). Example: par 4 with 4 strokes and 2 putts
            // gives 2 <= 2, reached on; with 1 putt, 3 > 2, so the kept hole counts as a recovery.
            const int limit = bogey ? par + 1 : par;
            const int on = bogey ? par - 1 : par - 2;
            // Each flag is 0 or 1 and they are combined with &, so a hole with a negative par
            // index, no strokes, negative putts or too many strokes adds 0; k can therefore be
            // clamped to slot 0 without a branch.
            const int counts = (p >= 0) & Played(st) & (pt >= 0) & (st <= limit);
            const int reached = st - pt <= on;
            const auto k = static_cast<std::size_t>(std::max(p, 0));
            kept[k] += counts;
            onKept[k] += counts & reached;
            // Every counted hole lands in exactly one of onKept and recoveredKept, so per par the
            // two always add up to kept.
            recoveredKept[k] += counts & !reached;
        });
        ForCourseAndSummary(recs_, c, [&](Record& r) {
            AddEach(r.kept, kept);
            AddEach(r.onKept, onKept);
            AddEach(r.recoveredKept, recoveredKept);
        });
    }
    for (Record& r : recs_) {
        // Records without a rated round keep average 0.
        if (r.count > 0) r.average = Avg1(r.sum, r.count);
        int K = r.kept[0] + r.kept[1] + r.kept[2];
        if (K > 0) {
            r.onShare = Share(r.onKept[0] + r.onKept[1] + r.onKept[2], K);
            // The recovery share is the complement of the rounded on share, so the two always add
            // up to 100; both stay 0 when no hole was kept.
            r.recoveryShare = 100 - r.onShare;
        }
    }

    const std::string onName = bogey ? J("ﾎﾞｷﾞｰｵﾝ") : J("ﾊﾟｰｵﾝ");
    const std::string recName = J("ﾘｶﾊﾞﾘｰ");
    // Column order must match the cell order below: average, best, worst, the two overall shares,
    // then an on and a recovery column for each par 3 to 5.
    AddNameAndCountColumns(44);
    AddColumn(J("平均"), 48, EAlign::Right, false);
    AddColumn(J("ﾍﾞｽﾄ"), 42, EAlign::Right, false);
    AddColumn(J("ﾜｰｽﾄ"), 42, EAlign::Right, true);
    int w = bogey ? 104 : 96;
    AddColumn(JFmt("%sして獲得", onName.c_str()), w, EAlign::Right, false);
    AddColumn(JFmt("%sして獲得", recName.c_str()), w, EAlign::Right, false);
    int pw = bogey ? 84 : 78;
    for (int p = 3; p <= 5; ++p) {
        AddColumn(Fmt("Par%d %s", p, onName.c_str()), pw, EAlign::Right, false);
        AddColumn(Fmt("Par%d %s", p, recName.c_str()), pw, EAlign::Right, false);
    }

    for (int i = 0; i <= C; ++i) {
        const Record& r = recs_[static_cast<std::size_t>(i)];
        std::vector<std::string> cells = {Percent(r.average), Percent(r.best), Percent(r.worst),
                                          Percent(r.onShare), Percent(r.recoveryShare)};
        std::vector<CSortKey> keys = {KeyOf(r.average), KeyOf(r.best), KeyOf(r.worst),
                                      KeyOf(r.onShare), KeyOf(r.recoveryShare)};
        // p runs 0..2 here against the Par3..Par5 headers; per-par shares are computed from the
        // raw counts at each row.
        for (int p = 0; p < 3; ++p) {
            cells.push_back(ShareCell(r.onKept[p], r.kept[p]));
            keys.push_back(KeyOf(Share(r.onKept[p], r.kept[p])));
            cells.push_back(ShareCell(r.recoveredKept[p], r.kept[p]));
            keys.push_back(KeyOf(Share(r.recoveredKept[p], r.kept[p])));
        }
        AddRecordRow(i, r.count, std::move(cells), std::move(keys));
    }
    InitialSort();
}

std::vector<std::string> CDataKeep::CaptionsOf(int item) const {
    // An item outside 0..C yields no captions.
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    std::vector<std::string> out;
    for (int p = 0; p < 3; ++p) {
        // Without kept holes of the par there is no share to show.
        std::string share = r.kept[p] > 0 ? Fmt("%d%%", Share(r.onKept[p], r.kept[p])) : "*";
        out.push_back(bogey_ ? JFmt("Par%dでの獲得ﾊﾟﾀｰﾝ (ﾎﾞｷﾞｰｵﾝして獲得 %s)", p + 3, share.c_str())
                             : JFmt("Par%dでの獲得ﾊﾟﾀｰﾝ (ﾊﾟｰｵﾝして獲得 %s)", p + 3, share.c_str()));
    }
    return out;
}

std::vector<CBarData> CDataKeep::BarsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    std::vector<CBarData> out;
    for (int p = 0; p < 3; ++p) {
        CBarData b;
        b.labels = {bogey_ ? J("ﾎﾞｷﾞｰｵﾝ") : J("ﾊﾟｰｵﾝ"), J("ﾘｶﾊﾞﾘｰ")};
        b.colours = {colour::kGreen, colour::kCyan};
        b.counts = {r.onKept[p], r.recoveredKept[p]};
        // Each bar splits one par's kept holes into on and recovered counts, which together equal
        // total.
        b.total = r.kept[p];
        out.push_back(std::move(b));
    }
    return out;
}

} // namespace ll
