// The pages of the analysis items, one class per item and tab: the graph pages draw the
// core's graph of their item, the data pages show its table.
#pragma once

#include "app/analysis/GraphPage.h"
#include "app/analysis/HoleGraphPage.h"
#include "app/analysis/TablePage.h"

#include <memory>

namespace ll::app {

// The page of an item (0 to 21) on a tab, computed from the input.
std::unique_ptr<CAnalysisPage> CreateAnalysisPage(EPageKind kind, int item, CAnalysisInput& input);

// Graph tab of item 0. The 0 passed to CGraphPage must equal case 0 in CreateAnalysisPage and the
// combo entry AnalysisItemName(0).
class CGraphOverallPage final : public CGraphPage {
    Q_OBJECT
  public:
    // The parent defaults to null because CreateAnalysisPage builds pages unparented and
    // CAnalyze::RebuildPage reparents them into its host frame.
    explicit CGraphOverallPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(0, in, parent) {}
};

// Data tab of item 0, chosen when the tab index is 1. It is built from the same input object as
// its graph page.
class CDataOverallPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataOverallPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(0, in, parent) {}
};

// Graph tab of item 1, built by case 1 of the factory.
class CGraphScorePage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphScorePage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(1, in, parent) {}
};

// Data tab of item 1. CTablePage gets the same number as the graph page of this item.
class CDataScorePage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataScorePage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(1, in, parent) {}
};

// Graph tab of item 2. A different number here would put another item's graph under this one's
// name.
class CGraphHalfPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphHalfPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(2, in, parent) {}
};

// Data tab of item 2, built by case 2 when the data tab is shown.
class CDataHalfPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataHalfPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(2, in, parent) {}
};

// Graph tab of item 3. The number must match both the factory case and the combo order.
class CGraphPuttPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphPuttPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(3, in, parent) {}
};

// Data tab of item 3. Its table comes from the item number that is handed to the base.
class CDataPuttPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataPuttPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(3, in, parent) {}
};

// Graph tab of item 4, built by case 4 of CreateAnalysisPage.
class CGraphShotPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphShotPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(4, in, parent) {}
};

// Data tab of item 4, built with the same input reference as every other page.
class CDataShotPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataShotPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(4, in, parent) {}
};

// Graph tab of item 5. The number passes to CGraphPage unchanged.
class CGraphOBPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphOBPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(5, in, parent) {}
};

// Data tab of item 5, built by case 5 for any non-graph kind.
class CDataOBPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataOBPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(5, in, parent) {}
};

// Graph tab of item 6, listed at combo index 6.
class CGraphPenaltyPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphPenaltyPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(6, in, parent) {}
};

// Data tab of item 6. The base keeps the input by reference, so the dialog's input must outlive
// it.
class CDataPenaltyPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataPenaltyPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(6, in, parent) {}
};

// Graph tab of item 7, built by case 7 of the factory.
class CGraphBunkerPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphBunkerPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(7, in, parent) {}
};

// Data tab of item 7, built with the number 7 that the combo index gives.
class CDataBunkerPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataBunkerPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(7, in, parent) {}
};

// Graph tab of item 8. This number and the factory case must change together.
class CGraphParKeepPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphParKeepPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(8, in, parent) {}
};

// Data tab of item 8, built by case 8 when the data tab is shown.
class CDataParKeepPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataParKeepPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(8, in, parent) {}
};

// Graph tab of item 9, listed at combo index 9.
class CGraphParOnPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphParOnPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(9, in, parent) {}
};

// Data tab of item 9. The table is chosen by the number passed to CTablePage.
class CDataParOnPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataParOnPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(9, in, parent) {}
};

// Graph tab of item 10, built by case 10 of CreateAnalysisPage.
class CGraphBogeyKeepPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphBogeyKeepPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(10, in, parent) {}
};

// Data tab of item 10, built from the same input object as its graph page.
class CDataBogeyKeepPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataBogeyKeepPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(10, in, parent) {}
};

// Graph tab of item 11. The number must equal the combo position of its name.
class CGraphBogeyOnPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphBogeyOnPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(11, in, parent) {}
};

// Data tab of item 11, built by case 11 for the data tab.
class CDataBogeyOnPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataBogeyOnPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(11, in, parent) {}
};

// Graph tab of item 12, built by case 12 of the factory.
class CGraphRecoveryPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphRecoveryPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(12, in, parent) {}
};

// Data tab of item 12. Its number is handed to CTablePage unchanged.
class CDataRecoveryPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataRecoveryPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(12, in, parent) {}
};

// Graph tab of item 13, listed at combo index 13.
class CGraphFairwayPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphFairwayPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(13, in, parent) {}
};

// Data tab of item 13, built by case 13 when the tab index is 1.
class CDataFairwayPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataFairwayPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(13, in, parent) {}
};

// Graph tab of item 14. It must stay paired with case 14 of CreateAnalysisPage.
class CGraphSandSavePage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphSandSavePage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(14, in, parent) {}
};

// Data tab of item 14, built from the dialog's shared input.
class CDataSandSavePage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataSandSavePage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(14, in, parent) {}
};

// Graph tab of item 15, built by case 15 of the factory.
class CGraphJgaPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphJgaPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(15, in, parent) {}
};

// Data tab of item 15. The table follows the number 15 handed to the base.
class CDataJgaPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataJgaPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(15, in, parent) {}
};

// Graph tab of item 16, listed at combo index 16.
class CGraphFGolfPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphFGolfPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(16, in, parent) {}
};

// Data tab of item 16, built by case 16 for the data tab.
class CDataFGolfPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataFGolfPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(16, in, parent) {}
};

// Data tab of item 17. The base page's contract makes it one of the two hole pages that write the
// hole-detail course back into the input.
class CDataHolePage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataHolePage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(17, in, parent) {}
};

// Graph tab of item 18, built by case 18 of CreateAnalysisPage.
class CGraphYardPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphYardPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(18, in, parent) {}
};

// Data tab of item 18, built with the same input reference as its graph page.
class CDataYardPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataYardPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(18, in, parent) {}
};

// Graph tab of item 19. The number must match its combo entry.
class CGraphWeatherPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphWeatherPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(19, in, parent) {}
};

// Data tab of item 19, built by case 19 for any non-graph kind.
class CDataWeatherPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataWeatherPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(19, in, parent) {}
};

// Graph tab of item 20, listed at combo index 20.
class CGraphSeasonPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphSeasonPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(20, in, parent) {}
};

// Data tab of item 20. Its number goes to CTablePage unchanged.
class CDataSeasonPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataSeasonPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(20, in, parent) {}
};

// Graph tab of item 21, the highest number that the factory accepts.
class CGraphPeriodPage final : public CGraphPage {
    Q_OBJECT
  public:
    explicit CGraphPeriodPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CGraphPage(21, in, parent) {}
};

// Data tab of item 21, the last case before the factory throws.
class CDataPeriodPage final : public CTablePage {
    Q_OBJECT
  public:
    explicit CDataPeriodPage(CAnalysisInput& in, QWidget* parent = nullptr)
        : CTablePage(21, in, parent) {}
};

} // namespace ll::app
