// The command that checks rounds by a condition ("選択してチェックする").
#pragma once

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;

void InstallSelectionCommands(CMainFrame& frame, CLinksLedgerApp& app);

} // namespace ll::app
