// The commands of the companion and club dictionary editors.
#pragma once

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;

void InstallMemberClubCommands(CMainFrame& frame, CLinksLedgerApp& app);

} // namespace ll::app
