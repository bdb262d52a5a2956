// Undo and redo through the program's own commands: every kind of change undone gives the
// saved file's bytes back and redone gives the changed file's, the modified mark follows the
// history, and a seeded run of changes and undos ends where it started.
#include "app/dictionaries/EditCourse.h"
#include "app/dictionaries/EditCoursePage.h"
#include "app/handicap/OpenWritten.h"
#include "app/shell/Commands.h"
#include "app/shell/RoundListModel.h"
#include "support/AppFixture.h"
#include "support/Builders.h"
#include "support/HandicapFixtures.h"
#include "support/ImportWriters.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <random>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::Nine;
using ll::test::S;

namespace {

// Builds a round of two halves named ＯＵＴ and ＩＮ, fills only the first of three match slots with
// the group 友人 and the companion, and sets the driver club. The comment is "R" followed by
// m*100+d, so 2023-04-01 gives "R401" and 2024-06-06 gives "R606", which differ for every round of
// Logbook.
CScore Round(int y, int m, int d, const char* course, const char* companion, const char* driver) {
    CScore r =
        MakeRound(y, m, d, course,
                  {MakeHalf("ＯＵＴ", Nine(4), Nine(5)), MakeHalf("ＩＮ", Nine(4), Nine(6))});
    // Only index 0 is filled below; the other two slots stay default-constructed.
    r.matches.resize(3);
    r.matches[0].group = S("友人");
    r.matches[0].name = S(companion);
    r.clubDriver = S(driver);
    r.comment = S("R") + std::to_string(m * 100 + d);
    return r;
}

// Six rounds over two years on two courses, with companions and clubs in the dictionaries.
CGolfDoc Logbook() {
    // Each round goes both into the round list and into the course, companion and club
    // dictionaries, so the dictionary editors used by the changes below have 青葉, 緑丘, 田中, 鈴木, D1,
    // D2 and D3 to work on.
    CGolfDoc doc;
    for (const CScore& r :
         {Round(2023, 4, 1, "青葉", "田中", "D1"), Round(2023, 9, 2, "緑丘", "鈴木", "D2"),
          Round(2024, 1, 3, "青葉", "田中", "D1"), Round(2024, 3, 4, "緑丘", "田中", "D2"),
          Round(2024, 5, 5, "青葉", "鈴木", "D1"), Round(2024, 6, 6, "青葉", "田中", "D3")}) {
        doc.InsertRoundByDate(r);
        doc.AddRoundToDictionaries(r);
    }
    // Entered by hand: a rebuild drops it.
    doc.courses[0].rates.push_back({S("ベント"), S("ＯＵＴ"), S("ＩＮ"), S("レギュラー"), 701});
    // A nickname set here gives the FGOLF user data a value that is not default, so it is also
    // written to the file.
    doc.fgolf.nickname = "golfer";
    return doc;
}

// What a save writes now (the lines' checks go into the rounds first).
QByteArray Saved(CAppFixture& f) {
    // Works on a copy so that moving the list's checks into the rounds leaves the fixture's
    // document untouched. The random test compares these bytes with the file read from disk.
    CGolfDoc copy = f.Doc();
    f.app->List().CopyChecksToRounds(copy);
    return QByteArray::fromStdString(StoreDocument(copy));
}

// Runs act on the next modal dialog of this object name; a dialog left open by a failed check
// is closed, so the test goes on.
void OnDialog(const QString& name, std::function<void(QDialog*)> act) {
    // A modal dialog's exec() blocks the code that opened it, so a 5 ms timer polls from inside
    // the dialog's own event loop. It keeps polling until a dialog with the matching object name
    // is the active modal widget.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || dlg->objectName() != name) return;
        timer->stop();
        timer->deleteLater();
        // The action may close and delete the dialog; the QPointer turns null in that case, so
        // done() below is only called on a dialog that still exists.
        QPointer<QDialog> guard(dlg);
        act(dlg);
        // Rejecting ends the modal loop, so the command that opened the dialog returns even when a
        // check inside the action failed.
        if (guard && guard->isVisible()) guard->done(QDialog::Rejected);
    });
    timer->start();
}

// Answers the next single-string entry with text and Enter.
void TypeIntoNextEntry(const QString& text) {
    // Select all and Backspace clear the text the entry starts with, so only the typed text
    // remains.
    OnDialog(QStringLiteral("EditString"), [text](QDialog* d) {
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("text"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        TypeText(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

// Selects the entry of a list with this text by the keyboard.
void SelectByKeys(QListWidget* list, const QString& text) {
    list->setFocus();
    // Home moves to the first entry, and Space selects it if Home left it current but unselected.
    // Then Down is pressed once per entry at most, until the current text matches; if no entry
    // matches, the QCOMPARE fails.
    QTest::keyClick(list, Qt::Key_Home);
    if (!list->currentItem()->isSelected()) QTest::keyClick(list, Qt::Key_Space);
    for (int i = 0; i < list->count() && list->currentItem()->text() != text; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem()->text(), text);
}

// Renames an entry of a companion or club editor page: Enter on it, the new name, Yes.
void RenameOnPage(CAppFixture& f, QDialog* dlg, const char* page, const QString& from,
                  const QString& to) {
    // The page is looked up by its object name, and then its child named "list".
    auto* list =
        dlg->findChild<QWidget*>(QString::fromLatin1(page))->findChild<QListWidget*>("list");
    auto* tabs = dlg->findChild<QTabWidget*>("tabs");
    // The page is brought to the front first, so the keys below reach a visible list.
    tabs->setCurrentWidget(dlg->findChild<QWidget*>(QString::fromLatin1(page)));
    SelectByKeys(list, from);
    // The Yes answer and the entry handler are both set before Return. Return opens the entry
    // dialog modally, and the rename's confirmation comes while that call is still running.
    f.messages.answers = {EMsgAnswer::Yes};
    TypeIntoNextEntry(to);
    QTest::keyClick(list, Qt::Key_Return);
    // Escape closes the editor itself, so the command that opened it returns.
    QTest::keyClick(dlg, Qt::Key_Escape);
}

// A key in the round list, with the main window active as after a click into it.
void Key(CAppFixture& f, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    // Activation is done only when needed. Both calls are made and then awaited, so the main
    // window is active before the key is sent and the Ctrl shortcuts such as Ctrl+Z reach it.
    // Without a modifier argument, Key(f, Qt::Key_Z) is Ctrl+Z.
    if (QApplication::activeWindow() != &f.Frame()) {
        f.Frame().activateWindow();
        QApplication::setActiveWindow(&f.Frame());
        QVERIFY(QTest::qWaitForWindowActive(&f.Frame()));
    }
    f.View().setFocus();
    QTest::keyClick(&f.View(), static_cast<Qt::Key>(key), modifiers);
}

// One row of the undo test. Its name becomes the data row's name, and run makes the change through
// the program's own UI and checks its immediate effect.
struct CChange {
    const char* name;
    // Which document to start from (the handicap sample for the declaration).
    bool handicapSample;
    std::function<void(CAppFixture&)> run;
};

// Every entry here is run by the data-driven test below from a freshly opened file.
const CChange kChanges[] = {
    {"delete two lines with the Delete key", false,
     [](CAppFixture& f) {
         f.View().ChangeList([&] {
             f.app->List().lines[1].selected = true;
             f.app->List().lines[3].selected = true;
         });
         f.messages.answers = {EMsgAnswer::Yes};
         Key(f, Qt::Key_Delete, Qt::NoModifier);
         QCOMPARE(f.Doc().rounds.size(), std::size_t(4));
     }},
    {"check mark turned over with Space", false,
     [](CAppFixture& f) {
         // Without saveCheck 1 a check mark does not change the file, and the test's check that
         // the changed bytes differ from the original would fail.
         f.app->Settings().setting.saveCheck = 1; // the checks belong to the file
         f.View().ChangeList([&] { f.app->List().ClearSelection(); });
         // Row 2 is made current, and Space turns its check over; the check must be off
         // afterwards.
         f.View().setCurrentIndex(f.View().model()->index(2, 0));
         Key(f, Qt::Key_Space, Qt::NoModifier);
         QVERIFY(!f.app->List().lines[2].checked);
     }},
    {"checks cleared from the menu", false,
     [](CAppFixture& f) {
         f.app->Settings().setting.saveCheck = 1;
         f.Frame().RunCommand(cmd::kCheckOff);
     }},
    {"checks of the selection dialog", false,
     [](CAppFixture& f) {
         f.app->Settings().setting.saveCheck = 1;
         OnDialog(QStringLiteral("CSelect"), [](QDialog* d) { d->accept(); });
         f.Frame().RunCommand(cmd::kSelectCheck);
         // Four is the number of 2024 rounds in Logbook: January, March, May and June.
         QCOMPARE(f.app->List().CheckedCount(), 4); // this year's rounds
     }},
    {"round added on the score sheet", false,
     [](CAppFixture& f) {
         // Types a course, a green and a tee into the score sheet's combo boxes and clicks OK,
         // which adds a seventh round.
         OnDialog(QStringLiteral("CSheet"), [](QDialog* d) {
             for (const auto& [field, text] :
                  {std::pair{"course", "新しいコース"}, {"green", "ベント"}, {"tee", "バック"}}) {
                 auto* combo = d->findChild<QComboBox*>(QString::fromLatin1(field));
                 combo->setFocus(Qt::TabFocusReason);
                 TypeText(combo->lineEdit(), QString::fromUtf8(text));
             }
             QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
         });
         f.Frame().RunCommand(cmd::kRoundAdd);
         // On failure this prints every message shown, joined with '|', so an unexpected warning
         // can be seen.
         QVERIFY2(f.messages.Texts().isEmpty(), qPrintable(f.messages.Texts().join('|')));
         QCOMPARE(f.Doc().rounds.size(), std::size_t(7));
     }},
    {"round corrected to another month", false,
     [](CAppFixture& f) {
         f.View().ChangeList([&] { f.app->List().SelectOnly(4); });
         OnDialog(QStringLiteral("CSheet"), [](QDialog* d) {
             auto* month = d->findChild<QLineEdit*>(QStringLiteral("month"));
             month->setFocus(Qt::TabFocusReason);
             month->selectAll();
             TypeText(month, QStringLiteral("12"));
             QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
         });
         f.Frame().RunCommand(cmd::kRoundCorrect);
     }},
    {"course renamed onto another (merge)", false,
     [](CAppFixture& f) {
         // Renaming 青葉 to the existing 緑丘, with Yes to the question, merges the two courses, so
         // the course list drops from two entries to one.
         OnDialog(QStringLiteral("EditCourse"), [&f](QDialog* d) {
             auto& dlg = *qobject_cast<CEditCourse*>(d);
             auto* courses = qobject_cast<QListWidget*>(dlg.Page(ECoursePage::Course)->List());
             SelectByKeys(courses, QStringLiteral("青葉"));
             f.messages.answers = {EMsgAnswer::Yes};
             TypeIntoNextEntry(QStringLiteral("緑丘"));
             QTest::keyClick(courses, Qt::Key_Return);
             QCOMPARE(courses->count(), 1);
             QTest::keyClick(courses, Qt::Key_Escape);
         });
         f.Frame().RunCommand(cmd::kCourseDict);
     }},
    {"course dictionary rebuilt", false,
     [](CAppFixture& f) {
         // Yes confirms the rebuild. The rebuilt first course has no ratings, because the rating
         // added by hand in Logbook is not rebuilt from the rounds.
         OnDialog(QStringLiteral("EditCourse"), [&f](QDialog* d) {
             f.messages.answers = {EMsgAnswer::Yes};
             QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("rebuild")),
                               Qt::LeftButton);
             QTest::keyClick(d, Qt::Key_Escape);
         });
         f.Frame().RunCommand(cmd::kCourseDict);
         QVERIFY(f.Doc().courses[0].rates.empty());
     }},
    {"companion renamed", false,
     [](CAppFixture& f) {
         // The group 友人 is selected on the groups page first, and then 田中 is renamed to 中田 on the
         // names page.
         OnDialog(QStringLiteral("CEditMember"), [&f](QDialog* d) {
             SelectByKeys(d->findChild<QWidget*>("groupsPage")->findChild<QListWidget*>("list"),
                          QStringLiteral("友人"));
             RenameOnPage(f, d, "namesPage", QStringLiteral("田中"), QStringLiteral("中田"));
         });
         f.Frame().RunCommand(cmd::kMemberDict);
     }},
    {"club renamed onto another", false,
     [](CAppFixture& f) {
         OnDialog(QStringLiteral("CEditClub"), [&f](QDialog* d) {
             // D1 is renamed onto the existing club D2.
             RenameOnPage(f, d, "page0", QStringLiteral("D1"), QStringLiteral("D2"));
         });
         f.Frame().RunCommand(cmd::kClubDict);
     }},
    {"SBW95 import replaces everything", false,
     [](CAppFixture& f) {
         // Writes an SBW95 file holding one record. It is given as the file dialog's answer, and
         // Yes confirms the replacement, so the document ends with that one round.
         ll::test::CSbwSpec spec;
         spec.course = S("ＳＢＷ");
         CAppFixture::WriteBytes(f.Path("in.sb4"),
                                 QByteArray::fromStdString(ll::test::SbwRecord(spec)));
         f.files.answers.push_back(f.Path("in.sb4"));
         f.messages.answers = {EMsgAnswer::Yes};
         f.Frame().RunCommand(cmd::kImportSbw95);
         QCOMPARE(f.Doc().rounds.size(), std::size_t(1));
     }},
    {"another file appended", false,
     [](CAppFixture& f) {
         // Two rounds are inserted without feeding the dictionaries; appending them to the six of
         // Logbook gives eight.
         CGolfDoc other;
         for (const CScore& r :
              {Round(2024, 3, 4, "他所", "誰", "X"), Round(2022, 1, 1, "他所", "誰", "X")})
             other.InsertRoundByDate(r);
         CAppFixture::WriteDataFile(f.Path("other.lld"), other);
         f.files.answers.push_back(f.Path("other.lld"));
         f.Frame().RunCommand(cmd::kAppend);
         QCOMPARE(f.Doc().rounds.size(), std::size_t(8));
     }},
    {"JGA user data", false,
     [](CAppFixture& f) {
         OnDialog(QStringLiteral("CJgaUser"), [](QDialog* d) {
             // The first line edit of the JGA user dialog receives the name.
             auto* field = d->findChildren<QLineEdit*>().first();
             field->setFocus();
             TypeText(field, QStringLiteral("山本"));
             d->accept();
         });
         f.Frame().RunCommand(cmd::kJgaUser);
     }},
    {"FGOLF user changed to 女 (every round recomputed)", false,
     [](CAppFixture& f) {
         f.messages.answers = {EMsgAnswer::Yes}; // the question what the change clears
         OnDialog(QStringLiteral("CFGolfUser"), [](QDialog* d) {
             d->findChild<QRadioButton*>(QStringLiteral("female"))->setChecked(true);
             d->accept();
         });
         f.Frame().RunCommand(cmd::kFgolfUser);
         // sex 1 is what the female radio button stores.
         QCOMPARE(f.Doc().fgolf.sex, 1);
     }},
    {"FGOLF first declaration", true,
     [](CAppFixture& f) {
         // A no-op handler stands in while the declaration runs, and an empty one is set back
         // afterwards, so later rows get the default again.
         SetOpenWrittenHandler([](QWidget*, CLinksLedgerApp&, const QString&) {});
         OnNextDialog([](QDialog* d) { d->accept(); });
         f.Frame().RunCommand(cmd::kFgolfDeclare);
         SetOpenWrittenHandler({});
         QVERIFY(f.Doc().fgolf.lastHdcp != kNoHandicap);
     }},
};

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
  private slots:
    // One data row per kChanges entry, carrying its index.
    void everyChangeUndoesToTheSavedFileAndRedoesToTheChangedOne_data() {
        QTest::addColumn<int>("change");
        for (std::size_t i = 0; i < std::size(kChanges); ++i)
            QTest::newRow(kChanges[i].name) << static_cast<int>(i);
    }

    void everyChangeUndoesToTheSavedFileAndRedoesToTheChangedOne() {
        QFETCH(int, change);
        const CChange& c = kChanges[change];
        CAppFixture f;
        // A fixed date for the handicap sample keeps the declaration's result the same on every
        // day the test runs.
        if (c.handicapSample) f.today = CDate{2024, 3, 1};
        const QString file = f.Path("mine.lld");
        CAppFixture::WriteDataFile(file, c.handicapSample ? ll::test::HandicapSampleDocument()
                                                          : Logbook());
        // The bytes actually written, which the undone save must reproduce exactly.
        const QByteArray original = CAppFixture::ReadBytes(file);
        QVERIFY(f.Start({file}));
        QVERIFY(QTest::qWaitForWindowActive(&f.Frame()));
        f.View().setFocus();
        // A freshly opened document has nothing to undo.
        QVERIFY(!f.Frame().Action(cmd::kEditUndo)->isEnabled());

        c.run(f);
        QVERIFY(f.Frame().Action(cmd::kEditUndo)->isEnabled());
        QVERIFY(f.Doc().IsModified());
        // The changed state is saved to another path, so mine.lld keeps the original bytes.
        QVERIFY(f.Frame().DoSave(f.Path("changed.lld")));
        const QByteArray changed = CAppFixture::ReadBytes(f.Path("changed.lld"));
        // Without a real difference in the file, the undo comparison below would prove nothing.
        QVERIFY(changed != original);

        f.View().setFocus();
        Key(f, Qt::Key_Z);
        QVERIFY(f.Frame().DoSave(f.Path("undone.lld")));
        QVERIFY(CAppFixture::ReadBytes(f.Path("undone.lld")) == original);
        Key(f, Qt::Key_Y);
        QVERIFY(f.Frame().DoSave(f.Path("redone.lld")));
        QVERIFY(CAppFixture::ReadBytes(f.Path("redone.lld")) == changed);
    }

    void modifiedMarkFollowsTheHistory() {
        CAppFixture f;
        const QString file = f.Path("mine.lld");
        CAppFixture::WriteDataFile(file, Logbook());
        QVERIFY(f.Start({file}));
        QVERIFY(QTest::qWaitForWindowActive(&f.Frame()));
        QAction* undo = f.Frame().Action(cmd::kEditUndo);
        QAction* redo = f.Frame().Action(cmd::kEditRedo);
        // With an empty history the undo action's text has no description appended.
        QCOMPARE(undo->text(), QStringLiteral("元に戻す(&U)"));
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());

        f.View().ChangeList([&] { f.app->List().SelectOnly(0); });
        f.messages.answers = {EMsgAnswer::Yes};
        f.View().setFocus();
        Key(f, Qt::Key_Delete, Qt::NoModifier);
        QVERIFY(f.Frame().isWindowModified());
        // After the delete, the text and the tool tip name the step and its count, "(1件)".
        QCOMPARE(undo->text(), QStringLiteral("元に戻す(&U): ラウンドの削除 (1件)"));
        QCOMPARE(undo->toolTip(), QStringLiteral("元に戻す: ラウンドの削除 (1件)"));

        // Undoing to the state that was opened clears the mark.
        Key(f, Qt::Key_Z); // back to the saved state: no mark
        QVERIFY(!f.Frame().isWindowModified());
        QCOMPARE(f.Doc().rounds.size(), std::size_t(6));
        // Undo restores the selection as well as the round.
        QCOMPARE(f.View().SelectedRows(), (std::vector<int>{0})); // the line came back selected
        QCOMPARE(redo->text(), QStringLiteral("やり直し(&R): ラウンドの削除 (1件)"));
        QVERIFY(f.Frame().statusBar()->currentMessage().contains(QStringLiteral("元に戻しました")));
        // Ctrl+Shift+Z works as redo too.
        Key(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // redo, the other key
        QVERIFY(f.Frame().isWindowModified());
        QCOMPARE(f.Doc().rounds.size(), std::size_t(5));

        // Ctrl+S moves the clean point to the state after the deletion, so undo now sets the mark
        // and redo clears it.
        Key(f, Qt::Key_S); // saved: this state is the clean one now
        QVERIFY(!f.Frame().isWindowModified());
        Key(f, Qt::Key_Z);
        QVERIFY(f.Frame().isWindowModified());
        Key(f, Qt::Key_Y);
        QVERIFY(!f.Frame().isWindowModified());

        // Check marks change the file only with "SaveCheck" 1: undoable either way.
        f.View().ChangeList([&] { f.app->List().ClearSelection(); });
        f.View().setCurrentIndex(f.View().model()->index(0, 0));
        Key(f, Qt::Key_Space, Qt::NoModifier);
        QVERIFY(!f.Frame().isWindowModified());
        QCOMPARE(undo->text(), QStringLiteral("元に戻す(&U): チェックの切り替え"));
        Key(f, Qt::Key_Z);
        QVERIFY(f.app->List().lines[0].checked);
        f.app->Settings().setting.saveCheck = 1;
        // The same toggle with saveCheck 1 sets the mark.
        Key(f, Qt::Key_Space, Qt::NoModifier);
        QVERIFY(f.Frame().isWindowModified());

        // A new or opened document starts an empty history.
        f.messages.answers = {EMsgAnswer::No};
        f.Frame().RunCommand(cmd::kFileNew);
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        QVERIFY(!f.Frame().isWindowModified());
    }

    void randomChangesAndUndosEndByteIdentical() {
        CAppFixture f;
        CGolfDoc doc = Logbook();
        // Adds fourteen rounds to the six of Logbook, spread over 2020 to 2024 and two courses, so
        // the list has twenty lines to choose from.
        for (int i = 0; i < 14; ++i)
            doc.InsertRoundByDate(
                Round(2020 + i % 5, 1 + i % 12, 1 + i, i % 2 ? "青葉" : "海浜", "田中", "D1"));
        const QString file = f.Path("mine.lld");
        CAppFixture::WriteDataFile(file, doc);
        const QByteArray original = CAppFixture::ReadBytes(file);
        QVERIFY(f.Start({file}));
        QVERIFY(QTest::qWaitForWindowActive(&f.Frame()));
        f.View().setFocus();
        // The fixed seed makes the 80 actions the same on every run.
        std::mt19937 rng(20);
        // Returns a value from 0 to n-1 by remainder; n must be positive.
        const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        // states[k] holds the saved bytes after k done steps, and states[0] must equal the file as
        // opened.
        std::vector<QByteArray> states{Saved(f)};
        QCOMPARE(states[0], original);
        for (int action = 0; action < 80; ++action) {
            const int rows = f.View().model()->rowCount();
            // 0 undoes, 1 redoes, 2 sorts, 3 deletes, 4 toggles one check, 5 turns checks off, and
            // 6 or 7 turn them on.
            const int what = pick(8);
            if (what == 0 || what == 1) { // undo, redo
                Key(f, what == 0 ? Qt::Key_Z : Qt::Key_Y);
                // History().Done() counts the steps currently applied. An undo or redo with
                // nothing to do leaves it unchanged, and the bytes must match too.
                QVERIFY(Saved(f) == states[f.app->History().Done()]);
                continue;
            }
            if (what == 2) { // sorting is no change
                // Sorting by any column must leave both the history and the saved bytes alone.
                f.View().SortByColumn(pick(f.View().model()->columnCount()));
                QVERIFY(Saved(f) == states[f.app->History().Done()]);
                continue;
            }
            // With no lines left there is nothing to select, so the step is skipped.
            if (rows == 0) continue;
            f.View().ChangeList([&] {
                for (CListLine& l : f.app->List().lines)
                    l.selected = pick(4) == 0;
            });
            if (what == 3) {
                f.messages.answers = {EMsgAnswer::Yes};
                Key(f, Qt::Key_Delete, Qt::NoModifier);
            } else if (what == 4) {
                f.View().setCurrentIndex(f.View().model()->index(pick(rows), 0));
                Key(f, Qt::Key_Space, Qt::NoModifier);
            } else {
                f.Frame().RunCommand(what == 5 ? cmd::kCheckOff : cmd::kCheckOn);
            }
            // A new step drops any states ahead of it. For example, with Done 4 after undos and
            // six states kept, a change makes Done 5: the list is cut to six entries and states[5]
            // is overwritten. A change that adds no step rewrites the current state.
            states.resize(f.app->History().Done() + 1);
            states.back() = Saved(f);
        }
        // Undoes until the action is disabled, which brings Done back to 0.
        while (f.Frame().Action(cmd::kEditUndo)->isEnabled())
            Key(f, Qt::Key_Z);
        QVERIFY(Saved(f) == original);
        // Saving over the opened file must write back the very same bytes.
        QVERIFY(f.Frame().DoSave(file));
        QVERIFY(CAppFixture::ReadBytes(file) == original);
    }
};

// Creates the application and runs each private slot as a test.
QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
