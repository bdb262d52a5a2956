/*
 * Shows a written text file in a read-only, fixed-pitch window that offers printing, saving as
 * PDF, saving a copy and opening it in another application. ShowTextFile reads the file's bytes,
 * decodes them as Shift-JIS, closes any viewer of the same file and opens a new one owned by the
 * main window. The viewer keeps the file's absolute path: printing works from the displayed text,
 * and saving a copy works from the file on disk. A find bar searches the text and wraps around at
 * either end.
 */
#include "app/shell/TextViewer.h"

#include "app/shell/DesktopShell.h"
#include "app/shell/FileChooser.h"
#include "app/shell/Fonts.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/Printing.h"
#include "app/shell/QtText.h"
#include "app/shell/TextPrint.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace ll::app {
namespace {

// Shown when WriteOutputFile fails, above the path and the error text.
const char* const kCannotCreate = "ファイルを作成出来ません!!";
// Shown when a file cannot be read, both in ShowTextFile and in OnSaveAs.
const char* const kCannotOpen = "ファイルをオープン出来ません!!";
const char* const kSaveFilter = "テキストファイル(*.txt)|*.txt|すべてのﾌｧｲﾙ(*.*)|*.*||";

// One size for all viewers of the run: it starts at 760 by 560, each resize of a shown viewer
// replaces it, and each new viewer opens at it. It lives only as long as the process.
QSize& SizeOfThisRun() {
    static QSize size(760, 560);
    return size;
}

// Fixed pitch with Japanese glyphs whose full-width characters are exactly two columns wide,
// so that the byte-counted layouts of the files line up.
QFont ViewerFont() {
    QFont f = FixedFont(0);
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    // An even pixel size keeps a half-width advance exactly half a full-width one once the
    // advances are rounded to whole pixels (10 points at the screen's resolution).
    const qreal dpi = QGuiApplication::primaryScreen()
                          ? QGuiApplication::primaryScreen()->logicalDotsPerInchY()
                          : 96.0;
    // At 96 dpi, 10 points is 13.33 pixels, rounded to 13 and made even as 14; at 144 dpi it is 20
    // and stays 20.
    int px = qRound(10.0 * dpi / 72.0);
    f.setPixelSize(px + px % 2);
    return f;
}

QString CannotCreateText(const QString& path, const QString& reason) {
    return QString::fromUtf8(kCannotCreate) + QStringLiteral("\n\n") +
           QDir::toNativeSeparators(path) + QStringLiteral("\n") + reason;
}

} // namespace

// ---- free functions ---------------------------------------------------------------------------

QString OutputFolder(const CLinksLedgerApp& app) {
    QString folder;
    // The document's folder is used only when the document has a path and the main frame, if there
    // is one, does not call it untitled; otherwise the documents folder from the environment is
    // used.
    const CMainFrame* frame = app.MainFrame();
    const QString docPath = FromNativePath(app.Doc().PathName());
    if ((frame == nullptr || !frame->IsUntitled()) && !docPath.isEmpty())
        folder = QFileInfo(docPath).absolutePath();
    if (folder.isEmpty()) folder = app.Environment().documents;
    return QDir::cleanPath(folder);
}

QString ResolveOutputPath(const CLinksLedgerApp& app, const QString& fileName) {
    const QString name = fileName.trimmed();
    // An empty or absolute name is only cleaned; a relative one such as out/list.txt is placed
    // inside OutputFolder.
    if (name.isEmpty() || QDir::isAbsolutePath(name)) return QDir::cleanPath(name);
    return QDir::cleanPath(QDir(OutputFolder(app)).absoluteFilePath(name));
}

bool WriteOutputFile(QWidget* parent, const QString& path, std::string_view bytes) {
    // Written beside the target and renamed over it, so a failure half-way leaves an existing
    // file of that name as it was.
    QSaveFile f(path);
    QString reason;
    // reason stays null unless a step fails, so a null reason after the chain means that open, the
    // full write and commit all succeeded.
    if (!f.open(QIODevice::WriteOnly)) {
        reason = f.errorString();
    } else if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
               static_cast<qint64>(bytes.size())) {
        reason = f.errorString();
        // A short write is cancelled and commit is never reached, so nothing replaces the target.
        f.cancelWriting();
    } else if (!f.commit()) {
        reason = f.errorString();
    }
    if (reason.isNull()) return true;
    CMessages::Error(parent, CannotCreateText(path, reason));
    return false;
}

void ShowTextFile(QWidget* parent, CLinksLedgerApp& app, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        CMessages::Error(parent, QString::fromUtf8(kCannotOpen) + QStringLiteral("\n\n") +
                                     QDir::toNativeSeparators(path) + QStringLiteral("\n") +
                                     f.errorString());
        return;
    }
    const QByteArray bytes = f.readAll();
    // The file's bytes are decoded as Shift-JIS, and CR LF pairs become single newlines for
    // display.
    QString text = FromSjis(std::string_view(bytes.constData(), bytes.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    // The main window owns the viewer, so it outlives the dialog that wrote the file. Over an
    // open modal dialog it is modal itself, or the dialog would keep it from input.
    QWidget* owner = app.MainFrame() ? static_cast<QWidget*>(app.MainFrame()) : parent;
    // A file written again replaces its window rather than opening a second one.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Viewers hold absolute paths, so different spellings of one file's path still match. Viewers
    // opened here delete themselves on close.
    if (owner != nullptr)
        for (CTextViewer* old : owner->findChildren<CTextViewer*>(Qt::FindDirectChildrenOnly))
            if (old->Path() == absolute) old->close();
    auto* viewer = new CTextViewer(app, path, text, owner);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    if (QApplication::activeModalWidget() != nullptr)
        viewer->setWindowModality(Qt::ApplicationModal);
    // Raised and activated so that a viewer opened over other windows gets the input.
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

// ---- the window --------------------------------------------------------------------------------

CTextViewer::CTextViewer(CLinksLedgerApp& app, const QString& path, const QString& text,
                         QWidget* parent)
    : QDialog(parent), app_(app), path_(QFileInfo(path).absoluteFilePath()) {
    setObjectName(QStringLiteral("CTextViewer"));
    // A top-level window with minimize and maximize buttons rather than a plain dialog frame.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QFileInfo(path_).fileName() + QStringLiteral(" - LinksLedger"));
    setSizeGripEnabled(true);

    edit_ = new QPlainTextEdit(this);
    edit_->setObjectName(QStringLiteral("text"));
    edit_->setAccessibleName(QFileInfo(path_).fileName());
    edit_->setReadOnly(true);
    // Read-only, but a selection can be made with keys and mouse, and it seeds the find bar.
    edit_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // No wrapping keeps the byte-counted columns of each line aligned.
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit_->setFont(ViewerFont());
    edit_->document()->setDefaultFont(ViewerFont());
    edit_->setPlainText(text);

    // Find bar (Ctrl+F): Enter finds the next place, Shift+Enter the previous, Esc hides it.
    findBar_ = new QWidget(this);
    findBar_->setObjectName(QStringLiteral("findBar"));
    auto* findLabel = new QLabel(QStringLiteral("検索(&F):"), findBar_);
    findEdit_ = new QLineEdit(findBar_);
    findEdit_->setObjectName(QStringLiteral("find"));
    findEdit_->setAccessibleName(QStringLiteral("検索"));
    findLabel->setBuddy(findEdit_);
    auto* next = new QPushButton(QStringLiteral("次を検索(&N)"), findBar_);
    next->setObjectName(QStringLiteral("findNext"));
    next->setAccessibleName(QStringLiteral("次を検索"));
    // No button of this window is auto-default, so Enter in the find field, which the line edit
    // passes on to the dialog, clicks none of them and only searches.
    next->setAutoDefault(false);
    auto* prev = new QPushButton(QStringLiteral("前を検索(&V)"), findBar_);
    prev->setObjectName(QStringLiteral("findPrevious"));
    prev->setAccessibleName(QStringLiteral("前を検索"));
    prev->setAutoDefault(false);
    findStatus_ = new QLabel(findBar_);
    findStatus_->setObjectName(QStringLiteral("findStatus"));
    auto* findRow = new QHBoxLayout(findBar_);
    findRow->setContentsMargins(0, 0, 0, 0);
    findRow->addWidget(findLabel);
    findRow->addWidget(findEdit_, 1);
    findRow->addWidget(next);
    findRow->addWidget(prev);
    findRow->addWidget(findStatus_);
    findBar_->hide();
    // Shift is read when Enter arrives, so Shift+Enter searches backward.
    connect(findEdit_, &QLineEdit::returnPressed, this,
            [this] { FindFromBar(QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(next, &QPushButton::clicked, this, [this] { FindFromBar(false); });
    connect(prev, &QPushButton::clicked, this, [this] { FindFromBar(true); });

    printButton_ = new QPushButton(QStringLiteral("印刷(&P)"), this);
    printButton_->setObjectName(QStringLiteral("print"));
    printButton_->setAccessibleName(QStringLiteral("印刷"));
    printButton_->setToolTip(QStringLiteral("印刷 (Ctrl+P)"));
    pdfButton_ = new QPushButton(QStringLiteral("PDFに保存(&D)..."), this);
    pdfButton_->setObjectName(QStringLiteral("savePdf"));
    pdfButton_->setAccessibleName(QStringLiteral("PDFに保存"));
    saveButton_ = new QPushButton(QStringLiteral("名前を付けて保存(&A)"), this);
    saveButton_->setObjectName(QStringLiteral("saveAs"));
    saveButton_->setAccessibleName(QStringLiteral("名前を付けて保存"));
    saveButton_->setToolTip(QStringLiteral("名前を付けて保存 (Ctrl+S)"));
    openButton_ = new QPushButton(QStringLiteral("他のアプリで開く(&O)"), this);
    openButton_->setObjectName(QStringLiteral("openExternally"));
    openButton_->setAccessibleName(QStringLiteral("他のアプリで開く"));
    auto* close = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(QStringLiteral("閉じる"));
    for (QPushButton* b : {printButton_, pdfButton_, saveButton_, openButton_, close})
        b->setAutoDefault(false);
    connect(printButton_, &QPushButton::clicked, this, &CTextViewer::OnPrint);
    connect(pdfButton_, &QPushButton::clicked, this, &CTextViewer::OnSavePdf);
    connect(saveButton_, &QPushButton::clicked, this, &CTextViewer::OnSaveAs);
    connect(openButton_, &QPushButton::clicked, this, &CTextViewer::OnOpenExternally);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // Find opens the bar. FindNext and FindPrevious search from it, or open it first when it is
    // hidden or empty. The keys are the platform's standard sequences.
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, &CTextViewer::ShowFindBar);
    auto* findNextKey = new QShortcut(QKeySequence::FindNext, this);
    connect(findNextKey, &QShortcut::activated, this, [this] { FindFromBar(false); });
    auto* findPrevKey = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findPrevKey, &QShortcut::activated, this, [this] { FindFromBar(true); });
    auto* printKey = new QShortcut(QKeySequence::Print, this);
    connect(printKey, &QShortcut::activated, this, &CTextViewer::OnPrint);
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, &CTextViewer::OnSaveAs);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton_);
    buttons->addWidget(pdfButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(openButton_);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_, 1);
    layout->addWidget(findBar_);
    layout->addLayout(buttons);

    // Tab runs from the text through the find bar to the buttons, in the order they are shown; the
    // find bar's widgets are skipped while it is hidden.
    setTabOrder(edit_, findEdit_);
    setTabOrder(findEdit_, next);
    setTabOrder(next, prev);
    setTabOrder(prev, printButton_);
    setTabOrder(printButton_, pdfButton_);
    setTabOrder(pdfButton_, saveButton_);
    setTabOrder(saveButton_, openButton_);
    setTabOrder(openButton_, close);

    // Opens at the size last given to a shown viewer; this resize comes before showing, so
    // resizeEvent does not record it.
    resize(SizeOfThisRun());
    edit_->setFocus();
}

CTextViewer::~CTextViewer() = default;

QString CTextViewer::Text() const {
    // The displayed text, decoded and with plain newlines; the printouts are made from it.
    return edit_->toPlainText();
}

QSize CTextViewer::RememberedSize() {
    return SizeOfThisRun();
}

void CTextViewer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Only a shown window at normal size is remembered, so a maximized or full-screen viewer does
    // not set the size the next one opens at.
    if (isVisible() && !isMaximized() && !isFullScreen()) SizeOfThisRun() = size();
}

bool CTextViewer::Find(const QString& text, bool backward) {
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // find searches from the cursor and selects the match, so repeated calls step through the
    // matches one by one.
    if (edit_->find(text, flags)) return true;
    // Wrap around: start again from the other end.
    const QTextCursor keep = edit_->textCursor();
    QTextCursor c(edit_->document());
    c.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    edit_->setTextCursor(c);
    if (edit_->find(text, flags)) return true;
    // With no match anywhere, the cursor and selection go back to where they were.
    edit_->setTextCursor(keep);
    return false;
}

void CTextViewer::keyPressEvent(QKeyEvent* event) {
    // Escape closes the find bar first; with the bar closed it closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        findBar_->isVisible()) {
        // Accepted so that QDialog does not also close the window on this key.
        HideFindBar();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CTextViewer::HideFindBar() {
    // Checked before hiding, because hiding the bar moves focus out of its field; focus goes back
    // to the text only when it was in the bar.
    const bool hadFocus = findBar_->isAncestorOf(QApplication::focusWidget());
    findBar_->hide();
    findStatus_->clear();
    if (hadFocus) edit_->setFocus();
}

void CTextViewer::ShowFindBar() {
    findBar_->show();
    const QString selected = edit_->textCursor().selectedText();
    // A selection over several lines holds paragraph separators, so it is not copied into the
    // one-line field.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        findEdit_->setText(selected);
    findEdit_->setFocus();
    // Selected so that typing replaces the previous search.
    findEdit_->selectAll();
}

void CTextViewer::FindFromBar(bool backward) {
    // With the bar hidden or empty, a search key opens the bar instead of searching.
    if (!findBar_->isVisible() || findEdit_->text().isEmpty()) {
        ShowFindBar();
        return;
    }
    const bool found = Find(findEdit_->text(), backward);
    // An empty status clears an earlier not-found note.
    findStatus_->setText(found ? QString() : QStringLiteral("見つかりません"));
}

void CTextViewer::OnPrint() {
    // A new printout for each command, made from the displayed text, with the file name for the
    // footer and the file's folder.
    CTextPrintout printout(Text(), QFileInfo(path_).fileName(), QFileInfo(path_).absolutePath());
    PrintPrintout(this, app_, printout);
}

void CTextViewer::OnSavePdf() {
    CTextPrintout printout(Text(), QFileInfo(path_).fileName(), QFileInfo(path_).absolutePath());
    SavePrintoutAsPdf(this, app_, printout);
}

void CTextViewer::OnSaveAs() {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Save;
    req.caption = QStringLiteral("名前を付けて保存");
    req.initialPath = path_;
    req.filter = QString::fromUtf8(kSaveFilter);
    req.defaultSuffix = QStringLiteral("txt");
    auto chosen = CFileChooser::Choose(this, req);
    if (!chosen) return;
    const QString target = QFileInfo(*chosen).absoluteFilePath();
    if (target == path_) return; // the file is already there as it is
    // The copy holds the file's own bytes (CP932, CR LF), not the decoded text.
    QFile source(path_);
    if (!source.open(QIODevice::ReadOnly)) {
        CMessages::Error(this, QString::fromUtf8(kCannotOpen) + QStringLiteral("\n\n") +
                                   QDir::toNativeSeparators(path_) + QStringLiteral("\n") +
                                   source.errorString());
        return;
    }
    const QByteArray bytes = source.readAll();
    // WriteOutputFile shows its own error, so a failure needs no message here.
    WriteOutputFile(this, target, std::string_view(bytes.constData(), bytes.size()));
}

void CTextViewer::OnOpenExternally() {
    // A false result from OpenPath is shown as no application being found for the file, with its
    // path.
    if (!CDesktopShell::OpenPath(path_))
        CMessages::Warning(this, QStringLiteral("このファイルを開くアプリケーションが"
                                                "見つかりません。\n\n") +
                                     QDir::toNativeSeparators(path_));
}

} // namespace ll::app
