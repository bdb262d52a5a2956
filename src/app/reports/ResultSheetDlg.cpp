/*
 * Shows the result sheet dialog and writes the sheet. The column checks come from the choices kept
 * for this run; the YearChange box and the output path come from the settings record. Clicking the
 * box recomputes both year fields through CurrentYear. On OK the choices and settings are stored
 * back, the sheet is computed by CResultSheet over the document and the list, and the sheet is
 * written. WrittenPath is set only when the write succeeds, and the dialog closes either way.
 */
#include "app/reports/ResultSheetDlg.h"

#include "app/reports/ReportChoices.h"
#include "app/shell/DialogButtons.h"
#include "app/shell/FileChooser.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/QtText.h"
#include "app/shell/TextViewer.h"
#include "core/reports/ResultSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ll::app {
namespace {

// Pairs of description and pattern, separated by bars and closed by a double bar; OnBrowse
// converts the filter with fromUtf8.
const char* const kFilter = "成績ﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ(*.*)|*.*||";

QLineEdit* YearEdit(const char* name, const QString& accessible, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(accessible);
    // Years are typed as plain digits, so the input method is turned off for these fields.
    e->setAttribute(Qt::WA_InputMethodEnabled, false);
    e->setMaxLength(11);
    // The field is only as wide as eight digits.
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    return e;
}

} // namespace

CResultSheetDlg::CResultSheetDlg(CLinksLedgerApp& app, QWidget* parent)
    : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("CResultSheetDlg"));
    setWindowTitle(QStringLiteral("成績ｼｰﾄ"));
    const CReportChoices& kept = CReportChoices::Of(app);
    const CSettings& settings = app.Settings();

    const struct {
        const char* name;
        const char* text;
        const char* accessible;
    } boxes[3] = {{"thisColumn", "今年の成績(&T)", "今年の成績"},
                  {"lastColumn", "前年の成績(&L)", "前年の成績"},
                  {"allColumn", "全体の成績(&A)", "全体の成績"}};
    for (int i = 0; i < 3; ++i) {
        columns_[i] = new QCheckBox(QString::fromUtf8(boxes[i].text), this);
        columns_[i]->setObjectName(QString::fromLatin1(boxes[i].name));
        columns_[i]->setAccessibleName(QString::fromUtf8(boxes[i].accessible));
        // The checks come back as the user left them the last time the dialog closed with OK in
        // this run.
        columns_[i]->setChecked(kept.resultColumns[static_cast<std::size_t>(i)]);
    }
    thisYear_ = YearEdit("thisYear", QStringLiteral("今年の成績の年"), this);
    lastYear_ = YearEdit("lastYear", QStringLiteral("前年の成績の年"), this);
    // The years are not kept: each opening starts from the app's current year and the year before
    // it.
    thisYear_->setText(QString::number(app.CurrentYear()));
    lastYear_->setText(QString::number(app.CurrentYear() - 1));
    auto* note = new QLabel(QStringLiteral("(ﾁｪｯｸがONになっているﾃﾞｰﾀ) "), this);

    yearChange_ =
        new QCheckBox(QStringLiteral("※ 1月末までは「今年」で昨年のﾃﾞｰﾀを選択する　　）"), this);
    yearChange_->setObjectName(QStringLiteral("YearChange"));
    yearChange_->setAccessibleName(QStringLiteral("1月末までは「今年」で昨年のﾃﾞｰﾀを選択する"));
    yearChange_->setChecked(settings.setting.yearChange == 1);
    // This reacts to clicked, not toggled, so the setChecked call above does not start it. Only a
    // click by the user replaces both years, and it overwrites any years typed in the fields.
    connect(yearChange_, &QCheckBox::clicked, this, &CResultSheetDlg::OnYearChange);

    auto* pathLabel = new QLabel(QStringLiteral("出力ファイル(&F)"), this);
    path_ = new QLineEdit(FromNativePath(settings.resultFile), this);
    path_->setObjectName(QStringLiteral("path"));
    path_->setAccessibleName(QStringLiteral("出力ファイル"));
    path_->setMinimumWidth(path_->fontMetrics().averageCharWidth() * 40);
    pathLabel->setBuddy(path_);
    auto* browse = new QPushButton(QStringLiteral("参照(&R)"), this);
    browse->setObjectName(QStringLiteral("browse"));
    browse->setAccessibleName(QStringLiteral("参照"));
    // The button does not become the default when it gets focus, so Enter keeps going to the
    // dialog's default button.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &CResultSheetDlg::OnBrowse);

    const COkCancel okCancel = MakeOkCancel(this);
    QDialogButtonBox* buttons = okCancel.box;
    QPushButton* ok = okCancel.ok;
    QPushButton* cancel = okCancel.cancel;

    auto* grid = new QGridLayout;
    grid->addWidget(columns_[0], 0, 0);
    grid->addWidget(thisYear_, 0, 1);
    grid->addWidget(columns_[1], 1, 0);
    grid->addWidget(lastYear_, 1, 1);
    grid->addWidget(columns_[2], 2, 0);
    grid->addWidget(note, 2, 1, 1, 2);
    // Only the empty third column stretches, so the checks and year fields stay at their natural
    // width on the left.
    grid->setColumnStretch(2, 1);
    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(new QLabel(QStringLiteral("（"), this));
    optionRow->addWidget(yearChange_);
    optionRow->addStretch(1);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(optionRow);
    layout->addLayout(pathRow);
    layout->addWidget(buttons);

    // The tab order runs through the grid row by row, pairing each column check with its year.
    setTabOrder(columns_[0], thisYear_);
    setTabOrder(thisYear_, columns_[1]);
    setTabOrder(columns_[1], lastYear_);
    setTabOrder(lastYear_, columns_[2]);
    setTabOrder(columns_[2], yearChange_);
    setTabOrder(yearChange_, path_);
    setTabOrder(path_, browse);
    setTabOrder(browse, ok);
    setTabOrder(ok, cancel);
}

void CResultSheetDlg::OnYearChange() {
    const int y = CurrentYear(app_.Today(), yearChange_->isChecked() ? 1 : 0);
    // The last year is always one less than this year.
    thisYear_->setText(QString::number(y));
    lastYear_->setText(QString::number(y - 1));
}

void CResultSheetDlg::OnBrowse() {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Save;
    req.caption = QStringLiteral("名前を付けて保存");
    // The chooser opens at the resolved form of whatever the field holds, so a relative name
    // starts in the folder the write would use.
    req.initialPath = ResolveOutputPath(app_, path_->text());
    req.filter = QString::fromUtf8(kFilter);
    req.defaultSuffix = QStringLiteral("txt");
    // If the chooser is cancelled, the field is left as it was.
    if (auto chosen = CFileChooser::Choose(this, req)) path_->setText(*chosen);
}

void CResultSheetDlg::accept() {
    CReportChoices& kept = CReportChoices::Of(app_);
    CSettings& settings = app_.Settings();
    // The checks are stored before anything is written, so they are kept even if the write fails.
    for (int i = 0; i < 3; ++i)
        kept.resultColumns[static_cast<std::size_t>(i)] = columns_[i]->isChecked();
    // The option is stored before ComputeCurrentYear runs below, so the app's current year follows
    // the new setting.
    settings.setting.yearChange = yearChange_->isChecked() ? 1 : 0;
    CResultSheetChoice choice;
    choice.columns = kept.resultColumns;
    // A year that is not a number reads as 0 (no round matches it).
    choice.thisYear = thisYear_->text().trimmed().toInt();
    choice.lastYear = lastYear_->text().trimmed().toInt();
    // The settings keep the trimmed text in native form.
    settings.resultFile = NativePath(path_->text().trimmed());
    app_.ComputeCurrentYear();

    const QString path = ResolveOutputPath(app_, path_->text());
    {
        // The wait cursor covers only the computation. It is restored before WriteOutputFile, so
        // any message that call shows appears with the normal cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const std::string text = CResultSheet::Compute(app_.Doc(), app_.List(), choice).Text();
        QApplication::restoreOverrideCursor();
        // written_ stays empty on a failed write, so the caller then opens no viewer.
        if (WriteOutputFile(this, path, text)) written_ = path;
    }
    QDialog::accept(); // closes after a failed write too
}

} // namespace ll::app
