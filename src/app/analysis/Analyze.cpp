/*
 * A modal dialog that computes and shows one analysis page at a time from the ledger's checked
 * rounds. The item combo and the graph/data tab bar choose the page, which PageChange rebuilds
 * inside the host frame. The period radio buttons and the two month edits choose the set of
 * rounds, which BuildSet recomputes into input_ before the page is rebuilt. input_ belongs to the
 * dialog and every page holds a reference to it, so the page is deleted before the input is
 * cleared. The last item and the custom months are kept at file scope, so the next opening in the
 * same run starts from them.
 */
#include "app/analysis/Analyze.h"

#include "app/analysis/AnalysisPages.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/QtText.h"
#include "app/shell/WindowPrint.h"
#include "core/analysis/AnalysisItems.h"
#include "core/roundlist/RoundList.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

#include <optional>
#include <tuple>
#include <utility>

namespace ll::app {

namespace {

// The item shown last, for the rest of the run.
int g_rememberedItem = 0;
// The months of "期間指定" last used, for the rest of the run.
std::optional<std::pair<CMonth, CMonth>> g_rememberedMonths;

// The day is fixed at 1, so only the year and month carry over. MonthOf reverses this by dropping
// the day.
QDate DateOf(CMonth m) {
    return QDate(m.year, m.month, 1);
}

CMonth MonthOf(const QDate& d) {
    return CMonth{d.year(), d.month()};
}

// Builds a year/month editor with the popup calendar off, so the value is typed or stepped. The
// caller sets its date and connects it.
QDateEdit* MonthEdit(const QString& name, const QString& accessible, QWidget* parent) {
    auto* e = new QDateEdit(parent);
    e->setObjectName(name);
    e->setAccessibleName(accessible);
    e->setDisplayFormat(QStringLiteral("yyyy/MM"));
    e->setDateRange(QDate(1900, 1, 1), QDate(2999, 12, 31));
    e->setCalendarPopup(false);
    return e;
}

// Sets the wait cursor while the object lives and restores it at scope exit, even when
// CreateAnalysisPage throws. Copying is deleted, so each set is paired with exactly one restore.
class CWaitCursor {
  public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

} // namespace

// Lets code outside the dialog read the item that was shown last in this run.
int CAnalyze::RememberedItem() {
    return g_rememberedItem;
}

CAnalyze::CAnalyze(CLinksLedgerApp& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("analyzeDialog"));
    setWindowTitle(QStringLiteral("ﾃﾞｰﾀ分析"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    // The pages read courses through this pointer into the document, so the document must outlive
    // the dialog.
    input_.courses = &app_.Doc().courses;
    input_.dateDir = app_.Settings().setting.dateDir != 0;

    auto* itemLabel = new QLabel(QStringLiteral("分析項目(&T)"), this);
    itemCombo_ = new QComboBox(this);
    itemCombo_->setObjectName(QStringLiteral("itemCombo"));
    itemCombo_->setAccessibleName(QStringLiteral("分析項目"));
    itemCombo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    itemCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    itemCombo_->setMinimumContentsLength(20);
    // Lets the drop-down list every item without scrolling.
    itemCombo_->setMaxVisibleItems(kAnalysisItems);
    itemLabel->setBuddy(itemCombo_);
    // Combo index i is the item number that RebuildPage passes to CreateAnalysisPage, so this
    // order fixes the item numbering.
    for (int i = 0; i < kAnalysisItems; ++i)
        itemCombo_->addItem(FromSjis(AnalysisItemName(i)));

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("pageTabs"));
    tabs_->setAccessibleName(QStringLiteral("表示"));
    // Tab index 0 is the graph and index 1 is the data, matching the EPageKind values that
    // RebuildPage casts to.
    tabs_->addTab(QStringLiteral("ｸﾞﾗﾌ"));
    tabs_->addTab(QStringLiteral("ﾃﾞｰﾀ"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);

    host_ = new QFrame(this);
    host_->setObjectName(QStringLiteral("pageHost"));
    host_->setFrameShape(QFrame::StyledPanel);
    hostLayout_ = new QVBoxLayout(host_);
    hostLayout_->setContentsMargins(4, 4, 4, 4);

    message_ = new QLabel(QStringLiteral("Message"), this);
    message_->setObjectName(QStringLiteral("countMessage"));
    scopes_ = new QButtonGroup(this);
    // This is indexed by the period id, so its order must follow EAnalysisPeriod.
    const char* const scopeNames[kAnalysisPeriods] = {"scopeAll",        "scopeThisYear",
                                                      "scopeLastYear",   "scopeLast12Months",
                                                      "scopeLast3Years", "scopeMonths"};
    auto* scopeRow = new QHBoxLayout;
    for (int i = 0; i < kAnalysisPeriods; ++i) {
        const QString text = QString::fromUtf8(PeriodName(static_cast<EAnalysisPeriod>(i)));
        auto* r = new QRadioButton(text, this);
        r->setObjectName(QString::fromLatin1(scopeNames[i]));
        r->setAccessibleName(text);
        // The button id is the EAnalysisPeriod value, which OnPeriodToggled and SetPeriod read
        // back.
        scopes_->addButton(r, i);
        scopeRow->addWidget(r);
    }
    from_ = MonthEdit(QStringLiteral("fromMonth"), QStringLiteral("期間指定の開始月"), this);
    to_ = MonthEdit(QStringLiteral("toMonth"), QStringLiteral("期間指定の終了月"), this);
    scopeRow->addWidget(from_);
    scopeRow->addWidget(new QLabel(QStringLiteral("～"), this));
    scopeRow->addWidget(to_);
    scopeRow->addStretch(1);
    print_ = new QPushButton(QStringLiteral("印刷(&P)"), this);
    print_->setObjectName(QStringLiteral("printButton"));
    // Auto-default is off, so Enter still triggers the close button, which is the default, rather
    // than printing.
    print_->setAutoDefault(false);
    pdf_ = new QPushButton(QStringLiteral("PDFに保存(&D)..."), this);
    pdf_->setObjectName(QStringLiteral("savePdfButton"));
    pdf_->setAccessibleName(QStringLiteral("PDFに保存"));
    pdf_->setAutoDefault(false);
    close_ = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(itemLabel);
    top->addWidget(itemCombo_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(message_, 1);
    bottom->addSpacing(12);
    bottom->addWidget(print_);
    bottom->addWidget(pdf_);
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs_);
    layout->setSpacing(4);
    layout->addWidget(host_, 1);
    layout->addLayout(scopeRow);
    layout->addLayout(bottom);

    // Ctrl+Tab and Ctrl+PgUp/PgDn switch between the graph and the data tab from anywhere.
    for (QKeySequence key :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}) {
        // The shortcut belongs to the dialog, so it fires wherever the focus is inside it.
        auto* sc = new QShortcut(key, this);
        connect(sc, &QShortcut::activated, this,
                [this] { tabs_->setCurrentIndex(1 - tabs_->currentIndex()); });
    }

    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(print_, &QPushButton::clicked, this, &CAnalyze::Print);
    connect(pdf_, &QPushButton::clicked, this, &CAnalyze::SavePdf);
    // However a button gets checked (mouse, keys, the accessibility interface), the page follows.
    connect(scopes_, &QButtonGroup::idToggled, this, &CAnalyze::OnPeriodToggled);

    // Open: the whole set, the count message, then the remembered item on the graph tab.
    {
        // Blocking here keeps OnPeriodToggled from building the set and a page before the months
        // and item are set. BuildSet is called directly below.
        const QSignalBlocker block(scopes_);
        scopes_->button(0)->setChecked(true);
    }
    BuildSet();
    // "期間指定" starts from the months last used, else from the months of the whole set.
    CMonth from{app_.Today().year, app_.Today().month}, to = from;
    if (g_rememberedMonths) {
        std::tie(from, to) = *g_rememberedMonths;
    } else if (!input_.rounds.empty()) {
        // The first and last rounds of the set give the start and end months.
        const int first = input_.rounds.front()->date, last = input_.rounds.back()->date;
        from = {DateKeyYear(first), DateKeyMonth(first)};
        to = {DateKeyYear(last), DateKeyMonth(last)};
    }
    from_->setDate(DateOf(from));
    to_->setDate(DateOf(to));
    // The edits start disabled because the period starts at button 0. OnPeriodToggled enables them
    // only for the months period.
    from_->setEnabled(false);
    to_->setEnabled(false);
    // These are connected after the dates are set, so setting them does not overwrite the
    // remembered months.
    connect(from_, &QDateEdit::dateChanged, this, &CAnalyze::OnMonthsEdited);
    connect(to_, &QDateEdit::dateChanged, this, &CAnalyze::OnMonthsEdited);
    // The message compares the list size with the number of rounds in the set. It is set only
    // here, so it is not updated when the period changes.
    message_->setText(
        FromSjis(AnalysisCountMessage(app_.List().Size(), static_cast<int>(input_.rounds.size()))));
    // This is set before the signal is connected, so the page is built once by the explicit call
    // below.
    itemCombo_->setCurrentIndex(g_rememberedItem);
    tabs_->setCurrentIndex(0);
    PageChange();
    // Connected only now, so the setup above triggers no rebuilds.
    connect(itemCombo_, &QComboBox::currentIndexChanged, this, &CAnalyze::PageChange);
    connect(tabs_, &QTabBar::currentChanged, this, &CAnalyze::PageChange);
    itemCombo_->setFocus();
}

// The page holds a reference to input_, so it is deleted here. Otherwise Qt would delete it with
// host_ only after input_ had already been destroyed.
CAnalyze::~CAnalyze() {
    delete page_;
    page_ = nullptr;
    input_.rounds.clear();
    input_.otherYear.clear();
}

// Starting size of 800 by 600 pixels. The dialog can be resized and maximized.
QSize CAnalyze::sizeHint() const {
    return {800, 600};
}

// Rebuilds input_ from the current period: the checked rounds of the scope, the other-year rounds,
// and then an optional month range that narrows the rounds.
void CAnalyze::BuildSet() {
    const int scope = PeriodScope(period_);
    input_.scope = scope;
    input_.rounds = CollectCheckedRounds(app_.Doc(), app_.List(), scope, app_.CurrentYear());
    input_.otherYear = OtherYearRounds(app_.Doc().rounds, scope, app_.CurrentYear());
    input_.period =
        PeriodRange(period_, app_.Today(), MonthOf(from_->date()), MonthOf(to_->date()));
    // When PeriodRange gives no range, the rounds stay as collected.
    if (input_.period) input_.rounds = WithinRange(input_.rounds, *input_.period);
}

// The new page is built before the old one is deleted, so a throw from the factory leaves the old
// page in place.
void CAnalyze::RebuildPage() {
    CWaitCursor wait;
    std::unique_ptr<CAnalysisPage> made =
        CreateAnalysisPage(static_cast<EPageKind>(kind_), item_, input_);
    // Ownership passes to Qt, because host_ becomes the page's parent.
    CAnalysisPage* page = made.release();
    page->setParent(host_);
    // This is checked before the old page is deleted, because the focused widget may be inside it.
    const bool hadFocus = page_ && page_->isAncestorOf(QApplication::focusWidget());
    delete page_;
    page_ = page;
    hostLayout_->addWidget(page_);
    // Tab order: the tabs, the page's controls in their order, then the scope buttons.
    QList<QWidget*> chain{page_};
    // The search is recursive and in creation order, and that order becomes the tab order inside
    // the page.
    const QList<QWidget*> children = page_->findChildren<QWidget*>();
    if (!children.isEmpty()) {
        chain.clear();
        for (QWidget* w : children)
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !w->isWindow() &&
                w->isVisibleTo(page_))
                chain << w;
        // When the page has no focusable child, the page itself is the only stop.
        if (chain.isEmpty()) chain << page_;
    }
    QWidget* prev = tabs_;
    for (QWidget* w : chain) {
        setTabOrder(prev, w);
        prev = w;
    }
    // The chain goes on from the page to the first scope button.
    setTabOrder(prev, scopes_->button(0));
    page_->show();
    // Focus moves to the new page only when the old page had it, so the combo or the tabs keep
    // focus otherwise.
    if (hadFocus) page_->setFocus();
}

void CAnalyze::PageChange() {
    const int item = itemCombo_->currentIndex();
    const int kind = tabs_->currentIndex();
    // A combo or tab bar with no current entry reports -1, and nothing is built in that case.
    if (item < 0 || kind < 0) return;
    // page_ is null at first, so the first call always builds, whatever the starting values of
    // item_ and kind_.
    if (item == item_ && kind == kind_ && page_) return;
    item_ = item;
    kind_ = kind;
    RebuildPage();
    // The item is remembered only after the rebuild succeeds.
    g_rememberedItem = item;
}

// Each setter reaches PageChange through its signal, so changing both the item and the kind can
// rebuild twice.
void CAnalyze::ShowItem(int item, int kind) {
    itemCombo_->setCurrentIndex(item);
    tabs_->setCurrentIndex(kind);
}

void CAnalyze::SetScope(int scope) {
    SetPeriod(static_cast<EAnalysisPeriod>(scope));
}

void CAnalyze::SetPeriod(EAnalysisPeriod period) {
    // button() gives null for an id outside the group, so such a period does nothing. Checking a
    // button that is already checked emits no toggle, so nothing is rebuilt.
    if (QAbstractButton* b = scopes_->button(static_cast<int>(period))) b->setChecked(true);
}

void CAnalyze::SetMonths(CMonth from, CMonth to) {
    {
        // Both edits change silently, so OnMonthsEdited runs once with the finished pair instead
        // of twice with a half-updated one.
        const QSignalBlocker blockFrom(from_), blockTo(to_);
        from_->setDate(DateOf(from));
        to_->setDate(DateOf(to));
    }
    OnMonthsEdited();
}

void CAnalyze::OnPeriodToggled(int id, bool checked) {
    // idToggled also fires for the button that gets unchecked, and only the newly checked button
    // goes on.
    if (!checked || id < 0 || id >= kAnalysisPeriods) return;
    period_ = static_cast<EAnalysisPeriod>(id);
    const bool months = period_ == EAnalysisPeriod::Months;
    from_->setEnabled(months);
    to_->setEnabled(months);
    // Choosing the months period records the months shown, even if they were not edited.
    if (months) g_rememberedMonths = {MonthOf(from_->date()), MonthOf(to_->date())};
    BuildSet();
    RebuildPage();
}

void CAnalyze::OnMonthsEdited() {
    // The months are recorded even when the period is not the months period, so a later opening
    // starts from them.
    g_rememberedMonths = {MonthOf(from_->date()), MonthOf(to_->date())};
    if (period_ != EAnalysisPeriod::Months) return;
    BuildSet();
    RebuildPage();
}

QString CAnalyze::PrintSubject() const {
    // The item's title without its explanation in brackets, and the tab shown.
    QString title = itemCombo_->currentText();
    const qsizetype note = title.indexOf(QStringLiteral("　（"));
    if (note > 0) title.truncate(note);
    return title.trimmed() + QLatin1Char('-') + tabs_->tabText(tabs_->currentIndex());
}

// The whole dialog is printed under the subject built from the item and the tab.
void CAnalyze::Print() {
    PrintWindow(this, app_, PrintSubject());
}

// Same as Print, but the output goes to a PDF file.
void CAnalyze::SavePdf() {
    SaveWindowAsPdf(this, app_, PrintSubject());
}

} // namespace ll::app
