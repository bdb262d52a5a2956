/*
 * Shows an analysis item's table in a QTableView, through a thin model over a table that the page
 * owns. An optional note sits above the table, and captions and distribution bars sit under it.
 * BuildTable makes the table from the shared input, applies the sort remembered for the item in
 * this run, hands the table to the model, sizes the columns, and builds the captions and bars for
 * the whole table (row -1). Selecting a row refills those same captions and bars with that row's
 * values. Clicking a header sorts inside a model reset, stores the sort and reselects the same
 * item. Picking a course writes holeCourse and rebuilds the table.
 */
#include "app/analysis/TablePage.h"

#include "app/analysis/DistributionBar.h"
#include "app/shell/QtText.h"
#include "app/shell/SortHeader.h"
#include "core/analysis/AnalysisItems.h"
#include "core/analysis/DataHole.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace ll::app {

namespace {

// Each table's column and direction of sorting, for the program's run.
std::array<CSortState, kAnalysisItems>& SortMemory() {
    // Holds one slot per item for as long as the process runs, so a sort survives closing and
    // reopening a page.
    static std::array<CSortState, kAnalysisItems> sorts;
    return sorts;
}

} // namespace

// ---- model -----------------------------------------------------------------------------------

void CAnalysisTableModel::SetTable(const CAnalysisTable* table) {
    // The reset makes views drop what they knew of the old table before they query the new one.
    // nullptr leaves an empty model.
    beginResetModel();
    table_ = table;
    endResetModel();
}

int CAnalysisTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no rows, and without a table there are none at all.
    return parent.isValid() || !table_ ? 0 : table_->RowCount();
}

int CAnalysisTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->Columns().size());
}

QVariant CAnalysisTableModel::data(const QModelIndex& index, int role) const {
    if (!table_ || !index.isValid()) return {};
    if (role == Qt::DisplayRole) {
        const auto& cells = table_->Cells(index.row());
        const auto c = static_cast<std::size_t>(index.column());
        // A row with fewer cells than columns shows its missing cells as empty.
        return c < cells.size() ? FromSjis(cells[c]) : QString();
    }
    if (role == Qt::TextAlignmentRole) {
        const auto& col = table_->Columns()[static_cast<std::size_t>(index.column())];
        return QVariant::fromValue(Qt::Alignment(
            (col.align == EAlign::Left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    }
    return {};
}

QVariant CAnalysisTableModel::headerData(int section, Qt::Orientation o, int role) const {
    // Vertical headers and sections outside the columns get the base class's default.
    if (!table_ || o != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(table_->Columns().size()))
        return QAbstractTableModel::headerData(section, o, role);
    const auto& col = table_->Columns()[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return FromSjis(col.title);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(
            (col.align == EAlign::Left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    return {};
}

// ---- page ------------------------------------------------------------------------------------

CSortState CTablePage::RememberedSort(int item) {
    // at() throws std::out_of_range for an item outside 0..kAnalysisItems-1.
    return SortMemory().at(static_cast<std::size_t>(item));
}

CTablePage::CTablePage(int item, CAnalysisInput& input, QWidget* parent)
    : CAnalysisPage(item, EPageKind::Data, input, parent) {
    setObjectName(QStringLiteral("dataPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    const QString note = FromSjis(AnalysisTableNote(item));
    if (!note.isEmpty()) {
        auto* label = new QLabel(note, this);
        label->setObjectName(QStringLiteral("note"));
        layout->addWidget(label);
    }
    // Only this item gets the course chooser. It writes the same input_.holeCourse that the hole
    // graph page uses.
    if (item == 17) {
        static const CourseList kNone;
        choices_ =
            CDataHole::CourseChoices(input_.rounds, input_.courses ? *input_.courses : kNone);
        input_.holeCourse = CDataHole::OpeningCourse(choices_, input_.holeCourse);
        auto* label = new QLabel(QStringLiteral("ｺｰｽ(&C)"), this);
        combo_ = new QComboBox(this);
        combo_->setObjectName(QStringLiteral("holeCourseCombo"));
        combo_->setAccessibleName(QStringLiteral("ｺｰｽ"));
        combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        label->setBuddy(combo_);
        for (const auto& c : choices_)
            combo_->addItem(FromSjis(c));
        combo_->setCurrentIndex(CDataHole::FindChoice(choices_, input_.holeCourse));
        // activated is emitted only for a choice by the user, so the setCurrentIndex above does
        // not rebuild the table.
        connect(combo_, &QComboBox::activated, this, &CTablePage::OnCourseChosen);
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(combo_);
        row->addStretch(1);
        layout->addLayout(row);
    }

    model_ = new CAnalysisTableModel(this);
    view_ = new QTableView(this);
    // This must stay a CSortHeader, because UpdateSortIndicator casts the header to that type.
    view_->setHorizontalHeader(new CSortHeader(view_));
    view_->setObjectName(QStringLiteral("table"));
    view_->setAccessibleName(accessibleName());
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setTabKeyNavigation(false);
    view_->setWordWrap(false);
    view_->setCornerButtonEnabled(false);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setSectionsClickable(true);
    // QTableView's own sorting is not used. Clicks go to OnHeaderClicked, and the mark is set
    // through CSortHeader::SetSortMark.
    view_->horizontalHeader()->setSortIndicatorShown(false);
    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CTablePage::OnHeaderClicked);
    // This is connected after setModel, because setModel creates the selection model this signal
    // comes from.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) ShowRow(current.row());
            });
    layout->addWidget(view_, 1);

    below_ = new QWidget(this);
    belowLayout_ = new QVBoxLayout(below_);
    belowLayout_->setContentsMargins(0, 0, 0, 0);
    belowLayout_->setSpacing(2);
    layout->addWidget(below_);

    auto* copy = new QShortcut(QKeySequence::Copy, view_);
    // Ctrl+C copies the table only while the view has focus.
    copy->setContext(Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &CTablePage::CopyTable);

    if (combo_) setTabOrder(combo_, view_);
    setFocusProxy(combo_ ? static_cast<QWidget*>(combo_) : view_);
    // Runs last, because it needs the model, the view and the area below the table.
    BuildTable();
}

CTablePage::~CTablePage() {
    // The model reads the table until the view is gone.
    model_->SetTable(nullptr);
}

void CTablePage::BuildTable() {
    std::unique_ptr<CAnalysisTable> table = MakeAnalysisTable(Item(), input_);
    const CSortState remembered = RememberedSort(Item());
    // A negative column keeps the table in its opening order.
    if (remembered.column >= 0) table->SortBy(remembered.column, remembered.reverse);
    // The model is switched to the new table while table_ still owns the old one. Only then does
    // the move free the old table, so the model never points at a freed table.
    model_->SetTable(table.get());
    table_ = std::move(table);

    QHeaderView* header = view_->horizontalHeader();
    const QFontMetrics fm(header->font());
    const auto& cols = table_->Columns();
    for (std::size_t c = 0; c < cols.size(); ++c) {
        // The widths the table asks for, widened where this font needs more room.
        const int titleWidth = fm.horizontalAdvance(FromSjis(cols[c].title)) + 24;
        const int cellWidth =
            static_cast<QAbstractItemView*>(view_)->sizeHintForColumn(static_cast<int>(c));
        header->resizeSection(static_cast<int>(c),
                              std::max({cols[c].width, titleWidth, cellWidth}));
    }
    UpdateSortIndicator();
    FillCaptionsAndBars();
}

void CTablePage::FillCaptionsAndBars() {
    // The old widgets go first, because the number of captions and bars can differ from one table
    // or course to the next.
    for (QLabel* l : captions_)
        delete l;
    for (CDistributionBar* b : bars_)
        delete b;
    captions_.clear();
    bars_.clear();
    const auto texts = table_->Captions(-1);
    const auto bars = table_->Bars(-1);
    // The i-th caption and bar are added in turn. For example, 3 captions and 1 bar give caption0,
    // bar0, caption1, caption2.
    const std::size_t n = std::max(texts.size(), bars.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i < texts.size()) {
            auto* l = new QLabel(FromSjis(texts[i]), below_);
            l->setObjectName(QStringLiteral("caption%1").arg(i));
            belowLayout_->addWidget(l);
            captions_.push_back(l);
        }
        if (i < bars.size()) {
            auto* b = new CDistributionBar(below_);
            b->setObjectName(QStringLiteral("bar%1").arg(i));
            // A bar is named after the caption with the same index, or numbered from 1 when there
            // is none.
            b->setAccessibleName(i < texts.size() ? FromSjis(texts[i])
                                                  : QStringLiteral("分布 %1").arg(i + 1));
            b->SetData(bars[i]);
            belowLayout_->addWidget(b);
            bars_.push_back(b);
        }
    }
    below_->setVisible(n > 0);
}

void CTablePage::ShowRow(int displayIndex) {
    // The number of labels was fixed by FillCaptionsAndBars, so extra texts are dropped. Bars for
    // which the row gives no data are cleared with nullopt.
    if (displayIndex >= table_->RowCount()) return;
    const auto texts = table_->Captions(displayIndex);
    const auto bars = table_->Bars(displayIndex);
    for (std::size_t i = 0; i < captions_.size() && i < texts.size(); ++i)
        captions_[i]->setText(FromSjis(texts[i]));
    for (std::size_t i = 0; i < bars_.size(); ++i)
        bars_[i]->SetData(i < bars.size() ? std::optional<CBarData>(bars[i]) : std::nullopt);
}

void CTablePage::UpdateSortIndicator() {
    QHeaderView* header = view_->horizontalHeader();
    const CSortState s = table_->SortState();
    if (!table_->IsSortable() || s.column < 0 ||
        s.column >= static_cast<int>(table_->Columns().size())) {
        static_cast<CSortHeader*>(header)->SetSortMark(-1, false);
        return;
    }
    // The column's first direction is flipped by reverse. ascendingFirst true with reverse false
    // is ascending; ascendingFirst false with reverse false is descending.
    const bool ascending =
        table_->Columns()[static_cast<std::size_t>(s.column)].ascendingFirst != s.reverse;
    static_cast<CSortHeader*>(header)->SetSortMark(s.column, !ascending);
}

void CTablePage::OnHeaderClicked(int column) {
    if (!table_->IsSortable()) return;
    const QModelIndex current = view_->currentIndex();
    // ItemData identifies the selected row across a sort; it is -1 when nothing is selected.
    const int itemData = current.isValid() ? table_->ItemData(current.row()) : -1;
    // The model reset clears the current index, which is why the item is reselected below.
    model_->Change([&] { table_->ClickColumn(column); });
    // The new sort is stored so that reopening this item's table, or rebuilding it for another
    // course, sorts the same way.
    SortMemory().at(static_cast<std::size_t>(Item())) = table_->SortState();
    UpdateSortIndicator();
    if (itemData >= 0) {
        // A negative result means the item is no longer shown, so nothing is selected.
        const int row = table_->DisplayIndexOf(itemData);
        if (row >= 0) {
            view_->setCurrentIndex(model_->index(row, 0));
            view_->scrollTo(model_->index(row, 0));
        }
    }
}

void CTablePage::OnCourseChosen(int index) {
    if (index < 0 || index >= static_cast<int>(choices_.size())) return;
    input_.holeCourse = choices_[static_cast<std::size_t>(index)];
    // BuildTable applies the remembered sort to the new course's table as well.
    BuildTable();
}

QString CTablePage::TableText() const {
    QStringList lines;
    QStringList titles;
    for (const auto& c : table_->Columns())
        titles << FromSjis(c.title);
    lines << titles.join(QLatin1Char('\t'));
    const int columns = static_cast<int>(table_->Columns().size());
    for (int r = 0; r < table_->RowCount(); ++r) {
        QStringList cells;
        const auto& row = table_->Cells(r);
        // Cells are trimmed, and missing cells become empty, so every line has one field per
        // column. Two columns and one row give "A\tB\nx\ty\n".
        for (int c = 0; c < columns; ++c)
            cells << (c < static_cast<int>(row.size())
                          ? FromSjis(row[static_cast<std::size_t>(c)]).trimmed()
                          : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void CTablePage::CopyTable() const {
    QApplication::clipboard()->setText(TableText());
}

void CTablePage::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // The shortcut set on the action shows Ctrl+C beside the entry. Outside the menu, copying is
    // done by the QShortcut bound to the view in the constructor.
    QAction* copy = menu.addAction(QStringLiteral("表をコピー(&C)"), this, &CTablePage::CopyTable);
    copy->setShortcut(QKeySequence::Copy);
    menu.exec(event->globalPos());
}

} // namespace ll::app
