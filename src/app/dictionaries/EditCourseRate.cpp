#include "app/dictionaries/EditCourseRate.h"

#include "app/shell/KeyboardRules.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"
#include "core/dictionaries/CourseDictionary.h"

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

CEditCourseRate::CEditCourseRate(const CCourse& course, const CCourseRate& rate, CMainFrame* frame,
                                 QWidget* parent)
    : QDialog(parent), rate_(rate), frame_(frame) {
    setObjectName(QStringLiteral("EditCourseRate"));
    setWindowTitle(QStringLiteral("ｺｰｽﾚｰﾄ"));

    courseLabel_ = new QLabel(FromSjis(course.name), this);
    courseLabel_->setObjectName(QStringLiteral("courseName"));
    courseLabel_->setAccessibleName(QStringLiteral("コース"));
    grid_ = new QGridLayout;
    green_ = MakeCombo("green", QStringLiteral("ｸﾞﾘｰﾝ(&G)"), NamesOf(course.greens), rate.green);
    halfA_ = MakeCombo("halfA", QStringLiteral("Front9(&F)"), NamesOf(course.halves), rate.halfA);
    halfB_ = MakeCombo("halfB", QStringLiteral("Back9(&B)"), NamesOf(course.halves), rate.halfB);
    tee_ = MakeCombo("tee", QStringLiteral("ﾃｨｰｸﾞﾗｳﾝﾄﾞ(&T)"), NamesOf(course.tees), rate.tee);

    auto* ratingLabel = new QLabel(QStringLiteral("ｺｰｽﾚｰﾄ(&R)"), this);
    rating_ = new QLineEdit(QString::fromStdString(FormatCourseRating(rate.rating)), this);
    rating_->setObjectName(QStringLiteral("rating"));
    rating_->setAccessibleName(QStringLiteral("ｺｰｽﾚｰﾄ"));
    rating_->setMaxLength(8);
    ratingLabel->setBuddy(rating_);
    if (frame_) frame_->ImeOff(rating_);
    const int row = grid_->rowCount();
    grid_->addWidget(ratingLabel, row, 0);
    grid_->addWidget(rating_, row, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(courseLabel_);
    layout->addLayout(grid_);
    layout->addWidget(buttons);
    const QList<QWidget*> order = {green_, halfA_, halfB_, tee_, rating_, ok, cancel};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    green_->setFocus();
    green_->lineEdit()->selectAll();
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

void CEditCourseRate::accept() {
    CCourseRate rate = rate_;
    const struct {
        QComboBox* combo;
        std::string* field;
    } names[] = {
        {green_, &rate.green}, {halfA_, &rate.halfA}, {halfB_, &rate.halfB}, {tee_, &rate.tee}};
    for (const auto& n : names) {
        const std::optional<std::string> s = ToSjis(n.combo->currentText());
        if (!s) {
            CheckSjis(this, n.combo->currentText());
            n.combo->setFocus();
            return;
        }
        *n.field = *s;
    }
    // Full-width digits and point are read like their ASCII forms.
    const QString typed = rating_->text().normalized(QString::NormalizationForm_KC);
    const ECourseRateField bad = ReadCourseRateEntry(rate, typed.toStdString());
    if (bad != ECourseRateField::None) {
        CMessages::Warning(this, Utf8(CourseRateFieldMessage(bad)));
        QWidget* const fields[] = {green_, halfA_, halfB_, tee_, rating_, rating_};
        QWidget* focus = fields[static_cast<int>(bad) - 1];
        focus->setFocus();
        if (focus == rating_) rating_->selectAll();
        return;
    }
    rate_ = rate;
    QDialog::accept();
}

} // namespace ll::app
