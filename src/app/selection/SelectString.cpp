/*
 * Runs the text page: one CP932-guarded line edit for the text searched for, and four boxes for
 * the folding options kept in textFold. Load converts the kept CP932 text for display and sets the
 * boxes. Store converts the text back and copies the box states.
 */
#include "app/selection/SelectString.h"

#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace ll::app {

CSelectString::CSelectString(QWidget* parent) : CSelectPage(parent) {
    setObjectName(QStringLiteral("CSelectString"));
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setAccessibleName(QStringLiteral("文字列"));
    GuardSjis(text_);
    // Each box's accessible name is its label without the mnemonic.
    auto box = [this](const char* text, const char* name) {
        auto* b = new QCheckBox(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(PlainText(b->text()));
        return b;
    };
    foldCase_ = box("大文字／小文字を同一視する(&U)", "foldCase");
    foldWidth_ = box("全角／半角を同一視する(&Z)", "foldWidth");
    foldKana_ = box("ひらがな／カタカナを同一視する(&H)", "foldKana");
    ignoreBlanks_ = box("空白を無視する(&B)", "ignoreBlanks");

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("文字列(&F)"), text_);
    // The boxes take full rows, with no label column.
    for (QCheckBox* b : {foldCase_, foldWidth_, foldKana_, ignoreBlanks_})
        form->addRow(b);
}

QWidget* CSelectString::FirstField() const {
    return text_;
}

void CSelectString::Load(const CSelectCondition& c) {
    text_->setText(FromSjis(c.text));
    foldCase_->setChecked(c.textFold.foldCase);
    foldWidth_->setChecked(c.textFold.foldWidth);
    foldKana_->setChecked(c.textFold.foldKana);
    ignoreBlanks_->setChecked(c.textFold.ignoreBlanks);
}

void CSelectString::Store(CSelectCondition& c) const {
    // A failed conversion stores an empty string.
    c.text = ToSjis(text_->text()).value_or(std::string());
    c.textFold.foldCase = foldCase_->isChecked();
    c.textFold.foldWidth = foldWidth_->isChecked();
    c.textFold.foldKana = foldKana_->isChecked();
    c.textFold.ignoreBlanks = ignoreBlanks_->isChecked();
}

} // namespace ll::app
