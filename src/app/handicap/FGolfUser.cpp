/*
 * Edits the FGOLF member data: the constructor fills the fields from the document, and accept
 * confirms a change of sex, then stores all fields through ApplyFgolfMemberData under one undo
 * step.
 */
#include "app/handicap/FGolfUser.h"

#include "app/handicap/HandicapWidgets.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "core/handicap/FGolfMember.h"
#include "core/handicap/HandicapText.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ll::app {

CFGolfUser::CFGolfUser(CLinksLedgerApp& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("CFGolfUser"));
    setWindowTitle(QStringLiteral("FGOLF ﾕｰｻﾞｰ情報"));
    const CFGolf& m = app.Doc().fgolf;

    nickname_ = NewSjisEdit(this, "nickname");
    nickname_->setText(FromSjis(m.nickname));
    nickname_->setMinimumWidth(200);
    mixiId_ = NewSjisEdit(this, "mixiId");
    mixiId_->setText(FromSjis(m.mixiId));
    prefecture_ = NewSjisEdit(this, "prefecture");
    prefecture_->setText(FromSjis(m.prefecture));

    auto* sexRow = new QWidget(this);
    auto* sexLayout = new QHBoxLayout(sexRow);
    sexLayout->setContentsMargins(0, 0, 0, 0);
    male_ = new QRadioButton(QStringLiteral("男"), sexRow);
    male_->setObjectName(QStringLiteral("male"));
    female_ = new QRadioButton(QStringLiteral("女"), sexRow);
    female_->setObjectName(QStringLiteral("female"));
    auto* sexGroup = new QButtonGroup(this);
    sexGroup->addButton(male_, 0);
    sexGroup->addButton(female_, 1);
    (m.sex == 1 ? female_ : male_)->setChecked(true);
    sexLayout->addWidget(male_);
    sexLayout->addWidget(female_);
    sexLayout->addStretch(1);

    hdcp_ = NewSjisEdit(this, "hdcp");
    // The last handicap is shown as text; the label beside it asks for an empty field for a first
    // declaration.
    hdcp_->setText(FromSjis(HandicapText(m.lastHdcp)));
    hdcp_->setMaximumWidth(80);
    auto* hdcpRow = new QHBoxLayout;
    hdcpRow->addWidget(hdcp_);
    hdcpRow->addWidget(new QLabel(QStringLiteral("（初回申告の場合は、空白にして下さい）"), this));
    hdcpRow->addStretch(1);

    auto* form = new QFormLayout;
    form->addRow(NewFieldLabel(QStringLiteral("ニックネーム(&N)"), nickname_, this), nickname_);
    form->addRow(NewFieldLabel(QStringLiteral("mixi ID(&I)"), mixiId_, this), mixiId_);
    form->addRow(NewFieldLabel(QStringLiteral("都道府県(&P)"), prefecture_, this), prefecture_);
    form->addRow(QString(), sexRow);
    form->addRow(NewFieldLabel(QStringLiteral("前回ハンデ(&L)"), hdcp_, this), hdcpRow);

    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(NewOkCancel(this));
    all->setSizeConstraint(QLayout::SetFixedSize);

    // Input method on for the name fields and off for the ID and handicap; skipped when there is
    // no main frame.
    if (CMainFrame* frame = app.MainFrame()) {
        frame->ImeOn(nickname_);
        frame->ImeOff(mixiId_);
        frame->ImeOn(prefecture_);
        frame->ImeOff(hdcp_);
    }
}

void CFGolfUser::accept() {
    // Another sex clears every round's FGOLF handicap: ask first, naming what it changes; the
    // answer No stores nothing and puts the old choice back.
    const int storedSex = app_.Doc().fgolf.sex;
    const int sex = female_->isChecked() ? 1 : 0;
    if (sex != storedSex) {
        const std::string question = FgolfSexChangeQuestion(app_.Doc(), sex);
        // An empty question means nothing needs confirming, and the change goes ahead.
        if (!question.empty() && !CMessages::Ask(this, QString::fromStdString(question))) {
            // Checks the stored sex again and focuses that button, leaving the dialog open.
            QRadioButton* old = storedSex == 1 ? female_ : male_;
            old->setChecked(true);
            old->setFocus();
            return;
        }
    }
    CFgolfMemberEdit edit;
    edit.nickname = Sjis(nickname_->text());
    edit.mixiId = Sjis(mixiId_->text());
    edit.prefecture = Sjis(prefecture_->text());
    edit.sex = female_->isChecked() ? 1 : 0;
    // The handicap is passed as its text, not parsed here.
    edit.hdcpText = Sjis(hdcp_->text());
    CDocEdit undo = app_.BeginEdit(step::kFgolfUser);
    undo.KeepFGolf();
    // A change of sex recomputes every round's FGOLF values.
    if (edit.sex != app_.Doc().fgolf.sex) undo.KeepAllRounds();
    // The sex comparison above reads the stored value before ApplyFgolfMemberData replaces it, so
    // KeepAllRounds has to be decided first.
    ApplyFgolfMemberData(app_.Doc(), edit);
    app_.Commit(undo);
    // HandicapDocumentChanged runs after the commit and before the dialog closes.
    HandicapDocumentChanged(app_);
    QDialog::accept();
}

} // namespace ll::app
