// The analysis dialog: opened from the menu, its count message, every page of both tabs, the
// scope, the remembered item, the shared hole-detail course and the scrolling hole view, table
// sorting and selection, saving a graph, copying a table, printing.
#include "app/analysis/Analyze.h"
#include "app/analysis/DistributionBar.h"
#include "app/analysis/GraphPage.h"
#include "app/analysis/HoleGraphPage.h"
#include "app/analysis/TablePage.h"
#include "app/shell/Commands.h"
#include "app/shell/PrinterDialogs.h"
#include "app/shell/QtText.h"
#include "core/analysis/AnalysisItems.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;

namespace {

const std::vector<int> kParOut{4, 4, 3, 5, 4, 4, 3, 4, 5};
const std::vector<int> kParIn{4, 3, 4, 5, 4, 4, 4, 3, 5};
const std::vector<int> kParEx{5, 4, 3, 4, 4, 4, 3, 4, 5};

std::vector<int> Plus(const std::vector<int>& par, std::vector<int> d) {
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] += par[i];
    return d;
}

// Five rounds: three of 27 holes on 東コース (two this year), two of 18 holes on 西コース
// (one this year).
CGolfDoc MakeDoc() {
    CGolfDoc doc;
    const std::vector<int> putts{2, 2, 1, 2, 3, 2, 2, 2, 2};
    auto round27 = [&](int y, int m, int d, int extra) {
        return MakeRound(
            y, m, d, "東コース",
            {MakeHalf("ＯＵＴコース", kParOut, Plus(kParOut, {0, 1, 0, 2, 1, extra, 0, 1, -1}),
                      putts),
             MakeHalf("ＩＮコース", kParIn, Plus(kParIn, {1, 0, 1, 0, 2, 1, 0, extra, 0}), putts),
             MakeHalf("ＥＸコース", kParEx, Plus(kParEx, {0, 1, 1, 1, 0, 2, extra, 0, 1}), putts)});
    };
    auto round18 = [&](int y, int m, int d, int extra) {
        return MakeRound(
            y, m, d, "西コース",
            {MakeHalf("ＯＵＴコース", kParOut, Plus(kParOut, {1, 1, 0, 1, extra, 0, 1, 2, 0}),
                      putts),
             MakeHalf("ＩＮコース", kParIn, Plus(kParIn, {0, 2, 1, 0, 1, extra, 1, 0, 1}), putts)});
    };
    for (const CScore& r :
         {round27(2023, 8, 20, 2), round27(2024, 3, 10, 0), round27(2024, 5, 2, 1),
          round18(2023, 10, 1, 3), round18(2024, 4, 4, 1)})
        doc.InsertRoundByDate(r);
    for (const auto& r : doc.rounds)
        doc.AddRoundToDictionaries(r);
    return doc;
}

void StartWithDoc(CAppFixture& f) {
    const QString path = f.Path(QStringLiteral("a.lld"));
    CAppFixture::WriteDataFile(path, MakeDoc());
    QVERIFY(f.Start({path}));
}

// Opens the dialog through the menu command and runs act on it; the dialog is closed after.
void WithDialogFromMenu(CAppFixture& f, const std::function<void(CAnalyze&)>& act) {
    bool ran = false;
    OnNextDialog([&](QDialog* d) {
        auto* dlg = qobject_cast<CAnalyze*>(d);
        if (dlg) act(*dlg);
        ran = dlg != nullptr;
        if (d->isVisible()) d->reject();
    });
    QAction* a = f.Frame().Action(cmd::kAnalysis);
    QVERIFY(a && a->isVisible());
    a->trigger();
    QVERIFY(ran);
}

QString Message(const CAnalyze& dlg) {
    return dlg.findChild<QLabel*>(QStringLiteral("countMessage"))->text();
}

bool HasColour(const QImage& img, const QRect& area, QRgb colour) {
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) return true;
    return false;
}

bool HasDarkPixel(const QImage& img, const QRect& area) {
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 100) return true;
    return false;
}

bool NotBlank(const QImage& img) {
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixel(x, y) != first) return true;
    return false;
}

class CPrintToPdf {
  public:
    explicit CPrintToPdf(QString path) : path_(std::move(path)) {
        old_ = CPrinterDialogs::SetHandler([this](CPrinterDialogs::EKind, QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path_);
            return true;
        });
    }
    ~CPrintToPdf() { CPrinterDialogs::SetHandler(std::move(old_)); }
    CPrintToPdf(const CPrintToPdf&) = delete;
    CPrintToPdf& operator=(const CPrintToPdf&) = delete;

  private:
    QString path_;
    CPrinterDialogs::Handler old_;
};

} // namespace

class AnalysisTest : public QObject {
    Q_OBJECT
  private slots:
    void countMessageForAllAndSomeChecked() {
        CAppFixture f;
        StartWithDoc(f);
        QString all, some, afterScope;
        WithDialogFromMenu(f, [&](CAnalyze& dlg) {
            all = Message(dlg);
            QCOMPARE(dlg.windowTitle(), QStringLiteral("ﾃﾞｰﾀ分析"));
        });
        QCOMPARE(all, QStringLiteral("5件のﾃﾞｰﾀがあります。"));

        f.app->List().lines[0].checked = false;
        f.app->List().lines[3].checked = false;
        WithDialogFromMenu(f, [&](CAnalyze& dlg) {
            some = Message(dlg);
            QTest::mouseClick(dlg.findChild<QRadioButton*>(QStringLiteral("scopeThisYear")),
                              Qt::LeftButton);
            afterScope = Message(dlg);
        });
        QCOMPARE(some, QStringLiteral("ﾁｪｯｸのついた 3件のﾃﾞｰﾀが対象(全 5件)"));
        QCOMPARE(afterScope, some); // the scope does not rewrite it
    }

    void everyItemOnBothTabsCreatesItsPageAndPaints() {
        CAppFixture f;
        StartWithDoc(f);
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.resize(900, 650);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (int kind : {0, 1}) {
            for (int item = 0; item < kAnalysisItems; ++item) {
                dlg.ShowItem(item, kind);
                CAnalysisPage* page = dlg.Page();
                QVERIFY(page);
                QCOMPARE(page->Item(), item);
                QCOMPARE(static_cast<int>(page->Kind()), kind);
                QVERIFY(page->isVisible());
                const QImage img = page->grab().toImage();
                QVERIFY2(
                    NotBlank(img),
                    qPrintable(QStringLiteral("item %1 kind %2 is blank").arg(item).arg(kind)));
            }
        }

        // Score trend: the red dots, the light-blue area and the caption at the top left.
        dlg.ShowItem(1, 0);
        auto* score = qobject_cast<CGraphPage*>(dlg.Page());
        QVERIFY(score);
        QImage img = score->grab().toImage();
        const CGraphData& d = score->Data();
        QVERIFY(!d.dots.empty());
        const CGraphDot dot = d.dots.front();
        QVERIFY(HasColour(img, QRect(dot.x - 1, dot.y - 1, 3, 3), qRgb(255, 0, 0)));
        QVERIFY(HasColour(img, QRect(d.x0, d.yT, d.x1 - d.x0, d.yB - d.yT), qRgb(200, 200, 255)));
        QVERIFY(HasDarkPixel(img, QRect(8, 0, 120, 16)));

        // Season bars: light blue in the middle of each bar the core gives.
        dlg.ShowItem(20, 0);
        auto* season = qobject_cast<CGraphPage*>(dlg.Page());
        QVERIFY(season);
        img = season->grab().toImage();
        QVERIFY(!season->Data().bars.empty());
        for (const CGraphBar& b : season->Data().bars)
            QCOMPARE(img.pixel(b.left + b.width / 2, (b.top + b.bottom) / 2) & 0xffffff,
                     qRgb(200, 200, 255) & 0xffffff);

        // Score table: the summary row, the note, and the par-4 bar with its green "par" part.
        dlg.ShowItem(1, 1);
        auto* table = qobject_cast<CTablePage*>(dlg.Page());
        QVERIFY(table);
        QCOMPARE(table->View()->model()->index(0, 0).data().toString(),
                 QStringLiteral("■ データ全体 ■"));
        QCOMPARE(table->findChild<QLabel*>(QStringLiteral("note"))->text(),
                 QStringLiteral("Par72で換算してあります。"));
        auto* bar = table->findChild<CDistributionBar*>(QStringLiteral("bar1"));
        QVERIFY(bar && bar->isVisible());
        QVERIFY(HasColour(bar->grab().toImage(), bar->rect(), qRgb(0, 255, 0)));
    }

    void emptySetShowsNoDataAndSummaryRows() {
        CAppFixture f;
        StartWithDoc(f);
        for (auto& l : f.app->List().lines)
            l.checked = false;
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.show();
        QCOMPARE(Message(dlg), QStringLiteral("ﾁｪｯｸのついた 0件のﾃﾞｰﾀが対象(全 5件)"));
        for (int kind : {0, 1})
            for (int item = 0; item < kAnalysisItems; ++item) {
                dlg.ShowItem(item, kind);
                QVERIFY(NotBlank(dlg.Page()->grab().toImage()));
            }
        dlg.ShowItem(3, 0);
        QVERIFY(qobject_cast<CGraphPage*>(dlg.Page())->Data().noData);
    }

    void scopeChangeRebuildsThePage() {
        CAppFixture f;
        StartWithDoc(f);
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.show();
        dlg.ShowItem(1, 1);
        QPointer<CAnalysisPage> before = dlg.Page();
        auto summaryCount = [&] {
            auto* t = qobject_cast<CTablePage*>(dlg.Page());
            return t->View()->model()->index(0, 1).data().toString();
        };
        QCOMPARE(summaryCount(), QStringLiteral("5"));
        QTest::mouseClick(dlg.findChild<QRadioButton*>(QStringLiteral("scopeThisYear")),
                          Qt::LeftButton);
        QCOMPARE(dlg.Scope(), 1);
        QVERIFY(before.isNull()); // the old page is gone
        QCOMPARE(summaryCount(), QStringLiteral("3"));
        QTest::mouseClick(dlg.findChild<QRadioButton*>(QStringLiteral("scopeLastYear")),
                          Qt::LeftButton);
        QCOMPARE(summaryCount(), QStringLiteral("2"));
        // The graph of the new scope runs over the whole year.
        dlg.ShowItem(1, 0);
        const CGraphData& d = qobject_cast<CGraphPage*>(dlg.Page())->Data();
        QCOMPARE(d.first, MakeDateKey(2023, 1, 1));
    }

    void remembersTheItemOnReopeningOnTheGraphTab() {
        CAppFixture f;
        StartWithDoc(f);
        WithDialogFromMenu(f, [](CAnalyze& dlg) {
            auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("itemCombo"));
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            combo->setFocus();
            combo->setCurrentIndex(7);
            QTest::keyClick(combo, Qt::Key_Tab, Qt::ControlModifier); // to the data tab
            QCOMPARE(dlg.Page()->Kind(), EPageKind::Data);
            QCOMPARE(dlg.Page()->Item(), 7);
        });
        WithDialogFromMenu(f, [](CAnalyze& dlg) {
            QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("itemCombo"))->currentIndex(), 7);
            QCOMPARE(dlg.findChild<QTabBar*>(QStringLiteral("pageTabs"))->currentIndex(), 0);
            QCOMPARE(dlg.Page()->Item(), 7);
            QCOMPARE(dlg.Page()->Kind(), EPageKind::Graph);
        });
    }

    void enterAndEscapeCloseFromThePages() {
        CAppFixture f;
        StartWithDoc(f);
        for (int item : {1, 17})
            for (int kind : {0, 1})
                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
                    CAnalyze dlg(*f.app, &f.Frame());
                    dlg.show();
                    QVERIFY(QTest::qWaitForWindowActive(&dlg));
                    dlg.ShowItem(item, kind);
                    dlg.Page()->setFocus();
                    QVERIFY(dlg.Page()->isAncestorOf(QApplication::focusWidget()) ||
                            dlg.Page() == QApplication::focusWidget());
                    QTest::keyClick(QApplication::focusWidget(), key);
                    QVERIFY2(!dlg.isVisible(),
                             qPrintable(QStringLiteral("item %1 kind %2").arg(item).arg(kind)));
                }
    }

    void holeCourseIsSharedAndTheViewScrollsToTheThirdHalf() {
        CAppFixture f;
        StartWithDoc(f);
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.resize(800, 600);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.ShowItem(17, 0);
        auto* page = qobject_cast<CGraphHolePage*>(dlg.Page());
        QVERIFY(page);
        QCOMPARE(page->CourseCombo()->currentText(), QStringLiteral("東コース"));
        CHoleView* view = page->View();
        // Tab order: the tabs, the course list, the view, the scope buttons.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.findChild<QTabBar*>(QStringLiteral("pageTabs"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->CourseCombo());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("scopeAll"));
        const CGraphData& d = view->Data();
        QVERIFY(!d.noData);
        // The third half's title lies beyond the first view.
        const QString title = QStringLiteral("ＥＸコース (3ﾗｳﾝﾄﾞ)");
        int titleX = -1;
        for (const CGraphText& t : d.texts)
            if (FromSjis(t.text) == title) titleX = t.x;
        QVERIFY(titleX > view->viewport()->width());
        view->setFocus();
        QTest::keyClick(view, Qt::Key_PageDown);
        QTest::keyClick(view, Qt::Key_PageDown);
        const int s = view->horizontalScrollBar()->value();
        QVERIFY(titleX - s >= 0 && titleX - s < view->viewport()->width());
        QVERIFY(HasDarkPixel(view->viewport()->grab().toImage(), QRect(titleX - s, 8, 40, 14)));
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->horizontalScrollBar()->value(), 0);

        // Choosing the other course on the graph carries over to the table.
        QTest::keyClick(page->CourseCombo(), Qt::Key_Down);
        QCOMPARE(FromSjis(dlg.Input().holeCourse), QStringLiteral("西コース"));
        dlg.ShowItem(17, 1);
        auto* table = qobject_cast<CTablePage*>(dlg.Page());
        QVERIFY(table && table->CourseCombo());
        QCOMPARE(table->CourseCombo()->currentText(), QStringLiteral("西コース"));
        QCOMPARE(table->View()->model()->index(0, 0).data().toString(),
                 QStringLiteral("ＯＵＴコース Hole 1"));
        QCOMPARE(table->View()->model()->index(0, 2).data().toString(), QStringLiteral("2"));
        QTest::keyClick(table->CourseCombo(), Qt::Key_Up);
        QCOMPARE(FromSjis(dlg.Input().holeCourse), QStringLiteral("東コース"));
        QCOMPARE(table->View()->model()->index(0, 2).data().toString(), QStringLiteral("3"));
    }

    void sortIsKeptForTheRunAndASelectedRowShowsItsBars() {
        CAppFixture f;
        StartWithDoc(f);
        {
            CAnalyze dlg(*f.app, &f.Frame());
            dlg.show();
            dlg.ShowItem(1, 1);
            auto* t = qobject_cast<CTablePage*>(dlg.Page());
            QHeaderView* header = t->View()->horizontalHeader();
            emit header->sectionClicked(0); // course names, summary first
            emit header->sectionClicked(0); // reversed: summary last
            QCOMPARE(t->View()->model()->index(2, 0).data().toString(),
                     QStringLiteral("■ データ全体 ■"));
            QCOMPARE(header->sortIndicatorSection(), 0);

            // A selected row shows its own captions and bars.
            t->View()->setFocus();
            t->View()->setCurrentIndex(t->View()->model()->index(0, 0));
            const auto captions = t->Table().Captions(0);
            QCOMPARE(t->findChild<QLabel*>(QStringLiteral("caption1"))->text(),
                     FromSjis(captions[1]));
            const auto* bar = t->findChild<CDistributionBar*>(QStringLiteral("bar1"));
            QCOMPARE(bar->Data()->counts, t->Table().Bars(0)[1].counts);

            dlg.ShowItem(1, 0);
            dlg.ShowItem(1, 1);
            t = qobject_cast<CTablePage*>(dlg.Page());
            QCOMPARE(t->Table().SortState(), (CSortState{0, true}));
            QCOMPARE(t->View()->model()->index(2, 0).data().toString(),
                     QStringLiteral("■ データ全体 ■"));
        }
        // And in a new dialog of the same run.
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.ShowItem(1, 1);
        QCOMPARE(qobject_cast<CTablePage*>(dlg.Page())->Table().SortState(), (CSortState{0, true}));
    }

    void savesAGraphAndCopiesATable() {
        CAppFixture f;
        StartWithDoc(f);
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.resize(800, 600);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.ShowItem(1, 0);
        auto* graph = qobject_cast<CGraphPage*>(dlg.Page());
        const QString png = f.Path(QStringLiteral("g.png"));
        const QString svg = f.Path(QStringLiteral("g.svg"));
        f.files.answers = {png, svg};
        graph->SaveImage();
        graph->SaveImage();
        QCOMPARE(f.files.requests.size(), 2);
        QCOMPARE(f.files.requests[0].kind, CFileRequest::EKind::Save);
        QImage saved(png);
        QCOMPARE(saved.size(), graph->size() * graph->devicePixelRatio());
        QVERIFY(NotBlank(saved));
        const QByteArray svgText = CAppFixture::ReadBytes(svg);
        QVERIFY(svgText.contains("<svg"));

        dlg.ShowItem(1, 1);
        auto* table = qobject_cast<CTablePage*>(dlg.Page());
        table->CopyTable();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 4);
        QVERIFY(lines[0].startsWith(QStringLiteral("ｺｰｽ\tﾗｳﾝﾄﾞ\t平均\t")));
        QVERIFY(
            !lines.filter(QRegularExpression(QStringLiteral("^■ データ全体 ■\t5\t"))).isEmpty());
    }

    void printsTheWindowToPdf() {
        CAppFixture f;
        StartWithDoc(f);
        const QString pdf = f.Path(QStringLiteral("a.pdf"));
        CPrintToPdf printer(pdf);
        WithDialogFromMenu(f, [](CAnalyze& dlg) {
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("printButton")),
                              Qt::LeftButton);
        });
        QVERIFY(f.messages.Texts().isEmpty());
        QVERIFY(CAppFixture::ReadBytes(pdf).startsWith("%PDF"));
    }
};

QTEST_MAIN(AnalysisTest)
#include "AnalysisTest.moc"
