// "データファイルの検索": searches chosen folder trees for data files and lists them with their
// folders. The search runs in the dialog's own loop and lets window events through between
// folders, so "キャンセル" stops it.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace ll::app {

// The four places the dialog offers, in search order.
struct CSearchPlaces {
    QString desktop;
    QString documents;
    QString installPrefix;
    QString root = QStringLiteral("/");
    // The user's Desktop and Documents folders, the program's installation prefix and "/".
    static CSearchPlaces Standard();
};

class CFileSearchDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CFileSearchDlg(QWidget* parent = nullptr,
                            const CSearchPlaces& places = CSearchPlaces::Standard());

    int FoundCount() const { return count_; }
    // 0 idle, 1 running, -1 stop requested.
    int State() const { return state_; }

  public slots:
    void OnSearch();
    void OnCancel();
    void reject() override;

  signals:
    // Emitted as the search enters each folder (native path).
    void folderEntered(const QString& folder);

  private:
    void OnOpenFolder();
    void OnSelectionChanged();
    bool Poll(const std::string& folder);

    CSearchPlaces places_;
    QCheckBox* desktop_;
    QCheckBox* documents_;
    QCheckBox* prefix_;
    QCheckBox* root_;
    QTreeWidget* results_;
    QPushButton* openFolder_;
    QPushButton* search_;
    QPushButton* cancel_;
    int count_ = 0;
    int state_ = 0;
};

} // namespace ll::app
