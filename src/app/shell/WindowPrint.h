// Printing a window as the user sees it: its picture, as large as the room within the print
// margins of the settings allows, keeping its proportions, centred on one page turned the way
// that suits it. The score sheet and the analysis dialog print this way.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QPixmap;
class QWidget;

namespace ll::app {

class CLinksLedgerApp;

// The room within the margins on the printable area, in printer pixels: the margins
// (hundredths of a millimetre) taken off each side, in integer arithmetic with truncation.
// widthMm/heightMm and widthPx/heightPx describe the printable area.
QRect PrintPictureRect(int widthPx, int heightPx, int widthMm, int heightMm, int marginLeft,
                       int marginRight, int marginTop, int marginBottom);

// The largest rectangle of the picture's proportions within area, centred in it.
QRect FitPicture(const QSize& picture, const QRect& area);

// The window's picture as painted now, at a finer resolution than the screen's so that its
// texts stay sharp on paper. Null when it cannot be made.
QPixmap WindowPicture(QWidget* window);

// Prints the window's picture through the print dialog; subject names the print job and the
// proposed PDF file (the window's title when empty).
void PrintWindow(QWidget* window, CLinksLedgerApp& app, const QString& subject = QString());
// "PDFに保存" of the window's picture: the same page, into a PDF file chosen in a save dialog
// that proposes the subject as its name.
void SaveWindowAsPdf(QWidget* window, CLinksLedgerApp& app, const QString& subject);

} // namespace ll::app
