/*
 * Finds the choices object kept as a direct child of the main window and creates it there on first
 * use; with no window, one static instance serves.
 */
#include "app/reports/ReportChoices.h"

#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"

namespace ll::app {

CReportChoices& CReportChoices::Of(CLinksLedgerApp& app) {
    if (CMainFrame* frame = app.MainFrame()) {
        auto* c = frame->findChild<CReportChoices*>(QString(), Qt::FindDirectChildrenOnly);
        return c ? *c : *new CReportChoices(frame);
    }
    static CReportChoices windowless;
    return windowless;
}

} // namespace ll::app
