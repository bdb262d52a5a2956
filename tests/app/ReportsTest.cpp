// The round sheet and result sheet dialogs, driven through their menu commands: the files they
// write are the command-line tool's files for the same choices, and the viewer shows them.
#include "app/shell/Commands.h"
#include "app/shell/QtText.h"
#include "app/shell/TextViewer.h"
#include "support/AppFixture.h"
#include "support/ReportFixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// With LL_TEST_SHOTS set to a folder, keeps a picture of the window there for a look.
void Shot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("LL_TEST_SHOTS");
    if (!dir.isEmpty()) w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The file the command-line tool writes for these arguments (data file first).
QByteArray CliFile(CAppFixture& f, QStringList args) {
    const QString out = f.Path(QStringLiteral("cli-out.txt"));
    QFile::remove(out);
    args << QStringLiteral("-o") << out;
    QProcess p;
    p.start(QStringLiteral(LL_CLI_PATH), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << "cli failed:" << args << p.readAllStandardError();
        return {};
    }
    return CAppFixture::ReadBytes(out);
}

QString Decoded(const QByteArray& bytes) {
    return FromSjis(std::string_view(bytes.constData(), bytes.size()))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

CTextViewer* Viewer(CAppFixture& f) {
    const auto viewers = f.Frame().findChildren<CTextViewer*>();
    return viewers.isEmpty() ? nullptr : viewers.last();
}

void CloseViewers(CAppFixture& f) {
    for (CTextViewer* v : f.Frame().findChildren<CTextViewer*>())
        v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Type(QWidget* w, const QString& text) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, text);
}

template <class T> T* Child(QDialog* dlg, const char* name) {
    T* w = dlg->findChild<T*>(QString::fromLatin1(name));
    if (!w) qWarning() << "no widget" << name;
    return w;
}

// Runs act on the next modal dialog, which is closed afterwards if act left it open (so a
// failed check cannot leave the test waiting).
void OnDialog(std::function<void(QDialog*)> act) {
    OnNextDialog([act](QDialog* d) {
        act(d);
        if (d->isVisible()) d->reject();
    });
}

// The data file in its own folder, so that relative output names land beside it.
QString StartOn(CAppFixture& f, const CGolfDoc& doc) {
    QDir(f.dir.path()).mkpath(QStringLiteral("data"));
    const QString path = f.Path(QStringLiteral("data/scores.lld"));
    CAppFixture::WriteDataFile(path, doc);
    if (!f.Start({path})) return {};
    return path;
}

} // namespace

class ReportsTest : public QObject {
    Q_OBJECT
  private slots:
    void roundSheetForCourseAndCompanionMatchesTheCli() {
        CAppFixture f;
        const QString data = StartOn(f, ll::test::RoundSheetDocument());
        QVERIFY(!data.isEmpty());
        QStringList halves;
        OnDialog([&](QDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("ﾗｳﾝﾄﾞ ｼｰﾄ"));
            Type(Child<QComboBox>(dlg, "course"), QStringLiteral("Ｒヒルズ"));
            for (const char* h : {"half1", "half2", "half3"})
                halves << Child<QComboBox>(dlg, h)->currentText();
            Type(Child<QComboBox>(dlg, "group1"), QStringLiteral("友人"));
            Type(Child<QComboBox>(dlg, "name1"), QStringLiteral("山田"));
            QCOMPARE(Child<QLineEdit>(dlg, "path")->text(), QStringLiteral("Round.txt"));
            Shot(dlg, QStringLiteral("round_sheet_dialog"));
            QTest::keyClick(Child<QLineEdit>(dlg, "path"), Qt::Key_Return);
        });
        f.Frame().RunCommand(cmd::kRoundSheet);
        // The course's first two halves come up by themselves; Extra 9 stays empty.
        QCOMPARE(halves,
                 QStringList({QStringLiteral("ＥＡＳＴ"), QStringLiteral("ＷＥＳＴ"), QString()}));
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.Texts().join('|')));

        // Beside the data file, byte for byte the tool's file, and shown decoded.
        const QByteArray written = CAppFixture::ReadBytes(f.Path("data/Round.txt"));
        QVERIFY(!written.isEmpty());
        QCOMPARE(written, CliFile(f, {QStringLiteral("round-sheet"), data,
                                      QStringLiteral("--course"), QStringLiteral("Ｒヒルズ"),
                                      QStringLiteral("--companion"), QStringLiteral("友人/山田")}));
        CTextViewer* v = Viewer(f);
        QVERIFY(v);
        QCOMPARE(v->Path(), f.Path("data/Round.txt"));
        QCOMPARE(v->Text(), Decoded(written));
        QVERIFY(v->Text().contains(QStringLiteral("山田 (")));
        Shot(v, QStringLiteral("viewer_round_sheet"));
        CloseViewers(f);

        // The choices come back the next time the dialog opens.
        QString course, name;
        OnDialog([&](QDialog* dlg) {
            course = Child<QComboBox>(dlg, "course")->currentText();
            name = Child<QComboBox>(dlg, "name1")->currentText();
            dlg->reject();
        });
        f.Frame().RunCommand(cmd::kRoundSheet);
        QCOMPARE(course, QStringLiteral("Ｒヒルズ"));
        QCOMPARE(name, QStringLiteral("山田"));
    }

    void roundSheetChoosingACourseProposesItsLatestRound() {
        CAppFixture f;
        CGolfDoc doc = ll::test::RoundSheetDocument();
        // The latest round on Ｎコース played its second half first, from the front tee.
        CScore n = doc.rounds.back();
        n.course = ll::test::S("Ｎコース");
        n.date = MakeDateKey(2024, 8, 1);
        n.green = ll::test::S("コーライ");
        n.tee = ll::test::S("フロント");
        n.halves[0].name = ll::test::S("南");
        n.halves[1].name = ll::test::S("北");
        doc.InsertRoundByDate(n);
        QVERIFY(!StartOn(f, doc).isEmpty());
        QStringList rSheet, nSheet, typed;
        auto shown = [](QDialog* dlg) {
            QStringList out;
            for (const char* c : {"green", "tee", "half1", "half2", "half3"})
                out << Child<QComboBox>(dlg, c)->currentText();
            return out;
        };
        OnDialog([&](QDialog* dlg) {
            dlg->activateWindow();
            QApplication::setActiveWindow(dlg);
            QVERIFY(QTest::qWaitForWindowActive(dlg));
            auto* course = Child<QComboBox>(dlg, "course");
            course->setFocus();
            QTest::keyClick(course, Qt::Key_Down); // Ｒヒルズ
            QCOMPARE(course->currentText(), QStringLiteral("Ｒヒルズ"));
            rSheet = shown(dlg);
            QTest::keyClick(course, Qt::Key_Down); // Ｎコース
            QCOMPARE(course->currentText(), QStringLiteral("Ｎコース"));
            nSheet = shown(dlg);
            // Typed as the list holds them, the names propose the same when the field is left.
            for (const QString& name : {QStringLiteral("Ｒヒルズ"), QStringLiteral("Ｎコース")}) {
                Type(course, name);
                QTest::keyClick(course, Qt::Key_Tab);
                typed << shown(dlg);
            }
            dlg->reject();
        });
        f.Frame().RunCommand(cmd::kRoundSheet);
        QCOMPARE(typed, rSheet + nSheet);
        QCOMPARE(rSheet,
                 QStringList({QStringLiteral("ベント"), QStringLiteral("レギュラー"),
                              QStringLiteral("ＥＡＳＴ"), QStringLiteral("ＷＥＳＴ"), QString()}));
        // Not the dictionary's 北 and 南 with the first green and tee.
        QCOMPARE(nSheet, QStringList({QStringLiteral("コーライ"), QStringLiteral("フロント"),
                                      QStringLiteral("南"), QStringLiteral("北"), QString()}));
    }

    void roundSheetNeedsACourseOrACompanion() {
        CAppFixture f;
        const QString data = StartOn(f, ll::test::RoundSheetDocument());
        QVERIFY(!data.isEmpty());
        bool stayedOpen = false;
        OnDialog([&](QDialog* dlg) {
            // Nothing chosen: the message, the dialog stays, no file.
            QTest::mouseClick(Child<QPushButton>(dlg, "ok"), Qt::LeftButton);
            stayedOpen = dlg->isVisible();
            // Companions only, with no course: a sheet of the companion's rounds.
            Type(Child<QComboBox>(dlg, "group2"), QStringLiteral("会社"));
            Type(Child<QComboBox>(dlg, "name2"), QStringLiteral("佐藤"));
            QTest::mouseClick(Child<QPushButton>(dlg, "ok"), Qt::LeftButton);
        });
        f.Frame().RunCommand(cmd::kRoundSheet);
        QVERIFY(stayedOpen);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Warning);
        QCOMPARE(f.messages.shown[0].text,
                 QStringLiteral("コース、または、同伴者を選択して下さい。"));
        const QByteArray written = CAppFixture::ReadBytes(f.Path("data/Round.txt"));
        QCOMPARE(written, CliFile(f, {QStringLiteral("round-sheet"), data,
                                      QStringLiteral("--companion"), QStringLiteral("会社/佐藤")}));
        QVERIFY(Decoded(written).contains(QStringLiteral("佐藤 (")));
        QVERIFY(!Decoded(written).contains(QStringLiteral("コース：")));
        QVERIFY(Viewer(f));
        CloseViewers(f);
    }

    void resultSheetMatchesTheCliAndKeepsItsColumns() {
        CAppFixture f;
        const QString data = StartOn(f, ll::test::ResultSheetDocument());
        QVERIFY(!data.isEmpty());
        QString thisYear, lastYear;
        OnDialog([&](QDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("成績ｼｰﾄ"));
            thisYear = Child<QLineEdit>(dlg, "thisYear")->text();
            lastYear = Child<QLineEdit>(dlg, "lastYear")->text();
            Shot(dlg, QStringLiteral("result_sheet_dialog"));
            QTest::mouseClick(Child<QPushButton>(dlg, "ok"), Qt::LeftButton);
        });
        f.Frame().RunCommand(cmd::kResultSheet);
        QCOMPARE(thisYear, QStringLiteral("2024"));
        QCOMPARE(lastYear, QStringLiteral("2023"));
        QByteArray written = CAppFixture::ReadBytes(f.Path("data/Result.txt"));
        QVERIFY(!written.isEmpty());
        QCOMPARE(written, CliFile(f, {QStringLiteral("result-sheet"), data,
                                      QStringLiteral("--today"), QStringLiteral("2024-06-15")}));
        QVERIFY(Viewer(f));
        QCOMPARE(Viewer(f)->Text(), Decoded(written));
        Shot(Viewer(f), QStringLiteral("viewer_result_sheet"));
        CloseViewers(f);

        // Last year's column off (by keyboard) and another year typed for this year's column.
        OnDialog([&](QDialog* dlg) {
            auto* last = Child<QCheckBox>(dlg, "lastColumn");
            last->setFocus();
            QTest::keyClick(last, Qt::Key_Space);
            Type(Child<QLineEdit>(dlg, "thisYear"), QStringLiteral("2023"));
            QTest::keyClick(Child<QLineEdit>(dlg, "thisYear"), Qt::Key_Return);
        });
        f.Frame().RunCommand(cmd::kResultSheet);
        written = CAppFixture::ReadBytes(f.Path("data/Result.txt"));
        QCOMPARE(written, CliFile(f, {QStringLiteral("result-sheet"), data,
                                      QStringLiteral("--today"), QStringLiteral("2024-06-15"),
                                      QStringLiteral("--this-year"), QStringLiteral("2023"),
                                      QStringLiteral("--columns"), QStringLiteral("this,all")}));
        CloseViewers(f);

        // The switch stays off for the rest of the run; the years start from today again.
        bool lastOn = true;
        OnDialog([&](QDialog* dlg) {
            lastOn = Child<QCheckBox>(dlg, "lastColumn")->isChecked();
            thisYear = Child<QLineEdit>(dlg, "thisYear")->text();
            dlg->reject();
        });
        f.Frame().RunCommand(cmd::kResultSheet);
        QVERIFY(!lastOn);
        QCOMPARE(thisYear, QStringLiteral("2024"));
        QVERIFY(f.messages.shown.isEmpty());
    }

    void unwritableOutputShowsTheMessageAndWritesNothing() {
        CAppFixture f;
        QVERIFY(!StartOn(f, ll::test::ResultSheetDocument()).isEmpty());
        // A "folder" that is a plain file cannot hold the output, whoever runs the test.
        CAppFixture::WriteBytes(f.Path("data/plain"), "keep");
        for (int command : {cmd::kResultSheet, cmd::kRoundSheet}) {
            f.messages.Clear();
            OnDialog([&](QDialog* dlg) {
                if (command == cmd::kRoundSheet)
                    Type(Child<QComboBox>(dlg, "course"), QStringLiteral("Ｄ"));
                Type(Child<QLineEdit>(dlg, "path"), QStringLiteral("plain/out.txt"));
                QTest::mouseClick(Child<QPushButton>(dlg, "ok"), Qt::LeftButton);
            });
            f.Frame().RunCommand(command);
            QCOMPARE(f.messages.shown.size(), 1);
            QCOMPARE(f.messages.shown[0].icon, EMsgIcon::Error);
            const QString text = f.messages.shown[0].text;
            QVERIFY(text.startsWith(QStringLiteral("ファイルを作成出来ません!!")));
            QVERIFY2(text.contains(f.Path("data/plain/out.txt")), qPrintable(text));
            QVERIFY(Viewer(f) == nullptr);
            QCOMPARE(CAppFixture::ReadBytes(f.Path("data/plain")), QByteArray("keep"));
            QVERIFY(QDir(f.Path("data")).entryList(QDir::Files) ==
                    QStringList({QStringLiteral("plain"), QStringLiteral("scores.lld")}));
            QVERIFY(!f.Doc().IsModified());
        }
    }
};

QTEST_MAIN(ReportsTest)
#include "ReportsTest.moc"
