// The course editor's handicap values driven by keys: the slope beside each rating, the page of
// nine-hole ratings and the stroke indexes of a half, each change refused with a message naming
// the field or taken as one undo step.
#include "app/dictionaries/EditCourse.h"
#include "app/dictionaries/EditCoursePage.h"
#include "app/shell/Commands.h"
#include "support/AppFixture.h"
#include "support/WhsFixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWindow>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::S;

namespace {

bool StartWith(CAppFixture& f) {
    CGolfDoc doc;
    doc.courses = {ll::test::WhsCourse()};
    const QString path = f.Path("courses.lld");
    CAppFixture::WriteDataFile(path, doc);
    if (!f.Start({path})) return false;
    f.Frame().show();
    return true;
}

// Makes a window shown over another the active one, as the window system does.
void Activate(QWidget* w) {
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
    // The offscreen platform may leave the application's active window on the one below.
    if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
}

// Runs act on the next modal dialog of this object name once it shows.
void OnDialog(const QString& name, std::function<void(QDialog*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || dlg->objectName() != name) return;
        timer->stop();
        timer->deleteLater();
        Activate(dlg);
        act(dlg);
        if (dlg->isVisible()) dlg->reject();
    });
    timer->start();
}

// Replaces a field's text by typing.
void Retype(QDialog* d, const char* field, const QString& text) {
    auto* e = d->findChild<QLineEdit*>(QString::fromLatin1(field));
    QVERIFY(e);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    TypeText(e, text);
}

// The same, then Enter.
void Enter(QDialog* d, const char* field, const QString& text) {
    Retype(d, field, text);
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
}

void FillCombo(QDialog* d, const char* name, const QString& text) {
    auto* c = d->findChild<QComboBox*>(QString::fromLatin1(name));
    QVERIFY(c);
    c->setFocus();
    c->lineEdit()->selectAll();
    QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
    TypeText(c->lineEdit(), text);
}

// Shows the editor with the course selected and the page of that number in front.
CEditCoursePage* OpenPage(CEditCourse& dlg, ECoursePage page) {
    dlg.show();
    Activate(&dlg);
    QListWidget* courses = qobject_cast<QListWidget*>(dlg.Page(ECoursePage::Course)->List());
    courses->setFocus();
    QTest::keyClick(courses, Qt::Key_Home);
    if (!courses->currentItem()->isSelected()) QTest::keyClick(courses, Qt::Key_Space);
    dlg.Tabs()->setFocus();
    for (int i = 0; i < static_cast<int>(page); ++i)
        QTest::keyClick(dlg.Tabs(), Qt::Key_Tab, Qt::ControlModifier);
    CEditCoursePage* p = dlg.Page(page);
    if (dlg.Tabs()->currentWidget() != p) qWarning("page not shown");
    return p;
}

void Undo(CAppFixture& f) {
    f.Frame().RunCommand(cmd::kEditUndo);
}

} // namespace

class WhsCourseEditorTest : public QObject {
    Q_OBJECT
  private slots:
    void aSlopeIsEnteredBesideItsRatingAndGoesWithIt() {
        CAppFixture f;
        QVERIFY(StartWith(f));
        CEditCourse dlg(*f.app, &f.Frame());
        CEditCoursePage* page = OpenPage(dlg, ECoursePage::Rate);
        auto* rates = qobject_cast<QTreeWidget*>(page->List());
        QCOMPARE(rates->columnCount(), 6);
        QCOMPARE(rates->topLevelItem(0)->text(5), QStringLiteral("128"));
        QCOMPARE(rates->topLevelItem(1)->text(5), QStringLiteral("130"));

        // Enter on the first rating: values out of range are named and keep the dialog open.
        page->Select(0);
        rates->setFocus();
        OnDialog(QStringLiteral("EditCourseRate"), [&](QDialog* d) {
            auto* slope = d->findChild<QLineEdit*>("slope");
            QCOMPARE(slope->text(), QStringLiteral("128"));
            QCOMPARE(slope->accessibleName(), QStringLiteral("ｽﾛｰﾌﾟ"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
            QCOMPARE(d->focusWidget(), slope);
            Enter(d, "rating", QStringLiteral("95.0"));
            QVERIFY(d->isVisible());
            QCOMPARE(f.messages.shown.last().text,
                     QStringLiteral("コースレートは 50.0 から 90.0 の間で入力して下さい。"));
            QCOMPARE(d->focusWidget(), d->findChild<QLineEdit*>("rating"));
            Retype(d, "rating", QStringLiteral("71.5"));
            for (const char* typed : {"200", "5x"}) {
                Enter(d, "slope", QString::fromLatin1(typed));
                QVERIFY(d->isVisible());
                QCOMPARE(f.messages.shown.last().text,
                         QStringLiteral("スロープレーティングは55～155の範囲で入力して下さい。"));
                QCOMPARE(d->focusWidget(), slope);
            }
            Enter(d, "slope", QStringLiteral("１３１")); // full-width digits read as such
            QVERIFY(!d->isVisible());
        });
        QTest::keyClick(rates, Qt::Key_Return);
        QCOMPARE(rates->topLevelItem(0)->text(5), QStringLiteral("131"));
        QCOMPARE(f.Doc().courses[0].slopes[0].slope, 131);
        QVERIFY(f.Doc().IsModified());

        // One undo step takes the slope back.
        Undo(f);
        QCOMPARE(f.Doc().courses[0].slopes[0].slope, 128);
        QVERIFY(!f.Doc().IsModified());

        // Deleting a rating takes its slope along, and undo brings both back.
        dlg.Page(ECoursePage::Course)->Refill(0);
        page->Select(0);
        rates->setFocus();
        f.messages.answers = {EMsgAnswer::Yes};
        QTest::keyClick(rates, Qt::Key_Delete);
        QCOMPARE(f.Doc().courses[0].rates.size(), std::size_t(1));
        QCOMPARE(f.Doc().courses[0].slopes.size(), std::size_t(1));
        QCOMPARE(f.Doc().courses[0].slopes[0].slope, 130);
        Undo(f);
        QCOMPARE(f.Doc().courses[0], ll::test::WhsCourse());
    }

    void nineHoleRatingsHaveTheirOwnPage() {
        CAppFixture f;
        QVERIFY(StartWith(f));
        CEditCourse dlg(*f.app, &f.Frame());
        QCOMPARE(dlg.Tabs()->count(), 6);
        QCOMPARE(dlg.Tabs()->tabText(5), QStringLiteral("9ﾎｰﾙ ｺｰｽﾚｰﾄ"));
        CEditCoursePage* page = OpenPage(dlg, ECoursePage::NineRate);
        auto* rates = qobject_cast<QTreeWidget*>(page->List());
        QCOMPARE(rates->topLevelItemCount(), 1);
        const QStringList first = {"ベント", "ＯＵＴ", "レギュラー", "35.7", "126"};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(rates->topLevelItem(0)->text(c), first[c]);

        auto add = [&](const QString& half, const QString& rating, const QString& slope,
                       const QString& refusal) {
            bool ran = false;
            OnDialog(QStringLiteral("EditCourseNineRate"), [&](QDialog* d) {
                ran = true;
                QCOMPARE(d->windowTitle(), QStringLiteral("9ﾎｰﾙ ｺｰｽﾚｰﾄ"));
                FillCombo(d, "green", QStringLiteral("ベント"));
                FillCombo(d, "half", half);
                FillCombo(d, "tee", QStringLiteral("レギュラー"));
                Retype(d, "slope", slope);
                Enter(d, "rating", rating);
                if (!refusal.isEmpty()) {
                    QVERIFY(d->isVisible());
                    QCOMPARE(f.messages.shown.last().text, refusal);
                }
            });
            // A mnemonic clicks its button the way a click is animated.
            Activate(&dlg);
            QTest::keyClick(&dlg, Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(ran);
        };
        // An 18-hole value is no nine-hole rating; a slope out of range is named.
        add(QStringLiteral("ＩＮ"), QStringLiteral("72.0"), QString(),
            QStringLiteral("コースレート（9ホール）は25.0～45.0の範囲で入力して下さい。"));
        add(QStringLiteral("ＩＮ"), QStringLiteral("36.1"), QStringLiteral("50"),
            QStringLiteral("スロープレーティングは55～155の範囲で入力して下さい。"));
        QCOMPARE(rates->topLevelItemCount(), 1);
        // Without a slope it is taken, shown and selected.
        add(QStringLiteral("ＩＮ"), QStringLiteral("36.1"), QString(), QString());
        QCOMPARE(rates->topLevelItemCount(), 2);
        QCOMPARE(page->Selected(), 1);
        QCOMPARE(rates->topLevelItem(1)->text(3), QStringLiteral("36.1"));
        QCOMPARE(rates->topLevelItem(1)->text(4), QString());
        // The same green, half and tee again is refused.
        add(QStringLiteral("ＯＵＴ"), QStringLiteral("36.0"), QString(), QString());
        QCOMPARE(f.messages.shown.last().text, QStringLiteral("すでに登録済みです。"));
        QCOMPARE(f.Doc().courses[0].nineRates.size(), std::size_t(2));

        Undo(f);
        QCOMPARE(f.Doc().courses[0], ll::test::WhsCourse());
    }

    void strokeIndexesOfAHalf() {
        CAppFixture f;
        QVERIFY(StartWith(f));
        CEditCourse dlg(*f.app, &f.Frame());
        CEditCoursePage* page = OpenPage(dlg, ECoursePage::Half);
        auto* button = page->findChild<QPushButton*>("strokeIndex");
        QVERIFY(!button->isEnabled());
        page->Select(2); // ＥＡＳＴ: 1 3 5 ... 17
        QVERIFY(button->isEnabled());
        bool ran = false;
        OnDialog(QStringLiteral("EditStrokeIndex"), [&](QDialog* d) {
            ran = true;
            QCOMPARE(d->findChild<QLabel*>("halfName")->text(), QStringLiteral("【Ｔ】 ＥＡＳＴ"));
            auto* si2 = d->findChild<QLineEdit*>("si2");
            QCOMPARE(si2->text(), QStringLiteral("3"));
            QCOMPARE(si2->accessibleName(), QStringLiteral("2番ﾎｰﾙのｽﾄﾛｰｸ ｲﾝﾃﾞｯｸｽ"));
            QVERIFY(d->findChild<QLineEdit*>("si1")->hasFocus());
            // A repeated value and one outside 1..18 are refused naming the hole.
            for (const char* typed : {"1", "19", "x"}) {
                Enter(d, "si2", QString::fromLatin1(typed));
                QVERIFY(d->isVisible());
                QVERIFY2(f.messages.shown.last().text.contains(QStringLiteral("2番目のホール")),
                         qPrintable(f.messages.shown.last().text));
                QCOMPARE(d->focusWidget(), si2);
            }
            // Empty is "not entered".
            Enter(d, "si2", QString());
            QVERIFY(!d->isVisible());
        });
        QTest::keyClick(&dlg, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(ran);
        QCOMPARE(f.Doc().courses[0].halves[2].strokeIndex[1], 0);
        QCOMPARE(f.Doc().courses[0].halves[2].strokeIndex[2], 5);
        QVERIFY(f.Doc().IsModified());
        Undo(f);
        QCOMPARE(f.Doc().courses[0], ll::test::WhsCourse());
        QVERIFY(!f.Doc().IsModified());
    }
};

QTEST_MAIN(WhsCourseEditorTest)
#include "WhsCourseEditorTest.moc"
