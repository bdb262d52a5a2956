// Printing the checked rounds of the list: pages, header rows and line numbers, into a PDF file.
#include "app/shell/Commands.h"
#include "app/shell/PrinterDialogs.h"
#include "app/shell/RoundListModel.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QPrinter>
#include <QRegularExpression>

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
