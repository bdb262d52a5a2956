#include "app/shell/GolfView.h"

#include "app/shell/LinksLedgerApp.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "app/shell/RoundListModel.h"
#include "core/roundlist/CellText.h"
#include "core/roundlist/ColumnTable.h"
#include "core/roundlist/RoundListMessages.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace ll::app {
namespace {

// Row height of the list: one text line and a little air, the same for every row so that
// very long lists scroll without measuring rows.
int RowHeight(const QFontMetrics& fm) {
    return fm.height() + 6;
}

// The printer font: the system's Japanese UI font at a given average character width.
QFont PrintFont(int charWidth, QPaintDevice* device) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic"),
                   QStringLiteral("VL PGothic"), f.family()});
    f.setWeight(QFont::Normal);
    int px = std::max(1, charWidth * 2);
    f.setPixelSize(px);
    const int avg = QFontMetrics(f, device).averageCharWidth();
    if (avg > 0 && avg != charWidth) f.setPixelSize(std::max(1, px * charWidth / avg));
    return f;
}

} // namespace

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

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight(fontMetrics()));
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    averageCharWidth_ = std::max(1, fontMetrics().averageCharWidth() * 2 / 3);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CGolfView::OnHeaderClicked);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CGolfView::OnSelectionChanged);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit correctRequested();
    });
    connect(model_, &CRoundListModel::checkToggled, this, [this] { emit checksChangedByUser(); });
}

// ---- lines and columns ----------------------------------------------------------------------

void CGolfView::ChangeList(const std::function<void()>& change) {
    model_->BeginReset();
    change();
    model_->EndReset();
    PushSelectionToView();
}

void CGolfView::FillList() {
    ChangeList([this] { app_.List().Fill(app_.Doc(), app_.Settings().setting.saveCheck); });
}

void CGolfView::TextsChanged() {
    model_->TextsChanged();
}

void CGolfView::SetColumnOrder(std::vector<int> order) {
    // Widths the user dragged survive the new order.
    StoreColumnWidths();
    ChangeList([&] {
        app_.Settings().header.order = std::move(order);
        app_.List().sortPosition = -1;
    });
    InsertColumns();
}

void CGolfView::InsertColumns() {
    const auto& widths = app_.Settings().header.widths;
    for (int pos = 0; pos < model_->columnCount(); ++pos) {
        const int kind = model_->KindAt(pos);
        const int width = IsColumnKind(kind) && widths[static_cast<std::size_t>(kind)] > 0
                              ? widths[static_cast<std::size_t>(kind)]
                              : 60;
        horizontalHeader()->resizeSection(pos, width);
    }
}

void CGolfView::StoreColumnWidths() {
    std::vector<int> widths;
    for (int pos = 0; pos < model_->columnCount(); ++pos)
        widths.push_back(horizontalHeader()->sectionSize(pos));
    app_.Settings().header.StoreShownWidths(widths);
}

int CGolfView::ColumnSum() const {
    int sum = 0;
    for (int pos = 0; pos < model_->columnCount(); ++pos)
        sum += horizontalHeader()->sectionSize(pos);
    return sum;
}

// ---- sorting --------------------------------------------------------------------------------

void CGolfView::OnHeaderClicked(int section) {
    SortByColumn(section);
}

void CGolfView::SortByColumn(int position) {
    if (position < 0 || position >= model_->columnCount()) return;
    model_->BeginReorder();
    app_.List().SortByColumn(app_.Doc(), app_.Settings().header.order, position,
                             app_.Settings().setting.dateDir);
    model_->EndReorder();
    PushSelectionToView();
}

void CGolfView::SortListByDate() {
    model_->BeginReorder();
    app_.List().SortListByDate(app_.Doc(), app_.Settings().header.order,
                               app_.Settings().setting.dateDir);
    model_->EndReorder();
    PushSelectionToView();
}

// ---- selection and checks -------------------------------------------------------------------

void CGolfView::OnSelectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    if (syncing_) return;
    auto& lines = app_.List().lines;
    auto apply = [&](const QItemSelection& sel, bool on) {
        for (const QItemSelectionRange& r : sel)
            for (int row = r.top(); row <= r.bottom() && row < static_cast<int>(lines.size());
                 ++row)
                lines[static_cast<std::size_t>(row)].selected = on;
    };
    apply(deselected, false);
    apply(selected, true);
}

void CGolfView::PushSelectionToView() {
    const auto& lines = app_.List().lines;
    QItemSelection sel;
    const int last = model_->columnCount() - 1;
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
    const int changed = app_.List().SetChecks(on);
    model_->ChecksChanged();
    return changed;
}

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
    return std::max(1, (rowsPerPage + lines - 2) / (rowsPerPage - 1));
}

std::vector<CPrintPage> CGolfView::PrintPages(int rowsPerPage) const {
    const auto& lines = app_.List().lines;
    const auto& rounds = app_.Doc().rounds;
    QStringList header;
    for (int pos = 0; pos < model_->columnCount(); ++pos)
        header << model_->headerData(pos, Qt::Horizontal, Qt::DisplayRole).toString();

    std::vector<CPrintPage> pages;
    int number = 0;
    for (const CListLine& line : lines) {
        if (!line.checked) continue;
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
    if (pages.empty()) pages.push_back({header});
    return pages;
}

bool CGolfView::PrintList(QPrinter& printer) {
    const auto& s = app_.Settings().setting;
    printer.setFullPage(true);
    const QRectF paper = printer.paperRect(QPrinter::Millimeter);
    const long long W = static_cast<long long>(paper.width() * 100 + 0.5);
    const long long H = static_cast<long long>(paper.height() * 100 + 0.5);
    const long long resW = printer.width(), resH = printer.height();
    if (W <= 0 || H <= 0) return false;
    const int printableW = static_cast<int>(resW * (W - s.marginLeft - s.marginRight) / W);
    const int printableH = static_cast<int>(resH * (H - s.marginTop - s.marginBottom) / H);
    const int left = static_cast<int>(resW * s.marginLeft / W);
    const int top = static_cast<int>(resH * s.marginTop / H);

    const int S = ColumnSum();
    // Narrow columns leave fewer than one character unit: print one unit across.
    const int units = std::max(1, S / averageCharWidth_);
    const int charWidth = printableW / units;
    if (S <= 0 || printableW <= 0 || printableH <= 0 || charWidth < 1) {
        CMessages::Error(this, QString::fromUtf8(kPrintFontError.data(),
                                                 static_cast<qsizetype>(kPrintFontError.size())));
        return false;
    }
    const QFont font = PrintFont(charWidth, &printer);
    const int lineH = QFontMetrics(font, &printer).height();
    const int rows = RowsPerPage(printableH, lineH);
    printedRowsPerPage_ = rows;
    const std::vector<CPrintPage> pages = PrintPages(rows);

    std::vector<int> xs{left};
    int acc = 0;
    for (int pos = 0; pos < model_->columnCount(); ++pos) {
        acc += horizontalHeader()->sectionSize(pos);
        xs.push_back(left + static_cast<int>(static_cast<long long>(acc) * printableW / S));
    }

    QPainter p;
    if (!p.begin(&printer)) return false;
    p.setFont(font);
    const QColor grey(0xd3, 0xd3, 0xd3);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !printer.newPage()) break;
        int y = top;
        for (std::size_t r = 0; r < pages[page].size(); ++r, y += lineH) {
            const QStringList& cells = pages[page][r];
            for (int pos = 0; pos < model_->columnCount() && pos < cells.size(); ++pos) {
                const QRect rect(xs[static_cast<std::size_t>(pos)], y,
                                 xs[static_cast<std::size_t>(pos) + 1] -
                                     xs[static_cast<std::size_t>(pos)],
                                 lineH);
                if (r == 0) p.fillRect(rect, grey);
                p.drawRect(rect);
                const Qt::Alignment a = CRoundListModel::Alignment(model_->KindAt(pos));
                QString t = cells[pos];
                if (a & Qt::AlignRight)
                    t = t + QLatin1Char(' ');
                else
                    t = QLatin1Char(' ') + t;
                p.drawText(rect, int((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), t);
            }
        }
    }
    p.end();
    return true;
}

} // namespace ll::app
