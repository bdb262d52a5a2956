// Printing the checked rounds of the list: pages, header rows and line numbers, into a PDF file.
#include "app/shell/Commands.h"
#include "app/shell/PrinterDialogs.h"
#include "app/shell/RoundListModel.h"
#include "core/roundlist/ColumnTable.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// Number of pages of a PDF file written by Qt.
int PdfPages(const QString& path) {
    const QByteArray pdf = CAppFixture::ReadBytes(path);
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// Compatibility forms folded: the PDF's text may give a CJK ideograph as its Kangxi radical
// (the font draws both with one glyph) and half-width kana as full-width.
QString Folded(const QString& s) {
    return s.normalized(QString::NormalizationForm_KC);
}

// The text of one page of a PDF file (pdftotext from poppler-utils, installed by the scripts),
// folded.
QString PdfPageText(const QString& path, int page) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        qWarning("pdftotext (poppler-utils) is not installed");
        return {};
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                   QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return Folded(QString::fromUtf8(p.readAllStandardOutput()));
}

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
    QList<CPrinterDialogs::EKind> kinds;

  private:
    QString path_;
    CPrinterDialogs::Handler old_;
};

} // namespace

class PrintTest : public QObject {
    Q_OBJECT
  private slots:
    void printsOnlyCheckedLinesNumberedFromOne() {
        CAppFixture f;
        CGolfDoc doc;
        for (int i = 0; i < 300; ++i) {
            CScore r = ll::test::MakeRound(
                2023, 1 + i % 12, 1 + i % 28, "印刷テストコース",
                {ll::test::MakeHalf("ＯＵＴ", ll::test::Nine(4), ll::test::Nine(5))});
            doc.InsertRoundByDate(r);
        }
        const QString path = f.Path("p.lld");
        CAppFixture::WriteDataFile(path, doc);
        QVERIFY(f.Start({path}));
        // Uncheck the first 100 lines by hand.
        for (int row = 0; row < 100; ++row)
            f.View().Model()->setData(f.View().Model()->index(row, 0), Qt::Unchecked,
                                      Qt::CheckStateRole);

        const QString pdf = f.Path("list.pdf");
        CPrintToPdf printer(pdf);
        f.Frame().RunCommand(cmd::kFilePrint);
        QCOMPARE(printer.kinds.size(), 1);
        QVERIFY(QFileInfo::exists(pdf));

        // The file holds the pages the view laid out.
        const auto laid = f.View().PrintPages(f.View().PrintedRowsPerPage());
        QVERIFY(laid.size() >= 2);
        QCOMPARE(PdfPages(pdf), static_cast<int>(laid.size()));
        int total = 0;
        QStringList header;
        for (int c = 0; c < f.View().Model()->columnCount(); ++c)
            header << f.View().Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        for (const auto& page : laid) {
            QCOMPARE(page.front(), header);
            total += static_cast<int>(page.size()) - 1;
        }
        QCOMPARE(total, 200);
        QCOMPARE(laid[0][1][0], QStringLiteral("   1"));
        QCOMPARE(laid.back().back()[0], QStringLiteral(" 200"));
        QCOMPARE(header.front(), QStringLiteral("No"));
        // The first printed line is the first checked line of the list.
        QCOMPARE(laid[0][1][1], f.View().Model()->index(100, 1).data().toString());
    }

    // A logbook of the sample's size on A4 landscape with the default margins and columns:
    // several pages of legible text, the header row on every page, the cells' texts in the
    // file.
    void sampleSizedListPrintsLegiblyOverSeveralPages() {
        CAppFixture f;
        CGolfDoc doc;
        const char* courses[] = {"富士見ヶ丘カントリー倶楽部", "みどり野ゴルフクラブ",
                                 "North Ridge Links"};
        for (int i = 0; i < 150; ++i) {
            CScore r = ll::test::MakeRound(
                2021 + i / 50, 1 + i % 12, 1 + i % 28, courses[i % 3],
                {ll::test::MakeHalf("ＯＵＴ", ll::test::Nine(4), ll::test::Nine(4 + i % 3)),
                 ll::test::MakeHalf("ＩＮ", ll::test::Nine(4), ll::test::Nine(5))});
            doc.InsertRoundByDate(r);
        }
        const QString path = f.Path("sample.lld");
        CAppFixture::WriteDataFile(path, doc);
        QVERIFY(f.Start({path}));
        QPrinter& printer = f.app->Printer();
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);

        const QString pdf = f.Path("sample.pdf");
        CPrintToPdf answer(pdf);
        f.Frame().RunCommand(cmd::kFilePrint);
        const auto laid = f.View().PrintPages(f.View().PrintedRowsPerPage());
        QVERIFY2(laid.size() > 1, "150 lines fit on one page: the text is too small to read");
        QCOMPARE(PdfPages(pdf), static_cast<int>(laid.size()));
        // A legible size: the font's em at least 4 points (the faulty printout had about 2).
        const double points = f.View().PrintedFontPixelSize() * 72.0 / printer.resolution();
        QVERIFY2(points >= 4.0, qPrintable(QString::number(points)));

        for (int page = 1; page <= static_cast<int>(laid.size()); ++page) {
            const QString text = PdfPageText(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("日付")), qPrintable(QString::number(page)));
            QVERIFY(text.contains(QStringLiteral("コース")));
            QVERIFY(text.contains(Folded(QStringLiteral("ﾊﾟｯﾄ"))));
        }
        // The first line of the second page: its number, date and course are in that page's text.
        const QStringList line = laid[1][1];
        const int dateCol = 1, courseCol = 2;
        QCOMPARE(f.View().Model()->KindAt(dateCol), int(kColDate));
        QCOMPARE(f.View().Model()->KindAt(courseCol), int(kColCourse));
        const QString second = PdfPageText(pdf, 2);
        QVERIFY2(second.contains(line[dateCol]), qPrintable(line[dateCol]));
        QVERIFY2(second.contains(Folded(line[courseCol])), qPrintable(line[courseCol]));
        QVERIFY(second.contains(line[0].trimmed()));
    }

    void nothingCheckedPrintsOneHeaderPage() {
        CAppFixture f;
        CGolfDoc doc;
        doc.InsertRoundByDate(ll::test::MakeRound(
            2023, 3, 3, "一件",
            {ll::test::MakeHalf("ＯＵＴ", ll::test::Nine(4), ll::test::Nine(5))}));
        const QString path = f.Path("one.lld");
        CAppFixture::WriteDataFile(path, doc);
        QVERIFY(f.Start({path}));
        f.Frame().RunCommand(cmd::kCheckOff);
        const QString pdf = f.Path("empty.pdf");
        CPrintToPdf printer(pdf);
        f.Frame().RunCommand(cmd::kFilePrintPreview);
        QCOMPARE(printer.kinds, QList<CPrinterDialogs::EKind>{CPrinterDialogs::EKind::Preview});
        QCOMPARE(PdfPages(pdf), 1);
        const auto laid = f.View().PrintPages(30);
        QCOMPARE(laid.size(), std::size_t(1));
        QCOMPARE(laid[0].size(), std::size_t(1));
    }

    void pageSetupStoresTheMargins() {
        CAppFixture f;
        QVERIFY(f.Start());
        QMarginsF shown;
        auto old = CPrinterDialogs::SetHandler([&](CPrinterDialogs::EKind kind, QPrinter& p) {
            if (kind != CPrinterDialogs::EKind::PageSetup) return false;
            shown = p.pageLayout().margins(QPageLayout::Millimeter);
            p.setPageMargins(QMarginsF(10, 12.5, 20, 7), QPageLayout::Millimeter);
            return true;
        });
        f.Frame().RunCommand(cmd::kFilePageSetup);
        CPrinterDialogs::SetHandler(std::move(old));
        QCOMPARE(shown, QMarginsF(15, 15, 15, 15));
        const auto& s = f.app->Settings().setting;
        QCOMPARE(s.marginLeft, 1000);
        QCOMPARE(s.marginTop, 1250);
        QCOMPARE(s.marginRight, 2000);
        QCOMPARE(s.marginBottom, 700);
    }

    void pageArithmetic() {
        QCOMPARE(CGolfView::PageCount(10, 0), 1);
        QCOMPARE(CGolfView::PageCount(10, 9), 1);
        QCOMPARE(CGolfView::PageCount(10, 10), 2);
        QCOMPARE(CGolfView::PageCount(2, 3), 3);
        QCOMPARE(CGolfView::RowsPerPage(100, 20), 5);
        QCOMPARE(CGolfView::RowsPerPage(10, 20), 2); // never fewer than a header and a line
    }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
