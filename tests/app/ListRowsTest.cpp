// The round list line by line: focus and selection per line, Space on the check boxes, the sort
// direction in the header, tool tips of cut cells and the count field of the status bar.
#include "app/shell/Commands.h"
#include "app/shell/RoundListModel.h"
#include "core/roundlist/ColumnTable.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QToolTip>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::Nine;

namespace {

CGolfDoc FourRounds() {
    CGolfDoc doc;
    const char* courses[] = {"Ａ", "とても長い名前のゴルフコース・カントリークラブ東コース", "Ｃ",
                             "Ｄ"};
    for (int i = 0; i < 4; ++i)
        doc.InsertRoundByDate(
            MakeRound(2024, 5, 1 + i, courses[i], {MakeHalf("ＯＵＴ", Nine(4), Nine(4 + i))}));
    doc.rounds[0].diary = ll::test::S("一行目\r\n二行目");
    return doc;
}

bool StartWith(CAppFixture& f, const CGolfDoc& doc) {
    const QString path = f.Path("rows.lld");
    CAppFixture::WriteDataFile(path, doc);
    return f.Start({path});
}

QList<bool> Checks(CAppFixture& f) {
    QList<bool> out;
    for (const CListLine& l : f.app->List().lines)
        out << l.checked;
    return out;
}

QString CountField(CAppFixture& f) {
    auto* label = f.Frame().statusBar()->findChild<QLabel*>(QStringLiteral("countField"));
    return label ? label->text() : QString();
}

int ColumnOf(CAppFixture& f, int kind) {
    const auto& order = f.app->Settings().header.order;
    return static_cast<int>(std::find(order.begin(), order.end(), kind) - order.begin());
}

// The tool tip the list shows over a cell ("" when none).
QString ToolTipAt(CAppFixture& f, int row, int column) {
    CGolfView& v = f.View();
    const QRect r = v.visualRect(v.Model()->index(row, column));
    const QPoint pos = r.center();
    QHelpEvent e(QEvent::ToolTip, pos, v.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(v.viewport(), &e);
    return e.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class ListRowsTest : public QObject {
    Q_OBJECT
  private slots:
    void spaceTogglesTheCurrentLineOrTheSelectedLines() {
        CAppFixture f;
        QVERIFY(StartWith(f, FourRounds()));
        f.app->Settings().setting.saveCheck = 1;
        QVERIFY(QTest::qWaitForWindowActive(&f.Frame()));
        CGolfView& v = f.View();
        v.setFocus();
        QCOMPARE(CountField(f), QStringLiteral("全 4 件　チェック 4 件"));

        // The keys move the current line; Space unchecks it and checks it again.
        QTest::keyClick(&v, Qt::Key_Home);
        QTest::keyClick(&v, Qt::Key_Down);
        QCOMPARE(v.currentIndex().row(), 1);
        QCOMPARE(v.SelectedRows(), std::vector<int>{1});
        QTest::keyClick(&v, Qt::Key_Space);
        QCOMPARE(Checks(f), (QList<bool>{true, false, true, true}));
        QCOMPARE(CountField(f), QStringLiteral("全 4 件　チェック 3 件"));
        QVERIFY(f.Doc().IsModified()); // checks are saved with "SaveCheck" 1
        QTest::keyClick(&v, Qt::Key_Space);
        QCOMPARE(Checks(f), (QList<bool>{true, true, true, true}));

        // Shift+Down selects two lines; Space turns both to the opposite of the current line.
        QTest::keyClick(&v, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(v.SelectedRows(), (std::vector<int>{1, 2}));
        QTest::keyClick(&v, Qt::Key_Space);
        QCOMPARE(Checks(f), (QList<bool>{true, false, false, true}));
        QCOMPARE(CountField(f), QStringLiteral("全 4 件　チェック 2 件"));
        QTest::keyClick(&v, Qt::Key_Space);
        QCOMPARE(Checks(f), (QList<bool>{true, true, true, true}));

        // Left and right scroll sideways; the line stays current and selected whole.
        QTest::keyClick(&v, Qt::Key_Right);
        QCOMPARE(v.currentIndex().row(), 2);
        QCOMPARE(v.selectionModel()->selectedRows().size(), 2);

        // The count follows the commands and a delete.
        f.Frame().RunCommand(cmd::kCheckOff);
        QCOMPARE(CountField(f), QStringLiteral("全 4 件　チェック 2 件"));
        f.messages.answers.push_back(EMsgAnswer::Yes);
        f.Frame().RunCommand(cmd::kRoundDelete);
        QCOMPARE(CountField(f), QStringLiteral("全 2 件　チェック 2 件"));
    }

    void headerShowsTheSortedColumnAndItsDirection() {
        CAppFixture f;
        QVERIFY(StartWith(f, FourRounds()));
        QHeaderView* h = f.View().horizontalHeader();
        QVERIFY(h->isSortIndicatorShown());
        QCOMPARE(h->sortIndicatorSection(), ColumnOf(f, kColDate)); // sorted by date at start
        QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);
        const int score = ColumnOf(f, kColTotalScore);
        auto click = [&](int c) {
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
        };
        click(score);
        QCOMPARE(h->sortIndicatorSection(), score);
        QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);
        click(score);
        QCOMPARE(h->sortIndicatorSection(), score);
        QCOMPARE(h->sortIndicatorOrder(), Qt::DescendingOrder);
        click(score);
        QCOMPARE(h->sortIndicatorOrder(), Qt::AscendingOrder);
        // A new column order starts unsorted.
        f.View().SetColumnOrder({kColNo, kColCourse, kColTotalScore});
        QCOMPARE(h->sortIndicatorSection(), -1);
    }

    void cutCellsShowTheWholeTextAsToolTip() {
        CAppFixture f;
        CGolfDoc doc = FourRounds();
        QVERIFY(StartWith(f, doc));
        f.Frame().resize(900, 500);
        f.Frame().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.Frame()));
        f.View().SetColumnOrder({kColNo, kColDate, kColCourse, kColDiary});
        f.View().horizontalHeader()->resizeSection(2, 60);
        f.View().horizontalHeader()->resizeSection(3, 300);
        f.View().SortListByDate(); // newest first: the long name is on line 2, the diary on 3
        const QString longName =
            QStringLiteral("とても長い名前のゴルフコース・カントリークラブ東コース");
        QCOMPARE(f.View().Model()->index(2, 2).data().toString(), longName);
        QCOMPARE(ToolTipAt(f, 2, 2), longName);
        QCOMPARE(ToolTipAt(f, 1, 2), QString()); // "Ｃ" fits
        QCOMPARE(ToolTipAt(f, 2, 1), QString()); // the date fits
        QCOMPARE(ToolTipAt(f, 3, 3), QStringLiteral("一行目\r\n二行目"));
    }
};

QTEST_MAIN(ListRowsTest)
#include "ListRowsTest.moc"
