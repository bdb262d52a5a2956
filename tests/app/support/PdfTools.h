// Reading back the PDF files the program prints: page count and size (pdfinfo), words with
// their boxes (pdftotext -bbox), a page's text (pdftotext) and its picture (pdftoppm). The
// tools come with poppler-utils, which the scripts install.
#pragma once

#include "app/shell/PrinterDialogs.h"

#include <QImage>
#include <QList>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtGlobal>

namespace ll::app::test {

// Runs a poppler tool; its standard output, or an empty array (with a warning) when the tool is
// missing or fails.
inline QByteArray RunPdfTool(const QString& name, const QStringList& arguments) {
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty()) {
        qWarning("%s (poppler-utils) is not installed", qPrintable(name));
        return {};
    }
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(name), p.readAllStandardError().constData());
        return {};
    }
    return p.readAllStandardOutput();
}

struct CPdfInfo {
    int pages = 0;
    QSizeF pageSize; // points, of the first page
};

inline CPdfInfo PdfInfo(const QString& path) {
    CPdfInfo info;
    const QString out = QString::fromUtf8(RunPdfTool(QStringLiteral("pdfinfo"), {path}));
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
    if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(out);
    if (size.hasMatch()) info.pageSize = {size.captured(1).toDouble(), size.captured(2).toDouble()};
    return info;
}

// Compatibility forms folded: the PDF's text may give a CJK ideograph as its Kangxi radical
// (the font draws both with one glyph) and half-width kana as full-width.
inline QString Folded(const QString& s) {
    return s.normalized(QString::NormalizationForm_KC);
}

// The text of one page (from 1), folded.
inline QString PdfPageText(const QString& path, int page, bool layout = false) {
    QStringList args{QStringLiteral("-f"),  QString::number(page),  QStringLiteral("-l"),
                     QString::number(page), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (layout) args << QStringLiteral("-layout");
    args << path << QStringLiteral("-");
    return Folded(QString::fromUtf8(RunPdfTool(QStringLiteral("pdftotext"), args)));
}

struct CPdfWord {
    int page = 0; // from 1
    QString text; // folded
    QRectF box;   // points from the page's top left
};

// Every word of the file with its box.
inline QList<CPdfWord> PdfWords(const QString& path) {
    QList<CPdfWord> words;
    QXmlStreamReader xml(RunPdfTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                     QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QStringLiteral("page")) {
            ++page;
        } else if (xml.name() == QStringLiteral("word")) {
            const auto a = xml.attributes();
            CPdfWord w;
            w.page = page;
            const double x0 = a.value(QStringLiteral("xMin")).toDouble();
            const double y0 = a.value(QStringLiteral("yMin")).toDouble();
            const double x1 = a.value(QStringLiteral("xMax")).toDouble();
            const double y1 = a.value(QStringLiteral("yMax")).toDouble();
            w.box = QRectF(QPointF(x0, y0), QPointF(x1, y1));
            w.text = Folded(xml.readElementText());
            words << w;
        }
    }
    return words;
}

// The sizes in points of the fonts the file's text is set in (pdftohtml reports them rounded
// to whole units at its zoom, so the pages are read at three times their size).
inline QList<double> PdfFontSizes(const QString& path) {
    constexpr double kZoom = 3;
    QList<double> sizes;
    QXmlStreamReader xml(
        RunPdfTool(QStringLiteral("pdftohtml"),
                   {QStringLiteral("-xml"), QStringLiteral("-stdout"), QStringLiteral("-i"),
                    QStringLiteral("-q"), QStringLiteral("-zoom"), QString::number(kZoom), path}));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QStringLiteral("fontspec"))
            sizes << xml.attributes().value(QStringLiteral("size")).toDouble() / kZoom;
    return sizes;
}

// The picture of one page (from 1) at dpi dots an inch.
inline QImage PdfPageImage(const QString& path, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    RunPdfTool(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), QStringLiteral("-singlefile"), path, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// The smallest rectangle holding every pixel that is not white.
inline QRect InkBox(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Answers every printer dialog by printing into a PDF file, and keeps the kinds asked for.
class CPrintToPdf {
  public:
    explicit CPrintToPdf(QString path) : path_(std::move(path)) {
        old_ = CPrinterDialogs::SetHandler([this](CPrinterDialogs::EKind kind, QPrinter& p) {
            kinds.push_back(kind);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path_);
            return true;
        });
    }
    ~CPrintToPdf() { CPrinterDialogs::SetHandler(std::move(old_)); }
    CPrintToPdf(const CPrintToPdf&) = delete;
    CPrintToPdf& operator=(const CPrintToPdf&) = delete;
    void SetPath(const QString& path) { path_ = path; }
    QList<CPrinterDialogs::EKind> kinds;

  private:
    QString path_;
    CPrinterDialogs::Handler old_;
};

} // namespace ll::app::test
