// The analysis items 0 to 21: their names and the table page of each.
#pragma once

#include "core/analysis/AnalysisInput.h"
#include "core/analysis/AnalysisTable.h"
#include "core/analysis/GraphData.h"

#include <memory>
#include <string>

namespace ll {

constexpr int kAnalysisItems = 22;

// The item's text in the item chooser (CP932).
std::string AnalysisItemName(int item);

// The item's name without the explanation in brackets that some names carry (CP932):
// "パーキープ率の推移" for item 8. Proposed as the name of a saved picture.
std::string AnalysisItemTitle(int item);

// The name proposed for a saved picture of an item's graph (CP932, no extension): its title,
// for the hole graph followed by the course; a character that a file name cannot hold
// ("/\:*?"<>|" and control characters) becomes "_".
std::string AnalysisPictureName(int item, const std::string& course = {});

// The note a data page shows above its table (CP932), or empty: the unit its figures are
// converted to ("Par72で換算してあります。" ...).
std::string AnalysisTableNote(int item);

// The dialog's count message: all rows of the round list in the set, or the checked share of
// them ("%d件のﾃﾞｰﾀがあります。" / "ﾁｪｯｸのついた %d件のﾃﾞｰﾀが対象(全 %d件)").
std::string AnalysisCountMessage(int listRows, int setRounds);

// The data page of an item, computed from the input. Throws std::out_of_range for an item
// outside 0..21.
std::unique_ptr<CAnalysisTable> MakeAnalysisTable(int item, const CAnalysisInput& in);

// The graph page of an item for a page of width × height pixels (for item 17: the view's
// client area). Throws std::out_of_range for an item outside 0..21.
CGraphData MakeAnalysisGraph(int item, const CAnalysisInput& in, int width, int height);

} // namespace ll
