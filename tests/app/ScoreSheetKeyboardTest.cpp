// The score sheet without traps, driven by keys as a user types: characters CP932 cannot hold,
// layout switches, lists that open by themselves, the opponent dialog, the no-course warning,
// and the keyboard (Tab out of open lists, the page keys, radio arrows, the year selected on
// opening, one key per control), with the names and comments shown from their start.
#include "app/entry/EntryControls.h"
#include "app/entry/Sheet.h"
#include "app/entry/SheetPages.h"
#include "app/shell/QtText.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::Nine;
using ll::test::S;

namespace {

template <class T = QWidget> T* Find(QWidget* root, const QString& name) {
    T* w = root->findChild<T*>(name);
    if (!w) qFatal("no widget %s", qPrintable(name));
    return w;
}

bool Activate(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w) && QApplication::activeWindow() == w;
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
        const QChar c = text[i];
        if (c.unicode() < 128) {
            QTest::keyClick(KeyTarget(), c.toLatin1());
            continue;
        }
        const qsizetype n = c.isHighSurrogate() ? 2 : 1;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, n));
        QApplication::sendEvent(QApplication::focusWidget(), &commit);
        i += n - 1;
    }
}

// Drives the next modal dialog; one a failed check leaves open is closed, so the test ends.
void Drive(std::function<void(QDialog*)> act) {
    OnNextDialog([act](QDialog* dlg) {
        act(dlg);
        if (dlg->isVisible()) dlg->reject();
    });
}

void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
}

// Course "東倶楽部" in the dictionary (greens ベント, コーライ; the four default tees; halves
// ＯＵＴコース and ＩＮコース with pars and, for ベント/レギュラー, yardages), the group 会社
// with one name, and one complete round on the course.
CGolfDoc Doc() {
    CGolfDoc doc;
    CCourse c = DefaultCourse(S("東倶楽部"));
    c.halves[0].par = {4, 4, 3, 5, 4, 4, 3, 5, 4};
    c.halves[1].par = {4, 3, 4, 5, 4, 4, 3, 4, 5};
    ResizeYardTable(c);
    for (int i = 0; i < 9; ++i) {
        c.yardTable[0].tees[1].halves[0].yards[i] = static_cast<std::int16_t>(350 + i);
        c.yardTable[0].tees[1].halves[1].yards[i] = static_cast<std::int16_t>(360 + i);
    }
    doc.courses.push_back(c);
    doc.members = {{S("会社"), {S("鈴木 浩二")}}};
    doc.rounds.push_back(MakeRound(2024, 5, 1, "東倶楽部",
                                   {MakeHalf("ＯＵＴコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(5)),
                                    MakeHalf("ＩＮコース", {4, 3, 4, 5, 4, 4, 3, 4, 5}, Nine(4))}));
    return doc;
}

struct CSheetRun {
    CAppFixture f;
    std::unique_ptr<CSheet> sheet;

    // A sheet on round (a new one when none), the settings changed by setup first.
    explicit CSheetRun(std::optional<CScore> round = std::nullopt,
                       std::function<void(CSettings&)> setup = {}) {
        if (!f.Start()) qFatal("no start");
        f.Doc() = Doc();
        if (setup) setup(f.app->Settings());
        const bool correcting = round.has_value();
        sheet = std::make_unique<CSheet>(*f.app, round ? *round : CScore::NewRound(f.today),
                                         correcting, &f.Frame());
        sheet->show();
        if (!Activate(sheet.get())) qFatal("sheet not active");
    }
    CSheet& S() { return *sheet; }
    // Shows the tab that holds the widget of this name.
    void ShowPage(const QString& objectName) {
        QWidget* w = Find(sheet.get(), objectName);
        QTabWidget* tabs = sheet->Tabs();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i) == w || tabs->widget(i)->isAncestorOf(w)) tabs->setCurrentIndex(i);
    }
};

// No list of the sheet is open.
bool NoListOpen(CSheet& sheet) {
    for (auto* c : sheet.findChildren<CComboDrop*>())
        if (c->ListOpen()) return false;
    return QApplication::activePopupWidget() == nullptr;
}

} // namespace

class ScoreSheetKeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void refusedCharacterLeavesTheFieldAndTheSheetAsTheyWere_data();
    void refusedCharacterLeavesTheFieldAndTheSheetAsTheyWere();
    void layoutSwitchesOpenNoListAndChangeNothing();
    void openListHighlightsTheFieldsEntryAndChoosesNothingByItself();
    void opponentNameIsLeftToTheUser();
    void noCourseWarningComesOnceUntilAHalfIsNamed();
    void tabLeavesAnOpenList();
    void pageKeysSwitchPagesWhereverTheFocusIs();
    void radioButtonsSelectWithTheArrows();
    void openingSelectsTheYear();
    void everyPageHasKeysOfItsOwn();
    void namesAndCommentsShowFromTheirStart();
    void totalsShowTheirWholeValueAndNoPageLeavesABand();
    void thirdHalfIsCheckedWhateverTheLayout();
};

void ScoreSheetKeyboardTest::refusedCharacterLeavesTheFieldAndTheSheetAsTheyWere_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::newRow("comment") << ""
                             << "comment";
    QTest::newRow("companion") << ""
                               << "name1";
    QTest::newRow("caddie") << "infoPage"
                            << "caddieName";
    QTest::newRow("club") << "clubPage"
                          << "club0";
    QTest::newRow("hole comment") << "roundSide0"
                                  << "comment3";
    QTest::newRow("diary") << "diaryPage"
                           << "diary";
}

void ScoreSheetKeyboardTest::refusedCharacterLeavesTheFieldAndTheSheetAsTheyWere() {
    QFETCH(QString, page);
    QFETCH(QString, field);
    CSheetRun run;
    CSheet& sheet = run.S();
    if (!page.isEmpty()) run.ShowPage(page);
    QWidget* w = Find(&sheet, field);
    w->setFocus(Qt::TabFocusReason);
    auto text = [w] {
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
        return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
    };
    auto stored = [&sheet, field] {
        const CScore& r = sheet.Model().round;
        const std::map<QString, std::string> values = {{"comment", r.comment},
                                                       {"name1", r.matches[0].name},
                                                       {"caddieName", r.caddieName},
                                                       {"club0", r.clubDriver},
                                                       {"comment3", r.halves[0].comments[3]},
                                                       {"diary", r.diary}};
        return FromSjis(values.at(field));
    };
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(QString());
    Type(QStringLiteral("山"));
    Type(QStringLiteral("\U00020BB7")); // 𠮷
    Type(QStringLiteral("田"));
    QCOMPARE(text(), QStringLiteral("山田"));
    QCOMPARE(run.f.messages.shown.size(), 1);
    QVERIFY(run.f.messages.shown[0].text.startsWith(QStringLiteral("「\U00020BB7」")));
    // A paste keeps all but the refused character and names it.
    Paste(QStringLiteral("太\U0001F600郎"));
    QCOMPARE(text(), QStringLiteral("山田太郎"));
    QCOMPARE(run.f.messages.shown.size(), 2);
    QVERIFY(run.f.messages.shown[1].text.startsWith(QStringLiteral("「\U0001F600」")));
    QCOMPARE(stored(), QStringLiteral("山田太郎"));
    QVERIFY(sheet.isVisible());
}

void ScoreSheetKeyboardTest::layoutSwitchesOpenNoListAndChangeNothing() {
    const CScore round = Doc().rounds[0];
    CSheetRun run(round, [](CSettings& s) { s.setting.sheetMode = 0; });
    CSheet& sheet = run.S();
    const int roundHeight = sheet.height();
    auto* details =
        Find<QPushButton>(Find(&sheet, QStringLiteral("roundPage")), QStringLiteral("modeButton"));
    details->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Space); // "詳細"
    QCOMPARE(sheet.Tabs()->tabText(0), QStringLiteral("Front 9"));
    QVERIFY(NoListOpen(sheet));
    // The focus is on "簡易" of the page now shown, ready to switch back.
    QCOMPARE(QApplication::focusWidget(),
             Find(Find(&sheet, QStringLiteral("detailPage0")), QStringLiteral("modeButton")));
    Key(Qt::Key_Space); // "簡易"
    QCOMPARE(sheet.Tabs()->tabText(0), QStringLiteral("Round"));
    QVERIFY(NoListOpen(sheet));
    // The sheet takes the size of the round layout again: no empty band.
    QCOMPARE(sheet.height(), roundHeight);
    // Enter is the sheet's OK; the round is handed back as it came.
    Key(Qt::Key_Return);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QVERIFY(sheet.Round() == round);
    QCOMPARE(run.f.messages.Texts(), QStringList());
}

void ScoreSheetKeyboardTest::openListHighlightsTheFieldsEntryAndChoosesNothingByItself() {
    CSheetRun run;
    CSheet& sheet = run.S();
    // The course from its list: its latest round's green and tee come with it.
    Find(&sheet, QStringLiteral("course"))->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    QCOMPARE(sheet.Model().round.tee, S("レギュラー"));
    auto* side = Find(&sheet, QStringLiteral("roundSide0"));
    Find(side, QStringLiteral("halfName"))->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    auto* yards = Find<QLineEdit>(side, QStringLiteral("yards0"));
    QCOMPARE(yards->text(), QStringLiteral("350"));
    yards->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("412")); // typed over the dictionary's yardage
    QCOMPARE(sheet.Model().Half(0).yards[0], 412);

    // Tab from the green to the tee: its list opens on "レギュラー", highlighted.
    auto* tee = Find<QComboBox>(&sheet, QStringLiteral("tee"));
    Find(&sheet, QStringLiteral("green"))->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tee);
    QAbstractItemView* list = tee->completer()->popup();
    QVERIFY(list->isVisible());
    QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("レギュラー"));
    // Enter closes the list and keeps the tee; nothing is chosen, so the yardage stays.
    Key(Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(tee->currentText(), QStringLiteral("レギュラー"));
    Key(Qt::Key_Tab);
    QCOMPARE(sheet.Model().round.tee, S("レギュラー"));
    QCOMPARE(sheet.Model().Half(0).yards[0], 412);

    // A typed tee no entry equals: nothing highlighted, Enter keeps it.
    tee->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("白"));
    QVERIFY(list->isVisible());
    QVERIFY(!list->currentIndex().isValid());
    Key(Qt::Key_Return);
    QCOMPARE(tee->currentText(), QStringLiteral("白"));
    QCOMPARE(sheet.Model().round.tee, S("白"));
    QCOMPARE(run.f.messages.Texts(), QStringList());
}

void ScoreSheetKeyboardTest::opponentNameIsLeftToTheUser() {
    CSheetRun run;
    CSheet& sheet = run.S();
    run.ShowPage(QStringLiteral("matchPage"));
    bool ran = false;
    Drive([&](QDialog* dlg) {
        QVERIFY(Activate(dlg));
        // The dialog opens on the group; the name list opens after it, and Tab leaves it
        // empty.
        QCOMPARE(dlg->focusWidget(), Find(dlg, QStringLiteral("group")));
        Find(dlg, QStringLiteral("group"))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("会社"));
        Key(Qt::Key_Tab);
        auto* name = Find<QComboBox>(dlg, QStringLiteral("name"));
        QCOMPARE(QApplication::focusWidget(), name);
        QVERIFY(name->completer()->popup()->isVisible());
        Key(Qt::Key_Tab);
        QCOMPARE(name->currentText(), QString());
        Key(Qt::Key_Return); // OK
        QVERIFY(dlg->isVisible());
        QCOMPARE(run.f.messages.Texts(), QStringList{"名前を入力して下さい。"});
        QCOMPARE(QApplication::focusWidget(), name);
        ran = true;
    });
    QTest::mouseClick(Find<QPushButton>(&sheet, QStringLiteral("matchAdd")), Qt::LeftButton);
    QVERIFY(ran);
    QCOMPARE(sheet.Model().round.matches.size(), std::size_t{3});
}

void ScoreSheetKeyboardTest::noCourseWarningComesOnceUntilAHalfIsNamed() {
    CSheetRun run;
    CSheet& sheet = run.S();
    auto* front = Find(&sheet, QStringLiteral("roundSide0"));
    auto* back = Find(&sheet, QStringLiteral("roundSide1"));
    Find(back, QStringLiteral("strokes0_0"))->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 9; ++i)
        Type(QStringLiteral("5"));
    const QStringList once{"コースを先に入力して下さい。"};
    QCOMPARE(run.f.messages.Texts(), once);
    QCOMPARE(sheet.Model().Half(1).strokesTotal[0], 45);
    Find(back, QStringLiteral("halfName"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("ＩＮ"));
    Find(front, QStringLiteral("strokes0_0"))->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("4"));
    Type(QStringLiteral("4"));
    QCOMPARE(run.f.messages.Texts(), once + once);
    QVERIFY(sheet.isVisible());
}

void ScoreSheetKeyboardTest::tabLeavesAnOpenList() {
    CSheetRun run;
    CSheet& sheet = run.S();
    auto* course = Find<QComboBox>(&sheet, QStringLiteral("course"));
    auto* green = Find<QComboBox>(&sheet, QStringLiteral("green"));
    course->setFocus(Qt::TabFocusReason);
    QVERIFY(course->completer()->popup()->isVisible());
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), green);
    QVERIFY(!course->completer()->popup()->isVisible());
    QVERIFY(green->completer()->popup()->isVisible());
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), course);
    QCOMPARE(course->currentText(), QString());
    QCOMPARE(green->currentText(), QString());
    // The weather list (no text to type) is left the same way, keeping its entry.
    auto* weather = Find<QComboBox>(&sheet, QStringLiteral("weather"));
    weather->setFocus(Qt::TabFocusReason);
    QVERIFY(weather->view()->isVisible());
    Key(Qt::Key_Down);
    Key(Qt::Key_Tab);
    QVERIFY(!weather->view()->isVisible());
    QCOMPARE(weather->currentIndex(), 0);
    // On to the wind, whose list opens in turn.
    QVERIFY(Find<QComboBox>(&sheet, QStringLiteral("wind"))->view()->isVisible());
}

void ScoreSheetKeyboardTest::pageKeysSwitchPagesWhereverTheFocusIs() {
    CSheetRun run(Doc().rounds[0], [](CSettings& s) { s.setting.sheetMode = 0; });
    CSheet& sheet = run.S();
    QTabWidget* tabs = sheet.Tabs();
    const int n = tabs->count();
    const struct {
        const char* page; // where the focus is ("" the header)
        const char* field;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int step;
    } cases[] = {
        {"", "comment", Qt::Key_Tab, Qt::ControlModifier, 1},
        {"", "course", Qt::Key_PageDown, Qt::ControlModifier, 1}, // its list open
        {"jgaPage", "front", Qt::Key_PageDown, Qt::ControlModifier, 1},
        {"jgaPage", "back", Qt::Key_PageUp, Qt::ControlModifier, -1},
        {"diaryPage", "diary", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {"roundPage", "strokes0_4", Qt::Key_PageUp, Qt::ControlModifier, -1},
        {"clubPage", "club0", Qt::Key_Tab, Qt::ControlModifier, 1},
    };
    const CScore before = sheet.Model().round;
    for (const auto& c : cases) {
        if (*c.page) tabs->setCurrentWidget(Find(&sheet, QString::fromLatin1(c.page)));
        const int at = tabs->currentIndex();
        QWidget* page = *c.page ? Find(&sheet, QString::fromLatin1(c.page)) : &sheet;
        Find(page, QString::fromLatin1(c.field))->setFocus(Qt::TabFocusReason);
        Key(c.key, c.mods);
        QVERIFY2(tabs->currentIndex() == (at + c.step + n) % n, c.field);
        QVERIFY2(NoListOpen(sheet), c.field);
    }
    // The JGA halves are plain drop-downs: the focus opens nothing, and the page keys never
    // changed them.
    tabs->setCurrentWidget(Find(&sheet, QStringLiteral("jgaPage")));
    Find(&sheet, QStringLiteral("jgaPage"))
        ->findChild<QComboBox*>("front")
        ->setFocus(Qt::TabFocusReason);
    QVERIFY(NoListOpen(sheet));
    QVERIFY(sheet.Model().round == before);
}

void ScoreSheetKeyboardTest::radioButtonsSelectWithTheArrows() {
    CSheetRun run;
    CSheet& sheet = run.S();
    run.ShowPage(QStringLiteral("infoPage"));
    auto* unknown = Find<QRadioButton>(&sheet, QStringLiteral("caddie255"));
    unknown->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Left);
    QVERIFY(Find<QRadioButton>(&sheet, QStringLiteral("caddie1"))->isChecked());
    QCOMPARE(int(sheet.Model().round.caddie), 1);
    Key(Qt::Key_Up);
    QCOMPARE(int(sheet.Model().round.caddie), 0);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    QVERIFY(unknown->isChecked());
    QCOMPARE(int(sheet.Model().round.caddie), 255);
}

void ScoreSheetKeyboardTest::openingSelectsTheYear() {
    CSheetRun run;
    CSheet& sheet = run.S();
    auto* year = Find<QLineEdit>(&sheet, QStringLiteral("year"));
    QCOMPARE(QApplication::focusWidget(), year);
    QCOMPARE(year->selectedText(), QStringLiteral("2024"));
    Type(QStringLiteral("2025"));
    QCOMPARE(year->text(), QStringLiteral("2025"));
    QCOMPARE(DateKeyYear(sheet.Model().round.date), 2025);
}

void ScoreSheetKeyboardTest::everyPageHasKeysOfItsOwn() {
    for (int mode : {0, 1}) {
        CSheetRun run(std::nullopt, [mode](CSettings& s) { s.setting.sheetMode = mode; });
        CSheet& sheet = run.S();
        for (int tab = 0; tab < sheet.Tabs()->count(); ++tab) {
            sheet.Tabs()->setCurrentIndex(tab);
            QVERIFY2(
                MnemonicClashes(&sheet).isEmpty(),
                qPrintable(sheet.Tabs()->tabText(tab) + ": " + MnemonicClashes(&sheet).join(", ")));
        }
        CSheetMatchScore opponent(sheet, CScoreMatch(), 3, &sheet);
        opponent.show();
        QCOMPARE(MnemonicClashes(&opponent), QStringList());
    }
}

void ScoreSheetKeyboardTest::namesAndCommentsShowFromTheirStart() {
    CScore round = Doc().rounds[0];
    const QString name = QStringLiteral("寿限無寿限無五劫の擦り切れ海砂利水魚の水行末");
    const QString comment = QStringLiteral("左の林から出して三打目でグリーン");
    round.matches[0].group = S("会社");
    round.matches[0].name = ToSjis(name).value();
    round.halves[0].comments[1] = ToSjis(comment).value();
    CSheetRun run(round, [](CSettings& s) { s.setting.sheetMode = 0; });
    CSheet& sheet = run.S();
    auto* field = Find<QComboBox>(&sheet, QStringLiteral("name1"));
    QCOMPARE(field->lineEdit()->cursorPosition(), 0);
    QCOMPARE(field->toolTip(), name);
    auto* shown = Find<QLineEdit>(&sheet, QStringLiteral("companionShown1"));
    QCOMPARE(shown->text(), name);
    QCOMPARE(shown->cursorPosition(), 0);
    QCOMPARE(shown->toolTip(), name);
    auto* side = Find(&sheet, QStringLiteral("roundSide0"));
    auto* cell = Find<QLineEdit>(side, QStringLiteral("comment1"));
    QCOMPARE(cell->cursorPosition(), 0);
    QCOMPARE(cell->toolTip(), comment);
    QCOMPARE(
        Find<QLabel>(Find(&sheet, QStringLiteral("detailPage0")), QStringLiteral("companionName1"))
            ->toolTip(),
        name);
    // The totals' heading stands over the totals.
    QLabel* heading = nullptr;
    for (QLabel* l : side->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("計")) heading = l;
    QVERIFY(heading);
    const QRect totals = Find(side, QStringLiteral("parTotal"))->geometry();
    QCOMPARE(heading->geometry().center().x(), totals.center().x());
}

void ScoreSheetKeyboardTest::totalsShowTheirWholeValueAndNoPageLeavesABand() {
    CScore round = Doc().rounds[0];
    for (auto& h : round.halves) {
        h.yards.fill(999);
        h.UpdateYardsTotal();
    }
    round.RecomputeTotals();
    CSheetRun run(round, [](CSettings& s) { s.setting.sheetMode = 0; });
    CSheet& sheet = run.S();
    // As small as the sheet can be made.
    sheet.resize(sheet.minimumSizeHint());
    sheet.layout()->activate();
    auto* yards = Find<QLineEdit>(&sheet, QStringLiteral("totalYards"));
    QCOMPARE(yards->text(), QStringLiteral("17982"));
    for (const char* name : {"player", "totalScore", "totalPutts", "totalPar", "totalYards",
                             "parOnRate", "recoveryRate", "fairwayKeepRate", "sandSaveRate"}) {
        auto* e = Find<QLineEdit>(&sheet, QString::fromLatin1(name));
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
        const int room =
            e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - 2 * 2;
        QVERIFY2(e->fontMetrics().horizontalAdvance(e->text()) <= room, name);
    }
    QCOMPARE(Find<QLineEdit>(&sheet, QStringLiteral("player"))->cursorPosition(), 0);
    // The round page is the tallest of the pages it is shown with: no page makes it taller
    // than it needs and leaves an empty band under its rows.
    QWidget* roundPage = Find(&sheet, QStringLiteral("roundPage"));
    for (int tab = 0; tab < sheet.Tabs()->count(); ++tab)
        QVERIFY2(sheet.Tabs()->widget(tab)->sizeHint().height() <= roundPage->sizeHint().height(),
                 qPrintable(sheet.Tabs()->tabText(tab)));
}

void ScoreSheetKeyboardTest::thirdHalfIsCheckedWhateverTheLayout() {
    CScore round = Doc().rounds[0];
    round.halves.push_back(MakeHalf("ＯＵＴコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(6)));
    round.RecomputeTotals();
    CSheetRun run(round, [](CSettings& s) { s.setting.sheetMode = 1; });
    CSheet& sheet = run.S();
    // Extra 9's first par cleared on its page, then back to the round page and OK.
    run.ShowPage(QStringLiteral("detailPage2"));
    auto* par =
        Find<QLineEdit>(Find(&sheet, QStringLiteral("detailPage2")), QStringLiteral("par0"));
    par->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Backspace);
    QTest::mouseClick(Find<QPushButton>(Find(&sheet, QStringLiteral("detailPage2")),
                                        QStringLiteral("modeButton")),
                      Qt::LeftButton);
    QCOMPARE(sheet.Tabs()->tabText(0), QStringLiteral("Round"));
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    // Refused, on the page where it can be mended.
    QVERIFY(sheet.isVisible());
    QCOMPARE(run.f.messages.Texts(), QStringList{"Parを入力して下さい。"});
    QCOMPARE(sheet.Tabs()->currentWidget(), Find(&sheet, QStringLiteral("detailPage2")));
    QCOMPARE(QApplication::focusWidget(), par);
}

QTEST_MAIN(ScoreSheetKeyboardTest)
#include "ScoreSheetKeyboardTest.moc"
