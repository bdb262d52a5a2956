// The column-choice and options dialogs, driven through their menu commands, and the CSV export.
#include "app/shell/Commands.h"
#include "app/shell/RoundListModel.h"
#include "core/roundlist/ColumnTable.h"
#include "core/roundlist/CsvExport.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

CGolfDoc ThreeRounds() {
    CGolfDoc doc;
    for (int d : {10, 20, 30})
        doc.InsertRoundByDate(ll::test::MakeRound(
            2024, 3, d, "列テスト",
            {ll::test::MakeHalf("ＯＵＴ", ll::test::Nine(4), ll::test::Nine(d / 10 + 3))}));
    return doc;
}

// Collects the display text of every model column in model order, so tests can compare the visible
// column order as a plain list.
QStringList Headers(CAppFixture& f) {
    QStringList out;
    for (int c = 0; c < f.View().Model()->columnCount(); ++c)
        out << f.View().Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return out;
}

// Reads the item texts top to bottom, which lets a dialog's list be captured inside a handler and
// checked after the dialog closes.
QStringList Items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// A missing or disabled button makes the QVERIFY2 macros record a failure and return from Click.
// The caller's handler keeps running, but the test still fails rather than silently clicking
// nothing.
void Click(QDialog* dlg, const char* name) {
    auto* b = dlg->findChild<QPushButton*>(name);
    QVERIFY2(b, name);
    QVERIFY2(b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Selection is cleared first so that rows selected by an earlier step cannot leak into the
// following add, remove or move.
void SelectOnly(QListWidget* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (int r : rows)
        list->item(r)->setSelected(true);
}

} // namespace

class ColumnsOptionsTest : public QObject {
    Q_OBJECT
  private slots:
    // Two available kinds are inserted at the single selected shown row (index 2). This pushes
    // "コース" from index 2 to index 4 in both the dialog list and the view headers.
    void addingInsertsAtTheFirstSelectedShownRow() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("c.lld"), ThreeRounds());
        QVERIFY(f.Start({f.Path("c.lld")}));
        QStringList shownAfter;
        bool addWasDisabled = false;
        // The handler is set up before RunCommand opens the dialog. Everything it observes is
        // stored in captured locals and asserted only after RunCommand returns.
        OnNextDialog([&](QDialog* dlg) {
            auto* available = dlg->findChild<QListWidget*>("available");
            auto* shown = dlg->findChild<QListWidget*>("shown");
            QCOMPARE(dlg->windowTitle(), QStringLiteral("項目の設定"));
            QCOMPARE(shown->count(), 20);
            QCOMPARE(available->count(), 60);
            QCOMPARE(available->item(0)->text(), QStringLiteral("天候"));
            // Taken before anything is selected, so it checks that "add" starts disabled with an
            // empty selection.
            addWasDisabled = !dlg->findChild<QPushButton*>("add")->isEnabled();
            // Third shown item selected; "天候" and "風" added there.
            SelectOnly(shown, {2});
            SelectOnly(available, {0, 1});
            Click(dlg, "add");
            shownAfter = Items(shown);
            Click(dlg, "ok");
        });
        f.Frame().RunCommand(cmd::kHeaderCustom);
        QVERIFY(addWasDisabled);
        QCOMPARE(shownAfter.mid(0, 5), (QStringList{"No", "日付", "天候", "風", "コース"}));
        QCOMPARE(Headers(f).mid(0, 5), (QStringList{"No", "日付", "天候", "風", "コース"}));
        // Row 0, column 2 now shows the value of the newly inserted column rather than the course.
        QCOMPARE(f.View().Model()->index(0, 2).data().toString(), QStringLiteral("晴れ"));
    }

    // Removing every shown column and pressing OK must warn and leave the dialog open. Reset then
    // restores the 20 defaults, and Cancel discards everything, so the headers must equal the
    // snapshot taken before.
    void okWithNoShownColumnWarnsAndResetThenCancelChangesNothing() {
        CAppFixture f;
        QVERIFY(f.Start());
        const QStringList before = Headers(f);
        bool stillOpen = false;
        QStringList afterReset;
        OnNextDialog([&](QDialog* dlg) {
            auto* shown = dlg->findChild<QListWidget*>("shown");
            shown->selectAll();
            Click(dlg, "remove");
            QCOMPARE(shown->count(), 0);
            // Removed kinds go back in kind order.
            auto* available = dlg->findChild<QListWidget*>("available");
            // All 20 removed kinds join the 60 already available, giving 80, with "No" back at the
            // front.
            QCOMPARE(available->count(), 80);
            QCOMPARE(available->item(0)->text(), QStringLiteral("No"));
            Click(dlg, "ok");
            // Read right after OK: an empty shown list must not close the dialog.
            stillOpen = dlg->isVisible();
            Click(dlg, "reset");
            afterReset = Items(shown);
            Click(dlg, "cancel");
        });
        f.Frame().RunCommand(cmd::kHeaderCustom);
        QVERIFY(stillOpen);
        QCOMPARE(f.messages.Texts(), QStringList{"少なくとも一つは選択して下さい"});
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Warning);
        QCOMPARE(afterReset.size(), 20);
        QCOMPARE(Headers(f), before);
    }

    void moveUpDownAndDraggedWidthSurvivesRemoveAndAdd() {
        CAppFixture f;
        QVERIFY(f.Start());
        const int course = 2; // "コース" at the third position of the default order
        // The width is set on the view header before any dialog runs, so the last check shows it
        // is kept for the kind itself and not for the position.
        f.View().horizontalHeader()->resizeSection(course, 222);
        // Remove "コース" and move "日付" down.
        OnNextDialog([&](QDialog* dlg) {
            auto* shown = dlg->findChild<QListWidget*>("shown");
            SelectOnly(shown, {course});
            Click(dlg, "remove");
            // After "コース" is removed, the shown order begins No, 日付, Par. Moving row 1 down swaps
            // 日付 with Par, which gives the expected No, Par, 日付.
            SelectOnly(shown, {1});
            Click(dlg, "down");
            // The selection must follow the moved item, so a second "down" would move the same
            // column again.
            QCOMPARE(shown->selectedItems().size(), 1);
            QCOMPARE(shown->selectedItems()[0]->text(), QStringLiteral("日付"));
            Click(dlg, "ok");
        });
        f.Frame().RunCommand(cmd::kHeaderCustom);
        QCOMPARE(Headers(f).mid(0, 3), (QStringList{"No", "Par", "日付"}));
        // Add it again at the end.
        OnNextDialog([&](QDialog* dlg) {
            auto* available = dlg->findChild<QListWidget*>("available");
            const auto found = available->findItems("コース", Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            SelectOnly(available, {available->row(found.front())});
            Click(dlg, "add");
            Click(dlg, "ok");
        });
        f.Frame().RunCommand(cmd::kHeaderCustom);
        QCOMPARE(Headers(f).back(), QStringLiteral("コース"));
        // The re-added column is last and still has the 222 width dragged before it was removed.
        QCOMPARE(f.View().horizontalHeader()->sectionSize(f.View().Model()->columnCount() - 1),
                 222);
    }

    void optionsOkStoresTheBoxesAndResortsByDate() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("c.lld"), ThreeRounds());
        QVERIFY(f.Start({f.Path("c.lld")}));
        // The default order is newest first, so row 0 is the round dated the 30th.
        QCOMPARE(f.View().Model()->index(0, 1).data().toString(), QStringLiteral("2024-03-30"));
        // Cancel changes nothing.
        OnNextDialog([&](QDialog* dlg) {
            dlg->findChild<QRadioButton*>("DateDirOldest")->setChecked(true);
            Click(dlg, "cancel");
        });
        f.Frame().RunCommand(cmd::kOptions);
        // Cancel leaves dateDir at its default of 1 even though the radio button was changed.
        QCOMPARE(f.app->Settings().setting.dateDir, 1);

        // Set to a January date before OK. With YearChange checked, the test expects CurrentYear
        // to become 2023.
        f.today = {2024, 1, 10};
        OnNextDialog([&](QDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("オプション"));
            QVERIFY(dlg->findChild<QRadioButton*>("DateDirNewest")->isChecked());
            QVERIFY(!dlg->findChild<QCheckBox*>("SaveCheck")->isChecked());
            QVERIFY(dlg->findChild<QCheckBox*>("InputAuto")->isChecked());
            dlg->findChild<QRadioButton*>("DateDirOldest")->setChecked(true);
            dlg->findChild<QCheckBox*>("YearChange")->setChecked(true);
            dlg->findChild<QCheckBox*>("QuickInput")->setChecked(false);
            Click(dlg, "ok");
        });
        f.Frame().RunCommand(cmd::kOptions);
        const auto& s = f.app->Settings().setting;
        QCOMPARE(s.dateDir, 0);
        QCOMPARE(s.yearChange, 1);
        QCOMPARE(s.quickInput, 0);
        // With oldest first the rows are re-sorted at once, so row 0 becomes the round dated the
        // 10th.
        QCOMPARE(f.View().Model()->index(0, 1).data().toString(), QStringLiteral("2024-03-10"));
        QCOMPARE(f.app->CurrentYear(), 2023);
    }

    void csvExportWritesTheCheckedLinesOfTheShownColumns() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("c.lld"), ThreeRounds());
        QVERIFY(f.Start({f.Path("c.lld")}));
        // Unchecking the second row leaves two of the three rounds checked for export.
        f.View().selectRow(1);
        f.Frame().RunCommand(cmd::kCheckOff);
        const QString csv = f.Path("out.csv");
        // Queued as the path the save prompt will return for the next export.
        f.files.answers.push_back(csv);
        f.Frame().RunCommand(cmd::kExportCsv);
        const CFileRequest& req = f.files.requests.back();
        QCOMPARE(req.kind, CFileRequest::EKind::Save);
        QCOMPARE(req.filter,
                 QStringLiteral("CSVﾄﾞｷｭﾒﾝﾄ(*.csv)|*.csv|CSV (UTF-8, 表計算ソフト用)(*.csv)|"
                                "*.csv|すべてのﾌｧｲﾙ(*.*)|*.*||"));
        QCOMPARE(req.defaultSuffix, QStringLiteral("csv"));
        QVERIFY(req.confirmOverwrite);
        const QByteArray bytes = CAppFixture::ReadBytes(csv);
        // The file must match CsvExport byte for byte, using the current list and the shown column
        // order.
        QCOMPARE(bytes.toStdString(),
                 CsvExport(f.Doc(), f.app->List(), f.app->Settings().header.order));
        // Three newlines: one for the header line and one for each of the two checked rounds.
        QCOMPARE(bytes.count('\n'), 3); // header and the two checked rounds
        // Exporting does not mark the document as modified.
        QVERIFY(!f.Doc().IsModified());

        // The second file type: the spreadsheet form of the same lines.
        const QString sheet = f.Path("sheet.csv");
        f.files.answers.push_back(sheet);
        // File type index 1 selects the second filter entry, the spreadsheet form.
        f.files.fileTypes.push_back(1);
        f.Frame().RunCommand(cmd::kExportCsv);
        QCOMPARE(CAppFixture::ReadBytes(sheet).toStdString(),
                 CsvExport(f.Doc(), f.app->List(), f.app->Settings().header.order,
                           ECsvFormat::Spreadsheet));
        // The spreadsheet form begins with the UTF-8 byte order mark.
        QVERIFY(CAppFixture::ReadBytes(sheet).startsWith("\xEF\xBB\xBF"));

        // A file that cannot be created.
        f.files.answers.push_back(f.Path("no-such-folder/out.csv"));
        // The folder does not exist, so the file cannot be created and an error box is expected.
        f.Frame().RunCommand(cmd::kExportCsv);
        // This error is the only message shown in the whole test, because the two earlier exports
        // raised none.
        QCOMPARE(f.messages.Texts(), QStringList{"ファイルを書き込み出来ません!!"});
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Error);
    }
};

QTEST_MAIN(ColumnsOptionsTest)
#include "ColumnsOptionsTest.moc"
