// Start-up and exit: the settings file's location and copy, the first document (command line,
// auto-load file, most recent file), the window placement and the settings written at exit.
#include "app/shell/Commands.h"
#include "app/shell/RoundListModel.h"
#include "core/settings/IniFile.h"
#include "core/settings/Settings.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// Builds a document of `count` rounds on consecutive days from 2023-04-01, each with one half
// named ＯＵＴ. The course name tells the cases apart: "自動" marks the auto-load file and "引数" the
// command-line one. With a count of 0 the loop never runs, so the file has no rounds.
CGolfDoc Rounds(int count, const char* course) {
    CGolfDoc doc;
    for (int i = 0; i < count; ++i)
        doc.InsertRoundByDate(ll::test::MakeRound(
            2023, 4, 1 + i, course,
            {ll::test::MakeHalf("ＯＵＴ", ll::test::Nine(4), ll::test::Nine(5))}));
    return doc;
}

// Creates the LinksLedger folder under the fixture's local app data first, so the settings file is
// in place before Start reads it.
void WriteSettings(CAppFixture& f, const QByteArray& ini) {
    QDir().mkpath(f.env.localAppData + "/LinksLedger");
    CAppFixture::WriteBytes(f.SettingsPath(), ini);
}

// Aborts the whole run with qFatal when the file does not load, so no check ever goes on to read
// an empty ini.
CIniFile ReadIni(const QString& path) {
    auto ini = CIniFile::Load(path.toStdString());
    if (!ini) qFatal("no settings file at %s", qPrintable(path));
    return *ini;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs with no settings file anywhere. The folder exists right after start, but the file
    // appears only after Stop. The -9 defaults to GetInt make a missing key fail the comparison
    // instead of matching by chance.
    void firstRunUsesDefaultsAndWritesTheFileOnlyAtExit() {
        CAppFixture f;
        QVERIFY(f.Start());
        QCOMPARE(f.app->Settings().setting, CSettings::Setting{});
        QCOMPARE(f.app->Settings().header.order,
                 std::vector<int>(kDefaultColumnOrder.begin(), kDefaultColumnOrder.end()));
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), f.env.documents + "/ScoreData.lld");
        QVERIFY(f.Frame().isVisible());
        QVERIFY(QFileInfo(f.env.localAppData + "/LinksLedger").isDir());
        QVERIFY(!QFileInfo::exists(f.SettingsPath()));
        QCOMPARE(f.messages.shown.size(), 0);

        f.Stop();
        const CIniFile ini = ReadIni(f.SettingsPath());
        QCOMPARE(ini.GetString("Setting", "Version"), std::string("LinksLedger1.37"));
        QCOMPARE(ini.GetInt("Setting", "DateDir", -9), 1LL);
        QCOMPARE(ini.GetInt("Setting", "MarginLeft", -9), 1500LL);
        QCOMPARE(ini.GetInt("Header", "ColumnCourse", -9), 160LL);
        // The keys of "Setting" in the order of the settings table.
        const std::vector<std::string> keys = ini.Keys("Setting");
        // The comparison is on the whole vector, so both a missing key and a key out of order
        // fail.
        const std::vector<std::string> expected = {
            "FramePosX",    "FramePosY",  "FrameSizeX", "FrameSizeY", "SheetMode",   "ScoreMode",
            "InputAuto",    "InputZero",  "SelectSort", "ImeAuto",    "DropAuto",    "QuickInput",
            "SaveCheck",    "YearChange", "DateDir",    "MarginLeft", "MarginRight", "MarginTop",
            "MarginBottom", "DataFile",   "Version"};
        QCOMPARE(keys, expected);
    }

    // A linksledger.ini beside the program is copied byte for byte to the settings path on first
    // start, and its values (DateDir 0, YearChange 1) are used.
    void settingsBesideTheProgramAreCopiedAndTheCopyIsUsed() {
        CAppFixture f;
        const QString beside = f.Path("bin/linksledger.ini");
        const QByteArray original = "[Setting]\nDateDir=0\nYearChange=1\n";
        CAppFixture::WriteBytes(beside, original);
        QVERIFY(f.Start());
        QCOMPARE(f.app->Settings().setting.dateDir, 0);
        QCOMPARE(f.app->Settings().setting.yearChange, 1);
        QCOMPARE(CAppFixture::ReadBytes(f.SettingsPath()), original);
        f.Stop();
        QCOMPARE(CAppFixture::ReadBytes(beside), original); // later changes go to the copy only
        // The rewritten copy keeps DateDir at 0, so the value read at start survives exit.
        QCOMPARE(ReadIni(f.SettingsPath()).GetInt("Setting", "DateDir", -9), 0LL);
    }

    void commandLineFileWinsOverTheAutoLoadFileUnlessItHasNoRound() {
        const struct {
            const char* name;
            // The files table uses -1 for "no argument". std::max(0, -1) still writes cmd.lld with
            // zero rounds; it is just never passed.
            int commandLineRounds; // -1: no command line
            const char* expected;
        } cases[] = {{"command line with rounds", 2, "cmd.lld"},
                     {"command line without rounds", 0, "auto.lld"},
                     {"no command line", -1, "auto.lld"}};
        for (const auto& c : cases) {
            // Each case gets a fresh fixture, so no settings, files or messages carry over between
            // cases.
            CAppFixture f;
            CAppFixture::WriteDataFile(f.Path("auto.lld"), Rounds(3, "自動"));
            CAppFixture::WriteDataFile(f.Path("cmd.lld"),
                                       Rounds(std::max(0, c.commandLineRounds), "引数"));
            WriteSettings(f, "[Setting]\nDataFile=" + f.Path("auto.lld").toUtf8() + "\n");
            QStringList args;
            // With 0 rounds, cmd.lld is passed but rejected, and the auto-load file named by
            // DataFile is opened instead.
            if (c.commandLineRounds >= 0) args << f.Path("cmd.lld");
            QVERIFY2(f.Start(args), c.name);
            QVERIFY2(f.Doc().PathName() == f.Path(c.expected).toStdString(), c.name);
            // The list view shows one row per round of whichever document was loaded.
            QCOMPARE(f.View().Model()->rowCount(), static_cast<int>(f.Doc().rounds.size()));
        }
    }

    void mostRecentFileWithoutAutoLoadFile() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("recent.lld"), Rounds(2, "最近"));
        // Without a DataFile key, File1 of the recent list is opened at start.
        WriteSettings(f, "[Recent File List]\nFile1=" + f.Path("recent.lld").toUtf8() + "\n");
        QVERIFY(f.Start());
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), f.Path("recent.lld"));
        QCOMPARE(f.View().Model()->rowCount(), 2);
    }

    void brokenAutoLoadFileLeavesTheNewDocument() {
        CAppFixture f;
        // The bytes are not a data file, so loading fails with one error message. The document
        // stays the new one under Documents and the window still shows.
        CAppFixture::WriteBytes(f.Path("auto.lld"), "plain text, not a data file at all");
        WriteSettings(f, "[Setting]\nDataFile=" + f.Path("auto.lld").toUtf8() + "\n");
        QVERIFY(f.Start());
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Error);
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), f.env.documents + "/ScoreData.lld");
        QVERIFY(f.Frame().isVisible());
    }

    void commandLineFileThatCannotBeOpenedLeavesTheProgramOpenAndEmpty() {
        // The window is there already: the failed file is reported and the program stays, with
        // the empty document (not the auto-load file: the user asked for another one).
        const struct {
            const char* name;
            // An empty `bytes` means the file is never written, which gives the missing case.
            QByteArray bytes;
        } files[] = {{"missing.lld", {}},
                     {"damaged.lld", QByteArray::fromStdString(std::string(kDataFileMagic)) +
                                         "V130SCR1\x10\0\0\0\x05"}};
        for (const auto& file : files) {
            CAppFixture f;
            CAppFixture::WriteDataFile(f.Path("auto.lld"), Rounds(2, "自動"));
            WriteSettings(f, "[Setting]\nDataFile=" + f.Path("auto.lld").toUtf8() + "\n");
            if (!file.bytes.isEmpty()) CAppFixture::WriteBytes(f.Path(file.name), file.bytes);
            QVERIFY(f.Start({f.Path(file.name)}));
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Error);
            // The error text names the path that failed, for both the missing and the damaged
            // file.
            QVERIFY(f.messages.shown[0].text.contains(f.Path(file.name)));
            QVERIFY(f.Frame().isVisible());
            QVERIFY(f.Doc().rounds.empty());
            QCOMPARE(QString::fromStdString(f.Doc().PathName()),
                     f.env.documents + "/ScoreData.lld");
        }
    }

    void relativeCommandLinePathIsTakenFromTheStartFolder() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("here.lld"), Rounds(1, "相対"));
        // The current folder is restored before QVERIFY. QVERIFY returns early on failure, which
        // would otherwise leave the process inside the fixture's folder.
        const QString old = QDir::currentPath();
        QDir::setCurrent(f.dir.path());
        const bool started = f.Start({"here.lld"});
        QDir::setCurrent(old);
        QVERIFY(started);
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), f.Path("here.lld"));
    }

    void placementFromTheSettingsAndBackAtExit() {
        CAppFixture f;
        WriteSettings(f, "[Setting]\nFramePosX=30\nFramePosY=40\nFrameSizeX=500\nFrameSizeY=300\n");
        QVERIFY(f.Start());
        QCOMPARE(f.Frame().pos(), QPoint(30, 40));
        QCOMPARE(f.Frame().size(), QSize(500, 300));
        // The window is moved and resized after start, so the values written at exit can only come
        // from the current geometry, not from the file read at start.
        f.Frame().move(60, 50);
        f.Frame().resize(520, 310);
        f.Stop();
        const CIniFile ini = ReadIni(f.SettingsPath());
        QCOMPARE(ini.GetInt("Setting", "FramePosX", 0), 60LL);
        QCOMPARE(ini.GetInt("Setting", "FramePosY", 0), 50LL);
        QCOMPARE(ini.GetInt("Setting", "FrameSizeX", 0), 520LL);
        QCOMPARE(ini.GetInt("Setting", "FrameSizeY", 0), 310LL);

        // A position on no screen: the saved size is not used either.
        CAppFixture g;
        // An x of -30000 lies on no screen. The whole saved placement, size included, is dropped
        // for a default.
        WriteSettings(
            g, "[Setting]\nFramePosX=-30000\nFramePosY=40\nFrameSizeX=500\nFrameSizeY=300\n");
        QVERIFY(g.Start());
        QVERIFY(g.Frame().size() != QSize(500, 300));
    }

    void currentYearFollowsYearChange() {
        const struct {
            int month, day, yearChange, expected;
        } cases[] = {{1, 31, 1, 2023}, {2, 1, 1, 2024}, {1, 15, 0, 2024}};
        for (const auto& c : cases) {
            CAppFixture f;
            f.today = {2024, c.month, c.day};
            WriteSettings(f, "[Setting]\nYearChange=" + QByteArray::number(c.yearChange) + "\n");
            QVERIFY(f.Start());
            QCOMPARE(f.app->CurrentYear(), c.expected);
        }
    }

    void exitWritesWhatChangedDuringTheRun() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("a.lld"), Rounds(2, "終了"));
        QVERIFY(f.Start());
        // The answer is queued before the command, because kAutoLoadFile asks the fixture's file
        // dialog for a path and opens it.
        f.files.answers.push_back(f.Path("a.lld"));
        f.Frame().RunCommand(cmd::kAutoLoadFile);
        QCOMPARE(QString::fromStdString(f.Doc().PathName()), f.Path("a.lld"));
        f.View().SetColumnOrder({0, 1, 10});
        // Header section 2 is resized here, and the width comes back under kColTotalScore.
        f.View().horizontalHeader()->resizeSection(2, 77);
        // The settings are copied before Stop so that the unchanged parts (sheetColor, jga) can be
        // compared after the round trip through the file.
        const CSettings expectedBefore = f.app->Settings();
        f.Stop();

        CSettings reread;
        // The written ini is read back through CSettings::Load, the same parser start-up uses.
        reread.Load(ReadIni(f.SettingsPath()));
        QCOMPARE(reread.setting.dataFile, f.Path("a.lld").toStdString());
        QCOMPARE(reread.recentFiles[0], f.Path("a.lld").toStdString());
        QCOMPARE(reread.header.order, (std::vector<int>{0, 1, 10}));
        QCOMPARE(reread.header.widths[kColTotalScore], 77);
        QCOMPARE(reread.sheetColor, expectedBefore.sheetColor);
        QCOMPARE(reread.jga, expectedBefore.jga);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
