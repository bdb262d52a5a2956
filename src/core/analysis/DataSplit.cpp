/*
 * Shared builder behind the fairway and sand save tables: the sand flag picks which round rate and
 * which hole mark are read, and the rest of the flow is common. Each round adds its rate, and a
 * tally of marked holes split into two groups, to its course record and the summary record at
 * index C. Averages and shares follow, then columns, rows and the initial sort. sand_ keeps the
 * flag for CaptionsOf, which reuses the same group names.
 */
#include "core/analysis/DataSplit.h"

#include <algorithm>

namespace ll {

using namespace analysis;

namespace {

const std::array<std::string, 2>& GroupNames(bool sand) {
    static const std::array<std::string, 2> kFairway = {J("ｷｰﾌﾟ"), J("ﾐｽ")};
    static const std::array<std::string, 2> kSand = {J("成功"), J("失敗")};
    return sand ? kSand : kFairway;
}

} // namespace

CDataSplit::CDataSplit(const RoundSet& rounds, const CourseList& courses, bool sand)
    : CCourseTable(courses), sand_(sand) {
    const int C = NumCourses();
    recs_.resize(static_cast<std::size_t>(C) + 1);
    for (const CScore* s : rounds) {
        int c = CourseOf(*s);
        bool counted = false, rated = false;
        int v = 0;
        if (sand) {
            int ss = s->SandSaveRate();
            // For sand, -1 leaves the round out, 65535 counts it without a rate, and any other
            // value is both counted and rated; fairway rounds have no such middle case.
            counted = ss != -1;
            rated = counted && ss != 65535;
            v = ss & 0xFFFF;
        } else {
            v = s->FairwayKeepRate();
            counted = rated = v != -1;
        }
        ForCourseAndSummary(recs_, c, [&](Record& r) {
            if (counted) {
                ++r.count;
                // Only the fairway table sums round rates; the sand average is worked out from
                // holes below.
                if (!sand) r.sum += v;
            }
            if (rated) {
                ++r.rated;
                // Best is the highest rate and worst the lowest, matching the starting values 0
                // and 1000.
                r.best = std::max(r.best, v);
                r.worst = std::min(r.worst, v);
            }
        });
        // The round's holes are tallied once, without branches, and added to both records.
        std::array<int, 2> holes{}, rel{};
        std::array<std::array<int, 6>, 2> category{};
        ForEachHole(*s, [&](const CScoreHalf& h, int, int i) {
            const int par = h.par[i], st = h.strokes[0][i];
            const int mark = sand ? h.bunker[i] : h.fairway[i];
            // Sand counts holes with a bunker mark above 0; fairway counts holes that are not par
            // 3 and whose mark is not -1.
            const int marked = sand ? mark > 0 : (par != 3) & (mark != -1);
            const int counts = Played(st) & marked;
            // Mark 1 goes to group 0 (kept or saved) and any other counted mark to group 1: a
            // bunker mark of 2 or a fairway mark of 0 lands in group 1.
            const auto g = static_cast<std::size_t>(mark != 1);
            const int d = st - par;
            holes[g] += counts;
            rel[g] += counts * d;
            category[g][static_cast<std::size_t>(ScoreCategory(d))] += counts;
        });
        ForCourseAndSummary(recs_, c, [&](Record& r) {
            AddEach(r.holes, holes);
            AddEach(r.rel, rel);
            AddEach(r.category, category);
        });
    }
    for (Record& r : recs_) {
        // Sand averages the share of saved holes among all bunker holes, e.g. 3 of 5 gives 60 per
        // cent; fairway averages the round rates.
        if (sand)
            r.average = Share(r.holes[0], r.holes[0] + r.holes[1]);
        else if (r.count > 0)
            r.average = Avg1(r.sum, r.count);
        for (int g = 0; g < 2; ++g) {
            if (r.holes[g] == 0) continue;
            // rel turns from a sum into thousandths here; groups without holes keep 0 for rel and
            // keep.
            r.rel[g] = Avg1000(r.rel[g], r.holes[g]);
            r.keep[g] = Share(r.category[g][0] + r.category[g][1] + r.category[g][2], r.holes[g]);
        }
    }

    const auto& groups = GroupNames(sand);
    AddNameAndCountColumns(44);
    AddColumn(J("平均"), 48, EAlign::Right, false);
    AddColumn(J("ﾍﾞｽﾄ"), 42, EAlign::Right, false);
    AddColumn(J("ﾜｰｽﾄ"), 42, EAlign::Right, true);
    for (const auto& g : groups)
        AddColumn(JFmt("平均ｽｺｱ(%s)", g.c_str()), 100, EAlign::Right, true);
    for (const auto& g : groups)
        for (int k = 0; k < 6; ++k)
            AddColumn(Fmt("%s %s", g.c_str(), ScoreCategoryName(k).c_str()), sand ? 84 : 76,
                      EAlign::Right, false);

    for (int i = 0; i <= C; ++i) {
        const Record& r = recs_[static_cast<std::size_t>(i)];
        std::vector<std::string> cells;
        std::vector<CSortKey> keys;
        // A sand save row of rounds without a single bunker hole has no rate to show.
        bool hasAverage = !sand || r.holes[0] + r.holes[1] > 0;
        cells.push_back(hasAverage ? Percent(r.average) : "*");
        keys.push_back(hasAverage ? KeyOf(r.average) : KeyLast());
        // Best and worst come from rated rounds only, so a row of counted but unrated rounds shows
        // "*" and sorts last.
        cells.push_back(r.rated > 0 ? Percent(r.best) : "*");
        keys.push_back(r.rated > 0 ? KeyOf(r.best) : KeyLast());
        cells.push_back(r.rated > 0 ? Percent(r.worst) : "*");
        keys.push_back(r.rated > 0 ? KeyOf(r.worst) : KeyLast());
        for (int g = 0; g < 2; ++g) {
            cells.push_back(SignedThousandths(r.rel[g]));
            keys.push_back(KeyOf(r.rel[g]));
        }
        for (int g = 0; g < 2; ++g)
            for (int k = 0; k < 6; ++k) {
                cells.push_back(ShareCell(r.category[g][k], r.holes[g]));
                keys.push_back(KeyOf(Share(r.category[g][k], r.holes[g])));
            }
        AddRecordRow(i, r.count, std::move(cells), std::move(keys));
    }
    InitialSort();
}

std::vector<std::string> CDataSplit::CaptionsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    const auto& groups = GroupNames(sand_);
    std::vector<std::string> out;
    // Each of the two groups gets one caption with its signed average and par-keep share.
    for (int g = 0; g < 2; ++g) {
        std::string rel = SignedThousandths(r.rel[g]);
        const char* name = groups[static_cast<std::size_t>(g)].c_str();
        out.push_back(sand_ ? JFmt("ｻﾝﾄﾞｾｰﾌﾞに%sした時のｽｺｱ : 平均 %s (ﾊﾟｰｷｰﾌﾟ率 %d%%)", name,
                                   rel.c_str(), r.keep[g])
                            : JFmt("ﾌｪｱｳｪｲ%s時のｽｺｱ : 平均 %s (ﾊﾟｰｷｰﾌﾟ率 %d%%)", name, rel.c_str(),
                                   r.keep[g]));
    }
    return out;
}

std::vector<CBarData> CDataSplit::BarsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    // Group 0 is the kept or saved holes and group 1 the rest, in the same order as the columns.
    return {CategoryBar(r.category[0], r.holes[0]), CategoryBar(r.category[1], r.holes[1])};
}

} // namespace ll
