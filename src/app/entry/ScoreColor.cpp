/*
 * Builds the score colour dialog: each category gets a swatch with a text button and a background
 * button, in a score box and a putt box, plus the bold par-on check box. Every change goes into
 * copy_, and the swatch is repainted from copy_ after each one. colors_ refers to the settings the
 * dialog was opened on and is written only in accept, so cancelling leaves them as they were.
 * Colours are picked through a replaceable chooser; when none is set, the platform colour dialog
 * is used.
 */
#include "app/entry/ScoreColor.h"

#include "app/entry/EntryControls.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ll::app {

namespace {

using SC = CSettings::SheetColor;

// Indexed by the SheetColor category constants. Each name is its swatch's text and the start of
// its two buttons' accessible names.
const char* kCategoryName[SC::kCategoryCount] = {"ｲｰｸﾞﾙ", "ﾊﾞｰﾃﾞｨ", "ﾊﾟｰ",   "ﾎﾞｷﾞｰ", "ﾀﾞﾎﾞ",
                                                 "ﾄﾘﾌﾟﾙ", "ﾁｯﾌﾟｲﾝ", "1ﾊﾟｯﾄ", "2ﾊﾟｯﾄ", "3ﾊﾟｯﾄ",
                                                 "4ﾊﾟｯﾄ", "OB",     "ペナ"};

// A function-local static, so every dialog shares one chooser. An empty chooser means the platform
// colour dialog.
CScoreColor::Chooser& CurrentChooser() {
    static CScoreColor::Chooser chooser;
    return chooser;
}

// The background goes in through the Window role and the text through WindowText. The Window
// colour is painted only once autoFillBackground is on.
void PaintSwatch(QLabel* l, const SC::CPair& pair) {
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, ColorFromSetting(pair.back));
    p.setColor(QPalette::WindowText, ColorFromSetting(pair.font));
    l->setPalette(p);
    l->update();
}

} // namespace

// Returns the chooser it replaces, so the caller can put it back afterwards.
CScoreColor::Chooser CScoreColor::SetChooser(Chooser chooser) {
    Chooser old = std::move(CurrentChooser());
    CurrentChooser() = std::move(chooser);
    return old;
}

CScoreColor::CScoreColor(CSettings::SheetColor& colors, QWidget* parent)
    : QDialog(parent), colors_(colors), copy_(colors) {
    setObjectName(QStringLiteral("CScoreColor"));
    setWindowTitle(QStringLiteral("ｽｺｱ色の設定"));
    auto* all = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    // Adds one box with a row for each category from `from` to `to` inclusive. Each row's buttons
    // capture their category, so Choose knows which pair to edit.
    auto group = [&](const QString& title, int from, int to) {
        auto* box = new QGroupBox(title, this);
        auto* g = new QGridLayout(box);
        for (int c = from; c <= to; ++c) {
            auto* swatch = new QLabel(QString::fromUtf8(kCategoryName[c]), box);
            swatch->setObjectName(QStringLiteral("swatch%1").arg(c));
            swatch->setAlignment(Qt::AlignCenter);
            swatch->setMinimumSize(80, 22);
            swatch->setFrameShape(QFrame::Box);
            swatches_[c] = swatch;
            auto* text = new QPushButton(QStringLiteral("文字"), box);
            text->setObjectName(QStringLiteral("text%1").arg(c));
            text->setAccessibleName(swatch->text() + QStringLiteral(" 文字"));
            text->setAutoDefault(false);
            auto* back = new QPushButton(QStringLiteral("背景"), box);
            back->setObjectName(QStringLiteral("back%1").arg(c));
            back->setAccessibleName(swatch->text() + QStringLiteral(" 背景"));
            back->setAutoDefault(false);
            const int r = c - from;
            g->addWidget(swatch, r, 0);
            g->addWidget(text, r, 1);
            g->addWidget(back, r, 2);
            connect(text, &QPushButton::clicked, this, [this, c] { Choose(c, true); });
            connect(back, &QPushButton::clicked, this, [this, c] { Choose(c, false); });
        }
        return box;
    };
    auto* scores = group(QStringLiteral("スコア"), SC::kEagle, SC::kTriple);
    auto* putts = group(QStringLiteral("パット"), SC::kPutt0, SC::kPena);
    row->addWidget(scores);
    row->addWidget(putts);
    all->addLayout(row);
    bold_ = new QCheckBox(QStringLiteral("ﾊﾟｰｵﾝしたﾎｰﾙは、太字で表示する(&L)"), this);
    bold_->setObjectName(QStringLiteral("paronBold"));
    bold_->setChecked(copy_.paronBold == 1);
    all->addWidget(bold_);
    auto* buttons = new QDialogButtonBox(this);
    auto* reset = buttons->addButton(QStringLiteral("ﾘｾｯﾄ(&R)"), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("reset"));
    reset->setAutoDefault(false);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancel"));
    connect(reset, &QPushButton::clicked, this, &CScoreColor::Reset);
    connect(buttons, &QDialogButtonBox::accepted, this, &CScoreColor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CScoreColor::reject);
    all->addWidget(buttons);
    // The swatches start from copy_, which still equals the settings at this point.
    for (int c = 0; c < SC::kCategoryCount; ++c)
        PaintSwatch(swatches_[c], copy_.colors[c]);
}

void CScoreColor::Choose(int c, bool text) {
    // v refers into copy_, so assigning to it edits the pair that the swatch is painted from.
    std::uint32_t& v = text ? copy_.colors[c].font : copy_.colors[c].back;
    const QColor current = ColorFromSetting(v);
    QColor chosen =
        CurrentChooser() ? CurrentChooser()(this, current) : QColorDialog::getColor(current, this);
    // An invalid colour is what a cancelled chooser returns; the pair then stays as it was.
    if (!chosen.isValid()) return;
    v = SettingFromColor(chosen);
    PaintSwatch(swatches_[c], copy_.colors[c]);
}

void CScoreColor::Reset() {
    // Only copy_ and the swatches are touched here; the bold check box keeps its state.
    copy_.ResetColors();
    for (int c = 0; c < SC::kCategoryCount; ++c)
        PaintSwatch(swatches_[c], copy_.colors[c]);
}

void CScoreColor::accept() {
    // The check box is read only here, so its state reaches copy_ and the settings together, on
    // OK.
    copy_.paronBold = bold_->isChecked() ? 1 : 0;
    colors_ = copy_;
    QDialog::accept();
}

} // namespace ll::app
