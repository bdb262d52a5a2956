// The main window's commands of the score sheet: add a round, correct the selected round, and
// the score colours.
#pragma once

namespace ll {
class CScore;
}

namespace ll::app {

class CMainFrame;
class CLinksLedgerApp;

void InstallEntryCommands(CMainFrame& frame, CLinksLedgerApp& app);

// The new round the add command opens the sheet with: today's date and the handicaps of the
// JGA and FGOLF user data.
CScore NewRoundForSheet(CLinksLedgerApp& app);

// The two commands' work, callable without the menu.
void AddRound(CMainFrame& frame, CLinksLedgerApp& app);
void CorrectRound(CMainFrame& frame, CLinksLedgerApp& app);

} // namespace ll::app
