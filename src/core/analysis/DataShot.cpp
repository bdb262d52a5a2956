/*
 * Builds the shot table from each round's shots-to-green count. Each course record and the summary
 * record get a count, sum, best, worst and a tally in six bands, then columns, rows and the
 * initial sort follow. BarsOf shows a record's band tally as one six-part bar labelled by
 * BandNames, the same names used as column headings.
 */
#include "core/analysis/DataShot.h"

#include <algorithm>

namespace ll {

using namespace analysis;

namespace {

const std::array<std::string, 6>& BandNames() {
    static const std::array<std::string, 6> kNames = {J("30台"), J("40台"), J("50台"),
                                                      J("60台"), J("70台"), J("80台以上")};
    return kNames;
}

} // namespace

int CDataShot::Band(int v) {
    static constexpr int kLimits[6] = {40, 50, 60, 70, 80, 10000};
    // For example 39 falls in band 0, 40 in band 1 and 85 in band 5; values from 10000 up also
    // return 5.
    for (int b = 0; b < 6; ++b)
        if (kLimits[b] > v) return b;
    return 5;
}

CDataShot::CDataShot(const RoundSet& rounds, const CourseList& courses) : CCourseTable(courses) {
    const int C = NumCourses();
    recs_.resize(static_cast<std::size_t>(C) + 1);
    for (const CScore* s : rounds) {
        int v = s->ShotsToGreen18();
        // -1 means the round has no count, and such a round touches no record.
        if (v == -1) continue;
        int c = CourseOf(*s);
        ForCourseAndSummary(recs_, c, [&](Record& r) {
            ++r.count;
            r.sum += v;
            // Lower counts are better here, so best takes the minimum.
            r.best = std::min(r.best, v);
            r.worst = std::max(r.worst, v);
            ++r.band[static_cast<std::size_t>(Band(v))];
        });
    }
    for (Record& r : recs_)
        if (r.count > 0) r.average = Avg100(r.sum, r.count);

    AddNameAndCountColumns(44);
    AddColumn(J("平均"), 56, EAlign::Right, true);
    AddColumn(J("ﾍﾞｽﾄ"), 42, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 42, EAlign::Right, false);
    for (const auto& n : BandNames())
        AddColumn(n, 72, EAlign::Right, false);

    for (int i = 0; i <= C; ++i) {
        const Record& r = recs_[static_cast<std::size_t>(i)];
        bool has = r.count > 0;
        std::vector<std::string> cells;
        std::vector<CSortKey> keys;
        // A record without rounds leaves average, best and worst blank instead of showing the
        // starting 1000 and 0.
        if (has) {
            cells = {Hundredths(r.average), Fmt("%d", r.best), Fmt("%d", r.worst)};
            keys = {KeyOf(r.average), KeyOf(r.best), KeyOf(r.worst)};
        } else {
            cells = {"", "", ""};
        }
        for (int b = 0; b < 6; ++b) {
            cells.push_back(ShareCell(r.band[static_cast<std::size_t>(b)], r.count));
            keys.push_back(KeyOf(Share(r.band[static_cast<std::size_t>(b)], r.count)));
        }
        // The band cells are written on every row, the empty summary row included.
        AddRecordRow(i, r.count, std::move(cells), std::move(keys), true);
    }
    InitialSort();
}

std::vector<std::string> CDataShot::CaptionsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    return {JFmt("ｼｮｯﾄ数 : 平均 %s",
                 Hundredths(recs_[static_cast<std::size_t>(item)].average).c_str())};
}

std::vector<CBarData> CDataShot::BarsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    CBarData b;
    for (const auto& n : BandNames())
        b.labels.push_back(n);
    b.colours = SixColours();
    // The bar holds the six band tallies, with the record's round count as total.
    b.counts.assign(r.band.begin(), r.band.end());
    b.total = r.count;
    return {b};
}

} // namespace ll
