/*
 * Edits the stroke index of one half of a course. The constructor builds three rows under a column
 * per hole: hole numbers, pars and nine two-character fields seeded from the half's values. accept
 * parses each field and then checks the nine values together. On an error it puts the focus on the
 * field at fault and keeps the dialog open. Only a set that passes both checks is stored in
 * values_, which StrokeIndexes returns.
 */
#include "app/dictionaries/EditStrokeIndex.h"

#include "app/shell/DialogButtons.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "core/dictionaries/WhsCourseEdit.h"
#include "core/whs/WhsFields.h"

#include <QDialogButtonBox>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ll::app {

CEditStrokeIndex::CEditStrokeIndex(const CCourse& course, int half, CMainFrame* frame,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("EditStrokeIndex"));
    setWindowTitle(QStringLiteral("ｽﾄﾛｰｸ ｲﾝﾃﾞｯｸｽ"));
    // half indexes course.halves without a range check, so the caller must pass a valid half.
    const CCourseHalf& h = course.halves[static_cast<std::size_t>(half)];
    // values_ starts as the stored indexes, so a cancelled dialog still returns the half's
    // original values.
    values_ = h.strokeIndex;

    auto* title =
        new QLabel(QStringLiteral("【%1】 %2").arg(FromSjis(course.name), FromSjis(h.name)), this);
    title->setObjectName(QStringLiteral("halfName"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("ﾎｰﾙ"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("ﾊﾟｰ"), this), 1, 0);
    auto* caption = new QLabel(QStringLiteral("ｲﾝﾃﾞｯｸｽ(&I)"), this);
    grid->addWidget(caption, 2, 0);
    // A back nine numbers its holes 10 to 18, otherwise 1 to 9. For example, backNine 1 and i = 3
    // gives the label "13".
    const int first = h.backNine == 1 ? 10 : 1;
    for (int i = 0; i < 9; ++i) {
        auto* number = new QLabel(QString::number(first + i), this);
        number->setAlignment(Qt::AlignCenter);
        const int par = h.par[static_cast<std::size_t>(i)];
        // A par of zero or less shows as an empty label.
        auto* parLabel = new QLabel(par > 0 ? QString::number(par) : QString(), this);
        parLabel->setAlignment(Qt::AlignCenter);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("si%1").arg(i + 1));
        edit->setAccessibleName(QStringLiteral("%1番ﾎｰﾙのｽﾄﾛｰｸ ｲﾝﾃﾞｯｸｽ").arg(first + i));
        edit->setMaxLength(2);
        edit->setAlignment(Qt::AlignCenter);
        // The width fits three digits plus a margin, enough for a two-character entry.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
        const int v = values_[static_cast<std::size_t>(i)];
        // A value of zero or less is shown as an empty field.
        if (v > 0) edit->setText(QString::number(v));
        // frame may be null, in which case the IME is left as it is.
        if (frame) frame->ImeOff(edit);
        fields_[static_cast<std::size_t>(i)] = edit;
        grid->addWidget(number, 0, i + 1);
        grid->addWidget(parLabel, 1, i + 1);
        grid->addWidget(edit, 2, i + 1);
    }
    // The "ｲﾝﾃﾞｯｸｽ(&I)" mnemonic jumps to the first hole's field.
    caption->setBuddy(fields_[0]);

    const COkCancel okCancel = MakeOkCancel(this);
    QDialogButtonBox* buttons = okCancel.box;
    QPushButton* ok = okCancel.ok;
    QPushButton* cancel = okCancel.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // A fixed size constraint keeps the dialog at its layout's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* previous = nullptr;
    // Chains the tab order through the nine fields in hole order, then on to OK and Cancel.
    for (QLineEdit* e : fields_) {
        if (previous) setTabOrder(previous, e);
        previous = e;
    }
    setTabOrder(previous, ok);
    setTabOrder(ok, cancel);
    fields_[0]->setFocus();
}

void CEditStrokeIndex::accept() {
    std::array<std::int8_t, 9> values{};
    for (int i = 0; i < 9; ++i) {
        QLineEdit* e = fields_[static_cast<std::size_t>(i)];
        // NFKC folds full-width digits to ASCII, so "１２" is read as "12"; surrounding spaces are
        // trimmed.
        const QString typed = e->text().normalized(QString::NormalizationForm_KC).trimmed();
        const std::optional<int> v = ParseStrokeIndex(typed.toStdString());
        // The first field that does not parse stops the check, with its text selected for
        // retyping.
        if (!v) {
            CMessages::Warning(
                this, QString::fromStdString(WhsFieldMessage({EWhsField::StrokeIndex, 18, i})));
            e->setFocus();
            e->selectAll();
            return;
        }
        values[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(*v);
    }
    // The nine values are then checked together, and the result names the hole at fault.
    const CWhsFieldError bad = CheckStrokeIndexes(values);
    if (!bad.ok()) {
        CMessages::Warning(this, QString::fromStdString(WhsFieldMessage(bad)));
        // The hole is clamped to 0 to 8, so the focus always lands on one of the nine fields.
        QLineEdit* e = fields_[static_cast<std::size_t>(std::clamp(bad.hole, 0, 8))];
        e->setFocus();
        e->selectAll();
        return;
    }
    // values_ changes only once every check has passed.
    values_ = values;
    QDialog::accept();
}

} // namespace ll::app
