// The commands of the "JGA ハンディキャップ(&J)", "FGOLFハンディキャップ(&F)" and
// "WHS ハンディキャップ(&W)" menus.
#pragma once

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;

void InstallHandicapCommands(CMainFrame& frame, CLinksLedgerApp& app);

} // namespace ll::app
