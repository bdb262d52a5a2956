/*
 * Runs the score sheet dialog over a CSheetModel built from the round and the entry settings. The
 * header, the tab pages and the bottom totals are built once. Each edit handler passes its text to
 * the model unless updating is set, then refreshes the pages that depend on it, skipping the field
 * being typed in. Refreshes run under CUpdating guards. OK validates through the model and then
 * the WHS page before finishing the round; cancel asks first when the model is modified. An
 * application-wide event filter turns page keys into tab switches, and focus changes set the input
 * method.
 */
#include "app/entry/Sheet.h"

#include "app/entry/EntryControls.h"
#include "app/entry/SheetPages.h"
#include "app/entry/SheetWhs.h"
#include "app/shell/KeyboardRules.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"
#include "app/shell/WindowPrint.h"
#include "core/roundlist/CellText.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ll::app {

namespace {

// Converts each model string with FromSjis, keeping their order.
QStringList ToQt(const std::vector<std::string>& v) {
    QStringList out;
    out.reserve(static_cast<int>(v.size()));
    for (const auto& s : v)
        out << FromSjis(s);
    return out;
}

// Leaves an unchanged field alone, so a refresh does not move its cursor or drop its selection.
void SetTextIfChanged(QLineEdit* e, const QString& t) {
    if (e->text() != t) e->setText(t);
}

// -1 stands for no value and shows as an empty field; 0 still shows as 0.
QString NumberOrEmpty(int v) {
    return v == -1 ? QString() : QString::number(v);
}

// Marks a field for the input method: numbers switch it off, names and texts on.
void ImeKind(QWidget* w, bool on) {
    // OnFocusChanged reads this property: 1 turns the input method on, 2 turns it off, and a
    // widget without the property leaves it as it is.
    w->setProperty("llIme", on ? 1 : 2);
}

// A number field takes only what its value can hold: the digits (and signs) of pattern. A
// longer number would otherwise be cut to the stored width (a play fee past the largest amount
// reads as no fee, a yardage total past 32767 turns negative).
void NumberField(QLineEdit* e, const char* pattern) {
    // The validator is a child of the edit, so it lives as long as the edit does. Text the pattern
    // refuses cannot be typed.
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), e));
}

// A name shown in a read-only field: from its start, the whole of it in the tool tip.
void ShowName(QLineEdit* e, const QString& name) {
    if (e->text() != name) e->setText(name);
    e->setCursorPosition(0);
    e->setToolTip(name);
}

// The width a line edit needs to show sample whole: the text, the edit's margins and frame.
int FieldWidthFor(const QLineEdit* e, const QString& sample) {
    const QMargins m = e->textMargins();
    // The edit keeps 2 pixels each side of its text and one for the cursor.
    const QSize text(e->fontMetrics().horizontalAdvance(sample) + m.left() + m.right() + 2 * 2 + 1,
                     e->fontMetrics().height());
    // The option describes the edit as the style draws it, including the frame width when it has a
    // frame, so the style adds the same frame it paints.
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    // Example: a sample advance of 21 pixels with no text margins gives a content width of 26 (21
    // + 2 * 2 + 1); sizeFromContents then adds the style's frame and padding.
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text, e).width();
}

// The label's mnemonic moves the focus to buddy, and buddy gets the label text without its
// mnemonic as its accessible name.
QLabel* Buddy(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    buddy->setAccessibleName(AccessibleLabel(text));
    return l;
}

} // namespace

// sheetMode is narrowed to 0 or 1: any stored value other than 1 opens the sheet with the single
// round page.
CSheet::CSheet(CLinksLedgerApp& app, CScore round, bool correcting, QWidget* parent)
    : QDialog(parent), app_(app), correcting_(correcting) {
    const auto& s = app.Settings().setting;
    CEntryOptions o;
    o.sheetMode = s.sheetMode == 1 ? 1 : 0;
    o.scoreMode = s.scoreMode;
    o.inputAuto = s.inputAuto;
    o.inputZero = s.inputZero;
    o.quickInput = s.quickInput;
    // The model takes the round by move, together with the chosen options and the document's FGOLF
    // sex.
    model_ = std::make_unique<CSheetModel>(app.Doc(), std::move(round), o, app.Doc().fgolf.sex);

    setObjectName(QStringLiteral("CSheet"));
    setWindowTitle(QStringLiteral("ｽｺｱｼｰﾄ"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    CUpdating guard(*this);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(6, 6, 6, 6);
    all->setSpacing(4);
    auto* header = new QWidget(this);
    BuildHeader(header);
    all->addWidget(header);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setAccessibleName(QStringLiteral("ページ"));
    // Every page belongs to the dialog, in the tabs or not.
    roundPage_ = new CSheetRound(*this, this);
    // One detail page per half: front, back and extra. In detail mode their indexes match the
    // first three tabs.
    for (int h = 0; h < 3; ++h)
        detail_[h] = new CSheetSimple(*this, h, true, this);
    jga_ = new CSheetHandicap(*this, false, this);
    fgolf_ = new CSheetHandicap(*this, true, this);
    whs_ = new CSheetWhs(*this, this);
    match_ = new CSheetMatch(*this, this);
    info_ = new CSheetInfo(*this, this);
    club_ = new CSheetClub(*this, this);
    diary_ = new CSheetDiary(*this, this);
    BuildTabs();
    all->addWidget(tabs_, 1);

    auto* bottom = new QWidget(this);
    BuildBottom(bottom);
    all->addWidget(bottom);

    // Filling comes after every widget exists, because the refreshes reach into all the pages and
    // the bottom fields.
    FillHeader();
    FillCourseLists();
    FillCompanionLists();
    RefreshAllPages(nullptr);
    // The filling above runs through the model. The flag is cleared so that cancelling before any
    // edit closes without asking.
    model_->modified = false;

    // qApp outlives the dialog, so both the connection and the filter are undone in the
    // destructor.
    connect(qApp, &QApplication::focusChanged, this, &CSheet::OnFocusChanged);
    qApp->installEventFilter(this);
    // The sheet opens on the year, selected, so that typing replaces it.
    year_->setFocus(Qt::OtherFocusReason);
    year_->selectAll();
}

CSheet::~CSheet() {
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
}

const CSettings& CSheet::Settings() const {
    return app_.Settings();
}

// 1 is the layout with one page per half; 0 is the single round page.
int CSheet::Mode() const {
    return model_->options.sheetMode;
}

QString CSheet::CompanionLabel(int i) const {
    return FromSjis(model_->round.matches[i].name);
}

// ---- layout ----------------------------------------------------------------------------------

void CSheet::BuildHeader(QWidget* host) {
    // The combos keep this pointer, not a copy, so a change of the setting reaches open combos at
    // once. ShowCheckFailure relies on this.
    const int* drop = &app_.Settings().setting.dropAuto;
    auto* g = new QGridLayout(host);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    auto numberEdit = [&](const char* name, int width) {
        auto* e = new QLineEdit(host);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaximumWidth(width);
        ImeKind(e, false);
        return e;
    };
    year_ = numberEdit("year", 56);
    month_ = numberEdit("month", 36);
    day_ = numberEdit("day", 36);
    // The date fields take digits only: at most four for the year and two each for month and day.
    // The model gets the text as typed.
    NumberField(year_, "[0-9]{0,4}");
    NumberField(month_, "[0-9]{0,2}");
    NumberField(day_, "[0-9]{0,2}");
    weather_ = new CComboDrop(false, drop, host);
    weather_->setObjectName(QStringLiteral("weather"));
    weather_->setAccessibleName(QStringLiteral("天気"));
    ImeKind(weather_, false);
    wind_ = new CComboDrop(false, drop, host);
    wind_->setObjectName(QStringLiteral("wind"));
    wind_->setAccessibleName(QStringLiteral("風"));
    ImeKind(wind_, false);
    fee_ = numberEdit("playFee", 90);
    // An optional minus, then at most nine digits with commas anywhere among them. For example,
    // "-1,234" passes, but a tenth digit is refused.
    NumberField(fee_, "-?,*([0-9],*){0,9}");
    comment_ = new QLineEdit(host);
    comment_->setObjectName(QStringLiteral("comment"));
    ImeKind(comment_, true);
    GuardSjis(comment_);
    auto combo = [&](const char* name) {
        auto* c = new CComboDrop(true, drop, host);
        c->setObjectName(QString::fromLatin1(name));
        ImeKind(c, true);
        GuardSjis(c);
        c->setMinimumWidth(120);
        return c;
    };
    course_ = combo("course");
    green_ = combo("green");
    tee_ = combo("tee");
    for (int i = 0; i < 3; ++i) {
        group_[i] = combo(qPrintable(QStringLiteral("group%1").arg(i + 1)));
        name_[i] = combo(qPrintable(QStringLiteral("name%1").arg(i + 1)));
    }

    auto* dateRow = new QHBoxLayout;
    auto* dateLabel = Buddy(QStringLiteral("日付(&D)"), year_, host);
    year_->setAccessibleName(QStringLiteral("年"));
    month_->setAccessibleName(QStringLiteral("月"));
    day_->setAccessibleName(QStringLiteral("日"));
    dateRow->addWidget(year_);
    dateRow->addWidget(new QLabel(QStringLiteral("年"), host));
    dateRow->addWidget(month_);
    dateRow->addWidget(new QLabel(QStringLiteral("月"), host));
    dateRow->addWidget(day_);
    dateRow->addWidget(new QLabel(QStringLiteral("日"), host));
    dateRow->addSpacing(8);
    dateRow->addWidget(weather_);
    dateRow->addWidget(wind_);
    dateRow->addSpacing(8);
    dateRow->addWidget(Buddy(QStringLiteral("ﾌﾟﾚｲ代(&F)"), fee_, host));
    dateRow->addWidget(fee_);
    dateRow->addWidget(new QLabel(QStringLiteral("円"), host));
    dateRow->addSpacing(8);
    dateRow->addWidget(Buddy(QStringLiteral("ｺﾒﾝﾄ(&M)"), comment_, host));
    dateRow->addWidget(comment_, 1);
    g->addWidget(dateLabel, 0, 0);
    g->addLayout(dateRow, 0, 1, 1, 6);

    g->addWidget(Buddy(QStringLiteral("ｺｰｽ(&C)"), course_, host), 1, 0);
    g->addWidget(course_, 1, 1, 1, 2);
    g->addWidget(Buddy(QStringLiteral("ｸﾞﾘｰﾝ(&G)"), green_, host), 1, 3);
    g->addWidget(green_, 1, 4);
    auto* teeRow = new QHBoxLayout;
    teeRow->addWidget(Buddy(QStringLiteral("ﾃｨｰ(&T)"), tee_, host));
    teeRow->addWidget(tee_, 1);
    g->addLayout(teeRow, 1, 5, 1, 2);

    auto* compRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* l = Buddy(QStringLiteral("同伴者(&%1)").arg(i + 1), group_[i], host);
        group_[i]->setAccessibleName(QStringLiteral("同伴者%1 ｸﾞﾙｰﾌﾟ").arg(i + 1));
        name_[i]->setAccessibleName(QStringLiteral("同伴者%1 名前").arg(i + 1));
        if (i == 0)
            g->addWidget(l, 2, 0);
        else
            compRow->addWidget(l);
        compRow->addWidget(group_[i], 2);
        compRow->addWidget(name_[i], 3);
        compRow->addSpacing(6);
    }
    g->addLayout(compRow, 2, 1, 1, 6);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(4, 1);
    g->setColumnStretch(6, 1);

    // Edits of the header.
    connect(year_, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Every header handler returns early while updating is set, so text put in by the fill and
        // refresh code is not sent back to the model.
        if (!updating) model_->SetYear(t.toStdString());
    });
    connect(month_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!updating) model_->SetMonth(t.toStdString());
    });
    connect(day_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!updating) model_->SetDay(t.toStdString());
    });
    connect(weather_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1 comes from a combo with no current item and is not passed to the model.
        if (!updating && i >= 0) model_->SetWeather(i);
    });
    connect(wind_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!updating && i >= 0) model_->SetWind(i);
    });
    connect(fee_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!updating) model_->SetPlayFee(t.toStdString());
    });
    connect(comment_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!updating) model_->SetComment(FieldSjis(t));
    });
    connect(course_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!updating) model_->TypeCourse(FieldSjis(t));
    });
    // Choosing a course lets the model set its green and tee, which are then shown under a guard.
    // After that, the lists of the new course are loaded and every page is refreshed, skipping the
    // course field.
    OnChoice(course_, [this](int i) {
        if (updating || i < 0) return;
        model_->ChooseCourse(FieldSjis(course_->itemText(i)));
        {
            CUpdating u(*this);
            green_->ShowText(FromSjis(model_->round.green));
            tee_->ShowText(FromSjis(model_->round.tee));
        }
        FillCourseLists();
        AfterCourseChange(course_);
    });
    auto greenTee = [this](CComboDrop* c, bool green) {
        // Typing and choosing are told apart here. Typed text goes to TypeGreen or TypeTee, and a
        // chosen item to ChooseGreen or ChooseTee, which is followed by a refresh of every page.
        connect(c->lineEdit(), &QLineEdit::textChanged, this, [this, green](const QString& t) {
            if (updating) return;
            if (green)
                model_->TypeGreen(FieldSjis(t));
            else
                model_->TypeTee(FieldSjis(t));
        });
        OnChoice(c, [this, c, green](int i) {
            if (updating || i < 0) return;
            if (green)
                model_->ChooseGreen(FieldSjis(c->itemText(i)));
            else
                model_->ChooseTee(FieldSjis(c->itemText(i)));
            AfterCourseChange(c);
        });
    };
    greenTee(green_, true);
    greenTee(tee_, false);
    for (int i = 0; i < 3; ++i) {
        // Typed text and a chosen item both end in OnCompanionGroup, which reloads that
        // companion's name list.
        connect(group_[i]->lineEdit(), &QLineEdit::textChanged, this,
                [this, i](const QString& t) { OnCompanionGroup(i, t, false); });
        connect(group_[i], &QComboBox::activated, this,
                [this, i](int k) { OnCompanionGroup(i, group_[i]->itemText(k), true); });
        connect(name_[i]->lineEdit(), &QLineEdit::textChanged, this,
                [this, i](const QString& t) { OnCompanionName(i, t); });
        connect(name_[i], &QComboBox::activated, this,
                [this, i](int k) { OnCompanionName(i, name_[i]->itemText(k)); });
    }
}

void CSheet::BuildBottom(QWidget* host) {
    auto* g = new QGridLayout(host);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    // Every field is at least as wide as the widest text it shows (sample), whatever the font
    // and scale: a total is never cut to its last digits.
    auto ro = [&](const char* name, int width, bool readOnly, const QString& sample) {
        auto* e = new QLineEdit(host);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        const int least = FieldWidthFor(e, sample);
        e->setMinimumWidth(least);
        // The maximum never falls below the least width, so a sample wider than width still fits
        // whole.
        e->setMaximumWidth(std::max(width, least));
        // Read-only name fields start at the left and editable numbers at the right; the labeled
        // totals below are all set to the right afterwards.
        e->setAlignment(readOnly ? Qt::AlignLeft : Qt::AlignRight);
        ImeKind(e, false);
        return e;
    };
    const QString playerText = QStringLiteral("プレイヤー");
    // Three digits is the widest total score shown.
    const QString total = QStringLiteral("999");
    auto* player = ro("player", 110, true, playerText);
    ShowName(player, playerText);
    player->setAccessibleName(playerText);
    // The player's name is shown in a field so it matches the companions, but it never takes the
    // focus.
    player->setFocusPolicy(Qt::NoFocus);
    totalScore_ = ro("totalScore", 110, false, total);
    totalScore_->setAccessibleName(QStringLiteral("プレイヤー スコア"));
    g->addWidget(player, 0, 0);
    g->addWidget(totalScore_, 1, 0);
    for (int i = 0; i < 3; ++i) {
        companionShown_[i] =
            ro(qPrintable(QStringLiteral("companionShown%1").arg(i + 1)), 110, true, playerText);
        companionShown_[i]->setFocusPolicy(Qt::NoFocus);
        companionShown_[i]->setAccessibleName(QStringLiteral("同伴者%1").arg(i + 1));
        companionTotal_[i] =
            ro(qPrintable(QStringLiteral("companionTotal%1").arg(i + 1)), 110, false, total);
        NumberField(companionTotal_[i], "[0-9]{0,3}");
        companionTotal_[i]->setAccessibleName(QStringLiteral("同伴者%1 スコア").arg(i + 1));
        g->addWidget(companionShown_[i], 0, 1 + i);
        g->addWidget(companionTotal_[i], 1, 1 + i);
        connect(companionTotal_[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            // A companion total only changes the match rows and the bottom, so the hole pages are
            // not refreshed.
            if (updating) return;
            model_->SetCompanionTotal(i, t.toStdString());
            RefreshMatchRows();
        });
    }
    struct CLabeled {
        const char* label;
        const char* name;
        QLineEdit** edit;
        bool readOnly;
        EHoleRow row;
        const char* widest; // the widest text it shows
    } fields[] = {
        {"ﾊﾟｯﾄ", "totalPutts", &totalPutts_, false, EHoleRow::Putts, "999"},
        {"Par", "totalPar", &totalPar_, false, EHoleRow::Par, "999"},
        // A yardage total holds up to five digits (three halves of long holes).
        {"Yard", "totalYards", &totalYards_, false, EHoleRow::Yards, "32767"},
        {"ﾊﾟｰｵﾝ率", "parOnRate", &parOn_, true, EHoleRow::Par, "100%"},
        {"ﾘｶﾊﾞﾘｰ率", "recoveryRate", &recovery_, true, EHoleRow::Par, "ParOn"},
        {"ﾌｪｱｳｪｲｷｰﾌﾟ率", "fairwayKeepRate", &fairway_, true, EHoleRow::Par, "100%"},
        {"ｻﾝﾄﾞｾｰﾌﾞ率", "sandSaveRate", &sandSave_, true, EHoleRow::Par, "100%"},
    };
    // Columns 0 to 3 hold the player and the three companions, so the totals start at column 4.
    // After the loop, col is one past the last field.
    int col = 4;
    for (auto& f : fields) {
        auto* e = ro(f.name, 80, f.readOnly, QString::fromLatin1(f.widest));
        e->setAlignment(Qt::AlignRight);
        *f.edit = e;
        auto* l = new QLabel(QString::fromUtf8(f.label), host);
        e->setAccessibleName(l->text());
        // Rate fields are computed and never take the focus. Only the editable totals get a
        // validator and a handler.
        if (f.readOnly) e->setFocusPolicy(Qt::NoFocus);
        g->addWidget(l, 0, col, Qt::AlignBottom | Qt::AlignRight);
        g->addWidget(e, 1, col);
        ++col;
        if (!f.readOnly) {
            // Yards take four digits; the other totals take three.
            NumberField(e, f.row == EHoleRow::Yards ? "[0-9]{0,4}" : "[0-9]{0,3}");
            const EHoleRow row = f.row;
            connect(e, &QLineEdit::textChanged, this, [this, row](const QString& t) {
                if (!updating) model_->SetTotal(row, t.toStdString());
            });
        }
    }
    // The score total was built earlier with only its sample width, so its validator and handler
    // are added here.
    NumberField(totalScore_, "[0-9]{0,3}");
    connect(totalScore_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!updating) model_->SetTotal(EHoleRow::Strokes, t.toStdString());
    });

    print_ = new QPushButton(QStringLiteral("印刷(&P)"), host);
    print_->setObjectName(QStringLiteral("print"));
    print_->setAutoDefault(false);
    // Alt+D is the date's.
    pdf_ = new QPushButton(QStringLiteral("PDFに保存(&E)..."), host);
    pdf_->setObjectName(QStringLiteral("savePdf"));
    pdf_->setAccessibleName(QStringLiteral("PDFに保存"));
    pdf_->setAutoDefault(false);
    // The OK text tells a correction of a stored round from a new one.
    ok_ = new QPushButton(correcting_ ? QStringLiteral("修正") : QStringLiteral("追加"), host);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), host);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setAutoDefault(false);
    // The buttons two by two at the right (OK and cancel below), so that the totals keep
    // their room beside them without the sheet growing taller.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    buttons->addWidget(print_, 0, 0);
    buttons->addWidget(pdf_, 0, 1);
    buttons->addWidget(ok_, 1, 0);
    buttons->addWidget(cancel_, 1, 1);
    // The stretch column after the last total pushes the buttons to the right edge.
    g->setColumnStretch(col, 1);
    g->addLayout(buttons, 0, col + 1, 2, 1);
    connect(print_, &QPushButton::clicked, this,
            [this] { PrintWindow(this, app_, PrintSubject()); });
    connect(pdf_, &QPushButton::clicked, this,
            [this] { SaveWindowAsPdf(this, app_, PrintSubject()); });
    connect(ok_, &QPushButton::clicked, this, &CSheet::accept);
    connect(cancel_, &QPushButton::clicked, this, &CSheet::reject);
}

QString CSheet::PrintSubject() const {
    // The round's date as the fields show it, then its course.
    auto part = [](const QLineEdit* e, int width) {
        bool ok = false;
        const int n = e->text().trimmed().toInt(&ok);
        return ok ? QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')) : e->text().trimmed();
    };
    QString subject =
        part(year_, 4) + QLatin1Char('-') + part(month_, 2) + QLatin1Char('-') + part(day_, 2);
    const QString course = course_->currentText().trimmed();
    // An empty course adds nothing, not even a trailing space.
    if (!course.isEmpty()) subject += QLatin1Char(' ') + course;
    return subject;
}

void CSheet::BuildTabs() {
    const bool detailMode = Mode() == 1;
    // Keeps currentChanged quiet while the tabs are removed and added back in the new order.
    const QSignalBlocker block(tabs_);
    // removeTab takes a page out of the tab widget without deleting it.
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    // This order fixes the indexes FieldWidget uses. Detail mode puts the halves at 0 to 2, JGA at
    // 3 and FGOLF at 4; the round layout puts the round page at 0, JGA at 1 and FGOLF at 2.
    if (detailMode) {
        tabs_->addTab(detail_[0], QStringLiteral("Front 9"));
        tabs_->addTab(detail_[1], QStringLiteral("Back 9"));
        tabs_->addTab(detail_[2], QStringLiteral("Extra 9"));
    } else {
        tabs_->addTab(roundPage_, QStringLiteral("Round"));
    }
    tabs_->addTab(jga_, QStringLiteral("JGA"));
    tabs_->addTab(fgolf_, QStringLiteral("FGOLF"));
    tabs_->addTab(whs_, QStringLiteral("WHS"));
    tabs_->addTab(match_, QStringLiteral("対 戦"));
    tabs_->addTab(info_, QStringLiteral("情 報"));
    tabs_->addTab(club_, QStringLiteral("クラブ"));
    tabs_->addTab(diary_, QStringLiteral("日 記"));
    // Pages not in the tab widget stay hidden.
    if (detailMode)
        roundPage_->hide();
    else
        for (auto* d : detail_)
            d->hide();
    tabs_->setCurrentIndex(0);
}

void CSheet::SwitchMode() {
    // The focus waits on the tab bar while the pages change places, so that no field of a page
    // on its way out or in takes it by the way (a combo would open its list).
    tabs_->tabBar()->setFocus(Qt::OtherFocusReason);
    // Toggles between 1 and 0 and stores the choice in the settings too, so the next sheet opens
    // in this layout.
    const int mode = Mode() == 1 ? 0 : 1;
    model_->options.sheetMode = mode;
    app_.Settings().setting.sheetMode = mode;
    BuildTabs();
    SelectTab(0);
    // The sheet takes the size of the layout now shown (no empty band under the round page).
    if (!isMaximized() && !isFullScreen()) {
        // The layout is activated first, so adjustSize sees the size hint of the pages now shown.
        layout()->activate();
        adjustSize();
    }
    // The focus goes to the button that switches back, on the page now shown.
    if (auto* back = tabs_->widget(0)->findChild<QPushButton*>(QStringLiteral("modeButton")))
        back->setFocus(Qt::OtherFocusReason);
}

void CSheet::SwitchPage(int step) {
    const int n = tabs_->count();
    if (n == 0) return;
    // A field of the page on its way out hands the focus to the tab bar, not to a field of the
    // next page (which would open its list).
    QWidget* focus = QApplication::focusWidget();
    if (QWidget* page = tabs_->currentWidget(); page && focus && page->isAncestorOf(focus))
        tabs_->tabBar()->setFocus(Qt::OtherFocusReason);
    // Wraps both ways. With 9 tabs, step -1 from tab 0 gives ((0 - 1) % 9 + 9) % 9 = 8, and step 1
    // from tab 8 gives 0.
    SelectTab(((tabs_->currentIndex() + step) % n + n) % n);
}

bool CSheet::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees key presses from the whole application. It acts only on widgets in this
    // sheet's window, and only while no other modal dialog is on top; everything else goes on
    // unchanged.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int step = PageSwitchStep(*key);
        QWidget* modal = QApplication::activeModalWidget();
        if (step != 0 && static_cast<QWidget*>(watched)->window() == this &&
            (!modal || modal == this)) {
            SwitchPage(step);
            key->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CSheet::SelectTab(int index) {
    tabs_->setCurrentIndex(index);
}

// ---- filling ---------------------------------------------------------------------------------

void CSheet::FillHeader() {
    // The setText and setCurrentIndex calls below fire the header handlers, which return while
    // updating is set.
    CUpdating u(*this);
    const CScore& r = model_->round;
    year_->setText(QString::number(DateKeyYear(r.date)));
    month_->setText(QString::number(DateKeyMonth(r.date)));
    day_->setText(QString::number(DateKeyDay(r.date)));
    QStringList weathers, winds;
    // Seven weather texts and four wind texts. The round's weather and wind are indexes into these
    // lists.
    for (int i = 0; i < 7; ++i)
        weathers << FromSjis(WeatherText(i));
    for (int i = 0; i < 4; ++i)
        winds << FromSjis(WindText(i));
    // addItems appends to whatever the combos already hold.
    weather_->addItems(weathers);
    wind_->addItems(winds);
    weather_->setCurrentIndex(r.weather);
    wind_->setCurrentIndex(r.wind);
    comment_->setText(FromSjis(r.comment));
    fee_->setText(FromSjis(PlayFeeText(r.playFee)));
    course_->SetItems(ToQt(model_->CourseList()));
    course_->ShowText(FromSjis(r.course));
    green_->ShowText(FromSjis(r.green));
    tee_->ShowText(FromSjis(r.tee));
    for (int i = 0; i < 3; ++i) {
        group_[i]->ShowText(FromSjis(r.matches[i].group));
        name_[i]->ShowText(FromSjis(r.matches[i].name));
    }
}

void CSheet::FillCourseLists() {
    CUpdating u(*this);
    // When TakeFirstGreen or TakeFirstTee returns true, the model's green or tee is shown in its
    // field before the list is replaced.
    if (model_->TakeFirstGreen()) green_->ShowText(FromSjis(model_->round.green));
    if (model_->TakeFirstTee()) tee_->ShowText(FromSjis(model_->round.tee));
    green_->SetItems(ToQt(model_->GreenList()));
    tee_->SetItems(ToQt(model_->TeeList()));
    // The half-name lists of both round sides and of every detail page are reloaded here as well.
    roundPage_->Side(0)->RefreshHalfList();
    roundPage_->Side(1)->RefreshHalfList();
    for (auto* d : detail_)
        d->RefreshHalfList();
}

void CSheet::FillCompanionLists() {
    CUpdating u(*this);
    const QStringList groups = ToQt(model_->GroupList());
    for (int i = 0; i < 3; ++i) {
        group_[i]->SetItems(groups);
        name_[i]->SetItems(ToQt(model_->NameList(i)));
    }
}

void CSheet::OnCompanionGroup(int i, const QString& text, bool) {
    if (updating) return;
    model_->SetCompanionGroup(i, FieldSjis(text));
    {
        CUpdating u(*this);
        // The name list follows the chosen group, so it is reloaded under its own guard.
        name_[i]->SetItems(ToQt(model_->NameList(i)));
    }
    RefreshMatchRows();
}

void CSheet::OnCompanionName(int i, const QString& text) {
    if (updating) return;
    model_->SetCompanionName(i, FieldSjis(text));
    // Every page is refreshed, except the name field being typed in.
    RefreshAllPages(name_[i]);
}

// ---- refreshing --------------------------------------------------------------------------------

void CSheet::RefreshHalf(int h, QWidget* skip) {
    CUpdating u(*this);
    // The round page has only front and back sides, so for the extra half (h 2) only its detail
    // page is refreshed.
    if (h < 2) roundPage_->Side(h)->Refresh(skip);
    detail_[h]->Refresh(skip);
}

void CSheet::RefreshBottom() {
    CUpdating u(*this);
    const CScore& r = model_->round;
    for (int i = 0; i < 3; ++i) {
        const CScoreMatch& m = r.matches[i];
        ShowName(companionShown_[i], FromSjis(m.name));
        // A field with the focus is never overwritten, so a refresh does not disturb typing in it.
        if (!companionTotal_[i]->hasFocus())
            SetTextIfChanged(companionTotal_[i],
                             m.name.empty() ? QString() : NumberOrEmpty(m.total));
    }
    auto set = [](QLineEdit* e, int v) {
        if (!e->hasFocus()) SetTextIfChanged(e, NumberOrEmpty(v));
    };
    set(totalPar_, r.totalPar);
    set(totalYards_, r.totalYards);
    set(totalScore_, r.totalScore);
    set(totalPutts_, r.totalPutts);
    // Rate fields never take the focus, so they are always rewritten.
    SetTextIfChanged(parOn_, FromSjis(RatePercentText(r.ParOnRate())));
    SetTextIfChanged(recovery_, FromSjis(RecoveryRateText(r.RecoveryRate())));
    SetTextIfChanged(fairway_, FromSjis(RatePercentText(r.FairwayKeepRate())));
    SetTextIfChanged(sandSave_, FromSjis(SandSaveRateText(r.SandSaveRate())));
}

void CSheet::RefreshMatchRows() {
    CUpdating u(*this);
    match_->Refresh();
    RefreshBottom();
}

void CSheet::RefreshAllPages(QWidget* skip) {
    CUpdating u(*this);
    roundPage_->Refresh(skip);
    for (auto* d : detail_)
        d->Refresh(skip);
    jga_->Refresh(skip);
    fgolf_->Refresh(skip);
    whs_->Refresh(skip);
    match_->Refresh();
    RefreshBottom();
}

void CSheet::AfterHoleChange(int h, QWidget* field, const CHoleChange& change) {
    {
        // Every page is refreshed under one guard before the focus moves or a message appears.
        CUpdating u(*this);
        RefreshHalf(h, field);
        roundPage_->RefreshCompanions(field);
        jga_->Refresh(nullptr);
        fgolf_->Refresh(nullptr);
        whs_->Refresh(nullptr);
        match_->Refresh();
        RefreshBottom();
    }
    // A complete value moves on before the warning is shown, and the focus comes back to where
    // the next key belongs (the next field, or this one while its value may go on), however
    // the message box leaves it: the value typed before the message is kept and the next key
    // is not added to it.
    if (change.moveOn && field && field->hasFocus()) focusNextChild();
    if (change.warnNoCourse) {
        // QPointer clears itself if the widget is deleted while the message box runs. A focus
        // outside the sheet is not restored.
        QPointer<QWidget> next = QApplication::focusWidget();
        if (next && !isAncestorOf(next)) next = nullptr;
        CMessages::Warning(this, QStringLiteral("コースを先に入力して下さい。"));
        if (next && next->isVisible()) next->setFocus(Qt::OtherFocusReason);
    }
}

void CSheet::AfterCourseChange(QWidget* field) {
    // RefreshAllPages takes its own guard before this one. The hole numbers of every page are
    // refreshed after it.
    RefreshAllPages(field);
    CUpdating u(*this);
    for (int s = 0; s < 2; ++s)
        roundPage_->Side(s)->RefreshNumbers();
    for (auto* d : detail_)
        d->RefreshNumbers();
}

void CSheet::AfterHandicapChange(QWidget* field) {
    CUpdating u(*this);
    jga_->Refresh(field);
    fgolf_->Refresh(field);
    whs_->Refresh(field);
}

void CSheet::SetDocumentIndex(int index) {
    // The index is set before the refresh, so the WHS page is refreshed with the new index.
    whs_->SetDocumentIndex(index);
    CUpdating u(*this);
    whs_->Refresh(nullptr);
}

// ---- OK and cancel ---------------------------------------------------------------------------

QWidget* CSheet::FieldWidget(const CSheetCheck& c, int& tab) {
    // tab stays -1 for header fields, which are not on any tab.
    tab = -1;
    const bool detailMode = Mode() == 1;
    switch (c.field) {
    case ESheetField::Year:
        return year_;
    case ESheetField::Month:
        return month_;
    case ESheetField::Day:
        return day_;
    case ESheetField::Course:
        return course_;
    case ESheetField::Green:
        return green_;
    case ESheetField::Tee:
        return tee_;
    case ESheetField::Group:
        return group_[c.index];
    case ESheetField::Name:
        return name_[c.index];
    case ESheetField::HalfName:
    case ESheetField::Par:
    case ESheetField::Strokes: {
        // Hole fields are on their half's detail page or on a side of the round page. The round
        // page has sides 0 and 1 only, so ShowCheckFailure switches to detail mode first when the
        // third half is at fault.
        CSheetSimple* page = detailMode ? detail_[c.half] : roundPage_->Side(c.half);
        tab = detailMode ? c.half : 0;
        return page->FieldFor(c.field, c.index);
    }
    case ESheetField::JgaFront:
    case ESheetField::JgaBack:
        tab = detailMode ? 3 : 1;
        return c.field == ESheetField::JgaFront ? jga_->FrontCombo() : jga_->BackCombo();
    case ESheetField::FgolfFront:
    case ESheetField::FgolfBack:
        tab = detailMode ? 4 : 2;
        return c.field == ESheetField::FgolfFront ? fgolf_->FrontCombo() : fgolf_->BackCombo();
    case ESheetField::None:
        break;
    }
    return nullptr;
}

void CSheet::ShowCheckFailure(const CSheetCheck& c) {
    // The third half has a page of its own only in the layout with one page per half.
    if (c.half == 2 && Mode() == 0 &&
        (c.field == ESheetField::HalfName || c.field == ESheetField::Par ||
         c.field == ESheetField::Strokes))
        SwitchMode();
    int tab = -1;
    QWidget* w = FieldWidget(c, tab);
    // The message comes first; the tab change and the focus follow after it closes.
    CMessages::Show(this, c.plain ? EMsgIcon::Information : EMsgIcon::Warning,
                    QString::fromUtf8(c.message.c_str()));
    if (tab >= 0) SelectTab(tab);
    if (w) {
        // The field takes the focus without opening its list.
        const int drop = app_.Settings().setting.dropAuto;
        // The combos read dropAuto through their pointer when they get the focus, so zeroing it
        // around this single setFocus keeps the list shut. The old value is put back at once.
        app_.Settings().setting.dropAuto = 0;
        w->setFocus(Qt::OtherFocusReason);
        app_.Settings().setting.dropAuto = drop;
        // Selecting the text lets the next key replace the value at fault.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    }
}

void CSheet::accept() {
    // A name typed in the field OK is pressed from is chosen first, as leaving it would.
    TakeTypedChoice(this);
    // The model's checks run before the WHS page's, and the round is finished only when both pass.
    CSheetCheck c = model_->Validate();
    // The pages are refreshed after Validate, whatever its result.
    RefreshAllPages(nullptr);
    if (!c.ok) {
        ShowCheckFailure(c);
        return;
    }
    // On a WHS error, the WHS tab is shown, then the message, and then the field at fault takes
    // the focus with its text selected.
    const CWhsFieldError whs = whs_->Check();
    if (!whs.ok()) {
        SelectTab(tabs_->indexOf(whs_));
        CMessages::Warning(this, QString::fromStdString(WhsFieldMessage(whs)));
        QWidget* field = whs_->Field(whs.field);
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        return;
    }
    model_->Finish();
    // The rating and slope the round is scored with become its own, so that a later re-rating
    // of the course leaves its differential as it is.
    CWhsSheet::Finish(model_->round, app_.Doc().courses);
    QDialog::accept();
}

void CSheet::reject() {
    // Only a modified sheet asks. Any answer other than Yes keeps the sheet open.
    if (model_->modified && CMessages::Show(this, EMsgIcon::Question,
                                            QStringLiteral("入力を取り消します。よろしいですか？"),
                                            EMsgButtons::YesNo) != EMsgAnswer::Yes)
        return;
    QDialog::reject();
}

void CSheet::OnFocusChanged(QWidget*, QWidget* now) {
    // focusChanged fires for focus changes in any window. Only widgets inside this sheet are
    // handled, and only while a main frame exists.
    if (!now || !isAncestorOf(now)) return;
    CMainFrame* frame = app_.MainFrame();
    if (!frame) return;
    QWidget* w = now;
    // A combo's line edit follows its combo.
    if (!w->property("llIme").isValid() && w->parentWidget() &&
        w->parentWidget()->property("llIme").isValid())
        w = w->parentWidget();
    // A widget without the property gives 0, which leaves the input method as it is.
    const int kind = w->property("llIme").toInt();
    if (kind == 1)
        frame->ImeOn(now);
    else if (kind == 2)
        frame->ImeOff(now);
}

} // namespace ll::app
