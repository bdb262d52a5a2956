/*
 * Edits the document's JGA user data. The fields are filled from the document, and on OK their
 * CP932 texts are applied as one undo step. KeepJga is called on the edit before ApplyJgaUserData
 * changes the data, and the edit is committed after. Then the main window repaints and marks the
 * document modified.
 */
#include "app/handicap/JgaUser.h"

#include "app/handicap/HandicapWidgets.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/QtText.h"
#include "core/handicap/HandicapText.h"
#include "core/handicap/JgaUser.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ll::app {

CJgaUser::CJgaUser(CLinksLedgerApp& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("CJgaUser"));
    setWindowTitle(QStringLiteral("JGA ﾕｰｻﾞｰ情報"));

    const CJga& jga = app.Doc().jga;
    playerName_ = NewSjisEdit(this, "playerName");
    playerName_->setText(FromSjis(jga.playerName));
    homeCourse_ = NewSjisEdit(this, "homeCourse");
    homeCourse_->setText(FromSjis(jga.homeCourse));
    homeCourse_->setMinimumWidth(240);
    hdcp_ = NewSjisEdit(this, "hdcp");
    // The handicap is shown through HandicapText, so accept hands back text rather than a number.
    hdcp_->setText(FromSjis(HandicapText(jga.hdcp)));
    hdcp_->setMaximumWidth(80);

    auto* form = new QFormLayout;
    form->addRow(NewFieldLabel(QStringLiteral("氏名(&N)"), playerName_, this), playerName_);
    form->addRow(NewFieldLabel(QStringLiteral("ﾎｰﾑｺｰｽ(&C)"), homeCourse_, this), homeCourse_);
    form->addRow(NewFieldLabel(QStringLiteral("HDCP(&H)"), hdcp_, this), hdcp_);

    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(NewOkCancel(this));
    all->setSizeConstraint(QLayout::SetFixedSize);

    // The input method is turned on for the name fields and off for the handicap field; this is
    // skipped when there is no main frame.
    if (CMainFrame* frame = app.MainFrame()) {
        frame->ImeOn(playerName_);
        frame->ImeOn(homeCourse_);
        frame->ImeOff(hdcp_);
    }
}

void CJgaUser::accept() {
    CJgaUserEdit edit;
    edit.playerName = Sjis(playerName_->text());
    edit.homeCourse = Sjis(homeCourse_->text());
    edit.hdcpText = Sjis(hdcp_->text());
    CDocEdit undo = app_.BeginEdit(step::kJgaUser);
    undo.KeepJga();
    ApplyJgaUserData(app_.Doc(), edit);
    app_.Commit(undo);
    HandicapDocumentChanged(app_);
    QDialog::accept();
}

} // namespace ll::app
