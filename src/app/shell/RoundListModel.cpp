#include "app/shell/RoundListModel.h"

#include "app/shell/Provisional.h"
#include "app/shell/QtText.h"
#include "core/text/Cp932.h"

namespace ll::app {
namespace {

// The list shows at most this many bytes of a cell.
constexpr std::size_t kMaxCellBytes = 255;

} // namespace

Qt::Alignment CRoundListModel::Alignment(int kind) {
    switch (prov::Column(kind).align) {
    case 'R':
        return Qt::AlignRight | Qt::AlignVCenter;
    case 'C':
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

CRoundListModel::CRoundListModel(CGolfDoc& doc, CRoundList& list,
                                 const std::vector<int>& columnOrder, QObject* parent)
    : QAbstractTableModel(parent), doc_(doc), list_(list), order_(columnOrder) {}

int CRoundListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.Size();
}

int CRoundListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int CRoundListModel::KindAt(int column) const {
    return column >= 0 && column < static_cast<int>(order_.size()) ? order_[column] : -1;
}

QVariant CRoundListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= list_.Size()) return {};
    const CListLine& line = list_.lines[static_cast<std::size_t>(index.row())];
    const int kind = KindAt(index.column());
    switch (role) {
    case Qt::DisplayRole: {
        if (kind == 0) return QStringLiteral("%1").arg(index.row() + 1, 4);
        if (line.round < 0 || line.round >= static_cast<int>(doc_.rounds.size())) return {};
        return FromSjis(
            text::CutBytes(prov::CellText(doc_.rounds[static_cast<std::size_t>(line.round)], kind),
                           kMaxCellBytes));
    }
    case Qt::CheckStateRole:
        if (index.column() == 0) return line.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Alignment(kind));
    default:
        return {};
    }
}

QVariant CRoundListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    const int kind = KindAt(section);
    if (kind < 0) return {};
    if (role == Qt::DisplayRole) return QString::fromUtf8(prov::Column(kind).shortTitle);
    if (role == Qt::ToolTipRole) return QString::fromUtf8(prov::Column(kind).title);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Alignment(kind));
    return {};
}

Qt::ItemFlags CRoundListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

bool CRoundListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= list_.Size())
        return false;
    CListLine& line = list_.lines[static_cast<std::size_t>(index.row())];
    const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
    if (line.checked == checked) return true;
    line.checked = checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit checkToggled(index.row());
    return true;
}

void CRoundListModel::Reset() {
    beginResetModel();
    endResetModel();
}

void CRoundListModel::BeginReorder() {
    emit layoutAboutToBeChanged();
}

void CRoundListModel::EndReorder() {
    emit layoutChanged();
}

void CRoundListModel::ChecksChanged() {
    if (rowCount() == 0 || columnCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

void CRoundListModel::TextsChanged() {
    if (rowCount() == 0 || columnCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

} // namespace ll::app
