// "項目の設定": which of the round list's column kinds are shown, and in which order. The dialog
// works on its own two lists and changes the column order only on OK.
#pragma once

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;

namespace ll::app {

class CHeaderCustom : public QDialog {
    Q_OBJECT
  public:
    CHeaderCustom(const std::vector<int>& order, QWidget* parent = nullptr);

    // The shown column kinds in display order (valid after OK).
    const std::vector<int>& Shown() const { return shown_; }
    const std::vector<int>& Available() const { return available_; }

    void accept() override;

  private:
    void OnAdd();
    void OnRemove();
    void OnUp();
    void OnDown();
    void OnReset();
    void Refill(const std::vector<int>& selectShown, const std::vector<int>& selectAvailable);
    std::vector<int> SelectedRows(QListWidget* list) const;
    void UpdateButtons();

    std::vector<int> shown_;
    std::vector<int> available_;
    QListWidget* availableList_;
    QListWidget* shownList_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* up_;
    QPushButton* down_;
};

} // namespace ll::app
