/*
 * Installs the select-and-check command on the main frame. On its first run the handler sets this
 * year's period. It then shows CSelect on the shared memory. If the dialog is accepted, it runs
 * RunSelection inside one document edit and ChangeList call, and reports the count in a message.
 */
#include "app/selection/SelectionCommands.h"

#include "app/selection/Select.h"
#include "app/shell/Commands.h"
#include "app/shell/GolfView.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "core/selection/Selection.h"

#include <QApplication>

#include <memory>

namespace ll::app {

void InstallSelectionCommands(CMainFrame& frame, CLinksLedgerApp& app) {
    // The condition and method are kept from one opening to the next while the window lives.
    auto memory = std::make_shared<CSelectMemory>();
    // The lambda holds the shared pointer by value, so the memory lives as long as the handler.
    // The frame and app are captured by reference and must outlive it.
    frame.SetCommandHandler(cmd::kSelectCheck, [&frame, &app, memory] {
        // Only the first opening sets the period; later openings show what the dialog last stored.
        if (!memory->started) {
            memory->condition.SetPeriod(EPeriodChoice::ThisYear, app.CurrentYear());
            memory->started = true;
        }
        CSelect dlg(app, *memory, &frame);
        if (dlg.exec() != QDialog::Accepted) return;
        // count is set inside the ChangeList callback, and stays 0 if that callback does not run.
        int count = 0;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        CDocEdit edit = app.BeginEdit(step::kSelectCheck);
        // The edit changes the file only when the saveCheck setting is 1.
        edit.SetChangesFile(app.Settings().setting.saveCheck == 1);
        edit.KeepChecks();
        frame.View()->ChangeList([&] {
            count = RunSelection(app.Doc(), app.List(), memory->condition, memory->method,
                                 app.Settings());
        });
        app.Commit(edit);
        // The cursor is restored before the result message appears.
        QApplication::restoreOverrideCursor();
        CMessages::Information(&frame, QString::fromStdString(SelectResultMessage(count)));
    });
}

} // namespace ll::app
