/*
 * Builds the companion/club name list page and the editor dialog's bottom row. The page's buttons
 * and keys run handlers that ask for and check input through dialogs, open an undo step with
 * BeginEdit, call the matching COps function to change the document, refill the list from
 * ops_.names() and commit the step. The list's selection decides the row the operations work on.
 * Buttons that need a row are disabled while nothing is selected, and currentChanged reports the
 * row after each selection change or refill. Renames run inside the view's ChangeList under a wait
 * cursor.
 */
#include "app/dictionaries/EditMemberClubPage.h"

#include "app/shell/EditString.h"
#include "app/shell/GolfView.h"
#include "app/shell/KeyboardRules.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ll::app {

namespace {

// Converts UTF-8 text to a QString using the explicit size, so the text need not be
// null-terminated; the string_view overload serves the text constants passed to it.
QString U(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
QString U(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The wait cursor while an operation runs over the rounds.
struct CBusy {
    // While one of these is alive, the wait cursor is pushed onto Qt's override stack; the
    // destructor pops it again, including on an early return.
    CBusy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CBusy() { QApplication::restoreOverrideCursor(); }
    // Copying is deleted, so each set of the override cursor is matched by exactly one restore.
    CBusy(const CBusy&) = delete;
    CBusy& operator=(const CBusy&) = delete;
};

} // namespace

CNameListPage::CNameListPage(CMainFrame& frame, CLinksLedgerApp& app, CNamePageTexts texts,
                             COps ops, QWidget* parent)
    : QWidget(parent), frame_(frame), app_(app), texts_(std::move(texts)), ops_(std::move(ops)) {
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("label"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("list"));
    // Single selection keeps CurrentRow to at most one row.
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMinimumSize(220, 260);
    // Lets eventFilter turn Delete and Return/Enter on the list into delete and modify.
    list_->installEventFilter(this);
    FirstArrowSelects(list_);
    // The label's mnemonic moves the focus to the list.
    label_->setBuddy(list_);

    buttons_ = new QVBoxLayout;
    // Creates a column button. Buttons made with needsSelection go into needSelection_, which
    // UpdateButtons enables only while a row is selected.
    auto button = [this](const QString& text, const char* name, const QString& accessible,
                         bool needsSelection) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(accessible);
        // An auto-default button would become the dialog's default while it has focus; turning
        // this off keeps Enter from pressing these buttons.
        b->setAutoDefault(false);
        buttons_->addWidget(b);
        if (needsSelection) needSelection_.push_back(b);
        return b;
    };
    // Add and sort are kept as members because Refill enables them only when the page has names to
    // show.
    add_ = button(QStringLiteral("追加(&A)"), "add", QStringLiteral("追加"), false);
    QPushButton* modify =
        button(QStringLiteral("修正(&C)"), "modify", QStringLiteral("修正"), true);
    QPushButton* del = button(QStringLiteral("削除(&D)"), "delete", QStringLiteral("削除"), true);
    sort_ = button(QStringLiteral("ソート(&S)"), "sort", QStringLiteral("ソート"), false);
    // The spacing separates the move arrows from the edit buttons. AddSelectionButton relies on
    // the first four widgets being add, modify, delete and sort.
    buttons_->addSpacing(8);
    QPushButton* top = button(QStringLiteral("▲"), "top", QStringLiteral("先頭へ移動"), true);
    QPushButton* up = button(QStringLiteral("△"), "up", QStringLiteral("一つ上へ移動"), true);
    QPushButton* down = button(QStringLiteral("▽"), "down", QStringLiteral("一つ下へ移動"), true);
    buttons_->addStretch(1);
    connect(add_, &QPushButton::clicked, this, &CNameListPage::OnAdd);
    connect(modify, &QPushButton::clicked, this, &CNameListPage::OnModify);
    connect(del, &QPushButton::clicked, this, &CNameListPage::OnDelete);
    connect(sort_, &QPushButton::clicked, this, &CNameListPage::OnSort);
    connect(top, &QPushButton::clicked, this, [this] { OnMove(ENameMove::Top); });
    connect(up, &QPushButton::clicked, this, [this] { OnMove(ENameMove::Up); });
    connect(down, &QPushButton::clicked, this, [this] { OnMove(ENameMove::Down); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { OnModify(); });
    // The selected entry is the one the operations work on (the focus alone selects nothing).
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        UpdateButtons();
        // lastRow_ filters out selection signals that leave the row unchanged, so listeners hear
        // of a row only once.
        const int row = CurrentRow();
        if (row != lastRow_) {
            lastRow_ = row;
            emit currentChanged(row);
        }
    });

    auto* grid = new QGridLayout(this);
    grid->addWidget(label_, 0, 0, 1, 2);
    grid->addWidget(list_, 1, 0);
    grid->addLayout(buttons_, 1, 1);
    grid->setColumnStretch(0, 1);
    // Fills the list from the start with nothing selected and sets the enabled state of the
    // buttons.
    Refill();
}

QPushButton* CNameListPage::AddSelectionButton(const QString& text, const char* objectName) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(objectName));
    // The accessible name is the text with "(&" and every ")" removed.
    b->setAccessibleName(QString(text).remove(QStringLiteral("(&")).remove(QLatin1Char(')')));
    b->setAutoDefault(false);
    // After "ソート(&S)": the sort button is the fourth widget of the column.
    buttons_->insertWidget(4, b);
    needSelection_.push_back(b);
    // Keeps the tab order going from sort straight to the new button, matching its place in the
    // column.
    setTabOrder(sort_, b);
    UpdateButtons();
    return b;
}

void CNameListPage::Refill(int select) {
    // names() is called again on every refill, so the list always mirrors the current document.
    const std::optional<std::vector<std::string>> names = ops_.names();
    {
        // Blocks itemSelectionChanged while the list is rebuilt; the one currentChanged at the end
        // replaces the bursts of signals that clear and addItems would cause.
        QSignalBlocker block(list_);
        list_->clear();
        if (names)
            for (const std::string& n : *names)
                list_->addItem(FromSjis(n));
        // An out-of-range select, such as the default -1, leaves no row selected. For example,
        // Refill(5) on a four-name list selects nothing.
        if (select >= 0 && select < list_->count()) {
            list_->setCurrentRow(select);
            list_->scrollToItem(list_->item(select));
        } else {
            list_->setCurrentRow(-1);
            list_->clearSelection();
        }
    }
    if (ops_.label) {
        label_->setText(ops_.label());
        list_->setAccessibleName(label_->text());
    } else {
        label_->hide();
    }
    // With no names (for example no group chosen), add and sort have nothing to work on and stay
    // disabled.
    add_->setEnabled(names.has_value());
    sort_->setEnabled(names.has_value());
    UpdateButtons();
    // lastRow_ is reset here because the blocked signals did not update it.
    lastRow_ = CurrentRow();
    emit currentChanged(lastRow_);
}

int CNameListPage::CurrentRow() const {
    const QList<QListWidgetItem*> sel = list_->selectedItems();
    // The first selected item gives the row; -1 when nothing is selected.
    return sel.isEmpty() ? -1 : list_->row(sel.front());
}

std::string CNameListPage::NameAt(int row) const {
    // The name comes from the operations rather than the list widget, so it stays CP932 as stored.
    // Out-of-range rows give an empty string.
    const std::optional<std::vector<std::string>> names = ops_.names();
    if (!names || row < 0 || row >= static_cast<int>(names->size())) return {};
    return (*names)[static_cast<std::size_t>(row)];
}

void CNameListPage::UpdateButtons() {
    const bool selected = CurrentRow() >= 0;
    for (QPushButton* b : needSelection_)
        b->setEnabled(selected);
}

void CNameListPage::Changed() {
    frame_.DocumentChanged();
}

bool CNameListPage::Refused(ENameEdit status, const std::string& name) {
    // Duplicate, SameName, Blank and Reserved each show their own warning, with the name filled in
    // where the text takes one.
    switch (status) {
    case ENameEdit::Duplicate:
        CMessages::Warning(this, U(FillNames(kNameDuplicate, {name})));
        return true;
    case ENameEdit::SameName:
        CMessages::Warning(this, U(FillNames(kNameSame, {name})));
        return true;
    case ENameEdit::Blank:
        CMessages::Warning(this, U(texts_.blankName));
        return true;
    case ENameEdit::Reserved:
        CMessages::Warning(this, U(FillNames(kNameReservedGroup, {name})));
        return true;
    default:
        // Any other status that is not Done, such as ProgramError, also ends the operation, but
        // without a message here.
        return status != ENameEdit::Done;
    }
}

CDocEdit CNameListPage::BeginEdit(std::string_view suffix) {
    // The companion and club dictionaries are small: the operation keeps both as they are.
    CDocEdit edit = app_.BeginEdit(texts_.kind + std::string(suffix));
    edit.KeepMembers();
    edit.KeepClubs();
    return edit;
}

bool CNameListPage::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the list are handled; everything else goes on to QWidget.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric keypad carries KeypadModifier, so it is accepted alongside keys
        // with no modifier. Any other modifier lets the key through.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Delete:
                OnDelete();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                OnModify();
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CNameListPage::OnAdd() {
    // Nothing can be added while the page shows no list (names() empty).
    if (!ops_.names()) return;
    std::optional<QString> text =
        CEditString::Ask(this, U(texts_.addCaption), U(texts_.addPrompt), QString());
    // A cancelled dialog or empty text ends the add without any step.
    if (!text || text->isEmpty()) return;
    // Names are stored as CP932. Text that cannot be converted is reported by CheckSjis and
    // nothing changes.
    std::optional<std::string> name = ToSjis(*text);
    if (!name) { // the entry dialog refuses such text already
        CheckSjis(this, *text);
        return;
    }
    CDocEdit edit = BeginEdit(step::kAddSuffix);
    CNameEditResult r = ops_.add(*name);
    // After a refusal the step is never committed.
    if (Refused(r.status, *name)) return;
    // Selects the row the add put the new name at.
    Refill(r.index);
    app_.Commit(edit);
    list_->setFocus();
}

void CNameListPage::OnModify() {
    const int row = CurrentRow();
    // Modify needs a selected row; focus alone is not enough.
    if (row < 0) {
        CMessages::Warning(this, U(texts_.modifyNoSelection));
        return;
    }
    const std::string old = NameAt(row);
    std::optional<QString> text =
        CEditString::Ask(this, U(texts_.modifyCaption), U(texts_.modifyPrompt), FromSjis(old));
    if (!text || text->isEmpty()) return;
    std::optional<std::string> name = ToSjis(*text);
    if (!name) {
        CheckSjis(this, *text);
        return;
    }
    // The name is checked before the question, so the user is only asked to confirm a rename that
    // can go through.
    if (Refused(ops_.checkRename(row, *name), *name)) return;
    if (!CMessages::Ask(this, U(FillNames(texts_.modifyQuestion, {old, *name})))) return;

    CNameEditResult r;
    CDocEdit edit = BeginEdit(step::kRenameSuffix);
    // Registers the old name and the round fields a rename may rewrite (renamedFields_), so the
    // undo step records only those texts.
    edit.WatchRoundTexts(old, renamedFields_);
    {
        CBusy busy;
        // The rename rewrites the rounds in app_.List() inside the view's ChangeList, under the
        // wait cursor of busy.
        frame_.View()->ChangeList([&] { r = ops_.rename(app_.List(), row, *name); });
    }
    // The step is committed whatever status the rename returned, before that status is examined.
    app_.Commit(edit);
    if (r.status == ENameEdit::ProgramError) {
        CMessages::Error(this, U(kNameProgramError));
        // On ProgramError the list is rebuilt from the document with no selection.
        Refill();
        return;
    }
    if (r.status != ENameEdit::Done) return;
    Refill(r.index);
    // Reports how many rounds had the old name replaced.
    CMessages::Information(this, U(ReplacedReport(r.rounds, old)));
    list_->setFocus();
}

void CNameListPage::OnDelete() {
    const int row = CurrentRow();
    if (row < 0) {
        CMessages::Warning(this, U(texts_.deleteNoSelection));
        return;
    }
    // Deletion is asked for by name before anything changes.
    if (!CMessages::Ask(this, U(FillNames(kNameDeleteQuestion, {NameAt(row)})))) return;
    CDocEdit edit = BeginEdit(step::kDeleteSuffix);
    // When erase refuses, the list is left as it is and nothing is committed.
    if (!ops_.erase(row)) return;
    Refill();
    app_.Commit(edit);
    list_->setFocus();
}

void CNameListPage::OnSort() {
    if (!ops_.names()) return;
    if (!CMessages::Ask(this, U(kNameSortQuestion))) return;
    CDocEdit edit = BeginEdit(step::kSortSuffix);
    {
        CBusy busy;
        // Sorting runs under the wait cursor; the list is then refilled with no selection.
        ops_.sort();
    }
    Refill();
    app_.Commit(edit);
    list_->setFocus();
}

void CNameListPage::OnMove(ENameMove move) {
    const int row = CurrentRow();
    if (row < 0) {
        CMessages::Warning(this, U(texts_.moveNoSelection));
        return;
    }
    CDocEdit edit = BeginEdit(step::kMoveSuffix);
    // move returns the row's new place, or a negative value when the move cannot be done.
    const int to = ops_.move(row, move);
    if (to < 0) return;
    // The focus stays on the button, so that it can be pressed again.
    if (to != row) {
        Refill(to);
        app_.Commit(edit);
    }
}

// Builds the dialog's layout: the tabs on top and, below them, Rebuild at the left and Close at
// the right.
void LayOutEditorDialog(QDialog* dialog, QWidget* tabs, std::function<void()> onRebuild) {
    auto* rebuild = new QPushButton(QStringLiteral("再構築(&R)"), dialog);
    rebuild->setObjectName(QStringLiteral("rebuild"));
    rebuild->setAccessibleName(QStringLiteral("再構築"));
    rebuild->setAutoDefault(false);
    // "閉じる" takes X: C is "修正" on every page, and a key meant to modify must never close
    // the editor (as it would while "修正" is disabled).
    auto* close = new QPushButton(QStringLiteral("閉じる(&X)"), dialog);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(QStringLiteral("閉じる"));
    // Close is the dialog's default button, so Enter closes the editor while the list's own filter
    // is not handling the key.
    close->setDefault(true);
    QObject::connect(rebuild, &QPushButton::clicked, dialog, std::move(onRebuild));
    // Closing accepts the dialog; the changes have already been committed step by step.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(rebuild);
    row->addStretch(1);
    row->addWidget(close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(tabs);
    layout->addLayout(row);
}

} // namespace ll::app
