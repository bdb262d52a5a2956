// The index dialog's graph: the Handicap Index over time as a step line (revised on each day
// with a score, with the light-blue area under it) and every counted score's differential as
// a dot, red when it makes the current index, blue while in the record of the most recent 20,
// grey before that. Each dot and each revision is a mark that names its date, course and
// values, so the pointer and the arrow keys can read the graph.
#pragma once

#include "core/analysis/GraphData.h"
#include "core/whs/WhsHistory.h"

#include <vector>

namespace ll {

inline constexpr CRgb kWhsUsedColour = colour::kRed;
inline constexpr CRgb kWhsRecordColour = colour::kBlue;
inline constexpr CRgb kWhsOlderColour{150, 150, 150};

// rounds: the document's rounds the history was computed from. "データがありません" when no
// score counts.
CGraphData MakeWhsGraph(const CWhsHistory& history, const std::vector<CScore>& rounds, int width,
                        int height, const CGraphMetrics& metrics = {});

} // namespace ll
