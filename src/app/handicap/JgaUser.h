// "JGA ﾕｰｻﾞｰ情報": the player's name, home course and current JGA handicap.
#pragma once

#include <QDialog>

class QLineEdit;

namespace ll::app {

class CLinksLedgerApp;

class CJgaUser : public QDialog {
    Q_OBJECT
  public:
    CJgaUser(CLinksLedgerApp& app, QWidget* parent = nullptr);

    // Stores the texts and the handicap into the document and marks it modified.
    void accept() override;

  private:
    CLinksLedgerApp& app_;
    QLineEdit* playerName_;
    QLineEdit* homeCourse_;
    QLineEdit* hdcp_;
};

} // namespace ll::app
