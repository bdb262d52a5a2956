// The round list in the main window: cells, header-click sorting, selection and check
// commands, the context menu and deleting rounds.
#include "app/shell/Commands.h"
#include "app/shell/RoundListModel.h"
#include "core/roundlist/ColumnTable.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QHeaderView>
#include <QMenu>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::Nine;

namespace {

// Five rounds in May 2024; putts not entered on the 3rd.
CGolfDoc FiveRounds() {
    CGolfDoc doc;
    // Each row becomes one round with a single nine-hole half at par 4 per hole, so the totals
    // follow from the numbers: Ｅコース has 7 strokes a hole, giving 63, and Ｂコース has 1 putt a hole,
    // giving 9.
    const struct {
        int day;
        const char* course;
        int strokes; // per hole, nine holes
        int putts;   // per hole; -1 not entered
    } rows[] = {{1, "Ａコース", 5, 2},
                {2, "Ｂコース", 4, 1},
                {3, "Ｃコース", 6, -1},
                {4, "Ｄコース", 5, 3},
                {5, "Ｅコース", 7, 2}};
    for (const auto& r : rows) {
        // An empty putts vector is how a half with no putts entered is built; the list shows that
        // round's putt total as "*".
        std::vector<int> putts = r.putts < 0 ? std::vector<int>{} : Nine(r.putts);
        CScore s = MakeRound(2024, 5, r.day, r.course,
                             {MakeHalf("ＯＵＴ", Nine(4), Nine(r.strokes), putts)});
        // Inserted by date, so the document holds the rounds oldest first while the list shows
        // them newest first (row 0 is the 5th).
        doc.InsertRoundByDate(s);
    }
    return doc;
}

// Looks the column kind up in the settings' header order rather than assuming fixed positions; -1
// means the kind is not in the order.
int ColumnOf(CAppFixture& f, int kind) {
    const auto& order = f.app->Settings().header.order;
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
        if (order[i] == kind) return i;
    return -1;
}

// Reads the display text of every model row at that column's position, in the order the view
// currently holds.
QStringList Column(CAppFixture& f, int kind) {
    QStringList out;
    const int c = ColumnOf(f, kind);
    for (int r = 0; r < f.View().Model()->rowCount(); ++r)
        out << f.View().Model()->index(r, c).data().toString();
    return out;
}

// Clicks the middle of the header section inside the header's viewport, as a user would, so the
// view's own sort handling runs.
void ClickHeader(CAppFixture& f, int kind) {
    QHeaderView* h = f.View().horizontalHeader();
    const int c = ColumnOf(f, kind);
    QTest::mouseClick(
        h->viewport(), Qt::LeftButton, {},
        QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
}

// Replaces the selection with whole rows; row numbers are model rows as currently sorted.
void SelectRows(CAppFixture& f, std::initializer_list<int> rows) {
    f.View().clearSelection();
    for (int r : rows)
        f.View().selectionModel()->select(f.View().Model()->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// One entry per row, true only where the column-0 check state is Checked.
QList<bool> Checks(CAppFixture& f) {
    QList<bool> out;
    for (int r = 0; r < f.View().Model()->rowCount(); ++r)
        out << (f.View().Model()->index(r, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() ==
                Qt::Checked);
    return out;
}

// Writes the document to list.lld in the fixture's folder and starts the application on it; false
// when the start fails.
bool StartWith(CAppFixture& f, const CGolfDoc& doc) {
    const QString path = f.Path("list.lld");
    CAppFixture::WriteDataFile(path, doc);
    return f.Start({path});
}

} // namespace

class RoundListTest : public QObject {
    Q_OBJECT
  private slots:
    void headerAndCells() {
        CAppFixture f;
        QVERIFY(StartWith(f, FiveRounds()));
        CRoundListModel* m = f.View().Model();
        // Only the first seven of the 20 headers are compared.
        QCOMPARE(m->columnCount(), 20);
        QStringList header;
        for (int c = 0; c < 7; ++c)
            header << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(header, (QStringList{"No", "日付", "コース", "Par", "Yard", "ｽｺｱ", "ﾊﾟｯﾄ"}));
        // Line numbers are right-aligned in a width of four characters.
        QCOMPARE(Column(f, kColNo), (QStringList{"   1", "   2", "   3", "   4", "   5"}));
        QCOMPARE(Column(f, kColDate).front(), QStringLiteral("2024-05-05")); // newest first
        QCOMPARE(Column(f, kColCourse).front(), QStringLiteral("Ｅコース"));
        // Newest first: Ｅ 7×9=63, Ｄ 5×9=45, Ｃ 6×9=54, Ｂ 4×9=36, Ａ 5×9=45.
        QCOMPARE(Column(f, kColTotalScore), (QStringList{"63", "45", "54", "36", "45"}));
        QCOMPARE(Column(f, kColTotalPutt), (QStringList{"18", "27", "*", "9", "18"}));
        QCOMPARE(m->index(0, ColumnOf(f, kColTotalScore))
                     .data(Qt::TextAlignmentRole)
                     .value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(f.View().horizontalHeader()->sectionSize(ColumnOf(f, kColCourse)), 160);
        // Uniform rows: every line has the same height.
        QCOMPARE(f.View().rowHeight(0), f.View().rowHeight(4));
    }

    void headerClicksSortAndReverseWithUnenteredLast() {
        CAppFixture f;
        QVERIFY(StartWith(f, FiveRounds()));
        // Row 1 in newest-first order is the 4th, Ｄコース, with 3×9=27 putts.
        SelectRows(f, {1}); // the round of the 4th (27 putts)
        ClickHeader(f, kColTotalPutt);
        // Ascending, the unentered "*" goes last, and the selection follows the round from row 1
        // to row 3.
        QCOMPARE(Column(f, kColTotalPutt), (QStringList{"9", "18", "18", "27", "*"}));
        QCOMPARE(f.View().SelectedRows(), std::vector<int>{3});
        QCOMPARE(f.View().selectionModel()->selectedRows().size(), 1);
        QCOMPARE(f.View().selectionModel()->selectedRows().front().row(), 3);
        ClickHeader(f, kColTotalPutt);
        // The reverse order still keeps "*" last, and the 27-putt round moves to row 0.
        QCOMPARE(Column(f, kColTotalPutt), (QStringList{"27", "18", "18", "9", "*"}));
        QCOMPARE(f.View().selectionModel()->selectedRows().front().row(), 0);
        // The "No" column numbers the lines as they now stand.
        QCOMPARE(Column(f, kColNo).front(), QStringLiteral("   1"));

        // Sorting by the date again and after the options' date order.
        ClickHeader(f, kColDate);
        QCOMPARE(Column(f, kColDate).front(), QStringLiteral("2024-05-05"));
        ClickHeader(f, kColDate);
        // A second click on the date header turns the order to oldest first.
        QCOMPARE(Column(f, kColDate).front(), QStringLiteral("2024-05-01"));
    }

    void sortingByNoGathersCheckedLinesOnTop() {
        CAppFixture f;
        QVERIFY(StartWith(f, FiveRounds()));
        // Unchecks Ｅ and Ｃ and leaves three rounds checked, so sorting by No puts those three on
        // top and numbers the lines again from 1.
        SelectRows(f, {0, 2});
        f.Frame().RunCommand(cmd::kCheckOff);
        f.Frame().RunCommand(cmd::kSelectNone);
        ClickHeader(f, kColNo);
        QCOMPARE(Checks(f), (QList<bool>{true, true, true, false, false}));
        QCOMPARE(Column(f, kColNo), (QStringList{"   1", "   2", "   3", "   4", "   5"}));
    }

    void checkAndSelectionCommands() {
        CAppFixture f;
        QVERIFY(StartWith(f, FiveRounds()));
        QCOMPARE(Checks(f), (QList<bool>{true, true, true, true, true}));
        // Unchecks the 4th (Ｄ) and the 2nd (Ｂ) only; the other three stay checked.
        SelectRows(f, {1, 3});
        f.Frame().RunCommand(cmd::kCheckOff);
        QCOMPARE(Checks(f), (QList<bool>{true, false, true, false, true}));
        QVERIFY(!f.Doc().IsModified()); // checks are not data while "SaveCheck" is 0

        f.Frame().RunCommand(cmd::kSelectInvert);
        // Inverting rows 1 and 3 of five lines selects rows 0, 2 and 4.
        QCOMPARE(f.View().SelectedRows(), (std::vector<int>{0, 2, 4}));
        QCOMPARE(f.View().selectionModel()->selectedRows().size(), 3);
        f.Frame().RunCommand(cmd::kSelectAll);
        QCOMPARE(f.View().selectionModel()->selectedRows().size(), 5);
        f.Frame().RunCommand(cmd::kSelectNone);
        QVERIFY(!f.View().selectionModel()->hasSelection());
        // No line selected: the command works on every line.
        f.Frame().RunCommand(cmd::kCheckOff);
        QCOMPARE(Checks(f), (QList<bool>{false, false, false, false, false}));

        // A click on a check box toggles it.
        const QRect box = f.View().visualRect(f.View().Model()->index(2, 0));
        QTest::mouseClick(f.View().viewport(), Qt::LeftButton, {},
                          QPoint(box.left() + 10, box.center().y()));
        QCOMPARE(Checks(f)[2], true);
    }

    void checksAreDataWithSaveCheck() {
        CAppFixture f;
        CGolfDoc doc = FiveRounds();
        // rounds[0] is the oldest round, shown on the last row, so only the last check starts off.
        doc.rounds[0].unchecked = 1; // the oldest round was saved unchecked
        QDir().mkpath(f.env.localAppData + "/LinksLedger");
        // The settings file is written before Start so SaveCheck=1 is read at startup; with it,
        // check changes mark the document modified.
        CAppFixture::WriteBytes(f.SettingsPath(), "[Setting]\nSaveCheck=1\n");
        QVERIFY(StartWith(f, doc));
        QCOMPARE(Checks(f), (QList<bool>{true, true, true, true, false}));
        f.Frame().RunCommand(cmd::kCheckOn);
        QVERIFY(f.Doc().IsModified());
        f.Frame().RunCommand(cmd::kFileSave);
        CGolfDoc reread;
        // Loading the saved file again shows the cleared flag reached the disk.
        QVERIFY(LoadDocumentFile(reread, f.Doc().PathName(), false).ok());
        QCOMPARE(reread.rounds[0].unchecked, 0);
    }

    void deleteAsksAndRemovesExactlyTheSelectedRounds() {
        CAppFixture f;
        QVERIFY(StartWith(f, FiveRounds()));
        // Lines 2, 3 and 5 (rows 1, 2, 4): Ｄ, Ｃ and Ａ; line 1 (Ｅ) unchecked beforehand.
        SelectRows(f, {0});
        f.Frame().RunCommand(cmd::kCheckOff);
        SelectRows(f, {1, 2, 4});
        // Each queued answer is taken by the next question shown; No to the confirmation leaves
        // all five rounds.
        f.messages.answers.push_back(EMsgAnswer::No);
        f.Frame().RunCommand(cmd::kRoundDelete);
        QCOMPARE(f.Doc().rounds.size(), std::size_t(5));
        QCOMPARE(f.messages.shown.back().icon, EMsgIcon::Question);

        f.messages.answers.push_back(EMsgAnswer::Yes);
        f.Frame().RunCommand(cmd::kRoundDelete);
        QCOMPARE(Column(f, kColCourse), (QStringList{"Ｅコース", "Ｂコース"}));
        QCOMPARE(Checks(f), (QList<bool>{false, true}));
        QVERIFY(f.Doc().IsModified());
        QCOMPARE(f.Doc().rounds.size(), std::size_t(2));

        // With nothing selected, delete asks for a selection instead of acting on every line as
        // the check commands do.
        f.messages.Clear();
        f.Frame().RunCommand(cmd::kRoundDelete);
        QCOMPARE(f.messages.Texts(), QStringList{"削除するデータを選択して下さい。"});
        f.Frame().RunCommand(cmd::kSelectAll);
        f.messages.answers.push_back(EMsgAnswer::Yes);
        // Select all and Yes remove every round, so the next delete finds no data and warns.
        f.Frame().RunCommand(cmd::kRoundDelete);
        f.messages.Clear();
        f.Frame().RunCommand(cmd::kRoundDelete);
        QCOMPARE(f.messages.Texts(), QStringList{"データが登録されていません。"});
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Warning);
    }

    void contextMenuOffersTheListCommands() {
        CAppFixture f;
        QVERIFY(StartWith(f, FiveRounds()));
        QVERIFY(QTest::qWaitForWindowExposed(&f.Frame()));
        QStringList entries;
        // A context menu may run its own event loop inside the emit below, so a 10 ms timer reads
        // the open popup's visible, non-separator entries and closes it, letting the emit return.
        auto* timer = new QTimer(this);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                timer->stop();
                for (QAction* a : menu->actions())
                    if (a->isVisible() && !a->isSeparator()) entries << a->text();
                menu->close();
            }
        });
        timer->start();
        emit f.View().customContextMenuRequested(QPoint(20, 20));
        // The timer is deleted once the menu has closed and the emit has returned.
        delete timer;
        QCOMPARE(entries, (QStringList{"新規追加(&A)", "修正(&C)", "削除(&D)", "すべて選択(&A)",
                                       "選択を反転する(&R)", "選択の解除(&E)",
                                       "チェックをクリアする(&0)", "チェックをオンにする(&1)"}));
    }
};

QTEST_MAIN(RoundListTest)
#include "RoundListTest.moc"
