// The analysis command of the main window ("データ分析(&S)...").
#pragma once

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;

void InstallAnalysisCommands(CMainFrame& frame, CLinksLedgerApp& app);

} // namespace ll::app
