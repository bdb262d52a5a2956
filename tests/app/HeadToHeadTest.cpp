// The head-to-head dialog through its menu command: the list page, the detail page following
// the selected line, sorting by header clicks, judging modes and readable result colours.
#include "app/headtohead/Match.h"
#include "app/headtohead/MatchCoursePage.h"
#include "app/headtohead/MatchMemberPage.h"
#include "app/headtohead/MatchTable.h"
#include "app/shell/Commands.h"
#include "app/shell/QtText.h"
#include "app/shell/SortHeader.h"
#include "core/headtohead/MatchCourse.h"
#include "support/AppFixture.h"
#include "support/ReportFixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>

#include <climits>
#include <optional>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;

namespace {

// With LL_TEST_SHOTS set to a folder, keeps a picture of the window there for a look.
void Shot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("LL_TEST_SHOTS");
    if (!dir.isEmpty()) w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The report fixture's rounds with their companions in the dictionary, and one handicap game
// that is a gross loss but a net win.
CGolfDoc Document() {
    CGolfDoc doc = ll::test::RoundSheetDocument();
    for (CScore& r : doc.rounds)
        if (r.date == MakeDateKey(2023, 11, 3)) r.matches[0].handicap = 8; // 77 against 70
    RebuildCompanions(doc.members, doc.rounds);
    return doc;
}

QStringList RowTexts(const QAbstractItemModel* m, int row) {
    QStringList out;
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->index(row, c).data().toString();
    return out;
}

QList<QStringList> Table(const QAbstractItemModel* m) {
    QList<QStringList> out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << RowTexts(m, r);
    return out;
}

QList<QStringList> Expected(const std::vector<std::vector<std::string>>& rows) {
    QList<QStringList> out;
    for (const auto& r : rows) {
        QStringList cells;
        for (const auto& c : r)
            cells << FromSjis(c);
        out << cells;
    }
    return out;
}

// The core's detail rows for an opponent over the program's own list.
QList<QStringList> CoreDetail(CAppFixture& f, const char* group, const char* name, bool other,
                              int sortColumn = -1, int clicks = 0) {
    CMatchRounds rounds(f.Doc(), f.app->List());
    CMatchCourse c(rounds, ll::test::S(group), ll::test::S(name), other);
    for (int i = 0; i < clicks; ++i)
        c.SortByColumn(sortColumn);
    return Expected(c.Rows());
}

// Runs checks on the next modal dialog, which is closed afterwards if the checks left it open
// (so a failed check cannot leave the test waiting).
void OnDialog(std::function<void(CMatch*)> checks) {
    OnNextDialog([checks](QDialog* d) {
        checks(qobject_cast<CMatch*>(d));
        if (d->isVisible()) d->reject();
    });
}

// A double-click as the user makes it: press and release, then the double-click.
void DoubleClick(QTableView* t, int row, int column) {
    const QPoint at = t->visualRect(t->model()->index(row, column)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
}

// Which way the sort mark of a column points on the screen: the rightmost run of columns with
// dark pixels in its header section (the styles put the mark after the text) is the mark;
// true for down (wide at the top).
std::optional<bool> ArrowPointsDown(QHeaderView* h, int column) {
    const QImage img = h->grab().toImage();
    const qreal k = img.devicePixelRatio();
    const int left = static_cast<int>(h->sectionViewportPosition(column) * k);
    const int right =
        static_cast<int>((h->sectionViewportPosition(column) + h->sectionSize(column)) * k) - 4;
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 180; };
    auto columnDark = [&](int x) {
        for (int y = 2; y < img.height() - 3; ++y)
            if (dark(x, y)) return true;
        return false;
    };
    int x = right;
    while (x > left && !columnDark(x))
        --x;
    const int markRight = x;
    while (x > left && columnDark(x))
        --x;
    const int markLeft = x + 1;
    if (markRight <= markLeft) return std::nullopt;
    int top = INT_MAX, bottom = INT_MIN;
    for (int cx = markLeft; cx <= markRight; ++cx)
        for (int y = 2; y < img.height() - 3; ++y)
            if (dark(cx, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Pixels of the upper and the lower half of the mark.
    int upper = 0, lower = 0;
    for (int cx = markLeft; cx <= markRight; ++cx)
        for (int y = top; y <= bottom; ++y)
            if (dark(cx, y)) {
                if (2 * y < top + bottom) ++upper;
                if (2 * y > top + bottom) ++lower;
            }
    if (upper == lower) return std::nullopt;
    return upper > lower;
}

void ClickHeader(QTableView* t, int column) {
    QHeaderView* h = t->horizontalHeader();
    const QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2,
                    h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class HeadToHeadTest : public QObject {
    Q_OBJECT
  private slots:
    void detailFollowsTheSelectedLine() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("h.lld"), Document());
        QVERIFY(f.Start({f.Path("h.lld")}));
        OnDialog([&](CMatch* dlg) {
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("対戦成績"));
            QCOMPARE(dlg->Tabs()->currentIndex(), 0);
            QCOMPARE(dlg->findChild<QLabel*>("status")->text(),
                     QStringLiteral("9件のﾃﾞｰﾀがあります。"));
            QTableView* list = dlg->MemberPage()->Table();
            // Most rounds together first; 佐藤 met only in other groups.
            QCOMPARE(Table(list->model()),
                     QList<QStringList>({{"友人", "山田", "7", "0", "3", "2", "1", "60%", "*"},
                                         {"友人", "鈴木", "2", "0", "0", "1", "1", "0%", "*"},
                                         {"会社", "佐藤", "0", "2", "1", "0", "0", "100%", "*"}}));
            QCOMPARE(dlg->MemberPage()->findChild<QLabel*>("points")->text(),
                     QStringLiteral("ﾎﾟｲﾝﾄ累計：なし"));
            Shot(dlg, QStringLiteral("headtohead_list"));

            auto* group = dlg->CoursePage()->findChild<QComboBox*>("group");
            auto* name = dlg->CoursePage()->findChild<QComboBox*>("name");
            QTableView* detail = dlg->CoursePage()->Table();
            QCOMPARE(name->currentText(), QStringLiteral("山田"));
            QCOMPARE(Table(detail->model()), CoreDetail(f, "友人", "山田", true));

            // Down the list by keyboard: the detail page takes each line's opponent.
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(group->currentText(), QStringLiteral("友人"));
            QCOMPARE(name->currentText(), QStringLiteral("鈴木"));
            QCOMPARE(Table(detail->model()), CoreDetail(f, "友人", "鈴木", true));
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(group->currentText(), QStringLiteral("会社"));
            QCOMPARE(name->currentText(), QStringLiteral("佐藤"));
            QCOMPARE(detail->model()->rowCount(), 3); // the average row and two rounds

            // Double-click switches to the detail page; "他組" off leaves the average row only.
            DoubleClick(list, 2, 1);
            QCOMPARE(dlg->Tabs()->currentIndex(), 1);
            dlg->CoursePage()->findChild<QCheckBox*>("otherGroups")->setFocus();
            QTest::keyClick(dlg->CoursePage()->findChild<QCheckBox*>("otherGroups"), Qt::Key_Space);
            QCOMPARE(Table(detail->model()), CoreDetail(f, "会社", "佐藤", false));
            QCOMPARE(detail->model()->rowCount(), 1);

            // Typing an opponent: the names follow the group, the table the name.
            QTest::keyClick(dlg->CoursePage()->findChild<QCheckBox*>("otherGroups"), Qt::Key_Space);
            group->lineEdit()->selectAll();
            TypeText(group->lineEdit(), QStringLiteral("友人"));
            QCOMPARE(name->count(), 2);
            QCOMPARE(detail->model()->rowCount(), 0);
            TypeText(name->lineEdit(), QStringLiteral("鈴木"));
            QCOMPARE(Table(detail->model()), CoreDetail(f, "友人", "鈴木", true));
            dlg->accept();
        });
        f.Frame().RunCommand(cmd::kHeadToHead);
        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(!f.Doc().IsModified());
    }

    void sortingModesAndColours() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("h.lld"), Document());
        QVERIFY(f.Start({f.Path("h.lld")}));
        OnDialog([&](CMatch* dlg) {
            QTableView* detail = dlg->CoursePage()->Table();
            dlg->Tabs()->setCurrentIndex(1);
            QCoreApplication::processEvents(); // lays out the page now shown
            // Header clicks: the base order, then reversed; the average row stays on top.
            for (int clicks : {1, 2}) {
                ClickHeader(detail, CMatchCourse::kPlayer);
                QCOMPARE(Table(detail->model()),
                         CoreDetail(f, "友人", "山田", true, CMatchCourse::kPlayer, clicks));
                QCOMPARE(RowTexts(detail->model(), 0)[0], QStringLiteral("■平均■"));
            }
            QTableView* list = dlg->MemberPage()->Table();
            ClickHeader(list, 1); // by name: 佐藤, 山田, 鈴木 in byte order
            QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("佐藤"));

            // The handicap game of 2023-11-03 is lost gross and won net: its colour follows
            // the mode, and its text stays black on the light colour even under a dark theme.
            QPalette dark = detail->palette();
            dark.setColor(QPalette::Text, Qt::white);
            dark.setColor(QPalette::Base, QColor(30, 30, 30));
            detail->setPalette(dark);
            auto rowOf = [&](const QString& date) {
                for (int r = 0; r < detail->model()->rowCount(); ++r)
                    if (detail->model()->index(r, 0).data().toString() == date) return r;
                return -1;
            };
            const int r = rowOf(QStringLiteral("2023-11-03"));
            QVERIFY(r > 0);
            auto back = [&] { return detail->model()->index(r, 2).data(Qt::BackgroundRole); };
            auto fore = [&] { return detail->model()->index(r, 2).data(Qt::ForegroundRole); };
            QCOMPARE(back().value<QColor>(), QColor(255, 224, 224));
            QCOMPARE(fore().value<QColor>(), QColor(Qt::black));
            auto* net = dlg->CoursePage()->findChild<QRadioButton*>("net");
            net->setFocus();
            QTest::keyClick(net, Qt::Key_Space);
            QVERIFY(net->isChecked());
            QCOMPARE(back().value<QColor>(), QColor(224, 255, 255));
            QCOMPARE(fore().value<QColor>(), QColor(Qt::black));
            Shot(dlg, QStringLiteral("headtohead_detail_dark"));
            // Rows without a result keep the theme's own colours.
            const int unknown = rowOf(QStringLiteral("2024-05-01"));
            QVERIFY(unknown > 0);
            QVERIFY(!detail->model()->index(unknown, 0).data(Qt::BackgroundRole).isValid());
            QVERIFY(!detail->model()->index(unknown, 0).data(Qt::ForegroundRole).isValid());
            QCOMPARE(TextColorOn(QColor(30, 30, 30)), QColor(Qt::white));
            dlg->accept();
        });
        f.Frame().RunCommand(cmd::kHeadToHead);
    }

    // Largest first points down, smallest first up, whichever style draws the header.
    void sortArrowPointsTheWayTheRowsRunInEveryStyle() {
        const QString original = QApplication::style()->name();
        for (const QString& key : QStyleFactory::keys()) {
            QApplication::setStyle(key);
            CAppFixture f;
            CAppFixture::WriteDataFile(f.Path("h.lld"), Document());
            QVERIFY(f.Start({f.Path("h.lld")}));
            OnDialog([&](CMatch* dlg) {
                QTableView* list = dlg->MemberPage()->Table();
                auto* header = qobject_cast<CSortHeader*>(list->horizontalHeader());
                QVERIFY(header);
                // At start: by "同伴", most rounds together first.
                QCOMPARE(header->SortMarkColumn(), static_cast<int>(CMatchMember::kTogether));
                QVERIFY(header->SortMarkDown());
                QCOMPARE(ArrowPointsDown(header, CMatchMember::kTogether),
                         std::optional<bool>(true));
                // By name: ascending, up; again: descending, down.
                ClickHeader(list, CMatchMember::kName);
                QVERIFY(!header->SortMarkDown());
                QCOMPARE(ArrowPointsDown(header, CMatchMember::kName), std::optional<bool>(false));
                ClickHeader(list, CMatchMember::kName);
                QCOMPARE(ArrowPointsDown(header, CMatchMember::kName), std::optional<bool>(true));
                // The detail page: newest first is down, the player's lowest score first is up.
                dlg->Tabs()->setCurrentIndex(1);
                QCoreApplication::processEvents();
                QTableView* detail = dlg->CoursePage()->Table();
                auto* dh = qobject_cast<CSortHeader*>(detail->horizontalHeader());
                ClickHeader(detail, CMatchCourse::kDate);
                QCOMPARE(ArrowPointsDown(dh, CMatchCourse::kDate), std::optional<bool>(true));
                ClickHeader(detail, CMatchCourse::kPlayer);
                QCOMPARE(ArrowPointsDown(dh, CMatchCourse::kPlayer), std::optional<bool>(false));
                dlg->accept();
            });
            f.Frame().RunCommand(cmd::kHeadToHead);
        }
        QApplication::setStyle(original);
    }

    void doubleClickOnADetailRowSelectsItsRound() {
        CAppFixture f;
        CAppFixture::WriteDataFile(f.Path("h.lld"), Document());
        QVERIFY(f.Start({f.Path("h.lld")}));
        f.View().SelectAll();
        int listRow = -1;
        OnDialog([&](CMatch* dlg) {
            dlg->Tabs()->setCurrentIndex(1);
            QCoreApplication::processEvents(); // lays out the page now shown
            QTableView* detail = dlg->CoursePage()->Table();
            listRow = dlg->CoursePage()->Course().Data(2)->listRow;
            // The correction opens next (when the program has it): close it unchanged.
            if (f.Frame().HasCommand(cmd::kRoundCorrect))
                OnNextDialog([](QDialog* sheet) { sheet->reject(); });
            DoubleClick(detail, 2, 1);
        });
        f.Frame().RunCommand(cmd::kHeadToHead);
        QVERIFY(listRow >= 0);
        QCOMPARE(f.View().SelectedRows(), std::vector<int>{listRow});
        QVERIFY(!f.Doc().IsModified());
    }
};

QTEST_MAIN(HeadToHeadTest)
#include "HeadToHeadTest.moc"
