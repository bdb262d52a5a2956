// The score sheet driven by keys: a whole round through the add command, a correction, the OK
// checks, cancel, the two page layouts and the fill rules.
#include "app/entry/EntryControls.h"
#include "app/entry/ScoreColor.h"
#include "app/entry/Sheet.h"
#include "app/entry/SheetPages.h"
#include "app/shell/Commands.h"
#include "app/shell/PrinterDialogs.h"
#include "app/shell/QtText.h"
#include "core/datafile/DataFile.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::Nine;
using ll::test::S;

namespace {

// Looks a child up by object name at any depth; qFatal ends the whole run when it is missing, so
// callers can dereference the result without checking it.
template <class T = QWidget> T* Find(QWidget* root, const QString& name) {
    T* w = root->findChild<T*>(name);
    if (!w) qFatal("no widget %s", qPrintable(name));
    return w;
}

// QTest key clicks are sent to this widget, so the typing helpers depend on the right window being
// active.
QWidget* Focused() {
    return QApplication::focusWidget();
}

// Makes a window the active one, so that focus and keys go where a user's would.
bool Activate(QWidget* w) {
    // Both calls are needed. activateWindow asks the window system, and setActiveWindow makes Qt
    // treat the window as active at once. The wait then confirms that focus changes will really
    // reach the window.
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w) && QApplication::activeWindow() == w;
}

// Drives the next modal dialog; a dialog left open by a failed check is closed, so the test
// ends instead of waiting.
void Drive(std::function<void(QDialog*)> act) {
    // A QVERIFY failing inside act only returns from the lambda. Without the Rejected close below,
    // the modal exec would never return and the test would hang.
    OnNextDialog([act](QDialog* dlg) {
        act(dlg);
        if (dlg->isVisible()) dlg->done(QDialog::Rejected);
    });
}

// Types into the focused field, as the keyboard does.
void Type(const QString& text) {
    // ASCII characters go through keyClick, which builds the key code. Other characters are sent
    // as text with Key_unknown, so Japanese and full-width text reach the widget the way an input
    // method delivers it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 128) {
            QTest::keyClick(Focused(), c.toLatin1());
            continue;
        }
        // A character outside the BMP, such as U+1F600, takes two UTF-16 units. Both units go out
        // in one event, and the low surrogate is skipped by the i += n - 1 step.
        const qsizetype n = c.isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, Focused(), Qt::Key_unknown, text.mid(i, n),
                            Qt::NoModifier);
        i += n - 1;
    }
}

// A document with one course in the dictionary, its pars and one yardage set.
void AddCourse(CGolfDoc& doc) {
    // The front pars sum to 4+4+3+5+4+4+3+5+4 = 36, and the back pars to 36 as well, which gives
    // the 72 checked in the first test. Front hole 3 (index 2) is a par 3.
    CCourse c = DefaultCourse(S("東倶楽部"));
    c.halves[0].par = {4, 4, 3, 5, 4, 4, 3, 5, 4};
    c.halves[1].par = {4, 3, 4, 5, 4, 4, 3, 4, 5};
    c.halves[1].backNine = 1;
    ResizeYardTable(c);
    for (int i = 0; i < 9; ++i) {
        // Only the second tee (index 1) gets yardages. The front nine runs 350 to 358 and the back
        // nine 360 to 368, so the back half's yards8 reads 368 once that tee is chosen.
        c.yardTable[0].tees[1].halves[0].yards[i] = static_cast<std::int16_t>(350 + i);
        c.yardTable[0].tees[1].halves[1].yards[i] = static_cast<std::int16_t>(360 + i);
    }
    doc.courses.push_back(c);
}

// Picks the first entry of an editable combo's list, opened by giving it the focus.
void ChooseFromList(QComboBox* combo, int row = 0) {
    // Per the comment above, the tab focus is what opens the completer popup. Calling this before
    // the popup can show fails the QVERIFY, which returns only from this helper.
    combo->setFocus(Qt::TabFocusReason);
    QAbstractItemView* popup = combo->completer()->popup();
    QVERIFY(popup->isVisible());
    // Down is pressed row + 1 times, because the first press moves onto the first entry. Row 0
    // therefore picks the first entry and row 1 the second.
    for (int i = 0; i <= row; ++i)
        QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
}

} // namespace

// Each slot builds its own CAppFixture, so no document, settings or captured messages carry over
// between slots.
class ScoreSheetTest : public QObject {
    Q_OBJECT
  private slots:
    void wholeRoundTypedThroughTheAddCommand();
    void correctionMovesTheRoundToItsNewDate();
    void okChecksInOrder_data();
    void okChecksInOrder();
    void cancelAsksOnlyAfterChanges();
    void modeSwitchKeepsValues();
    void fillRulesFollowTheSettings();
    void matchPageAndOpponentDialog();
    void informationClubAndDiaryPages();
    void colourDialogAndPrint();
};

void ScoreSheetTest::wholeRoundTypedThroughTheAddCommand() {
    // The order of steps matters. The course and the handicap are put into the document before
    // Ctrl+N, so the sheet's lists and the stored jgaHandicap can pick them up.
    CAppFixture f;
    QVERIFY(f.Start());
    AddCourse(f.Doc());
    f.Doc().jga.hdcp = 184;
    bool ran = false;
    // The handler must be registered before the key press. The sheet runs modally, so everything
    // in this lambda happens inside the Ctrl+N key click.
    Drive([&](QDialog* dlg) {
        auto* sheet = qobject_cast<CSheet*>(dlg);
        QVERIFY(sheet);
        QVERIFY(Activate(sheet));
        QCOMPARE(Find<QPushButton>(sheet, QStringLiteral("ok"))->text(), QStringLiteral("追加"));
        // Only the day is typed. The expected date of June 9, 2024 shows that the year and month
        // come from the new sheet's defaults.
        QCOMPARE(Find<QLineEdit>(sheet, QStringLiteral("year"))->text(), QStringLiteral("2024"));
        // Header.
        Find<QLineEdit>(sheet, QStringLiteral("day"))->setFocus(Qt::TabFocusReason);
        // A tab-focused QLineEdit selects all of its text, so whatever is typed replaces the
        // field's content rather than adding to it.
        Type(QStringLiteral("9"));
        Find<QLineEdit>(sheet, QStringLiteral("playFee"))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("12,500"));
        ChooseFromList(Find<QComboBox>(sheet, QStringLiteral("course")));
        QCOMPARE(Find<QComboBox>(sheet, QStringLiteral("green"))->currentText(),
                 QStringLiteral("ベント"));
        // The tee list is the course's: pick "レギュラー" (the second).
        auto* tee = Find<QComboBox>(sheet, QStringLiteral("tee"));
        // The tee combo already holds text, and the completer would filter on it. Clearing it
        // first lets the whole list show, so index 1 is the second tee.
        tee->lineEdit()->clear();
        ChooseFromList(tee, 1);
        QCOMPARE(tee->currentText(), QStringLiteral("レギュラー"));
        auto* group1 = Find<QComboBox>(sheet, QStringLiteral("group1"));
        group1->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("(非登録)"));
        Find<QComboBox>(sheet, QStringLiteral("name1"))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("山田"));

        // Halves from the course's list: pars and yardages follow.
        auto* front = Find<CSheetSimple>(sheet, QStringLiteral("roundSide0"));
        auto* back = Find<CSheetSimple>(sheet, QStringLiteral("roundSide1"));
        ChooseFromList(Find<QComboBox>(front, QStringLiteral("halfName")), 0);
        ChooseFromList(Find<QComboBox>(back, QStringLiteral("halfName")), 1);
        // Front index 2 shows par 3. Choosing a half name filled its pars from the course added
        // above.
        QCOMPARE(Find<QLineEdit>(front, QStringLiteral("par2"))->text(), QStringLiteral("3"));
        QCOMPARE(Find<QLineEdit>(back, QStringLiteral("yards8"))->text(), QStringLiteral("368"));
        QCOMPARE(Find<QLineEdit>(sheet, QStringLiteral("totalPar"))->text(), QStringLiteral("72"));
        // The fairway mark of a par 3 hole is disabled, which matches front hole 3 being a par 3.
        QVERIFY(!Find<QWidget>(front, QStringLiteral("fairway2"))->isEnabled());

        // Scores and putts hole by hole: each complete value moves on by itself.
        for (auto* side : {front, back}) {
            // The side loop runs twice. Nine 5s then nine 2s on each half give 9×5×2 = 90 strokes
            // and 9×2×2 = 36 putts, the totals checked further down.
            Find<QLineEdit>(side, QStringLiteral("strokes0_0"))->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 9; ++i)
                Type(QStringLiteral("5"));
            // Focus moved from hole 9's score to the first putt field with no Tab pressed, which
            // confirms the auto-advance after each complete value.
            QCOMPARE(Focused()->objectName(), QStringLiteral("putts0_0"));
            for (int i = 0; i < 9; ++i)
                Type(QStringLiteral("2"));
            // OB and penalties start at zero; one OB on hole 4, Enter through the others.
            QCOMPARE(Find<QLineEdit>(side, QStringLiteral("ob0_3"))->text(), QStringLiteral("0"));
            Find<QLineEdit>(side, QStringLiteral("ob0_3"))->setFocus(Qt::TabFocusReason);
            Type(QStringLiteral("1"));
            // Typing the single OB digit advances to the next hole. Key_Up then moves back one
            // hole on the same row.
            QCOMPARE(Focused()->objectName(), QStringLiteral("ob0_4"));
            QTest::keyClick(Focused(), Qt::Key_Up);
            QCOMPARE(Focused()->objectName(), QStringLiteral("ob0_3"));
        }
        // Fairway marks by the space bar (first press fills the half with crosses), bunker too.
        auto* fw0 = Find<QPushButton>(front, QStringLiteral("fairway0"));
        fw0->setFocus();
        QTest::keyClick(fw0, Qt::Key_Space);
        // The first press fills the half with crosses and the second turns fairway0 into a circle.
        // The other holes keep their crosses, and fairway[0] is stored as 1.
        QTest::keyClick(fw0, Qt::Key_Space);
        QCOMPARE(Find<CMarkButton>(front, QStringLiteral("fairway0"))->Picture(),
                 EMarkPicture::Circle);
        QCOMPARE(Find<CMarkButton>(front, QStringLiteral("fairway1"))->Picture(),
                 EMarkPicture::Cross);
        auto* bk5 = Find<QPushButton>(front, QStringLiteral("bunker5"));
        bk5->setFocus();
        QTest::keyClick(bk5, Qt::Key_Space);
        QTest::keyClick(bk5, Qt::Key_Space);
        // Three presses on bunker5 leave it as the one mark in the half, and the sand-save rate
        // reads 100%. The stored bunker[5] becomes 1.
        QTest::keyClick(bk5, Qt::Key_Space);
        QCOMPARE(Find<QLineEdit>(sheet, QStringLiteral("sandSaveRate"))->text(),
                 QStringLiteral("100%"));
        // The companion's half totals on the round page.
        Find<QLineEdit>(sheet, QStringLiteral("companionHalf0_1"))->setFocus(Qt::TabFocusReason);
        // The companion fields suffixed 1 go with the name1 entry, and both land in matches[0].
        // Half totals of 44 and 46 add to the companionTotal1 of 90.
        Type(QStringLiteral("44"));
        Find<QLineEdit>(sheet, QStringLiteral("companionHalf1_1"))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("46"));
        QCOMPARE(Find<QLineEdit>(sheet, QStringLiteral("companionTotal1"))->text(),
                 QStringLiteral("90"));
        QCOMPARE(Find<QLineEdit>(sheet, QStringLiteral("totalScore"))->text(),
                 QStringLiteral("90"));
        QCOMPARE(Find<QLineEdit>(sheet, QStringLiteral("totalPutts"))->text(),
                 QStringLiteral("36"));

        auto* ok = Find<QPushButton>(sheet, QStringLiteral("ok"));
        ok->setFocus();
        // Space presses the focused OK button, which the test checks is labelled as the add
        // command. The sheet then closes with the round accepted.
        QTest::keyClick(ok, Qt::Key_Space);
        ran = true;
    });
    QVERIFY(Activate(&f.Frame()));
    // Ctrl+N must go to the active main frame so it reaches the add command.
    QTest::keyClick(&f.Frame(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(ran);
    // An empty message list proves that OK passed every check without showing a message.
    QCOMPARE(f.messages.Texts(), QStringList());
    QCOMPARE(f.Doc().rounds.size(), std::size_t(1));
    const CScore& r = f.Doc().rounds[0];
    QCOMPARE(r.date, MakeDateKey(2024, 6, 9));
    QCOMPARE(r.playFee, 12500);
    QCOMPARE(r.tee, S("レギュラー"));
    QCOMPARE(r.totalScore, std::int16_t(90));
    // One OB on hole 4 of each half gives the total of 2.
    QCOMPARE(r.totalOB, std::int16_t(2));
    QCOMPARE(r.jgaHandicap, std::int16_t(184));
    QCOMPARE(r.matches[0].name, S("山田"));
    QCOMPARE(r.matches[0].total, std::int16_t(90));
    QCOMPARE(int(r.halves[0].fairway[0]), 1);
    QCOMPARE(int(r.halves[0].bunker[5]), 1);
    QVERIFY(f.Doc().IsModified());
    QCOMPARE(f.app->List().FirstSelected(), 0);

    // Saved and read back: exactly what was typed.
    const QString path = f.Path(QStringLiteral("round.lld"));
    // The round is saved and loaded into a separate document, and the comparison uses CScore's
    // operator==. Every field must survive the file format.
    QVERIFY(f.Frame().DoSave(path));
    CGolfDoc back;
    QVERIFY(LoadDocumentFile(back, path.toStdString(), false).ok());
    QCOMPARE(back.rounds.size(), std::size_t(1));
    QVERIFY(back.rounds[0] == r);
    // The companion went to no group of the dictionary; the hole numbering of the back half.
    QCOMPARE(back.courses[0].halves[1].backNine, 1);
}

void ScoreSheetTest::correctionMovesTheRoundToItsNewDate() {
    CAppFixture f;
    CGolfDoc doc;
    // Rounds are pushed in date order, May 1 to 3, and tagged R1 to R3 in their comments so each
    // can be recognised after moving.
    for (int d : {1, 2, 3}) {
        CScore r =
            MakeRound(2024, 5, d, "東倶楽部",
                      {MakeHalf("ＯＵＴ", Nine(4), Nine(5)), MakeHalf("ＩＮ", Nine(4), Nine(4))});
        r.comment = S("R") + std::to_string(d);
        doc.rounds.push_back(r);
    }
    const QString path = f.Path(QStringLiteral("three.lld"));
    // The file is written first and opened by Start, so the rounds come from loading the file, the
    // way a user's data would.
    CAppFixture::WriteDataFile(path, doc);
    QVERIFY(f.Start({path}));
    // Newest first: line 0 is May 3rd, line 2 May 1st. Correct May 1st by Enter on its line.
    QVERIFY(Activate(&f.Frame()));
    f.View().setFocus();
    f.View().ChangeList([&] { f.app->List().SelectOnly(2); });
    bool ran = false;
    Drive([&](QDialog* dlg) {
        QVERIFY(Activate(dlg));
        QCOMPARE(Find<QPushButton>(dlg, QStringLiteral("ok"))->text(), QStringLiteral("修正"));
        QCOMPARE(Find<QLineEdit>(dlg, QStringLiteral("comment"))->text(), QStringLiteral("R1"));
        auto* month = Find<QLineEdit>(dlg, QStringLiteral("month"));
        month->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("7"));
        // Return in a line edit of a dialog triggers the default button, here the one labelled for
        // correction.
        QTest::keyClick(month, Qt::Key_Return); // the default button
        ran = true;
    });
    // Return on the list view opens the correction sheet for the selected line. The Drive handler
    // above runs inside this call.
    QTest::keyClick(&f.View(), Qt::Key_Return);
    QVERIFY(ran);
    QCOMPARE(f.messages.Texts(), QStringList());
    QCOMPARE(f.Doc().rounds.size(), std::size_t(3));
    // R1 started as rounds[0]. Finding it at index 2 with July 1 shows that the document re-placed
    // the round by its new date.
    QCOMPARE(f.Doc().rounds[2].comment, S("R1"));
    QCOMPARE(f.Doc().rounds[2].date, MakeDateKey(2024, 7, 1));
    // The line keeps its place and is selected; it now shows the moved round.
    QCOMPARE(f.app->List().FirstSelected(), 2);
    QCOMPARE(f.app->List().lines[2].round, 2);
    QVERIFY(f.Doc().IsModified());
}

void ScoreSheetTest::okChecksInOrder_data() {
    // Each row names a field to type into, the text to type, the single message expected, the
    // object that should get the focus, and the tab the sheet should switch to, where 0 means no
    // switch.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("tab");
    QTest::newRow("year") << "year"
                          << "1969"
                          << "年を正しく入力して下さい。"
                          << "year" << 0;
    QTest::newRow("month") << "month"
                           << "13"
                           << "月を正しく入力して下さい。"
                           << "month" << 0;
    QTest::newRow("day") << "day"
                         << "0"
                         << "日を正しく入力して下さい。"
                         << "day" << 0;
    // Rows with an empty field type nothing. okChecksInOrder instead alters the round through the
    // data tag before opening the sheet.
    QTest::newRow("course") << ""
                            << ""
                            << "コースを入力して下さい。"
                            << "course" << 0;
    QTest::newRow("companion") << "name2"
                               << "花子"
                               << "グループを入力して下さい。"
                               << "group2" << 0;
    QTest::newRow("score") << "strokes0_4"
                           << "0"
                           << "スコアを入力して下さい。"
                           << "strokes0_4" << 1;
    // par0 is never typed. The error comes from the third half, which has nine scores of 4 and no
    // name, so the focus lands on that page's half-name field.
    QTest::newRow("unnamed half") << "par0"
                                  << ""
                                  << "コースを入力して下さい。"
                                  << "halfName" << 2;
    QTest::newRow("jga") << ""
                         << ""
                         << "違うコースを選択して下さい。"
                         << "back" << 3;
}

void ScoreSheetTest::okChecksInOrder() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(int, tab);
    CAppFixture f;
    QVERIFY(f.Start());
    // Mode 1 is the layout with a detail page per half, in which tab 1 holds detailPage1.
    f.app->Settings().setting.sheetMode = 1;
    CScore r =
        MakeRound(2024, 6, 1, "東倶楽部",
                  {MakeHalf("ＯＵＴ", Nine(4), Nine(5)), MakeHalf("ＩＮ", Nine(4), Nine(4))});
    // The third half is filled only for the unnamed-half row. For every other row it is reset to
    // an empty CScoreHalf below, so it cannot raise its own error first.
    r.halves.resize(3);
    for (int i = 0; i < 9; ++i)
        r.halves[2].strokes[0][i] = 4; // nine scores, no name
    r.halves[2].UpdateStrokesTotal(0);
    if (QTest::currentDataTag() == QByteArray("course")) r.course.clear();
    if (QTest::currentDataTag() != QByteArray("unnamed half")) r.halves[2] = CScoreHalf();
    // With jgaHalfB at 0, OK stops on tab 3 with the message asking for a different course, and
    // the focus goes to the object named back.
    if (QTest::currentDataTag() == QByteArray("jga")) r.jgaHalfB = 0;
    CSheet sheet(*f.app, r, true, &f.Frame());
    sheet.show();
    QVERIFY(Activate(&sheet));
    // Tab 1 is the back half; the field is typed where it lives.
    if (!field.isEmpty() && field != QStringLiteral("par0")) {
        // Score fields live on the back half's detail page, so that tab is shown before typing.
        // Every other field is looked up from the whole sheet.
        QWidget* page =
            field.startsWith(QStringLiteral("strokes"))
                ? static_cast<QWidget*>(Find<CSheetSimple>(&sheet, QStringLiteral("detailPage1")))
                : &sheet;
        if (page != &sheet) sheet.Tabs()->setCurrentIndex(1);
        auto* e = page->findChild<QLineEdit*>(field);
        // A field that is not a line edit is taken to be an editable combo, and the text goes into
        // its inner line edit.
        if (!e) e = Find<QComboBox>(page, field)->lineEdit();
        e->setFocus(Qt::TabFocusReason);
        // Everything is selected so the typed value replaces the old one. An empty typed string
        // leaves the old value selected and unchanged.
        e->selectAll();
        Type(typed);
    }
    // The test starts from tab 5, so a check that switches tabs is visible, and a header check is
    // expected to leave the tab as it is.
    sheet.Tabs()->setCurrentIndex(5);
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QCOMPARE(f.messages.Texts(), QStringList{message});
    QVERIFY(sheet.isVisible());
    QCOMPARE(sheet.Tabs()->currentIndex(), tab == 0 ? 5 : tab);
    QWidget* w = Focused();
    // A combo's inner line edit has no object name, so its parent combo stands in for it when the
    // focus is compared.
    if (w && w->objectName().isEmpty() && w->parentWidget()) w = w->parentWidget();
    QVERIFY(w);
    QCOMPARE(w->objectName(), focus);
}

void ScoreSheetTest::cancelAsksOnlyAfterChanges() {
    CAppFixture f;
    QVERIFY(f.Start());
    {
        // This block is scoped so the untouched sheet is destroyed before the edited one is
        // created.
        CSheet sheet(*f.app, CScore::NewRound(f.today), false, &f.Frame());
        sheet.show();
        QVERIFY(Activate(&sheet));
        // Escape on a sheet with no changes rejects it straight away and asks nothing.
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QCOMPARE(sheet.result(), int(QDialog::Rejected));
        QVERIFY(!sheet.isVisible());
        QCOMPARE(f.messages.Texts(), QStringList());
    }
    CSheet sheet(*f.app, CScore::NewRound(f.today), false, &f.Frame());
    sheet.show();
    QVERIFY(Activate(&sheet));
    Find<QLineEdit>(&sheet, QStringLiteral("comment"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("雨"));
    // The queued answer No is used for the cancel confirmation, so the sheet must stay open.
    f.messages.answers = {EMsgAnswer::No};
    QTest::mouseClick(Find<QPushButton>(&sheet, QStringLiteral("cancel")), Qt::LeftButton);
    QCOMPARE(f.messages.Texts(),
             QStringList{QStringLiteral("入力を取り消します。よろしいですか？")});
    QVERIFY(sheet.isVisible());
    f.messages.answers = {EMsgAnswer::Yes};
    // With Yes queued, Escape asks again and closes. Nothing is added to the document.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    QVERIFY(!sheet.isVisible());
    QVERIFY(f.Doc().rounds.empty());
}

void ScoreSheetTest::modeSwitchKeepsValues() {
    CAppFixture f;
    QVERIFY(f.Start());
    f.app->Settings().setting.sheetMode = 0;
    CSheet sheet(*f.app, CScore::NewRound(f.today), false, &f.Frame());
    sheet.show();
    QVERIFY(Activate(&sheet));
    // Mode 0 shows 8 tabs and mode 1 shows 10, so the count confirms which layout is built.
    QCOMPARE(sheet.Tabs()->count(), 8);
    auto* side0 = Find<CSheetSimple>(&sheet, QStringLiteral("roundSide0"));
    Find<QComboBox>(side0, QStringLiteral("halfName"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("ＯＵＴ"));
    Find<QLineEdit>(side0, QStringLiteral("strokes0_0"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("6"));
    QCOMPARE(f.messages.Texts(), QStringList());
    // The mode button sits on the round page. Clicking it rebuilds the tabs in the other layout
    // and stores the mode in the settings.
    QTest::mouseClick(Find<QPushButton>(Find<QWidget>(&sheet, QStringLiteral("roundPage")),
                                        QStringLiteral("modeButton")),
                      Qt::LeftButton);
    QCOMPARE(sheet.Tabs()->count(), 10);
    // In the detail layout, tab 2 is the third half's page.
    QCOMPARE(sheet.Tabs()->tabText(2), QStringLiteral("Extra 9"));
    QCOMPARE(f.app->Settings().setting.sheetMode, 1);
    auto* detail0 = Find<CSheetSimple>(&sheet, QStringLiteral("detailPage0"));
    // The score and the half name typed in the round layout reappear on the detail page for half
    // 0.
    QCOMPARE(Find<QLineEdit>(detail0, QStringLiteral("strokes0_0"))->text(), QStringLiteral("6"));
    QCOMPARE(Find<QComboBox>(detail0, QStringLiteral("halfName"))->currentText(),
             QStringLiteral("ＯＵＴ"));
    // A score typed on the back half's page before its name warns but is taken.
    sheet.Tabs()->setCurrentIndex(1);
    auto* detail1 = Find<CSheetSimple>(&sheet, QStringLiteral("detailPage1"));
    Find<QLineEdit>(detail1, QStringLiteral("strokes0_2"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("3"));
    // A score on a half without a name shows the warning, but it is still kept, as the check after
    // switching back shows.
    QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("コースを先に入力して下さい。")});
    QTest::mouseClick(Find<QPushButton>(detail1, QStringLiteral("modeButton")), Qt::LeftButton);
    QCOMPARE(sheet.Tabs()->tabText(0), QStringLiteral("Round"));
    QCOMPARE(f.app->Settings().setting.sheetMode, 0);
    QCOMPARE(Find<QLineEdit>(Find<QWidget>(&sheet, QStringLiteral("roundSide1")),
                             QStringLiteral("strokes0_2"))
                 ->text(),
             QStringLiteral("3"));
    // Every field says what it is; per-hole fields carry the row and the hole.
    for (QWidget* w : sheet.findChildren<QWidget*>()) {
        // A line edit inside a combo is skipped, because its combo is checked instead. Only fields
        // that can take focus are required to have a name.
        const bool field =
            (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<CMarkButton*>(w) ||
            w->inherits("QPlainTextEdit");
        if (field && w->focusPolicy() != Qt::NoFocus)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(Find<QWidget>(&sheet, QStringLiteral("course"))->accessibleName(),
             QStringLiteral("ｺｰｽ"));
    // The index is zero-based and the name one-based: par2 on the front half is Par 3, and
    // putts0_2 on the back half is hole 9 + 3 = 12.
    QCOMPARE(Find<QLineEdit>(side0, QStringLiteral("par2"))->accessibleName(),
             QStringLiteral("Par 3"));
    QCOMPARE(Find<QLineEdit>(Find<QWidget>(&sheet, QStringLiteral("roundSide1")),
                             QStringLiteral("putts0_2"))
                 ->accessibleName(),
             QStringLiteral("ﾊﾟｯﾄ 12"));
}

void ScoreSheetTest::fillRulesFollowTheSettings() {
    // Each setting gets a fresh fixture and sheet, so the second pass does not inherit fields
    // filled by the first.
    for (int zero : {1, 0}) {
        CAppFixture f;
        QVERIFY(f.Start());
        f.app->Settings().setting.inputZero = zero;
        f.app->Settings().setting.scoreMode = 1;
        CSheet sheet(*f.app, CScore::NewRound(f.today), false, &f.Frame());
        sheet.show();
        QVERIFY(Activate(&sheet));
        auto* side = Find<CSheetSimple>(&sheet, QStringLiteral("roundSide0"));
        Find<QComboBox>(side, QStringLiteral("halfName"))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("Ａ"));
        Find<QLineEdit>(side, QStringLiteral("par0"))->setFocus(Qt::TabFocusReason);
        // A complete par moves the focus on to the next hole's par.
        Type(QStringLiteral("4"));
        QCOMPARE(Focused()->objectName(), QStringLiteral("par1"));
        Find<QLineEdit>(side, QStringLiteral("strokes0_0"))->setFocus(Qt::TabFocusReason);
        // With scoreMode 1, the score is typed relative to par: −1 on this par 4 is stored as 3
        // and painted in the birdie look.
        Type(QStringLiteral("-1"));
        QCOMPARE(sheet.Model().Half(0).strokes[0][0], std::int8_t(3));
        auto* score = Find<CEditHole>(side, QStringLiteral("strokes0_0"));
        QCOMPARE(score->CurrentLook().category, std::optional(CSettings::SheetColor::kBirdie));
        // With inputZero set, the unused OB fields show 0. Without it they stay empty.
        QCOMPARE(Find<QLineEdit>(side, QStringLiteral("ob0_5"))->text(),
                 zero ? QStringLiteral("0") : QString());
        // InputAuto: one penalty fills the others of the half.
        Find<QLineEdit>(side, QStringLiteral("pena0_8"))->setFocus(Qt::TabFocusReason);
        // A penalty on hole 9 fills the half's other penalty fields with 0. The check on pena0_0
        // expects this under both inputZero settings.
        Type(QStringLiteral("1"));
        QCOMPARE(Find<QLineEdit>(side, QStringLiteral("pena0_0"))->text(), QStringLiteral("0"));
        QCOMPARE(Find<CEditHole>(side, QStringLiteral("pena0_8"))->CurrentLook().category,
                 std::optional(CSettings::SheetColor::kPena));
    }
}

void ScoreSheetTest::matchPageAndOpponentDialog() {
    CAppFixture f;
    QVERIFY(f.Start());
    CSheet sheet(*f.app, CScore::NewRound(f.today), false, &f.Frame());
    sheet.show();
    QVERIFY(Activate(&sheet));
    // Tab 3 holds the match list. A new round starts with 3 rows, and row 1 is a companion.
    sheet.Tabs()->setCurrentIndex(3);
    auto* list = Find<QTreeWidget>(&sheet, QStringLiteral("matchList"));
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("同伴者2"));
    list->setCurrentItem(list->topLevelItem(1));
    // Earlier messages are cleared so the comparison sees only the one from the delete attempt.
    f.messages.Clear();
    // Deleting a companion row is refused with a message, and the row count stays at 3.
    QTest::mouseClick(Find<QPushButton>(&sheet, QStringLiteral("matchDelete")), Qt::LeftButton);
    QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("同伴者は削除することが出来ません。")});

    bool ran = false;
    Drive([&](QDialog* dlg) {
        QVERIFY(Activate(dlg));
        Find<QComboBox>(dlg, QStringLiteral("group"))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("会社"));
        Find<QComboBox>(dlg, QStringLiteral("name"))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("次郎"));
        Find<QLineEdit>(dlg, QStringLiteral("half0"))->setFocus(Qt::TabFocusReason);
        // Halves of 45 and 47 give the dialog's total of 92.
        Type(QStringLiteral("45"));
        Find<QLineEdit>(dlg, QStringLiteral("half1"))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("47"));
        QCOMPARE(Find<QLineEdit>(dlg, QStringLiteral("total"))->text(), QStringLiteral("92"));
        Find<QLineEdit>(dlg, QStringLiteral("points"))->setFocus(Qt::TabFocusReason);
        // The thousands separator is accepted: "-3,000" is stored as −3000 and displayed again as
        // "-3,000".
        Type(QStringLiteral("-3,000"));
        QTest::keyClick(Focused(), Qt::Key_Return);
        ran = true;
    });
    // Clicking the add button opens the opponent dialog modally, so the Drive handler runs inside
    // this click.
    QTest::mouseClick(Find<QPushButton>(&sheet, QStringLiteral("matchAdd")), Qt::LeftButton);
    QVERIFY(ran);
    // The opponent is appended after the three existing rows, at row and matches index 3.
    QCOMPARE(list->topLevelItemCount(), 4);
    QCOMPARE(list->topLevelItem(3)->text(5), QStringLiteral("92"));
    QCOMPARE(list->topLevelItem(3)->text(7), QStringLiteral("-3,000"));
    QCOMPARE(sheet.Model().round.matches[3].points, -3000);
}

void ScoreSheetTest::informationClubAndDiaryPages() {
    CAppFixture f;
    QVERIFY(f.Start());
    CScore last = CScore::NewRound(f.today);
    last.course = S("前回");
    last.clubDriver = S("古いドライバー");
    // The earlier round put in the document is the source of the club list offered to the new
    // sheet.
    f.Doc().rounds.push_back(last);
    CSheet sheet(*f.app, CScore::NewRound(f.today), false, &f.Frame());
    sheet.show();
    QVERIFY(Activate(&sheet));
    // A new round: every condition unknown, no start time, the last round's clubs.
    for (const char* group : {"caddie", "cart", "placement", "cupInOk", "halfBreak"})
        QVERIFY(Find<QRadioButton>(&sheet, QString::fromLatin1(group) + "255")->isChecked());
    QCOMPARE(Find<QLineEdit>(&sheet, QStringLiteral("startHour"))->text(), QString());
    QCOMPARE(Find<QComboBox>(&sheet, QStringLiteral("club0"))->currentText(),
             QStringLiteral("古いドライバー"));

    Find<QLineEdit>(&sheet, QStringLiteral("startHour"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("8"));
    Find<QLineEdit>(&sheet, QStringLiteral("startMinute"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("5"));
    // Backspace empties the minute, and an empty minute is stored as 255, the same value the
    // unknown radio buttons use.
    QTest::keyClick(Focused(), Qt::Key_Backspace);
    Find<QRadioButton>(&sheet, QStringLiteral("cart1"))->setFocus();
    QTest::keyClick(Focused(), Qt::Key_Space);
    Find<QComboBox>(&sheet, QStringLiteral("club6"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("新パター"));
    Find<QPlainTextEdit>(&sheet, QStringLiteral("diary"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("晴れ"));
    // The diary keeps Return as a line break, stored as "\r\n", instead of passing it to the
    // default OK button.
    QTest::keyClick(Focused(), Qt::Key_Return);
    Type(QStringLiteral("OK"));
    QVERIFY(sheet.isVisible()); // Enter in the diary is a line break, not OK
    const CScore& r = sheet.Model().round;
    QCOMPARE(int(r.startHour), 8);
    QCOMPARE(int(r.startMinute), 255);
    QCOMPARE(int(r.cart), 1);
    QCOMPARE(r.clubPutter, S("新パター"));
    QCOMPARE(r.diary, S("晴れ") + "\r\n" + "OK");
    // A character CP932 cannot hold is refused where it is typed.
    f.messages.Clear();
    // The emoji is sent as one two-unit event by Type. The diary stays as it was and exactly one
    // message is shown.
    Type(QStringLiteral("\U0001F600"));
    QCOMPARE(r.diary, S("晴れ") + "\r\n" + "OK");
    QCOMPARE(f.messages.shown.size(), 1);
}

void ScoreSheetTest::colourDialogAndPrint() {
    CAppFixture f;
    QVERIFY(f.Start());
    // A new text colour for birdies through the dialog; reset brings back the defaults.
    CScoreColor::SetChooser([](QWidget*, const QColor&) { return QColor(255, 0, 0); });
    bool ran = false;
    Drive([&](QDialog* dlg) {
        QTest::mouseClick(Find<QPushButton>(dlg, QStringLiteral("text1")), Qt::LeftButton);
        // Reset undoes the text1 change, so the birdie font reads the default 0x000000. The red
        // set on back2 comes after the reset and is kept.
        QTest::mouseClick(Find<QPushButton>(dlg, QStringLiteral("reset")), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(dlg, QStringLiteral("back2")), Qt::LeftButton);
        Find<QCheckBox>(dlg, QStringLiteral("paronBold"))->setChecked(false);
        QTest::mouseClick(Find<QPushButton>(dlg, QStringLiteral("ok")), Qt::LeftButton);
        ran = true;
    });
    f.Frame().RunCommand(cmd::kScoreColor);
    QVERIFY(ran);
    CScoreColor::SetChooser({});
    const auto& colors = f.app->Settings().sheetColor;
    QCOMPARE(colors.colors[CSettings::SheetColor::kBirdie].font, 0x000000u);
    // Red (255, 0, 0) is stored as 0x0000FF, with the red component in the low byte.
    QCOMPARE(colors.colors[CSettings::SheetColor::kPar].back, 0x0000FFu);
    QCOMPARE(colors.paronBold, 0);

    // The sheet opened afterwards paints pars in the new background; its print is one page.
    CSheet sheet(*f.app, CScore::NewRound(f.today), false, &f.Frame());
    sheet.show();
    QVERIFY(Activate(&sheet));
    auto* side = Find<CSheetSimple>(&sheet, QStringLiteral("roundSide0"));
    Find<QLineEdit>(side, QStringLiteral("par0"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("4"));
    Find<QLineEdit>(side, QStringLiteral("strokes0_0"))->setFocus(Qt::TabFocusReason);
    // Par 4 and score 4 give the par look, so the field's base colour is the new red background.
    Type(QStringLiteral("4"));
    auto* score = Find<QLineEdit>(side, QStringLiteral("strokes0_0"));
    QCOMPARE(score->palette().color(QPalette::Base), QColor(255, 0, 0));

    const QString pdf = f.Path(QStringLiteral("sheet.pdf"));
    // SetHandler returns the previous handler, which is restored right after printing. The
    // replacement sends the print to a PDF file without showing a printer dialog.
    auto old = CPrinterDialogs::SetHandler([&](CPrinterDialogs::EKind, QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(Find<QPushButton>(&sheet, QStringLiteral("print")), Qt::LeftButton);
    CPrinterDialogs::SetHandler(std::move(old));
    const QByteArray bytes = CAppFixture::ReadBytes(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    // The regex counts page objects. "/Type /Page" followed by anything other than s excludes the
    // /Pages tree node, so a count of 1 means a one-page print.
    QCOMPARE(
        QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
        1);
    QVERIFY(bytes.contains("/Image"));
}

// QTEST_MAIN supplies main. It creates the QApplication that the widgets need and runs each
// private slot in declaration order, calling the _data slot before its test.
QTEST_MAIN(ScoreSheetTest)
#include "ScoreSheetTest.moc"
