/*
 * Builds the putting table: per course and for all courses together, the putts per 18-hole round
 * and, in three green groups, how holes split into putt classes 0 to 4. A course record groups
 * holes by which of that course's greens was played; the summary record at index C groups them by
 * grass type. GroupNames gives the matching group names, and CaptionsOf and BarsOf show each
 * group's average and class counts.
 */
#include "core/analysis/DataPutt.h"

#include <algorithm>

namespace ll {

using namespace analysis;

// Class k weighs k putts, and class 4 also holds holes with more. Example: 10 one-putts, 6
// two-putts and 1 three-putt give 10 + 12 + 3 = 25 putts, which Avg1000 divides by holes in
// thousandths; no holes gives 0.
std::int64_t AveragePutts(const std::array<int, 5>& c, int holes) {
    if (holes == 0) return 0;
    std::int64_t s = c[1] + 2LL * c[2] + 3LL * c[3] + 4LL * c[4];
    return Avg1000(s, holes);
}

CDataPutt::CDataPutt(const RoundSet& rounds, const CourseList& courses) : CCourseTable(courses) {
    const int C = NumCourses();
    recs_.resize(static_cast<std::size_t>(C) + 1);
    for (const CScore* s : rounds) {
        int c = CourseOf(*s);
        // all is the summary at index C; rounds without a course (c < 0) reach only it.
        Record& all = recs_[static_cast<std::size_t>(C)];
        int v = s->Putt18();
        auto add = [v](Record& r) {
            ++r.count;
            r.sum += v;
            r.best = std::min(r.best, v);
            r.worst = std::max(r.worst, v);
        };
        // A Putt18 of -1 skips the round statistics but not the hole counts.
        if (v != -1) {
            if (c >= 0) add(recs_[static_cast<std::size_t>(c)]);
            add(all);
        }
        int ownGroup = -1;
        if (c >= 0) {
            int g = FindGreen(Courses()[static_cast<std::size_t>(c)], s->green);
            // Greens found at index 2 or later share group 2, which GroupNames names only when the
            // course has at most three greens.
            if (g >= 0) ownGroup = std::min(g, 2);
        }
        // The summary groups by grass type, used directly as the group index, independent of
        // ownGroup.
        int grass = GrassType(s->green);
        ForEachHole(*s, [&](const CScoreHalf& h, int, int i) {
            int p = h.putts[0][i];
            if (p < 0) return;
            // Putts beyond four fold into class 4; holes with negative putts are skipped entirely.
            int k = std::min(p, 4);
            if (ownGroup >= 0) {
                Record& r = recs_[static_cast<std::size_t>(c)];
                ++r.holes[ownGroup];
                ++r.putts[ownGroup][k];
            }
            ++all.holes[grass];
            ++all.putts[grass][k];
        });
    }
    for (Record& r : recs_) {
        if (r.count > 0) r.average = Avg100(r.sum, r.count);
        for (int g = 0; g < 3; ++g)
            r.averagePutts[g] = AveragePutts(r.putts[g], r.holes[g]);
    }

    static const std::array<std::string, 3> kGroups = {J("ﾍﾞﾝﾄ"), J("ｺｰﾗｲ"), J("その他")};
    AddNameAndCountColumns(44);
    AddColumn(J("平均"), 56, EAlign::Right, true);
    AddColumn(J("ﾍﾞｽﾄ"), 42, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 42, EAlign::Right, false);
    for (const auto& g : kGroups)
        AddColumn(JFmt("%s平均", g.c_str()), 68, EAlign::Right, true);
    for (const auto& g : kGroups)
        for (int k = 0; k < 5; ++k)
            AddColumn(Fmt("%s %s", g.c_str(), PuttClassName(k).c_str()), 84, EAlign::Right, false);

    for (int i = 0; i <= C; ++i) {
        const Record& r = recs_[static_cast<std::size_t>(i)];
        std::vector<std::string> cells = {Hundredths(r.average), Fmt("%d", r.best),
                                          Fmt("%d", r.worst)};
        std::vector<CSortKey> keys = {KeyOf(r.average), KeyOf(r.best), KeyOf(r.worst)};
        for (int g = 0; g < 3; ++g) {
            cells.push_back(PuttThousandths(r.averagePutts[g]));
            // An average of 0 means the group has no holes and sorts last.
            keys.push_back(r.averagePutts[g] == 0 ? KeyLast() : KeyOf(r.averagePutts[g]));
        }
        for (int g = 0; g < 3; ++g)
            for (int k = 0; k < 5; ++k) {
                cells.push_back(ShareCell(r.putts[g][k], r.holes[g]));
                keys.push_back(KeyOf(Share(r.putts[g][k], r.holes[g])));
            }
        AddRecordRow(i, r.count, std::move(cells), std::move(keys));
    }
    InitialSort();
}

std::array<std::string, 3> CDataPutt::GroupNames(int item) const {
    static const std::string kOther = J("その他");
    // The summary item gets fixed grass names; any other item starts from kOther in every slot.
    if (item == NumCourses()) return {J("ベント"), J("コーライ"), kOther};
    std::array<std::string, 3> out = {kOther, kOther, kOther};
    if (item < 0 || item > NumCourses()) return out;
    const auto& greens = Courses()[static_cast<std::size_t>(item)].greens;
    // With more than three greens only the first two are named and slot 2 keeps kOther, since
    // greens from index 2 up are folded into that group.
    std::size_t n = greens.size() <= 3 ? greens.size() : 2;
    for (std::size_t g = 0; g < n; ++g)
        out[g] = greens[g].name;
    return out;
}

std::vector<std::string> CDataPutt::CaptionsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    // Names come from GroupNames, so captions follow the same grouping as the counts.
    auto names = GroupNames(item);
    std::vector<std::string> out;
    for (int g = 0; g < 3; ++g)
        out.push_back(JFmt("%sでのﾊﾟｯﾄ数 : 平均 %s", names[static_cast<std::size_t>(g)].c_str(),
                           Thousandths(r.averagePutts[g]).c_str()));
    return out;
}

std::vector<CBarData> CDataPutt::BarsOf(int item) const {
    if (item < 0 || item >= static_cast<int>(recs_.size())) return {};
    const Record& r = recs_[static_cast<std::size_t>(item)];
    std::vector<CBarData> out;
    for (int g = 0; g < 3; ++g)
        out.push_back(PuttClassBar(r.putts[g], r.holes[g]));
    return out;
}

} // namespace ll
