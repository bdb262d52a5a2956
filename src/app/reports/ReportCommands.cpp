#include "app/reports/ReportCommands.h"

#include "app/reports/ResultSheetDlg.h"
#include "app/reports/RoundSheetDlg.h"
#include "app/shell/Commands.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TextViewer.h"

namespace ll::app {
namespace {

// Runs a report dialog; once it is closed, shows the file its OK wrote (if any) in the viewer.
template <class Dialog> void RunReport(CLinksLedgerApp& app, QWidget* parent) {
    QString written;
    {
        Dialog dlg(app, parent);
        if (dlg.exec() != QDialog::Accepted) return;
        written = dlg.WrittenPath();
    }
    if (!written.isEmpty()) ShowTextFile(parent, app, written);
}

} // namespace

void InstallReportCommands(CMainFrame& frame, CLinksLedgerApp& app) {
    frame.SetCommandHandler(cmd::kRoundSheet,
                            [&frame, &app] { RunReport<CRoundSheetDlg>(app, &frame); });
    frame.SetCommandHandler(cmd::kResultSheet,
                            [&frame, &app] { RunReport<CResultSheetDlg>(app, &frame); });
}

} // namespace ll::app
