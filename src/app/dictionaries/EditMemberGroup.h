// "ｸﾞﾙｰﾌﾟ移動": the choice of the group a companion moves to.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace ll::app {

class CEditMemberGroup : public QDialog {
    Q_OBJECT
  public:
    CEditMemberGroup(const QStringList& groups, QWidget* parent = nullptr);

    // The chosen group's row, -1 when none.
    int Chosen() const;
    QListWidget* List() const { return list_; }

  private:
    QListWidget* list_;
};

} // namespace ll::app
