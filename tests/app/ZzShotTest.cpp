#include "app/shell/GolfView.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
using namespace ll::app;
class ZzShotTest : public QObject {
    Q_OBJECT
  private slots:
    void shot() {
        QTemporaryDir dir;
        CAppEnvironment env = CAppEnvironment::Standard();
        env.localAppData = dir.filePath("data");
        env.documents = dir.filePath("docs");
        env.desktop = dir.path();
        CLinksLedgerApp app(env);
        QVERIFY(app.InitInstance({qEnvironmentVariable("LL_SHOT_FILE")}));
        QPrinter& p = app.Printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir.filePath("x.pdf"));
        QPrintPreviewWidget w(&p);
        connect(&w, &QPrintPreviewWidget::paintRequested,
                [&](QPrinter* pr) { app.MainFrame()->View()->PrintList(*pr); });
        w.resize(1400, 1000);
        w.show();
        w.updatePreview();
        w.setZoomMode(QPrintPreviewWidget::FitToWidth);
        QTest::qWait(300);
        w.grab().save("/tmp/ll_print.png");
    }
};
QTEST_MAIN(ZzShotTest)
#include "ZzShotTest.moc"
