// The viewer of the text files the program writes, output paths and failed writes.
#include "app/shell/TextViewer.h"
#include "support/AppFixture.h"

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
