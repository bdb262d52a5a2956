// The data-file location dialog and the data-file search dialog.
#include "app/datafile/FilePath.h"
#include "app/datafile/FileSearchDlg.h"
#include "support/AppTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace ll::app;
using namespace ll::app::test;

namespace {

// Creates the parent folders, then an empty file. A failed open is recorded by QVERIFY but only
// returns from this helper, so the calling test goes on to its own checks.
void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Flattens each top-level row to "name|folder", for example "a.lld|<Desktop>/sub", so the tests
// can compare results as strings. The closing summary row reads "検索終了|…" in the same form.
QStringList Rows(QTreeWidget* tree) {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0) + QLatin1Char('|') + tree->topLevelItem(i)->text(1);
    return out;
}

} // namespace

class DataFileDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives a stored path, the text expected in the folder and file fields, and the local
    // file URL that "openFolder" must hand over. A path without a slash, or with only a leading
    // one, leaves the folder empty and keeps the whole path as the file name. Only the usual case
    // opens the folder with a trailing slash.
    void pathSplit_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("opened");
        QTest::newRow("usual") << "/home/u/Documents/ScoreData.lld"
                               << "/home/u/Documents"
                               << "ScoreData.lld"
                               << "/home/u/Documents/";
        QTest::newRow("no slash") << "ScoreData.lld"
                                  << ""
                                  << "ScoreData.lld"
                                  << "ScoreData.lld";
        QTest::newRow("slash first") << "/ScoreData.lld"
                                     << ""
                                     << "/ScoreData.lld"
                                     << "/ScoreData.lld";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
    }
    void pathSplit() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, opened);
        // The recorder's opened list collects every URL the dialog hands to the desktop; exactly
        // one is expected per click.
        CShellRecorder shell;
        CFilePath dlg(path);
        QCOMPARE(dlg.findChild<QLineEdit*>("folder")->text(), folder);
        QCOMPARE(dlg.findChild<QLineEdit*>("file")->text(), file);
        QTest::mouseClick(dlg.findChild<QPushButton*>("openFolder"), Qt::LeftButton);
        QCOMPARE(shell.opened.size(), 1);
        QCOMPARE(shell.opened.front(), QUrl::fromLocalFile(opened));
    }

    // Expected hits are a.lld, sub/a.lld and UPPER.LLD on the Desktop, plus deep/er/b.lld under
    // Documents. notes.txt does not match, and c.lld under Prefix is not found. That is four files
    // and one summary row.
    void searchListsSubfolderCopiesFirstAndSummarises() {
        QTemporaryDir dir;
        const QString desk = dir.filePath("Desktop"), docs = dir.filePath("Documents");
        Touch(desk + "/a.lld");
        Touch(desk + "/sub/a.lld");
        Touch(desk + "/notes.txt");
        Touch(desk + "/UPPER.LLD");
        Touch(docs + "/deep/er/b.lld");
        Touch(dir.filePath("Prefix/c.lld"));
        // Root is never created, so one of the four places does not exist.
        CSearchPlaces places{desk, docs, dir.filePath("Prefix"), dir.filePath("Root")};
        CFileSearchDlg dlg(nullptr, places);
        auto* results = dlg.findChild<QTreeWidget*>("results");
        auto* open = dlg.findChild<QPushButton*>("openFolder");
        // With no current row there is nothing to open, so the button starts disabled.
        QVERIFY(!open->isEnabled());
        QTest::mouseClick(dlg.findChild<QPushButton*>("search"), Qt::LeftButton);

        QStringList rows = Rows(results);
        QCOMPARE(rows.size(), 5); // four files (prefix not searched) and the summary
        // The copy in the sub-folder must be listed above the copy at the Desktop's top level.
        QVERIFY(rows.indexOf("a.lld|" + desk + "/sub") < rows.indexOf("a.lld|" + desk));
        QVERIFY(rows.contains("UPPER.LLD|" + desk));
        QVERIFY(rows.contains("b.lld|" + docs + "/deep/er"));
        QCOMPARE(rows.back(), QStringLiteral("検索終了|4 個のデータが見つかりました。"));
        QCOMPARE(dlg.FoundCount(), 4);
        QCOMPARE(dlg.State(), 0);

        // A found file enables "フォルダを開く", the summary line does not.
        CShellRecorder shell;
        // Row 0 is a found file; its folder column must be exactly what gets opened.
        results->setCurrentItem(results->topLevelItem(0));
        QVERIFY(open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(shell.opened.size(), 1);
        QCOMPARE(shell.opened.front().toLocalFile(), results->topLevelItem(0)->text(1));
        // Row 4 is the fifth and last row, the summary, which has no folder to open.
        results->setCurrentItem(results->topLevelItem(4));
        QVERIFY(!open->isEnabled());
    }

    void searchWithNoPlaceFindsNothing() {
        QTemporaryDir dir;
        Touch(dir.filePath("Desktop/a.lld"));
        // Prefix and Root are empty strings, and both boxes are cleared below, so no place is
        // searched.
        CFileSearchDlg dlg(nullptr, {dir.filePath("Desktop"), dir.filePath("Documents"), "", ""});
        dlg.findChild<QCheckBox*>("desktop")->setChecked(false);
        dlg.findChild<QCheckBox*>("documents")->setChecked(false);
        QTest::mouseClick(dlg.findChild<QPushButton*>("search"), Qt::LeftButton);
        QCOMPARE(Rows(dlg.findChild<QTreeWidget*>("results")),
                 QStringList{"検索終了|データが見つかりません。"});
    }

    // Forty folders hold one file each, and folderEntered fires once per folder entered. The click
    // at the fourth entry happens inside the running search, so the search must notice the cancel
    // before it finishes. "entered < 10" and "FoundCount() < 40" prove it stopped early. The row
    // count proves that every find so far was kept, plus one summary row.
    void cancelStopsARunningSearchAndKeepsWhatWasFound() {
        QTemporaryDir dir;
        const QString desk = dir.filePath("Desktop");
        Touch(desk + "/1/first.lld");
        for (int i = 2; i <= 40; ++i)
            Touch(desk + QStringLiteral("/%1/x.lld").arg(i));
        CFileSearchDlg dlg(nullptr, {desk, dir.filePath("Documents"), "", ""});
        dlg.show();
        auto* cancel = dlg.findChild<QPushButton*>("cancel");
        int entered = 0;
        // Press "キャンセル" while the search is inside its fourth folder.
        connect(&dlg, &CFileSearchDlg::folderEntered, &dlg, [&](const QString&) {
            if (++entered == 4) QTest::mouseClick(cancel, Qt::LeftButton);
        });
        QTest::mouseClick(dlg.findChild<QPushButton*>("search"), Qt::LeftButton);

        QVERIFY(dlg.isVisible()); // cancel stopped the search, it did not close the dialog
        QCOMPARE(dlg.State(), 0);
        QVERIFY(entered < 10);
        const QStringList rows = Rows(dlg.findChild<QTreeWidget*>("results"));
        QVERIFY(dlg.FoundCount() < 40);
        QCOMPARE(rows.size(), dlg.FoundCount() + 1);
        QVERIFY(rows.back().startsWith("検索終了|"));

        // Idle, "キャンセル" closes the dialog.
        QTest::mouseClick(cancel, Qt::LeftButton);
        // After the search has stopped, the same button closes the dialog instead of stopping
        // anything.
        QVERIFY(!dlg.isVisible());
    }
};

QTEST_MAIN(DataFileDialogsTest)
#include "DataFileDialogsTest.moc"
