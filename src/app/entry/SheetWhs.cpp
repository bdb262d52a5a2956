/*
 * Builds the WHS page: a checkbox and three edits write straight into the working round through
 * CWhsSheet, and labels show what the core computes from it. Each handler marks the sheet modified
 * and calls Refresh with the control that changed, so that control keeps what was typed while the
 * rest is rewritten from the round. Handlers return early while sheet_.updating is set, which the
 * CUpdating guard in Refresh relies on to keep its own writes from looping back. The history of
 * the other rounds is computed once and cached until SetDocumentIndex is called.
 */
#include "app/entry/SheetWhs.h"

#include "app/entry/Sheet.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/QtText.h"
#include "core/whs/WhsRound.h"
#include "core/whs/WhsTable.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ll::app {

namespace {

// Takes the length explicitly, so the view need not end in a null character.
QString Utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A read-only result label whose text can be selected and copied with the mouse.
QLabel* Value(QWidget* parent, const char* name, const QString& accessible) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAccessibleName(accessible);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

CSheetWhs::CSheetWhs(CSheet& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet) {
    setObjectName(QStringLiteral("whsPage"));
    counts_ = new QCheckBox(QStringLiteral("ハンディキャップに使う(&U)"), this);
    counts_->setObjectName(QStringLiteral("whsCounts"));
    counts_->setAccessibleName(QStringLiteral("ハンディキャップに使う"));

    // Each edit takes at most six characters and is about five digits wide plus 16 pixels; any
    // change goes to Typed.
    auto field = [this](const char* name, const QString& accessible) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setAccessibleName(accessible);
        e->setMaxLength(6);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        e->setProperty("llIme", 2); // the input method off, as for the sheet's numbers
        connect(e, &QLineEdit::textChanged, this, [this, e] { Typed(e); });
        return e;
    };
    rating_ = field("whsRating", QStringLiteral("CR"));
    slope_ = field("whsSlope", QStringLiteral("スロープ"));
    pcc_ = field("whsPcc", QStringLiteral("PCC"));
    ratingSource_ = Value(this, "whsRatingSource", QStringLiteral("CRの出所"));
    slopeSource_ = Value(this, "whsSlopeSource", QStringLiteral("スロープの出所"));

    auto* grid = new QGridLayout;
    // One grid row per edit: label, edit, and for CR and slope a label telling where the shown
    // value comes from; PCC has no source label.
    const struct {
        const char* label;
        QLineEdit* edit;
        QLabel* source;
    } rows[] = {{"CR(&R)", rating_, ratingSource_},
                {"スロープ(&L)", slope_, slopeSource_},
                {"PCC(&K)", pcc_, nullptr}};
    int row = 0;
    for (const auto& r : rows) {
        auto* l = new QLabel(QString::fromUtf8(r.label), this);
        l->setBuddy(r.edit);
        grid->addWidget(l, row, 0);
        grid->addWidget(r.edit, row, 1);
        if (r.source) grid->addWidget(r.source, row, 2);
        ++row;
    }
    grid->setColumnStretch(2, 1);

    index_ = Value(this, "whsIndex", QStringLiteral("その日のインデックス"));
    courseHandicap_ = Value(this, "whsCourseHandicap", QStringLiteral("コースハンディキャップ"));
    adjustedGross_ = Value(this, "whsAdjustedGross", QStringLiteral("AGS"));
    capped_ = Value(this, "whsCapped", QStringLiteral("上限で数えたホール"));
    capped_->setWordWrap(true);
    differential_ = Value(this, "whsDifferential", QStringLiteral("ディファレンシャル"));
    reason_ = Value(this, "whsReason", QStringLiteral("使わない理由"));
    reason_->setWordWrap(true);
    auto* results = new QFormLayout;
    results->addRow(QStringLiteral("その日のインデックス:"), index_);
    results->addRow(QStringLiteral("コースハンディキャップ:"), courseHandicap_);
    results->addRow(QStringLiteral("AGS:"), adjustedGross_);
    results->addRow(QStringLiteral("上限で数えたホール:"), capped_);
    results->addRow(QStringLiteral("ディファレンシャル:"), differential_);

    auto* all = new QVBoxLayout(this);
    all->addWidget(counts_);
    all->addLayout(grid);
    all->addSpacing(8);
    all->addLayout(results);
    all->addWidget(reason_);
    all->addStretch(1);
    setTabOrder(counts_, rating_);
    setTabOrder(rating_, slope_);
    setTabOrder(slope_, pcc_);

    // Stores the flag in the round, then refreshes everything except the checkbox itself.
    connect(counts_, &QCheckBox::toggled, this, [this](bool on) {
        if (sheet_.updating) return;
        whs_.SetCounts(sheet_.Model().round, on);
        sheet_.MarkModified();
        Refresh(counts_);
    });
}

// Drops the cached history, so the next History call recomputes it for the new index.
void CSheetWhs::SetDocumentIndex(int index) {
    documentIndex_ = index;
    history_.reset();
}

// Computes the history on first use and returns the cached copy after that; the reference stays
// valid until SetDocumentIndex resets the cache.
const CWhsHistory& CSheetWhs::History() {
    // The other rounds do not change while the sheet is open.
    if (!history_) {
        const CGolfDoc& doc = sheet_.App().Doc();
        history_ = ComputeWhsHistory(doc.rounds, doc.courses, std::nullopt, documentIndex_);
    }
    return *history_;
}

// Sends the text to the setter of whichever edit sent it, PCC being the fallback, then refreshes
// the other controls.
void CSheetWhs::Typed(QLineEdit* field) {
    if (sheet_.updating) return;
    CScore& round = sheet_.Model().round;
    // NFKC folds full-width digits and signs to ASCII before parsing, e.g. full-width １１３ becomes
    // 113.
    const std::string text = field->text().normalized(QString::NormalizationForm_KC).toStdString();
    if (field == rating_)
        whs_.SetRating(round, text);
    else if (field == slope_)
        whs_.SetSlope(round, text);
    else
        whs_.SetPcc(round, text);
    sheet_.MarkModified();
    Refresh(field);
}

// Rewrites every control except skip, then scores the round with the index in effect on its date.
void CSheetWhs::Refresh(QWidget* skip) {
    // Held until return, so the handlers ignore the setText and setChecked calls below.
    CSheet::CUpdating u(sheet_);
    const CScore& round = sheet_.Model().round;
    const CourseList& courses = sheet_.App().Doc().courses;
    if (skip != counts_) counts_->setChecked(round.whs.Counts());
    const CWhsSheet::CShown rating = whs_.Rating(round, courses);
    const CWhsSheet::CShown slope = whs_.Slope(round, courses);
    if (skip != rating_) rating_->setText(QString::fromStdString(rating.text));
    if (skip != slope_) slope_->setText(QString::fromStdString(slope.text));
    if (skip != pcc_) pcc_->setText(QString::fromStdString(whs_.PccText(round)));
    if (skip != rating_) ratingSource_->setText(Utf8(WhsSourceText(rating.source)));
    if (skip != slope_) slopeSource_->setText(Utf8(WhsSourceText(slope.source)));
    // The edit being typed into already holds the round's own value, so its source label names the
    // round instead of what Rating or Slope reported.
    if (skip == rating_) ratingSource_->setText(Utf8(WhsSourceText(EWhsSource::Round)));
    if (skip == slope_) slopeSource_->setText(Utf8(WhsSourceText(EWhsSource::Round)));

    // No index before the date shows "なし" and is passed on empty to the scoring.
    const std::optional<int> inEffect = History().IndexBefore(round.date);
    const CWhsRoundScore s = WhsScoreRound(round, courses, inEffect);
    index_->setText(inEffect ? Utf8(WhsIndexText(inEffect)) : QStringLiteral("なし"));
    courseHandicap_->setText(s.courseHandicap ? Utf8(WhsCourseHandicapText(*s.courseHandicap))
                                              : QString());
    adjustedGross_->setText(s.adjustedGross ? QString::number(*s.adjustedGross) : QString());
    QStringList capped;
    // Lists each capped hole, e.g. hole 3 with 9 strokes counted as 7 reads "3番 9→7"; entries join
    // with "、", and none gives "なし".
    for (int i = 0; i < s.holeCount; ++i) {
        const CWhsHole& h = s.hole[static_cast<std::size_t>(i)];
        if (h.capped)
            capped << QStringLiteral("%1番 %2→%3")
                          .arg(i + 1)
                          .arg(static_cast<int>(h.strokes))
                          .arg(static_cast<int>(h.counted));
    }
    capped_->setText(capped.isEmpty() ? QStringLiteral("なし") : capped.join(QStringLiteral("、")));
    differential_->setText(s.differential ? Utf8(WhsTenthsText(*s.differential)) : QString());
    // The reason shows only when the scored round does not count.
    reason_->setText(s.Counts() ? QString() : Utf8(WhsReasonText(s.reason)));
}

CWhsFieldError CSheetWhs::Check() const {
    return whs_.Check(sheet_.Model().round, sheet_.App().Doc().courses);
}

// Maps a field from Check to its widget for focus; any field other than CR, slope or PCC maps to
// the checkbox.
QWidget* CSheetWhs::Field(EWhsField field) const {
    switch (field) {
    case EWhsField::Rating:
        return rating_;
    case EWhsField::Slope:
        return slope_;
    case EWhsField::Pcc:
        return pcc_;
    default:
        return counts_;
    }
}

} // namespace ll::app
