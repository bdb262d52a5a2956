// A season entered from the keyboard alone: names typed exactly as the dictionary holds them are
// choices with everything a choice does (the file is the same as when they are picked from the
// lists), the no-course warning leaves the next key where it belongs, and values set through
// the accessibility interface are taken as typed ones.
#include "app/entry/Sheet.h"
#include "app/entry/SheetWhs.h"
#include "app/shell/Commands.h"
#include "app/shell/QtText.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::S;

namespace {

const QString kCourse = QStringLiteral("青葉カントリー倶楽部");

// The yardage the dictionary gives hole i of half h from tee t to green g: every combination
// its own.
int DictYards(int g, int t, int h, int i) {
    return 300 + 40 * g + 10 * t + 3 * h + i;
}

const std::array<int, 9> kOutPar = {4, 4, 3, 5, 4, 4, 3, 5, 4};
const std::array<int, 9> kInPar = {4, 3, 4, 5, 4, 4, 3, 4, 5};

// The course (greens ベント, コーライ; the four default tees; ＯＵＴコース and ＩＮコース, the
// latter numbered 10 to 18) with a yardage for every green, tee and half, a shorter course
// whose name begins like it, the group 会社, and one round played there from コーライ / バック.
CGolfDoc Logbook() {
    CGolfDoc doc;
    doc.courses.push_back(DefaultCourse(S("青葉")));
    CCourse c = DefaultCourse(ToSjis(kCourse).value());
    for (int i = 0; i < 9; ++i) {
        c.halves[0].par[i] = static_cast<std::int8_t>(kOutPar[i]);
        c.halves[1].par[i] = static_cast<std::int8_t>(kInPar[i]);
    }
    c.halves[1].backNine = 1;
    ResizeYardTable(c);
    for (int g = 0; g < 2; ++g)
        for (int t = 0; t < 4; ++t)
            for (int h = 0; h < 2; ++h)
                for (int i = 0; i < 9; ++i)
                    c.yardTable[g].tees[t].halves[h].yards[i] =
                        static_cast<std::int16_t>(DictYards(g, t, h, i));
    doc.courses.push_back(c);
    doc.members = {{S("会社"), {S("鈴木 浩二")}}};
    CScore before =
        MakeRound(2024, 4, 1, "青葉カントリー倶楽部",
                  {MakeHalf("ＯＵＴコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, ll::test::Nine(5)),
                   MakeHalf("ＩＮコース", {4, 3, 4, 5, 4, 4, 3, 4, 5}, ll::test::Nine(5))});
    before.green = S("コーライ");
    before.tee = S("バック");
    doc.rounds.push_back(before);
    return doc;
}

// Where a user's keys go: into an open list, else to the focused control.
QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(), key, mods);
}

// Types as the keyboard does: ASCII as keys, the rest as the input method's committed text.
void Type(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 128) {
            QTest::keyClick(KeyTarget(), text[i].toLatin1());
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, 1));
        QApplication::sendEvent(QApplication::focusWidget(), &commit);
    }
}

// Tab until the focus is on target (as a user does, past every list that opens on the way).
bool TabTo(QWidget* target) {
    for (int i = 0; i < 400 && QApplication::focusWidget() && QApplication::focusWidget() != target;
         ++i)
        Key(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

template <class T = QWidget> T* Find(QWidget* root, const QString& name) {
    T* w = root->findChild<T*>(name);
    if (!w) qFatal("no widget %s", qPrintable(name));
    return w;
}

// A name into the focused combo: typed, or picked from its open list with the arrows and
// Enter. Then Tab leaves the field.
void Name(const QString& name, bool typed) {
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(combo);
    if (typed) {
        Type(name);
    } else if (combo->currentText() != name) {
        for (int i = 0; i <= 2 * combo->count() && combo->currentText() != name; ++i)
            Key(Qt::Key_Down);
        QCOMPARE(combo->currentText(), name);
        Key(Qt::Key_Return);
    }
    Key(Qt::Key_Tab);
}

bool Activate(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w) && QApplication::activeWindow() == w;
}

struct CRoundKeys {
    int month, day;
    QString green, tee;
    QString halves[2];
    QString strokes[2]; // nine digits a half
};

// One round from Ctrl+N to OK, every control reached with Tab.
void TypeRound(CSheet* sheet, const CRoundKeys& r, bool typed) {
    QVERIFY(sheet);
    QVERIFY(Activate(sheet));
    Type(QStringLiteral("2024"));
    Key(Qt::Key_Tab);
    Type(QString::number(r.month));
    Key(Qt::Key_Tab);
    Type(QString::number(r.day));
    QVERIFY(TabTo(Find(sheet, QStringLiteral("course"))));
    Name(kCourse, typed);
    QCOMPARE(QApplication::focusWidget(), Find(sheet, QStringLiteral("green")));
    Name(r.green, typed);
    Name(r.tee, typed);
    QCOMPARE(QApplication::focusWidget(), Find(sheet, QStringLiteral("group1")));
    Name(QStringLiteral("会社"), typed);
    Name(QStringLiteral("鈴木 浩二"), typed);
    for (int side = 0; side < 2; ++side) {
        QWidget* page = Find(sheet, QStringLiteral("roundSide%1").arg(side));
        QVERIFY(TabTo(Find(page, QStringLiteral("halfName"))));
        Name(r.halves[side], typed);
        QVERIFY(TabTo(Find(page, QStringLiteral("strokes0_0"))));
        Type(r.strokes[side]); // each score moves on by itself, to the putts at the end
        Type(QStringLiteral("222222222"));
    }
    QVERIFY(TabTo(sheet->OkButton()));
    Key(Qt::Key_Space);
    QVERIFY(!sheet->isVisible());
}

// Runs act on the next modal dialog; one a failed check leaves open is closed, so the test
// ends.
void Drive(std::function<void(QDialog*)> act) {
    OnNextDialog([act](QDialog* dlg) {
        act(dlg);
        if (dlg->isVisible()) dlg->reject();
    });
}

void EnterRound(CAppFixture& f, const CRoundKeys& r, bool typed) {
    bool done = false;
    Drive([&](QDialog* dlg) {
        TypeRound(qobject_cast<CSheet*>(dlg), r, typed);
        done = !QTest::currentTestFailed();
    });
    QVERIFY(Activate(&f.Frame()));
    f.View().setFocus();
    QTest::keyClick(&f.View(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(done);
}

// The next message box, shown as itself, is answered with Enter; its text is kept.
void AnswerNextBox(QString& text) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        timer->stop();
        timer->deleteLater();
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    timer->start();
}

const CRoundKeys kSeason[] = {
    {5, 3, "ベント", "レギュラー", {"ＯＵＴコース", "ＩＮコース"}, {"546554455", "445655346"}},
    // The green the course proposes (the latest round's) kept, another tee, the halves the
    // other way round.
    {5, 17, "ベント", "バック", {"ＩＮコース", "ＯＵＴコース"}, {"545654356", "456554465"}},
    {6, 1, "コーライ", "フロント", {"ＯＵＴコース", "ＩＮコース"}, {"445564455", "535655445"}},
};

// The season entered into a fresh copy of the logbook, saved, as the command-line tool dumps
// it.
QByteArray Season(bool typed) {
    CAppFixture f;
    const QString file = f.Path(QStringLiteral("season.lld"));
    CAppFixture::WriteDataFile(file, Logbook());
    if (!f.Start({file})) return {};
    for (const CRoundKeys& r : kSeason)
        EnterRound(f, r, typed);
    if (QTest::currentTestFailed()) return {};
    if (!Activate(&f.Frame())) return {};
    f.View().setFocus();
    QTest::keyClick(&f.View(), Qt::Key_S, Qt::ControlModifier);
    if (f.Doc().IsModified()) return {};
    QProcess p;
    p.start(QStringLiteral(LL_CLI_PATH), {QStringLiteral("dump"), file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    if (!f.messages.shown.isEmpty()) qWarning() << f.messages.Texts();
    return p.readAllStandardOutput();
}

QJsonArray Ints(const std::array<int, 9>& v) {
    QJsonArray a;
    for (int x : v)
        a.append(x);
    return a;
}

} // namespace

class TypedSeasonTest : public QObject {
    Q_OBJECT
  private slots:
    void aSeasonTypedIsStoredAsIfPickedFromTheLists();
    void noCourseWarningLeavesTheNextKeyWhereItBelongs_data();
    void noCourseWarningLeavesTheNextKeyWhereItBelongs();
    void valuesSetThroughAccessibilityAreTakenAsTyped();
};

void TypedSeasonTest::aSeasonTypedIsStoredAsIfPickedFromTheLists() {
    const QByteArray typed = Season(true);
    QVERIFY(!typed.isEmpty());
    const QByteArray picked = Season(false);
    QVERIFY(!picked.isEmpty());
    QCOMPARE(typed, picked);

    // What the file holds: the dictionary's pars and yardages for every typed green, tee and
    // half, and a dictionary no typed name added to.
    const QJsonObject dump = QJsonDocument::fromJson(typed).object();
    const QJsonArray rounds = dump[QStringLiteral("rounds")].toArray();
    QCOMPARE(rounds.size(), 4);
    const QStringList greens{"ベント", "コーライ"};
    const QStringList tees{"バック", "レギュラー", "フロント", "レディース"};
    const QStringList halves{"ＯＵＴコース", "ＩＮコース"};
    for (int k = 0; k < 3; ++k) {
        const CRoundKeys& keys = kSeason[k];
        const QJsonObject r = rounds[k + 1].toObject();
        QCOMPARE(r[QStringLiteral("course")].toString(), kCourse);
        QCOMPARE(r[QStringLiteral("green")].toString(), keys.green);
        QCOMPARE(r[QStringLiteral("tee")].toString(), keys.tee);
        QCOMPARE(r[QStringLiteral("matches")].toArray()[0].toObject()[QStringLiteral("name")],
                 QJsonValue(QStringLiteral("鈴木 浩二")));
        for (int side = 0; side < 2; ++side) {
            const QJsonObject half = r[QStringLiteral("halves")].toArray()[side].toObject();
            const int h = static_cast<int>(halves.indexOf(keys.halves[side]));
            QCOMPARE(half[QStringLiteral("name")].toString(), keys.halves[side]);
            QCOMPARE(half[QStringLiteral("par")].toArray(), Ints(h == 0 ? kOutPar : kInPar));
            std::array<int, 9> yards{};
            for (int i = 0; i < 9; ++i)
                yards[i] = DictYards(static_cast<int>(greens.indexOf(keys.green)),
                                     static_cast<int>(tees.indexOf(keys.tee)), h, i);
            QCOMPARE(half[QStringLiteral("yards")].toArray(), Ints(yards));
        }
    }
    const QJsonArray courses = dump[QStringLiteral("courses")].toArray();
    QCOMPARE(courses.size(), 2);
    const QJsonObject course = courses[1].toObject();
    QCOMPARE(course[QStringLiteral("greens")].toArray(), QJsonArray::fromStringList(greens));
    QCOMPARE(course[QStringLiteral("tees")].toArray(), QJsonArray::fromStringList(tees));
    QCOMPARE(course[QStringLiteral("halves")].toArray().size(), 2);
}

void TypedSeasonTest::noCourseWarningLeavesTheNextKeyWhereItBelongs_data() {
    QTest::addColumn<QString>("keys"); // before and after the message
    QTest::addColumn<int>("hole1");
    QTest::addColumn<int>("hole2");
    // A complete score moves on: the next key is the next hole's.
    QTest::newRow("5 then 4") << "54" << 5 << 4;
    // "1" may begin a ten: the next key joins it, as it would without the message.
    QTest::newRow("1 then 0") << "10" << 10 << -1;
}

void TypedSeasonTest::noCourseWarningLeavesTheNextKeyWhereItBelongs() {
    QFETCH(QString, keys);
    QFETCH(int, hole1);
    QFETCH(int, hole2);
    CAppFixture f;
    QVERIFY(f.Start());
    f.Doc() = Logbook();
    QString shown;
    bool done = false;
    f.messages.answers = {EMsgAnswer::Yes}; // cancelling the sheet at the end
    Drive([&](QDialog* dlg) {
        auto* sheet = qobject_cast<CSheet*>(dlg);
        QVERIFY(sheet);
        QVERIFY(Activate(sheet));
        QWidget* side = Find(sheet, QStringLiteral("roundSide0"));
        QVERIFY(TabTo(Find(side, QStringLiteral("strokes0_0"))));
        // The message box itself, answered with Enter as the user does.
        CMessages::Handler recorder = CMessages::SetHandler({});
        AnswerNextBox(shown);
        Type(keys.left(1));
        CMessages::SetHandler(std::move(recorder));
        QVERIFY(!shown.isEmpty());
        // The sheet is active again once the box is gone, as the window manager makes it.
        QVERIFY(Activate(sheet));
        Type(keys.mid(1));
        const CScoreHalf& half = sheet->Model().Half(0);
        QCOMPARE(int(half.strokes[0][0]), hole1);
        QCOMPARE(int(half.strokes[0][1]), hole2);
        done = true;
    });
    QVERIFY(Activate(&f.Frame()));
    f.View().setFocus();
    QTest::keyClick(&f.View(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(done);
    QCOMPARE(shown, QStringLiteral("コースを先に入力して下さい。"));
}

void TypedSeasonTest::valuesSetThroughAccessibilityAreTakenAsTyped() {
    CAppFixture f;
    QVERIFY(f.Start());
    f.Doc() = Logbook();
    CScore round = f.Doc().rounds[0];
    round.whs.rating = 720; // rated, so that it has a differential
    round.whs.slope = 130;
    CSheet sheet(*f.app, round, true, &f.Frame());
    sheet.SetDocumentIndex(0);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QWidget* side = Find(&sheet, QStringLiteral("roundSide0"));
    const CScore& r = sheet.Model().round;
    auto* differential = Find<QLabel>(sheet.WhsPage(), QStringLiteral("whsDifferential"));
    const QString differentialBefore = differential->text();

    // Each field set as a screen reader or an automation tool sets it: its text through the
    // accessible interface, by Value or as an editable text replaced whole.
    const struct {
        QWidget* field;
        const char* text;
        bool editable; // through the editable text interface rather than setText(Value)
        std::function<bool()> stored;
    } cases[] = {
        {Find(sheet.WhsPage(), QStringLiteral("whsPcc")), "3.0", false,
         [&] { return r.whs.pcc == 30; }},
        {Find(side, QStringLiteral("strokes0_0")), "7", true,
         [&] { return r.halves[0].strokes[0][0] == 7 && r.totalScore == 92; }},
        {Find(side, QStringLiteral("yards0")), "412", false,
         [&] { return r.halves[0].yards[0] == 412; }},
        {Find(&sheet, QStringLiteral("month")), "3", true,
         [&] { return DateKeyMonth(r.date) == 3; }},
        {Find(&sheet, QStringLiteral("comment")), "雨のち晴れ", false,
         [&] { return r.comment == S("雨のち晴れ"); }},
        {Find<QComboBox>(&sheet, QStringLiteral("tee"))->lineEdit(), "白", true,
         [&] { return r.tee == S("白"); }},
        {Find(sheet.findChild<QWidget*>(QStringLiteral("jgaPage")), QStringLiteral("rating")),
         "70.5", false, [&] { return r.jgaCourseRating == 705; }},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.field);
        QVERIFY(a);
        const QString text = QString::fromUtf8(c.text);
        if (c.editable) {
            QAccessibleEditableTextInterface* e = a->editableTextInterface();
            QVERIFY(e);
            e->replaceText(0, a->text(QAccessible::Value).size(), text);
        } else {
            a->setText(QAccessible::Value, text);
        }
        QCOMPARE(qobject_cast<QLineEdit*>(c.field)->text(), text);
        QVERIFY2(c.stored(), c.text);
    }
    // The PCC is counted in: the round's differential is computed again.
    QVERIFY(differential->text() != differentialBefore);
    // A radio button toggled by a screen reader (no click) is taken as well.
    QAccessibleInterface* self =
        QAccessible::queryAccessibleInterface(Find(&sheet, QStringLiteral("caddie1")));
    QVERIFY(self && self->actionInterface());
    self->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(int(r.caddie), 1);
    QVERIFY(sheet.Model().modified);
}

QTEST_MAIN(TypedSeasonTest)
#include "TypedSeasonTest.moc"
