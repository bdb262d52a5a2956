/*
 * Runs the score page: four fixed bands, a specified choice and a from/to pair of score fields.
 * Clicking a band copies its bounds from kScoreRanges into the fields. Typing in a field switches
 * to the specified choice. The updating_ counter marks the code's own writes so they do not count
 * as typing. Load checks the band whose bounds equal the loaded range, or specified if none does.
 * Store keeps only the two numbers.
 */
#include "app/selection/SelectScore.h"

#include "app/shell/KeyboardRules.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ll::app {

namespace {

// Id of the last radio; ids 0 to 3 index kScoreRanges.
constexpr int kSpecified = 4;

} // namespace

CSelectScore::CSelectScore(QWidget* parent) : CSelectPage(parent) {
    setObjectName(QStringLiteral("CSelectScore"));
    choices_ = new QButtonGroup(this);
    const char* texts[5] = {"70台(&7)", "80台(&8)", "90台(&9)", "100以上(&1)", "指定したｽｺｱ(&P)"};
    const char* names[5] = {"score70", "score80", "score90", "score100", "specified"};
    for (int i = 0; i < 5; ++i) {
        radios_[i] = new QRadioButton(QString::fromUtf8(texts[i]), this);
        radios_[i]->setObjectName(QString::fromLatin1(names[i]));
        radios_[i]->setAccessibleName(PlainText(radios_[i]->text()));
        choices_->addButton(radios_[i], i);
    }
    auto number = [this](const char* name, const QString& accessible) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setAccessibleName(accessible);
        // Scores run from 0 to 999 and are typed, since there are no buttons.
        s->setRange(0, 999);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        s->setAlignment(Qt::AlignRight);
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (updating_ == 0) radios_[kSpecified]->setChecked(true);
        });
        return s;
    };
    from_ = number("scoreFrom", QStringLiteral("スコアの下限"));
    to_ = number("scoreTo", QStringLiteral("スコアの上限"));
    SelectWithArrows(choices_);
    connect(choices_, &QButtonGroup::idClicked, this, [this](int id) {
        // Specified leaves the fields as they are.
        if (id == kSpecified) return;
        ++updating_;
        from_->setValue(kScoreRanges[static_cast<std::size_t>(id)][0]);
        to_->setValue(kScoreRanges[static_cast<std::size_t>(id)][1]);
        --updating_;
    });

    auto* radios = new QGridLayout;
    // Only the four bands go in the grid; the specified radio sits in the range row beside the
    // fields.
    for (int i = 0; i < 4; ++i)
        radios->addWidget(radios_[i], i / 2, i % 2);
    auto* range = new QHBoxLayout;
    range->addWidget(radios_[kSpecified]);
    range->addWidget(from_);
    range->addWidget(new QLabel(QStringLiteral("～"), this));
    range->addWidget(to_);
    range->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radios);
    layout->addLayout(range);
    layout->addStretch(1);
}

QWidget* CSelectScore::FirstField() const {
    return choices_->checkedButton() ? choices_->checkedButton() : radios_[0];
}

void CSelectScore::Load(const CSelectCondition& c) {
    // Raised first, so the two setValue calls do not check specified before the match is known.
    ++updating_;
    from_->setValue(c.scoreFrom);
    to_->setValue(c.scoreTo);
    // Specified unless a band matches. Example: a range equal to kScoreRanges[1]'s pair checks the
    // "80台" radio. If two bands held equal bounds, the later one would win.
    int choice = kSpecified;
    for (int i = 0; i < 4; ++i)
        if (kScoreRanges[static_cast<std::size_t>(i)][0] == c.scoreFrom &&
            kScoreRanges[static_cast<std::size_t>(i)][1] == c.scoreTo)
            choice = i;
    radios_[choice]->setChecked(true);
    --updating_;
}

void CSelectScore::Store(CSelectCondition& c) const {
    c.scoreFrom = from_->value();
    c.scoreTo = to_->value();
}

} // namespace ll::app
