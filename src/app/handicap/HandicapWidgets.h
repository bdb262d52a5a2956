// Pieces the handicap dialogs share: the checked rounds they work on, writing their text
// files, the byte-limited text fields, labelled fields and the output-file row.
#pragma once

#include "core/records/Score.h"

#include <QString>
#include <QValidator>
#include <QWidget>

#include <string>
#include <vector>

class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ll::app {

class CLinksLedgerApp;

// The rounds of the checked lines, all years, in date order.
std::vector<const CScore*> HandicapCheckedRounds(CLinksLedgerApp& app);

// Writes the bytes to path. When that fails, shows "ファイルを作成出来ません!!" with the path
// and the reason and returns false.
bool WriteHandicapFile(QWidget* parent, const QString& path, const std::string& bytes);

// The document's rounds or user data changed: the list repaints its cells and the window
// shows the modified mark.
void HandicapDocumentChanged(CLinksLedgerApp& app);

// Refuses text whose CP932 form is longer than maxBytes bytes.
class CSjisTextValidator : public QValidator {
    Q_OBJECT
  public:
    explicit CSjisTextValidator(int maxBytes, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

  private:
    int maxBytes_;
};

// A line edit for CP932 text with an object name: a character CP932 cannot hold is refused with
// a message; with maxBytes >= 0 the text is limited to that many bytes.
QLineEdit* NewSjisEdit(QWidget* parent, const char* objectName, int maxBytes = -1);

// A label for a field: the field becomes its buddy (so the mnemonic moves the focus there) and
// takes the label's text without the mnemonic as its accessible name.
QLabel* NewFieldLabel(const QString& text, QWidget* field, QWidget* parent);

// The mnemonic-free text of a label ("氏名(&N)" -> "氏名").
QString WithoutMnemonic(QString text);

// OK and "ｷｬﾝｾﾙ" wired to the dialog's accept and reject; OK is the default button.
QDialogButtonBox* NewOkCancel(QDialog* dialog);

// The output file of a handicap dialog: the path field and "参照(&R)", which offers a save
// dialog starting at the resolved path.
class CHandicapFileRow : public QWidget {
    Q_OBJECT
  public:
    CHandicapFileRow(CLinksLedgerApp& app, const QString& fileName, QWidget* parent = nullptr);
    QLineEdit* Edit() const { return edit_; }
    QPushButton* Browse() const { return browse_; }
    QString FileName() const;

  private:
    void OnBrowse();

    CLinksLedgerApp& app_;
    QLineEdit* edit_;
    QPushButton* browse_;
};

} // namespace ll::app
