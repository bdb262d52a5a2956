/*
 * Maps the face names the program asks for onto ordered lists of families and keeps only the
 * installed ones. Every font starts as a copy of the application font, then gets those families, a
 * style hint and a size when one is given.
 */
#include "app/shell/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace ll::app {
namespace {

// Keeps the installed families of the wanted list, in order; Qt falls back through the list
// for characters the first family lacks.
QStringList Installed(const QStringList& wanted) {
    const QStringList families = QFontDatabase::families();
    QStringList out;
    for (const QString& f : wanted)
        if (families.contains(f, Qt::CaseInsensitive)) out << f;
    return out;
}

// Starting from the application font carries its size and other attributes. When none of the
// wanted families is installed, the application's families stay and only the style hint steers the
// fallback.
QFont Make(const QStringList& wanted, QFont::StyleHint hint, int pixelHeight) {
    QFont f = QApplication::font();
    const QStringList families = Installed(wanted);
    if (!families.isEmpty()) f.setFamilies(families);
    f.setStyleHint(hint);
    if (pixelHeight > 0) f.setPixelSize(pixelHeight);
    return f;
}

// Each list puts its preferred face first, then Japanese-capable faces, and a DejaVu face last.
const QStringList kSans = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic"),
                           QStringLiteral("VL PGothic"), QStringLiteral("DejaVu Sans")};
const QStringList kArial = {QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK JP"),
                            QStringLiteral("DejaVu Sans")};
const QStringList kTimes = {QStringLiteral("Liberation Serif"), QStringLiteral("Noto Serif CJK JP"),
                            QStringLiteral("DejaVu Serif")};
const QStringList kMono = {QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("IPAGothic"),
                           QStringLiteral("VL Gothic"), QStringLiteral("DejaVu Sans Mono")};
const QStringList kCourier = {QStringLiteral("Liberation Mono"),
                              QStringLiteral("Noto Sans Mono CJK JP"),
                              QStringLiteral("DejaVu Sans Mono")};

} // namespace

QFont UiFont(int pixelHeight) {
    return Make(kSans, QFont::SansSerif, pixelHeight);
}

// A point size here, not a pixel height, so 0 goes to Make and the size is set afterwards; 0 or
// less keeps the application font's size.
QFont FixedFont(int pointSize) {
    QFont f = Make(kMono, QFont::TypeWriter, 0);
    f.setFixedPitch(true);
    if (pointSize > 0) f.setPointSize(pointSize);
    return f;
}

// The name is trimmed first. Arial, Times New Roman and the "Courier" prefix, which also matches
// "Courier New", are compared without case; the two Gothic spellings are compared exactly,
// full-width and ASCII.
QFont FaceFont(const QString& designFace, int pixelHeight) {
    const QString face = designFace.trimmed();
    if (face.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        return Make(kArial, QFont::SansSerif, pixelHeight);
    if (face.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) == 0)
        return Make(kTimes, QFont::Serif, pixelHeight);
    if (face.startsWith(QStringLiteral("Courier"), Qt::CaseInsensitive)) {
        QFont f = Make(kCourier, QFont::TypeWriter, pixelHeight);
        f.setFixedPitch(true);
        return f;
    }
    if (face == QStringLiteral("ＭＳ ゴシック") || face == QStringLiteral("MS Gothic")) {
        QFont f = Make(kMono, QFont::TypeWriter, pixelHeight);
        f.setFixedPitch(true);
        return f;
    }
    // "MS UI Gothic" and any unknown name end here with the dialog font.
    return UiFont(pixelHeight);
}

} // namespace ll::app
