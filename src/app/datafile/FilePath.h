// "データファイルの位置確認": where the open data file lies, with a button that opens its folder.
#pragma once

#include <QDialog>

class QLineEdit;

namespace ll::app {

class CFilePath : public QDialog {
    Q_OBJECT
  public:
    CFilePath(const QString& pathName, QWidget* parent = nullptr);

    // Folder and file parts of a path split at its last "/"; without one, or with it as the
    // first character, the folder is empty and the file is the whole path.
    static void SplitPath(const QString& path, QString& folder, QString& file);
    // What "フォルダを開く(&F)" opens: the path up to and including its last "/", or the whole
    // path when there is none or it is the first character.
    static QString FolderToOpen(const QString& path);

  private:
    void OnOpenFolder();

    QString pathName_;
    QLineEdit* folder_;
    QLineEdit* file_;
};

} // namespace ll::app
