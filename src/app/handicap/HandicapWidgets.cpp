/*
 * Provides the helpers the handicap dialogs share: collecting the checked rounds, writing an
 * output file with an error message on failure, telling the main window that the document changed,
 * and building CP932 line edits, labelled fields, OK/Cancel boxes and the output-file row. A
 * field's byte limit comes from CSjisTextValidator, while characters outside CP932 are left to the
 * guard that GuardSjis installs.
 */
#include "app/handicap/HandicapWidgets.h"

#include "app/handicap/OpenWritten.h"
#include "app/shell/DialogButtons.h"
#include "app/shell/FileChooser.h"
#include "app/shell/GolfView.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"
#include "app/shell/TextViewer.h"
#include "core/handicap/HandicapMessages.h"
#include "core/handicap/HandicapText.h"
#include "core/roundlist/RoundList.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace ll::app {

std::vector<const CScore*> HandicapCheckedRounds(CLinksLedgerApp& app) {
    return CollectCheckedRounds(app.Doc(), app.List(), 0, app.CurrentYear());
}

bool WriteHandicapFile(QWidget* parent, const QString& path, const std::string& bytes) {
    std::string reason;
    // The path is converted to its native form before writing. On failure the message shows it
    // with native separators, along with the reason decoded from the local 8-bit encoding.
    if (WriteTextFile(NativePath(path), bytes, &reason)) return true;
    CMessages::Error(parent,
                     QString::fromUtf8(HandicapMessage(EHandicapMessage::CannotCreateFile)) +
                         QStringLiteral("\n\n%1\n%2")
                             .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(reason)));
    return false;
}

void HandicapDocumentChanged(CLinksLedgerApp& app) {
    // With no main frame, nothing is repainted or marked. Otherwise the view repaints its texts
    // before the frame updates its modified state.
    if (CMainFrame* frame = app.MainFrame()) {
        frame->View()->TextsChanged();
        frame->DocumentChanged();
    }
}

CSjisTextValidator::CSjisTextValidator(int maxBytes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State CSjisTextValidator::validate(QString& input, int&) const {
    const auto bytes = ToSjis(input);
    // Text CP932 cannot hold is passed on to the field's guard, which refuses it with its
    // message.
    if (bytes && maxBytes_ >= 0 && static_cast<int>(bytes->size()) > maxBytes_) return Invalid;
    return Acceptable;
}

QLineEdit* NewSjisEdit(QWidget* parent, const char* objectName, int maxBytes) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    // A negative maxBytes installs no validator, but the guard is installed in every case. The
    // validator is parented to the edit, so it is deleted with it.
    if (maxBytes >= 0) edit->setValidator(new CSjisTextValidator(maxBytes, edit));
    GuardSjis(edit);
    return edit;
}

QString WithoutMnemonic(QString text) {
    // The trailing "(&X)" group is removed first, then any other '&'. So "氏名(&N)" gives "氏名" and
    // "&Save" gives "Save".
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)$"));
    text.remove(mnemonic);
    text.remove(QLatin1Char('&'));
    return text;
}

QLabel* NewFieldLabel(const QString& text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    field->setAccessibleName(WithoutMnemonic(text));
    return label;
}

QDialogButtonBox* NewOkCancel(QDialog* dialog) {
    QDialogButtonBox* buttons = MakeOkCancel(dialog).box;
    return buttons;
}

CHandicapFileRow::CHandicapFileRow(CLinksLedgerApp& app, const QString& fileName, QWidget* parent)
    : QWidget(parent), app_(app) {
    edit_ = new QLineEdit(fileName, this);
    edit_->setObjectName(QStringLiteral("file"));
    edit_->setMinimumWidth(260);
    browse_ = new QPushButton(QStringLiteral("参照(&R)"), this);
    browse_->setObjectName(QStringLiteral("browse"));
    // Not auto-default, so Enter keeps going to the dialog's default button even while this button
    // has focus.
    browse_->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_, 1);
    layout->addWidget(browse_);
    connect(browse_, &QPushButton::clicked, this, &CHandicapFileRow::OnBrowse);
}

QString CHandicapFileRow::FileName() const {
    return edit_->text().trimmed();
}

void CHandicapFileRow::OnBrowse() {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Save;
    req.caption = WithoutMnemonic(browse_->text());
    // The save dialog starts at the typed name resolved to a full path. A cancelled choice leaves
    // the field unchanged, and focus returns to the field either way.
    req.initialPath = ResolveOutputPath(app_, FileName());
    req.filter = QStringLiteral("HDCPﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ(*.*)|*.*||");
    req.defaultSuffix = QStringLiteral("txt");
    req.confirmOverwrite = true;
    if (auto chosen = CFileChooser::Choose(window(), req)) edit_->setText(*chosen);
    edit_->setFocus();
}

} // namespace ll::app
