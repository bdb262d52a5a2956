/*
 * Shows a round list as a Qt table. Each row is a line of the list that points at a round of the
 * document by index. Each column shows the column kind at its position in the column order. Cell
 * texts come from core as CP932 and are converted for display. Column 0 also carries the line's
 * check box; changes are written into the list and announced through checkToggled. The owner
 * changes the list itself, brackets reorders with BeginReorder/EndReorder and calls ChecksChanged
 * or TextsChanged so views repaint.
 */
#include "app/shell/RoundListModel.h"

#include "app/shell/QtText.h"
#include "core/roundlist/CellText.h"
#include "core/roundlist/ColumnTable.h"

namespace ll::app {
namespace {

QString Utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// Kinds outside the table fall back to left alignment; right and centre come from the table entry.
Qt::Alignment CRoundListModel::Alignment(int kind) {
    if (!IsColumnKind(kind)) return Qt::AlignLeft | Qt::AlignVCenter;
    switch (kColumnTable[static_cast<std::size_t>(kind)].align) {
    case EColumnAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case EColumnAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QString CRoundListModel::Title(int kind) {
    return IsColumnKind(kind) ? Utf8(kColumnTable[static_cast<std::size_t>(kind)].title)
                              : QString();
}

QString CRoundListModel::ShortTitle(int kind) {
    return IsColumnKind(kind) ? Utf8(kColumnTable[static_cast<std::size_t>(kind)].shortTitle)
                              : QString();
}

CRoundListModel::CRoundListModel(CGolfDoc& doc, CRoundList& list,
                                 const std::vector<int>& columnOrder, QObject* parent)
    : QAbstractTableModel(parent), doc_(doc), list_(list), order_(columnOrder) {}

int CRoundListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows or columns.
    return parent.isValid() ? 0 : list_.Size();
}

int CRoundListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int CRoundListModel::KindAt(int column) const {
    // Columns outside the order give -1, which IsColumnKind refuses, so header data is empty and
    // alignment falls back to left.
    return column >= 0 && column < static_cast<int>(order_.size()) ? order_[column] : -1;
}

QVariant CRoundListModel::data(const QModelIndex& index, int role) const {
    // A row past the list's end, as a view may ask while it lags behind a shrink, gets no data.
    if (!index.isValid() || index.row() >= list_.Size()) return {};
    const CListLine& line = list_.lines[static_cast<std::size_t>(index.row())];
    const int kind = KindAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A line whose round index lies outside the document shows nothing rather than reading out
        // of range.
        if (line.round < 0 || line.round >= static_cast<int>(doc_.rounds.size())) return {};
        return FromSjis(
            ListCellText(doc_.rounds[static_cast<std::size_t>(line.round)], kind, index.row()));
    case Qt::ToolTipRole: {
        // The whole text of the cell (the list shows at most 255 bytes of the diary).
        if (line.round < 0 || line.round >= static_cast<int>(doc_.rounds.size())) return {};
        const CScore& round = doc_.rounds[static_cast<std::size_t>(line.round)];
        return kind == kColDiary ? FromSjis(round.diary)
                                 : FromSjis(ListCellText(round, kind, index.row()));
    }
    case Qt::CheckStateRole:
        // Only column 0 carries a check state; other columns return none, so views draw no box
        // there.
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
    if (!IsColumnKind(kind)) return {};
    if (role == Qt::DisplayRole) return ShortTitle(kind);
    if (role == Qt::ToolTipRole) return Title(kind);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Alignment(kind));
    return {};
}

Qt::ItemFlags CRoundListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Checkable only in column 0, matching data() and setData().
    if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

bool CRoundListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only check changes in column 0 are taken; no text can be edited through the model.
    if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= list_.Size())
        return false;
    CListLine& line = list_.lines[static_cast<std::size_t>(index.row())];
    const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
    // Setting the same state again counts as success but emits nothing, so checkToggled fires only
    // on a real change.
    if (line.checked == checked) return true;
    line.checked = checked;
    // dataChanged repaints the box; checkToggled hands the row to the owner.
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit checkToggled(index.row());
    return true;
}

void CRoundListModel::BeginReorder() {
    // Views are told a rearrangement is coming before the owner moves list lines. EndReorder then
    // lets them redraw.
    emit layoutAboutToBeChanged();
}

void CRoundListModel::EndReorder() {
    emit layoutChanged();
}

void CRoundListModel::ChecksChanged() {
    // An empty list or column order has no valid index to name, so nothing is emitted.
    if (rowCount() == 0 || columnCount() == 0) return;
    // Covers column 0 of every row, the only column with check boxes.
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

void CRoundListModel::TextsChanged() {
    if (rowCount() == 0 || columnCount() == 0) return;
    // Covers every cell, for the display text only.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

} // namespace ll::app
