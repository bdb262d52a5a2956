// The report commands of the main window: the round sheet and the result sheet.
#pragma once

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;

void InstallReportCommands(CMainFrame& frame, CLinksLedgerApp& app);

} // namespace ll::app
