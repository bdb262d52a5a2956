/*
 * Registers the companion and club dictionary commands on the main frame. Each command runs a
 * modal editor created on the stack. The lambdas capture frame and app by reference, so both must
 * outlive the handlers.
 */
#include "app/dictionaries/MemberClubCommands.h"

#include "app/dictionaries/EditClub.h"
#include "app/dictionaries/EditMember.h"
#include "app/shell/Commands.h"
#include "app/shell/MainFrame.h"

namespace ll::app {

void InstallMemberClubCommands(CMainFrame& frame, CLinksLedgerApp& app) {
    frame.SetCommandHandler(cmd::kMemberDict, [&frame, &app] {
        CEditMember dlg(frame, app, &frame);
        dlg.exec();
    });
    frame.SetCommandHandler(cmd::kClubDict, [&frame, &app] {
        CEditClub dlg(frame, app, &frame);
        dlg.exec();
    });
}

} // namespace ll::app
