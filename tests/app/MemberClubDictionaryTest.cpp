// The companion and club dictionary editors: renames carried into the rounds and the list,
// merges, deletes, moves, the group move, sorting, rebuilds, and the keyboard.
#include "app/dictionaries/EditClub.h"
#include "app/dictionaries/EditMember.h"
#include "app/dictionaries/EditMemberClubPage.h"
#include "app/dictionaries/EditMemberGroup.h"
#include "app/shell/Commands.h"
#include "app/shell/EditString.h"
#include "app/shell/QtText.h"
#include "support/AppFixture.h"
#include "support/Builders.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

using namespace ll;
using namespace ll::app;
using namespace ll::app::test;
using ll::test::MakeRound;
using ll::test::S;

namespace {

// Groups 友人 {田中, 鈴木}, 会社 {佐藤}, FGOLF, その他; balls "A", "B". Rounds (May 2024):
// 1st 友人/田中, ball A; 2nd 友人/田中 and 会社/佐藤, ball A; 3rd 会社/佐藤, ball B.
CGolfDoc Sample() {
    CGolfDoc doc;
    // Groups are kept in display order, each as a group name plus its names. The last two groups
    // start empty.
    doc.members = {{S("友人"), {S("田中"), S("鈴木")}},
                   {S("会社"), {S("佐藤")}},
                   {"FGOLF", {}},
                   {S("その他"), {}}};
    // Category 7 of the club lists holds the balls; the club editor shows it as its eighth tab.
    doc.clubs.lists[7] = {"A", "B"};
    // Each row gives the day in May 2024, the (group, name) companion pairs in match-slot order,
    // and the ball.
    const struct {
        int day;
        std::vector<std::pair<const char*, const char*>> mates;
        const char* ball;
    } rows[] = {{1, {{"友人", "田中"}}, "A"},
                {2, {{"友人", "田中"}, {"会社", "佐藤"}}, "A"},
                {3, {{"会社", "佐藤"}}, "B"}};
    for (const auto& row : rows) {
        CScore r = MakeRound(2024, 5, row.day, "Ｘ倶楽部", {});
        // Indexing into matches assumes the made round has at least as many match slots as the row
        // has companions, which is two at most here.
        for (std::size_t i = 0; i < row.mates.size(); ++i) {
            r.matches[i].group = S(row.mates[i].first);
            r.matches[i].name = S(row.mates[i].second);
        }
        r.ball = row.ball;
        // Inserted by date, the rounds end up at indices 0, 1 and 2 for days 1, 2 and 3. The
        // SelectedRounds checks rely on those indices.
        doc.InsertRoundByDate(r);
    }
    return doc;
}

// Answers the next entry dialog: the caption and prompt are kept, the text typed over the
// proposed one and Enter pressed.
struct CEntryAnswer {
    // caption and prompt come from the dialog; proposed is the field's text before anything is
    // typed.
    QString caption, prompt, proposed;
};
void AnswerEntry(const QString& text, CEntryAnswer* seen = nullptr) {
    // The entry dialog is modal, so the call that opens it does not return until it closes. A 5 ms
    // timer therefore polls for it, and AnswerEntry must be called before the action that opens
    // the dialog.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, text, seen] {
        auto* dlg = qobject_cast<CEditString*>(QApplication::activeModalWidget());
        // Polling continues until a CEditString is the active modal widget; any other modal dialog
        // is ignored.
        if (!dlg) return;
        // Stopped and deleted on the first match, so one call answers exactly one dialog.
        timer->stop();
        timer->deleteLater();
        if (seen) {
            seen->caption = dlg->windowTitle();
            seen->prompt = dlg->findChild<QLabel*>(QStringLiteral("prompt"))->text();
            seen->proposed = dlg->Field()->text();
        }
        // Selecting all first makes the typed text replace the proposed text instead of being
        // added to it.
        dlg->Field()->selectAll();
        TypeText(dlg->Field(), text);
        // Return presses the dialog's default button, which accepts the entry.
        QTest::keyClick(dlg->Field(), Qt::Key_Return);
    });
    timer->start();
}

QStringList Items(const QListWidget* list) {
    // Texts in row order, which is the order the editors display.
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// "group/name" of the companions of each round, rounds in date order.
QStringList Mates(CGolfDoc& doc) {
    QStringList out;
    // One string per round, with companions joined by commas. Slots with an empty name are
    // skipped, so a round without companions gives an empty string.
    for (const CScore& r : doc.rounds) {
        QStringList m;
        for (const CScoreMatch& x : r.matches)
            if (!x.name.empty()) m << FromSjis(x.group) + "/" + FromSjis(x.name);
        out << m.join(',');
    }
    return out;
}

// Round indices of the lines selected in the main window's list.
QList<int> SelectedRounds(CAppFixture& f) {
    QList<int> out;
    // SelectedRows are list rows. lines maps each row to its round index, so the selection is
    // checked in document terms whatever the list's order.
    for (int row : f.View().SelectedRows())
        out << f.app->List().lines[static_cast<std::size_t>(row)].round;
    // Sorted so that the comparisons do not depend on the order of the selected rows.
    std::sort(out.begin(), out.end());
    return out;
}

bool StartWith(CAppFixture& f, const CGolfDoc& doc) {
    // Starting from a written file gives the document a path and an unmodified state. The later
    // IsModified checks rely on that.
    const QString path = f.Path("dict.lld");
    CAppFixture::WriteDataFile(path, doc);
    return f.Start({path});
}

QPushButton* Button(QWidget* page, const char* name) {
    // Buttons are found by object name; the result is null when the page has none by that name.
    return page->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class MemberClubDictionaryTest : public QObject {
    Q_OBJECT
  private slots:
    void commandsOpenTheEditors() {
        CAppFixture f;
        QVERIFY(StartWith(f, Sample()));
        // Each command must be visible and must open a dialog with the expected title. Escape
        // closes it again.
        for (int id : {cmd::kMemberDict, cmd::kClubDict}) {
            QVERIFY(f.Frame().Action(id)->isVisible());
            QString title;
            OnNextDialog([&](QDialog* d) {
                title = d->windowTitle();
                QTest::keyClick(d, Qt::Key_Escape);
            });
            QVERIFY(f.Frame().RunCommand(id));
            QCOMPARE(title, id == cmd::kMemberDict ? QStringLiteral("同伴者辞書編集")
                                                   : QStringLiteral("クラブ辞書編集"));
        }
        // Opening and cancelling both editors must not mark the document modified.
        QVERIFY(!f.Doc().IsModified());
    }

    void renameNameAndMergeGroupsIntoRoundsAndList() {
        CAppFixture f;
        QVERIFY(StartWith(f, Sample()));
        // Shown non-modally, so the test can drive the dialog directly instead of through
        // OnNextDialog.
        CEditMember dlg(f.Frame(), *f.app);
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QListWidget* groups = dlg.GroupsPage()->List();
        QListWidget* names = dlg.NamesPage()->List();
        auto* namesLabel = dlg.NamesPage()->findChild<QLabel*>(QStringLiteral("label"));
        // Until a group is current, the names page shows this prompt and its Add button is
        // disabled, as is Modify on the groups page.
        QCOMPARE(namesLabel->text(), QStringLiteral("先に、グループを選択して下さい。"));
        QVERIFY(!Button(dlg.NamesPage(), "add")->isEnabled());
        QVERIFY(!Button(dlg.GroupsPage(), "modify")->isEnabled());

        // Group 友人, name 田中 -> 山田, by the keyboard.
        groups->setFocus(); // the focus alone selects nothing
        QCOMPARE(namesLabel->text(), QStringLiteral("先に、グループを選択して下さい。"));
        // Space makes 友人 current. The label then names the group and its count, 2.
        QTest::keyClick(groups, Qt::Key_Space);
        QCOMPARE(namesLabel->text(), QStringLiteral("【友人】 登録数 : 2"));
        QVERIFY(Button(dlg.GroupsPage(), "modify")->isEnabled());
        // Switches to the names tab (index 1); Space then makes 田中 current.
        dlg.Tabs()->setCurrentIndex(1);
        names->setFocus();
        QTest::keyClick(names, Qt::Key_Space);
        // The Yes answers the replacement confirmation that follows the entry dialog.
        f.messages.answers = {EMsgAnswer::Yes};
        CEntryAnswer seen;
        AnswerEntry(QStringLiteral("山田"), &seen);
        // Return on the list opens the rename dialog with the current name proposed; AnswerEntry
        // was queued just before.
        QTest::keyClick(names, Qt::Key_Return);
        QCOMPARE(seen.caption, QStringLiteral("名前の修正"));
        QCOMPARE(seen.prompt, QStringLiteral("修正したい名前を入力して下さい。"));
        QCOMPARE(seen.proposed, QStringLiteral("田中"));
        // The confirmation comes first, then an information report. The count is 2 because 田中
        // appears in rounds 0 and 1.
        QCOMPARE(f.messages.Texts(),
                 (QStringList{
                     "'田中' を '山田' に置き換えますか？\n(スコアデータの同伴者も置換されます)",
                     "2 件のデータを置換しました。"}));
        QCOMPARE(f.messages.shown.back().icon, EMsgIcon::Information);
        QCOMPARE(Mates(f.Doc()), (QStringList{"友人/山田", "友人/山田,会社/佐藤", "会社/佐藤"}));
        // 山田 takes 田中's row and stays current.
        QCOMPARE(Items(names), (QStringList{"山田", "鈴木"}));
        QCOMPARE(names->currentItem()->text(), QStringLiteral("山田"));
        // The rounds that used the renamed name become the main list's selection: rounds 0 and 1.
        QCOMPARE(SelectedRounds(f), (QList<int>{0, 1}));
        QVERIFY(f.Doc().IsModified());
        // Both the document and the window's modified marker are set.
        QVERIFY(f.Frame().isWindowModified());

        // Group 会社 -> 友人: the two groups become one, at 会社's place.
        f.messages.Clear();
        dlg.Tabs()->setCurrentIndex(0);
        // Row 1 is 会社 in the sample order.
        groups->setCurrentRow(1);
        f.messages.answers = {EMsgAnswer::Yes};
        AnswerEntry(QStringLiteral("友人"), &seen);
        // A double click: the press, then the double-click event of the widget.
        const QPoint at = groups->visualItemRect(groups->item(1)).center();
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(groups->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(seen.caption, QStringLiteral("グループの修正"));
        // Two rounds had 会社/佐藤 (days 2 and 3), so 2 replacements are reported.
        QCOMPARE(f.messages.Texts().back(), QStringLiteral("2 件のデータを置換しました。"));
        // The merge drops one group, from 4 to 3. The merged group is at row 0 and stays current.
        QCOMPARE(Items(groups), (QStringList{"友人", "FGOLF", "その他"}));
        QCOMPARE(groups->currentRow(), 0);
        // The merged group holds 佐藤 from 会社 followed by its own 山田 and 鈴木.
        QCOMPARE(Items(names), (QStringList{"佐藤", "山田", "鈴木"}));
        QCOMPARE(Mates(f.Doc()), (QStringList{"友人/山田", "友人/山田,友人/佐藤", "友人/佐藤"}));
        // The selection follows the changed rounds, 1 and 2, which are the ones that had 会社.
        QCOMPARE(SelectedRounds(f), (QList<int>{1, 2}));
        QCOMPARE(dlg.GroupsPage()->findChild<QLabel*>(QStringLiteral("label"))->text(),
                 QStringLiteral("グループ登録数 : 3"));

        // The same name again, and a duplicate: refused with their warnings.
        f.messages.Clear();
        // Both attempts are refused before any confirmation, so no answers are queued. Their
        // warnings arrive in the order the attempts were made.
        AnswerEntry(QStringLiteral("友人"));
        QTest::keyClick(groups, Qt::Key_Return);
        AnswerEntry(QStringLiteral("FGOLF"));
        QTest::mouseClick(Button(dlg.GroupsPage(), "add"), Qt::LeftButton);
        QCOMPARE(f.messages.Texts(),
                 (QStringList{"同じ名前です : '友人'", "すでに登録済みです : 'FGOLF'"}));
        QCOMPARE(f.messages.shown.front().icon, EMsgIcon::Warning);

        // Saved, the file holds the renamed rounds.
        QVERIFY(f.Frame().DoSave(f.Path("saved.lld")));
        CGolfDoc saved;
        QVERIFY(LoadDocumentFile(saved, f.Path("saved.lld").toStdString(), false).status ==
                EFileStatus::Ok);
        QCOMPARE(Mates(saved), Mates(f.Doc()));
        // Three groups, since the merge persists in the file.
        QCOMPARE(saved.members.size(), std::size_t(3));
    }

    void deleteMoveSortAndGroupMove() {
        CAppFixture f;
        QVERIFY(StartWith(f, Sample()));
        CEditMember dlg(f.Frame(), *f.app);
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QListWidget* groups = dlg.GroupsPage()->List();
        QListWidget* names = dlg.NamesPage()->List();

        // Delete key, answered No then Yes.
        groups->setFocus();
        // Row 2 is the third sample group.
        groups->setCurrentRow(2);
        // No answer is queued, so the recorder's default declines. The group stays, the count is
        // still 4, and the document is unmodified.
        QTest::keyClick(groups, Qt::Key_Delete);
        QCOMPARE(f.messages.Texts().back(),
                 QStringLiteral("'FGOLF' を削除します。よろしいですか？"));
        QCOMPARE(groups->count(), 4);
        QVERIFY(!f.Doc().IsModified());
        f.messages.answers = {EMsgAnswer::Yes};
        QTest::keyClick(groups, Qt::Key_Delete);
        // Only a Yes removes the group; the rows after it move up.
        QCOMPARE(Items(groups), (QStringList{"友人", "会社", "その他"}));

        // ▲ on the first entry does nothing; ▽ moves down and keeps the selection.
        groups->setCurrentRow(0);
        QTest::mouseClick(Button(dlg.GroupsPage(), "top"), Qt::LeftButton);
        QCOMPARE(Items(groups), (QStringList{"友人", "会社", "その他"}));
        // Down swaps 友人 below 会社, and the current row follows the moved entry to row 1.
        QTest::mouseClick(Button(dlg.GroupsPage(), "down"), Qt::LeftButton);
        QCOMPARE(Items(groups), (QStringList{"会社", "友人", "その他"}));
        QCOMPARE(groups->currentRow(), 1);

        // Sort (byte order of the stored text).
        f.messages.answers = {EMsgAnswer::Yes};
        // Sort asks first; its confirmation is the last message shown.
        QTest::mouseClick(Button(dlg.GroupsPage(), "sort"), Qt::LeftButton);
        QCOMPARE(f.messages.Texts().back(), QStringLiteral("ソーティングします。よろしいですか？"));
        QCOMPARE(Items(groups), (QStringList{"その他", "会社", "友人"}));

        // 友人/田中 moves to その他; the rounds follow.
        groups->setCurrentRow(2);
        names->setCurrentRow(0);
        f.messages.Clear();
        f.messages.answers = {EMsgAnswer::Yes};
        OnNextDialog([](QDialog* d) {
            // The move opens the group chooser, a CEditMemberGroup. Return accepts the entry made
            // current by Space.
            auto* choose = qobject_cast<CEditMemberGroup*>(d);
            QVERIFY(choose);
            QCOMPARE(choose->windowTitle(), QStringLiteral("ｸﾞﾙｰﾌﾟ移動"));
            QTest::keyClick(choose->List(), Qt::Key_Space); // その他, the first entry
            QTest::keyClick(choose->List(), Qt::Key_Return);
        });
        QTest::mouseClick(Button(dlg.NamesPage(), "moveToGroup"), Qt::LeftButton);
        // 田中 appears with 友人 in rounds 0 and 1, so 2 group replacements are reported.
        QCOMPARE(f.messages.Texts(),
                 (QStringList{"'田中' を '友人' から 'その他' "
                              "に移動しますか？\n(スコアデータのグループも置換されます)",
                              "2 件のデータを置換しました。"}));
        QCOMPARE(Items(names), (QStringList{"鈴木"}));
        // members[0] is その他 after the sort, and it now holds 田中.
        QCOMPARE(f.Doc().members[0].names, std::vector<std::string>{S("田中")});
        QCOMPARE(Mates(f.Doc()),
                 (QStringList{"その他/田中", "その他/田中,会社/佐藤", "会社/佐藤"}));

        // Rebuild: the initial groups, then what the rounds use.
        f.messages.answers = {EMsgAnswer::Yes};
        // The rebuild button belongs to the dialog rather than to a page, so it is found on the
        // dialog.
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("rebuild")), Qt::LeftButton);
        // The groups reset to the four initial ones in their initial order, and names are refilled
        // from the rounds. 田中 lands in その他 (index 3), where the rounds now put him.
        QCOMPARE(Items(groups), (QStringList{"友人", "会社", "FGOLF", "その他"}));
        QCOMPARE(f.Doc().members[3].names, std::vector<std::string>{S("田中")});
        QTest::keyClick(&dlg, Qt::Key_Escape);
        // Escape closes the non-modal dialog; isVisible turns false.
        QVERIFY(!dlg.isVisible());
    }

    void clubsRenameMergeMoveSortRebuild() {
        CAppFixture f;
        QVERIFY(StartWith(f, Sample()));
        CEditClub dlg(f.Frame(), *f.app);
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Eight category tabs, with the balls at index 7.
        QCOMPARE(dlg.Tabs()->count(), 8);
        QCOMPARE(dlg.Tabs()->tabText(7), QStringLiteral("ボール"));
        dlg.Tabs()->setCurrentIndex(7);
        CNameListPage* page = dlg.Page(7);
        QListWidget* list = page->List();
        QCOMPARE(Items(list), (QStringList{"A", "B"}));

        // A -> B: one B stays, at A's place; every round on A now names B.
        list->setFocus();
        // Space makes A current, so Return renames A.
        QTest::keyClick(list, Qt::Key_Space);
        f.messages.answers = {EMsgAnswer::Yes};
        CEntryAnswer seen;
        // Renaming A to the existing B merges the two entries. Rounds 0 and 1 were on ball A.
        AnswerEntry(QStringLiteral("B"), &seen);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(seen.caption, QStringLiteral("名前の修正"));
        QCOMPARE(f.messages.Texts(),
                 (QStringList{"'A' を 'B' に置き換えますか？\n(スコアデータのクラブも置換されます)",
                              "2 件のデータを置換しました。"}));
        // Only one B remains in the list.
        QCOMPARE(Items(list), (QStringList{"B"}));
        for (const CScore& r : f.Doc().rounds)
            QCOMPARE(r.ball, std::string("B"));
        // The selection is the rounds changed by the rename, 0 and 1.
        QCOMPARE(SelectedRounds(f), (QList<int>{0, 1}));

        // A new entry no round uses: renamed all the same, with the not-found report.
        f.messages.Clear();
        // The add dialog's caption and prompt are built from the category name. The new entry goes
        // to row 1 and becomes current.
        AnswerEntry(QStringLiteral("X"), &seen);
        QTest::mouseClick(Button(page, "add"), Qt::LeftButton);
        QCOMPARE(seen.caption, QStringLiteral("ボールの追加"));
        QCOMPARE(seen.prompt, QStringLiteral("追加したいボールを入力して下さい。"));
        QCOMPARE(list->currentRow(), 1);
        f.messages.answers = {EMsgAnswer::Yes};
        // Renaming X, which no round uses, still asks, still renames the entry, then reports that
        // nothing was found and empties the main list's selection.
        AnswerEntry(QStringLiteral("Y"));
        QTest::mouseClick(Button(page, "modify"), Qt::LeftButton);
        QCOMPARE(f.messages.Texts().back(), QStringLiteral("データが見つかりませんでした : 'X'"));
        QCOMPARE(Items(list), (QStringList{"B", "Y"}));
        QCOMPARE(SelectedRounds(f), QList<int>{});

        // Up moves the current entry, Y, above B.
        QTest::mouseClick(Button(page, "up"), Qt::LeftButton);
        QCOMPARE(Items(list), (QStringList{"Y", "B"}));
        f.messages.answers = {EMsgAnswer::Yes};
        // After the sort the current row is cleared to -1, and Delete is disabled while nothing is
        // current.
        QTest::mouseClick(Button(page, "sort"), Qt::LeftButton);
        QCOMPARE(Items(list), (QStringList{"B", "Y"}));
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(!Button(page, "delete")->isEnabled());

        // The same text in another category is accepted.
        dlg.Tabs()->setCurrentIndex(0);
        // Tab 0 accepts Y even though the ball list holds Y, because duplicates are checked within
        // one category only.
        AnswerEntry(QStringLiteral("Y"));
        QTest::mouseClick(Button(dlg.Page(0), "add"), Qt::LeftButton);
        QCOMPARE(Items(dlg.Page(0)->List()), QStringList{"Y"});

        f.messages.answers = {EMsgAnswer::Yes};
        // Rebuild clears every category and refills it from the rounds. The balls get only B, and
        // tab 0 ends empty because no round uses Y there.
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("rebuild")), Qt::LeftButton);
        QCOMPARE(f.messages.Texts().back(),
                 QStringLiteral("いったんクラブ辞書を全て削除して、\nもう一度スコアデータから再構築"
                                "します。\nよろしいですか？"));
        QCOMPARE(Items(list), QStringList{"B"});
        QCOMPARE(Items(dlg.Page(0)->List()), QStringList{});
        // The rebuild marks the document modified.
        QVERIFY(f.Doc().IsModified());
        // Enter outside the list closes (the default button).
        dlg.findChild<QPushButton*>(QStringLiteral("rebuild"))->setFocus();
        QTest::keyClick(dlg.findChild<QPushButton*>(QStringLiteral("rebuild")), Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
    }

    void refusedNamesAndCharactersSayWhyAndKeepWhatWasTyped() {
        CAppFixture f;
        QVERIFY(StartWith(f, Sample()));
        CEditMember members(f.Frame(), *f.app);
        members.show();
        members.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&members));
        for (int tab = 0; tab < 2; ++tab) {
            members.Tabs()->setCurrentIndex(tab);
            // No two controls on either tab of the members editor share a mnemonic.
            QCOMPARE(MnemonicClashes(&members), QStringList());
        }
        members.Tabs()->setCurrentIndex(0);
        CNameListPage* groups = members.GroupsPage();
        // "(非登録)" marks companions kept out of the dictionary: its own message.
        AnswerEntry(QStringLiteral("(非登録)"));
        // Refused with a message naming the value as unusable for a group name.
        QTest::mouseClick(Button(groups, "add"), Qt::LeftButton);
        // A full-width space followed by an ASCII space counts as empty, giving the "enter a
        // group" warning.
        AnswerEntry(QStringLiteral("　 "));
        QTest::mouseClick(Button(groups, "add"), Qt::LeftButton);
        QCOMPARE(f.messages.Texts(), (QStringList{"'(非登録)' はグループ名に使えません。",
                                                  "グループを入力して下さい。"}));
        // Neither attempt changed the groups; there are still four.
        QCOMPARE(f.Doc().members.size(), std::size_t{4});
        // Alt+X closes ("修正" keeps C to itself, enabled or not).
        members.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&members));
        QTest::keyClick(&members, Qt::Key_X, Qt::AltModifier);
        // QTRY_VERIFY waits, because the close may be processed after the key event returns.
        QTRY_VERIFY(!members.isVisible());

        // The club editor's entry: a refused character is named where it is typed, the
        // dialog stays open with the rest, and OK takes the rest.
        f.messages.Clear();
        CEditClub clubs(f.Frame(), *f.app);
        clubs.show();
        // The club editor's controls also have no mnemonic clashes.
        QCOMPARE(MnemonicClashes(&clubs), QStringList());
        CNameListPage* drivers = clubs.Page(0);
        bool stayed = false;
        // The typed text includes U+1F600. The dialog drops that character and stays open with the
        // rest. stayed records this inside the callback, because the dialog is gone once Return is
        // pressed.
        OnNextDialog([&](QDialog* d) {
            auto* field = qobject_cast<CEditString*>(d)->Field();
            TypeText(field, QStringLiteral("ドラ\U0001F600イバー"));
            stayed = d->isVisible() && field->text() == QStringLiteral("ドライバー");
            QTest::keyClick(field, Qt::Key_Return);
        });
        QTest::mouseClick(Button(drivers, "add"), Qt::LeftButton);
        QVERIFY(stayed);
        // Exactly one message, naming the refused character.
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown[0].text.startsWith(
            QStringLiteral("「\U0001F600」は記録できない文字です。")));
        QCOMPARE(Items(drivers->List()), QStringList{"ドライバー"});
        // The accepted text is stored in category 0's list of the document.
        QCOMPARE(f.Doc().clubs.lists[0], std::vector<std::string>{S("ドライバー")});
        // Leaves a No queued for any question the recorder receives after this point.
        f.messages.answers = {EMsgAnswer::No};
    }
};

QTEST_MAIN(MemberClubDictionaryTest)
#include "MemberClubDictionaryTest.moc"
