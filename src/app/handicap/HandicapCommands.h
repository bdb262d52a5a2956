// The commands of the "JGA ハンディキャップ(&J)" and "FGOLFハンディキャップ(&F)" menus.
#pragma once

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;

void InstallHandicapCommands(CMainFrame& frame, CLinksLedgerApp& app);

} // namespace ll::app
