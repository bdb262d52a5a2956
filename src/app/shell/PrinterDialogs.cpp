/*
 * Wraps the platform's print, page-setup and preview dialogs behind one process-wide handler. When
 * a handler is installed, each function gives it the kind of dialog and the printer and returns
 * its answer instead of showing a dialog. SetHandler swaps the handler and returns the previous
 * one, so a caller can put that one back afterwards.
 */
#include "app/shell/PrinterDialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace ll::app {
namespace {

// A function-local static, created on first use and shared by every call and by SetHandler.
CPrinterDialogs::Handler& CurrentHandler() {
    static CPrinterDialogs::Handler handler;
    return handler;
}

} // namespace

bool CPrinterDialogs::Print(QWidget* parent, QPrinter& printer, bool singlePage,
                            const QString& proposedPdf) {
    if (const auto& h = CurrentHandler()) return h(EKind::Print, printer);
    QPrintDialog dlg(&printer, parent);
    // Selection and current-page printing are switched off, leaving all pages or, unless
    // singlePage, a page range.
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Printing into a PDF file is always there: on a machine without a printer it is the only
    // way the dialog can print at all.
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (singlePage) dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The output file field of the platform's dialog, where it has one.
    if (!proposedPdf.isEmpty())
        if (auto* field = dlg.findChild<QLineEdit*>(QStringLiteral("filename")))
            field->setText(QDir::toNativeSeparators(proposedPdf));
    return dlg.exec() == QDialog::Accepted;
}

bool CPrinterDialogs::PageSetup(QWidget* parent, QPrinter& printer) {
    if (const auto& h = CurrentHandler()) return h(EKind::PageSetup, printer);
    QPageSetupDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

bool CPrinterDialogs::Preview(QWidget* parent, QPrinter& printer,
                              const std::function<void(QPrinter&)>& paint) {
    if (const auto& h = CurrentHandler()) {
        // Under a handler, a refusal means no painting. An acceptance runs paint once,
        // synchronously, into the same printer.
        if (!h(EKind::Preview, printer)) return false;
        paint(printer);
        return true;
    }
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("印刷プレビュー"));
    // The preview asks for its pages through paintRequested. The lambda holds paint by reference,
    // which stays valid because exec() blocks until the dialog closes.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
                     [&paint](QPrinter* p) { paint(*p); });
    dlg.resize(900, 650);
    return dlg.exec() == QDialog::Accepted;
}

CPrinterDialogs::Handler CPrinterDialogs::SetHandler(Handler handler) {
    // The old handler is moved out before the new one is moved in, so the caller gets back exactly
    // what was installed, an empty handler included.
    Handler old = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return old;
}

} // namespace ll::app
