/*
 * Lays out the hole graph as a scrolling row of panels, one per half record of the course, each P
 * wide with nine hole slots. Score bars run between the zero score line and each average, mapped
 * by ScoreY from yM_ (vMin) up to yT (vMax). Putts bars hang from yM_ toward yB through PuttY.
 * Each of the two has its own scale from HoleScale. The axis line and the two captions are fixed,
 * so they stay in place while the panels scroll.
 */
#include "core/analysis/GraphHoleView.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/DataHole.h"

#include <algorithm>

namespace ll {

using namespace analysis;

namespace {

// The step is 1000 up to a range of 10000, 5000 below 30000, else 10000. A negative lo is lowered
// by step − 1 so that truncating division rounds down: lo −1500, hi 2300 gives step 1000 and a
// scale of −2000 to 3000.
CValueScale HoleScale(long long lo, long long hi, bool raiseEqual) {
    if (raiseEqual && lo == hi) hi += 1000;
    long long range = hi - lo;
    int step = range <= 10000 ? 1000 : range < 30000 ? 5000 : 10000;
    if (lo < 0) lo -= step - 1;
    CValueScale s;
    s.set = true;
    s.vStep = step;
    s.vMin = static_cast<int>(step * (lo / step));
    s.vMax = static_cast<int>(step * ((hi + step - 1) / step));
    if (s.vMin == s.vMax) s.vMax += step;
    return s;
}

} // namespace

// With scale −2000 to 3000, yM_ 250 and yT 75, the value 0 maps to 250 + 2000 × (−175) / 5000 =
// 180.
int CGraphHoleView::ScoreY(long long v) const {
    const CValueScale& s = d_.scale;
    return yM_ + static_cast<int>((v - s.vMin) * (d_.yT - yM_) / (s.vMax - s.vMin));
}

int CGraphHoleView::PuttY(long long v) const {
    const CValueScale& s = d_.puttScale;
    return yM_ + static_cast<int>((v - s.vMin) * (d_.yB - yM_) / (s.vMax - s.vMin));
}

CGraphHoleView::CGraphHoleView(const RoundSet& rounds, const CourseList& courses,
                               const std::string& course, int width, int height)
    : CGraph(width, height) {
    // A 800 × 500 area gives x0 80, yT 75, yB 425 and yM_ 250.
    d_.x0 = width * 10 / 100;
    d_.x1 = width;
    d_.yB = height * 85 / 100;
    d_.yT = height * 15 / 100;
    yM_ = (d_.yB + d_.yT) / 2;
    // An unknown course or one without records draws only the no-data text; the scroll fields stay
    // 0.
    if (FindCourse(courses, course) < 0) {
        NoData();
        return;
    }
    auto recs = HoleRecords(rounds, courses, course);
    if (recs.empty()) {
        NoData();
        return;
    }
    // The halves that were played come first, so that the view opens on bars; the others
    // follow in their order.
    std::stable_partition(recs.begin(), recs.end(),
                          [](const CDataHole::Record& r) { return r.blocks[9].count > 0; });

    const int x0 = d_.x0;
    // Two panels fit on one page. Nine slots plus a quarter-slot margin on each side fill 9.5
    // slots: width 800 gives P 360, S 37, barW 33.
    const int P = (width - x0) / 2;
    const int S = P * 2 / 19; // P ÷ 9.5
    const int barW = S * 9 / 10;
    const int n = static_cast<int>(recs.size());
    d_.scrollWidth = x0 + n * P;
    d_.lineStep = S;
    d_.pageStep = P;

    // Both ranges start at 0, so the score scale always spans zero and the putts scale starts at
    // 0. Only holes with data widen the ranges.
    long long sLo = 0, sHi = 0, pLo = 0, pHi = 0;
    for (const auto& r : recs)
        for (int j = 0; j < 9; ++j) {
            const auto& b = r.blocks[static_cast<std::size_t>(j)];
            if (b.count == 0) continue;
            sLo = std::min(sLo, static_cast<long long>(b.average));
            sHi = std::max(sHi, static_cast<long long>(b.average));
            if (b.puttCount > 0) pHi = std::max(pHi, static_cast<long long>(b.averagePutts));
        }
    d_.scale = HoleScale(sLo, sHi, true);
    // The 100 added gives the putts scale headroom above the largest average.
    d_.puttScale = HoleScale(pLo, pHi + 100, false);

    const int right = d_.scrollWidth;
    // Grid lines run from the scroll width back to x0, under every panel.
    for (int v = d_.scale.vMin; v <= d_.scale.vMax; v += d_.scale.vStep) {
        CGridLine g;
        g.y = ScoreY(v);
        g.colour = colour::kGrey;
        g.xFrom = right;
        g.xTo = x0;
        g.tickFrom = x0;
        g.tickTo = x0 - 8;
        g.label = SignedThousandths(v);
        g.labelX = x0 - 56;
        g.labelY = g.y - 8;
        d_.grid.push_back(std::move(g));
    }
    // The putts scale starts on the middle line, which the score scale already marks.
    for (int v = d_.puttScale.vMin + d_.puttScale.vStep; v <= d_.puttScale.vMax;
         v += d_.puttScale.vStep) {
        CGridLine g;
        g.y = PuttY(v);
        g.colour = colour::kGrey;
        g.xFrom = right;
        g.xTo = x0;
        g.tickFrom = x0;
        g.tickTo = x0 - 8;
        g.label = " ";
        g.label += Thousandths(v);
        g.labelX = x0 - 56;
        g.labelY = g.y - 8;
        d_.grid.push_back(std::move(g));
    }
    // The axis line is fixed, so it stays put while the content scrolls.
    d_.lines.push_back(CGraphLine{x0 - 1, d_.yT, x0 - 1, d_.yB, colour::kBlack, true});

    const int zero = ScoreY(0);
    for (int i = 0; i < n; ++i) {
        const auto& r = recs[static_cast<std::size_t>(i)];
        int panel = x0 + i * P;
        // Block 9 counts the nine holes together, so dividing by 9 gives rounds. A panel without
        // any gets only its title.
        int rounds9 = r.blocks[9].count / 9;
        AddText(panel + 32, 8, JFmt("%s (%dﾗｳﾝﾄﾞ)", r.name.c_str(), rounds9));
        if (rounds9 == 0) continue;
        for (int j = 0; j < 9; ++j) {
            const auto& b = r.blocks[static_cast<std::size_t>(j)];
            // After the quarter-slot margin and j slots, the bar is centred in its slot: S 37,
            // barW 33 puts it 9 + 37j + 2 right of the panel.
            int left = panel + S / 4 + j * S + (S - barW) / 2;
            if (b.count > 0) {
                int y = ScoreY(b.average);
                CGraphBar bar;
                // The score and putts bars of one hole share the slot i × 9 + j.
                bar.slot = i * 9 + j;
                bar.left = left;
                bar.width = barW;
                bar.top = std::min(y, zero);
                bar.bottom = std::max(y, zero);
                bar.colour = b.average < 0 ? colour::kLightRed : colour::kLightBlue;
                d_.bars.push_back(bar);
                AddVerticalText(left, d_.yT - 2, SignedThousandths(b.average),
                                EGraphFont::Arial12Narrow);
            }
            if (b.puttCount > 0) {
                CGraphBar bar;
                bar.slot = i * 9 + j;
                bar.left = left;
                bar.width = barW;
                bar.top = yM_;
                bar.bottom = PuttY(b.averagePutts);
                bar.colour = colour::kLightGreen;
                d_.bars.push_back(bar);
                AddVerticalText(left, d_.yB - 2, Thousandths(b.averagePutts),
                                EGraphFont::Arial12Narrow);
            }
            AddVerticalText(left, d_.yB + 26, Fmt("Par%d", b.par), EGraphFont::Arial12Narrow);
            AddVerticalText(left, d_.yB + 40, Fmt("%d", j + 1), EGraphFont::Arial12Narrow);
            // Only holes with some data get a mark; a missing value shows "*". The mark's box
            // covers the whole slot height, and its point is the score bar's end or yM_.
            if (b.count > 0 || b.puttCount > 0) {
                std::string text =
                    r.name + JFmt(" %d番 Par%d\nｽｺｱ %s", j + 1, b.par,
                                  b.count > 0 ? SignedThousandths(b.average).c_str() : "*");
                text += JFmt("  ﾊﾟｯﾄ %s (%dﾗｳﾝﾄﾞ)",
                             b.puttCount > 0 ? Thousandths(b.averagePutts).c_str() : "*", b.count);
                const int slotLeft = panel + S / 4 + j * S;
                AddMark(left + barW / 2, b.count > 0 ? ScoreY(b.average) : yM_, slotLeft, d_.yT,
                        slotLeft + S, d_.yB, std::move(text));
            }
        }
    }
    AddText(8, d_.yT - 24, J("ｽｺｱ"));
    // The fixed flag goes on the last text added, so it must follow its AddText directly.
    d_.texts.back().fixed = true;
    AddText(8, d_.yB + 8, J("ﾊﾟｯﾄ"));
    d_.texts.back().fixed = true;
}

} // namespace ll
