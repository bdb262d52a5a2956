// The program's one way onto paper. A window that prints describes its pages as a CPrintout;
// these functions put them on a printer through the print dialog (which always offers the
// system's printers and "PDF ファイルに出力"), into the print preview, or into a PDF file
// chosen in a save dialog ("PDFに保存"). Every page lies within the margins of the settings,
// and a printout that cannot start says why in a message.
#pragma once

#include <QPageLayout>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <optional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace ll::app {

class CLinksLedgerApp;

class CPrintout {
  public:
    virtual ~CPrintout() = default;

    // What is printed, in a few words ("ScoreData", "2024-06-15 富士見ヶ丘", "Result"): the
    // name of the print job and of the proposed PDF file.
    virtual QString Subject() const = 0;
    // The folder in which "PDFに保存" proposes the file.
    virtual QString Folder() const = 0;
    // The orientation that suits the pages, given the room within the margins (millimetres)
    // on the paper upright and on its side; std::nullopt keeps the printer's own.
    virtual std::optional<QPageLayout::Orientation> PreferredOrientation(const QSizeF& portrait,
                                                                         const QSizeF& landscape) {
        (void)portrait;
        (void)landscape;
        return std::nullopt;
    }
    // A printout of one page offers no page range in the print dialog.
    virtual bool SinglePage() const { return false; }
    // Lays the pages out for the device; area: the room within the margins, in device pixels
    // from the paper's corner. Returns the number of pages (at least 1).
    virtual int Layout(QPagedPaintDevice& device, const QRect& area) = 0;
    // Paints page `page` (from 0) of the last layout.
    virtual void PaintPage(QPainter& painter, int page) = 0;
};

// The room within the margins (hundredths of a millimetre from each edge of the paper) on a
// paper of paperWidth × paperHeight hundredths of a millimetre shown as widthPx × heightPx
// device pixels, in integer arithmetic with truncation. Empty when the margins leave nothing.
QRect MarginArea(int widthPx, int heightPx, int paperWidth, int paperHeight, int marginLeft,
                 int marginRight, int marginTop, int marginBottom);
// The same for a device's current page and the settings' margins.
QRect MarginArea(const QPagedPaintDevice& device, const CLinksLedgerApp& app);

// A file name made of a subject: the characters file systems refuse (\ / : * ? " < > | and
// control characters) become "_", blanks and dots at the ends go, long subjects are cut.
// An empty result gives "LinksLedger".
QString FileNameOf(const QString& subject);

// Shows the print dialog for the program's printer (which keeps the choice for later prints)
// and prints. False when cancelled or failed (a failure has shown its message).
bool PrintPrintout(QWidget* parent, CLinksLedgerApp& app, CPrintout& printout);
// Shows the print preview of the program's printer; its pages are those that printing makes.
bool PreviewPrintout(QWidget* parent, CLinksLedgerApp& app, CPrintout& printout);
// "PDFに保存": a save dialog proposing the subject's name in the printout's folder, then the
// pages, laid out on the program's paper, into that file. An existing file is replaced only
// once the whole document is written. False when cancelled or failed (after a message).
bool SavePrintoutAsPdf(QWidget* parent, CLinksLedgerApp& app, CPrintout& printout);
// The same into a given file, without the dialog.
bool WritePrintoutPdf(QWidget* parent, CLinksLedgerApp& app, CPrintout& printout,
                      const QString& path);

} // namespace ll::app
