/*
 * Builds the score table: one record per course holding 18-hole scores and a summary record at
 * index C holding par-72 scores, each also gathering per-par hole tallies. The constructor
 * accumulates every round, derives averages and shares, adds columns and rows in the same cell
 * order, and sorts. CaptionsOf and BarsOf read the records per row item afterwards.
 */
#include "core/analysis/DataScore.h"

#include <algorithm>
#include <array>

namespace ll {

using namespace analysis;

CDataScore::CDataScore(const RoundSet& rounds, const CourseList& courses) : CCourseTable(courses) {
    const int C = NumCourses();
    recs_.resize(static_cast<std::size_t>(C) + 1);
    auto add = [](Record& r, int v) {
        ++r.count;
        r.sum += v;
        if (v < r.best) r.best = v;
        if (v > r.worst) r.worst = v;
    };
    for (const CScore* s : rounds) {
        int c = CourseOf(*s);
        Record& all = recs_[static_cast<std::size_t>(C)];
        // A round whose course is not found adds only to the summary record.
        Record* own = c >= 0 ? &recs_[static_cast<std::size_t>(c)] : nullptr;
        if (own) {
            int v = s->Score18();
            // -1 marks a missing score; course rows take the 18-hole score and the summary the
            // par-72 score, so the two never mix in one record.
            if (v != -1) add(*own, v);
        }
        int v72 = s->Score72();
        if (v72 != -1) add(all, v72);
        // The round's holes are tallied once, without branches, and added to both records.
        std::array<int, 3> holes{}, rel{};
        std::array<std::array<int, 6>, 3> category{};
        ForEachHole(*s, [&](const CScoreHalf& h, int, int i) {
            const int p = ParIndex(h.par[i]);
            const int st = h.strokes[0][i];
            const int counts = (p >= 0) & Played(st);
            // An unknown par still indexes slot 0, but adds nothing since counts is 0.
            const auto k = static_cast<std::size_t>(std::max(p, 0));
            const int d = st - h.par[i];
            holes[k] += counts;
            rel[k] += counts * d;
            category[k][static_cast<std::size_t>(ScoreCategory(d))] += counts;
        });
        for (Record* r : {own, &all}) {
            if (!r) continue;
            AddEach(r->holes, holes);
            AddEach(r->rel, rel);
            AddEach(r->category, category);
        }
    }
    for (Record& r : recs_) {
        // Scores 85, 90 and 92 sum to 267, an average of 89 held as 8900.
        if (r.count > 0) r.average = Avg100(r.sum, r.count);
        for (int p = 0; p < 3; ++p) {
            if (r.holes[p] == 0) continue;
            // rel turns here from a sum of strokes − par into a thousandths average: +6 over 10
            // par-3 holes becomes 600. Pars with no holes keep 0 for rel and keep.
            r.rel[p] = Avg1000(r.rel[p], r.holes[p]);
            // The par-keep share counts holes in the first three score categories.
            r.keep[p] = Share(r.category[p][0] + r.category[p][1] + r.category[p][2], r.holes[p]);
        }
    }

    AddNameAndCountColumns(44);
    AddColumn(J("平均"), 60, EAlign::Right, true);
    AddColumn(J("ﾍﾞｽﾄ"), 42, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 42, EAlign::Right, false);
    for (int p = 3; p <= 5; ++p)
        AddColumn(JFmt("Par%d平均", p), 64, EAlign::Right, true);
    for (int p = 3; p <= 5; ++p)
        for (int k = 0; k < 6; ++k)
            AddColumn(Fmt("Par%d %s", p, ScoreCategoryName(k).c_str()), 76, EAlign::Right, false);

    for (int i = 0; i <= C; ++i) {
        const Record& r = recs_[static_cast<std::size_t>(i)];
        std::vector<std::string> cells;
        std::vector<CSortKey> keys;
        cells.push_back(Hundredths(r.average));
        keys.push_back(KeyOf(r.average));
        cells.push_back(Fmt("%d", r.best));
        keys.push_back(KeyOf(r.best));
        cells.push_back(Fmt("%d", r.worst));
        keys.push_back(KeyOf(r.worst));
        for (int p = 0; p < 3; ++p) {
            cells.push_back(SignedThousandths(r.rel[p]));
            keys.push_back(KeyOf(r.rel[p]));
        }
        for (int p = 0; p < 3; ++p)
            for (int k = 0; k < 6; ++k) {
                cells.push_back(ShareCell(r.category[p][k], r.holes[p]));
                // A row without holes of the par leads in the first (descending) direction.
                keys.push_back(
                    KeyOf(r.holes[p] == 0 ? INT64_MAX : Share(r.category[p][k], r.holes[p])));
            }
        AddRecordRow(i, r.count, std::move(cells), std::move(keys));
    }
    InitialSort();
}

std::vector<std::string> CDataScore::CaptionsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    std::vector<std::string> out;
    // One caption per par 3, 4 and 5, with its signed average and par-keep share.
    for (int p = 0; p < 3; ++p)
        out.push_back(JFmt("Par%dでのｽｺｱ : 平均 %s (ﾊﾟｰｷｰﾌﾟ率 %d%%)", p + 3,
                           SignedThousandths(r.rel[p]).c_str(), r.keep[p]));
    return out;
}

std::vector<CBarData> CDataScore::BarsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    std::vector<CBarData> out;
    // One category bar per par, taken over that par's hole count.
    for (int p = 0; p < 3; ++p)
        out.push_back(CategoryBar(r.category[p], r.holes[p]));
    return out;
}

} // namespace ll
