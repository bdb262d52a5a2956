/*
 * Builds the options dialog over the settings record it is given by reference: one check box per
 * integer flag, two radio buttons for the date order, and OK/Cancel. boxes_ pairs each check box
 * with the address of the field it edits. accept() writes every box back as 1 or 0 and the date
 * order as 1 for newest first. Nothing is written before accept(), so cancelling leaves the record
 * untouched.
 */
#include "app/shell/Option.h"
#include "app/shell/DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ll::app {

COption::COption(CSettings::Setting& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("COption"));
    setWindowTitle(QStringLiteral("オプション"));

    auto* input = new QGroupBox(QStringLiteral("入力補助"), this);
    auto* inputLayout = new QVBoxLayout(input);
    // Each row ties an object name, a UTF-8 label and the settings field it edits. The constructor
    // loop and accept() both walk this same list, so an option needs only a row here.
    const struct {
        const char* name;
        const char* text;
        int* setting;
    } rows[] = {
        {"ScoreMode", "ｽｺｱ入力で、ﾊﾟｰに対する相対ｽｺｱで入力する(&P)", &settings.scoreMode},
        {"InputAuto", "ｽｺｱ入力で、FWｷｰﾌﾟ,OB,ﾍﾟﾅﾙﾃｨを自動処理(&A)", &settings.inputAuto},
        {"InputZero", "ｽｺｱ入力で、OB,ﾍﾟﾅﾙﾃｨの初期値をゼロにする(&Z)", &settings.inputZero},
        {"SelectSort", "選択のとき、ﾁｪｯｸを上部に集める(&S)", &settings.selectSort},
        {"ImeAuto", "日本語入力を自動で切り替える(&I)", &settings.imeAuto},
        {"DropAuto", "ドロップダウンリストを自動で表示する(&D)", &settings.dropAuto},
        {"QuickInput", "スコア、パットでクイック入力をする(&Q)", &settings.quickInput},
        {"SaveCheck", "ﾁｪｯｸのｵﾝ/ｵﾌ状態も保存する(&C)", &settings.saveCheck},
        {"YearChange", "1月末までは「今年」で昨年のﾃﾞｰﾀを選択する(&T)", &settings.yearChange},
    };
    for (const auto& r : rows) {
        auto* box = new QCheckBox(QString::fromUtf8(r.text), input);
        box->setObjectName(QString::fromLatin1(r.name));
        // Only the stored value 1 checks a box. Any other value shows unchecked and is saved back
        // as 0 on OK.
        box->setChecked(*r.setting == 1);
        inputLayout->addWidget(box);
        boxes_.push_back({box, r.setting});
    }

    auto* order = new QGroupBox(QStringLiteral("ﾃﾞｰﾀ並び"), this);
    auto* orderLayout = new QVBoxLayout(order);
    newestFirst_ = new QRadioButton(QStringLiteral("日付の新しい順に表示する(&N)"), order);
    newestFirst_->setObjectName(QStringLiteral("DateDirNewest"));
    oldestFirst_ = new QRadioButton(QStringLiteral("日付の古い順に表示する(&O)"), order);
    oldestFirst_->setObjectName(QStringLiteral("DateDirOldest"));
    orderLayout->addWidget(newestFirst_);
    orderLayout->addWidget(oldestFirst_);
    (settings.dateDir == 1 ? newestFirst_ : oldestFirst_)->setChecked(true);

    QDialogButtonBox* buttons = MakeOkCancel(this).box;

    auto* all = new QVBoxLayout(this);
    all->addWidget(input);
    all->addWidget(order);
    all->addWidget(buttons);
}

void COption::accept() {
    for (const auto& b : boxes_)
        *b.setting = b.box->isChecked() ? 1 : 0;
    // dateDir is 1 for newest first and 0 otherwise, the same test the constructor used to pick
    // the checked radio button.
    settings_.dateDir = newestFirst_->isChecked() ? 1 : 0;
    QDialog::accept();
}

} // namespace ll::app
