/*
 * Finds the marks of a drawn graph that lie under the pointer, joins their texts into one tool
 * tip, and thins the dots and line vertices that would land on pixels already drawn. MarksAt
 * returns indices into d.marks, which MarksText then turns into text. ThinDots and ThinColumns
 * rewrite their vectors in place, keeping the order of what stays. TextWidth gives a rough width
 * of CP932 text for laying out labels.
 */
#include "core/analysis/GraphMarks.h"

#include "core/analysis/AnalysisFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace ll {

using namespace analysis;

std::vector<int> MarksAt(const CGraphData& d, int x, int y) {
    std::vector<std::pair<int, int>> near; // distance², mark
    std::vector<int> boxes;
    for (int i = 0; i < static_cast<int>(d.marks.size()); ++i) {
        const CGraphMark& m = d.marks[static_cast<std::size_t>(i)];
        if (m.dot) {
            const int dx = std::abs(m.x - x), dy = std::abs(m.y - y);
            // The reach is a square, not a circle. A dot 4 pixels off on both axes is still found,
            // at distance² 32. A pointer at (10, 10) finds a dot at (13, 14) at distance² 25, but
            // not one at (15, 10).
            if (dx <= kDotReach && dy <= kDotReach) near.emplace_back(dx * dx + dy * dy, i);
        } else if (x >= m.left && x < m.right && y >= m.top && y < m.bottom) {
            boxes.push_back(i);
        }
    }
    // Box marks count only when no dot is in reach, so a dot drawn over a box wins.
    if (near.empty()) return boxes;
    // stable_sort keeps equally near dots in their index order.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    out.reserve(near.size());
    for (const auto& [dist, i] : near)
        out.push_back(i);
    return out;
}

std::string MarksText(const CGraphData& d, const std::vector<int>& marks) {
    std::string out;
    int shown = 0;
    for (int i : marks) {
        // Indices outside d.marks are skipped and never shown.
        if (i < 0 || i >= static_cast<int>(d.marks.size())) continue;
        // With eight valid marks, five texts are joined, and the line after them gives 3 for the
        // other marks.
        if (shown == kMaxTipMarks) {
            out += JFmt("\nほか %d件", static_cast<int>(marks.size()) - shown);
            break;
        }
        if (!out.empty()) out += '\n';
        out += d.marks[static_cast<std::size_t>(i)].text;
        ++shown;
    }
    return out;
}

void ThinDots(std::vector<CGraphDot>& dots) {
    // One set of pixels per colour (a graph has at most three dot colours).
    std::unordered_map<std::uint32_t, std::unordered_set<std::uint64_t>> seen;
    std::vector<CGraphDot> kept;
    kept.reserve(dots.size());
    for (const CGraphDot& dot : dots) {
        // Colour and pixel are packed into integers for the sets: 24 bits of RGB, and x above y in
        // 64 bits. Each coordinate is cast through uint32, so a negative coordinate still gets a
        // key of its own.
        const std::uint32_t rgb =
            (std::uint32_t{dot.colour.r} << 16) | (std::uint32_t{dot.colour.g} << 8) | dot.colour.b;
        const std::uint64_t pixel = (std::uint64_t{static_cast<std::uint32_t>(dot.x)} << 32) |
                                    static_cast<std::uint32_t>(dot.y);
        // insert reports whether the pixel was new for this colour, so only the first dot on it is
        // kept.
        if (seen[rgb].insert(pixel).second) kept.push_back(dot);
    }
    dots = std::move(kept);
}

void ThinColumns(std::vector<CPoint>& points) {
    std::vector<CPoint> kept;
    kept.reserve(points.size());
    for (const CPoint& p : points) {
        // Only neighbours are compared, so the points must already be in x order. For example,
        // (3,1), (3,5), (4,2) becomes (3,5), (4,2).
        if (!kept.empty() && kept.back().x == p.x)
            kept.back() = p;
        else
            kept.push_back(p);
    }
    points = std::move(kept);
}

int TextWidth(const std::string& cp932, const CGraphMetrics& m) {
    int w = 0;
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        // These are the lead bytes of a CP932 two-byte character; the byte after one is skipped as
        // its trail and the pair counts as one wide character.
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        // A lead byte in the last position has no trail and counts as one narrow character.
        if (lead && i + 1 < cp932.size()) {
            w += m.wide;
            ++i;
        } else {
            w += m.digit;
        }
    }
    return w;
}

} // namespace ll
