// The print and page-setup dialogs go through CPrinterDialogs, so tests can choose a PDF file
// as the printer instead of a dialog.
#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace ll::app {

class CPrinterDialogs {
  public:
    enum class EKind { Print, PageSetup, Preview };
    using Handler = std::function<bool(EKind, QPrinter&)>;

    // Shows the print dialog for the printer; true when the user confirmed. The dialog lists
    // the system's printers and "PDF ファイルに出力" (also when no printer is installed), with
    // proposedPdf in its output file field. A one-page print (singlePage) offers no page range.
    static bool Print(QWidget* parent, QPrinter& printer, bool singlePage = false,
                      const QString& proposedPdf = QString());
    // Shows the page-setup dialog (paper, orientation, margins); true on OK.
    static bool PageSetup(QWidget* parent, QPrinter& printer);
    // Shows the print preview; paint draws the pages into the printer it is given. A test
    // handler that returns true has the pages painted into its printer at once.
    static bool Preview(QWidget* parent, QPrinter& printer,
                        const std::function<void(QPrinter&)>& paint);

    static Handler SetHandler(Handler handler);
};

} // namespace ll::app
