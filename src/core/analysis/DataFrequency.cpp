/*
 * Builds per-course and summary statistics for one per-round count, read through the
 * member-function pointer passed in. Each record keeps its count, sum, best, worst and average in
 * hundredths, plus a frequency code derived from the average. Rows then go through the shared
 * course-table helpers.
 */
#include "core/analysis/DataFrequency.h"

#include <algorithm>

namespace ll {

using namespace analysis;

CDataFrequency::CDataFrequency(const RoundSet& rounds, const CourseList& courses, Value value)
    : CCourseTable(courses) {
    const int C = NumCourses();
    recs_.resize(static_cast<std::size_t>(C) + 1);
    for (const CScore* s : rounds) {
        // A result of −1 means the round has no value for this count, so the round is skipped.
        int v = (s->*value)();
        if (v == -1) continue;
        int c = CourseOf(*s);
        ForCourseAndSummary(recs_, c, [&](Record& r) {
            ++r.count;
            r.sum += v;
            r.best = std::min(r.best, v);
            r.worst = std::max(r.worst, v);
        });
    }
    for (Record& r : recs_)
        if (r.count > 0) {
            r.average = Avg100(r.sum, r.count);
            // Only records with rounds get a code. The rest keep code 0, which means none.
            r.code = FrequencyCode(r.average);
        }

    AddNameAndCountColumns(64);
    AddColumn(J("平均"), 64, EAlign::Right, false);
    AddColumn(J("ﾍﾞｽﾄ"), 64, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 64, EAlign::Right, false);
    AddColumn(J("割合"), 120, EAlign::Right, false);
    for (int i = 0; i <= C; ++i) {
        const Record& r = recs_[static_cast<std::size_t>(i)];
        // A zero frequency code takes KeyLast, so rows without a frequency sort after those with
        // one.
        AddRecordRow(
            i, r.count,
            {Hundredths(r.average), Fmt("%d", r.best), Fmt("%d", r.worst), FrequencyText(r.code)},
            {KeyOf(r.average), KeyOf(r.best), KeyOf(r.worst),
             r.code == 0 ? KeyLast() : KeyOf(r.code)});
    }
    InitialSort();
}

} // namespace ll
