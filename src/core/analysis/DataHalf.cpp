/*
 * Groups every named, totalled half of each round by its course and half name. Record 0 is the
 * summary and collects every half's par-36 score. Each record tracks counts, extremes, an average
 * in hundredths and a histogram over six score bands. A row's itemData is its record index, and
 * CaptionsOf and BarsOf use that index to caption and chart the selected row.
 */
#include "core/analysis/DataHalf.h"

#include <unordered_map>

namespace ll {

using namespace analysis;

// Upper bounds are exclusive. For example, 35 gives 0, 38 gives 1, 45 gives 3 and 60 gives 5.
int CDataHalf::Band(int v) {
    if (v < 36) return 0;
    if (v < 40) return 1;
    if (v < 45) return 2;
    if (v < 50) return 3;
    if (v < 60) return 4;
    return 5;
}

namespace {

const std::array<std::string, 6>& BandNames() {
    static const std::array<std::string, 6> kNames = {J("ｱﾝﾀﾞｰﾊﾟｰ"), J("30台"), J("40台前半"),
                                                      J("40台後半"), J("50台"), J("60台以上")};
    return kNames;
}

} // namespace

CDataHalf::CDataHalf(const RoundSet& rounds) {
    recs_.resize(1);
    // Joining with '\0' keeps pairs such as "AB"+"C" and "A"+"BC" on different keys.
    std::unordered_map<std::string, std::size_t> index; // course + '\0' + half -> record
    auto add = [](Record& r, int v) {
        ++r.count;
        r.sum += v;
        if (v < r.best) r.best = v;
        if (v > r.worst) r.worst = v;
        ++r.band[static_cast<std::size_t>(Band(v))];
    };
    for (const CScore* s : rounds) {
        for (const CScoreHalf& h : s->halves) {
            if (!h.IsNamed() || h.strokesTotal[0] == -1) continue;
            std::string key = s->course;
            key += '\0';
            key += h.name;
            // The would-be index is recs_.size(), and the record is pushed only when the key is
            // new, so the map and the vector stay in step.
            auto [it, added] = index.emplace(std::move(key), recs_.size());
            std::size_t k = it->second;
            if (added) {
                Record r;
                r.course = s->course;
                r.half = h.name;
                recs_.push_back(std::move(r));
            }
            // A pair record adds the raw half total, while the summary adds Score36, so summary
            // bands are based on the par-36 score.
            add(recs_[k], h.strokesTotal[0]);
            add(recs_[0], h.Score36());
        }
    }
    for (Record& r : recs_) {
        if (r.count > 0)
            r.average = Avg100(r.sum, r.count);
        else
            r.best = 0;
    }

    AddColumn(J("ｺｰｽ"), 176, EAlign::Left, true);
    AddColumn(J("ﾊｰﾌ"), 128, EAlign::Left, true);
    AddColumn(J("ﾗｳﾝﾄﾞ"), 48, EAlign::Right, false);
    AddColumn(J("平均"), 64, EAlign::Right, true);
    AddColumn(J("ﾍﾞｽﾄ"), 48, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 48, EAlign::Right, false);
    for (const auto& n : BandNames())
        AddColumn(n, 72, EAlign::Right, false);

    for (std::size_t i = 0; i < recs_.size(); ++i) {
        const Record& r = recs_[i];
        bool summary = i == 0;
        bool has = r.count > 0;
        CTableRow row;
        row.itemData = static_cast<int>(i);
        row.cells = {summary ? SummaryRowName() : r.course,
                     r.half,
                     Fmt("%d", r.count),
                     Hundredths(r.average),
                     Fmt("%d", r.best),
                     Fmt("%d", r.worst)};
        // The summary has 0 in the first key field where pair rows have 1, for both the course and
        // the half columns.
        row.keys = {summary ? CSortKey{false, 0, {}} : CSortKey{false, 1, r.course},
                    summary ? CSortKey{false, 0, {}} : CSortKey{false, 1, r.half},
                    has ? KeyOf(r.count) : KeyLast(),
                    has ? KeyOf(r.average) : KeyLast(),
                    has ? KeyOf(r.best) : KeyLast(),
                    has ? KeyOf(r.worst) : KeyLast()};
        for (int b = 0; b < 6; ++b) {
            // Each band cell shows that band's count as a share of the record's halves.
            row.cells.push_back(ShareCell(r.band[static_cast<std::size_t>(b)], r.count));
            row.keys.push_back(has ? KeyOf(Share(r.band[static_cast<std::size_t>(b)], r.count))
                                   : KeyLast());
        }
        AddRow(std::move(row));
    }
    // The initial order is by the round-count column, and the same column and flag are recorded in
    // sort_.
    StableSort(2, false);
    sort_ = CSortState{2, false};
}

std::vector<std::string> CDataHalf::CaptionsOf(int item) const {
    // An item is a record index, so anything out of range gets no caption.
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    return {JFmt("ﾊｰﾌｽｺｱ : 平均 %s",
                 Hundredths(recs_[static_cast<std::size_t>(item)].average).c_str())};
}

std::vector<CBarData> CDataHalf::BarsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    CBarData b;
    for (const auto& n : BandNames())
        b.labels.push_back(n);
    b.colours = SixColours();
    // The six band counts become the bar counts, and the record's half count is the total.
    b.counts.assign(r.band.begin(), r.band.end());
    b.total = r.count;
    return {b};
}

} // namespace ll
