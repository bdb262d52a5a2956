// Pieces every dialog uses: the window print, the single-string entry dialog, the guard
// against characters the data file cannot hold, and the font mapping.
#include "app/shell/EditString.h"
#include "app/shell/Fonts.h"
#include "app/shell/PrinterDialogs.h"
#include "app/shell/SjisGuard.h"
#include "app/shell/WindowPrint.h"
#include "support/AppFixture.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

class SharedWidgetsTest : public QObject {
    Q_OBJECT
  private slots:
    void pictureRectFollowsTheMargins_data() {
        QTest::addColumn<QList<int>>("in"); // px w, px h, mm w, mm h, left, right, top, bottom
        QTest::addColumn<QRect>("rect");
        QTest::newRow("no margins")
            << QList<int>{4000, 3000, 200, 150, 0, 0, 0, 0} << QRect(0, 0, 4000, 3000);
        QTest::newRow("15 mm each") << QList<int>{4000, 3000, 200, 150, 1500, 1500, 1500, 1500}
                                    << QRect(300, 300, 3400, 2400);
        // Truncating integer arithmetic: 333 * 1000 / 29700 = 11.2 -> 11.
        QTest::newRow("truncates")
            << QList<int>{1000, 1000, 297, 210, 333, 0, 777, 1} << QRect(11, 37, 988, 962);
        QTest::newRow("no size") << QList<int>{1000, 1000, 0, 0, 0, 0, 0, 0} << QRect();
    }
    void pictureRectFollowsTheMargins() {
        QFETCH(QList<int>, in);
        QFETCH(QRect, rect);
        QCOMPARE(PrintPictureRect(in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7]), rect);
    }

    void printsTheWindowOnOnePage() {
        CAppFixture f;
        QVERIFY(f.Start());
        QDialog dlg(&f.Frame());
        dlg.resize(300, 200);
        auto* edit = new QLineEdit(QStringLiteral("印刷される窓"), &dlg);
        edit->move(10, 10);
        dlg.show();
        const QString pdf = f.Path("window.pdf");
        int asked = 0;
        auto old = CPrinterDialogs::SetHandler([&](CPrinterDialogs::EKind kind, QPrinter& p) {
            ++asked;
            if (kind != CPrinterDialogs::EKind::Print) return false;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        PrintWindow(&dlg, *f.app);
        CPrinterDialogs::SetHandler(std::move(old));
        QCOMPARE(asked, 1);
        const QByteArray bytes = CAppFixture::ReadBytes(pdf);
        QCOMPARE(QString::fromLatin1(bytes).count(
                     QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
                 1);
        QVERIFY(bytes.contains("/Image"));
    }

    void cancelledPrintWritesNothing() {
        CAppFixture f;
        QVERIFY(f.Start());
        QDialog dlg(&f.Frame());
        dlg.resize(100, 100);
        dlg.show();
        auto old =
            CPrinterDialogs::SetHandler([](CPrinterDialogs::EKind, QPrinter&) { return false; });
        PrintWindow(&dlg, *f.app);
        CPrinterDialogs::SetHandler(std::move(old));
        QVERIFY(f.messages.shown.isEmpty());
    }

    void editStringReturnsTheTypedText() {
        CAppFixture f;
        QVERIFY(f.Start());
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<CEditString*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("文字入力"));
            QCOMPARE(dlg->Field()->text(), QStringLiteral("旧名"));
            QCOMPARE(dlg->Field()->accessibleName(), QStringLiteral("名前を入力して下さい"));
            QTest::keyClick(dlg->Field(), Qt::Key_A, Qt::ControlModifier);
            TypeText(dlg->Field(), QStringLiteral("新しい名前"));
            QTest::keyClick(dlg->Field(), Qt::Key_Return);
        });
        const auto text = CEditString::Ask(&f.Frame(), {}, QStringLiteral("名前を入力して下さい"),
                                           QStringLiteral("旧名"));
        QCOMPARE(text, std::optional<QString>(QStringLiteral("新しい名前")));

        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<CEditString*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("ｸﾞﾙｰﾌﾟ名"));
            QTest::keyClick(dlg->Field(), Qt::Key_Escape);
        });
        QVERIFY(!CEditString::Ask(&f.Frame(), QStringLiteral("ｸﾞﾙｰﾌﾟ名"), {}, {}));
    }

    void characterOutsideCp932IsRefusedWhereTyped() {
        CMessageRecorder messages;
        QWidget w;
        auto* line = new QLineEdit(QStringLiteral("山田"), &w);
        GuardSjis(line);
        auto* text = new QPlainTextEdit(&w);
        text->setPlainText(QStringLiteral("日記"));
        GuardSjis(text);
        w.show();

        line->setCursorPosition(2);
        TypeText(line, QStringLiteral("太郎"));
        QCOMPARE(line->text(), QStringLiteral("山田太郎"));
        TypeText(line, QStringLiteral("한"));
        QCOMPARE(line->text(), QStringLiteral("山田太郎"));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].icon, EMsgIcon::Warning);
        QVERIFY(messages.shown[0].text.contains(QStringLiteral("「한」")));

        text->moveCursor(QTextCursor::End);
        TypeText(text, QStringLiteral("😀"));
        QCOMPARE(text->toPlainText(), QStringLiteral("日記"));
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(messages.shown[1].text.contains(QStringLiteral("「😀」")));
        TypeText(text, QStringLiteral("①"));
        QCOMPARE(text->toPlainText(), QStringLiteral("日記①"));
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(!FirstNonSjisCharacter(QStringLiteral("ﾊﾟｯﾄ ＯＵＴ ㈱")));
    }

    void designFacesHoldJapanese_data() {
        QTest::addColumn<QString>("face");
        for (const char* face :
             {"MS UI Gothic", "ＭＳ ゴシック", "Arial", "Times New Roman", "Courier"})
            QTest::newRow(face) << QString::fromUtf8(face);
    }
    void designFacesHoldJapanese() {
        QFETCH(QString, face);
        const QFont font = FaceFont(face, 14);
        QCOMPARE(font.pixelSize(), 14);
        // The drawn glyph of a Japanese character is not the missing-glyph box: a kana and a
        // kanji have different shapes, so their bounding rectangles differ.
        QImage img(64, 32, QImage::Format_ARGB32);
        auto ink = [&](const QString& s) {
            img.fill(Qt::white);
            QPainter p(&img);
            p.setFont(font);
            p.drawText(2, 24, s);
            p.end();
            return img;
        };
        QVERIFY(ink(QStringLiteral("あ")) != ink(QStringLiteral("漢")));
        QVERIFY(FixedFont(10).fixedPitch());
    }
};

QTEST_MAIN(SharedWidgetsTest)
#include "SharedWidgetsTest.moc"
