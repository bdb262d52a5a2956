/*
 * Asks whether the notice is due over the checked rounds and the member's FGOLF data and, only
 * when it is, shows the stored notice message as information.
 */
#include "app/handicap/FGolfNotice.h"

#include "app/handicap/HandicapWidgets.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/Messages.h"
#include "core/handicap/FGolfDeclaration.h"
#include "core/handicap/HandicapMessages.h"

namespace ll::app {

void ShowFGolfNoticeAfterNewRound(QWidget* parent, CLinksLedgerApp& app) {
    if (FgolfNewRoundNotice(HandicapCheckedRounds(app), app.Doc().fgolf))
        CMessages::Information(
            parent, QString::fromUtf8(HandicapMessage(EHandicapMessage::FgolfNewRoundNotice)));
}

} // namespace ll::app
