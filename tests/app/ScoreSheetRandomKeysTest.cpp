// A hunt for traps in the score sheet: seeded random key presses (digits, letters, Japanese
// text, characters CP932 cannot hold, Tab, Enter, Escape, arrows, Space, mnemonics, page and
// layout switches) over sheets opened for new rounds and for corrections, through the main
// window's commands, each with the entry settings drawn anew and ended by the keys themselves
// or, once its keys are spent, by OK or by a confirmed cancel. After every key the program must be
// alive, no list of a hidden control may be open, and the document must be as it was (the sheet
// works on a copy); a sheet cancelled leaves the document byte for byte unchanged, and every round
// an OK stores passes the core's consistency checks.
//
// LL_KEYS sets the number of keys (a quick run by default), LL_KEYS_SEED replays a seed; the
// seed is printed at the start and with any failure.
#include "app/entry/EntryControls.h"
#include "app/entry/Sheet.h"
#include "app/shell/Commands.h"
#include "app/shell/PrinterDialogs.h"
#include "core/datafile/DataFile.h"
#include "core/entry/RoundConsistency.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>

#include <functional>
#include <random>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeHalf;
using ll::test::MakeRound;
using ll::test::Nine;
using ll::test::S;

namespace {

long EnvNumber(const char* name, long fallback) {
    bool ok = false;
    const long v = qEnvironmentVariable(name).toLong(&ok);
    return ok ? v : fallback;
}

// A course in the dictionary with pars and yardages, two groups, clubs, and rounds on it (one
// with three halves and companions) to correct.
CGolfDoc Fixture() {
    CGolfDoc doc;
    CCourse c = DefaultCourse(S("東倶楽部"));
    c.halves[0].par = {4, 4, 3, 5, 4, 4, 3, 5, 4};
    c.halves[1].par = {4, 3, 4, 5, 4, 4, 3, 4, 5};
    c.halves.push_back(c.halves[0]);
    c.halves[2].name = S("東コース");
    ResizeYardTable(c);
    for (int i = 0; i < 9; ++i)
        for (int h = 0; h < 3; ++h)
            c.yardTable[0].tees[1].halves[h].yards[i] = static_cast<std::int16_t>(340 + i + h);
    doc.courses.push_back(c);
    doc.members = {{S("会社"), {S("鈴木 浩二"), S("佐藤")}}, {S("友人"), {S("田中")}}};
    doc.clubs.lists[0] = {S("ビッグ")};
    CScore a = MakeRound(2024, 4, 1, "東倶楽部",
                         {MakeHalf("ＯＵＴコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(5), Nine(2)),
                          MakeHalf("ＩＮコース", {4, 3, 4, 5, 4, 4, 3, 4, 5}, Nine(4), Nine(2))});
    a.matches[0].group = S("会社");
    a.matches[0].name = S("佐藤");
    a.matches[0].total = 88;
    CScore b = MakeRound(2024, 5, 3, "東倶楽部",
                         {MakeHalf("ＩＮコース", {4, 3, 4, 5, 4, 4, 3, 4, 5}, Nine(6)),
                          MakeHalf("ＯＵＴコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(5)),
                          MakeHalf("東コース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(4))});
    b.comment = S("三つのハーフ");
    b.clubDriver = S("ビッグ");
    for (const CScore& r : {a, b})
        doc.InsertRoundByDate(r);
    for (const CScore& r : doc.rounds)
        doc.AddRoundToDictionaries(r);
    return doc;
}

// One key of a user: what it is, and where it goes.
class CKeys {
  public:
    CKeys(std::mt19937& rng, CMessageRecorder& messages) : rng_(rng), messages_(messages) {}

    // Presses one key on top, the modal window in front (or the list open over it).
    void Press(QWidget* top, CSheet* sheet) {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* target = popup ? (popup->focusWidget() ? popup->focusWidget() : popup)
                                : (top->focusWidget() ? top->focusWidget() : top);
        // The next question (cancel, delete) is answered either way.
        messages_.answers = {Pick(4) == 0 ? EMsgAnswer::Yes : EMsgAnswer::No};
        static const char* const kJapanese[] = {"東",     "ＯＵＴコース", "会社", "鈴木 浩二",
                                                "ベント", "レギュラー",   "晴れ", "ｷｬﾃﾞｨ",
                                                "あ",     "１２"};
        static const char* const kRefused[] = {"\U0001F600", "\U00020BB7", "\u0E01"};
        const int roll = Pick(1000);
        if (roll < 330) {
            Click(target, static_cast<Qt::Key>(Qt::Key_0 + Pick(10)));
        } else if (roll < 420) {
            Click(target, static_cast<Qt::Key>(Qt::Key_A + Pick(26)));
        } else if (roll < 500) {
            Commit(top, QString::fromUtf8(kJapanese[Pick(std::size(kJapanese))]));
        } else if (roll < 510) {
            Commit(top, QString::fromUtf8(kRefused[Pick(std::size(kRefused))]));
        } else if (roll < 610) {
            Click(target, Qt::Key_Tab);
        } else if (roll < 650) {
            Click(target, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (roll < 690) {
            Click(target, Qt::Key_Return);
        } else if (roll < 697) {
            Click(target, Qt::Key_Escape);
        } else if (roll < 790) {
            static const Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
            Click(target, arrows[Pick(4)]);
        } else if (roll < 830) {
            Click(target, Qt::Key_Space);
        } else if (roll < 860) {
            Click(target, Qt::Key_Backspace);
        } else if (roll < 870) {
            Click(target, Qt::Key_Minus);
        } else if (roll < 910) {
            static const Qt::Key pages[] = {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_PageDown,
                                            Qt::Key_PageUp};
            const int k = Pick(4);
            Click(target, pages[k],
                  k == 1 ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        } else if (roll < 925) {
            // The layout switch, clicked; with a list open the click first closes it.
            if (popup || top != sheet) {
                Click(target, Qt::Key_Escape);
            } else {
                for (auto* b : sheet->findChildren<QPushButton*>(QStringLiteral("modeButton")))
                    if (b->isVisible()) {
                        QTest::mouseClick(b, Qt::LeftButton);
                        break;
                    }
            }
        } else if (roll < 945) {
            Click(target, static_cast<Qt::Key>(Qt::Key_A + Pick(26)), Qt::AltModifier);
        } else if (roll < 960) {
            Jump(top, popup);
        } else if (roll < 980) {
            // The list key: F4, or Alt+Down.
            if (Pick(2))
                Click(target, Qt::Key_F4);
            else
                Click(target, Qt::Key_Down, Qt::AltModifier);
        } else {
            Click(target, Qt::Key_Delete);
        }
    }

    // A click into a field of the window (a list open over it closes first, as it would).
    void Jump(QWidget* top, QWidget* popup) {
        if (popup) {
            Click(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
            return;
        }
        QList<QWidget*> fields;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                               w->inherits("QPlainTextEdit") || w->inherits("QRadioButton") ||
                               w->inherits("QCheckBox") || w->inherits("ll::app::CMarkButton");
            if (field && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) &&
                !qobject_cast<QComboBox*>(w->parentWidget()))
                fields << w;
        }
        if (!fields.isEmpty()) QTest::mouseClick(fields[Pick(fields.size())], Qt::LeftButton);
    }

  private:
    int Pick(std::size_t n) { return static_cast<int>(rng_() % n); }
    static void Click(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(w, key, mods);
    }
    // Japanese text reaches the focused control as the input method's committed text.
    static void Commit(QWidget* top, const QString& text) {
        QWidget* to = top->focusWidget() ? top->focusWidget() : top;
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(to, &commit);
    }

    std::mt19937& rng_;
    CMessageRecorder& messages_;
};

// What must hold after every key while a sheet is open.
std::optional<QString> Broken(CSheet& sheet, const std::string& document, CGolfDoc& doc) {
    for (auto* c : sheet.findChildren<CComboDrop*>())
        if (c->ListOpen() && !c->isVisible())
            return QStringLiteral("the list of the hidden %1 is open").arg(c->objectName());
    if (QWidget* f = sheet.focusWidget(); f && sheet.isVisible() && !f->isVisible())
        return QStringLiteral("the hidden %1 has the focus").arg(f->objectName());
    if (sheet.Model().round.halves.size() != 3 || sheet.Model().round.matches.size() < 3)
        return QStringLiteral("the working round lost its halves or companions");
    if (StoreDocument(doc) != document)
        return QStringLiteral("the document changed while the sheet was open");
    return std::nullopt;
}

} // namespace

// Drops the offscreen platform's notes on what it cannot do (size hints, raising, grabbing the
// keyboard), given for every window and list shown, which would crowd out the test's own lines
// on a long run.
QtMessageHandler gTestHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    gTestHandler(type, context, text);
}

class ScoreSheetRandomKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { gTestHandler = qInstallMessageHandler(QuietHandler); }
    void cleanupTestCase() { qInstallMessageHandler(gTestHandler); }
    void randomKeysFindNoTrap();
};

void ScoreSheetRandomKeysTest::randomKeysFindNoTrap() {
    const long total = EnvNumber("LL_KEYS", 400);
    const quint32 seed = static_cast<quint32>(
        EnvNumber("LL_KEYS_SEED", static_cast<long>(QRandomGenerator::global()->generate())));
    qInfo("%ld random keys, seed %u (LL_KEYS_SEED=%u replays them)", total, seed, seed);
    std::mt19937 rng(seed);

    CAppFixture f;
    const QString path = f.Path(QStringLiteral("random.lld"));
    CAppFixture::WriteDataFile(path, Fixture());
    QVERIFY(f.Start({path}));
    for (const CScore& r : f.Doc().rounds)
        QCOMPARE(RoundConsistencyProblems(r), std::vector<std::string>{});
    auto printer =
        CPrinterDialogs::SetHandler([](CPrinterDialogs::EKind, QPrinter&) { return false; });
    CKeys keys(rng, f.messages);

    long sent = 0;
    int sessions = 0, accepted = 0;
    QString failure;
    QElapsedTimer clock;
    clock.start();
    while (sent < total && failure.isEmpty()) {
        ++sessions;
        const bool correct = rng() % 3 != 0 && !f.Doc().rounds.empty();
        if (correct) {
            const int line = static_cast<int>(rng() % f.app->List().lines.size());
            f.View().ChangeList([&] { f.app->List().SelectOnly(line); });
        }
        // The settings the sheet's rules follow, drawn for each sheet.
        auto& setting = f.app->Settings().setting;
        for (int* flag : {&setting.quickInput, &setting.scoreMode, &setting.inputAuto,
                          &setting.inputZero, &setting.dropAuto, &setting.sheetMode})
            *flag = static_cast<int>(rng() % 2);
        const std::string before = StoreDocument(f.Doc());
        // Short sheets (a few changes, then OK) and long ones.
        const long budget =
            std::min<long>(total - sent, rng() % 2 ? 3 + static_cast<long>(rng() % 30)
                                                   : 30 + static_cast<long>(rng() % 400));
        long spent = 0;
        int okTried = 0; // at the end: 1 OK pressed, 2 cancelled straight away
        QPointer<CSheet> sheet;
        int result = -1;
        QTimer driver;
        driver.setInterval(0);
        // One step: a key on the window in front, then the checks. A key that opens a dialog
        // (the opponent's, say) returns only when it closes; the steps on that dialog run in its
        // own event loop meanwhile, so each step is posted from the timer rather than run in it
        // (a timer never fires again while its own handler runs).
        std::function<void()> step = [&] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top) return;
            if (!sheet && result < 0) {
                sheet = qobject_cast<CSheet*>(top);
                if (!sheet) return;
                QObject::connect(sheet, &QDialog::finished, [&](int r) { result = r; });
            }
            if (result >= 0 || spent >= budget || !failure.isEmpty()) {
                // The session is over: lists and other dialogs are closed; the sheet is OK'd
                // (every other time, and only once) or cancelled with the cancel confirmed.
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    popup->close();
                    return;
                }
                if (sheet && top == sheet && result < 0 && okTried == 0 && failure.isEmpty()) {
                    okTried = 1 + static_cast<int>(rng() % 2);
                    if (okTried == 1) {
                        QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
                        return;
                    }
                }
                f.messages.answers = {EMsgAnswer::Yes};
                if (auto* dlg = qobject_cast<QDialog*>(top)) dlg->reject();
                return;
            }
            // A sheet's first key goes into a field the user clicked.
            if (spent == 0)
                keys.Jump(top, QApplication::activePopupWidget());
            else
                keys.Press(top, sheet);
            ++spent;
            ++sent;
            if (f.messages.shown.size() > 100) f.messages.Clear();
            if (sheet && result < 0) {
                if (auto broken = Broken(*sheet, before, f.Doc()))
                    failure = QStringLiteral("key %1 of sheet %2: %3")
                                  .arg(sent)
                                  .arg(sessions)
                                  .arg(*broken);
            } else if (!sheet && result < 0) {
                failure = QStringLiteral("key %1: sheet %2 went away without closing")
                              .arg(sent)
                              .arg(sessions);
            }
        };
        bool posted = false;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (posted) return;
            posted = true;
            QMetaObject::invokeMethod(
                &driver,
                [&] {
                    posted = false;
                    step();
                },
                Qt::QueuedConnection);
        });
        driver.start();
        QVERIFY(f.Frame().RunCommand(correct ? cmd::kRoundCorrect : cmd::kRoundAdd));
        driver.stop();
        if (!failure.isEmpty()) break;
        if (result == QDialog::Accepted) {
            ++accepted;
            for (const CScore& r : f.Doc().rounds)
                for (const std::string& p : RoundConsistencyProblems(r))
                    failure += QStringLiteral("sheet %1 stored a round that breaks a rule: %2\n")
                                   .arg(sessions)
                                   .arg(QString::fromStdString(p));
        } else if (StoreDocument(f.Doc()) != before) {
            failure =
                QStringLiteral("sheet %1 was cancelled, yet the document changed").arg(sessions);
        }
    }
    CPrinterDialogs::SetHandler(std::move(printer));
    qInfo("%ld keys over %d sheets (%d stored) in %lld ms", sent, sessions, accepted,
          static_cast<long long>(clock.elapsed()));
    QVERIFY2(
        failure.isEmpty(),
        qPrintable(failure + QStringLiteral(" (seed %1: LL_KEYS_SEED=%1 replays it)").arg(seed)));
    f.messages.answers = {EMsgAnswer::No}; // the save question at the end
}

int main(int argc, char** argv) {
    // A long hunt runs past QtTest's five-minute limit for one test function: allow a tenth of
    // a second a key (a loaded machine under the sanitizers needs far less).
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(std::max<long long>(300000, EnvNumber("LL_KEYS", 0) * 100)));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ScoreSheetRandomKeysTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "ScoreSheetRandomKeysTest.moc"
