#include "app/shell/WindowPrint.h"

#include "app/shell/LinksLedgerApp.h"
#include "app/shell/Messages.h"
#include "app/shell/PrinterDialogs.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

#include <cstdint>

namespace ll::app {

QRect PrintPictureRect(int widthPx, int heightPx, int widthMm, int heightMm, int marginLeft,
                       int marginRight, int marginTop, int marginBottom) {
    const std::int64_t xs = std::int64_t{widthMm} * 100;
    const std::int64_t ys = std::int64_t{heightMm} * 100;
    if (xs <= 0 || ys <= 0) return {};
    const auto x = static_cast<int>(marginLeft * std::int64_t{widthPx} / xs);
    const auto w = static_cast<int>((xs - marginRight - marginLeft) * widthPx / xs);
    const auto y = static_cast<int>(marginTop * std::int64_t{heightPx} / ys);
    const auto h = static_cast<int>((ys - marginBottom - marginTop) * heightPx / ys);
    return {x, y, w, h};
}

void PrintWindow(QWidget* window, CLinksLedgerApp& app) {
    if (!window) return;
    // The window as painted now, at the screen's pixel density.
    const QPixmap picture = window->grab();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        CMessages::Show(window, EMsgIcon::Error, QStringLiteral("エラー：画面を取り込めません。"));
        return;
    }
    QPrinter& printer = app.Printer();
    if (!CPrinterDialogs::Print(window, printer, true)) return;

    // The margins count from the paper's edges.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("LinksLedger"));
    printer.setFromTo(0, 0);
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const auto& s = app.Settings().setting;
    const QRect target =
        PrintPictureRect(printer.width(), printer.height(), printer.widthMM(), printer.heightMM(),
                         s.marginLeft, s.marginRight, s.marginTop, s.marginBottom);
    if (target.width() > 0 && target.height() > 0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture);
    }
    painter.end();
}

} // namespace ll::app
