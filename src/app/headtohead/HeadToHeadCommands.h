// The head-to-head command of the main window.
#pragma once

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;

void InstallHeadToHeadCommands(CMainFrame& frame, CLinksLedgerApp& app);

} // namespace ll::app
