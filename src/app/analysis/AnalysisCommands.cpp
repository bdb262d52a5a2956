/*
 * Registers the handler that opens the analysis dialog modally from the main window's analysis
 * command.
 */
#include "app/analysis/AnalysisCommands.h"

#include "app/analysis/Analyze.h"
#include "app/shell/Commands.h"
#include "app/shell/MainFrame.h"

namespace ll::app {

void InstallAnalysisCommands(CMainFrame& frame, CLinksLedgerApp& app) {
    frame.SetCommandHandler(cmd::kAnalysis, [&frame, &app] {
        CAnalyze dlg(app, &frame);
        dlg.exec();
    });
}

} // namespace ll::app
