/*
 * Shows one line per opponent from a CMatchMember that the page owns, through a model built on it.
 * After the model sorts, the page reads the sort state and lines back from member_. Moving the
 * current row emits opponentChosen with that line's group and name, and a double-click asks for
 * the detail page. SelectLine, also used to restore the selection after a header sort, runs under
 * quiet_, so moves made by the code itself emit nothing.
 */
#include "app/headtohead/MatchMemberPage.h"

#include "app/headtohead/MatchTable.h"
#include "app/shell/QtText.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

namespace ll::app {

// ---- model ------------------------------------------------------------------------------------

int CMatchMemberModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : m_.RowCount();
}

int CMatchMemberModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : CMatchMember::kColumnCount;
}

QVariant CMatchMemberModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // This model supplies only text and alignment: no colours or fonts, unlike the detail model.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return FromSjis(m_.CellText(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(MatchAlignment(CMatchMember::Columns()[index.column()].align));
    return {};
}

QVariant CMatchMemberModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= CMatchMember::kColumnCount)
        return {};
    const CMatchColumn& c = CMatchMember::Columns()[section];
    if (role == Qt::DisplayRole) return FromSjis(c.title);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(MatchAlignment(c.align));
    return {};
}

void CMatchMemberModel::Sort(int column) {
    beginResetModel();
    m_.SortByColumn(column);
    endResetModel();
}

// ---- page -------------------------------------------------------------------------------------

CMatchMemberPage::CMatchMemberPage(const MemberList& members, const CMatchRounds& rounds,
                                   QWidget* parent)
    : QWidget(parent), member_(members, rounds) {
    setObjectName(QStringLiteral("CMatchMember"));
    model_ = new CMatchMemberModel(member_, this);
    table_ = new CMatchTable(this);
    table_->setObjectName(QStringLiteral("list"));
    table_->setAccessibleName(QStringLiteral("一覧"));
    table_->setModel(model_);
    table_->SetColumnWidths(CMatchMember::Columns());
    // The indicator shows the order the CMatchMember starts in, before any header click.
    table_->ShowSortColumn(member_.SortColumn(), member_.SortsDown());

    points_ = new QLabel(FromSjis(member_.PointsLabel()), this);
    points_->setObjectName(QStringLiteral("points"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addWidget(points_);

    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CMatchMemberPage::OnHeaderClicked);
    // Only a change of the current row is reported. The handler runs on keyboard moves as well as
    // clicks.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (quiet_ || !current.isValid()) return;
                const auto& line = member_.Line(current.row());
                emit opponentChosen(line.group, line.name);
            });
    connect(table_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit detailRequested();
    });
}

void CMatchMemberPage::SelectLine(const std::string& group, const std::string& name) {
    // With quiet_ set, moving the current index here emits no opponentChosen. Callers that need
    // the detail page updated set it themselves.
    quiet_ = true;
    // The selection is cleared first, so a group and name with no line end with no row selected.
    table_->clearSelection();
    for (int r = 0; r < member_.RowCount(); ++r) {
        const auto& line = member_.Line(r);
        // The first line whose group and name both match exactly, byte for byte, is selected.
        if (line.group == group && line.name == name) {
            table_->setCurrentIndex(model_->index(r, 0));
            table_->selectRow(r);
            table_->scrollTo(model_->index(r, 0));
            break;
        }
    }
    quiet_ = false;
}

void CMatchMemberPage::OnHeaderClicked(int column) {
    // The selected line stays selected at its new place.
    const QModelIndex current = table_->currentIndex();
    std::string group, name;
    const bool had = current.isValid() && table_->selectionModel()->isRowSelected(current.row());
    if (had) {
        group = member_.Line(current.row()).group;
        name = member_.Line(current.row()).name;
    }
    model_->Sort(column);
    table_->ShowSortColumn(member_.SortColumn(), member_.SortsDown());
    // The line is found again by group and name at its new row. This runs under quiet_, so the
    // detail page is not reset by the sort.
    if (had) SelectLine(group, name);
}

} // namespace ll::app
