// A column of the head-to-head tables: header text (CP932), width in pixels and alignment.
#pragma once

#include <string>

namespace ll {

enum class EMatchAlign { Left, Right };

class CMatchColumn {
  public:
    std::string title;
    int width = 0;
    EMatchAlign align = EMatchAlign::Left;
};

// Background of a detail row: the result in the chosen judging mode, or the list's own colour.
enum class EMatchColor { None, Win, Draw, Loss };

struct CMatchRgb {
    int r, g, b;
};

// Won: light cyan; draw: white; lost: light red. The legend fields show the win and loss ones.
inline constexpr CMatchRgb kMatchWinRgb{224, 255, 255};
inline constexpr CMatchRgb kMatchDrawRgb{255, 255, 255};
inline constexpr CMatchRgb kMatchLossRgb{255, 224, 224};

// Judging modes (the kinds of CScore::MatchResult).
inline constexpr int kJudgeGross = 0;
inline constexpr int kJudgeNet = 1;

} // namespace ll
