/*
 * Builds the JGA handicap dialog from the stored JGA settings. On OK it writes the choices back,
 * computes the handicap from the checked rounds and writes the result to the output file. The
 * settings are stored before the computation, so they persist even when the dialog stays open on a
 * warning or a failed write. On success the dialog closes first, then the written file is shown
 * and the document is reported changed.
 */
#include "app/handicap/JgaHdcp.h"

#include "app/handicap/HandicapWidgets.h"
#include "app/handicap/OpenWritten.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "app/shell/TextViewer.h"
#include "core/handicap/HandicapMessages.h"
#include "core/handicap/JgaHandicap.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ll::app {

CJgaHdcp::CJgaHdcp(CLinksLedgerApp& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("CJgaHdcp"));
    setWindowTitle(QStringLiteral("JGA HDCP"));
    const CSettings::Jga& s = app.Settings().jga;

    auto* format = new QGroupBox(this);
    auto* formatLayout = new QVBoxLayout(format);
    detailed_ = new QRadioButton(QStringLiteral("詳細形式(&D)"), format);
    detailed_->setObjectName(QStringLiteral("detailed"));
    simple_ = new QRadioButton(QStringLiteral("簡易形式(&S)"), format);
    simple_->setObjectName(QStringLiteral("simple"));
    (s.mode == 1 ? simple_ : detailed_)->setChecked(true);
    formatLayout->addWidget(detailed_);
    formatLayout->addWidget(simple_);

    auto* rounds = new QGroupBox(this);
    auto* roundsLayout = new QVBoxLayout(rounds);
    card_ = new QCheckBox(QStringLiteral("提出したｶｰﾄﾞのみを対象とする(&C)"), rounds);
    card_->setObjectName(QStringLiteral("card"));
    card_->setChecked(s.card == 1);
    year_ = new QCheckBox(QStringLiteral("2年を経過したｶｰﾄﾞも対象に含める(&3)"), rounds);
    year_->setObjectName(QStringLiteral("year"));
    year_->setChecked(s.year == 1);
    roundsLayout->addWidget(card_);
    roundsLayout->addWidget(year_);

    auto* groups = new QHBoxLayout;
    groups->addWidget(format);
    groups->addWidget(rounds);

    auto* notes = new QVBoxLayout;
    for (const char* note : {"※ 計算されるﾊﾝﾃﾞｨｷｬｯﾌﾟは、あくまで【目安】です。",
                             "※ ﾊﾝﾃﾞｨｷｬｯﾌﾟ委員会で、そのまま承認されるものではありません。"})
        notes->addWidget(new QLabel(QString::fromUtf8(note), this));

    // The stored native path is converted for display; accept converts it back with NativePath.
    file_ = new CHandicapFileRow(app, FromNativePath(s.file), this);
    auto* fileLine = new QHBoxLayout;
    fileLine->addWidget(NewFieldLabel(QStringLiteral("ファイル名(&F)"), file_->Edit(), this));
    fileLine->addWidget(file_, 1);

    auto* all = new QVBoxLayout(this);
    all->addLayout(groups);
    all->addLayout(notes);
    all->addLayout(fileLine);
    all->addWidget(NewOkCancel(this));
    // Fixed size: the dialog takes its layout's size hint and cannot be resized.
    all->setSizeConstraint(QLayout::SetFixedSize);
}

void CJgaHdcp::accept() {
    CSettings::Jga& s = app_.Settings().jga;
    s.mode = simple_->isChecked() ? 1 : 0;
    s.card = card_->isChecked() ? 1 : 0;
    s.year = year_->isChecked() ? 1 : 0;
    s.file = NativePath(file_->FileName());

    CJgaOptions options;
    options.cardOnly = s.card == 1;
    options.includeOld = s.year == 1;
    // Today's date is passed in as the computation's reference date, alongside the two options.
    const CJgaHandicapResult result =
        ComputeJgaHandicap(HandicapCheckedRounds(app_), options, app_.Today());
    if (!result.HasHandicap()) {
        // No card of the last two years at all: the option that takes the older ones is the
        // way out, not the course ratings.
        if (result.NoCardInWindow()) {
            CMessages::Warning(
                this, QString::fromUtf8(HandicapMessage(EHandicapMessage::JgaNoCardInWindow)));
            year_->setFocus();
            return;
        }
        // Any other missing handicap is reported as too few rounds, and the focus stays where it
        // was.
        CMessages::Warning(this,
                           QString::fromUtf8(HandicapMessage(EHandicapMessage::JgaTooFewRounds)));
        return;
    }
    // The same resolved path is written and later opened. The file's format follows the stored
    // mode, and the document's JGA user data is written together with the result.
    const QString path = ResolveOutputPath(app_, file_->FileName());
    const EJgaFormat format = s.mode == 1 ? EJgaFormat::Simple : EJgaFormat::Detailed;
    // On a failed write the path text is selected so it can be retyped at once; the options have
    // already been stored.
    if (!WriteHandicapFile(this, path, WriteJgaFile(format, app_.Doc().jga, result))) {
        file_->Edit()->setFocus();
        file_->Edit()->selectAll();
        return;
    }
    // The viewer is parented to the dialog's parent because the dialog has been closed before the
    // file is opened.
    QDialog::accept();
    OpenWrittenFile(parentWidget(), app_, path);
    HandicapDocumentChanged(app_);
}

} // namespace ll::app
