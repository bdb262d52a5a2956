// The viewer of the text files the program writes, output paths and failed writes.
#include "app/shell/TextViewer.h"
#include "app/shell/QtText.h"
#include "app/shell/TextPrint.h"
#include "support/AppFixture.h"
#include "support/PdfTools.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// "成績ｼｰﾄ" / "ABC  12" / "ﾎﾟｲﾝﾄ：１２" in CP932 with CR LF, as the reports write them.
const QByteArray kSjisFile = QByteArray::fromHex("90ac90d1bcb0c40d0a") + "ABC  12\r\n" +
                             QByteArray::fromHex("cedfb2ddc48146825082510d0a");

CTextViewer* OpenViewer(CAppFixture& f) {
    const auto viewers = f.Frame().findChildren<CTextViewer*>();
    return viewers.isEmpty() ? nullptr : viewers.last();
}

// A report of `count` lines, each exactly 80 columns wide with full-width, half-width kana
// and ASCII text, as CP932 with CR LF; the lines are returned in `lines`.
QByteArray WideReport(int count, QStringList& lines) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QString line = QStringLiteral("%1 成績ｼｰﾄ ﾎﾟｲﾝﾄ：１２ 富士見ヶ丘 Score").arg(i + 1, 4);
        while (CTextPrintout::Columns(line) < 77)
            line += QLatin1Char(i % 2 ? '-' : '=');
        line += QStringLiteral("END");
        lines << line;
        bytes += QByteArray::fromStdString(Sjis(line)) + "\r\n";
    }
    return bytes;
}

// The lines of a page text, blanks folded, empty ones left out.
QStringList TextLines(const QString& text) {
    QStringList out;
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty()) out << l.simplified();
    return out;
}

} // namespace

class TextViewerTest : public QObject {
    Q_OBJECT
  private slots:
    void relativeNamesResolveAgainstTheDataFileFolder() {
        CAppFixture f;
        QVERIFY(f.Start());
        const QString docs = f.env.documents;
        // A new document: the Documents folder.
        QCOMPARE(ResolveOutputPath(*f.app, QStringLiteral("Result.txt")),
                 docs + QStringLiteral("/Result.txt"));
        QCOMPARE(ResolveOutputPath(*f.app, QStringLiteral("sub/../R.txt")),
                 docs + QStringLiteral("/R.txt"));
        // An opened data file: its folder; an absolute name stays as it is.
        QDir(f.dir.path()).mkpath(QStringLiteral("data"));
        CAppFixture::WriteDataFile(f.Path("data/s.lld"), CGolfDoc());
        QVERIFY(f.Frame().OpenDocumentFile(f.Path("data/s.lld")));
        QCOMPARE(ResolveOutputPath(*f.app, QStringLiteral("Round.txt")), f.Path("data/Round.txt"));
        QCOMPARE(ResolveOutputPath(*f.app, f.Path("elsewhere/x.txt")), f.Path("elsewhere/x.txt"));
    }

    void viewerShowsDecodedTextInAlignedFixedPitch() {
        CAppFixture f;
        QVERIFY(f.Start());
        const QString path = f.Path("Result.txt");
        CAppFixture::WriteBytes(path, kSjisFile);
        ShowTextFile(&f.Frame(), *f.app, path);
        CTextViewer* v = OpenViewer(f);
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->Text(), QStringLiteral("成績ｼｰﾄ\nABC  12\nﾎﾟｲﾝﾄ：１２\n"));
        // Full-width characters take two columns, half-width kana one: the byte layouts line up.
        const QFontMetrics fm(v->Editor()->font());
        QVERIFY(fm.horizontalAdvance('1') > 0);
        QCOMPARE(fm.horizontalAdvance(QStringLiteral("１")), 2 * fm.horizontalAdvance('1'));
        QCOMPARE(fm.horizontalAdvance(QStringLiteral("ﾎﾟｲﾝﾄ：１２")),
                 fm.horizontalAdvance(QStringLiteral("ABCDE:12345")));
        // The file is only read.
        QCOMPARE(CAppFixture::ReadBytes(path), kSjisFile);
        // Written again and shown again: one window, with the new text.
        CAppFixture::WriteBytes(path, "new\r\n");
        ShowTextFile(&f.Frame(), *f.app, path);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.Frame().findChildren<CTextViewer*>().size(), 1);
        v = OpenViewer(f);
        QCOMPARE(v->Text(), QStringLiteral("new\n"));
        v->close();
        QVERIFY(OpenViewer(f) == nullptr || !OpenViewer(f)->isVisible());
    }

    void findSaveAsAndOpenElsewhere() {
        CAppFixture f;
        QVERIFY(f.Start());
        const QString path = f.Path("Round.txt");
        CAppFixture::WriteBytes(path, kSjisFile);
        ShowTextFile(&f.Frame(), *f.app, path);
        CTextViewer* v = OpenViewer(f);
        QVERIFY(v);
        QVERIFY(QTest::qWaitForWindowExposed(v));

        // Ctrl+F, the text, Enter: the found text is selected; a missing text says so.
        QTest::keyClick(v->Editor(), Qt::Key_F, Qt::ControlModifier);
        auto* find = v->findChild<QLineEdit*>("find");
        QVERIFY(find->isVisible());
        QVERIFY(find->hasFocus());
        TypeText(find, QStringLiteral("ﾎﾟｲﾝﾄ"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(v->Editor()->textCursor().selectedText(), QStringLiteral("ﾎﾟｲﾝﾄ"));
        QCOMPARE(v->Editor()->textCursor().blockNumber(), 2);
        find->setText(QStringLiteral("ない文字"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(v->findChild<QLabel*>("findStatus")->text(), QStringLiteral("見つかりません"));
        QCOMPARE(v->Editor()->textCursor().selectedText(), QStringLiteral("ﾎﾟｲﾝﾄ"));

        // Save as copies the file's own bytes, not the decoded text.
        f.files.answers.push_back(f.Path("copy.txt"));
        QTest::mouseClick(v->findChild<QPushButton*>("saveAs"), Qt::LeftButton);
        QCOMPARE(f.files.requests.last().kind, CFileRequest::EKind::Save);
        QCOMPARE(CAppFixture::ReadBytes(f.Path("copy.txt")), kSjisFile);

        // The desktop's own application gets the file itself.
        QTest::mouseClick(v->findChild<QPushButton*>("openExternally"), Qt::LeftButton);
        QCOMPARE(f.shell.opened.size(), 1);
        QCOMPARE(f.shell.opened[0], QUrl::fromLocalFile(path));
        QVERIFY(f.messages.shown.isEmpty());
        v->close();
    }

    void sizeIsKeptForTheNextViewer() {
        CAppFixture f;
        QVERIFY(f.Start());
        const QString path = f.Path("a.txt");
        CAppFixture::WriteBytes(path, "x\r\n");
        ShowTextFile(&f.Frame(), *f.app, path);
        CTextViewer* v = OpenViewer(f);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        v->resize(640, 420);
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ShowTextFile(&f.Frame(), *f.app, path);
        v = OpenViewer(f);
        QVERIFY(v);
        QCOMPARE(v->size(), QSize(640, 420));
        v->close();
    }

    void unwritablePathShowsPathAndReasonAndKeepsTheOldFile() {
        CAppFixture f;
        QVERIFY(f.Start());
        // A "folder" that is a file cannot be written into, whoever runs the test.
        CAppFixture::WriteBytes(f.Path("plain"), "keep");
        const QString bad = f.Path("plain/Result.txt");
        QVERIFY(!WriteOutputFile(&f.Frame(), bad, "new bytes"));
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Error);
        QVERIFY(f.messages.shown[0].text.startsWith(QStringLiteral("ファイルを作成出来ません!!")));
        QVERIFY(f.messages.shown[0].text.contains(QDir::toNativeSeparators(bad)));
        QCOMPARE(CAppFixture::ReadBytes(f.Path("plain")), QByteArray("keep"));

        // A good path is written byte for byte, replacing what was there.
        CAppFixture::WriteBytes(f.Path("out.txt"), "old contents that are longer");
        QVERIFY(WriteOutputFile(&f.Frame(), f.Path("out.txt"), std::string_view("a\r\nb\r\n")));
        QCOMPARE(CAppFixture::ReadBytes(f.Path("out.txt")), QByteArray("a\r\nb\r\n"));
        QCOMPARE(f.messages.shown.size(), 1);
    }

    // The file printed as text on upright pages: its lines come back from the PDF, the text is
    // at least 8 points, a line of 80 columns fills the width within the margins, and every
    // page has the file name and "n / N" at its foot. "PDFに保存" makes the same pages.
    void printsTheFileAsTextOnUprightPages() {
        CAppFixture f;
        QVERIFY(f.Start());
        QStringList lines;
        const QString path = f.Path("Result.txt");
        CAppFixture::WriteBytes(path, WideReport(150, lines));
        ShowTextFile(&f.Frame(), *f.app, path);
        CTextViewer* v = OpenViewer(f);
        QVERIFY(v);
        const QString pdf = f.Path("printed.pdf");
        {
            CPrintToPdf answer(pdf);
            QTest::mouseClick(v->findChild<QPushButton*>("print"), Qt::LeftButton);
            QCOMPARE(answer.kinds, QList<CPrinterDialogs::EKind>{CPrinterDialogs::EKind::Print});
        }
        QVERIFY(f.messages.shown.isEmpty());
        const CPdfInfo info = PdfInfo(pdf);
        QVERIFY(info.pages >= 3);
        QVERIFY(qAbs(info.pageSize.width() - 595.3) < 1 &&
                qAbs(info.pageSize.height() - 841.9) < 1);
        // The program's printer keeps the list's orientation.
        QCOMPARE(f.app->Printer().pageLayout().orientation(), QPageLayout::Landscape);

        for (double size : PdfFontSizes(pdf))
            QVERIFY2(size >= 8.0, qPrintable(QString::number(size)));
        QStringList printed;
        const QList<CPdfWord> words = PdfWords(pdf);
        for (int page = 1; page <= info.pages; ++page) {
            const QStringList text = TextLines(PdfPageText(pdf, page));
            const QString all = text.join(QLatin1Char('\n'));
            QVERIFY(all.contains(QStringLiteral("Result.txt")));
            QVERIFY(all.contains(QStringLiteral("%1 / %2").arg(page).arg(info.pages)));
            for (const QString& l : text)
                if (l.endsWith(QStringLiteral("END"))) printed << l;
        }
        QStringList expected;
        for (const QString& l : lines)
            expected << Folded(l).simplified();
        QCOMPARE(printed, expected);

        // A line's words span the width within the 15 mm margins (510 points) and are at
        // least 8 points high.
        const double width = 595.3 - 2 * 15 / 25.4 * 72;
        double left = 1e9, right = 0;
        for (const CPdfWord& w : words) {
            if (w.page != 1) continue;
            QVERIFY2(w.box.height() >= 8.0, qPrintable(w.text));
            if (w.text.endsWith(QStringLiteral("END"))) right = std::max(right, w.box.right());
            left = std::min(left, w.box.left());
        }
        QVERIFY2(right - 42.5 >= 0.97 * width && right <= 595.3 - 42.5 + 1,
                 qPrintable(QString::number(right)));
        QVERIFY(qAbs(left - 42.5) < 1); // the text begins at the left margin

        // "PDFに保存": the report's name beside it, the same pages.
        const QString saved = f.Path("copy.pdf");
        f.files.answers.push_back(saved);
        QTest::mouseClick(v->findChild<QPushButton*>("savePdf"), Qt::LeftButton);
        QCOMPARE(f.files.requests.last().initialPath, f.Path("Result.pdf"));
        QCOMPARE(PdfInfo(saved).pages, info.pages);
        for (int page = 1; page <= info.pages; ++page)
            QCOMPARE(PdfPageText(saved, page), PdfPageText(pdf, page));
        v->close();
    }

    void layoutColumnsAndRows_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("full-width counts two, kana one")
            << QStringLiteral("成績ｼｰﾄ：1") << 0 << QStringList{QStringLiteral("成績ｼｰﾄ：1")};
        QTest::newRow("tabs to the next stop of eight")
            << QStringLiteral("ab\tc\n\td") << 0
            << QStringList{QStringLiteral("ab      c"), QStringLiteral("        d")};
        QTest::newRow("a wide line goes on in the next, never halving a character")
            << QStringLiteral("abc成績") << 4
            << QStringList{QStringLiteral("abc"), QStringLiteral("成績")};
        QTest::newRow("the last line end adds no line")
            << QStringLiteral("a\n\nb\n") << 0
            << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
        QTest::newRow("empty") << QString() << 0 << QStringList{};
    }
    void layoutColumnsAndRows() {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QStringList, rows);
        QCOMPARE(CTextPrintout::Rows(text, columns), rows);
        QCOMPARE(CTextPrintout::Columns(QStringLiteral("成績ｼｰﾄ：1")), 10);
    }

    // Escape closes the find bar and only then the window; the buttons have mnemonics.
    void escapeClosesTheFindBarFirstAndButtonsHaveMnemonics() {
        CAppFixture f;
        QVERIFY(f.Start());
        const QString path = f.Path("Jga.txt");
        CAppFixture::WriteBytes(path, kSjisFile);
        ShowTextFile(&f.Frame(), *f.app, path);
        CTextViewer* v = OpenViewer(f);
        QVERIFY(QTest::qWaitForWindowActive(v));
        auto* find = v->findChild<QLineEdit*>("find");
        QTest::keyClick(v->Editor(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(find->hasFocus());
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(!find->isVisible());
        QVERIFY(v->isVisible());
        QVERIFY(v->Editor()->hasFocus());

        const struct {
            const char* name;
            const char* text;
            Qt::Key key;
        } buttons[] = {{"print", "印刷(&P)", Qt::Key_P},
                       {"savePdf", "PDFに保存(&D)...", Qt::Key_D},
                       {"saveAs", "名前を付けて保存(&A)", Qt::Key_A},
                       {"openExternally", "他のアプリで開く(&O)", Qt::Key_O}};
        CPrintToPdf answer(f.Path("m.pdf"));
        for (const auto& b : buttons)
            QCOMPARE(v->findChild<QPushButton*>(b.name)->text(), QString::fromUtf8(b.text));
        // A button's mnemonic clicks it after a moment.
        QTest::keyClick(v->Editor(), Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(answer.kinds.size(), 1);
        QTest::keyClick(v->Editor(), Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(f.files.requests.size(), 1);
        QCOMPARE(f.files.requests[0].caption, QStringLiteral("PDFに保存"));
        QTest::keyClick(v->Editor(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(f.files.requests.size(), 2);
        QCOMPARE(f.files.requests[1].caption, QStringLiteral("名前を付けて保存"));
        QTest::keyClick(v->Editor(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(f.shell.opened.size(), 1);

        // With the bar closed, Escape closes the window.
        QTest::keyClick(v->Editor(), Qt::Key_Escape);
        QVERIFY(!v->isVisible());
    }

    void missingFileGivesAMessageAndNoWindow() {
        CAppFixture f;
        QVERIFY(f.Start());
        ShowTextFile(&f.Frame(), *f.app, f.Path("none.txt"));
        QVERIFY(OpenViewer(f) == nullptr);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Error);
    }
};

QTEST_MAIN(TextViewerTest)
#include "TextViewerTest.moc"
