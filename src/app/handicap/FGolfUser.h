// "FGOLF ﾕｰｻﾞｰ情報": the FGOLF member data and the last declared handicap.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace ll::app {

class CLinksLedgerApp;

class CFGolfUser : public QDialog {
    Q_OBJECT
  public:
    CFGolfUser(CLinksLedgerApp& app, QWidget* parent = nullptr);

    // Stores the member data; a changed sex clears the FGOLF handicaps of every round and of
    // the member. Marks the document modified.
    void accept() override;

  private:
    CLinksLedgerApp& app_;
    QLineEdit* nickname_;
    QLineEdit* mixiId_;
    QLineEdit* prefecture_;
    QRadioButton* male_;
    QRadioButton* female_;
    QLineEdit* hdcp_;
};

} // namespace ll::app
