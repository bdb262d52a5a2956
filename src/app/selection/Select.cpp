/*
 * Shows the data selection dialog. Five type buttons pick which of five stacked condition pages is
 * shown, and four method buttons pick how the result combines. The memory passed in is both the
 * starting state and the place where OK stores the condition, type and method; each page loads
 * from the condition and stores into it. OK refuses visible text fields CP932 cannot hold. It also
 * copies the period page's check box into the YearChange setting and recomputes the current year
 * when that changed.
 */
#include "app/selection/Select.h"

#include "app/selection/SelectCourse.h"
#include "app/selection/SelectDate.h"
#include "app/selection/SelectMember.h"
#include "app/selection/SelectScore.h"
#include "app/selection/SelectString.h"
#include "app/shell/KeyboardRules.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/SjisGuard.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ll::app {

CSelect::CSelect(CLinksLedgerApp& app, CSelectMemory& memory, QWidget* parent)
    : QDialog(parent), app_(app), memory_(memory) {
    setObjectName(QStringLiteral("CSelect"));
    setWindowTitle(QStringLiteral("ﾃﾞｰﾀ選択"));

    auto* typeBox = new QGroupBox(QStringLiteral("選択ﾀｲﾌﾟ"), this);
    typeBox->setObjectName(QStringLiteral("typeBox"));
    auto* typeLayout = new QVBoxLayout(typeBox);
    types_ = new QButtonGroup(this);
    // Every key of the window is unique: S is "選択(&S)", T stands on the period and course
    // pages.
    const char* typeTexts[5] = {"期間で選択する(&Y)", "コースで選択する(&C)",
                                "スコアで選択する(&R)", "同伴者で選択する(&M)",
                                "文字列で検索する(&X)"};
    const char* typeNames[5] = {"typePeriod", "typeCourse", "typeScore", "typeMember", "typeText"};
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(typeTexts[i]), typeBox);
        r->setObjectName(QString::fromLatin1(typeNames[i]));
        r->setAccessibleName(CSelectPage::PlainText(r->text()));
        // A button's id is its stack index and its ESelectType value, so one checked id chooses
        // the page and the stored type.
        types_->addButton(r, i);
        typeLayout->addWidget(r);
    }

    auto* methodBox = new QGroupBox(QStringLiteral("検索方法"), this);
    methodBox->setObjectName(QStringLiteral("methodBox"));
    auto* methodLayout = new QVBoxLayout(methodBox);
    methods_ = new QButtonGroup(this);
    const char* methodTexts[4] = {"全てのﾃﾞｰﾀから(&I)", "絞り込む(&A) (AND)", "追加する(&O) (OR)",
                                  "除外する(&N) (NOT)"};
    const char* methodNames[4] = {"methodAll", "methodAnd", "methodOr", "methodNot"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(methodTexts[i]), methodBox);
        r->setObjectName(QString::fromLatin1(methodNames[i]));
        r->setAccessibleName(CSelectPage::PlainText(r->text()));
        // The ids 0 to 3 are cast to and from ESelectMethod.
        methods_->addButton(r, i);
        methodLayout->addWidget(r);
    }

    auto* pageBox = new QGroupBox(QStringLiteral("選択"), this);
    pageBox->setObjectName(QStringLiteral("pageBox"));
    stack_ = new QStackedWidget(pageBox);
    // The period page gets today's date and the current YearChange setting, so its check box
    // starts from the setting.
    date_ = new CSelectDate(app_.Today(), app_.Settings().setting.yearChange, stack_);
    pages_ = {date_, new CSelectCourse(app_.Doc().courses, stack_), new CSelectScore(stack_),
              new CSelectMember(app_.Doc().members, stack_), new CSelectString(stack_)};
    // Every page loads from the whole condition, not only the current type's page, and all of them
    // store on OK, so hidden pages also keep their fields.
    for (CSelectPage* p : pages_) {
        p->Load(memory_.condition);
        stack_->addWidget(p);
    }
    auto* pageLayout = new QVBoxLayout(pageBox);
    pageLayout->addWidget(stack_);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    QPushButton* ok = buttons->addButton(QStringLiteral("選択(&S)"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setAccessibleName(QStringLiteral("選択"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSelect::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(typeBox, 0, 0);
    grid->addWidget(methodBox, 1, 0);
    grid->addWidget(pageBox, 0, 1, 2, 1);
    grid->addWidget(buttons, 0, 2, 2, 1);
    grid->setColumnStretch(1, 1);

    // Tab order: the type, the method, the page's fields, the buttons.
    setTabOrder(types_->button(0), methods_->button(0));
    setTabOrder(methods_->button(0), stack_);
    // The stack sits in the tab order where the shown page's fields come.
    setTabOrder(stack_, ok);
    setTabOrder(ok, cancel);

    // These calls are made before idToggled is connected, so the first page is shown explicitly
    // below.
    types_->button(static_cast<int>(memory_.condition.type))->setChecked(true);
    methods_->button(static_cast<int>(memory_.method))->setChecked(true);
    SelectWithArrows(types_);
    SelectWithArrows(methods_);
    connect(types_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled fires for the button turned off as well: switching from course to score sends
        // (1, false) and then (2, true), and only the second one changes the page.
        if (on) ShowPage(id);
    });
    // Japanese input for the names and texts, none for the numbers (per "ImeAuto").
    if (CMainFrame* frame = app_.MainFrame()) {
        for (QSpinBox* number : findChildren<QSpinBox*>())
            frame->ImeOff(number);
        for (QComboBox* name : findChildren<QComboBox*>())
            frame->ImeOn(name);
        for (QLineEdit* text : findChildren<QLineEdit*>())
            if (!qobject_cast<QSpinBox*>(text->parent())) frame->ImeOn(text);
    }
    ShowPage(static_cast<int>(memory_.condition.type));
    types_->checkedButton()->setFocus();
}

QRadioButton* CSelect::TypeButton(ESelectType type) const {
    // The cast returns nullptr for a non-radio button, but every button in the group is a
    // QRadioButton.
    return qobject_cast<QRadioButton*>(types_->button(static_cast<int>(type)));
}

QRadioButton* CSelect::MethodButton(ESelectMethod method) const {
    return qobject_cast<QRadioButton*>(methods_->button(static_cast<int>(method)));
}

void CSelect::ShowPage(int type) {
    // Only the shown page takes part in the tab order and the mnemonics.
    stack_->setCurrentIndex(type);
}

void CSelect::accept() {
    // Texts reach the condition as CP932: refuse what it cannot hold.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->isVisible() && !CheckSjis(this, e->text())) {
            e->setFocus();
            return;
        }
    // The stores start from a copy of the remembered condition, so anything the pages do not store
    // keeps its remembered value.
    CSelectCondition c = memory_.condition;
    for (CSelectPage* p : pages_)
        p->Store(c);
    c.type = static_cast<ESelectType>(types_->checkedId());
    memory_.condition = c;
    memory_.method = static_cast<ESelectMethod>(methods_->checkedId());
    // The period page's check box is the "YearChange" setting.
    if (app_.Settings().setting.yearChange != date_->YearChange()) {
        app_.Settings().setting.yearChange = date_->YearChange();
        app_.ComputeCurrentYear();
    }
    QDialog::accept();
}

} // namespace ll::app
