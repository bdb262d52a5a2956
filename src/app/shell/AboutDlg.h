// "LinksLedgerのバージョン情報": program name and version.
#pragma once

#include <QDialog>

namespace ll::app {

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace ll::app
