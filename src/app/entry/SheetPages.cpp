/*
 * Builds the pages of the score sheet dialog: the round page with its two halves, the detail page
 * for each half, the JGA and FGOLF handicap pages, the match list with its entry dialog, and the
 * info, club and diary pages. Each page writes user edits straight into the sheet's CSheetModel or
 * its round, then calls back into CSheet (AfterHoleChange, AfterCourseChange, AfterHandicapChange,
 * RefreshHalf, MarkModified) so the other pages catch up. The Refresh methods read the model back
 * into the widgets. Every edit handler returns at once while sheet.updating is above zero, so text
 * the program writes during a refresh is never taken as a user edit. Refresh takes a skip widget,
 * the field being typed in, and leaves it as typed so its cursor and partial text survive.
 */
#include "app/entry/SheetPages.h"

#include "app/entry/EntryControls.h"
#include "app/entry/Sheet.h"
#include "app/shell/DesktopShell.h"
#include "app/shell/DialogButtons.h"
#include "app/shell/Fonts.h"
#include "app/shell/KeyboardRules.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"
#include "core/entry/ScoreColors.h"
#include "core/handicap/ControlCells.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#ifndef LL_JGA_HANDICAP_URL
// When no URL is defined at build time the string is empty, and the JGA page hides its search
// button (see the setVisible call on that button).
#define LL_JGA_HANDICAP_URL ""
#endif

namespace ll::app {

namespace {

// Converts each string through FromSjis and keeps the order; an empty vector gives an empty list.
QStringList ToQt(const std::vector<std::string>& v) {
    QStringList out;
    for (const auto& s : v)
        out << FromSjis(s);
    return out;
}

// Writes only when the text differs, because setText moves the cursor and emits textChanged. A
// null edit is allowed and ignored.
void SetTextIfChanged(QLineEdit* e, const QString& t) {
    if (e && e->text() != t) e->setText(t);
}

// Same rule for labels: an unchanged label is not set again. Unlike the edit version, the label
// must not be null.
void SetLabelIfChanged(QLabel* l, const QString& t) {
    if (l->text() != t) l->setText(t);
}

// Tags the widget with the property llIme: 1 when on, 2 when off. CSheetRound sets the value 2
// directly for its companion totals, which matches ImeKind(e, false).
void ImeKind(QWidget* w, bool on) {
    w->setProperty("llIme", on ? 1 : 2);
}

// -1 is the model's "no value" and shows as an empty field, for example Num(-1) gives "" and
// Num(4) gives "4".
QString Num(int v) {
    return v == -1 ? QString() : QString::number(v);
}

// A number field takes only what its value can hold (see the sheet's header fields).
void NumberField(QLineEdit* e, const QString& pattern) {
    // The validator is parented to the edit and is deleted with it. QRegularExpressionValidator
    // matches the pattern against the whole text. Every pattern here allows zero digits, so an
    // empty field or one that is half typed stays acceptable.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
}

// What each kind of hole field takes: two digits (a signed byte holds them), yardages three;
// a score "-" to clear it and, typed as the difference to par, a sign.
QString HolePattern(EHoleRow row, bool scoreMode) {
    // Examples: a yardage takes "0" to "999"; a stroke field in score mode takes "+2", "-1" or
    // "7"; outside score mode it takes "-" alone or up to two digits, so "-3" is rejected there.
    // Par, putts, OB and penalties take up to two digits.
    switch (row) {
    case EHoleRow::Yards:
        return QStringLiteral("[0-9]{0,3}");
    case EHoleRow::Strokes:
        return scoreMode ? QStringLiteral("[-+]?[0-9]{0,2}") : QStringLiteral("-|[0-9]{0,2}");
    default:
        return QStringLiteral("[0-9]{0,2}");
    }
}

// Handicaps and ratings in tenths as the pages show them: at most "999.9", with a sign for
// a handicap.
const char* const kTenthsPattern = "[0-9]{0,3}(\\.[0-9]?)?";
// Examples: "72.4", "999.9", "72." and "" pass both patterns; "-2.5" passes only the signed one;
// "1000" and "72.45" pass neither.
const char* const kSignedTenthsPattern = "[-+]?[0-9]{0,3}(\\.[0-9]?)?";

// A text cell too narrow for its text: the start shows, the whole text is in the tool tip.
void ShowStart(QLineEdit* e) {
    // The cursor is moved only when the field lacks focus, so a field being typed in keeps its
    // cursor.
    if (!e->hasFocus()) e->setCursorPosition(0);
    e->setToolTip(e->text());
}

// RowTitle indexes this table by the EHoleRow value, so the order must follow EHoleRow: Par,
// Yards, Strokes, Putts, OB, Penalties. The row must be one of those six values.
const char* kRowTitle[] = {"Par", "Yard", "ｽｺｱ", "ﾊﾟｯﾄ", "OB", "ﾍﾟﾅ"};

QString RowTitle(EHoleRow row) {
    return QString::fromUtf8(kRowTitle[static_cast<int>(row)]);
}

// The base hole cell width. Hole edits may grow to 12 pixels more than this and the totals to 10
// more.
constexpr int kCellWidth = 34;

} // namespace

// ---- hole pages --------------------------------------------------------------------------------

CSheetSimple::CSheetSimple(CSheet& sheet, int half, bool detail, QWidget* parent)
    : QWidget(parent), sheet_(sheet), half_(half), detail_(detail) {
    // Gives each page a distinct object name that includes its half, for example "detailPage1" or
    // "roundSide0".
    setObjectName(detail ? QStringLiteral("detailPage%1").arg(half)
                         : QStringLiteral("roundSide%1").arg(half));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(1);

    // Half name, numbering, mode.
    auto* top = new QHBoxLayout;
    // The combo receives a pointer to the settings' dropAuto value rather than its current value.
    halfCombo_ = new CComboDrop(true, &sheet.App().Settings().setting.dropAuto, this);
    halfCombo_->setObjectName(QStringLiteral("halfName"));
    halfCombo_->setMinimumWidth(150);
    ImeKind(halfCombo_, true);
    GuardSjis(halfCombo_);
    // Half 0 is the front nine, 1 the back nine, and any other value is the extra nine. The title
    // only goes into accessible names.
    const QString halfTitle = half == 0   ? QStringLiteral("前半")
                              : half == 1 ? QStringLiteral("後半")
                                          : QStringLiteral("Extra");
    halfCombo_->setAccessibleName(QStringLiteral("%1 コース").arg(halfTitle));
    auto* halfLabel = new QLabel(QStringLiteral("ｺｰｽ"), this);
    halfLabel->setBuddy(halfCombo_);
    top->addWidget(halfLabel);
    top->addWidget(halfCombo_, 1);
    numbering_ = new QPushButton(QStringLiteral("No."), this);
    numbering_->setObjectName(QStringLiteral("numbering"));
    numbering_->setAccessibleName(QStringLiteral("%1 ﾎｰﾙ番号").arg(halfTitle));
    // A QDialog makes a focused auto-default button the default, so without this Enter in the
    // sheet could press "No." instead of the dialog's OK.
    numbering_->setAutoDefault(false);
    numbering_->setMaximumWidth(40);
    top->addWidget(numbering_);
    // Only detail pages get a mode button in their top row. The round page puts its own button in
    // its bottom row.
    if (detail) {
        auto* simple = new QPushButton(QStringLiteral("簡易"), this);
        simple->setObjectName(QStringLiteral("modeButton"));
        simple->setAutoDefault(false);
        connect(simple, &QPushButton::clicked, this, [this] { sheet_.SwitchMode(); });
        top->addStretch(1);
        top->addWidget(simple);
    }
    // Column layout: 0 holds the row titles, 1 to 9 the holes, and 10 the totals, so the top row
    // spans all 11 columns.
    g->addLayout(top, 0, 0, 1, 11);

    for (int i = 0; i < 9; ++i) {
        numbers_[i] = new QLabel(this);
        numbers_[i]->setAlignment(Qt::AlignCenter);
        g->addWidget(numbers_[i], 1, 1 + i);
    }
    // The heading stands over the totals, which keep to the left of their column (the half's
    // comment below them may widen it).
    auto* totalsHeading = new QLabel(QStringLiteral("計"), this);
    totalsHeading->setAlignment(Qt::AlignCenter);
    totalsHeading->setFixedWidth(kCellWidth + 10);
    g->addWidget(totalsHeading, 1, 10, Qt::AlignLeft);

    // Shared row cursor. The title and totalEdit lambdas capture it by reference, and each section
    // advances it after filling a row.
    int row = 2;
    auto title = [&](const QString& t) {
        auto* l = new QLabel(t, this);
        g->addWidget(l, row, 0);
        return l;
    };
    // Totals are read-only and take no focus, so Tab and the Enter/arrow navigation skip them.
    auto totalEdit = [&](const QString& object, const QString& accessible) {
        auto* e = new QLineEdit(this);
        e->setObjectName(object);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignCenter);
        e->setMaximumWidth(kCellWidth + 10);
        e->setAccessibleName(accessible);
        g->addWidget(e, row, 10);
        return e;
    };
    // Par and yardage.
    title(QStringLiteral("Par"));
    // Par and yardage belong to the half and not to a player, so their edits report player 0.
    for (int i = 0; i < 9; ++i) {
        par_[i] = MakeEdit(this, QString(), QStringLiteral("par%1").arg(i), true);
        NumberField(par_[i], HolePattern(EHoleRow::Par, false));
        g->addWidget(par_[i], row, 1 + i);
        connect(par_[i], &QLineEdit::textChanged, this,
                [this, i] { OnHoleEdited(EHoleRow::Par, 0, i, par_[i]); });
    }
    parTotal_ = totalEdit(QStringLiteral("parTotal"), QStringLiteral("Par 計"));
    ++row;
    title(QStringLiteral("Yard"));
    for (int i = 0; i < 9; ++i) {
        yards_[i] = MakeEdit(this, QString(), QStringLiteral("yards%1").arg(i), true);
        NumberField(yards_[i], HolePattern(EHoleRow::Yards, false));
        g->addWidget(yards_[i], row, 1 + i);
        connect(yards_[i], &QLineEdit::textChanged, this,
                [this, i] { OnHoleEdited(EHoleRow::Yards, 0, i, yards_[i]); });
    }
    yardsTotal_ = totalEdit(QStringLiteral("yardsTotal"), QStringLiteral("Yard 計"));
    ++row;
    // Fairway and bunker marks.
    for (int kind = 0; kind < 2; ++kind) {
        title(kind == 0 ? QStringLiteral("FW") : QStringLiteral("ﾊﾞﾝｶｰ"));
        auto& buttons = kind == 0 ? fairway_ : bunker_;
        for (int i = 0; i < 9; ++i) {
            auto* b = new CMarkButton(this);
            b->setObjectName(kind == 0 ? QStringLiteral("fairway%1").arg(i)
                                       : QStringLiteral("bunker%1").arg(i));
            buttons[i] = b;
            // The filter turns Enter and the arrow keys into focus moves (see eventFilter).
            b->installEventFilter(this);
            g->addWidget(b, row, 1 + i, Qt::AlignCenter);
            // The model cycles the mark on each click. AfterHoleChange then gets a null field and
            // an empty change, so no widget is skipped when the pages refresh.
            connect(b, &QPushButton::clicked, this, [this, kind, i] {
                if (kind == 0)
                    sheet_.Model().ClickFairway(half_, i);
                else
                    sheet_.Model().ClickBunker(half_, i);
                sheet_.AfterHoleChange(half_, nullptr, {});
            });
        }
        auto* reset = new QPushButton(QStringLiteral("ﾘｾｯﾄ"), this);
        reset->setObjectName(kind == 0 ? QStringLiteral("fairwayReset")
                                       : QStringLiteral("bunkerReset"));
        reset->setAccessibleName((kind == 0 ? QStringLiteral("FW ") : QStringLiteral("ﾊﾞﾝｶｰ ")) +
                                 QStringLiteral("ﾘｾｯﾄ"));
        reset->setAutoDefault(false);
        reset->setMaximumWidth(kCellWidth + 10);
        g->addWidget(reset, row, 10);
        // Reset clears the mark of every hole in the half in one call, then refreshes in the same
        // way as a click.
        connect(reset, &QPushButton::clicked, this, [this, kind] {
            if (kind == 0)
                sheet_.Model().ResetFairway(half_);
            else
                sheet_.Model().ResetBunker(half_);
            sheet_.AfterHoleChange(half_, nullptr, {});
        });
        ++row;
    }
    // The player's rows.
    auto playerRows = [&](int p, QLabel* nameLabel) {
        // Kinds 0 to 3 become EHoleRow::Strokes plus the kind. This relies on Putts, OB and
        // Penalties following Strokes in that order, which the row title table also assumes.
        for (int kind = 0; kind < 4; ++kind) {
            const EHoleRow hr = static_cast<EHoleRow>(static_cast<int>(EHoleRow::Strokes) + kind);
            // A companion's first row carries his name label in place of the "ｽｺｱ" title.
            if (kind == 0 && nameLabel)
                g->addWidget(nameLabel, row, 0);
            else
                title(RowTitle(hr));
            auto& edits = kind == 0   ? strokes_[p]
                          : kind == 1 ? putts_[p]
                          : kind == 2 ? ob_[p]
                                      : pena_[p];
            for (int i = 0; i < 9; ++i) {
                edits[i] = MakeHoleEdit(kind, p, i);
                // The pattern comes from the model's scoreMode as it stands when the page is
                // built.
                NumberField(edits[i], HolePattern(hr, sheet_.Model().options.scoreMode != 0));
                g->addWidget(edits[i], row, 1 + i);
                CEditHole* e = edits[i];
                connect(e, &QLineEdit::textChanged, this,
                        [this, hr, p, i, e] { OnHoleEdited(hr, p, i, e); });
            }
            // Companion rows get "同伴者N " before their accessible names; the player's own rows get
            // no prefix.
            const QString prefix = p == 0 ? QString() : QStringLiteral("同伴者%1 ").arg(p);
            auto& totals = kind == 0   ? strokesTotal_
                           : kind == 1 ? puttsTotal_
                           : kind == 2 ? obTotal_
                                       : penaTotal_;
            totals[p] = totalEdit(QStringLiteral("total%1_%2").arg(kind).arg(p),
                                  prefix + RowTitle(hr) + QStringLiteral(" 計"));
            ++row;
        }
    };
    // The player's rows come first on every page. Companion rows are added only on detail pages,
    // below the comments.
    playerRows(0, nullptr);
    // Comments.
    title(QStringLiteral("ｺﾒﾝﾄ"));
    // comments_[1] to [9] belong to holes 1 to 9 and sit in grid columns 1 to 9. comments_[0] is
    // the half's comment in the totals column.
    for (int i = 1; i <= 9; ++i) {
        comments_[i] = MakeEdit(this, QString(), QStringLiteral("comment%1").arg(i), false);
        g->addWidget(comments_[i], row, i);
        connect(comments_[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            comments_[i]->setToolTip(t);
            // The tool tip follows the text even during program updates, but only a user edit
            // reaches the model.
            if (sheet_.updating) return;
            sheet_.Model().SetHoleComment(half_, i, FieldSjis(t));
            // The edited comment is passed as skip so the refresh does not rewrite it while it is
            // being typed.
            sheet_.RefreshHalf(half_, comments_[i]);
        });
    }
    comments_[0] = MakeEdit(this, QStringLiteral("ｺﾒﾝﾄ 計"), QStringLiteral("comment0"), false);
    // 16777215 is Qt's maximum widget size, which lifts the width cap MakeEdit set.
    comments_[0]->setMaximumWidth(16777215);
    g->addWidget(comments_[0], row, 10);
    connect(comments_[0], &QLineEdit::textChanged, this, [this](const QString& t) {
        comments_[0]->setToolTip(t);
        if (sheet_.updating) return;
        sheet_.Model().SetHoleComment(half_, 0, FieldSjis(t));
        sheet_.RefreshHalf(half_, comments_[0]);
    });
    ++row;
    if (detail) {
        // Companions are players 1 to 3. Their name labels are stored at index p - 1.
        for (int p = 1; p <= 3; ++p) {
            companionNames_[p - 1] = new QLabel(this);
            companionNames_[p - 1]->setObjectName(QStringLiteral("companionName%1").arg(p));
            companionNames_[p - 1]->setMaximumWidth(90);
            playerRows(p, companionNames_[p - 1]);
        }
    }
    g->setRowStretch(row, 1);
    for (int c = 1; c <= 9; ++c)
        g->setColumnStretch(c, 1);

    // Typing a half name goes to TypeHalf; picking from the list (below) goes to ChooseHalf.
    // Either way AfterCourseChange refreshes everything, since par and yardage may follow the
    // name.
    connect(halfCombo_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) {
        if (sheet_.updating) return;
        sheet_.Model().TypeHalf(half_, FieldSjis(t));
        sheet_.AfterCourseChange(halfCombo_);
    });
    OnChoice(halfCombo_, [this](int i) {
        // An index below zero means no item is chosen and is ignored.
        if (sheet_.updating || i < 0) return;
        sheet_.Model().ChooseHalf(half_, FieldSjis(halfCombo_->itemText(i)));
        sheet_.AfterCourseChange(halfCombo_);
    });
    connect(numbering_, &QPushButton::clicked, this, [this] {
        // Numbering changes every hole number, so no field is skipped in the refresh.
        sheet_.Model().ToggleNumbering(half_);
        sheet_.AfterCourseChange(nullptr);
    });
    // Shows the hole numbers and names the cells before the first Refresh.
    RefreshNumbers();
}

// Number fields are centred, have input method off and get no GuardSjis. Text fields have input
// method on and get GuardSjis. Every field gets this page's key filter.
QLineEdit* CSheetSimple::MakeEdit(QWidget* parent, const QString& accessible, const QString& object,
                                  bool number) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(object);
    e->setAccessibleName(accessible);
    e->setMinimumWidth(24);
    e->setMaximumWidth(kCellWidth + 12);
    if (number) e->setAlignment(Qt::AlignCenter);
    ImeKind(e, !number);
    if (!number) GuardSjis(e);
    e->installEventFilter(this);
    return e;
}

// Kind 0 to 3 picks the edit class for strokes, putts, OB or penalties. Each class gets a pointer
// to the settings' sheet colours.
CEditHole* CSheetSimple::MakeHoleEdit(int kind, int p, int i) {
    const auto* colors = &sheet_.Settings().sheetColor;
    CEditHole* e = nullptr;
    switch (kind) {
    case 0:
        e = new CEditScore(colors, this);
        break;
    case 1:
        e = new CEditPutt(colors, this);
        break;
    case 2:
        e = new CEditOB(colors, this);
        break;
    default:
        e = new CEditPena(colors, this);
        break;
    }
    static const char* names[] = {"strokes", "putts", "ob", "pena"};
    // Object names such as "strokes2_5" mean companion 2, hole 6 (zero-based 5).
    e->setObjectName(QStringLiteral("%1%2_%3").arg(QString::fromLatin1(names[kind])).arg(p).arg(i));
    e->setMinimumWidth(24);
    e->setMaximumWidth(kCellWidth + 12);
    ImeKind(e, false);
    e->installEventFilter(this);
    // The look lambdas capture the model pointer and the indexes, not the values, so each Recolor
    // reads the current score. paronBold, however, is read once here.
    const CSheetModel* model = &sheet_.Model();
    const int h = half_;
    const int paronBold = sheet_.Settings().sheetColor.paronBold;
    switch (kind) {
    case 0:
        e->look = [model, h, p, i, paronBold] {
            const CScoreHalf& half = model->Half(h);
            CFieldLook l;
            int s = half.strokes[p][i];
            // An empty stroke (-1) keeps the default look.
            if (s == -1) return l;
            l.category = ScoreCategory(s, half.par[i]);
            // Bold only when the setting is 1 and IsParOn holds for the strokes, putts and par.
            // For example, 4 strokes with 2 putts on a par 4 passes to IsParOn as (4, 2, 4).
            l.bold = paronBold == 1 && IsParOn(s, half.putts[p][i], half.par[i]);
            return l;
        };
        break;
    case 1:
        e->look = [model, h, p, i] {
            CFieldLook l;
            int v = model->Half(h).putts[p][i];
            if (v != -1) l.category = PuttCategory(v);
            return l;
        };
        break;
    case 2:
        e->look = [model, h, p, i] {
            CFieldLook l;
            l.category = ObCategory(model->Half(h).ob[p][i]);
            return l;
        };
        break;
    default:
        e->look = [model, h, p, i] {
            CFieldLook l;
            l.category = PenaltyCategory(model->Half(h).penalties[p][i]);
            return l;
        };
        break;
    }
    return e;
}

// Ignored during program updates. Otherwise SetHoleValue parses the text and stores it, the field
// is recoloured at once, and the sheet is told which field changed so it is left as typed.
void CSheetSimple::OnHoleEdited(EHoleRow row, int p, int hole, QLineEdit* edit) {
    if (sheet_.updating) return;
    CHoleChange c = sheet_.Model().SetHoleValue(half_, row, p, hole, FieldSjis(edit->text()));
    if (auto* he = qobject_cast<CEditHole*>(edit)) he->Recolor();
    sheet_.AfterHoleChange(half_, edit, c);
}

void CSheetSimple::RefreshHalfList() {
    halfCombo_->SetItems(ToQt(sheet_.Model().HalfList()));
}

// With a first hole number of 10, the labels read 10 to 18.
void CSheetSimple::RefreshNumbers() {
    const int first = sheet_.Model().FirstHoleNumber(half_);
    for (int i = 0; i < 9; ++i)
        SetLabelIfChanged(numbers_[i], QString::number(first + i));
    RenameAccessible();
}

// strokes_ and the other player rows are null for companions on the round page, which has only the
// player's rows, so those players are skipped.
void CSheetSimple::RenameAccessible() {
    const int first = sheet_.Model().FirstHoleNumber(half_);
    for (int i = 0; i < 9; ++i) {
        const QString n = QString::number(first + i);
        par_[i]->setAccessibleName(QStringLiteral("Par ") + n);
        yards_[i]->setAccessibleName(QStringLiteral("Yard ") + n);
        fairway_[i]->setAccessibleName(QStringLiteral("FW ") + n);
        bunker_[i]->setAccessibleName(QStringLiteral("ﾊﾞﾝｶｰ ") + n);
        comments_[i + 1]->setAccessibleName(QStringLiteral("ｺﾒﾝﾄ ") + n);
        for (int p = 0; p < 4; ++p) {
            if (!strokes_[p][i]) continue;
            const QString prefix = p == 0 ? QString() : QStringLiteral("同伴者%1 ").arg(p);
            strokes_[p][i]->setAccessibleName(prefix + QStringLiteral("ｽｺｱ ") + n);
            putts_[p][i]->setAccessibleName(prefix + QStringLiteral("ﾊﾟｯﾄ ") + n);
            ob_[p][i]->setAccessibleName(prefix + QStringLiteral("OB ") + n);
            pena_[p][i]->setAccessibleName(prefix + QStringLiteral("ﾍﾟﾅ ") + n);
        }
    }
}

// Every field except skip is rewritten from the model through SetTextIfChanged, so unchanged
// fields keep their cursor.
void CSheetSimple::Refresh(QWidget* skip) {
    const CSheetModel& m = sheet_.Model();
    const CScoreHalf& half = m.Half(half_);
    auto set = [skip](QLineEdit* e, const QString& t) {
        if (e && e != skip) SetTextIfChanged(e, t);
    };
    // The half combo is checked both as itself and through its line edit, because typing reports
    // the line edit as the field that changed.
    if (halfCombo_ != skip && halfCombo_->lineEdit() != skip &&
        halfCombo_->currentText() != FromSjis(half.name))
        halfCombo_->ShowText(FromSjis(half.name));
    for (int i = 0; i < 9; ++i) {
        set(par_[i], Num(half.par[i]));
        set(yards_[i], Num(half.yards[i]));
        // Fairway marks are disabled on par 3 holes.
        fairway_[i]->setEnabled(half.par[i] != 3);
        fairway_[i]->SetPicture(FairwayPicture(half.fairway[i]));
        bunker_[i]->SetPicture(BunkerPicture(half.bunker[i]));
        set(comments_[i + 1], FromSjis(half.comments[i + 1]));
        ShowStart(comments_[i + 1]);
    }
    set(comments_[0], FromSjis(half.comments[0]));
    ShowStart(comments_[0]);
    set(parTotal_, Num(half.parTotal));
    set(yardsTotal_, Num(half.yardsTotal));
    // Only detail pages hold companion rows: 4 players there, 1 on the round page.
    const int players = detail_ ? 4 : 1;
    for (int p = 0; p < players; ++p) {
        if (p > 0) {
            // Companion p is round.matches[p - 1]. The match page refuses to delete the first
            // three entries. An empty name shows as "同伴者p", and the tool tip carries the raw name.
            const QString name = FromSjis(m.round.matches[p - 1].name);
            SetLabelIfChanged(companionNames_[p - 1],
                              name.isEmpty() ? QStringLiteral("同伴者%1").arg(p) : name);
            companionNames_[p - 1]->setToolTip(name);
        }
        for (int i = 0; i < 9; ++i) {
            set(strokes_[p][i], FromSjis(m.HoleText(half_, EHoleRow::Strokes, p, i)));
            set(putts_[p][i], FromSjis(m.HoleText(half_, EHoleRow::Putts, p, i)));
            set(ob_[p][i], FromSjis(m.HoleText(half_, EHoleRow::OB, p, i)));
            set(pena_[p][i], FromSjis(m.HoleText(half_, EHoleRow::Penalties, p, i)));
            // Recolouring follows the text for every cell, including the skipped one, because the
            // model values may have changed.
            strokes_[p][i]->Recolor();
            putts_[p][i]->Recolor();
            ob_[p][i]->Recolor();
            pena_[p][i]->Recolor();
        }
        set(strokesTotal_[p], Num(half.strokesTotal[p]));
        set(puttsTotal_[p], Num(half.puttsTotal[p]));
        set(obTotal_[p], Num(half.obTotal[p]));
        set(penaTotal_[p], Num(half.penaltiesTotal[p]));
    }
}

// Maps a failed check's field to a widget on this page. Only par and the player's strokes have
// their own cells; every other field falls back to the half combo.
QWidget* CSheetSimple::FieldFor(ESheetField field, int index) const {
    switch (field) {
    case ESheetField::Par:
        return par_[index];
    case ESheetField::Strokes:
        return strokes_[0][index];
    default:
        return halfCombo_;
    }
}

QWidget* CSheetSimple::FirstField() const {
    return halfCombo_;
}

// With no modifier, Return, Enter and Down act as Tab and Up acts as Shift+Tab. For example, Enter
// in par cell 3 moves to the next control in tab order. The key is consumed.
bool CSheetSimple::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool next =
            k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down;
        const bool prev = k->key() == Qt::Key_Up;
        if ((next || prev) && k->modifiers() == Qt::NoModifier) {
            // A synthetic Tab key sent to the same widget lets Qt's own focus chain pick the next
            // field.
            QKeyEvent tab(QEvent::KeyPress, prev ? Qt::Key_Backtab : Qt::Key_Tab,
                          prev ? Qt::ShiftModifier : Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- round page --------------------------------------------------------------------------------

CSheetRound::CSheetRound(CSheet& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet) {
    // Two non-detail half pages side by side, then a bottom row with each companion's typed total
    // for each half and the mode button.
    setObjectName(QStringLiteral("roundPage"));
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(2);
    auto* sides = new QHBoxLayout;
    for (int s = 0; s < 2; ++s) {
        sides_[s] = new CSheetSimple(sheet, s, false, this);
        sides->addWidget(sides_[s], 1);
    }
    all->addLayout(sides, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 0, 4, 2);
    for (int s = 0; s < 2; ++s) {
        for (int c = 0; c < 3; ++c) {
            auto* l = new QLabel(this);
            companionNames_[s][c] = l;
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("companionHalf%1_%2").arg(s).arg(c + 1));
            e->setMaximumWidth(44);
            e->setAlignment(Qt::AlignCenter);
            e->setProperty("llIme", 2);
            NumberField(e, QStringLiteral("[0-9]{0,3}"));
            l->setBuddy(e);
            companionTotals_[s][c] = e;
            bottom->addWidget(l);
            bottom->addWidget(e);
            // A typed companion half total goes to the model. Its half is refreshed with this edit
            // skipped, and the match rows are refreshed too because the match list shows these
            // totals.
            connect(e, &QLineEdit::textChanged, this, [this, s, c, e](const QString& t) {
                if (sheet_.updating) return;
                // The validator allows only up to three digits, so plain toStdString is used here
                // instead of FieldSjis.
                sheet_.Model().SetCompanionHalfTotal(s, c + 1, t.toStdString());
                sheet_.RefreshHalf(s, e);
                sheet_.RefreshMatchRows();
            });
        }
        bottom->addSpacing(16);
    }
    bottom->addStretch(1);
    auto* detail = new QPushButton(QStringLiteral("詳細"), this);
    detail->setObjectName(QStringLiteral("modeButton"));
    detail->setAutoDefault(false);
    connect(detail, &QPushButton::clicked, this, [this] { sheet_.SwitchMode(); });
    bottom->addWidget(detail);
    all->addLayout(bottom);
}

void CSheetRound::Refresh(QWidget* skip) {
    for (auto* side : sides_)
        side->Refresh(skip);
    RefreshCompanions(skip);
}

void CSheetRound::RefreshCompanions(QWidget* skip) {
    const CSheetModel& m = sheet_.Model();
    for (int s = 0; s < 2; ++s) {
        for (int c = 0; c < 3; ++c) {
            // The companion names are read from matches[0] to [2] for both halves, with the same
            // "同伴者N" fallback the detail pages use.
            const QString name = FromSjis(m.round.matches[c].name);
            const QString shown = name.isEmpty() ? QStringLiteral("同伴者%1").arg(c + 1) : name;
            SetLabelIfChanged(companionNames_[s][c], shown);
            companionNames_[s][c]->setToolTip(name);
            companionTotals_[s][c]->setAccessibleName(QStringLiteral("%1 %2").arg(
                shown, s == 0 ? QStringLiteral("前半") : QStringLiteral("後半")));
            if (companionTotals_[s][c] != skip)
                SetTextIfChanged(companionTotals_[s][c], Num(m.Half(s).strokesTotal[c + 1]));
            // A companion with hole scores in the half has his total from them; one without
            // has it typed here.
            bool holes = false;
            // The total field is read-only when any hole of that half has a stroke other than -1.
            // For example, one scored hole for companion 2 in the front nine locks
            // companionHalf0_2.
            for (auto v : m.Half(s).strokes[c + 1])
                holes = holes || v != -1;
            companionTotals_[s][c]->setReadOnly(holes);
        }
    }
}

// ---- JGA and FGOLF pages
// -------------------------------------------------------------------------

CSheetHandicap::CSheetHandicap(CSheet& sheet, bool fgolf, QWidget* parent)
    : QWidget(parent), sheet_(sheet), fgolf_(fgolf) {
    // JGA and FGOLF share the layout: a front and a back half picker, a grid of par, score and
    // control cells for each side, then page-specific fields.
    setObjectName(fgolf ? QStringLiteral("fgolfPage") : QStringLiteral("jgaPage"));
    auto* all = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // Plain drop-down lists: they open on F4, Alt+Down or a click, not with the focus.
    front_ = new CComboDrop(false, nullptr, this);
    back_ = new CComboDrop(false, nullptr, this);
    front_->setObjectName(QStringLiteral("front"));
    back_->setObjectName(QStringLiteral("back"));
    front_->setMinimumWidth(140);
    back_->setMinimumWidth(140);
    // Input method stays on for the JGA pickers and off for the FGOLF ones.
    ImeKind(front_, !fgolf);
    ImeKind(back_, !fgolf);
    auto* lf = new QLabel(QStringLiteral("Front9(&O)"), this);
    lf->setBuddy(front_);
    front_->setAccessibleName(QStringLiteral("Front9"));
    auto* lb = new QLabel(QStringLiteral("Back9(&B)"), this);
    lb->setBuddy(back_);
    back_->setAccessibleName(QStringLiteral("Back9"));
    top->addWidget(lf);
    top->addWidget(front_);
    top->addSpacing(12);
    top->addWidget(lb);
    top->addWidget(back_);
    top->addStretch(1);
    all->addLayout(top);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(QString::number(i + 1), this);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, 0, 1 + i);
    }
    grid->addWidget(new QLabel(QStringLiteral("計"), this), 0, 10, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("合計"), this), 0, 11, Qt::AlignCenter);
    static const char* titles[] = {"Par", "ｽｺｱ", "ｺﾝﾄﾛｰﾙ"};
    // Rows 0 to 2 show par, score and control for the front half, rows 3 to 5 the same for the
    // back. Columns 0 to 8 hold the holes and column 9 holds the half total.
    for (int r = 0; r < 6; ++r) {
        grid->addWidget(new QLabel(QString::fromUtf8(titles[r % 3]), this), 1 + r, 0);
        for (int c = 0; c < 10; ++c) {
            auto* l = new QLabel(this);
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            l->setMinimumWidth(30);
            l->setObjectName(QStringLiteral("cell%1_%2").arg(r).arg(c));
            cells_[r][c] = l;
            grid->addWidget(l, 1 + r, 1 + c);
        }
    }
    // The three overall sums sit in column 11 next to the back half's rows: sums_[0] for par,
    // sums_[1] for score and sums_[2] for control.
    for (int k = 0; k < 3; ++k) {
        sums_[k] = new QLabel(this);
        sums_[k]->setAlignment(Qt::AlignCenter);
        sums_[k]->setFrameShape(QFrame::Panel);
        sums_[k]->setFrameShadow(QFrame::Sunken);
        sums_[k]->setMinimumWidth(36);
        sums_[k]->setObjectName(QStringLiteral("sum%1").arg(k));
        grid->addWidget(sums_[k], 4 + k, 11);
    }
    all->addLayout(grid);

    auto* fields = new QHBoxLayout;
    auto edit = [&](const char* label, const char* name, bool readOnly) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        e->setMaximumWidth(70);
        ImeKind(e, false);
        auto* l = new QLabel(QString::fromUtf8(label), this);
        l->setBuddy(e);
        e->setAccessibleName(AccessibleLabel(l->text()));
        fields->addWidget(l);
        fields->addWidget(e);
        fields->addSpacing(10);
        return e;
    };
    // JGA offers the card checkbox and editable handicap and rating. FGOLF offers editable yardage
    // and handicap and a read-only rating. Both show the differential read-only.
    if (!fgolf) {
        card_ = new QCheckBox(QStringLiteral("ｶｰﾄﾞ提出(&S)"), this);
        card_->setObjectName(QStringLiteral("card"));
        card_->setAccessibleName(QStringLiteral("ｶｰﾄﾞ提出"));
        fields->addWidget(card_);
        fields->addSpacing(10);
        handicap_ = edit("HDCP(&H)", "handicap", false);
        rating_ = edit("ｺｰｽﾚｰﾄ(&R)", "rating", false);
        NumberField(handicap_, QString::fromLatin1(kSignedTenthsPattern));
        NumberField(rating_, QString::fromLatin1(kTenthsPattern));
        differential_ = edit("ﾃﾞｨﾌｧﾚﾝｼｬﾙ", "differential", true);
        const QString url = QString::fromUtf8(LL_JGA_HANDICAP_URL);
        auto* search = new QPushButton(QStringLiteral("検索"), this);
        search->setObjectName(QStringLiteral("search"));
        search->setAutoDefault(false);
        // The button appears only when a URL was configured at build time.
        search->setVisible(!url.isEmpty());
        fields->addWidget(search);
        connect(search, &QPushButton::clicked, this, [url] { CDesktopShell::Open(QUrl(url)); });
        // The card flag only changes the model; nothing on the sheet depends on it, so no refresh
        // follows.
        connect(card_, &QCheckBox::toggled, this, [this](bool on) {
            if (sheet_.updating) return;
            sheet_.Model().SetJgaCard(on);
        });
        connect(handicap_, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (sheet_.updating) return;
            sheet_.Model().SetJgaHandicap(t.toStdString());
            sheet_.AfterHandicapChange(handicap_);
        });
        connect(rating_, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (sheet_.updating) return;
            sheet_.Model().SetJgaRating(t.toStdString());
            sheet_.AfterHandicapChange(rating_);
        });
    } else {
        yardage_ = edit("距離(&Y)", "yardage", false);
        handicap_ = edit("HDCP(&H)", "handicap", false);
        NumberField(yardage_, QStringLiteral("[0-9]{0,4}"));
        NumberField(handicap_, QString::fromLatin1(kSignedTenthsPattern));
        rating_ = edit("ｺｰｽﾚｰﾄ", "rating", true);
        differential_ = edit("ﾃﾞｨﾌｧﾚﾝｼｬﾙ", "differential", true);
        connect(yardage_, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (sheet_.updating) return;
            sheet_.Model().SetFgolfYardage(t.toStdString());
            sheet_.AfterHandicapChange(yardage_);
        });
        connect(handicap_, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (sheet_.updating) return;
            sheet_.Model().SetFgolfHandicap(t.toStdString());
            sheet_.AfterHandicapChange(handicap_);
        });
    }
    // The rating takes focus only where it is editable; the differential never takes focus.
    rating_->setFocusPolicy(rating_->isReadOnly() ? Qt::NoFocus : Qt::StrongFocus);
    differential_->setFocusPolicy(Qt::NoFocus);
    fields->addStretch(1);
    all->addLayout(fields);
    all->addStretch(1);

    // Three placeholder items stand for the round's three halves; Refresh fills in their names.
    // They are added before the signals are connected, so the index change from the first addItem
    // does not reach OnHalves.
    for (int i = 0; i < 3; ++i) {
        front_->addItem(QString());
        back_->addItem(QString());
    }
    connect(front_, &QComboBox::currentIndexChanged, this, [this] { OnHalves(); });
    connect(back_, &QComboBox::currentIndexChanged, this, [this] { OnHalves(); });
}

// Stores the chosen half indexes (0 to 2) in the model and refreshes the handicap values that
// follow from them.
void CSheetHandicap::OnHalves() {
    if (sheet_.updating) return;
    const int a = front_->currentIndex(), b = back_->currentIndex();
    if (fgolf_)
        sheet_.Model().SetFgolfHalves(a, b);
    else
        sheet_.Model().SetJgaHalves(a, b);
    sheet_.AfterHandicapChange(nullptr);
}

QWidget* CSheetHandicap::FrontCombo() const {
    return front_;
}

QWidget* CSheetHandicap::BackCombo() const {
    return back_;
}

// Indexes outside 0 to 2, such as -1 for none, leave the pickers alone and show an empty half in
// the grid.
void CSheetHandicap::Refresh(QWidget* skip) {
    const CScore& r = sheet_.Model().round;
    const int a = fgolf_ ? r.fgolfHalfA : r.jgaHalfA;
    const int b = fgolf_ ? r.fgolfHalfB : r.jgaHalfB;
    for (int i = 0; i < 3; ++i) {
        const QString name = FromSjis(r.halves[i].name);
        if (front_->itemText(i) != name) front_->setItemText(i, name);
        if (back_->itemText(i) != name) back_->setItemText(i, name);
    }
    if (a >= 0 && a < 3) front_->setCurrentIndex(a);
    if (b >= 0 && b < 3) back_->setCurrentIndex(b);
    const CScoreHalf empty;
    const CScoreHalf& F = (a >= 0 && a < 3) ? r.halves[a] : empty;
    const CScoreHalf& B = (b >= 0 && b < 3) ? r.halves[b] : empty;
    const CControlCells cc = fgolf_ ? FgolfPageControlCells(r) : JgaPageControlCells(r);
    for (int side = 0; side < 2; ++side) {
        const CScoreHalf& h = side == 0 ? F : B;
        for (int i = 0; i < 9; ++i) {
            // The side picks the row block: the back half's par is in cells_[3] and its control
            // text comes from CellText(9 + i).
            SetLabelIfChanged(cells_[side * 3][i], Num(h.par[i]));
            SetLabelIfChanged(cells_[side * 3 + 1][i], Num(h.strokes[0][i]));
            SetLabelIfChanged(cells_[side * 3 + 2][i], FromSjis(cc.CellText(side * 9 + i)));
        }
        SetLabelIfChanged(cells_[side * 3][9], Num(h.parTotal));
        SetLabelIfChanged(cells_[side * 3 + 1][9], Num(h.strokesTotal[0]));
        // Control sums appear only when the core marks the control cells as shown.
        SetLabelIfChanged(cells_[side * 3 + 2][9],
                          cc.shown ? QString::number(side == 0 ? cc.frontSum : cc.backSum)
                                   : QString());
    }
    // Empty if either half lacks a total; otherwise the sum, for example 36 and 36 give "72".
    auto both = [](int x, int y) {
        return (x == -1 || y == -1) ? QString() : QString::number(x + y);
    };
    SetLabelIfChanged(sums_[0], both(F.parTotal, B.parTotal));
    SetLabelIfChanged(sums_[1], both(F.strokesTotal[0], B.strokesTotal[0]));
    SetLabelIfChanged(sums_[2], cc.shown ? QString::number(cc.total) : QString());
    auto set = [skip](QLineEdit* e, const QString& t) {
        if (e && e != skip) SetTextIfChanged(e, t);
    };
    if (!fgolf_) {
        card_->setChecked(r.jgaCardSubmitted != 0);
        set(handicap_, FromSjis(HandicapFieldText(r.jgaHandicap)));
        set(rating_, FromSjis(RatingText(r.jgaCourseRating, false)));
        set(differential_, FromSjis(DifferentialText(r.jgaDifferential)));
    } else {
        set(yardage_, Num(r.fgolfYardage));
        set(handicap_, FromSjis(HandicapFieldText(r.fgolfHandicap)));
        set(rating_, FromSjis(RatingText(r.fgolfCourseRating, true)));
        set(differential_, FromSjis(DifferentialText(r.fgolfDifferential)));
    }
}

// ---- match page ---------------------------------------------------------------------------------

CSheetMatch::CSheetMatch(CSheet& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet) {
    setObjectName(QStringLiteral("matchPage"));
    auto* all = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("matchList"));
    list_->setAccessibleName(QStringLiteral("対戦者"));
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels({QStringLiteral("ｸﾞﾙｰﾌﾟ"), QStringLiteral("対戦者"),
                            QStringLiteral("Front 9"), QStringLiteral("Back 9"),
                            QStringLiteral("Extra 9"), QStringLiteral("Total"),
                            QStringLiteral("ﾊﾝﾃﾞｨ"), QStringLiteral("ﾎﾟｲﾝﾄ")});
    const int widths[] = {72, 96, 60, 60, 60, 60, 60, 60};
    // Scales the base widths by font: an average character width of 7 gives max(1, 14/3/4) = 1, so
    // column 0 is 72*3/2*1 = 108. A width of 12 gives 2, so 216.
    const int scale = std::max(1, fontMetrics().averageCharWidth() * 2 / 3 / 4);
    for (int c = 0; c < 8; ++c)
        list_->setColumnWidth(c, widths[c] * 3 / 2 * scale);
    all->addWidget(list_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("他の組でﾌﾟﾚｲした人も入力できます。"), this));
    row->addStretch(1);
    // Each button's text, object name and slot, connected in one loop.
    struct {
        const char* text;
        const char* name;
        void (CSheetMatch::*slot)();
    } buttons[] = {{"追加(&A)", "matchAdd", &CSheetMatch::OnAdd},
                   {"修正(&O)", "matchModify", &CSheetMatch::OnModify},
                   {"削除(&L)", "matchDelete", &CSheetMatch::OnDelete}};
    for (auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.text), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoDefault(false);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, b.slot);
    }
    all->addLayout(row);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OnModify(); });
}

// Syncs the list with round.matches: removes surplus rows from the end, reuses existing rows, and
// adds new ones with columns 2 to 7 right-aligned. Cell text is set only when it changed.
void CSheetMatch::Refresh() {
    const auto& matches = sheet_.Model().round.matches;
    while (list_->topLevelItemCount() > static_cast<int>(matches.size()))
        delete list_->takeTopLevelItem(list_->topLevelItemCount() - 1);
    for (int i = 0; i < static_cast<int>(matches.size()); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        if (!item) {
            item = new QTreeWidgetItem(list_);
            for (int c = 2; c < 8; ++c)
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        const auto texts = MatchRowTexts(matches[i], i);
        for (int c = 0; c < 8; ++c) {
            const QString t = FromSjis(texts[c]);
            if (item->text(c) != t) item->setText(c, t);
        }
    }
}

void CSheetMatch::OnAdd() {
    auto& matches = sheet_.Model().round.matches;
    // The new entry's index is the current count, so it is never one of the first three companions
    // and all its fields are editable.
    CSheetMatchScore dlg(sheet_, CScoreMatch(), static_cast<int>(matches.size()), this);
    if (dlg.exec() != QDialog::Accepted) return;
    matches.push_back(dlg.Entry());
    sheet_.MarkModified();
    Refresh();
    // Selects the added row, which is always the last one.
    list_->setCurrentItem(list_->topLevelItem(list_->topLevelItemCount() - 1));
}

void CSheetMatch::OnModify() {
    // -1 when nothing is selected, which triggers the warning.
    const int i = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    if (i < 0) {
        CMessages::Warning(this, QStringLiteral("修正したいデータを選んで下さい。"));
        return;
    }
    auto& matches = sheet_.Model().round.matches;
    CSheetMatchScore dlg(sheet_, matches[i], i, this);
    if (dlg.exec() != QDialog::Accepted) return;
    matches[i] = dlg.Entry();
    sheet_.MarkModified();
    // The refresh goes through the sheet rather than this page alone.
    sheet_.RefreshMatchRows();
}

void CSheetMatch::OnDelete() {
    const int i = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    if (i < 0) {
        CMessages::Warning(this, QStringLiteral("削除したいデータを選んで下さい。"));
        return;
    }
    // Entries 0 to 2 are the companions shown on the hole pages and cannot be removed.
    if (i < 3) {
        CMessages::Warning(this, QStringLiteral("同伴者は削除することが出来ません。"));
        return;
    }
    auto& matches = sheet_.Model().round.matches;
    if (!CMessages::Ask(
            this,
            QStringLiteral("'%1'を削除します。よろしいですか？").arg(FromSjis(matches[i].name))))
        return;
    matches.erase(matches.begin() + i);
    sheet_.MarkModified();
    Refresh();
}

// Edits a copy of the entry. accept() writes the form into entry_ through Apply, and the caller
// takes the result from Entry() only after Accepted.
CSheetMatchScore::CSheetMatchScore(CSheet& sheet, const CScoreMatch& entry, int index,
                                   QWidget* parent)
    : QDialog(parent), sheet_(sheet), entry_(entry), index_(index) {
    setObjectName(QStringLiteral("CSheetMatchScore"));
    setWindowTitle(QStringLiteral("ﾎﾟｲﾝﾄ"));
    const int* drop = &sheet.App().Settings().setting.dropAuto;
    auto* g = new QGridLayout(this);
    group_ = new CComboDrop(true, drop, this);
    group_->setObjectName(QStringLiteral("group"));
    name_ = new CComboDrop(true, drop, this);
    name_->setObjectName(QStringLiteral("name"));
    ImeKind(group_, true);
    ImeKind(name_, true);
    GuardSjis(group_);
    GuardSjis(name_);
    auto* lg = new QLabel(QStringLiteral("ｸﾞﾙｰﾌﾟ(&G)"), this);
    lg->setBuddy(group_);
    group_->setAccessibleName(QStringLiteral("ｸﾞﾙｰﾌﾟ"));
    auto* ln = new QLabel(QStringLiteral("対戦者(&N)"), this);
    ln->setBuddy(name_);
    name_->setAccessibleName(QStringLiteral("対戦者"));
    g->addWidget(lg, 0, 0);
    g->addWidget(group_, 0, 1, 1, 3);
    g->addWidget(ln, 1, 0);
    g->addWidget(name_, 1, 1, 1, 3);
    auto edit = [&](const QString& label, const QString& object, int row, int col) {
        auto* e = new QLineEdit(this);
        e->setObjectName(object);
        e->setMaximumWidth(80);
        ImeKind(e, false);
        auto* l = new QLabel(label, this);
        l->setBuddy(e);
        e->setAccessibleName(AccessibleLabel(label));
        g->addWidget(l, row, col);
        g->addWidget(e, row, col + 1);
        return e;
    };
    halves_[0] = edit(QStringLiteral("Front9"), QStringLiteral("half0"), 2, 0);
    halves_[1] = edit(QStringLiteral("Back9"), QStringLiteral("half1"), 2, 2);
    halves_[2] = edit(QStringLiteral("Extra9"), QStringLiteral("half2"), 3, 0);
    total_ = edit(QStringLiteral("Total"), QStringLiteral("total"), 3, 2);
    handicap_ = edit(QStringLiteral("ﾊﾝﾃﾞｨ(&H)"), QStringLiteral("handicap"), 4, 0);
    for (QLineEdit* e : {halves_[0], halves_[1], halves_[2], total_})
        NumberField(e, QStringLiteral("[0-9]{0,3}"));
    // The handicap allows a sign: a positive value when handicap is received, a negative one when
    // it is given, as the label beside the field says.
    NumberField(handicap_, QStringLiteral("[-+]?[0-9]{0,3}"));
    g->addWidget(new QLabel(QStringLiteral("(もらえばプラス、あげるとマイナス)"), this), 4, 2, 1,
                 2);
    points_ = edit(QStringLiteral("ﾎﾟｲﾝﾄ(&P)"), QStringLiteral("points"), 5, 0);
    // Allows an optional minus, commas anywhere and up to nine digits, for example "-1,000" or
    // "25".
    NumberField(points_, QStringLiteral("-?,*([0-9],*){0,9}"));
    QDialogButtonBox* buttons = MakeOkCancel(this).box;
    g->addWidget(buttons, 6, 0, 1, 4);

    const CMatchEntryForm f = CMatchEntryForm::FromEntry(entry);
    group_->SetItems(ToQt(sheet.Model().GroupList()));
    group_->ShowText(FromSjis(f.group));
    name_->ShowText(FromSjis(f.name));
    // The name list depends on the group just shown, so it is filled after the group text is set.
    FillNames();
    for (int h = 0; h < 3; ++h)
        halves_[h]->setText(FromSjis(f.halfScores[h]));
    total_->setText(FromSjis(f.total));
    handicap_->setText(FromSjis(f.handicap));
    points_->setText(FromSjis(f.points));
    // For companions (index 0 to 2) only handicap and points can be edited; group, name, half
    // scores and total stay locked.
    const bool own = index >= 3;
    group_->setEnabled(own);
    name_->setEnabled(own);
    for (auto* e : halves_)
        e->setEnabled(own);
    total_->setEnabled(own);

    // Both typing a group and picking one from the list refill the name choices.
    connect(group_->lineEdit(), &QLineEdit::textChanged, this, [this] { FillNames(); });
    connect(group_, &QComboBox::activated, this, [this] { FillNames(); });
    // The dialog opens on its first field that can be changed, its text selected.
    QLineEdit* first = own ? group_->lineEdit() : handicap_;
    (own ? static_cast<QWidget*>(group_) : handicap_)->setFocus(Qt::OtherFocusReason);
    first->selectAll();
    // Any change to a half score rewrites the total as the sum of the halves, which replaces a
    // total typed by hand.
    for (auto* e : halves_)
        connect(e, &QLineEdit::textChanged, this, [this] {
            CMatchEntryForm f;
            for (int h = 0; h < 3; ++h)
                f.halfScores[h] = halves_[h]->text().toStdString();
            total_->setText(QString::fromStdString(f.SumOfHalves()));
        });
}

// An unknown group (FindGroup below zero) leaves the name list empty.
void CSheetMatchScore::FillNames() {
    const std::string group = FieldSjis(group_->currentText());
    std::vector<std::string> names;
    int g = FindGroup(sheet_.Model().doc.members, group);
    if (g >= 0) names = sheet_.Model().doc.members[g].names;
    name_->SetItems(ToQt(names));
}

void CSheetMatchScore::accept() {
    CMatchEntryForm f;
    f.group = FieldSjis(group_->currentText());
    f.name = FieldSjis(name_->currentText());
    for (int h = 0; h < 3; ++h)
        f.halfScores[h] = halves_[h]->text().toStdString();
    f.total = total_->text().toStdString();
    f.handicap = handicap_->text().toStdString();
    f.points = points_->text().toStdString();
    // Apply checks the form and writes it into entry_. On failure it returns a message and the
    // field at fault.
    CSheetCheck c = f.Apply(entry_, index_);
    if (!c.ok) {
        CMessages::Warning(this, QString::fromUtf8(c.message.c_str()));
        // A check on any field other than Group focuses the name. Focus moves only if that field
        // is enabled, so companions keep their focus where it was. The dialog stays open.
        QWidget* w = c.field == ESheetField::Group ? static_cast<QWidget*>(group_) : name_;
        if (w->isEnabled()) w->setFocus();
        return;
    }
    QDialog::accept();
}

// ---- information, clubs, diary ------------------------------------------------------------------

CSheetInfo::CSheetInfo(CSheet& sheet, QWidget* parent) : QWidget(parent) {
    // Start time, five three-way choices and the caddie name. All of them are written directly
    // into the model's round, and the page has no Refresh: its values are read once at
    // construction.
    setObjectName(QStringLiteral("infoPage"));
    CScore& r = sheet.Model().round;
    auto* g = new QGridLayout(this);
    auto* hour = new QLineEdit(this);
    auto* minute = new QLineEdit(this);
    hour->setObjectName(QStringLiteral("startHour"));
    minute->setObjectName(QStringLiteral("startMinute"));
    hour->setAccessibleName(QStringLiteral("ｽﾀｰﾄ時間 時"));
    minute->setAccessibleName(QStringLiteral("ｽﾀｰﾄ時間 分"));
    for (auto* e : {hour, minute}) {
        e->setMaximumWidth(40);
        ImeKind(e, false);
    }
    // The hour takes 0 to 23 and the minute 0 to 59, each possibly empty.
    NumberField(hour, QStringLiteral("([01]?[0-9]|2[0-3])?"));
    NumberField(minute, QStringLiteral("([0-5]?[0-9])?"));
    auto* startLabel = new QLabel(QStringLiteral("ｽﾀｰﾄ時間(&S)"), this);
    startLabel->setBuddy(hour);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(hour);
    startRow->addWidget(new QLabel(QStringLiteral("時"), this));
    startRow->addWidget(minute);
    startRow->addWidget(new QLabel(QStringLiteral("分"), this));
    startRow->addStretch(1);
    g->addWidget(startLabel, 0, 0);
    g->addLayout(startRow, 0, 1);
    // 255 means no time and shows as an empty field.
    auto timeText = [](std::uint8_t v) { return v == 255 ? QString() : QString::number(v); };
    hour->setText(timeText(r.startHour));
    minute->setText(timeText(r.startMinute));
    // Text that ReadNumber cannot read, such as an empty field, is stored as 255.
    auto timeValue = [](const QString& t) {
        auto n = ReadNumber(t.toStdString());
        return static_cast<std::uint8_t>(n ? *n : 255);
    };
    connect(hour, &QLineEdit::textChanged, this, [&sheet, timeValue](const QString& t) {
        if (sheet.updating) return;
        sheet.Model().round.startHour = timeValue(t);
        sheet.MarkModified();
    });
    connect(minute, &QLineEdit::textChanged, this, [&sheet, timeValue](const QString& t) {
        if (sheet.updating) return;
        sheet.Model().round.startMinute = timeValue(t);
        sheet.MarkModified();
    });

    // Each entry names a group box, its two choices and the CScore member it writes, through a
    // member pointer.
    struct CGroupDef {
        const char* title;
        const char* name;
        const char* a;
        const char* b;
        std::uint8_t CScore::*field;
    } groups[] = {
        {"ｷｬﾃﾞｨ(&A)", "caddie", "ｷｬﾃﾞｨ付き", "ｾﾙﾌ･ﾌﾟﾚｲ", &CScore::caddie},
        {"ｶｰﾄ(&R)", "cart", "歩行ﾌﾟﾚｲ", "乗用ｶｰﾄ", &CScore::cart},
        {"ﾌﾟﾚｲ(&L)", "placement", "ﾉｰﾀｯﾁ", "6ｲﾝﾁ･ﾌﾟﾚｰｽ", &CScore::placement},
        {"ｶｯﾌﾟｲﾝ(&I)", "cupInOk", "OKなし", "OKあり", &CScore::cupInOk},
        {"ﾊｰﾌ(&H)", "halfBreak", "休憩あり", "18ﾎｰﾙ･ｽﾙｰ", &CScore::halfBreak},
    };
    // Two columns (the caddie and the cart on the left, the rules of play on the right), so
    // that the page is no taller than the round page and leaves no empty band under it.
    auto* columns = new QGridLayout;
    columns->setColumnStretch(1, 1);
    columns->setColumnStretch(3, 1);
    g->addLayout(columns, 1, 0, 1, 2);
    int row = 0, col = 0;
    for (auto& d : groups) {
        // From the placement group on, the boxes fill the right-hand column from the top.
        if (d.field == &CScore::placement) {
            row = 0;
            col = 2;
        }
        auto* box = new QGroupBox(QString::fromUtf8(d.title), this);
        box->setObjectName(QString::fromLatin1(d.name));
        auto* h = new QHBoxLayout(box);
        auto* buttons = new QButtonGroup(box);
        const char* texts[] = {d.a, d.b, "不明"};
        // The button ids are the stored values. Any stored value other than 0 or 1 checks "不明";
        // for example a stored 7 shows as 255.
        const int values[] = {0, 1, 255};
        for (int k = 0; k < 3; ++k) {
            auto* rb = new QRadioButton(QString::fromUtf8(texts[k]), box);
            rb->setObjectName(
                QStringLiteral("%1%2").arg(QString::fromLatin1(d.name)).arg(values[k]));
            buttons->addButton(rb, values[k]);
            h->addWidget(rb);
        }
        h->addStretch(1);
        const std::uint8_t v = r.*d.field;
        if (auto* b = buttons->button(v == 0 || v == 1 ? v : 255)) b->setChecked(true);
        auto field = d.field;
        SelectWithArrows(buttons);
        // The checked button, however it was checked (a click, the arrows, or a screen
        // reader's toggle, which clicks nothing).
        connect(buttons, &QButtonGroup::idToggled, this, [&sheet, field](int id, bool checked) {
            if (!checked || sheet.updating) return;
            sheet.Model().round.*field = static_cast<std::uint8_t>(id);
            sheet.MarkModified();
        });
        columns->addWidget(box, row, col, 1, 2);
        // The caddie name field takes its own row directly under the caddie box.
        if (d.field == &CScore::caddie) {
            ++row;
            auto* name = new QLineEdit(this);
            name->setObjectName(QStringLiteral("caddieName"));
            ImeKind(name, true);
            GuardSjis(name);
            auto* l = new QLabel(QStringLiteral("ｷｬﾃﾞｨ名(&N)"), this);
            l->setBuddy(name);
            name->setAccessibleName(QStringLiteral("ｷｬﾃﾞｨ名"));
            name->setText(FromSjis(r.caddieName));
            columns->addWidget(l, row, col);
            columns->addWidget(name, row, col + 1);
            connect(name, &QLineEdit::textChanged, this, [&sheet](const QString& t) {
                if (sheet.updating) return;
                sheet.Model().round.caddieName = FieldSjis(t);
                sheet.MarkModified();
            });
        }
        ++row;
    }
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);
}

// One editable list for each of eight club categories, 0 to 7. Each writes its category's text
// into the round whether the text is typed or picked from the list.
CSheetClub::CSheetClub(CSheet& sheet, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("clubPage"));
    auto* g = new QGridLayout(this);
    struct {
        const char* label;
        int category;
    } rows[] = {{"ドライバー(&V)", 0}, {"ウッド(&W)", 1},     {"ユーティリティ(&U)", 2},
                {"アイアン(&I)", 3},   {"アプローチ(&A)", 4}, {"サンド(&S)", 5},
                {"パター(&R)", 6},     {"ボール(&B)", 7}};
    int row = 0;
    for (auto& d : rows) {
        auto* c = new CComboDrop(true, &sheet.App().Settings().setting.dropAuto, this);
        c->setObjectName(QStringLiteral("club%1").arg(d.category));
        ImeKind(c, true);
        GuardSjis(c);
        auto* l = new QLabel(QString::fromUtf8(d.label), this);
        l->setBuddy(c);
        c->setAccessibleName(AccessibleLabel(l->text()));
        // The choices come from the model's club list for the category, and the current text from
        // the round.
        c->SetItems(ToQt(sheet.Model().ClubList(d.category)));
        c->ShowText(FromSjis(sheet.Model().round.ClubField(d.category)));
        const int cat = d.category;
        auto store = [&sheet, cat](const QString& t) {
            if (sheet.updating) return;
            sheet.Model().round.ClubField(cat) = FieldSjis(t);
            sheet.MarkModified();
        };
        connect(c->lineEdit(), &QLineEdit::textChanged, this, store);
        // A picked item is stored by its item text.
        connect(c, &QComboBox::activated, this, [c, store](int i) { store(c->itemText(i)); });
        g->addWidget(l, row, 0);
        g->addWidget(c, row, 1);
        ++row;
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(row, 1);
}

CSheetDiary::CSheetDiary(CSheet& sheet, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("diaryPage"));
    auto* all = new QVBoxLayout(this);
    auto* edit = new QPlainTextEdit(this);
    edit->setObjectName(QStringLiteral("diary"));
    edit->setAccessibleName(QStringLiteral("日記"));
    edit->setFont(FixedFont(10));
    // Tab leaves the diary instead of inserting a tab character.
    edit->setTabChangesFocus(true);
    ImeKind(edit, true);
    GuardSjis(edit);
    // The file keeps the line breaks as typed on the platform the data comes from (CR LF).
    QString text = FromSjis(sheet.Model().round.diary);
    // Example: a stored "a\r\nb" is shown as "a\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit->setPlainText(text);
    all->addWidget(edit, 1);
    all->addWidget(new QLabel(
        QStringLiteral(
            "今日も楽しくゴルフが出来ましたか？　ラウンドを振り返って、ご自由にお書き下さい。"),
        this));
    connect(edit, &QPlainTextEdit::textChanged, this, [&sheet, edit] {
        if (sheet.updating) return;
        QString t = edit->toPlainText();
        // The reverse of the load conversion, so typing "a", Enter, "b" is stored as "a\r\nb".
        t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        sheet.Model().round.diary = FieldSjis(t);
        sheet.MarkModified();
    });
}

} // namespace ll::app
