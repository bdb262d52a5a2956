/*
 * Shows the round list as a table of whole-row lines, each with a check box, and drives the core
 * round list through it. The view owns a CRoundListModel over the application's document, list and
 * column order. Changes to the lines go through ChangeList or the sort methods, which wrap them in
 * the model's reset or reorder calls and then copy each line's selected flag into the widget's
 * selection. User selection flows the other way through OnSelectionChanged, guarded by syncing_ so
 * the two directions do not feed each other. Each check flip by the user becomes one undo step,
 * and printing reads the checked lines into pages of cell texts.
 */
#include "app/shell/GolfView.h"

#include "app/shell/LinksLedgerApp.h"
#include "app/shell/QtText.h"
#include "app/shell/RoundListModel.h"
#include "core/roundlist/CellText.h"
#include "core/roundlist/ColumnTable.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace ll::app {
namespace {

// Row height of the list: one text line and a little air, the same for every row so that
// very long lists scroll without measuring rows.
int RowHeight(const QFontMetrics& fm) {
    // Every row is the text line plus 6 pixels: a font 16 pixels high gives rows of 22.
    return fm.height() + 6;
}

// Cells of the list: the whole line carries the focus (the view draws its frame), and a cell
// whose text does not fit shows the whole text as a tool tip.
class CRowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    // The per-cell focus frame is removed here because paintEvent draws one frame across the whole
    // current line.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }

    // Returns true for every tool-tip event on a valid cell, so the base delegate never shows its
    // own tip; other events go to the base.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem opt = option;
        // The option is filled as for painting, so the text, font and rectangle match what the
        // cell shows.
        initStyleOption(&opt, index);
        const QString shown = opt.text;
        const QString whole = index.data(Qt::ToolTipRole).toString();
        const QStyle* style = view->style();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
        // Example: with a focus-frame margin of 2 the margin is 3, so a text 100 pixels wide fits
        // only in a text rectangle of at least 106 pixels.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, view) + 1;
        // A text with a line break shows its first line only.
        const bool cut = opt.fontMetrics.horizontalAdvance(shown) + 2 * margin > textRect.width() ||
                         shown.contains(QLatin1Char('\n')) || shown.contains(QChar::LineSeparator);
        // The tip appears when the cell is cut or its tool-tip text differs from the shown text;
        // an empty tool-tip text never shows a tip.
        if (!whole.isEmpty() && (cut || whole != shown)) {
            QToolTip::showText(event->globalPos(), whole, view->viewport(), option.rect);
            return true;
        }
        // A cell that shows all of its text hides any tip still up from another cell.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
};

} // namespace

double CGolfView::HalfWidthAverage(const QFontMetricsF& metrics) {
    static const QString kSample =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Divides the sample's total advance by its 62 characters, giving the mean width of a digit or
    // Latin letter in that font.
    return metrics.horizontalAdvance(kSample) / kSample.size();
}

CGolfView::CGolfView(CLinksLedgerApp& app, QWidget* parent)
    : QTableView(parent), app_(app),
      model_(new CRoundListModel(app.Doc(), app.List(), app.Settings().header.order, this)) {
    setObjectName(QStringLiteral("CGolfView"));
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setCornerButtonEnabled(false);
    setItemDelegate(new CRowDelegate(this));

    verticalHeader()->hide();
    // A fixed section size with one default height keeps every row equally high, at the height
    // RowHeight gives for the view's font.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight(fontMetrics()));
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSortIndicatorShown(true);
    // Section -1 shows no sort arrow until the list has been sorted.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Example: a mean character width of 9 gives 6; a result below 1 is raised to 1 so that widths
    // divided by it stay finite.
    averageCharWidth_ = std::max(1.0, HalfWidthAverage(QFontMetricsF(font())) * 2 / 3);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CGolfView::OnHeaderClicked);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CGolfView::OnSelectionChanged);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit correctRequested();
    });
    // A check clicked in the model becomes one undo step for that line's round; the signal is
    // emitted even when the row lies outside the lines.
    connect(model_, &CRoundListModel::checkToggled, this, [this](int row) {
        const auto& lines = app_.List().lines;
        if (row >= 0 && row < static_cast<int>(lines.size()))
            RecordFlippedChecks({lines[static_cast<std::size_t>(row)].round});
        emit checksChangedByUser();
    });
}

// ---- lines and columns ----------------------------------------------------------------------

void CGolfView::ChangeList(const std::function<void()>& change) {
    // The reset ends even when the change fails on the way, so the view never stays empty.
    struct CEndReset {
        CGolfView& view;
        ~CEndReset() {
            // The model ends its reset before the selection is pushed, so the indexes made there
            // belong to the new lines.
            view.model_->EndReset();
            view.PushSelectionToView();
            view.UpdateSortIndicator();
        }
    };
    // BeginReset runs before the guard exists, so the guard's EndReset only runs for a reset that
    // began.
    model_->BeginReset();
    CEndReset end{*this};
    // If the change throws, the guard's destructor still ends the reset, and the exception goes on
    // to the caller.
    change();
}

void CGolfView::ShowFirstSelected() {
    const auto& lines = app_.List().lines;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        if (!lines[row].selected) continue;
        const QModelIndex index = model_->index(static_cast<int>(row), 0);
        // NoUpdate moves the current index without touching the selection; when no line is
        // selected nothing changes.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        scrollTo(index);
        return;
    }
}

void CGolfView::RecordFlippedChecks(std::vector<int> rounds) {
    // No rounds, no undo step.
    if (rounds.empty()) return;
    CDocEdit edit = app_.BeginEdit(step::kCheckToggle);
    // The edit is marked as changing the file only when the saveCheck setting is 1.
    edit.SetChangesFile(app_.Settings().setting.saveCheck == 1);
    // The edit is given round numbers, not row positions.
    edit.ChecksFlipped(std::move(rounds));
    app_.Commit(edit);
}

void CGolfView::FillList() {
    // The list is refilled inside one model reset, with saveCheck passed to decide the lines'
    // check states.
    ChangeList([this] { app_.List().Fill(app_.Doc(), app_.Settings().setting.saveCheck); });
}

void CGolfView::TextsChanged() {
    model_->TextsChanged();
}

void CGolfView::SetColumnOrder(std::vector<int> order) {
    // Widths the user dragged survive the new order.
    StoreColumnWidths();
    // Widths are read before the reset, while the header's sections still match the old order;
    // sortPosition becomes -1 because the old position no longer names the same column.
    ChangeList([&] {
        app_.Settings().header.order = std::move(order);
        app_.List().sortPosition = -1;
    });
    // Widths are applied after the reset has built the new columns, looked up by column kind.
    InsertColumns();
}

int CGolfView::CheckBoxExtra() const {
    // The "No" column's width has room for the check box; any other first column gets that
    // room added, so that its texts keep the width the column was given.
    if (model_->columnCount() == 0 || model_->KindAt(0) == kColNo) return 0;
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    // The indicator is measured in a 400-pixel-wide row of the list's row height; only its right
    // edge is used.
    option.rect = QRect(0, 0, 400, verticalHeader()->defaultSectionSize());
    const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    // Example: an indicator whose right edge is at x 19, with a margin of 3, gives 19 + 1 + 3 = 23
    // pixels of extra width.
    return box.right() + 1 + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this);
}

int CGolfView::TextWidth(int position) const {
    const int w = horizontalHeader()->sectionSize(position);
    // Only the first column carries the check box: a section of 83 with an extra of 23 leaves its
    // texts 60; the result never drops below 1.
    return position == 0 ? std::max(1, w - CheckBoxExtra()) : w;
}

void CGolfView::InsertColumns() {
    const auto& widths = app_.Settings().header.widths;
    const int extra = CheckBoxExtra();
    for (int pos = 0; pos < model_->columnCount(); ++pos) {
        const int kind = model_->KindAt(pos);
        // A kind outside the column kinds, or one with no stored width (0 or less), gets 60
        // pixels.
        const int width = IsColumnKind(kind) && widths[static_cast<std::size_t>(kind)] > 0
                              ? widths[static_cast<std::size_t>(kind)]
                              : 60;
        // The first column is widened by the check box room, so TextWidth gives back the stored
        // width and StoreColumnWidths writes the same numbers back.
        horizontalHeader()->resizeSection(pos, width + (pos == 0 ? extra : 0));
    }
}

void CGolfView::StoreColumnWidths() {
    std::vector<int> widths;
    for (int pos = 0; pos < model_->columnCount(); ++pos)
        widths.push_back(TextWidth(pos));
    app_.Settings().header.StoreShownWidths(widths);
}

// ---- sorting --------------------------------------------------------------------------------

void CGolfView::OnHeaderClicked(int section) {
    SortByColumn(section);
}

void CGolfView::SortByColumn(int position) {
    // Positions outside the shown columns are ignored.
    if (position < 0 || position >= model_->columnCount()) return;
    // The list is re-sorted between BeginReorder and EndReorder so the model can report moved
    // rows; the selection is then pushed because the selected flags moved with their lines.
    model_->BeginReorder();
    app_.List().SortByColumn(app_.Doc(), app_.Settings().header.order, position,
                             app_.Settings().setting.dateDir);
    model_->EndReorder();
    PushSelectionToView();
    UpdateSortIndicator();
}

void CGolfView::SortListByDate() {
    // Same steps as SortByColumn, with the list sorting itself by date.
    model_->BeginReorder();
    app_.List().SortListByDate(app_.Doc(), app_.Settings().header.order,
                               app_.Settings().setting.dateDir);
    model_->EndReorder();
    PushSelectionToView();
    UpdateSortIndicator();
}

void CGolfView::UpdateSortIndicator() {
    // The sorted column shows its order: the column's own order, or reversed.
    const CRoundList& list = app_.List();
    // A sort position past the last shown column becomes -1, so no column shows an arrow.
    const int position = list.sortPosition < model_->columnCount() ? list.sortPosition : -1;
    horizontalHeader()->setSortIndicator(position, list.sortReverse ? Qt::DescendingOrder
                                                                    : Qt::AscendingOrder);
}

// ---- selection and checks -------------------------------------------------------------------

void CGolfView::OnSelectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    // While PushSelectionToView sets the widget's selection, the changes it causes are not written
    // back to the lines.
    if (syncing_) return;
    auto& lines = app_.List().lines;
    auto apply = [&](const QItemSelection& sel, bool on) {
        for (const QItemSelectionRange& r : sel)
            for (int row = r.top(); row <= r.bottom() && row < static_cast<int>(lines.size());
                 ++row)
                lines[static_cast<std::size_t>(row)].selected = on;
    };
    // Deselected rows are cleared first, so a row named in both sets ends up selected.
    apply(deselected, false);
    apply(selected, true);
}

void CGolfView::PushSelectionToView() {
    const auto& lines = app_.List().lines;
    QItemSelection sel;
    const int last = model_->columnCount() - 1;
    // Each run of adjacent selected lines becomes one range across all columns: flags on rows 1,
    // 2, 3 and 6 give the ranges 1–3 and 6–6; with no columns nothing is selected.
    for (int row = 0; row < static_cast<int>(lines.size()) && last >= 0;) {
        if (!lines[static_cast<std::size_t>(row)].selected) {
            ++row;
            continue;
        }
        int end = row;
        while (end + 1 < static_cast<int>(lines.size()) &&
               lines[static_cast<std::size_t>(end + 1)].selected)
            ++end;
        sel.select(model_->index(row, 0), model_->index(end, last));
        row = end + 1;
    }
    syncing_ = true;
    if (sel.isEmpty())
        selectionModel()->clearSelection();
    else
        selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
}

void CGolfView::SelectAll() {
    // Each selection command changes the lines' flags in the list first, then copies them into the
    // widget.
    app_.List().SelectAll();
    PushSelectionToView();
}

void CGolfView::InvertSelection() {
    app_.List().InvertSelection();
    PushSelectionToView();
}

void CGolfView::ClearSelection() {
    app_.List().ClearSelection();
    PushSelectionToView();
}

int CGolfView::SetChecks(bool on) {
    // The list decides which lines change and counts them; the model is then told so it repaints
    // the check boxes.
    const int changed = app_.List().SetChecks(on);
    model_->ChecksChanged();
    return changed;
}

int CGolfView::ToggleChecks() {
    auto& lines = app_.List().lines;
    // The current line counts only when it is valid; otherwise the selected rows are used.
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    std::vector<int> rows;
    // A current line outside the selection is toggled alone; otherwise every selected line is.
    if (current >= 0 && current < static_cast<int>(lines.size()) &&
        !lines[static_cast<std::size_t>(current)].selected)
        rows = {current};
    else
        rows = SelectedRows();
    if (rows.empty()) return 0;
    // The new state is the opposite of the current line's check, or of the first selected row's
    // when there is no current line. Example: current row 2 is checked and rows 2, 5 and 7 are
    // selected, so all three end unchecked and only those that were checked are counted.
    const int lead = current >= 0 && current < static_cast<int>(lines.size()) ? current : rows[0];
    const bool on = !lines[static_cast<std::size_t>(lead)].checked;
    std::vector<int> flipped;
    for (int row : rows) {
        CListLine& line = lines[static_cast<std::size_t>(row)];
        // Lines already in the new state are left out, so the count and the undo step hold only
        // real flips.
        if (line.checked == on) continue;
        line.checked = on;
        flipped.push_back(line.round);
    }
    const int changed = static_cast<int>(flipped.size());
    // With nothing flipped there is no repaint, undo step or signal.
    if (changed > 0) {
        model_->ChecksChanged();
        RecordFlippedChecks(std::move(flipped));
        emit checksChangedByUser();
    }
    return changed;
}

// ---- row-wise keyboard and focus ------------------------------------------------------------

void CGolfView::keyPressEvent(QKeyEvent* event) {
    // Space with no modifier, keypad aside, toggles checks; Space with any other modifier still
    // reaches the table's own handling.
    if (event->key() == Qt::Key_Space &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        ToggleChecks();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex CGolfView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Left and right scroll the list sideways; the current line stays.
    if (action == MoveLeft || action == MoveRight) {
        QScrollBar* bar = horizontalScrollBar();
        // Example: with a mean character width of 7, each press scrolls 28 pixels, or the bar's
        // single step if that is larger.
        const int step = std::max(bar->singleStep(), fontMetrics().averageCharWidth() * 4);
        bar->setValue(bar->value() + (action == MoveLeft ? -step : step));
        // Returning the current index keeps the line where it is.
        return currentIndex();
    }
    if (action == MoveHome || action == MoveEnd) {
        // Home and End go to the first and last line.
        const int row = action == MoveHome ? 0 : model_->rowCount() - 1;
        return model_->index(row, 0);
    }
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    // Every other move lands in column 0, so the current index stays in the first column whatever
    // column the base view picked.
    return next.isValid() ? model_->index(next.row(), 0) : next;
}

void CGolfView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Bringing a line into view never scrolls sideways.
    const int x = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    // Restoring the old horizontal position undoes any sideways scroll the base made.
    horizontalScrollBar()->setValue(x);
}

void CGolfView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    viewport()->update(); // the focus frame spans the whole line
}

void CGolfView::paintEvent(QPaintEvent* event) {
    // The whole-line focus frame is drawn over the base painting, in place of the per-cell frame
    // the delegate removes.
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    // No frame without keyboard focus, a current line or any column.
    if (!hasFocus() || !current.isValid() || model_->columnCount() == 0) return;
    const int last = model_->columnCount() - 1;
    const int left = columnViewportPosition(0);
    // The frame runs from column 0's left edge to the last column's right edge in viewport
    // coordinates, so it moves with horizontal scrolling.
    const int right = columnViewportPosition(last) + columnWidth(last);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.rect =
        QRect(left, rowViewportPosition(current.row()), right - left, rowHeight(current.row()));
    o.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    // The background is the highlight colour on a selected line and the base colour otherwise, so
    // the style can draw a frame that shows on either.
    o.backgroundColor = palette().color(
        selectionModel()->isRowSelected(current.row(), {}) ? QPalette::Highlight : QPalette::Base);
    QPainter p(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
}

// Read from the lines' selected flags, which PushSelectionToView and OnSelectionChanged keep equal
// to the widget's selection.
std::vector<int> CGolfView::SelectedRows() const {
    std::vector<int> rows;
    const auto& lines = app_.List().lines;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].selected) rows.push_back(i);
    return rows;
}

// ---- printing -------------------------------------------------------------------------------

int CGolfView::RowsPerPage(int printableHeight, int lineHeight) {
    // A page holds the header row and at least one line, even when the margins leave less room.
    return lineHeight > 0 ? std::max(2, printableHeight / lineHeight) : 2;
}

int CGolfView::PageCount(int rowsPerPage, int lines) {
    // Each page holds rowsPerPage - 1 lines under its header, so this rounds lines ÷ (rowsPerPage
    // - 1) up: 5 rows a page and 9 lines give (5 + 9 - 2) / 4 = 3 pages; no lines still give 1
    // page.
    return std::max(1, (rowsPerPage + lines - 2) / (rowsPerPage - 1));
}

std::vector<CPrintPage> CGolfView::PrintPages(int rowsPerPage) const {
    const auto& lines = app_.List().lines;
    const auto& rounds = app_.Doc().rounds;
    QStringList header;
    // The header row is taken once from the model's header texts and starts every page.
    for (int pos = 0; pos < model_->columnCount(); ++pos)
        header << model_->headerData(pos, Qt::Horizontal, Qt::DisplayRole).toString();

    std::vector<CPrintPage> pages;
    int number = 0;
    for (const CListLine& line : lines) {
        // Only checked lines are printed.
        if (!line.checked) continue;
        // A page is full when it holds rowsPerPage rows, its header row included.
        if (pages.empty() || static_cast<int>(pages.back().size()) >= rowsPerPage)
            pages.push_back({header});
        ++number;
        QStringList row;
        for (int pos = 0; pos < model_->columnCount(); ++pos) {
            const int kind = model_->KindAt(pos);
            // The printout numbers its own lines: 1, 2, ... over the checked lines.
            row << FromSjis(
                ListCellText(rounds[static_cast<std::size_t>(line.round)], kind, number - 1));
        }
        pages.back().push_back(row);
    }
    // With no checked lines the printout still has one page, holding only the header row.
    if (pages.empty()) pages.push_back({header});
    return pages;
}

} // namespace ll::app
