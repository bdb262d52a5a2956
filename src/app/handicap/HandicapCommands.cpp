/*
 * Registers the handicap menu commands on the main frame, each as a handler that opens a modal
 * dialog over the frame. Most commands open their dialog at once. The FGOLF declaration first
 * picks the first or the revised declaration and opens its dialog only when the computed result is
 * ok. The handlers capture the frame and the application by reference, so both must outlive the
 * frame's command handlers.
 */
#include "app/handicap/HandicapCommands.h"

#include "app/handicap/FGolfDeclare.h"
#include "app/handicap/FGolfUser.h"
#include "app/handicap/HandicapWidgets.h"
#include "app/handicap/JgaHdcp.h"
#include "app/handicap/JgaUser.h"
#include "app/handicap/WhsIndex.h"
#include "app/shell/Commands.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "core/handicap/FGolfDeclaration.h"
#include "core/handicap/HandicapMessages.h"
#include "core/records/Values.h"

namespace ll::app {

namespace {

// The first declaration while no handicap is declared, the revised one after that. Too few
// rounds end the command with the requirement message.
void OnFgolfDeclare(CMainFrame& frame, CLinksLedgerApp& app) {
    // Both branches use the same checked rounds. A lastHdcp equal to kNoHandicap selects the first
    // declaration; any other value selects the revised one, which also takes the document's FGOLF
    // data.
    const auto checked = HandicapCheckedRounds(app);
    if (app.Doc().fgolf.lastHdcp == kNoHandicap) {
        CFgolfFirstResult result = ComputeFgolfFirstDeclaration(checked);
        if (!result.ok) {
            CMessages::Warning(&frame, QString::fromUtf8(HandicapMessage(
                                           EHandicapMessage::FgolfFirstTooFewRounds)));
            return;
        }
        // The dialog is built only from an ok result, and the result is moved into it, so it is
        // not used after this line.
        CFGolfDeclare dlg(app, std::move(result), &frame);
        dlg.exec();
    } else {
        CFgolfRevisedResult result = ComputeFgolfRevisedDeclaration(checked, app.Doc().fgolf);
        if (!result.ok) {
            CMessages::Warning(&frame, QString::fromUtf8(HandicapMessage(
                                           EHandicapMessage::FgolfRevisedTooFewRounds)));
            return;
        }
        CFGolfDeclare dlg(app, std::move(result), &frame);
        dlg.exec();
    }
}

} // namespace

void InstallHandicapCommands(CMainFrame& frame, CLinksLedgerApp& app) {
    frame.SetCommandHandler(cmd::kJgaUser, [&frame, &app] {
        CJgaUser dlg(app, &frame);
        dlg.exec();
    });
    frame.SetCommandHandler(cmd::kJgaCalc, [&frame, &app] {
        CJgaHdcp dlg(app, &frame);
        dlg.exec();
    });
    frame.SetCommandHandler(cmd::kFgolfUser, [&frame, &app] {
        CFGolfUser dlg(app, &frame);
        dlg.exec();
    });
    frame.SetCommandHandler(cmd::kFgolfDeclare, [&frame, &app] { OnFgolfDeclare(frame, app); });
    frame.SetCommandHandler(cmd::kWhsIndex, [&frame, &app] {
        CWhsIndexDlg dlg(app, &frame);
        dlg.exec();
    });
}

} // namespace ll::app
