// The selection dialog through the menu command: every page with every method on a small
// fixture, the kept conditions, the period page's year rule and the settings that follow a
// selection.
#include "app/selection/Select.h"
#include "app/selection/SelectPage.h"
#include "app/shell/Commands.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::Nine;
using ll::test::S;

namespace {

// Rounds (indices in date order):
// 0 2022-01-05 "南", 108;
// 1 2023-07-01 "西 Club" (green コーライ), 85, companion 会社/佐藤, diary "バーディー";
// 2 2024-03-10 "東コース" (green ベント), 78, companion 友人/田中;
// 3 2024-06-01 "東コース" (green コーライ), 92, 友人/田中 only among the other-group
//   entries, comment "ばーでぃー".
CGolfDoc Fixture() {
    CGolfDoc doc;
    // Each round's OUT half has par 4 on nine holes and perHole strokes on each, plus extra on the
    // first hole, and its IN half has perHole on each. The total is therefore 18 * perHole +
    // extra; for b that is 72 + 13 = 85.
    auto round = [](int y, int m, int d, const char* course, int perHole, int extra) {
        std::vector<int> strokes = Nine(perHole);
        strokes[0] += extra;
        return MakeRound(
            y, m, d, course,
            {MakeHalf("ＯＵＴ", Nine(4), strokes), MakeHalf("ＩＮ", Nine(4), Nine(perHole))});
    };
    CScore a = round(2022, 1, 5, "南", 6, 0);       // 54 + 54 = 108
    CScore b = round(2023, 7, 1, "西 Club", 4, 13); // 49 + 36 = 85
    b.green = S("コーライ");
    b.matches[0].group = S("会社");
    b.matches[0].name = S("佐藤");
    b.diary = S("バーディー");
    CScore c = round(2024, 3, 10, "東コース", 4, 6); // 42 + 36 = 78
    c.matches[0].group = S("友人");
    c.matches[0].name = S("田中");
    CScore d = round(2024, 6, 1, "東コース", 5, 2); // 47 + 45 = 92
    d.green = S("コーライ");
    // The companion of round 3 sits in the slot at index 4. The companion page's expected results
    // leave round 3 unmatched, so that slot is one the page does not search.
    d.matches.resize(5);
    d.matches[4].group = S("友人");
    d.matches[4].name = S("田中");
    d.comment = S("ばーでぃー");
    // The round indices in the header comment, ChecksByRound and the expected tables all assume
    // this date order.
    for (const CScore& r : {a, b, c, d})
        doc.InsertRoundByDate(r);
    // This group order sets the order of the member page's group entries, which FillPage walks
    // with two Up presses to reach 友人.
    doc.members = {{S("友人"), {S("田中")}}, {S("会社"), {S("佐藤")}}};
    // This gives the course list an entry 東コース with green ベント, which the kept-conditions test
    // later finds in the green list.
    UpdateCourseFromRound(doc.courses, c);
    return doc;
}

// The document goes through a real data file and is opened as the program's argument. The result
// is whether start-up succeeded.
bool StartWith(CAppFixture& f, const CGolfDoc& doc) {
    const QString path = f.Path("select.lld");
    CAppFixture::WriteDataFile(path, doc);
    return f.Start({path});
}

// Children are found by object name only. When none has that name, a warning naming it is logged
// and null is returned.
template <class T> T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) qWarning("no child %s", name);
    return c;
}

// A button pressed from the keyboard (the space bar on the focused button).
void Press(QAbstractButton* button) {
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
}

// For an editable combo, the text is typed into its line edit. Selecting everything first makes
// the typing replace the old text instead of adding to it.
void TypeInto(QWidget* field, const QString& text) {
    field->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(field)) field = combo->lineEdit();
    qobject_cast<QLineEdit*>(field)->selectAll();
    TypeText(field, text);
}

// Fills the condition of a page as a user would; the last action is Enter or a click on
// "選択(&S)".
void FillPage(CSelect* d, ESelectType type) {
    // Pressing a type button shows that type's page. A failed QVERIFY returns from FillPage only,
    // and the caller's later comparisons then report the failure.
    Press(d->TypeButton(type));
    QWidget* page = d->Page(type);
    QVERIFY(page->isVisible());
    switch (type) {
    case ESelectType::Period: // this year (today 2024-06-15)
        // The period page is the only one here closed by clicking the button. The other pages end
        // with Enter in a field or on a radio button.
        Press(Child<QRadioButton>(page, "thisYear"));
        Press(Child<QPushButton>(d, "ok"));
        break;
    case ESelectType::Course: // typed half-width "東" against the full-width course name
        TypeInto(Child<QComboBox>(page, "course"), QStringLiteral("東"));
        // Rounds 2 and 3, both at 東コース, are expected to match the typed 東, so the course text
        // matches a part of the name.
        QTest::keyClick(Child<QComboBox>(page, "course")->lineEdit(), Qt::Key_Return);
        break;
    case ESelectType::Score:
        // Only round 1 (85) matches; 78, 92 and 108 do not. The score80 choice therefore takes the
        // eighties.
        Press(Child<QRadioButton>(page, "score80"));
        QTest::keyClick(Child<QRadioButton>(page, "score80"), Qt::Key_Return);
        break;
    case ESelectType::Member: { // 友人 / 田中, other groups not searched
        auto* group = Child<QComboBox>(page, "group");
        group->setFocus();
        QTest::keyClick(group, Qt::Key_Up); // the entries: 友人, 会社, (すべてのグループ)
        QTest::keyClick(group, Qt::Key_Up);
        QCOMPARE(group->currentText(), QStringLiteral("友人"));
        TypeInto(Child<QComboBox>(page, "name"), QStringLiteral("田中"));
        QTest::keyClick(Child<QComboBox>(page, "name")->lineEdit(), Qt::Key_Return);
        break;
    }
    case ESelectType::Text:
        // Round 1's diary holds バーディー and round 3's comment holds ばーでぃー, and both are expected to
        // match. Pressing foldKana makes hiragana and katakana equal, and both the diary and the
        // comment are searched. The press assumes the box starts unchecked.
        TypeInto(Child<QLineEdit>(page, "text"), QStringLiteral("バーディー"));
        Press(Child<QCheckBox>(page, "foldKana"));
        QTest::keyClick(Child<QLineEdit>(page, "text"), Qt::Key_Return);
        break;
    }
}

// The list is mapped back to round indices, so the results compare the same however the list is
// sorted. The size 4 is the fixture's round count.
QList<bool> ChecksByRound(CAppFixture& f) {
    QList<bool> out(4);
    for (const CListLine& l : f.app->List().lines)
        out[l.round] = l.checked;
    return out;
}

QList<bool> SelectedByRound(CAppFixture& f) {
    QList<bool> out(4);
    for (const CListLine& l : f.app->List().lines)
        out[l.round] = l.selected;
    return out;
}

} // namespace

// Both enums are registered so they can serve as QTest data columns.
Q_DECLARE_METATYPE(ll::ESelectType)
Q_DECLARE_METATYPE(ll::ESelectMethod)

class SelectionDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void pagesAndMethods_data() {
        QTest::addColumn<ESelectType>("type");
        QTest::addColumn<ESelectMethod>("method");
        QTest::addColumn<QList<bool>>("matches"); // by round index
        // Expected matches by round index. For example, period means this year (2024), so only
        // rounds 2 and 3 match.
        const struct {
            const char* name;
            ESelectType type;
            QList<bool> matches;
        } types[] = {
            {"period", ESelectType::Period, {false, false, true, true}},
            {"course", ESelectType::Course, {false, false, true, true}},
            {"score", ESelectType::Score, {false, true, false, false}},
            {"companion", ESelectType::Member, {false, false, true, false}},
            {"text", ESelectType::Text, {false, true, false, true}},
        };
        const struct {
            const char* name;
            ESelectMethod method;
        } methods[] = {{"all", ESelectMethod::All},
                       {"and", ESelectMethod::And},
                       {"or", ESelectMethod::Or},
                       {"not", ESelectMethod::Not}};
        // Five types times four methods give twenty rows, each named type/method.
        for (const auto& t : types)
            for (const auto& m : methods)
                QTest::newRow(QByteArray(t.name) + "/" + m.name) << t.type << m.method << t.matches;
    }

    void pagesAndMethods() {
        QFETCH(ESelectType, type);
        QFETCH(ESelectMethod, method);
        QFETCH(QList<bool>, matches);
        CAppFixture f;
        QVERIFY(StartWith(f, Fixture()));
        // With SelectSort off, the selection leaves the list order as it was.
        f.app->Settings().setting.selectSort = 0;
        // Checked before: rounds 1 and 2.
        const QList<bool> before{false, true, true, false};
        // The earlier checks are set straight on the list lines, before the dialog opens.
        for (CListLine& l : f.app->List().lines)
            l.checked = before[l.round];

        // The handler runs once the dialog is open. The method is chosen before the page is
        // filled, because filling the page ends the dialog.
        OnNextDialog([&](QDialog* d) {
            Press(static_cast<CSelect*>(d)->MethodButton(method));
            FillPage(static_cast<CSelect*>(d), type);
        });
        QVERIFY(f.Frame().RunCommand(cmd::kSelectCheck));

        QList<bool> checks, selected;
        int count = 0;
        // The expected checks per method: All takes the match, And needs both, Or either, and Not
        // keeps an earlier check only where there is no match. For example, score/Not with before
        // {f,t,t,f} and matches {f,t,f,f} gives {f,f,t,f}.
        for (int i = 0; i < 4; ++i) {
            const bool m = matches[i], was = before[i];
            checks << (method == ESelectMethod::All   ? m
                       : method == ESelectMethod::And ? m && was
                       : method == ESelectMethod::Or  ? m || was
                                                      : was && !m);
            // The rows selected afterwards are the matches themselves, except under And, where
            // only matches that were already checked count. For example, course/And selects round
            // 2 alone, so the count is 1.
            const bool hit = method == ESelectMethod::And ? m && was : m;
            selected << hit;
            count += hit;
        }
        QCOMPARE(ChecksByRound(f), checks);
        QCOMPARE(SelectedByRound(f), selected);
        QCOMPARE(static_cast<int>(f.View().SelectedRows().size()), count);
        // One information message reports the count, or says nothing was found when the count is
        // 0.
        QCOMPARE(f.messages.Texts(),
                 QStringList{count ? QStringLiteral("%1 件のデータが見つかりました。").arg(count)
                                   : QStringLiteral("データが見つかりませんでした。")});
        QCOMPARE(f.messages.shown.front().icon, EMsgIcon::Information);
        QVERIFY(!f.Doc().IsModified()); // "SaveCheck" off
    }

    void everyKeyIsUniqueAndAltSSelects() {
        CAppFixture f;
        QVERIFY(StartWith(f, Fixture()));
        QStringList clashes;
        OnNextDialog([&](QDialog* d) {
            // A failed check closes the dialog, so the command returns and the test ends.
            const auto close = qScopeGuard([d] {
                if (d->isVisible()) d->reject();
            });
            auto* s = static_cast<CSelect*>(d);
            // The window must be active for the Alt mnemonics and focus changes below to reach the
            // dialog.
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            // Each page is shown in turn and its visible mnemonics are checked. The period page
            // comes last, so it is the one showing for the arrow-key check.
            for (ESelectType t : {ESelectType::Course, ESelectType::Score, ESelectType::Member,
                                  ESelectType::Text, ESelectType::Period}) {
                Press(s->TypeButton(t));
                clashes << MnemonicClashes(d);
            }
            // The arrow keys select within a group: Down from "今年" to "昨年".
            auto* thisYear = Child<QRadioButton>(s->Page(ESelectType::Period), "thisYear");
            Press(thisYear);
            QTest::keyClick(thisYear, Qt::Key_Down);
            QVERIFY(!thisYear->isChecked());
            QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("lastYear"));
            QTest::keyClick(d->focusWidget(), Qt::Key_Up);
            QVERIFY(thisYear->isChecked());
            // The key clicks "選択(&S)" the way a click is animated.
            QTest::keyClick(d, Qt::Key_S, Qt::AltModifier);
            // QTRY_VERIFY polls, because the animated click closes the dialog after a delay.
            QTRY_VERIFY(!d->isVisible());
        });
        QVERIFY(f.Frame().RunCommand(cmd::kSelectCheck));
        QCOMPARE(clashes, QStringList());
        // The dialog's defaults, All and this year, give rounds 2 and 3, hence two matches.
        QCOMPARE(f.messages.Texts(), QStringList{"2 件のデータが見つかりました。"});
    }

    void conditionsKeptAndSettingsFollowed() {
        CAppFixture f;
        QVERIFY(StartWith(f, Fixture()));
        // With SaveCheck on, a selection marks the document modified. With SelectSort on, checked
        // lines move to the top.
        f.app->Settings().setting.saveCheck = 1;
        f.app->Settings().setting.selectSort = 1;
        // All checks are cleared, so after Or with 東 exactly rounds 2 and 3 are checked.
        for (CListLine& l : f.app->List().lines)
            l.checked = false;

        // First opening: the period page, this year, January to December.
        OnNextDialog([](QDialog* d) {
            auto* s = static_cast<CSelect*>(d);
            // On first opening the defaults are the period page, All and this year, spanning 2024
            // up to month 12.
            QVERIFY(s->TypeButton(ESelectType::Period)->isChecked());
            QVERIFY(s->MethodButton(ESelectMethod::All)->isChecked());
            QWidget* page = s->Page(ESelectType::Period);
            QVERIFY(Child<QRadioButton>(page, "thisYear")->isChecked());
            QCOMPARE(Child<QSpinBox>(page, "fromYear")->value(), 2024);
            QCOMPARE(Child<QSpinBox>(page, "toMonth")->value(), 12);
            Press(s->MethodButton(ESelectMethod::Or));
            FillPage(s, ESelectType::Course);
        });
        QVERIFY(f.Frame().RunCommand(cmd::kSelectCheck));
        QVERIFY(f.Doc().IsModified()); // "SaveCheck" on
        // "SelectSort": sorted by the first column, the checked lines on top.
        QVERIFY(f.app->List().lines[0].checked && f.app->List().lines[1].checked);
        QVERIFY(!f.app->List().lines[2].checked && !f.app->List().lines[3].checked);

        // The next opening shows the same choice; Cancel changes nothing.
        const QList<bool> checks = ChecksByRound(f);
        // Messages are cleared so the check after Cancel sees only what that opening produced.
        f.messages.Clear();
        OnNextDialog([](QDialog* d) {
            auto* s = static_cast<CSelect*>(d);
            QVERIFY(s->TypeButton(ESelectType::Course)->isChecked());
            QVERIFY(s->MethodButton(ESelectMethod::Or)->isChecked());
            // The course text comes back as typed (東), not as a completed course name.
            QCOMPARE(Child<QComboBox>(s->Page(ESelectType::Course), "course")->currentText(),
                     QStringLiteral("東"));
            QCOMPARE(Child<QComboBox>(s->Page(ESelectType::Course), "green")->currentText(),
                     QStringLiteral("(すべてのグリーン)"));
            // The course's own lists follow the chosen course.
            auto* course = Child<QComboBox>(s->Page(ESelectType::Course), "course");
            // Choosing the full name refills the green list from that course's record. ベント is
            // there because of UpdateCourseFromRound in Fixture, and the all-greens entry stays
            // last.
            course->setCurrentIndex(course->findText(QStringLiteral("東コース")));
            auto* green = Child<QComboBox>(s->Page(ESelectType::Course), "green");
            QCOMPARE(green->itemText(green->count() - 1), QStringLiteral("(すべてのグリーン)"));
            QVERIFY(green->findText(QStringLiteral("ベント")) >= 0);
            // Escape cancels: no message, and the checks stay as saved above.
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(f.Frame().RunCommand(cmd::kSelectCheck));
        QVERIFY(f.messages.Texts().isEmpty());
        QCOMPARE(ChecksByRound(f), checks);
    }

    void yearChangeInJanuaryMeansLastYear() {
        CAppFixture f;
        // Today is set in January, the case the year-change rule covers.
        f.today = {2025, 1, 15};
        QVERIFY(StartWith(f, Fixture()));
        // With imeAuto on, fields are given or denied the input method by their kind, as checked
        // below.
        f.app->Settings().setting.imeAuto = 1;
        OnNextDialog([](QDialog* d) {
            auto* s = static_cast<CSelect*>(d);
            QWidget* page = s->Page(ESelectType::Period);
            // Number fields without the input method, text fields with it.
            QVERIFY(!Child<QSpinBox>(page, "fromYear")->testAttribute(Qt::WA_InputMethodEnabled));
            QVERIFY(Child<QLineEdit>(s->Page(ESelectType::Text), "text")
                        ->testAttribute(Qt::WA_InputMethodEnabled));
            // Without the year change, this year is the calendar year, 2025.
            QCOMPARE(Child<QSpinBox>(page, "fromYear")->value(), 2025);
            Child<QCheckBox>(page, "yearChange")->setFocus();
            // Checking yearChange makes this year mean the previous year in January: this year
            // stays chosen, but both years become 2024.
            QTest::keyClick(Child<QCheckBox>(page, "yearChange"), Qt::Key_Space);
            QVERIFY(Child<QRadioButton>(page, "thisYear")->isChecked());
            QCOMPARE(Child<QSpinBox>(page, "fromYear")->value(), 2024);
            QCOMPARE(Child<QSpinBox>(page, "toYear")->value(), 2024);
            // A typed month makes it a range of one's own.
            auto* to = Child<QSpinBox>(page, "toMonth");
            to->setFocus();
            // Selecting the spin box text first makes the typed 3 replace the 12.
            to->selectAll();
            QTest::keyClicks(to, QStringLiteral("3"));
            QVERIFY(Child<QRadioButton>(page, "specified")->isChecked());
            QTest::keyClick(to, Qt::Key_Return);
        });
        // A range ending in March 2024 holds round 2 (2024-03-10) but not round 3 (2024-06-01), so
        // there is one match.
        QVERIFY(f.Frame().RunCommand(cmd::kSelectCheck));
        // The year-change choice is kept in the settings, and the program's current year follows
        // it.
        QCOMPARE(f.app->Settings().setting.yearChange, 1);
        QCOMPARE(f.app->CurrentYear(), 2024);
        QCOMPARE(f.messages.Texts(), QStringList{"1 件のデータが見つかりました。"});
    }
};

QTEST_MAIN(SelectionDialogTest)
#include "SelectionDialogTest.moc"
