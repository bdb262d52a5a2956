#include "app/reports/ReportCommands.h"

#include "app/reports/ResultSheetDlg.h"
#include "app/reports/RoundSheetDlg.h"
#include "app/shell/Commands.h"
#include "app/shell/MainFrame.h"

namespace ll::app {

void InstallReportCommands(CMainFrame& frame, CLinksLedgerApp& app) {
    frame.SetCommandHandler(cmd::kRoundSheet, [&frame, &app] { RunRoundSheet(app, &frame); });
    frame.SetCommandHandler(cmd::kResultSheet, [&frame, &app] { RunResultSheet(app, &frame); });
}

} // namespace ll::app
