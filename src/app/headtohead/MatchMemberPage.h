// The "一覧" page of the head-to-head dialog: one line per companion met in the checked rounds.
#pragma once

#include "core/headtohead/MatchMember.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <string>

class QLabel;

namespace ll::app {

class CMatchTable;

class CMatchMemberModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    CMatchMemberModel(CMatchMember& member, QObject* parent)
        : QAbstractTableModel(parent), m_(member) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void Sort(int column);

  private:
    CMatchMember& m_;
};

class CMatchMemberPage : public QWidget {
    Q_OBJECT
  public:
    CMatchMemberPage(const MemberList& members, const CMatchRounds& rounds, QWidget* parent);

    const CMatchMember& Member() const { return member_; }
    CMatchTable* Table() const { return table_; }
    // Selects the line of this opponent (none when he has no line), without reporting it.
    void SelectLine(const std::string& group, const std::string& name);

  signals:
    // A line was selected (CP932 group and name).
    void opponentChosen(const std::string& group, const std::string& name);
    // A line was double-clicked.
    void detailRequested();

  private:
    void OnHeaderClicked(int column);

    CMatchMember member_;
    CMatchMemberModel* model_;
    CMatchTable* table_;
    QLabel* points_;
    bool quiet_ = false;
};

} // namespace ll::app
