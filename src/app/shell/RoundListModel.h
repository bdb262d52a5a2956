// The round list as a table model: one row per list line, one column per shown column kind.
// Cell texts are asked from core on demand; nothing is stored per row.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/roundlist/RoundList.h"

#include <QAbstractTableModel>

#include <vector>

namespace ll::app {

class CRoundListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    CRoundListModel(CGolfDoc& doc, CRoundList& list, const std::vector<int>& columnOrder,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Header and cell alignment of a column kind.
    static Qt::Alignment Alignment(int kind);
    // Long title (column choice) and short title (header, printout) of a column kind.
    static QString Title(int kind);
    static QString ShortTitle(int kind);
    // Column kind at a display position.
    int KindAt(int column) const;

    // The lines or the columns change as a whole (load, delete, column choice): the change
    // runs between these two.
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    // The line order changed (sort); rows keep their count.
    void BeginReorder();
    void EndReorder();
    // Check states or cell texts changed.
    void ChecksChanged();
    void TextsChanged();

  signals:
    // The user toggled a line's check box.
    void checkToggled(int row);

  private:
    CGolfDoc& doc_;
    CRoundList& list_;
    const std::vector<int>& order_;
};

} // namespace ll::app
