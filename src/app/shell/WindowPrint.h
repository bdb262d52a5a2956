// Printing a window as the user sees it: its picture, stretched into the print margins of the
// settings, on one page. The score sheet and the analysis dialog print this way.
#pragma once

#include <QRect>

class QWidget;

namespace ll::app {

class CLinksLedgerApp;

// The target rectangle on the printable area, in printer pixels: the margins (hundredths of a
// millimetre) taken off each side, in integer arithmetic with truncation. widthMm/heightMm
// and widthPx/heightPx describe the printable area.
QRect PrintPictureRect(int widthPx, int heightPx, int widthMm, int heightMm, int marginLeft,
                       int marginRight, int marginTop, int marginBottom);

// Grabs the window, asks for the printer (the program's current printer, which keeps the
// choice for later prints) and prints the picture on one page of a document "LinksLedger".
void PrintWindow(QWidget* window, CLinksLedgerApp& app);

} // namespace ll::app
