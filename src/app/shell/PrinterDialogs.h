// The print and page-setup dialogs go through CPrinterDialogs, so tests can choose a PDF file
// as the printer instead of a dialog.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace ll::app {

class CPrinterDialogs {
  public:
    enum class EKind { Print, PageSetup, Preview };
    using Handler = std::function<bool(EKind, QPrinter&)>;

    // Shows the print dialog for the printer; true when the user confirmed. A one-page picture
    // print (pictureOnly) hides printing to a file, page ranges and the selection.
    static bool Print(QWidget* parent, QPrinter& printer, bool pictureOnly = false);
    // Shows the page-setup dialog (paper, orientation, margins); true on OK.
    static bool PageSetup(QWidget* parent, QPrinter& printer);
    // Shows the print preview; paint draws the pages into the printer it is given. A test
    // handler that returns true has the pages painted into its printer at once.
    static bool Preview(QWidget* parent, QPrinter& printer,
                        const std::function<void(QPrinter&)>& paint);

    static Handler SetHandler(Handler handler);
};

} // namespace ll::app
