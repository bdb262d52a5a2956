// Pieces every dialog uses: the window print, the single-string entry dialog, the guard
// against characters the data file cannot hold, the keyboard rules of combo boxes, radio groups
// and lists, the application's catch of exceptions, and the font mapping. The tests run in the
// program's own application object.
#include "app/shell/EditString.h"
#include "app/shell/Fonts.h"
#include "app/shell/GuardedApplication.h"
#include "app/shell/KeyboardRules.h"
#include "app/shell/PrinterDialogs.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"
#include "app/shell/WindowPrint.h"
#include "support/AppFixture.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalSpy>

#include <stdexcept>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// Key events, the clipboard shortcuts and the focus checks depend on the window being active, so
// the tests wait for that.
bool Activate(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

} // namespace

class SharedWidgetsTest : public QObject {
    Q_OBJECT
  private slots:
    void pictureRectFollowsTheMargins_data() {
        // Pixel size, paper size in millimetres, and the four margins in hundredths of a
        // millimetre (1500 is 15 mm).
        QTest::addColumn<QList<int>>("in"); // px w, px h, mm w, mm h, left, right, top, bottom
        QTest::addColumn<QRect>("rect");
        QTest::newRow("no margins")
            << QList<int>{4000, 3000, 200, 150, 0, 0, 0, 0} << QRect(0, 0, 4000, 3000);
        // 1500 * 4000 / 20000 = 300 px on each side. The width is (20000 - 3000) * 4000 / 20000 =
        // 3400 and the height (15000 - 3000) * 3000 / 15000 = 2400.
        QTest::newRow("15 mm each") << QList<int>{4000, 3000, 200, 150, 1500, 1500, 1500, 1500}
                                    << QRect(300, 300, 3400, 2400);
        // Truncating integer arithmetic: 333 * 1000 / 29700 = 11.2 -> 11.
        QTest::newRow("truncates")
            << QList<int>{1000, 1000, 297, 210, 333, 0, 777, 1} << QRect(11, 37, 988, 962);
        // A zero paper size yields an empty rectangle.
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
        // The handler stands in for the printer dialogs. Only the print dialog is accepted, and it
        // sends the output to a PDF file, so nothing reaches a real printer.
        auto old = CPrinterDialogs::SetHandler([&](CPrinterDialogs::EKind kind, QPrinter& p) {
            ++asked;
            if (kind != CPrinterDialogs::EKind::Print) return false;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        PrintWindow(&dlg, *f.app);
        // The previous handler is restored so later tests get the usual dialogs.
        CPrinterDialogs::SetHandler(std::move(old));
        QCOMPARE(asked, 1);
        const QByteArray bytes = CAppFixture::ReadBytes(pdf);
        // One page object (/Pages is excluded by [^s]) and an image show the window was printed as
        // a picture on a single page.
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
        // A handler returning false acts as a cancelled dialog: PrintWindow stops, and no message
        // is shown.
        auto old =
            CPrinterDialogs::SetHandler([](CPrinterDialogs::EKind, QPrinter&) { return false; });
        PrintWindow(&dlg, *f.app);
        CPrinterDialogs::SetHandler(std::move(old));
        QVERIFY(f.messages.shown.isEmpty());
    }

    void editStringReturnsTheTypedText() {
        CAppFixture f;
        QVERIFY(f.Start());
        // The zero-delay timer fires inside the modal loop that Ask runs, where the dialog is the
        // active modal widget. A failing QVERIFY returns only from the lambda.
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<CEditString*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            // With an empty title the default title is used, and the prompt becomes the field's
            // accessible name.
            QCOMPARE(dlg->windowTitle(), QStringLiteral("文字入力"));
            QCOMPARE(dlg->Field()->text(), QStringLiteral("旧名"));
            QCOMPARE(dlg->Field()->accessibleName(), QStringLiteral("名前を入力して下さい"));
            // Ctrl+A selects the old name, so the typing replaces it.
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
        // Escape makes Ask return an empty optional.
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
        // Hangul is not in CP932: the typed character is dropped, and one warning quotes it in 「」.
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
        // ① is in CP932, so it is accepted without a warning.
        TypeText(text, QStringLiteral("①"));
        QCOMPARE(text->toPlainText(), QStringLiteral("日記①"));
        QCOMPARE(messages.shown.size(), 2);
        // Half-width kana, full-width letters and ㈱ are all in CP932, so no character is reported.
        QVERIFY(!FirstNonSjisCharacter(QStringLiteral("ﾊﾟｯﾄ ＯＵＴ ㈱")));
    }

    void refusedCharactersLeaveTheRestAndHandlersSeeCleanText() {
        CMessageRecorder messages;
        QWidget w;
        auto* line = new QLineEdit(&w);
        // The field's own rule keeps working behind the guard.
        line->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,8}")), line));
        GuardSjis(line);
        auto* combo = new QComboBox(&w);
        combo->setEditable(true);
        GuardSjis(combo);
        auto* layout = new QHBoxLayout(&w);
        layout->addWidget(line);
        layout->addWidget(combo);
        // The constant conversion throws on a character CP932 cannot hold: a handler that uses
        // it proves it is never handed one.
        QStringList seen;
        // The handler round-trips the text through CP932. Sjis is said to throw on characters
        // outside CP932, so a handler that runs without throwing shows it was never handed one.
        QObject::connect(line, &QLineEdit::textEdited,
                         [&](const QString& t) { seen << FromSjis(Sjis(t)); });
        QVERIFY(Activate(&w));
        line->setFocus();

        QGuiApplication::clipboard()->setText(QStringLiteral("A\U0001F600B\U00020BB7C"));
        // From the paste A😀B𠮷C, only A, B and C are kept. The cursor ends after them, textEdited
        // fires once with ABC, and the warning names the first refused character.
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line->text(), QStringLiteral("ABC"));
        QCOMPARE(line->cursorPosition(), 3);
        QCOMPARE(seen, QStringList{"ABC"});
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("「\U0001F600」")));

        // A typed one leaves the field as it was.
        TypeText(line, QStringLiteral("\U00020BB7"));
        QCOMPARE(line->text(), QStringLiteral("ABC"));
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(messages.shown[1].text.startsWith(QStringLiteral("「\U00020BB7」")));
        // A paste the field's own rule refuses (too long) is still explained.
        QGuiApplication::clipboard()->setText(QStringLiteral("DEFGHI\U0001F600"));
        // Without the emoji, DEFGHI at the cursor would make ABCDEFGHI, nine characters, which the
        // eight-character validator refuses. The text stays ABC, but a warning is still shown.
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(line->text(), QStringLiteral("ABC"));
        QCOMPARE(messages.shown.size(), 3);
        // Text the program sets is no user's edit: nothing is said later on its account.
        line->setText(QStringLiteral("X\U0001F600"));
        TypeText(line, QStringLiteral("Y"));
        QCOMPARE(messages.shown.size(), 3);

        combo->setFocus();
        // The guard on an editable combo works on its line edit: the emoji is dropped and 髙 is
        // kept.
        TypeText(combo->lineEdit(), QStringLiteral("髙\U0001F600橋"));
        QCOMPARE(combo->currentText(), QStringLiteral("髙橋"));
        QCOMPARE(messages.shown.size(), 4);
    }

    void exceptionFromAnEventHandlerIsReportedAndTheProgramGoesOn() {
        // An object whose event handler throws (the program's own handlers never should).
        class CThrowing : public QObject {
          public:
            int handled = 0;
            bool event(QEvent* e) override {
                // Other events go to the base class, so construction and destruction behave as
                // usual.
                if (e->type() != QEvent::User) return QObject::event(e);
                ++handled;
                throw std::runtime_error("boom");
            }
        };
        CMessageRecorder messages;
        CThrowing target;
        for (int i = 0; i < 2; ++i) {
            QEvent e(QEvent::User);
            // Both throws are caught by CGuardedApplication's event dispatch, which main sets up.
            // Each one produces an error message, and the loop goes on to the second event.
            QCoreApplication::sendEvent(&target, &e);
        }
        QCOMPARE(target.handled, 2);
        QCOMPARE(messages.Texts(), QStringList(2, UnexpectedErrorMessage(QStringLiteral("boom"))));
        QCOMPARE(messages.shown[0].icon, EMsgIcon::Error);
    }

    void dropListSuggestsAndNeverChoosesByItself() {
        QWidget w;
        auto* combo = new QComboBox(&w);
        combo->setEditable(true);
        combo->addItems({"バック", "レギュラー", "フロント", "レディース"});
        SetUpComboKeys(combo);
        auto* list = new CDropList(combo);
        auto* next = new QLineEdit(&w);
        auto* layout = new QHBoxLayout(&w);
        layout->addWidget(combo);
        layout->addWidget(next);
        // The spy counts activations, which the drop list must raise only for an entry chosen with
        // Tab.
        QSignalSpy chosen(combo, &QComboBox::activated);
        QVERIFY(Activate(&w));
        QAbstractItemView* popup = list->popup();

        // Open on "レギュラー": that entry is highlighted; Enter closes and chooses nothing.
        combo->setFocus();
        combo->setEditText(QStringLiteral("レギュラー"));
        // The popup opens on the entry equal to the text, row 1, current and selected. Return
        // closes it without activating anything.
        list->Open();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->currentIndex().row(), 1);
        QVERIFY(popup->selectionModel()->isSelected(popup->currentIndex()));
        QTest::keyClick(popup, Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("レギュラー"));
        QCOMPARE(chosen.count(), 0);

        // Typed text no entry equals: nothing highlighted; Enter keeps the text.
        combo->lineEdit()->selectAll();
        // Half-width ﾊﾞｯｸ equals no entry, since the entry is full-width バック. Typing opens the
        // popup with nothing current.
        TypeText(combo->lineEdit(), QStringLiteral("ﾊﾞｯｸ"));
        QVERIFY(popup->isVisible());
        QVERIFY(!popup->currentIndex().isValid());
        // The first Down highlights the first entry and shows it; Escape puts the text back.
        QTest::keyClick(popup, Qt::Key_Down);
        QCOMPARE(popup->currentIndex().row(), 0);
        // The arrow previews the entry in the text, and Escape restores the typed ﾊﾞｯｸ.
        QCOMPARE(combo->currentText(), QStringLiteral("バック"));
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QCOMPARE(combo->currentText(), QStringLiteral("ﾊﾞｯｸ"));
        list->Open();
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(combo->currentText(), QStringLiteral("ﾊﾞｯｸ"));
        QCOMPARE(chosen.count(), 0);

        // An entry the arrows reach is taken by Tab, which moves on.
        list->Open();
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        // Two Downs reach row 1. Tab activates it with index 1 and moves the focus to the next
        // field.
        QTest::keyClick(popup, Qt::Key_Tab);
        QVERIFY(!popup->isVisible());
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.front().front().toInt(), 1);
        QCOMPARE(combo->currentText(), QStringLiteral("レギュラー"));
        QCOMPARE(QApplication::focusWidget(), next);
        // Tab with nothing reached: the text stays, nothing is chosen, the focus moves back.
        combo->setFocus();
        list->Open();
        // With no entry reached, Shift+Tab chooses nothing and moves the focus away from the
        // combo.
        QTest::keyClick(popup, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!popup->isVisible());
        QVERIFY(QApplication::focusWidget() != combo);
        // A hidden combo keeps no list open.
        combo->setFocus();
        list->Open();
        // Hiding the combo also closes its open list.
        combo->hide();
        QVERIFY(!popup->isVisible());
    }

    void comboKeysLeaveListsAndCompleteNothing() {
        QWidget w;
        auto* editable = new QComboBox(&w);
        editable->setEditable(true);
        editable->addItems({"東コース", "西コース"});
        SetUpComboKeys(editable);
        auto* fixed = new QComboBox(&w);
        fixed->addItems({"晴れ", "曇り", "雨"});
        SetUpComboKeys(fixed);
        auto* next = new QLineEdit(&w);
        auto* layout = new QHBoxLayout(&w);
        for (QWidget* c : {static_cast<QWidget*>(editable), static_cast<QWidget*>(fixed),
                           static_cast<QWidget*>(next)})
            layout->addWidget(c);
        QVERIFY(Activate(&w));
        // What is typed stays what is typed: "東" is not completed to "東コース".
        editable->setFocus();
        editable->setEditText(QString());
        // Typing 東 is not completed to 東コース.
        TypeText(editable->lineEdit(), QStringLiteral("東"));
        QCOMPARE(editable->currentText(), QStringLiteral("東"));
        // Tab leaves an open list, keeping the value; the page keys never step the value.
        fixed->setFocus();
        fixed->showPopup();
        QVERIFY(fixed->view()->isVisible());
        QTest::keyClick(fixed->view(), Qt::Key_Down);
        // Down inside the open list does not commit a value: Tab closes it, keeps index 0 and
        // moves on.
        QTest::keyClick(fixed->view(), Qt::Key_Tab);
        QVERIFY(!fixed->view()->isVisible());
        QCOMPARE(fixed->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), next);
        fixed->setFocus();
        // Ctrl with PageDown, PageUp or Tab leaves the fixed combo's index unchanged.
        for (auto key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Tab})
            QTest::keyClick(fixed, key, Qt::ControlModifier);
        QCOMPARE(fixed->currentIndex(), 0);
    }

    void radioArrowsSelectAndFirstDownSelectsTheFirstEntry() {
        QWidget w;
        auto* layout = new QHBoxLayout(&w);
        auto* group = new QButtonGroup(&w);
        QList<QRadioButton*> radios;
        for (const char* t : {"A", "B", "C"}) {
            radios << new QRadioButton(QString::fromLatin1(t), &w);
            group->addButton(radios.back());
            layout->addWidget(radios.back());
        }
        SelectWithArrows(group);
        auto* list = new QListWidget(&w);
        list->addItems({"一", "二", "三"});
        FirstArrowSelects(list);
        layout->addWidget(list);
        radios[0]->setChecked(true);
        QVERIFY(Activate(&w));
        // From an unchecked button too, and round the group.
        radios[2]->setFocus();
        // The arrows wrap and check as they move, even from an unchecked button: Right on C goes
        // to A, Up on A to C, Left on C to B. The focus follows the checked button.
        QTest::keyClick(radios[2], Qt::Key_Right);
        QVERIFY(radios[0]->isChecked());
        QCOMPARE(QApplication::focusWidget(), radios[0]);
        QTest::keyClick(radios[0], Qt::Key_Up);
        QVERIFY(radios[2]->isChecked());
        QTest::keyClick(radios[2], Qt::Key_Left);
        QVERIFY(radios[1]->isChecked());

        list->setFocus();
        // The list starts with no current item. The first Down selects item 0 and the next selects
        // item 1.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});
    }

    void designFacesHoldJapanese_data() {
        QTest::addColumn<QString>("face");
        for (const char* face :
             {"MS UI Gothic", "ＭＳ ゴシック", "Arial", "Times New Roman", "Courier"})
            QTest::newRow(face) << QString::fromUtf8(face);
    }
    void designFacesHoldJapanese() {
        QFETCH(QString, face);
        // Latin-only face names are included too. Whatever the face, FaceFont must give a font
        // that draws Japanese at the given pixel size.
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
            // The returned QImage shares its pixels with img. The next call's fill detaches img,
            // so the first picture survives for the comparison.
            return img;
        };
        QVERIFY(ink(QStringLiteral("あ")) != ink(QStringLiteral("漢")));
        QVERIFY(FixedFont(10).fixedPitch());
    }
};

int main(int argc, char** argv) {
    // The tests run under CGuardedApplication, which the exception test relies on. AA_Use96Dpi
    // fixes the assumed screen resolution at 96 DPI, so sizes do not follow the test machine's
    // display.
    CGuardedApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    SharedWidgetsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "SharedWidgetsTest.moc"
