// The round sheet dialog ("ﾗｳﾝﾄﾞ ｼｰﾄ"): a course with its green, tee and up to three halves,
// up to three companions and the output file; OK writes the sheet over the checked rounds.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ll::app {

class CLinksLedgerApp;

class CRoundSheetDlg : public QDialog {
    Q_OBJECT
  public:
    CRoundSheetDlg(CLinksLedgerApp& app, QWidget* parent);

    // The file OK wrote (absolute), empty when nothing was written.
    QString WrittenPath() const { return written_; }

    void accept() override;

  private:
    void FillCourseLists();
    // A course chosen (from the list, or typed exactly and left): green, tee and halves of the
    // latest round played there.
    void ProposeFromLatestRound();
    void FillNames(int slot);
    void OnBrowse();

    CLinksLedgerApp& app_;
    QComboBox* course_;
    QComboBox* green_;
    QComboBox* tee_;
    std::array<QComboBox*, 3> halves_;
    std::array<QComboBox*, 3> groups_;
    std::array<QComboBox*, 3> names_;
    QCheckBox* otherGroups_;
    QLineEdit* path_;
    QString written_;
};

} // namespace ll::app
