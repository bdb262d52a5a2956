// The program's own reader for the text files it writes (reports, handicap files). Those files
// are CP932 with CR LF line ends, which most desktop editors here do not read; the viewer
// decodes them and shows them in a fixed-pitch font with Japanese glyphs, so the columns line
// up as written. The file itself is never touched.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <string_view>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ll::app {

class CLinksLedgerApp;

// Opens a viewer window on the file. The window is not modal (the user may keep it open beside
// the main window) unless another modal dialog is open at the time, and it deletes itself when
// closed; a viewer already open on the same file is replaced. A file that cannot be read gives an
// error message instead.
void ShowTextFile(QWidget* parent, CLinksLedgerApp& app, const QString& path);

// An output file name as the user typed it, made absolute: a relative name lies in the folder
// of the open data file, or in the Documents folder while the document has never been saved.
QString ResolveOutputPath(const CLinksLedgerApp& app, const QString& fileName);
// That folder: where the program's output files go unless the user names another.
QString OutputFolder(const CLinksLedgerApp& app);

// Writes the bytes to path as they are (created or replaced). When that fails, shows
// "ファイルを作成出来ません!!" with the path and the reason and returns false; an existing file
// of that name is left as it was.
bool WriteOutputFile(QWidget* parent, const QString& path, std::string_view bytes);

class CTextViewer : public QDialog {
    Q_OBJECT
  public:
    // text: the decoded contents of the file at path.
    CTextViewer(CLinksLedgerApp& app, const QString& path, const QString& text, QWidget* parent);
    ~CTextViewer() override;

    QString Path() const { return path_; }
    QString Text() const;
    QPlainTextEdit* Editor() const { return edit_; }

    // Finds the text after (or before) the cursor, wrapping around the end; false when the file
    // does not hold it.
    bool Find(const QString& text, bool backward = false);

    // The size viewers open with during this run (the last one closed or resized).
    static QSize RememberedSize();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void OnPrint();
    void OnSavePdf();
    void OnSaveAs();
    void OnOpenExternally();
    void ShowFindBar();
    void HideFindBar();
    void FindFromBar(bool backward);

    CLinksLedgerApp& app_;
    QString path_;
    QPlainTextEdit* edit_;
    QWidget* findBar_;
    QLineEdit* findEdit_;
    QLabel* findStatus_;
    QPushButton* printButton_;
    QPushButton* pdfButton_;
    QPushButton* saveButton_;
    QPushButton* openButton_;
};

} // namespace ll::app
