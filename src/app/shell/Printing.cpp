/*
 * Puts a CPrintout onto a printer, into the print preview or into a PDF file. Each entry point
 * runs inside Guarded, which turns an exception into an error message. It picks the orientation
 * the printout prefers for the room the settings' margins leave, asks through CPrinterDialogs or
 * CFileChooser, and hands the device to Render. Render measures the margin area with MarginArea,
 * lets the printout lay itself out, then paints the chosen pages, one per device page. On the
 * shared printer a preferred orientation is put back afterwards, while the dialog's other choices
 * stay.
 */
#include "app/shell/Printing.h"

#include "app/shell/FileChooser.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/Messages.h"
#include "app/shell/PrinterDialogs.h"
#include "app/shell/WaitCursor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <new>

namespace ll::app {
namespace {

const char* const kPdfFilter = "PDFﾌｧｲﾙ(*.pdf)|*.pdf|すべてのﾌｧｲﾙ(*.*)|*.*||";
const char* const kCannotCreate = "ファイルを作成出来ません!!";
const char* const kCannotStart = "印刷を開始できません。";

QString NoAreaText() {
    return QStringLiteral("余白が大きすぎるため、印刷する場所がありません。\n"
                          "ページ設定で余白を小さくしてください。");
}

QString CannotCreateText(const QString& path, const QString& reason) {
    return QString::fromUtf8(kCannotCreate) + QStringLiteral("\n\n") +
           QDir::toNativeSeparators(path) + QStringLiteral("\n") + reason;
}

// Why a PDF file could not be started: the file system's own reason, found by opening the file
// the way the writer does (without emptying a file that is there).
QString PdfFailure(const QString& path) {
    // A PDF printer with no file name cannot be probed, so the message says the name is missing.
    if (path.isEmpty())
        return QString::fromUtf8(kCannotStart) +
               QStringLiteral("\n\n出力するファイルの名前が指定されていません。");
    const bool existed = QFileInfo::exists(path);
    QFile f(path);
    QString reason;
    // ReadWrite opens or creates the file without truncating it, so an existing file keeps its
    // content while the probe finds out why it cannot be written.
    if (!f.open(QIODevice::ReadWrite)) {
        reason = f.errorString();
    } else {
        f.close();
        // A file created only by the probe is removed again. A file that was there before is kept.
        if (!existed) QFile::remove(path);
        // When the file opens here, the failure lay in writing itself, and only a general reason
        // is left to give.
        reason = QStringLiteral("ファイルに書き込めませんでした。");
    }
    return CannotCreateText(path, reason);
}

// Why a printer could not be started.
QString PrinterFailure(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return PdfFailure(printer.outputFileName());
    const QString name = printer.printerName();
    // An empty name or an invalid printer is taken as no printer installed. Otherwise the named
    // printer is reported as not answering.
    if (name.isEmpty() || !printer.isValid())
        return QString::fromUtf8(kCannotStart) +
               QStringLiteral("\n\nプリンターがインストールされていません。印刷ダイアログで"
                              "「PDF ファイルに出力」を選ぶか、「PDFに保存」を使ってください。");
    return QString::fromUtf8(kCannotStart) +
           QStringLiteral("\n\nプリンター「%1」が応答しません。プリンターの接続と"
                          "印刷システムの状態を確認してください。")
               .arg(name);
}

// The room within the settings' margins on a paper of this size and orientation, in mm.
QSizeF AreaMm(const QPageSize& size, QPageLayout::Orientation orientation,
              const CLinksLedgerApp& app) {
    // The margins are kept in hundredths of a millimetre, hence the division by 100. A4 (210 × 297
    // mm) with 1500 on every side gives 180 × 267 mm upright and 267 × 180 mm on its side.
    const QSizeF paper = size.size(QPageSize::Millimeter);
    const bool upright = orientation == QPageLayout::Portrait;
    const double w = upright ? paper.width() : paper.height();
    const double h = upright ? paper.height() : paper.width();
    const auto& s = app.Settings().setting;
    return {w - (s.marginLeft + s.marginRight) / 100.0, h - (s.marginTop + s.marginBottom) / 100.0};
}

// The orientation the printout asks for on this paper, if any.
std::optional<QPageLayout::Orientation> Preferred(CPrintout& printout, const QPageSize& size,
                                                  const CLinksLedgerApp& app) {
    return printout.PreferredOrientation(AreaMm(size, QPageLayout::Portrait, app),
                                         AreaMm(size, QPageLayout::Landscape, app));
}

// Lays the printout out on the device and paints pages first..last (1-based; 0 for all).
// Any failure shows its reason; false then.
bool Render(QWidget* parent, QPagedPaintDevice& device, const CLinksLedgerApp& app,
            CPrintout& printout, int fromPage, int toPage, const QPrinter* printer) {
    const QRect area = MarginArea(device, app);
    if (area.isEmpty()) {
        CMessages::Error(parent, NoAreaText());
        return false;
    }
    // Long lists take a while to lay out and paint; messages come without the wait cursor.
    std::optional<CWaitCursor> wait(std::in_place);
    // A printout that reports zero or fewer pages is still treated as one page.
    const int pages = std::max(1, printout.Layout(device, area));
    // fromPage and toPage are 1-based with 0 for open; they become 0-based indices clamped to the
    // page count. Example with 5 pages: a range of 2..9 paints indices 1 to 4, and a range of 7..9
    // gives first 6 > last 4 and the warning.
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = toPage > 0 ? std::min(pages, toPage) - 1 : pages - 1;
    if (first > last) {
        wait.reset();
        CMessages::Warning(
            parent, QStringLiteral("指定されたページはありません (全 %1 ページ)。").arg(pages));
        return false;
    }
    QPainter painter;
    // begin() is where a printer or the PDF writer actually starts the job. A failure here is
    // explained through the printer when there is one, or generically for the PDF writer, whose
    // file was already opened.
    if (!painter.begin(&device)) {
        wait.reset();
        CMessages::Error(parent,
                         printer ? PrinterFailure(*printer) : QString::fromUtf8(kCannotStart));
        return false;
    }
    for (int page = first; page <= last; ++page) {
        // The device starts on its first page; each later page needs newPage(). On a refusal the
        // painter is ended before the message.
        if (page > first && !device.newPage()) {
            painter.end();
            wait.reset();
            CMessages::Error(parent, QString::fromUtf8(kCannotStart));
            return false;
        }
        // save/restore keeps one page's pen, transform and clipping from reaching the next page.
        painter.save();
        printout.PaintPage(painter, page);
        painter.restore();
    }
    // end() reports whether the device finished the job, and that becomes the result.
    return painter.end();
}

// Runs a print command; a failure on the way (memory ran out, or any other exception) is
// reported instead of leaving the event handler that started it.
template <typename F> bool Guarded(QWidget* parent, F&& run) {
    QString failure;
    try {
        // std::bad_alloc is caught before the general case so running out of memory gets its own
        // plain message; any other std::exception shows its what() text.
        return run();
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("メモリが足りないため印刷を中止しました。");
    } catch (const std::exception& e) {
        failure = QStringLiteral("印刷を中止しました: ") + QString::fromUtf8(e.what());
    }
    // Every override cursor still set is popped, so the error box appears with the normal cursor.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    CMessages::Error(parent, failure);
    return false;
}

// The PDF file the print dialog proposes: the subject's name, in the folder of the last PDF
// printed or else the printout's folder.
QString ProposedPdf(const QPrinter& printer, const CPrintout& printout) {
    QString folder = printout.Folder();
    const QString last = printer.outputFileName();
    // The last output file counts only if its folder still exists; otherwise the printout's own
    // folder is used.
    if (!last.isEmpty() && QFileInfo(QFileInfo(last).absolutePath()).isDir())
        folder = QFileInfo(last).absolutePath();
    return QDir(folder).filePath(FileNameOf(printout.Subject()) + QStringLiteral(".pdf"));
}

} // namespace

// The products are taken in 64 bits because margin × pixels can pass the int range at high
// resolutions. Example: paper 21000 × 29700 with 1500 margins, shown as 2480 × 3508 px, gives x =
// 1500·2480/21000 = 177, width = 18000·2480/21000 = 2125, y = 177, height = 26700·3508/29700 =
// 3153.
QRect MarginArea(int widthPx, int heightPx, int paperWidth, int paperHeight, int marginLeft,
                 int marginRight, int marginTop, int marginBottom) {
    const std::int64_t w = paperWidth, h = paperHeight;
    // A zero or negative size would divide by zero or mean nothing, so it yields the empty
    // rectangle.
    if (w <= 0 || h <= 0 || widthPx <= 0 || heightPx <= 0) return {};
    const auto x = static_cast<int>(marginLeft * std::int64_t{widthPx} / w);
    const auto y = static_cast<int>(marginTop * std::int64_t{heightPx} / h);
    // w is 64-bit, so the whole width and height expressions are computed in 64 bits before the
    // cast.
    const auto width = static_cast<int>((w - marginLeft - marginRight) * widthPx / w);
    const auto height = static_cast<int>((h - marginTop - marginBottom) * heightPx / h);
    // Margins that together reach the paper's size leave no width or height. Negative left or top
    // margins give the empty rectangle as well.
    if (width <= 0 || height <= 0 || marginLeft < 0 || marginTop < 0) return {};
    return {x, y, width, height};
}

QRect MarginArea(const QPagedPaintDevice& device, const CLinksLedgerApp& app) {
    const QPageLayout layout = device.pageLayout();
    // fullRect ignores the layout's own margins, so the settings' margins are measured from the
    // paper's edge. The millimetres are scaled by 100 to match the hundredths the settings keep.
    const QRectF mm = layout.fullRect(QPageLayout::Millimeter);
    // The page in pixels at the device's logical DPI, the units Layout and PaintPage receive.
    const QRect px = layout.fullRectPixels(device.logicalDpiX());
    const auto& s = app.Settings().setting;
    return MarginArea(px.width(), px.height(), qRound(mm.width() * 100), qRound(mm.height() * 100),
                      s.marginLeft, s.marginRight, s.marginTop, s.marginBottom);
}

QString FileNameOf(const QString& subject) {
    QString name;
    for (const QChar c : subject) {
        const bool refused =
            c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("\\/:*?\"<>|").contains(c);
        name += refused ? QLatin1Char('_') : c;
    }
    constexpr int kLongest = 100;
    // The cut to 100 characters comes before the trimming, so a cut that ends in a blank or dot is
    // trimmed further.
    if (name.size() > kLongest) name.truncate(kLongest);
    // Leading and trailing blanks and dots go. A subject made only of these leaves nothing and
    // falls back to the program's name.
    while (!name.isEmpty() && (name.front().isSpace() || name.front() == QLatin1Char('.')))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back().isSpace() || name.back() == QLatin1Char('.')))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("LinksLedger") : name;
}

bool PrintPrintout(QWidget* parent, CLinksLedgerApp& app, CPrintout& printout) {
    return Guarded(parent, [&] {
        QPrinter& printer = app.Printer();
        const QPageLayout::Orientation keep = printer.pageLayout().orientation();
        // The preference is judged on the printer's paper size before the dialog opens, so the
        // dialog opens already showing that orientation.
        const auto preferred = Preferred(printout, printer.pageLayout().pageSize(), app);
        if (preferred) printer.setPageOrientation(*preferred);
        printer.setDocName(QStringLiteral("LinksLedger - ") + printout.Subject());
        // Range and from/to are reset each time, so a page range from an earlier job is not
        // offered again.
        printer.setPrintRange(QPrinter::AllPages);
        printer.setFromTo(0, 0);
        bool done = false;
        if (CPrinterDialogs::Print(parent, printer, printout.SinglePage(),
                                   ProposedPdf(printer, printout))) {
            int from = 0, to = 0;
            // Only an explicit page range is passed on; every other choice prints all pages (0,
            // 0).
            if (printer.printRange() == QPrinter::PageRange) {
                from = printer.fromPage();
                to = printer.toPage();
            }
            // The pages are placed from the paper's corner, within the settings' margins.
            printer.setFullPage(true);
            done = Render(parent, printer, app, printout, from, to, &printer);
        }
        // A printout that asked for its own orientation leaves the printer's as it was.
        if (preferred) printer.setPageOrientation(keep);
        return done;
    });
}

bool PreviewPrintout(QWidget* parent, CLinksLedgerApp& app, CPrintout& printout) {
    return Guarded(parent, [&] {
        QPrinter& printer = app.Printer();
        const QPageLayout::Orientation keep = printer.pageLayout().orientation();
        const auto preferred = Preferred(printout, printer.pageLayout().pageSize(), app);
        if (preferred) printer.setPageOrientation(*preferred);
        printer.setDocName(QStringLiteral("LinksLedger - ") + printout.Subject());
        printer.setFullPage(true);
        // The preview may ask for its pages more than once. Each time, full-page mode is set and
        // the printout is laid out afresh. Render's result is not used here, since Render has
        // already shown any failure.
        const bool shown = CPrinterDialogs::Preview(parent, printer, [&](QPrinter& p) {
            p.setFullPage(true);
            Render(parent, p, app, printout, 0, 0, &p);
        });
        if (preferred) printer.setPageOrientation(keep);
        return shown;
    });
}

bool SavePrintoutAsPdf(QWidget* parent, CLinksLedgerApp& app, CPrintout& printout) {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Save;
    req.caption = QStringLiteral("PDFに保存");
    // Unlike printing, the proposal here is always in the printout's folder, not in the folder of
    // the last PDF.
    req.initialPath =
        QDir(printout.Folder()).filePath(FileNameOf(printout.Subject()) + QStringLiteral(".pdf"));
    req.filter = QString::fromUtf8(kPdfFilter);
    req.defaultSuffix = QStringLiteral("pdf");
    // No value means the save dialog was cancelled.
    const auto chosen = CFileChooser::Choose(parent, req);
    if (!chosen) return false;
    return WritePrintoutPdf(parent, app, printout, *chosen);
}

bool WritePrintoutPdf(QWidget* parent, CLinksLedgerApp& app, CPrintout& printout,
                      const QString& path) {
    return Guarded(parent, [&] {
        // Written beside the target and renamed over it once complete, so a failure leaves a
        // file of that name as it was.
        QSaveFile file(path);
        // A failure to open is reported with the file system's reason before anything is drawn.
        if (!file.open(QIODevice::WriteOnly)) {
            CMessages::Error(parent, CannotCreateText(path, file.errorString()));
            return false;
        }
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("LinksLedger"));
        writer.setTitle(printout.Subject());
        // MarginArea and Layout then work in pixels of this resolution, which gives fine placement
        // of text and lines.
        writer.setResolution(1200);
        // A copy of the printer's layout, so the PDF follows the page setup without changing the
        // printer.
        QPageLayout layout = app.Printer().pageLayout();
        if (const auto preferred = Preferred(printout, layout.pageSize(), app))
            layout.setOrientation(*preferred);
        // Full-page mode with no margins puts the origin at the paper's corner, where MarginArea
        // measures the settings' margins from.
        layout.setMode(QPageLayout::FullPageMode);
        layout.setMargins(QMarginsF());
        writer.setPageLayout(layout);
        const bool painted = Render(parent, writer, app, printout, 0, 0, nullptr);
        if (!painted) {
            // The temporary file is discarded, so an existing target stays as it was.
            file.cancelWriting();
            return false;
        }
        // commit() can still fail when the finished file cannot take the target's place; the
        // reason is shown.
        if (!file.commit()) {
            CMessages::Error(parent, CannotCreateText(path, file.errorString()));
            return false;
        }
        return true;
    });
}

} // namespace ll::app
