/*
 * Maps an analysis item number and a tab kind to the page class that shows them. The new page is
 * returned with no parent, and the caller decides where it lives. In CAnalyze the item number is
 * the combo index and the kind is the tab index.
 */
#include "app/analysis/AnalysisPages.h"

#include <stdexcept>

namespace ll::app {

// Every number the item combo can produce needs a case here, because any other value, for example
// -1 or 22, throws std::out_of_range. Any kind other than Graph gives the data page, so a tab
// index cast to EPageKind only has to tell 0 from the rest. Each case must pass the same number
// that the class hands to its base.
std::unique_ptr<CAnalysisPage> CreateAnalysisPage(EPageKind kind, int item, CAnalysisInput& in) {
    const bool graph = kind == EPageKind::Graph;
    switch (item) {
    case 0:
        // The graph page is chosen when the tab index is 0.
        if (graph) return std::make_unique<CGraphOverallPage>(in);
        // The data page is chosen when the tab index is 1 or any other non-graph value.
        return std::make_unique<CDataOverallPage>(in);
    case 1:
        if (graph) return std::make_unique<CGraphScorePage>(in);
        return std::make_unique<CDataScorePage>(in);
    case 2:
        if (graph) return std::make_unique<CGraphHalfPage>(in);
        return std::make_unique<CDataHalfPage>(in);
    case 3:
        if (graph) return std::make_unique<CGraphPuttPage>(in);
        return std::make_unique<CDataPuttPage>(in);
    case 4:
        if (graph) return std::make_unique<CGraphShotPage>(in);
        return std::make_unique<CDataShotPage>(in);
    case 5:
        if (graph) return std::make_unique<CGraphOBPage>(in);
        return std::make_unique<CDataOBPage>(in);
    case 6:
        if (graph) return std::make_unique<CGraphPenaltyPage>(in);
        return std::make_unique<CDataPenaltyPage>(in);
    case 7:
        if (graph) return std::make_unique<CGraphBunkerPage>(in);
        return std::make_unique<CDataBunkerPage>(in);
    case 8:
        if (graph) return std::make_unique<CGraphParKeepPage>(in);
        return std::make_unique<CDataParKeepPage>(in);
    case 9:
        if (graph) return std::make_unique<CGraphParOnPage>(in);
        return std::make_unique<CDataParOnPage>(in);
    case 10:
        if (graph) return std::make_unique<CGraphBogeyKeepPage>(in);
        return std::make_unique<CDataBogeyKeepPage>(in);
    case 11:
        if (graph) return std::make_unique<CGraphBogeyOnPage>(in);
        return std::make_unique<CDataBogeyOnPage>(in);
    case 12:
        if (graph) return std::make_unique<CGraphRecoveryPage>(in);
        return std::make_unique<CDataRecoveryPage>(in);
    case 13:
        if (graph) return std::make_unique<CGraphFairwayPage>(in);
        return std::make_unique<CDataFairwayPage>(in);
    case 14:
        if (graph) return std::make_unique<CGraphSandSavePage>(in);
        return std::make_unique<CDataSandSavePage>(in);
    case 15:
        if (graph) return std::make_unique<CGraphJgaPage>(in);
        return std::make_unique<CDataJgaPage>(in);
    case 16:
        if (graph) return std::make_unique<CGraphFGolfPage>(in);
        return std::make_unique<CDataFGolfPage>(in);
    // Item 17's pages are the two hole pages that the base page's contract lets write the
    // hole-detail course back into the shared input.
    case 17:
        // This is built from the same input as the others, so whatever it writes back is seen by
        // every later page of this dialog.
        if (graph) return std::make_unique<CGraphHolePage>(in);
        return std::make_unique<CDataHolePage>(in);
    case 18:
        if (graph) return std::make_unique<CGraphYardPage>(in);
        return std::make_unique<CDataYardPage>(in);
    case 19:
        if (graph) return std::make_unique<CGraphWeatherPage>(in);
        return std::make_unique<CDataWeatherPage>(in);
    case 20:
        if (graph) return std::make_unique<CGraphSeasonPage>(in);
        return std::make_unique<CDataSeasonPage>(in);
    case 21:
        // Item 21 is the last case, so a combo with more entries would reach the default.
        if (graph) return std::make_unique<CGraphPeriodPage>(in);
        return std::make_unique<CDataPeriodPage>(in);
    // An out-of-range item throws rather than returning null, so RebuildPage never sees an empty
    // page.
    default:
        throw std::out_of_range("analysis item");
    }
}

} // namespace ll::app
