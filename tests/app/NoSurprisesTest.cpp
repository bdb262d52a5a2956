// Nothing is lost by one key or one answer: an import asks first and leaves the document
// untitled, a file changed on disk is not overwritten without a question, a second program on
// the same file gets it read-only (and a lock whose program is gone is taken over), settings are
// written as they change and when the program is told to stop, and the check box never eats the
// first column's text.
#include "app/shell/Commands.h"
#include "app/shell/DataFileGuard.h"
#include "app/shell/RoundListModel.h"
#include "core/roundlist/ColumnTable.h"
#include "core/settings/IniFile.h"
#include "support/AppFixture.h"
#include "support/Builders.h"
#include "support/ImportWriters.h"

#include <QHeaderView>
#include <QLockFile>
#include <QProcess>
#include <QStatusBar>

#include <csignal>
#include <utime.h>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::Nine;
using ll::test::S;

namespace {

CGolfDoc Rounds(int count, const char* course) {
    CGolfDoc doc;
    for (int i = 0; i < count; ++i)
        doc.InsertRoundByDate(
            MakeRound(2022, 1 + i, 10, course, {MakeHalf("ＯＵＴ", Nine(4), Nine(5))}));
    return doc;
}

QByteArray Saved(CAppFixture& f) {
    CGolfDoc copy = f.Doc();
    f.app->List().CopyChecksToRounds(copy);
    return QByteArray::fromStdString(StoreDocument(copy));
}

// Moves a file's time on, as another program's write would.
void Touch(const QString& path, int seconds) {
    const QDateTime t = QFileInfo(path).lastModified().addSecs(seconds);
    utimbuf times{t.toSecsSinceEpoch(), t.toSecsSinceEpoch()};
    QVERIFY(::utime(path.toLocal8Bit().constData(), &times) == 0);
}

// The program itself, on its own temporary home, opening a data file.
class CChildProgram {
  public:
    CChildProgram(const QString& home, const QString& dataFile) : home_(home) {
        QDir(home).mkpath(QStringLiteral("data"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process.setProcessEnvironment(env);
        process.setProgram(QStringLiteral(LL_APP_PATH));
        process.setArguments({dataFile});
        process.start();
    }
    ~CChildProgram() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(30000);
        }
    }
    QString SettingsPath() const {
        return home_ + QStringLiteral("/data/LinksLedger/LinksLedger.ini");
    }
    void Signal(int sig) { ::kill(static_cast<pid_t>(process.processId()), sig); }

    QProcess process;

  private:
    QString home_;
};

} // namespace

class NoSurprisesTest : public QObject {
    Q_OBJECT
  private slots:
    void importAsksFirstAndLeavesTheDocumentUntitled() {
        CAppFixture f;
        const QString file = f.Path("mine.lld");
        CAppFixture::WriteDataFile(file, Rounds(3, "元"));
        const QByteArray original = CAppFixture::ReadBytes(file);
        QVERIFY(f.Start({file}));
        ll::test::CSbwSpec spec;
        spec.signature = "XYZ"; // reading it would say it is no SBW95 file
        CAppFixture::WriteBytes(f.Path("in.sb4"),
                                QByteArray::fromStdString(ll::test::SbwRecord(spec)));

        // "No": nothing is read, nothing changes.
        f.files.answers.push_back(f.Path("in.sb4"));
        f.Frame().RunCommand(cmd::kImportSbw95);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Question);
        QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("3 件のラウンド")));
        QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("in.sb4")));
        QCOMPARE(f.Doc().rounds.size(), std::size_t(3));
        QVERIFY(!f.Doc().IsModified());
        QVERIFY(!f.Frame().IsUntitled());

        // "Yes" over unsaved changes: the save question comes next, still before any reading.
        spec.signature = "SB4";
        CAppFixture::WriteBytes(f.Path("in.sb4"),
                                QByteArray::fromStdString(ll::test::SbwRecord(spec)));
        f.View().ChangeList([&] { f.app->List().SelectOnly(0); });
        f.messages.answers = {EMsgAnswer::Yes};
        f.Frame().RunCommand(cmd::kRoundDelete);
        f.messages.Clear();
        f.files.answers.push_back(f.Path("in.sb4"));
        f.messages.answers = {EMsgAnswer::Yes, EMsgAnswer::No};
        f.Frame().RunCommand(cmd::kImportSbw95);
        QCOMPARE(f.messages.shown.size(), 2);
        QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("2 件のラウンド")));
        QCOMPARE(f.messages.shown[1].buttons, EMsgButtons::YesNoCancel);
        QCOMPARE(f.Doc().rounds.size(), std::size_t(1));

        // Untitled: Ctrl+S asks for a name, and the data file it replaced stays as it was.
        QVERIFY(f.Frame().windowTitle().startsWith(QStringLiteral("無題")));
        QVERIFY(f.Frame().isWindowModified());
        const int requests = f.files.requests.size();
        f.Frame().RunCommand(cmd::kFileSave);
        QCOMPARE(f.files.requests.size(), requests + 1);
        QCOMPARE(f.files.requests.back().kind, CFileRequest::EKind::Save);
        QCOMPARE(f.files.requests.back().initialPath, f.env.documents + "/in.lld");
        QVERIFY(CAppFixture::ReadBytes(file) == original);
        // Undo brings the file's rounds back; the document stays untitled and marked.
        f.Frame().RunCommand(cmd::kEditUndo);
        QCOMPARE(f.Doc().rounds.size(), std::size_t(2));
        QVERIFY(f.Frame().IsUntitled());
        QVERIFY(f.Frame().isWindowModified());
        f.messages.answers = {EMsgAnswer::No};
    }

    void fileChangedOnDiskIsNotOverwrittenWithoutAQuestion() {
        CAppFixture f;
        const QString file = f.Path("mine.lld");
        CAppFixture::WriteDataFile(file, Rounds(3, "元"));
        QVERIFY(f.Start({file}));
        f.View().ChangeList([&] { f.app->List().SelectOnly(0); });
        f.messages.answers = {EMsgAnswer::Yes};
        f.Frame().RunCommand(cmd::kRoundDelete);
        f.messages.Clear();

        // Written with the same bytes (a copy, a restore): no change, no question.
        CAppFixture::WriteBytes(file, CAppFixture::ReadBytes(file));
        Touch(file, 30);
        QVERIFY(!f.Frame().FileGuard().ChangedOnDisk());

        // The same size with one byte different, in the middle or at the end: a change.
        const QByteArray same = CAppFixture::ReadBytes(file);
        int seconds = 40;
        for (qsizetype at : {same.size() / 2, same.size() - 1}) {
            QByteArray altered = same;
            altered[at] = static_cast<char>(altered[at] ^ 1);
            CAppFixture::WriteBytes(file, altered);
            Touch(file, seconds++);
            QVERIFY2(f.Frame().FileGuard().ChangedOnDisk(), qPrintable(QString::number(at)));
        }

        // Another program writes the file.
        CAppFixture::WriteDataFile(file, Rounds(5, "他"));
        Touch(file, 60);
        const QByteArray theirs = CAppFixture::ReadBytes(file);
        QVERIFY(QTest::qWaitForWindowActive(&f.Frame()));
        QEvent activate(QEvent::ActivationChange);
        QApplication::sendEvent(&f.Frame(), &activate);
        QVERIFY(f.Frame().statusBar()->currentMessage().contains(QStringLiteral("mine.lld")));

        f.Frame().RunCommand(cmd::kFileSave); // Cancel (the recorder's answer)
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].buttons, EMsgButtons::OverwriteSaveAsCancel);
        QVERIFY(f.messages.shown[0].text.contains(file));
        QVERIFY(CAppFixture::ReadBytes(file) == theirs);
        QVERIFY(f.Doc().IsModified());

        f.messages.answers = {EMsgAnswer::No}; // save under another name: the dialog asks
        const int requests = f.files.requests.size();
        f.Frame().RunCommand(cmd::kFileSave);
        QCOMPARE(f.files.requests.size(), requests + 1);
        QVERIFY(CAppFixture::ReadBytes(file) == theirs);

        f.messages.answers = {EMsgAnswer::Yes}; // overwrite
        f.Frame().RunCommand(cmd::kFileSave);
        QVERIFY(CAppFixture::ReadBytes(file) == Saved(f));
        QVERIFY(!f.Doc().IsModified());
        f.messages.Clear();
        f.Frame().RunCommand(cmd::kFileSave); // our own write is no change by someone else
        QCOMPARE(f.messages.shown.size(), 0);
    }

    void secondProgramGetsTheFileReadOnlyAndStopSignalKeepsTheSettings() {
        CAppFixture f;
        const QString file = f.Path("shared.lld");
        CAppFixture::WriteDataFile(file, Rounds(2, "共有"));
        const QString lock = CDataFileGuard::LockPath(file);
        {
            CChildProgram child(f.Path("child"), file);
            QVERIFY(child.process.waitForStarted(30000));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 60000);

            // This program asks, and on "Yes" opens the file read-only: Save asks for a name.
            f.messages.answers = {EMsgAnswer::Yes};
            QVERIFY(f.Start({file}));
            QCOMPARE(f.messages.shown.size(), 1);
            QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("ほかの LinksLedger")));
            QVERIFY(f.Frame().IsReadOnly());
            QVERIFY(f.Frame().windowTitle().contains(QStringLiteral("読み取り専用")));
            QCOMPARE(f.Doc().rounds.size(), std::size_t(2));
            f.Frame().RunCommand(cmd::kFileSave);
            QCOMPARE(f.files.requests.back().kind, CFileRequest::EKind::Save);
            // Saving onto the locked file under another name is refused too.
            f.messages.Clear();
            QVERIFY(!f.Frame().DoSave(file));
            QCOMPARE(f.messages.shown.size(), 1);

            // SIGTERM: the program ends in order, writes its settings (its window placement
            // among them) and removes its lock.
            child.Signal(SIGTERM);
            QVERIFY(child.process.waitForFinished(60000));
            QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.process.exitCode(), 128 + SIGTERM);
            QVERIFY(!QFileInfo::exists(lock));
            const CIniFile ini = CIniFile::Load(child.SettingsPath().toStdString()).value();
            QCOMPARE(ini.GetString("Recent File List", "File1"), file.toStdString());
            QVERIFY(ini.GetInt("Setting", "FramePosX", INT_MIN) != INT_MIN);
        }
        {
            // A program that dies leaves its lock behind; the next one takes it over.
            CChildProgram child(f.Path("child2"), file);
            QVERIFY(child.process.waitForStarted(30000));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 60000);
            child.Signal(SIGKILL);
            QVERIFY(child.process.waitForFinished(30000));
            QVERIFY(QFileInfo::exists(lock));
        }
        CAppFixture g;
        QVERIFY(g.Start({file}));
        QCOMPARE(g.messages.shown.size(), 0);
        QVERIFY(!g.Frame().IsReadOnly());
        QCOMPARE(g.Frame().FileGuard().LockedPath(), file);
        qint64 pid = 0;
        QString host, app;
        QVERIFY(QLockFile(lock).getLockInfo(&pid, &host, &app));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        g.Stop();
        QVERIFY(!QFileInfo::exists(lock));
    }

    void settingsAreWrittenWhenTheyChange() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("a.lld"), Rounds(1, "自動"));
        QVERIFY(f.Start());
        QVERIFY(!QFileInfo::exists(f.SettingsPath()));
        f.files.answers.push_back(f.Path("a.lld"));
        f.Frame().RunCommand(cmd::kAutoLoadFile);
        const CIniFile ini = CIniFile::Load(f.SettingsPath().toStdString()).value();
        QCOMPARE(ini.GetString("Setting", "DataFile"), f.Path("a.lld").toStdString());
        QCOMPARE(ini.GetString("Recent File List", "File1"), f.Path("a.lld").toStdString());
        QCOMPARE(ini.GetInt("Undo", "MaxSteps", 0), 1000LL);
    }

    void checkBoxStaysInTheFirstColumnAndTextsKeepTheirWidth() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("a.lld"), Rounds(2, "幅"));
        QVERIFY(f.Start({f.Path("a.lld")}));
        CGolfView& v = f.View();
        const auto& widths = f.app->Settings().header.widths;
        const int date = widths[kColDate];
        QCOMPARE(v.Model()->KindAt(0), static_cast<int>(kColNo));
        QCOMPARE(v.CheckBoxExtra(), 0);

        // Without "No" the date column is first: it has the check box and its full width
        // besides, and gives back the same width when the widths are stored.
        v.SetColumnOrder({kColDate, kColCourse});
        QVERIFY(v.CheckBoxExtra() > 0);
        QCOMPARE(v.horizontalHeader()->sectionSize(0), date + v.CheckBoxExtra());
        QCOMPARE(v.TextWidth(0), date);
        QCOMPARE(v.Model()->flags(v.Model()->index(0, 0)) & Qt::ItemIsUserCheckable,
                 Qt::ItemIsUserCheckable);
        QCOMPARE(v.Model()->index(0, 0).data().toString(), QStringLiteral("2022-02-10"));
        const QFontMetrics fm(v.font());
        QVERIFY(fm.horizontalAdvance(QStringLiteral("2022-02-10")) + 8 <= v.TextWidth(0));
        v.StoreColumnWidths();
        QCOMPARE(widths[kColDate], date);
        v.SetColumnOrder({kColNo, kColDate});
        QCOMPARE(v.horizontalHeader()->sectionSize(1), date);
    }
};

QTEST_MAIN(NoSurprisesTest)
#include "NoSurprisesTest.moc"
