// "JGA HDCP": estimates the JGA handicap from the checked rounds and writes the calculation to
// a text file.
#pragma once

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace ll::app {

class CHandicapFileRow;
class CLinksLedgerApp;

class CJgaHdcp : public QDialog {
    Q_OBJECT
  public:
    CJgaHdcp(CLinksLedgerApp& app, QWidget* parent = nullptr);

    // Stores the options, computes the handicap and writes the file; stays open when fewer than
    // ten rounds qualify or the file cannot be written.
    void accept() override;

  private:
    CLinksLedgerApp& app_;
    QRadioButton* detailed_;
    QRadioButton* simple_;
    QCheckBox* card_;
    QCheckBox* year_;
    CHandicapFileRow* file_;
};

} // namespace ll::app
