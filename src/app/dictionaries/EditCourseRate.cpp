/*
 * Builds and checks the rating dialog in its two modes. The constructors set the mode (only the
 * nine-hole one sets nine_) and both hand off to Build, which adds one grid row per field through
 * MakeCombo and MakeNumber and then chains the tab order. accept converts the combo texts to
 * Shift-JIS and parses the rating and slope, checking them through the core dictionary functions.
 * Only when every check passes are rate_ and slope_, or nineRate_, overwritten and the dialog
 * closed, so the accessors hold the edited entry only after acceptance.
 */
#include "app/dictionaries/EditCourseRate.h"

#include "app/shell/DialogButtons.h"
#include "app/shell/KeyboardRules.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"
#include "core/dictionaries/CourseDictionary.h"
#include "core/dictionaries/WhsCourseEdit.h"
#include "core/whs/WhsFields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace ll::app {
namespace {

// Keeps the course's own order, so combo item i stands for entry i of the list given.
std::vector<std::string> NamesOf(const auto& entries) {
    std::vector<std::string> names;
    for (const auto& e : entries)
        names.push_back(e.name);
    return names;
}

QString Utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

CEditCourseRate::CEditCourseRate(const CCourse& course, const CCourseRate& rate, int slope,
                                 CMainFrame* frame, QWidget* parent)
    : QDialog(parent), rate_(rate), slope_(slope), frame_(frame) {
    setObjectName(QStringLiteral("EditCourseRate"));
    setWindowTitle(QStringLiteral("ｺｰｽﾚｰﾄ"));
    Build(course, rate.rating, slope);
}

// nine_ is set in the initializer because Build reads it to choose the fields. slope_ stays 0 in
// this mode, since the slope travels inside the nine-hole entry.
CEditCourseRate::CEditCourseRate(const CCourse& course, const CCourseNineRate& rate,
                                 CMainFrame* frame, QWidget* parent)
    : QDialog(parent), nine_(true), nineRate_(rate), frame_(frame) {
    setObjectName(QStringLiteral("EditCourseNineRate"));
    setWindowTitle(QStringLiteral("9ﾎｰﾙ ｺｰｽﾚｰﾄ"));
    Build(course, rate.rating, rate.slope);
}

// Each Make call appends its row below the rows already in grid_, so the order of the calls here
// is the on-screen order. grid_ must exist before the first call.
void CEditCourseRate::Build(const CCourse& course, int rating, int slope) {
    courseLabel_ = new QLabel(FromSjis(course.name), this);
    courseLabel_->setObjectName(QStringLiteral("courseName"));
    courseLabel_->setAccessibleName(QStringLiteral("コース"));
    grid_ = new QGridLayout;
    if (nine_) {
        green_ = MakeCombo("green", QStringLiteral("ｸﾞﾘｰﾝ(&G)"), NamesOf(course.greens),
                           nineRate_.green);
        halfA_ =
            MakeCombo("half", QStringLiteral("ﾊｰﾌ(&H)"), NamesOf(course.halves), nineRate_.half);
        tee_ =
            MakeCombo("tee", QStringLiteral("ﾃｨｰｸﾞﾗｳﾝﾄﾞ(&T)"), NamesOf(course.tees), nineRate_.tee);
    } else {
        green_ =
            MakeCombo("green", QStringLiteral("ｸﾞﾘｰﾝ(&G)"), NamesOf(course.greens), rate_.green);
        halfA_ =
            MakeCombo("halfA", QStringLiteral("Front9(&F)"), NamesOf(course.halves), rate_.halfA);
        halfB_ =
            MakeCombo("halfB", QStringLiteral("Back9(&B)"), NamesOf(course.halves), rate_.halfB);
        tee_ = MakeCombo("tee", QStringLiteral("ﾃｨｰｸﾞﾗｳﾝﾄﾞ(&T)"), NamesOf(course.tees), rate_.tee);
    }
    rating_ = MakeNumber("rating", QStringLiteral("ｺｰｽﾚｰﾄ(&R)"),
                         QString::fromStdString(FormatCourseRating(rating)));
    slopeEdit_ = MakeNumber("slope", QStringLiteral("ｽﾛｰﾌﾟ(&L)"),
                            QString::fromStdString(SlopeFieldText(slope)));

    const COkCancel okCancel = MakeOkCancel(this);
    QDialogButtonBox* buttons = okCancel.box;
    QPushButton* ok = okCancel.ok;
    QPushButton* cancel = okCancel.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(courseLabel_);
    layout->addLayout(grid_);
    layout->addWidget(buttons);
    // halfB_ exists only for the full rating, so it joins the tab chain only then.
    QList<QWidget*> order = {green_, halfA_};
    if (halfB_) order << halfB_;
    order << tee_ << rating_ << slopeEdit_ << ok << cancel;
    // Links each widget to the next one, from green through the halves, tee, rating and slope to
    // OK and Cancel.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    green_->setFocus();
    // The green text starts selected, so typing replaces it.
    green_->lineEdit()->selectAll();
}

QLineEdit* CEditCourseRate::MakeNumber(const char* objectName, const QString& label,
                                       const QString& text) {
    auto* caption = new QLabel(label, this);
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromLatin1(objectName));
    // Same mnemonic stripping as the combos: "ｺｰｽﾚｰﾄ(&R)" reads "ｺｰｽﾚｰﾄ".
    edit->setAccessibleName(QString(label).remove(QRegularExpression(QStringLiteral("\\(&.\\)"))));
    edit->setMaxLength(8);
    caption->setBuddy(edit);
    if (frame_) frame_->ImeOff(edit);
    const int row = grid_->rowCount();
    grid_->addWidget(caption, row, 0);
    grid_->addWidget(edit, row, 1);
    return edit;
}

QComboBox* CEditCourseRate::MakeCombo(const char* objectName, const QString& label,
                                      const std::vector<std::string>& names,
                                      const std::string& value) {
    auto* caption = new QLabel(label, this);
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(objectName));
    // The label without its mnemonic: "ｸﾞﾘｰﾝ(&G)" reads "ｸﾞﾘｰﾝ".
    combo->setAccessibleName(QString(label).remove(QRegularExpression(QStringLiteral("\\(&.\\)"))));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    SetUpComboKeys(combo);
    combo->setMinimumContentsLength(16);
    for (const auto& n : names)
        combo->addItem(FromSjis(n));
    // With no item preselected, the stored name shows as typed even when it is not in the course's
    // list. A new entry with empty names starts with an empty edit.
    combo->setCurrentIndex(-1);
    combo->setEditText(FromSjis(value));
    GuardSjis(combo);
    if (frame_) frame_->ImeOn(combo);
    caption->setBuddy(combo);
    const int row = grid_->rowCount();
    grid_->addWidget(caption, row, 0);
    grid_->addWidget(combo, row, 1);
    return combo;
}

// Checks run in order: names, then the rating, then the slope for the full rating. Each failure
// warns, focuses the offending field and returns without closing the dialog, so nothing is stored.
void CEditCourseRate::accept() {
    std::string green, halfA, halfB, tee;
    const struct {
        QComboBox* combo;
        std::string* field;
    } names[] = {{green_, &green}, {halfA_, &halfA}, {halfB_, &halfB}, {tee_, &tee}};
    for (const auto& n : names) {
        // halfB_ is null for a nine-hole rating, so halfB stays empty there.
        if (!n.combo) continue;
        const std::optional<std::string> s = ToSjis(n.combo->currentText());
        // Text with characters Shift-JIS cannot hold stops here, before any number is parsed.
        if (!s) {
            CheckSjis(this, n.combo->currentText());
            n.combo->setFocus();
            return;
        }
        *n.field = *s;
    }
    // Full-width digits and point are read like their ASCII forms.
    const QString typed = rating_->text().normalized(QString::NormalizationForm_KC);
    const QString typedSlope = slopeEdit_->text().normalized(QString::NormalizationForm_KC);
    // Parsed once for both modes. The nine-hole entry takes -1 when parsing fails, leaving the
    // verdict to CheckNineRateFields.
    const std::optional<int> slope = ParseSlopeField(typedSlope.trimmed().toStdString());
    auto refuse = [this](const std::string& message, QWidget* focus) {
        CMessages::Warning(this, Utf8(message));
        focus->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->selectAll();
    };

    if (nine_) {
        // An unparsable rating goes to the check as -1.
        const int rating = ParseCourseRating(typed.toStdString()).value_or(-1);
        CCourseNineRate rate{green, halfA, tee, rating, slope.value_or(-1)};
        const ENineRateField bad = CheckNineRateFields(rate);
        if (bad != ENineRateField::None) {
            QWidget* const fields[] = {green_, halfA_, tee_, rating_, slopeEdit_};
            // The field enum minus one indexes fields. For example, value 4 picks fields[3],
            // rating_, so the enum order after None must match this array.
            refuse(NineRateFieldMessage(bad), fields[static_cast<int>(bad) - 1]);
            return;
        }
        nineRate_ = rate;
        QDialog::accept();
        return;
    }

    // Starting from the copy of rate_ keeps members this dialog does not edit. The copy replaces
    // rate_ only after every check.
    CCourseRate rate = rate_;
    rate.green = green;
    rate.halfA = halfA;
    rate.halfB = halfB;
    rate.tee = tee;
    const ECourseRateField bad = ReadCourseRateEntry(rate, typed.toStdString());
    if (bad != ECourseRateField::None) {
        // The last two enum values both lead back to the rating box.
        QWidget* const fields[] = {green_, halfA_, halfB_, tee_, rating_, rating_};
        refuse(std::string(CourseRateFieldMessage(bad)), fields[static_cast<int>(bad) - 1]);
        return;
    }
    // The slope: empty for none, else 55 to 155.
    if (!slope || (*slope != 0 && !WhsSlopeInRange(*slope))) {
        refuse(WhsFieldMessage({EWhsField::Slope, 18}), slopeEdit_);
        return;
    }
    rate_ = rate;
    slope_ = *slope;
    QDialog::accept();
}

} // namespace ll::app
