// The main window's command for the course dictionary editor.
#pragma once

namespace ll::app {

class CLinksLedgerApp;
class CMainFrame;

void InstallCourseDictionaryCommands(CMainFrame& frame, CLinksLedgerApp& app);

} // namespace ll::app
