/*
 * Runs the period page: four radio choices, a from/to year and month range, and the year-change
 * box. Picking this year, last year or both writes the matching range into the four fields through
 * SetPeriod, based on ThisYear. Editing a field by hand switches to the specified choice. The
 * updating_ counter keeps the two apart: while the code sets the fields itself, their change
 * signals leave the choice alone. Toggling the box moves what "this year" means, so the page
 * restarts on this year.
 */
#include "app/selection/SelectDate.h"

#include "app/shell/KeyboardRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace ll::app {

namespace {

// The numbers are typed, since the field shows no step buttons.
QSpinBox* NumberField(QWidget* parent, const char* name, const QString& accessible, int lo,
                      int hi) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setAccessibleName(accessible);
    s->setRange(lo, hi);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    s->setAlignment(Qt::AlignRight);
    return s;
}

} // namespace

CSelectDate::CSelectDate(const CDate& today, int yearChange, QWidget* parent)
    : CSelectPage(parent), today_(today) {
    setObjectName(QStringLiteral("CSelectDate"));
    choices_ = new QButtonGroup(this);
    // The handler casts radio ids 0 to 3 straight to EPeriodChoice, so this order must follow that
    // enum, with the specified choice at 3 as FieldEdited assumes.
    const char* texts[4] = {"今年(&T)", "昨年(&L)", "昨年と今年(&B)", "指定(&P)"};
    const char* names[4] = {"thisYear", "lastYear", "lastAndThisYear", "specified"};
    for (int i = 0; i < 4; ++i) {
        radios_[i] = new QRadioButton(QString::fromUtf8(texts[i]), this);
        radios_[i]->setObjectName(QString::fromLatin1(names[i]));
        radios_[i]->setAccessibleName(PlainText(radios_[i]->text()));
        choices_->addButton(radios_[i], i);
    }
    fromYear_ = NumberField(this, "fromYear", QStringLiteral("開始年"), 1, 9999);
    fromMonth_ = NumberField(this, "fromMonth", QStringLiteral("開始月"), 1, 12);
    toYear_ = NumberField(this, "toYear", QStringLiteral("終了年"), 1, 9999);
    toMonth_ = NumberField(this, "toMonth", QStringLiteral("終了月"), 1, 12);
    yearChange_ = new QCheckBox(QStringLiteral("1月末までは昨年のﾃﾞｰﾀを選択する(&J)"), this);
    yearChange_->setObjectName(QStringLiteral("yearChange"));
    yearChange_->setAccessibleName(PlainText(yearChange_->text()));
    // Only the setting value 1 checks the box; any other value leaves it clear.
    yearChange_->setChecked(yearChange == 1);

    SelectWithArrows(choices_);
    connect(choices_, &QButtonGroup::idClicked, this,
            [this](int id) { Choose(static_cast<EPeriodChoice>(id)); });
    for (QSpinBox* s : {fromYear_, fromMonth_, toYear_, toMonth_})
        connect(s, &QSpinBox::valueChanged, this, &CSelectDate::FieldEdited);
    // ThisYear() changes with the box, so the page goes back to the this-year choice and
    // recomputes its range.
    connect(yearChange_, &QCheckBox::toggled, this, [this] {
        radios_[0]->setChecked(true);
        Choose(EPeriodChoice::ThisYear);
    });

    auto* radios = new QGridLayout;
    for (int i = 0; i < 4; ++i)
        radios->addWidget(radios_[i], i / 2, i % 2);
    auto* range = new QHBoxLayout;
    auto text = [this](const QString& t) { return new QLabel(t, this); };
    range->addWidget(fromYear_);
    range->addWidget(text(QStringLiteral("年")));
    range->addWidget(fromMonth_);
    range->addWidget(text(QStringLiteral("月　～")));
    range->addWidget(toYear_);
    range->addWidget(text(QStringLiteral("年")));
    range->addWidget(toMonth_);
    range->addWidget(text(QStringLiteral("月")));
    range->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radios);
    layout->addLayout(range);
    layout->addWidget(yearChange_);
    layout->addStretch(1);
}

int CSelectDate::YearChange() const {
    return yearChange_->isChecked() ? 1 : 0;
}

// Follows the box as it stands now, so Load and Choose use its current state rather than the
// setting the page was built with.
int CSelectDate::ThisYear() const {
    return SelectThisYear(today_, YearChange());
}

QWidget* CSelectDate::FirstField() const {
    // Focus goes to the checked choice, or to the first when none is checked yet.
    return choices_->checkedButton() ? choices_->checkedButton() : radios_[0];
}

void CSelectDate::Load(const CSelectCondition& c) {
    // Raised so the setValue calls do not switch to specified; the radio is then picked from the
    // loaded range by PeriodChoice.
    ++updating_;
    fromYear_->setValue(c.fromYear);
    fromMonth_->setValue(c.fromMonth);
    toYear_->setValue(c.toYear);
    toMonth_->setValue(c.toMonth);
    radios_[static_cast<int>(c.PeriodChoice(ThisYear()))]->setChecked(true);
    --updating_;
}

void CSelectDate::Store(CSelectCondition& c) const {
    c.fromYear = fromYear_->value();
    c.fromMonth = fromMonth_->value();
    c.toYear = toYear_->value();
    c.toMonth = toMonth_->value();
}

void CSelectDate::Choose(EPeriodChoice choice) {
    // The specified choice keeps whatever range the fields show.
    if (choice == EPeriodChoice::Specified) return;
    CSelectCondition c;
    // A scratch condition takes the current fields so SetPeriod starts from them; only its four
    // period fields are copied back.
    Store(c);
    c.SetPeriod(choice, ThisYear());
    ++updating_;
    fromYear_->setValue(c.fromYear);
    fromMonth_->setValue(c.fromMonth);
    toYear_->setValue(c.toYear);
    toMonth_->setValue(c.toMonth);
    --updating_;
}

void CSelectDate::FieldEdited() {
    // A range typed by hand is the "指定" choice.
    if (updating_ == 0) radios_[3]->setChecked(true);
}

} // namespace ll::app
