// The handicap index window, reached from the options menu and driven by keys: the summary
// and the rounds as of a date, the course handicap of a tee, copying, and the warning a file
// whose handicap values were left out gives when it is opened.
#include "app/handicap/WhsIndex.h"
#include "app/shell/Commands.h"
#include "support/AppFixture.h"
#include "support/WhsFixtures.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

template <class T> T* Child(QWidget* parent, const char* name) {
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    if (!w) qWarning("no child %s", name);
    return w;
}

QString LabelText(QWidget* dlg, const char* name) {
    return Child<QLabel>(dlg, name)->text();
}

// The published six differentials, one a day from 2024-01-01, then a round that does not
// count (set so by the golfer), and the rated course "Ｔ".
CGolfDoc SixScores() {
    CGolfDoc doc;
    doc.courses = {ll::test::WhsCourse()};
    int day = 1;
    for (int sd : {253, 264, 232, 209, 278, 305})
        doc.rounds.push_back(ll::test::DifferentialRound(2024, 1, day++, sd));
    CScore off = ll::test::DifferentialRound(2024, 1, day, 100);
    off.whs.flags = CScoreWhs::kNotCounted;
    doc.rounds.push_back(off);
    return doc;
}

// Runs the menu command; act drives the dialog, which is closed afterwards when still open.
bool RunWhsDialog(CAppFixture& f, const std::function<void(CWhsIndexDlg*)>& act) {
    bool seen = false;
    OnNextDialog([&](QDialog* dlg) {
        seen = true;
        QPointer<QDialog> guard(dlg);
        auto* whs = qobject_cast<CWhsIndexDlg*>(dlg);
        QVERIFY(whs);
        QVERIFY(QTest::qWaitForWindowActive(whs));
        act(whs);
        if (guard && guard->isVisible()) guard->reject();
    });
    f.Frame().RunCommand(cmd::kWhsIndex);
    return seen;
}

// The mnemonic letter of a text ("ハンデ(&W)" -> 'W'), or a null character.
QChar Mnemonic(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toUpper() : QChar();
}

} // namespace

class WhsIndexTest : public QObject {
    Q_OBJECT

    QString Start(CAppFixture& f, const CGolfDoc& doc) {
        f.today = CDate{2024, 1, 7};
        const QString path = f.Path(QStringLiteral("whs.lld"));
        CAppFixture::WriteDataFile(path, doc);
        if (!f.Start({path})) return {};
        f.Frame().show();
        return path;
    }

  private slots:
    void theOptionsMenuOffersTheIndexUnderItsOwnMnemonic() {
        CAppFixture f;
        QVERIFY(!Start(f, SixScores()).isEmpty());
        QMenu* options = nullptr;
        for (QAction* a : f.Frame().menuBar()->actions())
            if (a->text() == QStringLiteral("オプション(&O)")) options = a->menu();
        QVERIFY(options);
        QMenu* whs = nullptr;
        QList<QChar> letters;
        for (QAction* a : options->actions()) {
            if (a->isSeparator()) continue;
            QVERIFY2(!letters.contains(Mnemonic(a->text())), qPrintable(a->text()));
            letters << Mnemonic(a->text());
            if (a->text() == QStringLiteral("WHS ハンディキャップ(&W)")) whs = a->menu();
        }
        QVERIFY(whs);
        QCOMPARE(whs->actions().size(), 1);
        QCOMPARE(whs->actions().front(), f.Frame().Action(cmd::kWhsIndex));
        QCOMPARE(whs->actions().front()->text(),
                 QStringLiteral("ハンディキャップ インデックス(&I)..."));
        QVERIFY(f.Frame().Action(cmd::kWhsIndex)->isEnabled());
    }

    void theIndexAndEveryRoundAsOfADate() {
        CAppFixture f;
        QVERIFY(!Start(f, SixScores()).isEmpty());
        QVERIFY(RunWhsDialog(f, [&](CWhsIndexDlg* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("ハンディキャップ インデックス"));
            // As of today, the day of the newest round.
            QCOMPARE(LabelText(dlg, "index"), QStringLiteral("21.1"));
            QCOMPARE(LabelText(dlg, "lowIndex"), QStringLiteral("なし"));
            QCOMPARE(LabelText(dlg, "cap"), QStringLiteral("キャップなし"));
            QCOMPARE(LabelText(dlg, "scores"), QStringLiteral("6"));

            auto* rounds = Child<QTreeView>(dlg, "rounds");
            QVERIFY(rounds->hasFocus());
            const QAbstractItemModel* m = rounds->model();
            QCOMPARE(m->rowCount(), 7);
            auto cell = [m](int row, int col) { return m->index(row, col).data().toString(); };
            // Newest first: the round that does not count says why, greyed.
            QCOMPARE(cell(0, 1), QStringLiteral("2024/01/07"));
            QVERIFY(!m->index(0, 13).data().toString().isEmpty());
            QCOMPARE(m->index(0, 0).data(Qt::ToolTipRole).toString(), cell(0, 13));
            QVERIFY(m->index(0, 0).data(Qt::ForegroundRole).isValid());
            // The two lowest (20.9 and 23.2) make the index; every score is in the record.
            QCOMPARE(cell(3, 10), QStringLiteral("20.9"));
            QCOMPARE(cell(3, 0), QStringLiteral("●"));
            QCOMPARE(cell(4, 0), QStringLiteral("●"));
            QCOMPARE(cell(1, 0), QStringLiteral("○"));
            QVERIFY(m->index(1, 0).data(Qt::BackgroundRole).isValid());
            QCOMPARE(cell(1, 12), QStringLiteral("21.1"));

            // The graph steps through its marks by keys; each names its date.
            QTest::keyClick(dlg, Qt::Key_G, Qt::AltModifier);
            auto* graph = Child<QWidget>(dlg, "graph");
            QVERIFY(graph->isVisible());
            graph->setFocus();
            QTest::keyClick(graph, Qt::Key_Home);
            QVERIFY(graph->accessibleDescription().contains(QStringLiteral("2024/01/01")));
            QTest::keyClick(graph, Qt::Key_End);
            QVERIFY(graph->accessibleDescription().contains(QStringLiteral("2024/01/06")));
            QTest::keyClick(dlg, Qt::Key_R, Qt::AltModifier);
            QVERIFY(rounds->isVisible());

            // Back to the fourth day by keys: four scores, lowest less 1.0.
            auto* asOf = Child<QDateEdit>(dlg, "asOf");
            QTest::keyClick(dlg, Qt::Key_D, Qt::AltModifier);
            QVERIFY(asOf->hasFocus());
            asOf->setCurrentSection(QDateTimeEdit::DaySection);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(asOf, Qt::Key_Down);
            QCOMPARE(asOf->date(), QDate(2024, 1, 4));
            QCOMPARE(LabelText(dlg, "index"), QStringLiteral("19.9"));
            QCOMPARE(LabelText(dlg, "scores"), QStringLiteral("4"));
            QVERIFY(LabelText(dlg, "note").contains(QStringLiteral("20")));
            QCOMPARE(m->rowCount(), 7);
            QCOMPARE(cell(0, 12), QString()); // after the date: no index after it

            // Two days in: no index yet, and the note says how many scores it still needs.
            QTest::keyClick(asOf, Qt::Key_Down);
            QTest::keyClick(asOf, Qt::Key_Down);
            QCOMPARE(LabelText(dlg, "index"), QStringLiteral("なし"));
            QVERIFY(!Child<QLabel>(dlg, "note")->isHidden());
            QVERIFY(LabelText(dlg, "note").contains(QStringLiteral("あと1スコア")));

            // Copy puts the summary and the table on the clipboard.
            QApplication::clipboard()->clear();
            QTest::keyClick(dlg, Qt::Key_O, Qt::AltModifier); // clicks as a click is animated
            QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
            const QString text = QApplication::clipboard()->text();
            QVERIFY(text.startsWith(QStringLiteral("ハンディキャップ インデックス\tなし\n")));
            QVERIFY(text.contains(QStringLiteral("基準日\t2024/01/02\n")));
            QCOMPARE(text.count(QLatin1Char('\n')), 6 + 1 + 7);

            // Escape closes the window.
            QTest::keyClick(asOf, Qt::Key_Escape);
            QVERIFY(!dlg->isVisible());
        }));
        QVERIFY(!f.Doc().IsModified());
    }

    void theCourseHandicapOfARatedTee() {
        CAppFixture f;
        QVERIFY(!Start(f, SixScores()).isEmpty());
        QVERIFY(RunWhsDialog(f, [&](CWhsIndexDlg* dlg) {
            QTest::keyClick(dlg, Qt::Key_H, Qt::AltModifier);
            QCOMPARE(Child<QTabWidget>(dlg, "tabs")->currentIndex(), 2);
            // The newest round's course is not in the dictionary: choose "Ｔ".
            auto* course = Child<QComboBox>(dlg, "course");
            QTest::keyClick(dlg, Qt::Key_C, Qt::AltModifier);
            QVERIFY(course->hasFocus());
            course->setCurrentIndex(course->findText(QStringLiteral("Ｔ")));
            QCOMPARE(Child<QComboBox>(dlg, "halfA")->currentText(), QStringLiteral("ＯＵＴ"));
            QCOMPARE(Child<QComboBox>(dlg, "halfB")->currentText(), QStringLiteral("ＩＮ"));
            QCOMPARE(LabelText(dlg, "calcRating"), QStringLiteral("71.5"));
            QCOMPARE(LabelText(dlg, "calcSlope"), QStringLiteral("128"));
            QCOMPARE(LabelText(dlg, "calcPar"), QStringLiteral("72"));

            auto* index = Child<QLineEdit>(dlg, "calcIndex");
            QCOMPARE(index->text(), QStringLiteral("21.1")); // the current index
            struct {
                const char* typed;
                bool ninetyFive;
                const char* courseHandicap;
                const char* playing;
            } const cases[] = {
                // 12.4 x 128 / 113 - 0.5 = 13.55 -> 14; 95 %: 13.3 -> 13.
                {"12.4", false, "14", "14"},
                {"12.4", true, "14", "13"},
                // A plus index: -1.5 x 128 / 113 - 0.5 = -2.2 -> +2.
                {"+1.5", false, "+2", "+2"},
                {"0", false, "0", "0"},
            };
            for (const auto& c : cases) {
                QTest::keyClick(dlg, Qt::Key_X, Qt::AltModifier);
                QVERIFY(index->hasFocus());
                index->selectAll();
                QTest::keyClick(index, Qt::Key_Backspace);
                QTest::keyClicks(index, QString::fromLatin1(c.typed));
                QTest::keyClick(dlg, c.ninetyFive ? Qt::Key_9 : Qt::Key_1, Qt::AltModifier);
                QTRY_COMPARE(Child<QRadioButton>(dlg, "allowance95")->isChecked(), c.ninetyFive);
                QCOMPARE(LabelText(dlg, "courseHandicap"), QString::fromLatin1(c.courseHandicap));
                QCOMPARE(LabelText(dlg, "playingHandicap"), QString::fromLatin1(c.playing));
            }

            // Nine holes: the index halved first (6.2), then the nine's 35.7 / 126 / par 36.
            QTest::keyClick(dlg, Qt::Key_1, Qt::AltModifier);
            QTRY_VERIFY(Child<QRadioButton>(dlg, "allowance100")->isChecked());
            QTest::keyClick(dlg, Qt::Key_X, Qt::AltModifier);
            index->selectAll();
            QTest::keyClicks(index, QStringLiteral("12.4"));
            auto* halfB = Child<QComboBox>(dlg, "halfB");
            QTest::keyClick(dlg, Qt::Key_B, Qt::AltModifier);
            QVERIFY(halfB->hasFocus());
            QTest::keyClick(halfB, Qt::Key_Home);
            QCOMPARE(halfB->currentIndex(), 0);
            QCOMPARE(LabelText(dlg, "calcRating"), QStringLiteral("35.7"));
            QCOMPARE(LabelText(dlg, "courseHandicap"), QStringLiteral("7"));

            // A pair without a rating, and an index that is none, say what is missing.
            QTest::keyClick(halfB, Qt::Key_End); // ＥＡＳＴ: with ＯＵＴ rated, with ＩＮ not
            QCOMPARE(LabelText(dlg, "courseHandicap"), QStringLiteral("14")); // 72.0 / 130
            auto* halfA = Child<QComboBox>(dlg, "halfA");
            QTest::keyClick(dlg, Qt::Key_F, Qt::AltModifier);
            QTest::keyClick(halfA, Qt::Key_Down); // ＩＮ + ＥＡＳＴ
            QCOMPARE(LabelText(dlg, "courseHandicap"), QString());
            QVERIFY(!LabelText(dlg, "calcMessage").isEmpty());
            QTest::keyClick(halfA, Qt::Key_Up);
            index->selectAll();
            QTest::keyClicks(index, QStringLiteral("abc"));
            QCOMPARE(LabelText(dlg, "courseHandicap"), QString());
            QVERIFY(!LabelText(dlg, "calcMessage").isEmpty());
        }));
    }

    void everyControlIsNamedAndFollowsTheTabOrder() {
        CAppFixture f;
        QVERIFY(!Start(f, SixScores()).isEmpty());
        QVERIFY(RunWhsDialog(f, [&](CWhsIndexDlg* dlg) {
            for (QWidget* w : dlg->findChildren<QWidget*>()) {
                if (w->focusPolicy() == Qt::NoFocus || w->window() != dlg) continue;
                if (qobject_cast<QAbstractScrollArea*>(w->parentWidget())) continue;
                if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
                if (w->inherits("QTabBar") || (w->inherits("QLineEdit") && w->parentWidget() &&
                                               (w->parentWidget()->inherits("QDateEdit") ||
                                                w->parentWidget()->inherits("QComboBox"))))
                    continue;
                QVERIFY2(
                    !w->accessibleName().isEmpty(),
                    qPrintable(w->objectName() + QLatin1Char(' ') + w->metaObject()->className()));
            }
            // On the calculator page, Tab walks the fields in their order.
            QTest::keyClick(dlg, Qt::Key_H, Qt::AltModifier);
            QTest::keyClick(dlg, Qt::Key_C, Qt::AltModifier);
            QStringList walked;
            for (int i = 0; i < 6; ++i) {
                walked << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(walked,
                     (QStringList{"course", "green", "tee", "halfA", "halfB", "calcIndex"}));
        }));
    }

    // At 200 % on a 1366 x 768 screen (683 x 384 logical pixels, some of it taken by the
    // desktop's panels) the whole window, buttons included, still fits: the calculator page
    // scrolls instead of making the window taller.
    void theWindowFitsASmallScreenAtDoubleScale() {
        CAppFixture f;
        QVERIFY(!Start(f, SixScores()).isEmpty());
        QVERIFY(RunWhsDialog(f, [&](CWhsIndexDlg* dlg) {
            const QSize least = dlg->minimumSizeHint();
            QVERIFY2(least.width() <= 648 && least.height() <= 364,
                     qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
        }));
    }

    void anEmptyLogbookHasNoIndexYet() {
        CAppFixture f;
        QVERIFY(f.Start());
        f.Frame().show();
        QVERIFY(RunWhsDialog(f, [&](CWhsIndexDlg* dlg) {
            QCOMPARE(LabelText(dlg, "index"), QStringLiteral("なし"));
            QCOMPARE(LabelText(dlg, "scores"), QStringLiteral("0"));
            QCOMPARE(Child<QTreeView>(dlg, "rounds")->model()->rowCount(), 0);
            QTest::keyClick(dlg, Qt::Key_G, Qt::AltModifier);
            auto* graph = Child<QWidget>(dlg, "graph");
            graph->setFocus();
            QTest::keyClick(graph, Qt::Key_End);
            QVERIFY(graph->accessibleDescription().isEmpty());
            QTest::keyClick(dlg, Qt::Key_H, Qt::AltModifier);
            QCOMPARE(Child<QComboBox>(dlg, "course")->count(), 0);
            QCOMPARE(LabelText(dlg, "courseHandicap"), QString());
            QVERIFY(!LabelText(dlg, "calcMessage").isEmpty());
        }));
    }

    // A file whose handicap values cannot be read opens with a warning naming it.
    void aFileWhoseHandicapValuesWereLeftOutSaysSo() {
        CAppFixture f;
        const QString path = f.Path(QStringLiteral("whs.lld"));
        CAppFixture::WriteDataFile(path, SixScores());
        QByteArray bytes = CAppFixture::ReadBytes(path);
        const qsizetype at = bytes.indexOf("WHS1");
        QVERIFY(at > 0);
        bytes[at + 8] = 2; // a layout this program does not know
        CAppFixture::WriteBytes(path, bytes);
        QVERIFY(f.Start({path}));
        QCOMPARE(f.Doc().rounds.size(), std::size_t(7));
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Warning);
        QVERIFY(f.messages.shown[0].text.contains(QFileInfo(path).fileName()));
        // The rounds are read without their own values.
        QVERIFY(f.Doc().rounds[6].whs.Counts());
    }
};

QTEST_MAIN(WhsIndexTest)
#include "WhsIndexTest.moc"
