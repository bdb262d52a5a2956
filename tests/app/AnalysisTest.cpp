// The analysis dialog: opened from the menu, its count message, every page of both tabs, the
// scope and the narrower periods, the remembered item, the shared hole-detail course and the
// scrolling hole view, table sorting and selection, what each mark of a graph says (pointer,
// keys, accessibility), the three-hole notes, bars against par, distribution bar labels,
// saving and copying a graph, copying a table, printing.
#include "app/analysis/Analyze.h"
#include "app/analysis/DistributionBar.h"
#include "app/analysis/GraphMarkCursor.h"
#include "app/analysis/GraphPage.h"
#include "app/analysis/HoleGraphPage.h"
#include "app/analysis/TablePage.h"
#include "app/shell/Commands.h"
#include "app/shell/PrinterDialogs.h"
#include "app/shell/QtText.h"
#include "core/analysis/AnalysisItems.h"
#include "core/analysis/GraphMarks.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTableView>
#include <QToolTip>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;

namespace {

// Par for the three nine-hole halves; each of the three adds up to 36.
const std::vector<int> kParOut{4, 4, 3, 5, 4, 4, 3, 4, 5};
const std::vector<int> kParIn{4, 3, 4, 5, 4, 4, 4, 3, 5};
const std::vector<int> kParEx{5, 4, 3, 4, 4, 4, 3, 4, 5};

// Turns per-hole deltas against par into strokes; d is taken by value and returned. For example,
// par 4 with delta 1 gives 5. par must have at least d.size() entries.
std::vector<int> Plus(const std::vector<int>& par, std::vector<int> d) {
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] += par[i];
    return d;
}

// Five rounds: three of 27 holes on 東コース (two this year), two of 18 holes on 西コース
// (one this year).
CGolfDoc MakeDoc() {
    CGolfDoc doc;
    // The same putts on every half, adding up to 18.
    const std::vector<int> putts{2, 2, 1, 2, 3, 2, 2, 2, 2};
    // extra lands on the sixth hole of OUT, the eighth of IN and the seventh of EX, so rounds
    // built with different extra values get different scores.
    auto round27 = [&](int y, int m, int d, int extra) {
        return MakeRound(
            y, m, d, "東コース",
            {MakeHalf("ＯＵＴコース", kParOut, Plus(kParOut, {0, 1, 0, 2, 1, extra, 0, 1, -1}),
                      putts),
             MakeHalf("ＩＮコース", kParIn, Plus(kParIn, {1, 0, 1, 0, 2, 1, 0, extra, 0}), putts),
             MakeHalf("ＥＸコース", kParEx, Plus(kParEx, {0, 1, 1, 1, 0, 2, extra, 0, 1}), putts)});
    };
    // For the 18-hole rounds, extra goes on the fifth hole of OUT and the sixth of IN.
    auto round18 = [&](int y, int m, int d, int extra) {
        return MakeRound(
            y, m, d, "西コース",
            {MakeHalf("ＯＵＴコース", kParOut, Plus(kParOut, {1, 1, 0, 1, extra, 0, 1, 2, 0}),
                      putts),
             MakeHalf("ＩＮコース", kParIn, Plus(kParIn, {0, 2, 1, 0, 1, extra, 1, 0, 1}), putts)});
    };
    // The rounds are inserted by date. Later checks take doc.rounds[0] as the 2023-08-20 round and
    // rounds[4] as the only May round, which is 2024-05-02.
    for (const CScore& r :
         {round27(2023, 8, 20, 2), round27(2024, 3, 10, 0), round27(2024, 5, 2, 1),
          round18(2023, 10, 1, 3), round18(2024, 4, 4, 1)})
        doc.InsertRoundByDate(r);
    // The dictionaries are filled from the stored rounds after all inserts, so both courses and
    // their halves exist for the hole-detail pages.
    for (const auto& r : doc.rounds)
        doc.AddRoundToDictionaries(r);
    return doc;
}

void StartWithDoc(CAppFixture& f) {
    // The fixture is started on a data file written from MakeDoc. QVERIFY returns from this helper
    // on failure, so callers continue after a failed start.
    const QString path = f.Path(QStringLiteral("a.lld"));
    CAppFixture::WriteDataFile(path, MakeDoc());
    QVERIFY(f.Start({path}));
}

// Opens the dialog through the menu command and runs act on it; the dialog is closed after.
void WithDialogFromMenu(CAppFixture& f, const std::function<void(CAnalyze&)>& act) {
    bool ran = false;
    // The handler runs on the next dialog opened. act may already have closed the dialog, so
    // reject is called only if it is still visible.
    OnNextDialog([&](QDialog* d) {
        auto* dlg = qobject_cast<CAnalyze*>(d);
        if (dlg) act(*dlg);
        ran = dlg != nullptr;
        if (d->isVisible()) d->reject();
    });
    QAction* a = f.Frame().Action(cmd::kAnalysis);
    // The action must exist and be visible before it is triggered.
    QVERIFY(a && a->isVisible());
    a->trigger();
    QVERIFY(ran);
}

QString Message(const CAnalyze& dlg) {
    // findChild returns null when no label has this object name, and the call then dereferences
    // that null.
    return dlg.findChild<QLabel*>(QStringLiteral("countMessage"))->text();
}

bool HasColour(const QImage& img, const QRect& area, QRgb colour) {
    // The area is clipped to the image first. Colours are compared on RGB only, with alpha masked
    // off.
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

// QCOMPARE needs both arguments to have the same type, so both sides are cast to std::size_t.
#define ASSERT_EQ_SIZE(a, b) QCOMPARE(static_cast<std::size_t>(a), static_cast<std::size_t>(b))

bool NotBlank(const QImage& img) {
    // Every second pixel in both directions is sampled and compared with the top-left pixel, so an
    // image of one colour counts as blank.
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixel(x, y) != first) return true;
    return false;
}

// The graph widget's description as the accessibility interface gives it.
QString AccessibleDescription(QWidget* w) {
    QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(w);
    return ai ? ai->text(QAccessible::Description) : QString();
}

// Asks a widget for its tool tip at pos, as the pointer resting there does.
void HoverAt(QWidget* w, QPoint pos) {
    // Sends the ToolTip help event a resting pointer would send, with both the local and the
    // global position.
    QHelpEvent help(QEvent::ToolTip, pos, w->mapToGlobal(pos));
    QApplication::sendEvent(w, &help);
}

// Whether any pixel of the area is dark (text), on an image of device pixels.
bool HasDarkPixelScaled(const QImage& img, const QRect& area) {
    const qreal k = img.devicePixelRatio();
    // The area is given in logical pixels and scaled by the device-pixel ratio. For example, at
    // ratio 2 the rect (10, 8, 40, 14) becomes (20, 16, 80, 28).
    return HasDarkPixel(img, QRect((area.topLeft() * k), area.size() * k));
}

// The round count of the summary row of the data page shown (wherever the sort put it).
QString SummaryCount(CAnalyze& dlg) {
    QAbstractItemModel* m = qobject_cast<CTablePage*>(dlg.Page())->View()->model();
    // The summary row is found by its label in column 0, and its count is read from column 1. If
    // no row has that label, the result is empty.
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == QStringLiteral("■ データ全体 ■"))
            return m->index(r, 1).data().toString();
    return {};
}

// For its lifetime, print dialogs are replaced by a handler that sends output to a PDF at path_
// and reports the dialog as accepted; the destructor puts back the previous handler.
class CPrintToPdf {
  public:
    explicit CPrintToPdf(QString path) : path_(std::move(path)) {
        // The lambda captures this, so the object must outlive any use of the handler. Copying is
        // deleted so that only one object restores old_.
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
            // Switching the scope must not rewrite the message, which counts the checked rounds
            // and not the scope.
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
        // Kind 0 is the graph tab and kind 1 is the data tab. Every item of both tabs must build a
        // visible page whose grabbed image is not blank.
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
        // A 3×3 area centred on the first dot must contain its red.
        QVERIFY(HasColour(img, QRect(dot.x - 1, dot.y - 1, 3, 3), qRgb(255, 0, 0)));
        // The plot area between x0 and x1 and between yT and yB must contain the light-blue fill.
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
        // Before any sort, the summary row is row 0.
        QCOMPARE(table->View()->model()->index(0, 0).data().toString(),
                 QStringLiteral("■ データ全体 ■"));
        QCOMPARE(table->findChild<QLabel*>(QStringLiteral("note"))->text(),
                 QStringLiteral("Par72で換算してあります。"));
        // bar1 is the par-4 distribution bar; it must contain the green used for par.
        auto* bar = table->findChild<CDistributionBar*>(QStringLiteral("bar1"));
        QVERIFY(bar && bar->isVisible());
        QVERIFY(HasColour(bar->grab().toImage(), bar->rect(), qRgb(0, 255, 0)));
    }

    void emptySetShowsNoDataAndSummaryRows() {
        CAppFixture f;
        StartWithDoc(f);
        // Unchecking every line gives an empty analysis set. Every page must still paint, and item
        // 3's graph must flag noData.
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
        // QPointer turns null when the page is deleted, which shows that a scope change builds a
        // new page instead of updating the old one.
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
        // The document has three rounds dated 2024 and two dated 2023, so the three scopes count
        // 5, 3 and 2.
        QCOMPARE(summaryCount(), QStringLiteral("3"));
        QTest::mouseClick(dlg.findChild<QRadioButton*>(QStringLiteral("scopeLastYear")),
                          Qt::LeftButton);
        QCOMPARE(summaryCount(), QStringLiteral("2"));
        // The graph of the new scope runs over the whole year.
        dlg.ShowItem(1, 0);
        const CGraphData& d = qobject_cast<CGraphPage*>(dlg.Page())->Data();
        // With the last-year scope, the graph axis starts on January 1 of that year, not at the
        // first round.
        QCOMPARE(d.first, MakeDateKey(2023, 1, 1));
    }

    void remembersTheItemOnReopeningOnTheGraphTab() {
        CAppFixture f;
        StartWithDoc(f);
        WithDialogFromMenu(f, [](CAnalyze& dlg) {
            auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("itemCombo"));
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            combo->setFocus();
            // Item 7 is chosen on the graph tab, and Ctrl+Tab then moves to the data tab with the
            // item kept.
            combo->setCurrentIndex(7);
            QTest::keyClick(combo, Qt::Key_Tab, Qt::ControlModifier); // to the data tab
            QCOMPARE(dlg.Page()->Kind(), EPageKind::Data);
            QCOMPARE(dlg.Page()->Item(), 7);
        });
        WithDialogFromMenu(f, [](CAnalyze& dlg) {
            QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("itemCombo"))->currentIndex(), 7);
            // A reopened dialog keeps the item but starts on the graph tab (index 0).
            QCOMPARE(dlg.findChild<QTabBar*>(QStringLiteral("pageTabs"))->currentIndex(), 0);
            QCOMPARE(dlg.Page()->Item(), 7);
            QCOMPARE(dlg.Page()->Kind(), EPageKind::Graph);
        });
    }

    void enterAndEscapeCloseFromThePages() {
        CAppFixture f;
        StartWithDoc(f);
        // Items 1 and 17 are a plain graph page and the hole-detail page, and each is tried on
        // both tabs. A new dialog is made for every key because the last one closed.
        for (int item : {1, 17})
            for (int kind : {0, 1})
                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
                    CAnalyze dlg(*f.app, &f.Frame());
                    dlg.show();
                    QVERIFY(QTest::qWaitForWindowActive(&dlg));
                    dlg.ShowItem(item, kind);
                    dlg.Page()->setFocus();
                    // Focus must be inside the page so that the key goes through the page's own
                    // handling before the dialog's.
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
        // The hole pages open on the first course, 東コース.
        QCOMPARE(page->CourseCombo()->currentText(), QStringLiteral("東コース"));
        CHoleView* view = page->View();
        // Tab order: the tabs, the course list, the view, the scope buttons.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.findChild<QTabBar*>(QStringLiteral("pageTabs"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tab order runs from the page tabs to the course combo, then the hole view, then the
        // scope buttons.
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
        // The EX half's title is drawn beyond the first viewport, so it can only be seen after
        // scrolling.
        QVERIFY(titleX > view->viewport()->width());
        view->setFocus();
        QTest::keyClick(view, Qt::Key_PageDown);
        QTest::keyClick(view, Qt::Key_PageDown);
        const int s = view->horizontalScrollBar()->value();
        // Two PageDown presses must bring the title into the viewport. The title's screen x is its
        // graph x minus the scroll value.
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
        // Column 2 reads 2 for 西コース and 3 for 東コース, matching the number of rounds MakeDoc gives
        // each course.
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
            // Clicking column 0 twice reverses the sort. With three rows (two courses and the
            // summary), the summary ends at row 2.
            emit header->sectionClicked(0); // course names, summary first
            emit header->sectionClicked(0); // reversed: summary last
            QCOMPARE(t->View()->model()->index(2, 0).data().toString(),
                     QStringLiteral("■ データ全体 ■"));
            QCOMPARE(header->sortIndicatorSection(), 0);

            // A selected row shows its own captions and bars.
            t->View()->setFocus();
            // Selecting row 0 must make the captions and bar data follow that row, taken from the
            // table's own Captions and Bars for row 0.
            t->View()->setCurrentIndex(t->View()->model()->index(0, 0));
            const auto captions = t->Table().Captions(0);
            QCOMPARE(t->findChild<QLabel*>(QStringLiteral("caption1"))->text(),
                     FromSjis(captions[1]));
            const auto* bar = t->findChild<CDistributionBar*>(QStringLiteral("bar1"));
            QCOMPARE(bar->Data()->counts, t->Table().Bars(0)[1].counts);

            // Switching to the graph tab and back builds a new table page, which must come back
            // with the sort column 0 state and the summary still at row 2.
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
        // The file dialog's answers are queued: the first SaveImage gets the PNG path and the
        // second gets the SVG path.
        f.files.answers = {png, svg};
        graph->SaveImage();
        graph->SaveImage();
        QCOMPARE(f.files.requests.size(), 2);
        QCOMPARE(f.files.requests[0].kind, CFileRequest::EKind::Save);
        QImage saved(png);
        // The saved PNG is in device pixels, that is the widget size times its pixel ratio.
        QCOMPARE(saved.size(), graph->size() * graph->devicePixelRatio());
        QVERIFY(NotBlank(saved));
        const QByteArray svgText = CAppFixture::ReadBytes(svg);
        QVERIFY(svgText.contains("<svg"));

        dlg.ShowItem(1, 1);
        auto* table = qobject_cast<CTablePage*>(dlg.Page());
        table->CopyTable();
        // The copied table is tab-separated. Its first line holds the column titles, and the
        // summary row must show the count of all 5 rounds.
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
        // The printer object stays alive until the end of the test, so the print button's dialog
        // goes to the PDF handler.
        CPrintToPdf printer(pdf);
        WithDialogFromMenu(f, [](CAnalyze& dlg) {
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("printButton")),
                              Qt::LeftButton);
        });
        // Printing must raise no message box, and the file must begin with the PDF signature.
        QVERIFY(f.messages.Texts().isEmpty());
        QVERIFY(CAppFixture::ReadBytes(pdf).startsWith("%PDF"));
    }

    void marksSayWhatTheyAreToThePointerTheKeysAndAccessibility() {
        CAppFixture f;
        StartWithDoc(f);
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.resize(900, 650);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.ShowItem(1, 0);
        auto* page = qobject_cast<CGraphPage*>(dlg.Page());
        QVERIFY(page);
        const CGraphData& d = page->Data();
        // One mark for each of the five rounds, in date order.
        ASSERT_EQ_SIZE(d.marks.size(), 5u);
        const CScore& first = f.Doc().rounds[0];
        const QString firstText =
            QStringLiteral("2023/08/20 東コース\nスコア %1").arg(first.Score72());
        QCOMPARE(CGraphMarkCursor::Text(d, 0), firstText);

        // The pointer resting on the dot.
        HoverAt(page, QPoint(d.marks[0].x + 1, d.marks[0].y + 1));
        QCOMPARE(QToolTip::text(), firstText);
        HoverAt(page, QPoint(d.x0 + 5, d.yT + 3)); // nothing there
        // QTRY_VERIFY keeps checking for a while because the tool tip may hide later rather than
        // at once.
        QTRY_VERIFY(!QToolTip::isVisible());

        // The keys step through the rounds in date order; the text goes to the tool tip and to
        // the accessibility interface.
        page->setFocus();
        // With no mark current, the first Right selects mark 0. The same text then goes to the
        // tool tip and to the accessible description.
        QTest::keyClick(page, Qt::Key_Right);
        QCOMPARE(page->Marks().Current(), 0);
        QCOMPARE(AccessibleDescription(page), firstText);
        QCOMPARE(QToolTip::text(), firstText);
        QTest::keyClick(page, Qt::Key_Right);
        QCOMPARE(page->Marks().Current(), 1);
        QVERIFY(
            AccessibleDescription(page).startsWith(QStringLiteral("2023/10/01 西コース\nスコア ")));
        // End goes to the last mark (4), and Left then steps back one.
        QTest::keyClick(page, Qt::Key_End);
        QCOMPARE(page->Marks().Current(), 4);
        QTest::keyClick(page, Qt::Key_Left);
        QCOMPARE(page->Marks().Current(), 3);
        // A click picks the dot under the pointer.
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(d.marks[1].x, d.marks[1].y));
        QCOMPARE(page->Marks().Current(), 1);
        // Enter still closes the dialog.
        QTest::keyClick(page, Qt::Key_Return);
        // Enter closes the dialog even while the graph handles the arrow keys.
        QVERIFY(!dlg.isVisible());

        // A bar: the month, its average and its rounds.
        dlg.show();
        dlg.ShowItem(20, 0);
        auto* season = qobject_cast<CGraphPage*>(dlg.Page());
        const CGraphData& s = season->Data();
        // The season graph has twelve marks, one for each month. May is index 4, and its only
        // round is rounds[4], so the average is that round's score written with ".00".
        ASSERT_EQ_SIZE(s.marks.size(), 12u);
        const CGraphMark& may = s.marks[4];
        const QString mayText =
            QStringLiteral("5月: 平均 %1.00 (1ﾗｳﾝﾄﾞ)").arg(f.Doc().rounds[4].Score72());
        HoverAt(season, QPoint(may.x, s.yB - 2));
        QCOMPARE(QToolTip::text(), mayText);
        season->setFocus();
        // Five Right presses reach index 4, because the first press selects mark 0.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(season, Qt::Key_Right);
        QCOMPARE(AccessibleDescription(season), mayText);
        QCOMPARE(CGraphMarkCursor::Text(s, 0), QStringLiteral("1月: ラウンドなし"));
    }

    void periodChoicesNarrowThePlottedRoundsAndAreKeptForTheRun() {
        CAppFixture f;
        // Today is fixed at 2024-09-15 so that the relative periods pick known rounds.
        f.today = CDate{2024, 9, 15};
        StartWithDoc(f);
        auto markCount = [](CAnalyze& dlg) {
            return static_cast<int>(qobject_cast<CGraphPage*>(dlg.Page())->Data().marks.size());
        };
        {
            CAnalyze dlg(*f.app, &f.Frame());
            dlg.show();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            dlg.ShowItem(1, 0);
            QCOMPARE(markCount(dlg), 5);
            // By the keys, from "全体" to "直近12か月": the round of 2023-08-20 is older.
            auto* all = dlg.findChild<QRadioButton*>(QStringLiteral("scopeAll"));
            all->setFocus();
            // Three Right presses from the first period button move the checked button to the
            // last-12-months one.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QVERIFY(dlg.findChild<QRadioButton*>(QStringLiteral("scopeLast12Months"))->isChecked());
            QCOMPARE(dlg.Period(), EAnalysisPeriod::Last12Months);
            QCOMPARE(markCount(dlg), 4);
            const CGraphData& d = qobject_cast<CGraphPage*>(dlg.Page())->Data();
            // The axis runs from the day after the same date one year before (2023-09-16) to
            // today, which leaves out the 2023-08-20 round.
            QCOMPARE(d.first, MakeDateKey(2023, 9, 16)); // the axis runs over the period
            QCOMPARE(d.last, MakeDateKey(2024, 9, 15));

            // "期間指定": the month fields take part only then; March to April 2024.
            auto* from = dlg.findChild<QDateEdit*>(QStringLiteral("fromMonth"));
            auto* to = dlg.findChild<QDateEdit*>(QStringLiteral("toMonth"));
            QVERIFY(!from->isEnabled());
            // The three-year period again includes all five rounds.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // 直近3年
            QCOMPARE(markCount(dlg), 5);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // 期間指定
            QCOMPARE(dlg.Period(), EAnalysisPeriod::Months);
            QVERIFY(from->isEnabled() && to->isEnabled());
            from->setDate(QDate(2024, 3, 1));
            to->setDate(QDate(2024, 4, 1));
            // March to April 2024 takes in the rounds of 2024-03-10 and 2024-04-04.
            QCOMPARE(markCount(dlg), 2);
            // The data tab counts the same rounds.
            dlg.ShowItem(1, 1);
            QCOMPARE(SummaryCount(dlg), QStringLiteral("2"));
        }
        // A new dialog of the run opens on "全体" and keeps the months.
        CAnalyze dlg(*f.app, &f.Frame());
        // A new dialog starts on the whole period but keeps the chosen months. Choosing the month
        // period again applies them at once, giving 2 marks.
        QCOMPARE(dlg.Period(), EAnalysisPeriod::All);
        QCOMPARE(dlg.findChild<QDateEdit*>(QStringLiteral("fromMonth"))->date(), QDate(2024, 3, 1));
        QCOMPARE(dlg.findChild<QDateEdit*>(QStringLiteral("toMonth"))->date(), QDate(2024, 4, 1));
        dlg.ShowItem(1, 0);
        dlg.SetPeriod(EAnalysisPeriod::Months);
        QCOMPARE(markCount(dlg), 2);
    }

    void scopeSetThroughTheAccessibilityActionChangesTheTable() {
        CAppFixture f;
        StartWithDoc(f);
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.ShowItem(1, 1);
        auto summaryCount = [&] { return SummaryCount(dlg); };
        QCOMPARE(summaryCount(), QStringLiteral("5"));
        for (const char* name : {"scopeThisYear", "scopeLastYear"}) {
            auto* radio = dlg.findChild<QRadioButton*>(QString::fromLatin1(name));
            QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(radio);
            QVERIFY(ai && ai->actionInterface());
            const QStringList actions = ai->actionInterface()->actionNames();
            QVERIFY(!actions.isEmpty());
            // The radio's first accessibility action is run. QTRY_VERIFY waits because the action
            // may take effect later.
            ai->actionInterface()->doAction(actions.first());
            QTRY_VERIFY(radio->isChecked());
        }
        QCOMPARE(dlg.Scope(), 2);
        QCOMPARE(summaryCount(), QStringLiteral("2"));
        // And by the keys back to "今年".
        auto* last = dlg.findChild<QRadioButton*>(QStringLiteral("scopeLastYear"));
        last->setFocus();
        // Left on the last-year button moves back to this year, and the table is rebuilt to count
        // 3.
        QTest::keyClick(last, Qt::Key_Left);
        QCOMPARE(dlg.Scope(), 1);
        QCOMPARE(summaryCount(), QStringLiteral("3"));
    }

    void threeHoleNotesStandUnderTheirBarsAtTwoSizes() {
        CAppFixture f;
        StartWithDoc(f);
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.show();
        // The layout is checked at two sizes. Between sizes, ShowItem(20) leaves item 21 so that
        // the next ShowItem(21) builds it again.
        for (QSize size : {QSize(760, 560), QSize(1300, 820)}) {
            dlg.resize(size);
            dlg.ShowItem(21, 0);
            auto* page = qobject_cast<CGraphPage*>(dlg.Page());
            QApplication::processEvents();
            const CGraphData& d = page->Data();
            ASSERT_EQ_SIZE(d.bars.size(), 6u);
            const QImage img = page->grab().toImage();
            // The notes stand over slots 0, 3 and 5 and nowhere else: dark pixels low in the
            // middle of those bars only.
            for (const CGraphBar& b : d.bars) {
                const bool noted = b.slot == 0 || b.slot == 3 || b.slot == 5;
                // The area runs from 60 to 10 pixels above the plot's bottom and is inset 2 pixels
                // from each bar side. It is scaled to device pixels when checked.
                const QRect low(b.left + 2, d.yB - 60, b.width - 4, 50);
                QVERIFY2(HasDarkPixelScaled(img, low) == noted,
                         qPrintable(QStringLiteral("slot %1 at %2").arg(b.slot).arg(size.width())));
            }
            int notes = 0;
            for (const CGraphText& t : d.texts) {
                if (!t.vertical) continue;
                ++notes;
                bool under = false;
                for (const CGraphBar& b : d.bars)
                    under = under || (t.x > b.left && t.x < b.left + b.width);
                QVERIFY(under);
            }
            QCOMPARE(notes, 3);
            dlg.ShowItem(20, 0); // another page, so that the next size builds the page afresh
        }
    }

    void yardageBarsRunFromTheZeroLine() {
        CAppFixture f;
        CGolfDoc doc;
        // A birdie on every par 3 and a bogey on every par 5: −1.00 and +1.00.
        std::vector<int> strokes = kParOut;
        for (int& s : strokes)
            s = s == 3 ? 2 : s == 5 ? 6 : 4;
        CScore r = MakeRound(
            2024, 5, 1, "東コース",
            {MakeHalf("ＯＵＴコース", kParOut, strokes), MakeHalf("ＩＮコース", kParOut, strokes)});
        for (auto& h : r.halves) {
            for (int i = 0; i < 9; ++i)
                h.yards[i] = static_cast<std::int16_t>(h.par[i] == 3   ? 150
                                                       : h.par[i] == 4 ? 380
                                                                       : 520);
            // The half's yardage total is updated after the per-hole yards are set.
            h.UpdateYardsTotal();
        }
        doc.InsertRoundByDate(r);
        doc.AddRoundToDictionaries(doc.rounds[0]);
        const QString path = f.Path(QStringLiteral("y.lld"));
        CAppFixture::WriteDataFile(path, doc);
        QVERIFY(f.Start({path}));
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.resize(900, 650);
        dlg.show();
        dlg.ShowItem(18, 0);
        auto* page = qobject_cast<CGraphPage*>(dlg.Page());
        QApplication::processEvents();
        const CGraphData& d = page->Data();
        // The scale is in hundredths, so -100 and 100 are the -1.00 and +1.00 averages.
        QCOMPARE(d.scale.vMin, -100);
        QCOMPARE(d.scale.vMax, 100);
        // grid[1] is taken as the zero line, and pixels are read at QPoint * k to reach device
        // pixels.
        const int zero = page->Data().grid[1].y;
        const QImage img = page->grab().toImage();
        const qreal k = img.devicePixelRatio();
        int below = 0, above = 0;
        for (const CGraphBar& b : d.bars) {
            const int x = b.left + b.width / 2;
            if (b.colour == colour::kLightRed) {
                ++below;
                // A light-red bar hangs from the zero line: 4 pixels below zero is light red, and
                // 4 pixels above zero is white.
                QCOMPARE(b.top, zero);
                QCOMPARE(img.pixel(QPoint(x, zero + 4) * k) & 0xffffff,
                         qRgb(255, 200, 200) & 0xffffff);
                QCOMPARE(img.pixel(QPoint(x, zero - 4) * k) & 0xffffff,
                         qRgb(255, 255, 255) & 0xffffff);
            } else {
                ++above;
                QCOMPARE(b.bottom, zero);
                // A bar with no height, such as par 4 at 0.00, has no fill 4 pixels above zero, so
                // the pixel is checked only for taller bars.
                if (b.top < zero - 4)
                    QCOMPARE(img.pixel(QPoint(x, zero - 4) * k) & 0xffffff,
                             qRgb(200, 200, 255) & 0xffffff);
            }
        }
        QCOMPARE(below, 1); // par 3, 120 to 159 yards
        QCOMPARE(above, 2); // par 4 at 0.00 has no height; par 5, 500 to 529 yards
    }

    void holeViewOpensOnPlayedHalvesKeepsItsAxisAndSavesEveryHalf() {
        CAppFixture f;
        CGolfDoc doc = MakeDoc();
        // A half of 東コース nobody played, first in the dictionary.
        for (CCourse& c : doc.courses)
            if (c.name == ll::test::S("東コース")) {
                CCourseHalf north;
                north.name = ll::test::S("北コース");
                // The unplayed half is inserted first in the course, and ResizeYardTable follows
                // because the course now has one more half.
                north.par.fill(4);
                c.halves.insert(c.halves.begin(), north);
                ResizeYardTable(c);
            }
        const QString path = f.Path(QStringLiteral("h.lld"));
        CAppFixture::WriteDataFile(path, doc);
        QVERIFY(f.Start({path}));
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.resize(800, 600);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.ShowItem(17, 0);
        auto* page = qobject_cast<CGraphHolePage*>(dlg.Page());
        CHoleView* view = page->View();
        const CGraphData& d = view->Data();
        auto titleX = [&](const QString& title) {
            for (const CGraphText& t : d.texts)
                if (FromSjis(t.text) == title) return t.x;
            return -1;
        };
        // The OUT half's title sits at x0 + 32 even though 北コース is first in the dictionary, and
        // the unplayed half is drawn after EX.
        QCOMPARE(titleX(QStringLiteral("ＯＵＴコース (3ﾗｳﾝﾄﾞ)")), d.x0 + 32);
        QVERIFY(titleX(QStringLiteral("北コース (0ﾗｳﾝﾄﾞ)")) >
                titleX(QStringLiteral("ＥＸコース (3ﾗｳﾝﾄﾞ)")));

        // The value axis and its labels stay while the halves scroll.
        const QImage before = view->viewport()->grab().toImage();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_PageDown);
        QVERIFY(view->horizontalScrollBar()->value() > 0);
        const QImage after = view->viewport()->grab().toImage();
        const qreal k = before.devicePixelRatio();
        // The strip left of x0 - 2, in device pixels, must be identical before and after scrolling
        // and must hold dark label pixels.
        const QRect axis(0, 0, static_cast<int>((d.x0 - 2) * k), before.height());
        QCOMPARE(after.copy(axis), before.copy(axis));
        QVERIFY(HasDarkPixel(after, axis));

        // The keys step through the holes and bring each into view.
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        QCOMPARE(view->Marks().Current(), 0);
        QVERIFY(
            AccessibleDescription(view).startsWith(QStringLiteral("ＯＵＴコース 1番 Par4\nｽｺｱ ")));
        // After Home sets mark 0, eighteen Right presses pass OUT's and IN's nine holes and reach
        // EX hole 1, which is mark 18.
        for (int i = 0; i < 18; ++i)
            QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->Marks().Current(), 18);
        QVERIFY(AccessibleDescription(view).startsWith(QStringLiteral("ＥＸコース 1番 Par5\n")));
        const CGraphMark& ex1 = d.marks[18];
        const int s = view->horizontalScrollBar()->value();
        // The current hole's mark, moved by the scroll value, must lie between the value axis and
        // the viewport's right edge.
        QVERIFY(ex1.left - s >= d.x0 && ex1.right - s <= view->viewport()->width());

        // "画像として保存..." proposes the item and course and saves every half, as PNG and as SVG
        // whose texts keep their places.
        const QString png = f.Path(QStringLiteral("hole.png"));
        const QString svg = f.Path(QStringLiteral("hole.svg"));
        f.files.answers = {png, svg};
        view->SaveImage();
        view->SaveImage();
        // The proposed file name is built from the item title and the course.
        QVERIFY(f.files.requests[0].initialPath.endsWith(
            QStringLiteral("/ホール毎の詳細 東コース.png")));
        QImage saved(png);
        // The PNG is as wide as the whole scroll width, so it holds every half and not only the
        // visible part.
        QCOMPARE(saved.width(), static_cast<int>(d.scrollWidth * view->devicePixelRatioF()));
        const int exTitle = titleX(QStringLiteral("ＥＸコース (3ﾗｳﾝﾄﾞ)"));
        saved.setDevicePixelRatio(view->devicePixelRatioF());
        QVERIFY(HasDarkPixelScaled(saved, QRect(exTitle, 8, 40, 14)));
        const QByteArray svgText = CAppFixture::ReadBytes(svg);
        QVERIFY(svgText.contains("<svg"));
        // The SVG must contain no text elements. It is rendered here at the graph's full size, and
        // the EX title's area must still come out dark.
        QVERIFY(!svgText.contains("<text"));
        QSvgRenderer renderer(svgText);
        QImage drawn(d.scrollWidth, d.height, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            QPainter p(&drawn);
            renderer.render(&p);
        }
        // Between the average putts (ending 2 pixels above the plot's bottom) and "Par4"
        // (starting well below it) the band stays clear, as on the screen.
        const QRect gap(d.x0 + 2, d.yB + 1, d.scrollWidth - d.x0 - 4, 3);
        QVERIFY(!HasDarkPixel(drawn, gap));
        QVERIFY(!HasDarkPixelScaled(saved, gap));
        QVERIFY(HasDarkPixel(drawn, QRect(exTitle, 8, 40, 14)));
    }

    void graphPictureIsCopiedAndSavedUnderTheItemsTitle() {
        CAppFixture f;
        StartWithDoc(f);
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.resize(800, 600);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.ShowItem(8, 0);
        auto* page = qobject_cast<CGraphPage*>(dlg.Page());
        QApplication::clipboard()->clear();
        page->setFocus();
        // Ctrl+C puts the graph image on the clipboard at device-pixel size.
        QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), page->size() * page->devicePixelRatio());
        QVERIFY(NotBlank(copied));
        // A std::nullopt answer cancels the save, but the request still records the proposed path,
        // which must end with the item's title.
        f.files.answers = {std::nullopt};
        page->SaveImage();
        QVERIFY(f.files.requests.back().initialPath.endsWith(
            QStringLiteral("/パーキープ率の推移.png")));
    }

    void distributionBarLabelsReadOnTheirColoursAndTipsGiveShares() {
        CAppFixture f;
        StartWithDoc(f);
        CAnalyze dlg(*f.app, &f.Frame());
        dlg.resize(900, 650);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.ShowItem(1, 1);
        auto* bar = dlg.Page()->findChild<CDistributionBar*>(QStringLiteral("bar1")); // par 4
        QVERIFY(bar && bar->Data());
        const CBarData& data = *bar->Data();
        // RightEdges gives each segment's right edge at the given width, so segment i runs from
        // edges[i - 1] to edges[i]. Segment 2 is par.
        const std::vector<int> edges = data.RightEdges(bar->width());
        // The green "ﾊﾟｰ" segment: its label is written in a dark colour.
        const int left = edges[1], right = edges[2];
        QVERIFY(right - left > 40);
        const QImage img = bar->grab().toImage();
        QVERIFY(HasDarkPixelScaled(img, QRect(left + 2, 2, right - left - 4, bar->height() - 4)));
        // The tool tip names the segment with its count and share.
        const QString tip = bar->TipAt((left + right) / 2);
        // The tool tip in the middle of the par segment names it with its count and its share in
        // percent.
        QCOMPARE(tip, QStringLiteral("ﾊﾟｰ %1 (%2%)").arg(data.counts[2]).arg(data.SharePercent(2)));
        HoverAt(bar, QPoint((left + right) / 2, bar->height() / 2));
        QCOMPARE(QToolTip::text(), tip);
        // Narrow: a label that does not fit is left out, not cut.
        bar->setFixedWidth(120);
        QApplication::processEvents();
        const std::vector<bool> written = bar->WrittenLabels();
        const std::vector<int> narrow = data.RightEdges(120);
        int l = 0;
        for (std::size_t i = 0; i < narrow.size(); ++i) {
            const int w = bar->fontMetrics().horizontalAdvance(FromSjis(data.labels[i]));
            // At 120 pixels, a label is written only when its text width plus 4 fits into its
            // segment. l carries the previous segment's right edge and starts at 0.
            QCOMPARE(bool(written[i]), w + 4 <= narrow[i] - l);
            l = narrow[i];
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot as a test. The moc include is
// needed because the Q_OBJECT class is defined inside this .cpp.
QTEST_MAIN(AnalysisTest)
#include "AnalysisTest.moc"
