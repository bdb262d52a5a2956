/*
 * Prints or saves as PDF a picture of a window on one page. PrintWindow and SaveWindowAsPdf take
 * the picture through TakePicture and WindowPicture, then wrap it in a CWindowPrintout and pass it
 * to the shared print or PDF path. The printout first reports the orientation in which the picture
 * comes out larger. Layout then fits the picture into the area it is given, and PaintPage draws it
 * there, so Layout has to run before PaintPage or nothing is drawn.
 */
#include "app/shell/WindowPrint.h"

#include "app/shell/LinksLedgerApp.h"
#include "app/shell/Messages.h"
#include "app/shell/Printing.h"
#include "app/shell/TextViewer.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ll::app {
namespace {

// One page holding the picture.
class CWindowPrintout : public CPrintout {
  public:
    CWindowPrintout(QPixmap picture, QString subject, QString folder)
        : picture_(std::move(picture)), subject_(std::move(subject)), folder_(std::move(folder)) {}

    QString Subject() const override { return subject_; }
    QString Folder() const override { return folder_; }
    bool SinglePage() const override { return true; }

    // The orientation in which the picture comes out larger.
    std::optional<QPageLayout::Orientation> PreferredOrientation(const QSizeF& portrait,
                                                                 const QSizeF& landscape) override {
        // The device-independent size equals the window's size in window pixels, because
        // WindowPicture sets the pixel ratio. Example: for 800x600, portrait room 180x270 scales
        // by min(0.225, 0.45) = 0.225 and landscape room 270x180 by min(0.3375, 0.3) = 0.3, so
        // Landscape wins.
        const QSizeF size = picture_.deviceIndependentSize();
        // An empty picture gives no preference, and the orientation is left to the caller.
        if (size.isEmpty()) return std::nullopt;
        auto scale = [&](const QSizeF& room) {
            return std::min(room.width() / size.width(), room.height() / size.height());
        };
        // On equal scales, Portrait is chosen.
        return scale(landscape) > scale(portrait) ? QPageLayout::Landscape : QPageLayout::Portrait;
    }

    int Layout(QPagedPaintDevice&, const QRect& area) override {
        // The target rectangle is kept for PaintPage; it is empty when the picture or the area is
        // empty.
        target_ = FitPicture(picture_.deviceIndependentSize().toSize(), area);
        return 1;
    }

    void PaintPage(QPainter& painter, int) override {
        // An empty target (no Layout yet, or nothing to fit) draws nothing.
        if (target_.isEmpty()) return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target_, picture_);
    }

  private:
    QPixmap picture_;
    QString subject_;
    QString folder_;
    QRect target_;
};

QString SubjectOf(QWidget* window, const QString& subject) {
    return subject.isEmpty() ? window->windowTitle() : subject;
}

} // namespace

QRect PrintPictureRect(int widthPx, int heightPx, int widthMm, int heightMm, int marginLeft,
                       int marginRight, int marginTop, int marginBottom) {
    // The margins are in hundredths of a millimetre, so the millimetre sizes are scaled by 100 to
    // match them. The 64-bit products keep margin times pixels from overflowing int. Example:
    // widthPx 4800, widthMm 200 gives xs 20000, and a 1000 left margin gives x = 1000*4800/20000 =
    // 240.
    const std::int64_t xs = std::int64_t{widthMm} * 100;
    const std::int64_t ys = std::int64_t{heightMm} * 100;
    // A zero or negative physical size gives an empty rectangle rather than a division by zero.
    if (xs <= 0 || ys <= 0) return {};
    const auto x = static_cast<int>(marginLeft * std::int64_t{widthPx} / xs);
    // The width is the room left after both margins, e.g. (20000-1000-1000)*4800/20000 = 4320
    // pixels.
    const auto w = static_cast<int>((xs - marginRight - marginLeft) * widthPx / xs);
    const auto y = static_cast<int>(marginTop * std::int64_t{heightPx} / ys);
    const auto h = static_cast<int>((ys - marginBottom - marginTop) * heightPx / ys);
    return {x, y, w, h};
}

QRect FitPicture(const QSize& picture, const QRect& area) {
    if (picture.isEmpty() || area.isEmpty()) return {};
    // Example: a picture of 800x600 in area (100,50,1000,1000) scales to 1000x750, so the result
    // is (100,175,1000,750), with the 250 spare rows split evenly above and below.
    const QSize size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    return {area.x() + (area.width() - size.width()) / 2,
            area.y() + (area.height() - size.height()) / 2, size.width(), size.height()};
}

QPixmap WindowPicture(QWidget* window) {
    if (window == nullptr) return {};
    const QSize size = window->size();
    if (size.isEmpty()) return {};
    // Three device pixels to a window pixel (about 300 dpi on A4), fewer for a huge window.
    constexpr double kMostPixels = 40e6;
    const double area = double(size.width()) * size.height();
    // The ratio is capped so the pixmap holds at most about 40 million pixels. Example: a 1000x800
    // window gives sqrt(50) ≈ 7.07, clamped to 3, so the pixmap is 3000x2400. A 4000x3000 window
    // gives sqrt(3.33) ≈ 1.83. The floor of 1 means very large windows are never rendered below
    // screen size.
    const double ratio = std::clamp(std::sqrt(kMostPixels / area), 1.0, 3.0);
    QPixmap picture((QSizeF(size) * ratio).toSize());
    if (picture.isNull()) return {};
    // With this ratio the pixmap paints in window coordinates, so render draws the window at its
    // own size and the extra device pixels give the finer detail.
    picture.setDevicePixelRatio(ratio);
    // A new QPixmap's contents are undefined, so it is filled with the window's background colour
    // before the window and its children are rendered over it.
    picture.fill(window->palette().window().color());
    window->render(&picture, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

namespace {

// The picture of the window, or the message that it could not be taken.
std::optional<QPixmap> TakePicture(QWidget* window) {
    QPixmap picture = WindowPicture(window);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        // Any failure to make the picture is reported to the user here, so both callers simply
        // return.
        CMessages::Show(window, EMsgIcon::Error, QStringLiteral("エラー：画面を取り込めません。"));
        return std::nullopt;
    }
    return picture;
}

} // namespace

void PrintWindow(QWidget* window, CLinksLedgerApp& app, const QString& subject) {
    if (!window) return;
    const auto picture = TakePicture(window);
    if (!picture) return;
    // The printout is named by the subject (the window title when empty) and proposes the
    // program's output folder.
    CWindowPrintout printout(*picture, SubjectOf(window, subject), OutputFolder(app));
    PrintPrintout(window, app, printout);
}

void SaveWindowAsPdf(QWidget* window, CLinksLedgerApp& app, const QString& subject) {
    if (!window) return;
    const auto picture = TakePicture(window);
    if (!picture) return;
    CWindowPrintout printout(*picture, SubjectOf(window, subject), OutputFolder(app));
    SavePrintoutAsPdf(window, app, printout);
}

} // namespace ll::app
