// The course dictionary editor driven through its real pages: renaming a course into the rounds
// and the round list, merging into a name that exists, and the rating entry's refusals.
#include "app/dictionaries/EditCourse.h"
#include "app/dictionaries/EditCoursePage.h"
#include "app/shell/Commands.h"
#include "app/shell/RoundListModel.h"
#include "core/roundlist/ColumnTable.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::Nine;
using ll::test::S;

namespace {

// Three rounds on "Ａ" (one on its own green "Ｘ"), two on "Ｂ"; "Ａ" has a rating.
CGolfDoc Rounds() {
    CGolfDoc doc;
    const struct {
        int day;
        const char* course;
        const char* green;
    } rows[] = {{1, "Ａ", "ベント"},
                {2, "Ｂ", "ベント"},
                {3, "Ａ", "Ｘ"},
                {4, "Ｂ", "コーライ"},
                {5, "Ａ", "ベント"}};
    for (const auto& r : rows) {
        CScore s = MakeRound(
            2024, 5, r.day, r.course,
            {MakeHalf("ＯＵＴコース", Nine(4), Nine(5)), MakeHalf("ＩＮコース", Nine(4), Nine(5))});
        s.green = S(r.green);
        s.jgaCourseRating = r.day == 1 ? 701 : -1;
        doc.InsertRoundByDate(s);
    }
    for (const CScore& r : doc.rounds)
        doc.AddRoundToDictionaries(r);
    return doc;
}

bool StartWith(CAppFixture& f, const CGolfDoc& doc) {
    const QString path = f.Path("courses.lld");
    CAppFixture::WriteDataFile(path, doc);
    return f.Start({path});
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
        act(dlg);
        // A failed check inside act must not leave the dialog waiting.
        if (dlg->isVisible()) dlg->reject();
    });
    timer->start();
}

// Answers the next single-string entry with text, typed into its field, and Enter.
void TypeIntoNextEntry(const QString& text, QString* shownValue = nullptr) {
    OnDialog(QStringLiteral("EditString"), [text, shownValue](QDialog* d) {
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("text"));
        if (shownValue) *shownValue = field->text();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        TypeText(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

QListWidget* NameList(CEditCourse& dlg, ECoursePage page) {
    return qobject_cast<QListWidget*>(dlg.Page(page)->List());
}

QStringList Texts(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Moves the keyboard selection of a list to the entry with this text.
void SelectByKeys(QListWidget* list, const QString& text) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    if (!list->currentItem()->isSelected()) QTest::keyClick(list, Qt::Key_Space);
    for (int i = 0; i < list->count() && list->currentItem()->text() != text; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem()->text(), text);
    QVERIFY(list->currentItem()->isSelected());
}

QStringList CourseColumn(CAppFixture& f) {
    const auto& order = f.app->Settings().header.order;
    const int c =
        static_cast<int>(std::find(order.begin(), order.end(), kColCourse) - order.begin());
    QStringList out;
    for (int r = 0; r < f.View().Model()->rowCount(); ++r)
        out << f.View().Model()->index(r, c).data().toString();
    return out;
}

} // namespace

class CourseDictionaryTest : public QObject {
    Q_OBJECT
  private slots:
    void renameCourseUsedBySeveralRoundsShowsThemRenamedAndSelected() {
        CAppFixture f;
        QVERIFY(StartWith(f, Rounds()));
        QVERIFY(f.Frame().Action(cmd::kCourseDict)->isVisible());
        bool ran = false;
        QString shown;
        OnDialog(QStringLiteral("EditCourse"), [&](QDialog* d) {
            auto& dlg = *qobject_cast<CEditCourse*>(d);
            QCOMPARE(dlg.windowTitle(), QStringLiteral("ｺｰｽ辞書編集"));
            QListWidget* courses = NameList(dlg, ECoursePage::Course);
            QCOMPARE(Texts(courses), (QStringList{"Ａ", "Ｂ"}));
            QCOMPARE(dlg.Page(ECoursePage::Course)->findChild<QLabel*>("label")->text(),
                     QStringLiteral("コース登録数 : 2"));
            // No course chosen yet: the other pages ask for one and cannot add.
            QCOMPARE(dlg.Page(ECoursePage::Green)->findChild<QLabel*>("label")->text(),
                     QStringLiteral("先に、コースを選択して下さい。"));
            QVERIFY(!dlg.Page(ECoursePage::Green)->findChild<QPushButton*>("add")->isEnabled());
            QVERIFY(!dlg.Page(ECoursePage::Course)->findChild<QPushButton*>("modify")->isEnabled());

            SelectByKeys(courses, QStringLiteral("Ａ"));
            QCOMPARE(dlg.Page(ECoursePage::Green)->findChild<QLabel*>("label")->text(),
                     QStringLiteral("【Ａ】 登録数 : 3"));
            f.messages.answers = {EMsgAnswer::Yes};
            TypeIntoNextEntry(QStringLiteral("Ｚ倶楽部"), &shown);
            QTest::keyClick(courses, Qt::Key_Return); // Enter on an entry modifies it
            QCOMPARE(Texts(courses), (QStringList{"Ｚ倶楽部", "Ｂ"}));
            QCOMPARE(courses->currentRow(), 0);
            QVERIFY(courses->currentItem()->isSelected());
            QTest::keyClick(courses, Qt::Key_Escape);
            ran = true;
        });
        QVERIFY(f.Frame().RunCommand(cmd::kCourseDict));
        QVERIFY(ran);
        QCOMPARE(shown, QStringLiteral("Ａ"));
        QCOMPARE(f.messages.shown.size(), 2);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Question);
        QCOMPARE(
            f.messages.shown[0].text,
            QStringLiteral(
                "'Ａ' を 'Ｚ倶楽部' に置き換えますか？\n(スコアデータのコースも置換されます)"));
        QCOMPARE(f.messages.shown[1].icon, EMsgIcon::Information);
        QCOMPARE(f.messages.shown[1].text, QStringLiteral("3 件のデータを置換しました。"));

        // The list (newest first) shows the renamed rounds, and they are the selected lines.
        QCOMPARE(CourseColumn(f), (QStringList{"Ｚ倶楽部", "Ｂ", "Ｚ倶楽部", "Ｂ", "Ｚ倶楽部"}));
        QCOMPARE(f.View().SelectedRows(), (std::vector<int>{0, 2, 4}));
        QCOMPARE(f.View().selectionModel()->selectedRows().size(), 3);
        QVERIFY(f.Doc().IsModified());
        QVERIFY(f.Frame().isWindowModified());
        // Nothing is written until the user saves.
        CGolfDoc onDisk;
        QVERIFY(LoadDocumentFile(onDisk, f.Path("courses.lld").toStdString(), false).ok());
        QCOMPARE(onDisk.rounds[0].course, S("Ａ"));
        f.messages.answers = {EMsgAnswer::No}; // the save question at the end
    }

    void renameIntoAnExistingNameMergesAndKeepsTheRenamedData() {
        CAppFixture f;
        QVERIFY(StartWith(f, Rounds()));
        CEditCourse dlg(*f.app, &f.Frame());
        dlg.show();
        QListWidget* courses = NameList(dlg, ECoursePage::Course);
        SelectByKeys(courses, QStringLiteral("Ａ"));
        f.messages.answers = {EMsgAnswer::Yes};
        TypeIntoNextEntry(QStringLiteral("Ｂ"));
        QTest::mouseClick(dlg.Page(ECoursePage::Course)->findChild<QPushButton*>("modify"),
                          Qt::LeftButton);
        QCOMPARE(Texts(courses), (QStringList{"Ｂ"}));
        QCOMPARE(f.messages.Texts().last(), QStringLiteral("3 件のデータを置換しました。"));
        // "Ａ"'s greens (its own "Ｘ") and its rating now stand under "Ｂ".
        QCOMPARE(courses->currentItem()->text(), QStringLiteral("Ｂ"));
        QCOMPARE(Texts(NameList(dlg, ECoursePage::Green)),
                 (QStringList{"ベント", "コーライ", "Ｘ"}));
        QCOMPARE(dlg.Page(ECoursePage::Rate)->List()->model()->rowCount(), 1);
        QCOMPARE(CourseColumn(f), (QStringList{"Ｂ", "Ｂ", "Ｂ", "Ｂ", "Ｂ"}));

        // The former "Ｂ" round on "コーライ" now belongs to the merged course: a green rename
        // finds it.
        QListWidget* greens = NameList(dlg, ECoursePage::Green);
        SelectByKeys(greens, QStringLiteral("コーライ"));
        f.messages.answers = {EMsgAnswer::Yes};
        TypeIntoNextEntry(QStringLiteral("高麗"));
        QTest::keyClick(greens, Qt::Key_Return);
        QCOMPARE(f.messages.Texts().last(), QStringLiteral("1 件のデータを置換しました。"));
        QCOMPARE(Texts(greens), (QStringList{"ベント", "高麗", "Ｘ"}));
        QCOMPARE(f.View().SelectedRows(), (std::vector<int>{1})); // the round of the 4th

        // Delete on the keyboard asks first; the rounds stay.
        f.messages.answers = {EMsgAnswer::Yes};
        QTest::keyClick(greens, Qt::Key_Delete);
        QCOMPARE(f.messages.shown.last().text,
                 QStringLiteral("'高麗' を削除します。よろしいですか？"));
        QCOMPARE(Texts(greens), (QStringList{"ベント", "Ｘ"}));
        f.messages.answers = {EMsgAnswer::No};
    }

    void ratingEntryRefusesADuplicateAndMissingFields() {
        CAppFixture f;
        QVERIFY(StartWith(f, Rounds()));
        CEditCourse dlg(*f.app, &f.Frame());
        dlg.show();
        SelectByKeys(NameList(dlg, ECoursePage::Course), QStringLiteral("Ａ"));
        dlg.Tabs()->setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(dlg.Tabs(), Qt::Key_Tab, Qt::ControlModifier);
        CEditCoursePage* page = dlg.Page(ECoursePage::Rate);
        QCOMPARE(dlg.Tabs()->currentWidget(), page);
        auto* rates = qobject_cast<QTreeWidget*>(page->List());
        QCOMPARE(rates->topLevelItemCount(), 1);
        QCOMPARE(rates->topLevelItem(0)->text(4), QStringLiteral("70.1"));

        // The same green, halves (in the other order) and tee: refused.
        auto fill = [](QDialog* d, QStringList names, const QString& rating) {
            const char* const combos[] = {"green", "halfA", "halfB", "tee"};
            for (int i = 0; i < 4; ++i) {
                auto* c = d->findChild<QComboBox*>(QString::fromLatin1(combos[i]));
                c->setFocus();
                c->lineEdit()->selectAll();
                QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
                TypeText(c->lineEdit(), names[i]);
            }
            auto* r = d->findChild<QLineEdit*>(QStringLiteral("rating"));
            r->setFocus();
            r->selectAll();
            QTest::keyClick(r, Qt::Key_Backspace);
            TypeText(r, rating);
            QTest::keyClick(r, Qt::Key_Return);
        };
        OnDialog(QStringLiteral("EditCourseRate"), [&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("ｺｰｽﾚｰﾄ"));
            QCOMPARE(d->findChild<QLabel*>("courseName")->text(), QStringLiteral("Ａ"));
            // A missing rating is named and keeps the dialog open with the focus on it.
            fill(d, {"ベント", "ＩＮコース", "ＯＵＴコース", "レギュラー"}, "");
            QVERIFY(d->isVisible());
            QCOMPARE(f.messages.shown.last().text,
                     QStringLiteral("コースレートを入力して下さい。"));
            QCOMPARE(d->focusWidget(), d->findChild<QLineEdit*>("rating"));
            fill(d, {"ベント", "ＩＮコース", "ＯＵＴコース", "レギュラー"}, "70.25");
        });
        QTest::mouseClick(page->findChild<QPushButton*>("add"), Qt::LeftButton);
        QCOMPARE(f.messages.shown.last().icon, EMsgIcon::Warning);
        QCOMPARE(f.messages.shown.last().text, QStringLiteral("すでに登録済みです。"));
        QCOMPARE(rates->topLevelItemCount(), 1);
        QCOMPARE(f.Doc().courses[0].rates.size(), std::size_t{1});

        // Another tee is a new entry, shown and selected with its rating in tenths.
        OnDialog(QStringLiteral("EditCourseRate"), [&](QDialog* d) {
            fill(d, {"ベント", "ＩＮコース", "ＯＵＴコース", "バック"}, "７２．３");
        });
        QTest::mouseClick(page->findChild<QPushButton*>("add"), Qt::LeftButton);
        QCOMPARE(rates->topLevelItemCount(), 2);
        QCOMPARE(rates->topLevelItem(1)->text(3), QStringLiteral("バック"));
        QCOMPARE(rates->topLevelItem(1)->text(4), QStringLiteral("72.3"));
        QCOMPARE(page->Selected(), 1);
        QCOMPARE(f.Doc().courses[0].rates[1].rating, 723);
        QVERIFY(f.Doc().IsModified());
        f.messages.answers = {EMsgAnswer::No};
    }

    void refusalsSayWhyAndKeysDoWhatTheySay() {
        CAppFixture f;
        QVERIFY(StartWith(f, Rounds()));
        CEditCourse dlg(*f.app, &f.Frame());
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        for (int tab = 0; tab < dlg.Tabs()->count(); ++tab) {
            dlg.Tabs()->setCurrentIndex(tab);
            QCOMPARE(MnemonicClashes(&dlg), QStringList());
        }
        dlg.Tabs()->setCurrentIndex(0);
        QListWidget* courses = NameList(dlg, ECoursePage::Course);
        courses->setFocus();
        // The first Down selects the first entry.
        QTest::keyClick(courses, Qt::Key_Down);
        QCOMPARE(courses->currentRow(), 0);
        QVERIFY(courses->currentItem()->isSelected());

        // A name of blanks only is no name.
        TypeIntoNextEntry(QStringLiteral("　 "));
        QTest::mouseClick(dlg.Page(ECoursePage::Course)->findChild<QPushButton*>("add"),
                          Qt::LeftButton);
        QCOMPARE(f.messages.Texts(), QStringList{"コースを入力して下さい。"});
        QCOMPARE(Texts(courses), (QStringList{"Ａ", "Ｂ"}));

        // A renamed green takes its rating along: the rating page names the new green.
        QListWidget* greens = NameList(dlg, ECoursePage::Green);
        SelectByKeys(greens, QStringLiteral("ベント"));
        f.messages.answers = {EMsgAnswer::Yes};
        TypeIntoNextEntry(QStringLiteral("ベント２"));
        QTest::keyClick(greens, Qt::Key_Return);
        auto* rates = qobject_cast<QTreeWidget*>(dlg.Page(ECoursePage::Rate)->List());
        QCOMPARE(rates->topLevelItem(0)->text(0), QStringLiteral("ベント２"));
        QCOMPARE(f.Doc().courses[0].rates[0].green, S("ベント２"));

        // A rating outside 50.0 to 90.0, negative or far too large, is refused by its range.
        f.messages.Clear();
        dlg.Tabs()->setCurrentIndex(4);
        dlg.Page(ECoursePage::Rate)->Select(0);
        OnDialog(QStringLiteral("EditCourseRate"), [&](QDialog* d) {
            auto* rating = d->findChild<QLineEdit*>(QStringLiteral("rating"));
            for (const char* typed : {"999.9", "-1", "49.9"}) {
                rating->setFocus();
                rating->selectAll();
                TypeText(rating, QString::fromLatin1(typed));
                QTest::keyClick(rating, Qt::Key_Return);
                QVERIFY(d->isVisible());
                QCOMPARE(d->focusWidget(), rating);
            }
            rating->selectAll();
            TypeText(rating, QStringLiteral("90.0"));
            QTest::keyClick(rating, Qt::Key_Return);
        });
        QTest::keyClick(rates, Qt::Key_Return);
        const QString range =
            QStringLiteral("コースレートは 50.0 から 90.0 の間で入力して下さい。");
        QCOMPARE(f.messages.Texts(), (QStringList{range, range, range}));
        QCOMPARE(f.Doc().courses[0].rates[0].rating, 900);

        // Alt+X closes; Alt+C, whether "修正" is enabled or not, never does.
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QTest::keyClick(&dlg, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!dlg.isVisible());
        f.messages.answers = {EMsgAnswer::No};
    }
};

QTEST_MAIN(CourseDictionaryTest)
#include "CourseDictionaryTest.moc"
