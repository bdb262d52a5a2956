// The score sheet's "WHS" page, driven by keys through the correction command: the values a
// round takes from the course dictionary, what they give, fields refused on OK, the values
// stored with the round and the correction undone as one step.
#include "app/entry/Sheet.h"
#include "app/entry/SheetWhs.h"
#include "app/shell/Commands.h"
#include "support/AppFixture.h"
#include "support/WhsFixtures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// Three scores in January (10.0, 12.0, 14.0: index 8.0 from the 3rd), then a round on "Ｔ"
// (ＯＵＴ + ＩＮ, 71.5 / 128 in the dictionary): bogey golf but a 10 on the first hole.
CGolfDoc Doc() {
    CGolfDoc doc;
    doc.courses = {ll::test::WhsCourse()};
    for (int d = 1; d <= 3; ++d)
        doc.rounds.push_back(ll::test::DifferentialRound(2024, 1, d, 80 + 20 * d));
    std::vector<int> out = ll::test::OverPar(1);
    out[0] = 10;
    doc.rounds.push_back(
        ll::test::WhsRound(2024, 2, 1, {{"ＯＵＴ", out}, {"ＩＮ", ll::test::OverPar(1)}}));
    return doc;
}

void Activate(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
}

QString Text(QWidget* page, const char* name) {
    if (auto* l = page->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
    if (auto* e = page->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
    qWarning("no field %s", name);
    return {};
}

// Retypes the field the mnemonic key leads to.
void TypeInto(QWidget* window, Qt::Key mnemonic, const QString& text) {
    QTest::keyClick(window, mnemonic, Qt::AltModifier);
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(e);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

} // namespace

class WhsSheetTest : public QObject {
    Q_OBJECT
  private slots:
    void thePageShowsHowTheRoundCountsAndKeepsItsValues() {
        CAppFixture f;
        const QString path = f.Path(QStringLiteral("whs.lld"));
        CAppFixture::WriteDataFile(path, Doc());
        QVERIFY(f.Start({path}));
        f.Frame().show();
        const CGolfDoc before = f.Doc();
        int round = -1;
        f.View().ChangeList([&] {
            for (std::size_t p = 0; p < f.app->List().lines.size(); ++p)
                if (f.app->List().lines[p].round == 3)
                    f.app->List().SelectOnly(static_cast<int>(p));
        });

        bool ran = false;
        auto drive = [&](QDialog* dlg) {
            auto* sheet = qobject_cast<CSheet*>(dlg);
            QVERIFY(sheet);
            Activate(sheet);
            CSheetWhs* page = sheet->WhsPage();
            sheet->Tabs()->setCurrentWidget(page);
            QCOMPARE(sheet->Tabs()->tabText(sheet->Tabs()->currentIndex()), QStringLiteral("WHS"));

            // From the dictionary, with the index of the three January scores.
            QVERIFY(page->findChild<QCheckBox*>("whsCounts")->isChecked());
            QCOMPARE(Text(page, "whsRating"), QStringLiteral("71.5"));
            QCOMPARE(Text(page, "whsRatingSource"), QStringLiteral("コース辞書の値"));
            QCOMPARE(Text(page, "whsSlope"), QStringLiteral("128"));
            QCOMPARE(Text(page, "whsPcc"), QStringLiteral("0.0"));
            QCOMPARE(Text(page, "whsIndex"), QStringLiteral("8.0"));
            // 8.0 x 128 / 113 - 0.5 = 8.56 -> 9 strokes: the first hole (stroke index 7)
            // counts at most par 4 + 2 + 1.
            QCOMPARE(Text(page, "whsCourseHandicap"), QStringLiteral("9"));
            QCOMPARE(Text(page, "whsAdjustedGross"), QStringLiteral("92"));
            QCOMPARE(Text(page, "whsCapped"), QStringLiteral("1番 10→7"));
            // 113 / 128 x (92 - 71.5) = 18.10.
            QCOMPARE(Text(page, "whsDifferential"), QStringLiteral("18.1"));

            // PCC and slope typed for this round change the differential at once.
            TypeInto(sheet, Qt::Key_K, QStringLiteral("+1.0"));
            QCOMPARE(Text(page, "whsDifferential"), QStringLiteral("17.2"));
            TypeInto(sheet, Qt::Key_L, QStringLiteral("200"));
            QCOMPARE(Text(page, "whsSlopeSource"), QStringLiteral("このラウンドの値"));

            // OK refuses the slope out of range, naming it, with the focus on it.
            sheet->OkButton()->click();
            QVERIFY(sheet->isVisible());
            QCOMPARE(f.messages.shown.last().text,
                     QStringLiteral("スロープレーティングは55～155の範囲で入力して下さい。"));
            QCOMPARE(QApplication::focusWidget(), page->findChild<QLineEdit*>("whsSlope"));
            TypeInto(sheet, Qt::Key_L, QStringLiteral("130"));
            // 113 / 130 x 19.5 = 16.95 exactly, which rounds up.
            QCOMPARE(Text(page, "whsDifferential"), QStringLiteral("17.0"));
            TypeInto(sheet, Qt::Key_K, QStringLiteral("4"));
            sheet->OkButton()->click();
            QVERIFY(sheet->isVisible());
            QCOMPARE(f.messages.shown.last().text,
                     QStringLiteral("PCCは-1.0～+3.0の範囲で入力して下さい。"));
            TypeInto(sheet, Qt::Key_K, QStringLiteral("1"));

            // The round set not to count says why.
            QTest::keyClick(sheet, Qt::Key_U, Qt::AltModifier);
            QTRY_VERIFY(!page->findChild<QCheckBox*>("whsCounts")->isChecked());
            QVERIFY(!Text(page, "whsReason").isEmpty());
            QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
        };
        OnNextDialog([&](QDialog* dlg) {
            ran = true;
            drive(dlg);
            // A failed check leaves the sheet open: close it so that the test ends.
            if (dlg->isVisible()) dlg->done(QDialog::Rejected);
        });
        f.Frame().RunCommand(cmd::kRoundCorrect);
        QVERIFY(ran);
        QVERIFY(f.Doc().rounds.size() == 4);
        round = 3;
        const CScoreWhs& whs = f.Doc().rounds[static_cast<std::size_t>(round)].whs;
        QVERIFY(!whs.Counts());
        QCOMPARE(int(whs.pcc), 10);
        QCOMPARE(int(whs.slope), 130);
        // The dictionary's rating became the round's own.
        QCOMPARE(int(whs.rating), 715);

        // The correction is one undo step.
        f.Frame().RunCommand(cmd::kEditUndo);
        QCOMPARE(f.Doc().rounds, before.rounds);
    }
};

QTEST_MAIN(WhsSheetTest)
#include "WhsSheetTest.moc"
