/*
 * Binds the main window's head-to-head command to opening the head-to-head dialog over that
 * window.
 */
#include "app/headtohead/HeadToHeadCommands.h"

#include "app/headtohead/Match.h"
#include "app/shell/Commands.h"
#include "app/shell/MainFrame.h"

namespace ll::app {

void InstallHeadToHeadCommands(CMainFrame& frame, CLinksLedgerApp& app) {
    frame.SetCommandHandler(cmd::kHeadToHead, [&frame, &app] { RunHeadToHead(app, &frame); });
}

} // namespace ll::app
