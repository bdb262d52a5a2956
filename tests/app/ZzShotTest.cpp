/*
 * Saves an image of each tab of the handicap index window, and optionally of the course dictionary
 * window, for a document with ten months of rounds. Each hook is registered before its command
 * runs, and closes the dialog once it is grabbed.
 */
#include "app/handicap/WhsIndex.h"
#include "app/dictionaries/EditCourse.h"
#include "app/shell/Commands.h"
#include "support/AppFixture.h"
#include "support/WhsFixtures.h"
#include <QTabWidget>
#include <QComboBox>
using namespace ll; using namespace ll::app; using namespace ll::app::test;
class ZzShotTest : public QObject { Q_OBJECT
private slots:
  void shot() {
    CAppFixture f; f.today = CDate{2024, 12, 7};
    CGolfDoc doc; doc.courses = {ll::test::WhsCourse()};
    int sd = 150;
    // Three rounds a month on days 1, 10 and 19, January to October; each step moves the
    // differential by (i x 37 mod 11) - 5, so 150 becomes 145, then 144.
    for (int i = 0; i < 30; ++i) { doc.rounds.push_back(ll::test::DifferentialRound(2024, 1 + i / 3, 1 + (i % 3) * 9, sd)); sd += (i * 37 % 11) - 5; }
    doc.rounds.push_back(ll::test::WhsRound(2024, 11, 3, {{"ＯＵＴ", ll::test::OverPar(2)}, {"ＩＮ", ll::test::OverPar(1)}}));
    const QString path = f.Path("s.lld"); CAppFixture::WriteDataFile(path, doc);
    QVERIFY(f.Start({path})); f.Frame().resize(1366, 768); f.Frame().show();
    const QString tag = qEnvironmentVariable("SHOT_TAG");
    OnNextDialog([&](QDialog* dlg) {
      QTest::qWait(50);
      auto* tabs = dlg->findChild<QTabWidget*>("tabs");
      // The short waits let each page paint before it is grabbed; SHOT_TAG tells runs apart in the
      // file names.
      for (int i = 0; i < 3; ++i) { tabs->setCurrentIndex(i); QTest::qWait(20); dlg->grab().save(QStringLiteral("/tmp/i23ui_whs%1_%2.png").arg(i).arg(tag)); }
      dlg->reject();
    });
    f.Frame().RunCommand(cmd::kWhsIndex);
    if (qEnvironmentVariableIsSet("SHOT_COURSE")) {
      OnNextDialog([&](QDialog* dlg) {
        QTest::qWait(50);
        auto* tabs = dlg->findChild<QTabWidget*>("tabs");
        for (int i = 0; i < tabs->count(); ++i) { tabs->setCurrentIndex(i); QTest::qWait(20); dlg->grab().save(QStringLiteral("/tmp/i23ui_course%1_%2.png").arg(i).arg(tag)); }
        dlg->reject();
      });
      f.Frame().RunCommand(cmd::kCourseDict);
    }
  }
};
QTEST_MAIN(ZzShotTest)
#include "ZzShotTest.moc"
