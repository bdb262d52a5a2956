/*
 * Provides the round list's commands for adding and correcting a round, plus the score colour
 * dialog. Add and correct open the score sheet modally and apply an accepted round in one undo
 * step. That step inserts the round by date, updates the list line and adds the round's names to
 * the dictionaries inside the view's ChangeList, then selects and shows the line. CEnterCorrects,
 * owned by the frame, sends Enter on the view to the correct command.
 */
#include "app/entry/EntryCommands.h"

#include "app/entry/ScoreColor.h"
#include "app/entry/Sheet.h"
#include "app/handicap/FGolfNotice.h"
#include "app/shell/Commands.h"
#include "app/shell/GolfView.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"

#include <QKeyEvent>

namespace ll::app {

namespace {

// Enter on a line of the round list corrects that round, as a double-click does.
class CEnterCorrects : public QObject {
  public:
    // The frame is the QObject parent, so the filter is deleted with the frame.
    CEnterCorrects(CMainFrame& frame) : QObject(&frame), frame_(frame) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            // Only unmodified Return or Enter is taken; keys with any modifier go on to the view.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                k->modifiers() == Qt::NoModifier) {
                frame_.RunCommand(cmd::kRoundCorrect);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    CMainFrame& frame_;
};

// Selects the line at position and scrolls it into view.
void ShowLine(CGolfView& view, CLinksLedgerApp& app, int position) {
    // The selection is changed inside ChangeList. The view's current index is then set to the same
    // row and scrolled into view.
    view.ChangeList([&] { app.List().SelectOnly(position); });
    const QModelIndex index = view.model()->index(position, 0);
    view.setCurrentIndex(index);
    view.scrollTo(index);
}

} // namespace

CScore NewRoundForSheet(CLinksLedgerApp& app) {
    CScore r = CScore::NewRound(app.Today());
    // Only the low 16 bits of each stored handicap are kept before the narrowing to int16.
    r.jgaHandicap = static_cast<std::int16_t>(app.Doc().jga.hdcp & 0xFFFF);
    r.fgolfHandicap = static_cast<std::int16_t>(app.Doc().fgolf.lastHdcp & 0xFFFF);
    return r;
}

void AddRound(CMainFrame& frame, CLinksLedgerApp& app) {
    CSheet sheet(app, NewRoundForSheet(app), false, &frame);
    // A cancelled sheet leaves the document untouched and opens no undo step.
    if (sheet.exec() != QDialog::Accepted) return;
    CGolfDoc& doc = app.Doc();
    CGolfView& view = *frame.View();
    const CScore round = sheet.Round();
    const std::vector<int> flags = sheet.HoleNumberFlags();
    int index = 0;
    CDocEdit edit = app.BeginEdit(step::kRoundAdd);
    // The step also records the dictionaries, because AddRoundToDictionaries changes them.
    edit.KeepDictionaries();
    view.ChangeList([&] {
        // The new round is inserted in date order, and that index is used for both the list item
        // and the dictionaries.
        index = doc.InsertRoundByDate(round);
        app.List().InsertListItem(doc, index, index, app.Settings().setting.saveCheck);
        doc.AddRoundToDictionaries(doc.rounds[index], &flags);
        edit.RoundsInserted({index});
    });
    view.SortListByDate();
    // The line's position is looked up after SortListByDate, since the sort may have moved it away
    // from index.
    ShowLine(view, app, app.List().PositionOfRound(index));
    app.Commit(edit);
    // A new round may bring the revised FGOLF handicap a stroke or more below the declared one.
    ShowFGolfNoticeAfterNewRound(&frame, app);
}

void CorrectRound(CMainFrame& frame, CLinksLedgerApp& app) {
    CGolfDoc& doc = app.Doc();
    // With no rounds, and with no selected line, the command ends with a warning before any sheet
    // opens.
    if (doc.rounds.empty()) {
        CMessages::Warning(&frame, QStringLiteral("まず新規追加でデータ入力して下さい。"));
        return;
    }
    const int position = app.List().FirstSelected();
    if (position < 0) {
        CMessages::Warning(&frame, QStringLiteral("修正するデータを選択して下さい。"));
        return;
    }
    // The list position is mapped to the round's index in the document, which can differ from the
    // position.
    const int r = app.List().lines[static_cast<std::size_t>(position)].round;
    CSheet sheet(app, doc.rounds[static_cast<std::size_t>(r)], true, &frame);
    // Tells the sheet which stored round it is correcting.
    sheet.SetDocumentIndex(r);
    if (sheet.exec() != QDialog::Accepted) return;
    const CScore round = sheet.Round();
    const std::vector<int> flags = sheet.HoleNumberFlags();
    CGolfView& view = *frame.View();
    // The line's checked flag is read before the change, so it can be restored on the line that
    // replaces it.
    const bool checked = app.List().lines[static_cast<std::size_t>(position)].checked;
    CDocEdit edit = app.BeginEdit(step::kRoundCorrect);
    edit.KeepDictionaries();
    view.ChangeList([&] {
        // The old round is removed and the corrected one inserted by date, so a changed date can
        // give it a new index i. The list line stays at the same position.
        edit.RemoveRounds({r});
        const int i = doc.InsertRoundByDate(round);
        app.List().InsertListItem(doc, i, position, app.Settings().setting.saveCheck);
        app.List().lines[static_cast<std::size_t>(position)].checked = checked;
        doc.AddRoundToDictionaries(doc.rounds[static_cast<std::size_t>(i)], &flags);
        edit.RoundsInserted({i});
    });
    ShowLine(view, app, position);
    app.Commit(edit);
}

// The handlers capture frame and app by reference, so both must outlive the registration.
void InstallEntryCommands(CMainFrame& frame, CLinksLedgerApp& app) {
    frame.SetCommandHandler(cmd::kRoundAdd, [&frame, &app] { AddRound(frame, app); });
    frame.SetCommandHandler(cmd::kRoundCorrect, [&frame, &app] { CorrectRound(frame, app); });
    frame.SetCommandHandler(cmd::kScoreColor, [&frame, &app] {
        CScoreColor dlg(app.Settings().sheetColor, &frame);
        dlg.exec();
    });
    // The filter goes on the view itself, so Enter on the round list runs the correct command
    // before the view sees the key.
    frame.View()->installEventFilter(new CEnterCorrects(frame));
}

} // namespace ll::app
