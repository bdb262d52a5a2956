/*
 * Lists the played dictionary courses for a chooser and tabulates one chosen course hole by hole.
 * HoleRecords starts with a record per dictionary half, then fills it from every round on that
 * course whose half has all nine strokes entered. The constructor turns each filled block into a
 * row whose itemData is record × 10 + block. BlockOf decodes that number again for CaptionsOf and
 * BarsOf.
 */
#include "core/analysis/DataHole.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/text/Cp932.h"

#include <algorithm>
#include <unordered_set>

namespace ll {

using namespace analysis;

namespace {

char LowerAscii(char c) {
    // Folds ASCII capitals only, adding 32 to 'A' to 'Z'. Every other byte is returned unchanged.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
    if (prefix.size() > s.size()) return false;
    for (std::size_t i = 0; i < prefix.size();) {
        // Steps one character at a time. Double-byte characters are compared exactly, so their
        // second byte is never case-folded, while single-byte characters are compared without
        // regard to case.
        std::size_t len = text::CharLen(prefix, i);
        if (len == 2) {
            if (s.compare(i, 2, prefix, i, 2) != 0) return false;
        } else if (LowerAscii(s[i]) != LowerAscii(prefix[i])) {
            return false;
        }
        i += len;
    }
    return true;
}

std::string BestWorst(int strokes, int par) {
    int d = strokes - par;
    // Shows strokes with their difference from par. For example, 5 on par 4 gives "5 (+1)", 3 on
    // par 4 gives "3 (-1)" and 4 on par 4 gives "4 (+0)".
    return d >= 0 ? Fmt("%d (+%d)", strokes, d) : Fmt("%d (%d)", strokes, d);
}

} // namespace

std::vector<std::string> CDataHole::CourseChoices(const RoundSet& rounds,
                                                  const CourseList& courses) {
    std::unordered_set<std::string> played;
    for (const CScore* s : rounds)
        played.insert(s->course);
    // Output follows dictionary order. A name listed twice in the dictionary appears twice.
    std::vector<std::string> out;
    for (const CCourse& c : courses)
        if (played.count(c.name)) out.push_back(c.name);
    return out;
}

int CDataHole::FindChoice(const std::vector<std::string>& choices, const std::string& text) {
    // Returns the first entry that starts with the text. An empty text matches entry 0 whenever a
    // choice exists.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (StartsWithNoCase(choices[i], text)) return static_cast<int>(i);
    return -1;
}

std::string CDataHole::OpeningCourse(const std::vector<std::string>& choices,
                                     const std::string& holeCourse) {
    // With no choices the course stays empty, and HoleRecords then finds no dictionary match.
    if (holeCourse.empty() && !choices.empty()) return choices.front();
    return holeCourse;
}

std::vector<CDataHole::Record> HoleRecords(const RoundSet& rounds, const CourseList& courses,
                                           const std::string& course) {
    std::vector<CDataHole::Record> recs;
    int c = FindCourse(courses, course);
    if (c < 0) {
        recs.resize(1); // one record with an empty name, which no played half matches
    } else {
        for (const CCourseHalf& h : courses[static_cast<std::size_t>(c)].halves) {
            CDataHole::Record r;
            r.name = h.name;
            for (int j = 0; j < 9; ++j)
                r.blocks[static_cast<std::size_t>(j)].par = h.par[j];
            recs.push_back(std::move(r));
        }
    }
    for (const CScore* s : rounds) {
        // Only rounds whose course name matches exactly are counted.
        if (s->course != course) continue;
        for (const CScoreHalf& h : s->halves) {
            if (!h.IsNamed() || h.strokesTotal[0] == -1) continue;
            if (!std::all_of(h.strokes[0].begin(), h.strokes[0].end(),
                             [](std::int8_t v) { return Played(v); }))
                continue; // a half entered as a total only has no holes to show
            CDataHole::Record* rec = nullptr;
            for (auto& r : recs)
                if (r.name == h.name) rec = &r; // the last record of that name
            // A played half whose name is not in the course's dictionary halves is ignored.
            if (!rec) continue;
            CDataHole::Block& total = rec->blocks[9];
            for (int j = 0; j < 9; ++j) {
                CDataHole::Block& b = rec->blocks[static_cast<std::size_t>(j)];
                int st = h.strokes[0][j];
                // The difference is measured against the par stored in the round, not the
                // dictionary par.
                int d = st - h.par[j];
                int cat = ScoreCategory(d);
                ++b.count;
                b.sum += d;
                b.best = std::min(b.best, st);
                b.worst = std::max(b.worst, st);
                if (h.putts[0][j] >= 0) {
                    ++b.puttCount;
                    b.puttSum += h.putts[0][j];
                }
                if (h.ob[0][j] >= 0) {
                    ++b.obCount;
                    b.obSum += h.ob[0][j];
                }
                ++b.category[static_cast<std::size_t>(cat)];
                // In the total block, count is the number of holes and sum is absolute strokes,
                // whereas per-hole blocks sum differences from par.
                ++total.count;
                total.sum += st;
                ++total.category[static_cast<std::size_t>(cat)];
            }
            // The total's best and worst compare whole half totals, not single holes.
            int t = h.strokesTotal[0];
            total.best = std::min(total.best, t);
            total.worst = std::max(total.worst, t);
            if (h.puttsTotal[0] >= 0) {
                ++total.puttCount;
                total.puttSum += h.puttsTotal[0];
            }
            if (h.obTotal[0] >= 0) {
                ++total.obCount;
                total.obSum += h.obTotal[0];
            }
            // The total's par comes from the last matching half processed.
            total.par = h.parTotal;
        }
    }
    for (auto& r : recs) {
        for (int j = 0; j < 10; ++j) {
            CDataHole::Block& b = r.blocks[static_cast<std::size_t>(j)];
            if (b.count == 0) continue;
            if (j < 9)
                b.average = Avg1000(b.sum, b.count);
            else
                b.average = (b.sum * 1000 + b.count / 18) / (b.count / 9);
            b.averagePutts = Avg1000(b.puttSum, b.puttCount);
            b.averageOB = Avg1000(b.obSum, b.obCount);
        }
    }
    return recs;
}

CDataHole::CDataHole(const RoundSet& rounds, const CourseList& courses,
                     const std::string& holeCourse) {
    // Order matters here: OpeningCourse needs the choices, and HoleRecords needs the resolved
    // course.
    choices_ = CourseChoices(rounds, courses);
    course_ = OpeningCourse(choices_, holeCourse);
    recs_ = HoleRecords(rounds, courses, course_);

    AddColumn(J("ﾎｰﾙ"), 144, EAlign::Left, true);
    AddColumn("Par", 40, EAlign::Right, true);
    AddColumn(J("ﾗｳﾝﾄﾞ"), 60, EAlign::Right, false);
    AddColumn(J("平均ｽｺｱ"), 64, EAlign::Right, true);
    AddColumn(J("ﾍﾞｽﾄ"), 64, EAlign::Right, true);
    AddColumn(J("ﾜｰｽﾄ"), 64, EAlign::Right, false);
    AddColumn(J("平均ﾊﾟｯﾄ"), 64, EAlign::Right, true);
    AddColumn(J("平均OB"), 64, EAlign::Right, true);
    for (int k = 0; k < 6; ++k)
        AddColumn(ScoreCategoryName(k), 72, EAlign::Right, false);

    const std::string all = J("■全体");
    for (std::size_t ri = 0; ri < recs_.size(); ++ri) {
        const Record& r = recs_[ri];
        for (int j = 0; j < 10; ++j) {
            const Block& b = r.blocks[static_cast<std::size_t>(j)];
            if (b.count < 1) continue;
            bool total = j == 9;
            CTableRow row;
            row.itemData = static_cast<int>(ri) * 10 + j;
            row.cells.push_back(total ? Fmt("%s %s", r.name.c_str(), all.c_str())
                                      : Fmt("%s Hole %d", r.name.c_str(), j + 1));
            // The hole column is keyed by itemData, so sorting on it restores half-then-hole
            // order.
            row.keys.push_back(KeyOf(row.itemData));
            row.cells.push_back(Fmt("%d", b.par));
            row.keys.push_back(KeyOf(b.par));
            // A total row shows halves played (count / 9) instead of holes.
            int rounds = total ? b.count / 9 : b.count;
            row.cells.push_back(Fmt("%d", rounds));
            row.keys.push_back(KeyOf(rounds));
            // Hole rows show a signed average relative to par, while total rows show average
            // strokes.
            row.cells.push_back(total ? Thousandths(b.average) : SignedThousandths(b.average));
            row.keys.push_back(KeyOf(b.average));
            row.cells.push_back(BestWorst(b.best, b.par));
            row.keys.push_back(KeyOf(b.best));
            row.cells.push_back(BestWorst(b.worst, b.par));
            row.keys.push_back(KeyOf(b.worst));
            row.cells.push_back(b.puttCount > 0 ? Thousandths(b.averagePutts) : "*");
            row.keys.push_back(b.puttCount > 0 ? KeyOf(b.averagePutts) : KeyLast());
            row.cells.push_back(b.obCount > 0 ? Thousandths(b.averageOB) : "*");
            row.keys.push_back(b.obCount > 0 ? KeyOf(b.averageOB) : KeyLast());
            for (int k = 0; k < 6; ++k) {
                int n = b.category[static_cast<std::size_t>(k)];
                row.cells.push_back(ShareCell(n, b.count));
                row.keys.push_back(KeyOf(Share(n, b.count)));
            }
            AddRow(std::move(row));
        }
    }
    // With no data a single message row is added and sorting is disabled.
    if (rows_.empty()) {
        CTableRow row;
        row.cells.push_back(J("データがありません"));
        AddRow(std::move(row));
        SetSortable(false);
    }
}

const CDataHole::Block* CDataHole::BlockOf(int item) const {
    if (item < 0) return nullptr;
    // Decodes itemData. For example, 23 gives record 2, block 3 (hole 4), and 19 gives record 1's
    // half total.
    std::size_t r = static_cast<std::size_t>(item / 10), b = static_cast<std::size_t>(item % 10);
    if (r >= recs_.size()) return nullptr;
    const Block& blk = recs_[r].blocks[b];
    // Blocks without rounds produced no row, so they yield nullptr.
    return blk.count > 0 ? &blk : nullptr;
}

int CDataHole::FirstShownItem() const {
    return rows_.empty() ? -1 : rows_.front().itemData;
}

std::vector<std::string> CDataHole::CaptionsOf(int item) const {
    const Block* b = BlockOf(item);
    if (!b) return {};
    // Block 9 is the half total, so it is captioned with absolute strokes rather than a relative
    // average.
    if (item % 10 == 9) return {JFmt("ﾊｰﾌ全体のｽｺｱ : 平均 %s", Thousandths(b->average).c_str())};
    return {JFmt("ﾎｰﾙのｽｺｱ : 平均 %s", SignedThousandths(b->average).c_str())};
}

std::vector<CBarData> CDataHole::BarsOf(int item) const {
    const Block* b = BlockOf(item);
    if (!b) return {};
    return {CategoryBar(b->category, b->count)};
}

} // namespace ll
