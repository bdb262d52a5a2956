// Printing: the round list's pages, the score sheet's and the analysis dialog's pictures, the
// print dialog without a printer, "PDFに保存" and failures, all read back from PDF files.
#include "app/analysis/Analyze.h"
#include "app/entry/Sheet.h"
#include "app/shell/Commands.h"
#include "app/shell/ListPrint.h"
#include "app/shell/PrinterDialogs.h"
#include "app/shell/Printing.h"
#include "app/shell/RoundListModel.h"
#include "app/shell/WindowPrint.h"
#include "core/roundlist/ColumnTable.h"
#include "support/AppFixture.h"
#include "support/Builders.h"
#include "support/PdfTools.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// A data file of `count` rounds on three courses, two halves each.
QString WriteRounds(CAppFixture& f, const QString& name, int count) {
    // Each round's date comes from its index: the year is 2021 + i / 50, the month 1 + i % 12 and
    // the day 1 + i % 28, so i = 55 gives 2022-08-28 on the second course. Within one year's fifty
    // rounds no two dates repeat, because the month and day cycles only meet again after 84
    // rounds. The rounds are inserted by date before the file is written.
    CGolfDoc doc;
    const char* courses[] = {"富士見ヶ丘カントリー倶楽部", "みどり野ゴルフクラブ",
                             "North Ridge Links"};
    for (int i = 0; i < count; ++i) {
        // The first half's second nine cycles through 4, 5 and 6 with the index, so neighbouring
        // rounds do not print identical scores. With twelve rounds, the third-earliest is
        // 2021-03-03 on North Ridge Links, the subject the window test expects.
        CScore r = ll::test::MakeRound(
            2021 + i / 50, 1 + i % 12, 1 + i % 28, courses[i % 3],
            {ll::test::MakeHalf("ＯＵＴ", ll::test::Nine(4), ll::test::Nine(4 + i % 3)),
             ll::test::MakeHalf("ＩＮ", ll::test::Nine(4), ll::test::Nine(5))});
        doc.InsertRoundByDate(r);
    }
    const QString path = f.Path(name);
    CAppFixture::WriteDataFile(path, doc);
    return path;
}

// Reads every column's horizontal display header from the view's model, in column order. The tests
// compare this list with each laid-out page's first row and index it by column position.
QStringList Header(CAppFixture& f) {
    QStringList header;
    for (int c = 0; c < f.View().Model()->columnCount(); ++c)
        header << f.View().Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return header;
}

// The words of one page.
QList<CPdfWord> OnPage(const QList<CPdfWord>& words, int page) {
    QList<CPdfWord> out;
    for (const CPdfWord& w : words)
        if (w.page == page) out << w;
    return out;
}

// The texts of every page of a PDF file.
QStringList PageTexts(const QString& pdf) {
    QStringList texts;
    // Pages are numbered from 1 up to PdfInfo's count, one text per page in order. Comparing two
    // of these lists therefore checks both the page count and every page's text.
    for (int page = 1, n = PdfInfo(pdf).pages; page <= n; ++page)
        texts << PdfPageText(pdf, page);
    return texts;
}

// The share of the room within the default 15 mm margins that a page's drawing covers, and
// where its middle lies against the page's middle, from a picture of the page.
struct CCoverage {
    // Ink box area over the room inside the margins; this can exceed 1 if the drawing spreads into
    // the margins.
    double share = 0;
    QPointF offsetMm;
    bool landscape = false;
};

// Rasterises only page 1 at 60 dpi, so one millimetre is 60 / 25.4 ≈ 2.36 pixels. On an A4
// landscape page about 701 pixels wide, the room is about 701 − 70.9 ≈ 630 pixels across. The
// offset subtracts the page centre from the ink box's centre and divides by pixels per millimetre.
CCoverage Coverage(const QString& pdf) {
    constexpr int kDpi = 60;
    const QImage page = PdfPageImage(pdf, 1, kDpi);
    CCoverage c;
    // A page that cannot be rendered yields a share of 0, so every coverage check on it fails
    // instead of reading a null image.
    if (page.isNull()) return c;
    const double mm = kDpi / 25.4;
    const QRect ink = InkBox(page);
    const double roomW = page.width() - 2 * 15 * mm, roomH = page.height() - 2 * 15 * mm;
    c.share = double(ink.width()) * ink.height() / (roomW * roomH);
    c.offsetMm = (QPointF(ink.center()) - QPointF(page.width(), page.height()) / 2) / mm;
    c.landscape = page.width() > page.height();
    return c;
}

} // namespace

// Each slot builds its own CAppFixture, so no settings, printer changes or queued file answers
// carry over from one test to the next.
class PrintTest : public QObject {
    Q_OBJECT
  private slots:
    // 300 rounds with the first 100 lines unchecked, so exactly 200 lines should print, numbered 1
    // to 200 and not by their list positions.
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
        // The PDF answerer records in kinds each printer dialog it answers. One recorded kind
        // after the print command means exactly one dialog was raised.
        CPrintToPdf printer(pdf);
        f.Frame().RunCommand(cmd::kFilePrint);
        QCOMPARE(printer.kinds.size(), 1);
        QVERIFY(QFileInfo::exists(pdf));

        // The file holds the pages the view laid out: each stretch of lines once for every
        // set of columns across.
        const auto laid = f.View().PrintPages(f.View().PrintedRowsPerPage());
        QVERIFY(laid.size() >= 2);
        const auto& groups = f.View().LastPrintLayout().columnGroups;
        QCOMPARE(PdfInfo(pdf).pages, static_cast<int>(laid.size() * groups.size()));
        int total = 0;
        const QStringList header = Header(f);
        for (const auto& page : laid) {
            QCOMPARE(page.front(), header);
            // Subtracts one row per page for the header.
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
    // text of at least 7 points, the columns that do not fit continued on following pages
    // with the date and course repeated, the header row, the title line and "n / N" on every
    // page.
    void sampleSizedListPrintsLegiblyOverSeveralPages() {
        CAppFixture f;
        // With 150 rounds, i / 50 gives one year each for 2021, 2022 and 2023.
        QVERIFY(f.Start({WriteRounds(f, QStringLiteral("sample.lld"), 150)}));
        QPrinter& printer = f.app->Printer();
        // The program's printer starts as A4 landscape. The page-count and size checks below
        // depend on this default.
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);

        const QString pdf = f.Path("sample.pdf");
        CPrintToPdf answer(pdf);
        f.Frame().RunCommand(cmd::kFilePrint);
        // An empty message list means the print raised no error box.
        QVERIFY(f.messages.shown.isEmpty());
        const auto laid = f.View().PrintPages(f.View().PrintedRowsPerPage());
        const CListPrintLayout& layout = f.View().LastPrintLayout();
        QVERIFY2(laid.size() > 1, "150 lines fit on one page: the text is too small to read");
        QVERIFY2(layout.columnGroups.size() > 1, "the default columns should not fit at 7 pt");
        const CPdfInfo info = PdfInfo(pdf);
        QCOMPARE(info.pages, layout.pages);
        QCOMPARE(info.pages, static_cast<int>(laid.size() * layout.columnGroups.size()));
        // A4 landscape in points is 297 × 72 / 25.4 ≈ 841.9 wide and 210 × 72 / 25.4 ≈ 595.3 high,
        // allowed within one point.
        QVERIFY(qAbs(info.pageSize.width() - 841.9) < 1 &&
                qAbs(info.pageSize.height() - 595.3) < 1);
        // Converts the layout's font pixels to points as pixels × 72 / resolution; for example,
        // 117 pixels at 1200 dpi is 7.02 points and passes.
        QVERIFY(layout.fontPixels * 72.0 / layout.resolution >= 7.0);

        // No glyph below 7 points anywhere.
        const QList<double> sizes = PdfFontSizes(pdf);
        QVERIFY(!sizes.isEmpty());
        for (double size : sizes)
            QVERIFY2(size >= 7.0, qPrintable(QString::number(size)));
        const QList<CPdfWord> words = PdfWords(pdf);
        QVERIFY(!words.isEmpty());
        // A second check besides the font sizes: each extracted word's box must also be at least 7
        // points tall.
        for (const CPdfWord& w : words)
            QVERIFY2(w.box.height() >= 7.0, qPrintable(w.text));

        const QStringList header = Header(f);
        for (int page = 1; page <= info.pages; ++page) {
            const QString text = PdfPageText(pdf, page);
            const QString where = QString::number(page);
            // The header of the page's own columns; date and course on every page.
            const auto& group =
                layout.columnGroups[std::size_t(page - 1) % layout.columnGroups.size()];
            for (int pos : group)
                QVERIFY2(text.contains(Folded(header[pos])), qPrintable(where + header[pos]));
            QVERIFY2(text.contains(QStringLiteral("日付")), qPrintable(where));
            QVERIFY2(text.contains(QStringLiteral("コース")), qPrintable(where));
            // Title line and footer.
            QVERIFY2(text.contains(QStringLiteral("sample.lld")), qPrintable(where));
            QVERIFY2(text.contains(QStringLiteral("印刷日 2024-06-15")), qPrintable(where));
            // The footer reads page number, slash, total; for example, page 2 of 6 prints "2 / 6".
            QVERIFY2(text.contains(QStringLiteral("%1 / %2").arg(page).arg(info.pages)),
                     qPrintable(where));
        }
        // Every shown column is printed on some page across.
        std::vector<bool> printed(std::size_t(header.size()), false);
        for (const auto& group : layout.columnGroups)
            for (int pos : group)
                printed[std::size_t(pos)] = true;
        QVERIFY(std::all_of(printed.begin(), printed.end(), [](bool b) { return b; }));

        // The first line of the second stretch of lines: its number, date and course are on
        // that stretch's first page.
        const QStringList line = laid[1][1];
        // Confirms that positions 1 and 2 really are the date and course kinds before they are
        // used as cell indexes.
        const int dateCol = 1, courseCol = 2;
        QCOMPARE(f.View().Model()->KindAt(dateCol), int(kColDate));
        QCOMPARE(f.View().Model()->KindAt(courseCol), int(kColCourse));
        // The second stretch's first page comes right after one page per column group; with 3
        // groups, that is page 4.
        const QString second = PdfPageText(pdf, int(layout.columnGroups.size()) + 1);
        QVERIFY2(second.contains(line[dateCol]), qPrintable(line[dateCol]));
        QVERIFY2(second.contains(Folded(line[courseCol])), qPrintable(line[courseCol]));
        // The line number's padding spaces are trimmed before it is searched for.
        QVERIFY(second.contains(line[0].trimmed()));
    }

    // Header cells are grey; a blank lies between every cell's frame and its text.
    void headerCellsAreGreyAndTextsKeepOffTheFrames() {
        CAppFixture f;
        QVERIFY(f.Start({WriteRounds(f, QStringLiteral("grey.lld"), 20)}));
        const QString pdf = f.Path("grey.pdf");
        CPrintToPdf answer(pdf);
        f.Frame().RunCommand(cmd::kFilePrint);
        // At 200 dpi a PDF point is 200 / 72 ≈ 2.78 pixels, the factor used to map word boxes onto
        // the rendered image.
        constexpr int kDpi = 200;
        const QImage page = PdfPageImage(pdf, 1, kDpi);
        QVERIFY(!page.isNull());
        const double px = kDpi / 72.0; // pixels a point
        const QList<CPdfWord> words = OnPage(PdfWords(pdf), 1);
        // Returns a default word with empty text when nothing matches; the first check in the loop
        // turns that into a failure named after the word.
        auto find = [&](const QString& text) {
            for (const CPdfWord& w : words)
                if (w.text == text) return w;
            return CPdfWord{};
        };
        // Two header texts and two body cells of the first round, 2021-01-01 on the first course,
        // so both header and body cells are probed.
        const struct {
            QString word;
            bool header;
        } cases[] = {{QStringLiteral("日付"), true},
                     {QStringLiteral("コース"), true},
                     {QStringLiteral("2021-01-01"), false},
                     {Folded(QStringLiteral("富士見ヶ丘カントリー倶楽部")), false}};
        for (const auto& c : cases) {
            const CPdfWord w = find(c.word);
            QVERIFY2(!w.text.isEmpty(), qPrintable(c.word));
            // Probes along one pixel row through the word's vertical middle.
            const int y = qRound(w.box.center().y() * px);
            // Walk left from the text to the frame: background all the way, at least a
            // point of it.
            const int start = qRound(w.box.left() * px) - 2;
            int x = start;
            auto dark = [&](int at) { return qGray(page.pixel(at, y)) < 128; };
            while (x > 0 && !dark(x))
                --x;
            // The blank must span at least one point; round(2.78) means at least 3 pixels.
            QVERIFY2(start - x >= qRound(1.0 * px), qPrintable(c.word));
            // Samples halfway across the blank. Header cells need a grey between 171 and 234,
            // while body cells must be almost white, above 245.
            const int gray = qGray(page.pixel((x + start) / 2 + 1, y));
            if (c.header)
                QVERIFY2(gray > 170 && gray < 235, qPrintable(c.word + QString::number(gray)));
            else
                QVERIFY2(gray > 245, qPrintable(c.word + QString::number(gray)));
        }
    }

    // Printing, the preview and "PDFに保存" make the same pages.
    void previewAndPdfShowExactlyThePrintedPages() {
        CAppFixture f;
        QVERIFY(f.Start({WriteRounds(f, QStringLiteral("same.lld"), 80)}));
        const QString printed = f.Path("printed.pdf"), previewed = f.Path("preview.pdf");
        CPrintToPdf answer(printed);
        f.Frame().RunCommand(cmd::kFilePrint);
        // Redirects the same answerer so the preview writes a second file, and its kinds list
        // keeps growing across both commands.
        answer.SetPath(previewed);
        f.Frame().RunCommand(cmd::kFilePrintPreview);
        QCOMPARE(answer.kinds, (QList<CPrinterDialogs::EKind>{CPrinterDialogs::EKind::Print,
                                                              CPrinterDialogs::EKind::Preview}));

        const QString saved = f.Path("out/list.pdf");
        // Creates the out folder first; otherwise the save would fail for a missing folder, as
        // failuresSayWhy shows.
        QDir(f.dir.path()).mkpath(QStringLiteral("out"));
        // The queued answer is what the stubbed file dialog returns; requests records what the
        // program asked the dialog for.
        f.files.answers.push_back(saved);
        QAction* save = f.Frame().Action(cmd::kFileSavePdf);
        QVERIFY(save && save->isVisible());
        QCOMPARE(save->text(), QStringLiteral("PDFに保存(&D)..."));
        save->trigger();
        // The count is still two after the save, so "PDFに保存" raised no printer dialog.
        QCOMPARE(answer.kinds.size(), 2); // no print dialog for the PDF
        QCOMPARE(f.files.requests.size(), 1);
        const CFileRequest& req = f.files.requests[0];
        QCOMPARE(req.kind, CFileRequest::EKind::Save);
        // The proposed name comes from same.lld: same folder, same base name, suffix pdf.
        QCOMPARE(req.initialPath, f.Path("same.pdf")); // beside the data file, named after it
        QCOMPARE(req.defaultSuffix, QStringLiteral("pdf"));

        const QStringList pages = PageTexts(printed);
        QVERIFY(pages.size() > 1);
        // Page-by-page text equality across print, preview and save; the page size of the saved
        // file is checked separately below.
        QCOMPARE(PageTexts(previewed), pages);
        QCOMPARE(PageTexts(saved), pages);
        QCOMPARE(PdfInfo(saved).pageSize, PdfInfo(printed).pageSize);
        QVERIFY(f.messages.shown.isEmpty());
    }

    // A single round that the check-off command unchecks, so there are no printed lines, only
    // headers.
    void nothingCheckedPrintsTheHeaderRowOnly() {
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
        // One page down, as many across as the columns need.
        QCOMPARE(PdfInfo(pdf).pages, int(f.View().LastPrintLayout().columnGroups.size()));
        // Any row count gives a single page holding just the header row, since no line is checked.
        const auto laid = f.View().PrintPages(30);
        QCOMPARE(laid.size(), std::size_t(1));
        QCOMPARE(laid[0].size(), std::size_t(1));
        QVERIFY(PdfPageText(pdf, 1).contains(QStringLiteral("日付")));
        QVERIFY(!PdfPageText(pdf, 1).contains(QStringLiteral("2023-03-03")));
    }

    // Each row gives column widths, the positions that repeat, the page width and the expected
    // groups. For example, in the second row the first group fills 5 + 10 + 20 + 30 = 65 of 70.
    // The later groups hold the repeated 10 + 20 plus one 30-wide column each, 60 in all.
    void columnsContinueOnFollowingPages_data() {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("repeat"); // positions that repeat
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<QList<int>>>("groups");
        QTest::newRow("all fit") << QList<int>{10, 20, 30} << QList<int>{1} << 60
                                 << QList<QList<int>>{{0, 1, 2}};
        QTest::newRow("date and course repeated")
            << QList<int>{5, 10, 20, 30, 30, 30} << QList<int>{1, 2} << 70
            << QList<QList<int>>{{0, 1, 2, 3}, {1, 2, 4}, {1, 2, 5}};
        // The repeated column 3 has not been printed in the first group, so the second group takes
        // it in position order: 10 + 30 + 10 fills exactly 50, which shows a group may fill the
        // width exactly.
        QTest::newRow("a repeated column not yet printed comes in its place")
            << QList<int>{10, 30, 30, 10, 30} << QList<int>{0, 3} << 50
            << QList<QList<int>>{{0, 1}, {0, 2, 3}, {0, 3, 4}};
        // Repeating column 0 beside any other column would need 80 of 60, so columns 1 and 2 each
        // stand alone without it.
        QTest::newRow("no room beside the repeated columns")
            << QList<int>{40, 40, 40} << QList<int>{0} << 60 << QList<QList<int>>{{0}, {1}, {2}};
        // Column 1 alone exceeds the width, so it gets its own group, and neither neighbour can
        // join it.
        QTest::newRow("a column wider than the page stands alone")
            << QList<int>{10, 200, 10} << QList<int>{} << 50 << QList<QList<int>>{{0}, {1}, {2}};
        // No columns still yield one empty group, not an empty list.
        QTest::newRow("no columns") << QList<int>{} << QList<int>{} << 50 << QList<QList<int>>{{}};
    }
    void columnsContinueOnFollowingPages() {
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, repeat);
        QFETCH(int, page);
        QFETCH(QList<QList<int>>, groups);
        // Turns the repeat positions into one flag per column; every position must be smaller than
        // the number of widths.
        std::vector<bool> flags(std::size_t(widths.size()), false);
        for (int p : repeat)
            flags[std::size_t(p)] = true;
        const auto got =
            SplitPrintColumns(std::vector<int>(widths.begin(), widths.end()), flags, page);
        QList<QList<int>> out;
        for (const auto& g : got)
            out << QList<int>(g.begin(), g.end());
        QCOMPARE(out, groups);
    }

    // The score sheet and the analysis dialog print their picture as large as the margins
    // allow, centred, on the page turned the way that suits it; "PDFに保存" proposes the
    // window's subject as the file name.
    void windowPicturesFillThePage() {
        CAppFixture f;
        QVERIFY(f.Start({WriteRounds(f, QStringLiteral("w.lld"), 12)}));
        // The third round of the twelve, 2021-03-03 on North Ridge Links, which the sheet's
        // expected subject names.
        CScore round = f.Doc().rounds[2];
        CSheet sheet(*f.app, round, true, &f.Frame());
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        CAnalyze analysis(*f.app, &f.Frame());
        analysis.show();
        QVERIFY(QTest::qWaitForWindowExposed(&analysis));
        analysis.ShowItem(1, 0);

        // Print and PDF buttons are found by object name, and each window's subject is the
        // expected PDF file name.
        const struct {
            QDialog* window;
            const char* print;
            const char* pdf;
            QString subject;
        } cases[] = {
            {&sheet, "print", "savePdf", QStringLiteral("2021-03-03 North Ridge Links")},
            {&analysis, "printButton", "savePdfButton", QStringLiteral("スコアの推移-ｸﾞﾗﾌ")},
        };
        for (const auto& c : cases) {
            const QString printed = f.Path(c.subject + QStringLiteral(" printed.pdf"));
            CPrintToPdf answer(printed);
            QTest::mouseClick(c.window->findChild<QPushButton*>(c.print), Qt::LeftButton);
            QCOMPARE(answer.kinds.size(), 1);
            // Queues the save dialog's answer before the click, because the button asks for the
            // file at once.
            f.files.answers.push_back(f.Path(c.subject + QStringLiteral(".pdf")));
            auto* pdfButton = c.window->findChild<QPushButton*>(c.pdf);
            QVERIFY(pdfButton);
            QVERIFY(pdfButton->text().startsWith(QStringLiteral("PDFに保存(&")));
            QTest::mouseClick(pdfButton, Qt::LeftButton);
            // Still one dialog: saving a window's PDF does not pass through the printer dialog.
            QCOMPARE(answer.kinds.size(), 1);
            QCOMPARE(QFileInfo(f.files.requests.last().initialPath).fileName(),
                     c.subject + QStringLiteral(".pdf"));
            // The proposed file lies in the fixture's folder, beside the data file.
            QCOMPARE(QFileInfo(f.files.requests.last().initialPath).absolutePath(), f.dir.path());
            // Both the printed and the saved file must be one landscape page, covered at least
            // half, and centred within 3 mm.
            for (const QString& pdf : {printed, f.Path(c.subject + QStringLiteral(".pdf"))}) {
                QCOMPARE(PdfInfo(pdf).pages, 1);
                const CCoverage cover = Coverage(pdf);
                QVERIFY2(cover.share >= 0.5, qPrintable(pdf + QString::number(cover.share)));
                QVERIFY2(cover.landscape, qPrintable(pdf));
                QVERIFY2(qAbs(cover.offsetMm.x()) < 3 && qAbs(cover.offsetMm.y()) < 3,
                         qPrintable(pdf));
            }
        }
        // The program's printer keeps its own orientation for the list.
        QCOMPARE(f.app->Printer().pageLayout().orientation(), QPageLayout::Landscape);
        QVERIFY(f.messages.shown.isEmpty());

        // The PDF buttons' mnemonics (the sheet's Alt+D is its date's).
        const struct {
            QDialog* window;
            Qt::Key key;
        } keys[] = {{&sheet, Qt::Key_E}, {&analysis, Qt::Key_D}};
        for (const auto& k : keys) {
            k.window->activateWindow();
            QApplication::setActiveWindow(k.window);
            QVERIFY(QTest::qWaitForWindowActive(k.window));
            // Counts the requests first; QTRY_COMPARE waits because the key's action may run only
            // after events are processed.
            const auto asked = f.files.requests.size();
            QTest::keyClick(k.window, k.key, Qt::AltModifier);
            QTRY_COMPARE(f.files.requests.size(), asked + 1);
            QCOMPARE(f.files.requests.last().caption, QStringLiteral("PDFに保存"));
        }
    }

    // A tall window goes on an upright page, a wide one on its side.
    void pictureTakesTheOrientationThatFitsIt_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("landscape");
        // 500 × 300 is wider than tall and should lie landscape; 260 × 520 should stay upright.
        QTest::newRow("wide") << QSize(500, 300) << true;
        QTest::newRow("tall") << QSize(260, 520) << false;
    }
    void pictureTakesTheOrientationThatFitsIt() {
        QFETCH(QSize, size);
        QFETCH(bool, landscape);
        CAppFixture f;
        QVERIFY(f.Start());
        // The printer is set to portrait first, so a wide window coming out landscape proves the
        // picture picks its own orientation. The final check shows the printer setting is
        // restored.
        f.app->Printer().setPageOrientation(QPageLayout::Portrait);
        QDialog dlg(&f.Frame());
        dlg.resize(size);
        dlg.show();
        const QString pdf = f.Path("window.pdf");
        CPrintToPdf answer(pdf);
        PrintWindow(&dlg, *f.app, QStringLiteral("窓"));
        const CCoverage cover = Coverage(pdf);
        QCOMPARE(cover.landscape, landscape);
        QVERIFY2(cover.share >= 0.5, qPrintable(QString::number(cover.share)));
        QCOMPARE(f.app->Printer().pageLayout().orientation(), QPageLayout::Portrait);
    }

    // With no printer installed, the real print dialog offers "PDF ファイルに出力" with the
    // proposed file name, and printing there writes the file. The score sheet's print is the
    // one that offered nothing before.
    void printDialogOffersPdfOutput() {
        CAppFixture f;
        QVERIFY(f.Start({WriteRounds(f, QStringLiteral("d.lld"), 3)}));
        CSheet sheet(*f.app, f.Doc().rounds[0], true, &f.Frame());
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        const QString pdf = f.Path("from dialog.pdf");
        QString proposed, entry;
        bool entryCurrent = false;
        // Handles the next dialog that opens: anything but a print dialog is rejected. The print
        // dialog is switched to its last printer entry with the test's file name and accepted.
        OnNextDialog([&](QDialog* d) {
            auto* dlg = qobject_cast<QPrintDialog*>(d);
            if (!dlg) {
                d->reject();
                return;
            }
            // Looks up the dialog's printer list and file-name field by object name. If either is
            // missing, the dialog is rejected, so the file checks below fail instead of the test
            // waiting on the dialog.
            auto* printers = dlg->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = dlg->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (!printers || !file) {
                dlg->reject();
                return;
            }
            // PDF output is the last entry; with no printer it is the one chosen.
            entry = printers->itemText(printers->count() - 1);
            entryCurrent = printers->currentIndex() == printers->count() - 1;
            printers->setCurrentIndex(printers->count() - 1);
            proposed = file->text();
            file->setText(pdf);
            dlg->accept();
        });
        QTest::mouseClick(sheet.findChild<QPushButton*>(QStringLiteral("print")), Qt::LeftButton);
        // The entry's text depends on the dialog's language, so both the English and the Japanese
        // wording are accepted.
        QVERIFY2(entry == QStringLiteral("Print to File (PDF)") ||
                     entry == QStringLiteral("PDF ファイルに出力"),
                 qPrintable(entry));
        // Only on a machine without printers must PDF output already be the selected entry.
        if (QPrinterInfo::availablePrinterNames().isEmpty()) QVERIFY(entryCurrent);
        // The proposal is the sheet's subject, its first round's date and course, in the data
        // file's folder; separators are normalised before comparing.
        QCOMPARE(QDir::fromNativeSeparators(proposed),
                 f.Path("2021-01-01 富士見ヶ丘カントリー倶楽部.pdf"));
        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(PdfInfo(pdf).pages, 1);
    }

    // A print that cannot start says why, and writes nothing.
    void failuresSayWhy() {
        CAppFixture f;
        QVERIFY(f.Start({WriteRounds(f, QStringLiteral("x.lld"), 5)}));
        // A PDF file in a folder that is not there.
        const QString missing = f.Path("no such folder/list.pdf");
        {
            CPrintToPdf answer(missing);
            f.Frame().RunCommand(cmd::kFilePrint);
        }
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Error);
        QVERIFY(f.messages.shown[0].text.startsWith(QStringLiteral("ファイルを作成出来ません!!")));
        // The error names the path with the platform's native separators.
        QVERIFY(f.messages.shown[0].text.contains(QDir::toNativeSeparators(missing)));
        f.files.answers.push_back(missing);
        // The save command gets the same missing path and must report it too, with no file
        // created.
        f.Frame().RunCommand(cmd::kFileSavePdf);
        QCOMPARE(f.messages.shown.size(), 2);
        QVERIFY(f.messages.shown[1].text.contains(QDir::toNativeSeparators(missing)));
        QVERIFY(!QFileInfo::exists(missing));

        // Margins that leave no room on the paper.
        f.app->Settings().setting.marginLeft = 30000;
        const QString pdf = f.Path("margins.pdf");
        {
            CPrintToPdf answer(pdf);
            f.Frame().RunCommand(cmd::kFilePrint);
        }
        QCOMPARE(f.messages.shown.size(), 3);
        QVERIFY(f.messages.shown[2].text.contains(QStringLiteral("余白")));
        QVERIFY(!QFileInfo::exists(pdf));

        // A failed "PDFに保存" leaves a file of that name as it was.
        CAppFixture::WriteBytes(f.Path("keep.pdf"), "old");
        f.files.answers.push_back(f.Path("keep.pdf"));
        f.Frame().RunCommand(cmd::kFileSavePdf);
        QCOMPARE(f.messages.shown.size(), 4);
        QCOMPARE(CAppFixture::ReadBytes(f.Path("keep.pdf")), QByteArray("old"));
    }

    // Forbidden file-name characters and the tab become underscores, and spaces and dots are
    // trimmed from both ends. An empty subject gets a fixed default name, and 150 characters are
    // cut to 100.
    void fileNamesFromSubjects_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("2024-06-15 富士見")
                               << QStringLiteral("2024-06-15 富士見");
        QTest::newRow("refused characters") << QStringLiteral("a/b\\c:d*e?f\"g<h>i|j\tk")
                                            << QStringLiteral("a_b_c_d_e_f_g_h_i_j_k");
        QTest::newRow("ends trimmed") << QStringLiteral(" .名前. ") << QStringLiteral("名前");
        QTest::newRow("empty") << QString() << QStringLiteral("LinksLedger");
        QTest::newRow("long") << QString(150, QChar(0x3042)) << QString(100, QChar(0x3042));
    }
    void fileNamesFromSubjects() {
        QFETCH(QString, subject);
        QFETCH(QString, name);
        QCOMPARE(FileNameOf(subject), name);
    }

    void pageSetupStoresTheMargins() {
        CAppFixture f;
        QVERIFY(f.Start());
        QMarginsF shown;
        // SetHandler returns the previous handler, which is restored right after the command. The
        // handler handles only the page-setup kind and returns false for every other kind.
        auto old = CPrinterDialogs::SetHandler([&](CPrinterDialogs::EKind kind, QPrinter& p) {
            if (kind != CPrinterDialogs::EKind::PageSetup) return false;
            shown = p.pageLayout().margins(QPageLayout::Millimeter);
            p.setPageMargins(QMarginsF(10, 12.5, 20, 7), QPageLayout::Millimeter);
            return true;
        });
        f.Frame().RunCommand(cmd::kFilePageSetup);
        CPrinterDialogs::SetHandler(std::move(old));
        // The page setup opens on the default 15 mm on all four sides, in the order left, top,
        // right, bottom.
        QCOMPARE(shown, QMarginsF(15, 15, 15, 15));
        const auto& s = f.app->Settings().setting;
        // 10, 12.5, 20 and 7 mm are stored as 1000, 1250, 2000 and 700 hundredths of a millimetre.
        QCOMPARE(s.marginLeft, 1000);
        QCOMPARE(s.marginTop, 1250);
        QCOMPARE(s.marginRight, 2000);
        QCOMPARE(s.marginBottom, 700);
    }

    void pageArithmetic() {
        // The expectations fit one header row per page: with 10 rows, 9 lines fit, so 0 or 9 lines
        // take one page and 10 take two. Two rows leave one line per page, so 3 lines take 3
        // pages.
        QCOMPARE(CGolfView::PageCount(10, 0), 1);
        QCOMPARE(CGolfView::PageCount(10, 9), 1);
        QCOMPARE(CGolfView::PageCount(10, 10), 2);
        QCOMPARE(CGolfView::PageCount(2, 3), 3);
        // 100 units over 20 per row gives 5 rows, while 10 over 20 is raised to the minimum of 2.
        QCOMPARE(CGolfView::RowsPerPage(100, 20), 5);
        QCOMPARE(CGolfView::RowsPerPage(10, 20), 2); // never fewer than a header and a line
    }
};

// Creates the application object that the windows and dialogs need and runs every private slot as
// a test.
QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
