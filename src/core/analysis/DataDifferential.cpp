/*
 * Gathers each round's JGA or FGOLF differential in tenths into one record per dictionary course
 * plus the summary record. Rounds marked kNoHandicap are skipped. Averages are kept in hundredths
 * and shown with a leading "+" when negative, and each row also shows the average added to a par
 * of 72.
 */
#include "core/analysis/DataDifferential.h"

#include <algorithm>

namespace ll {

using namespace analysis;

std::string CDataDifferential::HandicapHundredths(std::int64_t a) {
    if (a >= 0) return Hundredths(a);
    std::string s = "+";
    s += Hundredths(-a);
    return s;
}

std::string CDataDifferential::HandicapTenths(int b) {
    // Negates first so that both digits come out positive. For example, −5 gives "+0.5" and 23
    // gives "2.3".
    if (b < 0) return Fmt("+%d.%d", -b / 10, -b % 10);
    return Fmt("%d.%d", b / 10, b % 10);
}

CDataDifferential::CDataDifferential(const RoundSet& rounds, const CourseList& courses, bool fgolf)
    : CCourseTable(courses) {
    const int C = NumCourses();
    recs_.resize(static_cast<std::size_t>(C) + 1);
    for (const CScore* s : rounds) {
        int v = fgolf ? s->fgolfDifferential : s->jgaDifferential;
        if (v == kNoHandicap) continue;
        int c = CourseOf(*s);
        ForCourseAndSummary(recs_, c, [&](Record& r) {
            // The first value seeds best and worst, because the zero defaults would otherwise win
            // min or max.
            if (r.count == 0) r.best = r.worst = v;
            ++r.count;
            r.sum += v;
            r.best = std::min(r.best, v);
            r.worst = std::max(r.worst, v);
        });
    }
    for (Record& r : recs_)
        if (r.count > 0) r.average = (r.count / 2 + r.sum * 10) / r.count;

    AddNameAndCountColumns(64);
    AddColumn(J("平均"), 64, EAlign::Right, true);
    AddColumn(J("ﾍﾞｽﾄ"), 64, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 64, EAlign::Right, false);
    AddColumn(J("ｺｰｽﾚｰﾄ72換算ｽｺｱ"), 120, EAlign::Right, true);
    for (int i = 0; i <= C; ++i) {
        const Record& r = recs_[static_cast<std::size_t>(i)];
        // Adding 7200 (72.00 in hundredths) turns the average differential into a score. For
        // example, 12.50 becomes 84.50.
        AddRecordRow(i, r.count,
                     {HandicapHundredths(r.average), HandicapTenths(r.best),
                      HandicapTenths(r.worst), Hundredths(r.average + 7200)},
                     {KeyOf(r.average), KeyOf(r.best), KeyOf(r.worst), KeyOf(r.average + 7200)});
    }
    InitialSort();
}

} // namespace ll
