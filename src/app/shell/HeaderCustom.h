// "項目の設定": which of the round list's column kinds are shown, and in which order. The dialog
// works on its own two lists and changes the column order only on OK.
#pragma once

#include "core/roundlist/ColumnChoice.h"

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;

namespace ll::app {

class CHeaderCustom : public QDialog {
    Q_OBJECT
  public:
    CHeaderCustom(const std::vector<int>& order, QWidget* parent = nullptr);

    // The shown column kinds in display order (the new column order after OK).
    const std::vector<int>& Shown() const { return choice_.Shown(); }
    const std::vector<int>& Available() const { return choice_.Available(); }

    void accept() override;

  private:
    void OnAdd();
    void OnRemove();
    void OnUp();
    void OnDown();
    void OnReset();
    // Refills both list boxes and selects the given rows.
    void Refill(const std::vector<int>& shownRows, const std::vector<int>& availableRows);
    static std::vector<int> SelectedRows(const QListWidget* list);
    void UpdateButtons();

    CColumnChoice choice_;
    QListWidget* availableList_;
    QListWidget* shownList_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* up_;
    QPushButton* down_;
};

} // namespace ll::app
