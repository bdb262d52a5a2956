// The result sheet dialog ("成績ｼｰﾄ"): which columns, their years, the "YearChange" option and
// the output file; OK writes the sheet over the checked rounds.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace ll::app {

class CLinksLedgerApp;

class CResultSheetDlg : public QDialog {
    Q_OBJECT
  public:
    CResultSheetDlg(CLinksLedgerApp& app, QWidget* parent);

    // The file OK wrote (absolute), empty when nothing was written.
    QString WrittenPath() const { return written_; }

    void accept() override;

  private:
    void OnYearChange();
    void OnBrowse();

    CLinksLedgerApp& app_;
    QCheckBox* columns_[3];
    QLineEdit* thisYear_;
    QLineEdit* lastYear_;
    QCheckBox* yearChange_;
    QLineEdit* path_;
    QString written_;
};

} // namespace ll::app
