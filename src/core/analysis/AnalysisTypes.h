// Plain data the analysis pages hand to whoever displays them: colours, table columns, sort
// keys, table rows and distribution bars. Texts are CP932.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ll {

struct CRgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const CRgb&) const = default;
};

namespace colour {
constexpr CRgb kWhite{255, 255, 255};
constexpr CRgb kBlack{0, 0, 0};
constexpr CRgb kYellow{255, 255, 0};
constexpr CRgb kRed{255, 0, 0};
constexpr CRgb kGreen{0, 255, 0};
constexpr CRgb kCyan{0, 255, 255};
constexpr CRgb kBlue{0, 0, 255};
constexpr CRgb kGrey{192, 192, 192};
constexpr CRgb kLightBlue{200, 200, 255};
constexpr CRgb kLightRed{255, 200, 200};
constexpr CRgb kLightGreen{200, 255, 200};
} // namespace colour

enum class EAlign { Left, Right };

struct CColumn {
    std::string title; // CP932
    int width = 0;     // pixels
    EAlign align = EAlign::Right;
    bool ascendingFirst = true; // direction of the first click on this column
};

// How a cell sorts. Rows marked `last` go after the others in both directions; the rest
// compare by value, then by text as unsigned bytes.
struct CSortKey {
    bool last = false;
    std::int64_t value = 0;
    std::string text;
};

struct CTableRow {
    std::vector<std::string> cells; // CP932; may be shorter than the columns (rest empty)
    std::vector<CSortKey> keys;     // one per column
    int itemData = -1;
};

struct CSortState {
    int column = -1;
    bool reverse = false;
    bool operator==(const CSortState&) const = default;
};

// One distribution bar: segments in order with their labels and colours, the counts they
// show and the total the widths are shares of.
struct CBarData {
    std::vector<std::string> labels; // CP932
    std::vector<CRgb> colours;
    std::vector<int> counts;
    int total = 0;

    // Right edge of each segment on a bar `width` pixels wide: (c0 + ... + cj) × width ÷ total.
    // Empty when total is 0 (the bar is an empty framed box).
    std::vector<int> RightEdges(int width) const;

    // Share of segment i in whole per cent ((count × 100 + total ÷ 2) ÷ total), 0 without a
    // total.
    int SharePercent(std::size_t i) const;
    // "ﾊﾟｰ 12 (34%)": segment i's label, count and share (CP932).
    std::string SegmentText(std::size_t i) const;
    // The segment under x on a bar `width` pixels wide, or -1 (none, or a segment of no width).
    int SegmentAt(int x, int width) const;
    // Whether each label is written in its segment on a bar `width` pixels wide: only a label
    // whose width (labelWidths[i] pixels) fits its segment with `padding` on either side; a
    // label left out is named by the tool tip.
    std::vector<bool> LabelsThatFit(int width, const std::vector<int>& labelWidths,
                                    int padding) const;
};

// The colour of text written on a background: black on light colours (yellow, green, cyan),
// white on dark ones (red, blue, black).
CRgb TextColourOn(CRgb background);

} // namespace ll
