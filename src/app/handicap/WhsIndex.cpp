/*
 * Shows the WHS handicap index dialog. A history is computed from the document's rounds and
 * courses up to the chosen date, and that one history feeds the summary labels, a table of the
 * rounds newest first, a graph, and the copied and printed texts. The model and the graph hold
 * references to the dialog's history_ and to the document's rounds, so Recompute replaces history_
 * before resetting them. A third tab computes the course and playing handicaps for a course,
 * green, tee and halves taken from the document's course data, using a computed or typed index.
 */
#include "app/handicap/WhsIndex.h"

#include "app/analysis/GraphMarkCursor.h"
#include "app/analysis/GraphPage.h"
#include "app/analysis/GraphPainter.h"
#include "app/handicap/HandicapWidgets.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "app/shell/QtText.h"
#include "app/shell/TextPrint.h"
#include "core/whs/WhsFields.h"
#include "core/whs/WhsGraph.h"
#include "core/whs/WhsTable.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace ll::app {

namespace {

// Builds the QString from the view's exact length, so the view need not be null-terminated.
QString Utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Light blue behind the rounds of the current record, grey text for those that do not count.
const QColor kRecordBackground(0xe3, 0xee, 0xfb);
const QColor kNotCountedText(0x80, 0x80, 0x80);

} // namespace

// ---- the rounds, newest first ---------------------------------------------------------------

class CWhsRoundsModel : public QAbstractTableModel {
  public:
    // Holds references only: the history and the rounds must outlive the model, and rows_ reflects
    // the history only after Reset.
    CWhsRoundsModel(const CWhsHistory& history, const std::vector<CScore>& rounds, QObject* parent)
        : QAbstractTableModel(parent), history_(history), rounds_(rounds) {}

    void Reset() {
        beginResetModel();
        // rows_ holds indexes into history_.rounds in display order; Result maps a table row
        // through it, so row 0 gives the newest round's entry.
        rows_ = WhsRowsNewestFirst(history_);
        endResetModel();
    }
    const CWhsRoundResult& Result(int row) const {
        return history_.rounds[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)])];
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: only the invisible root has rows, so the tree view shows no children.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kWhsColumnCount;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || section < 0 || section >= kWhsColumnCount) return {};
        const CWhsColumnInfo& c = WhsColumns()[static_cast<std::size_t>(section)];
        switch (role) {
        case Qt::DisplayRole:
            return QString::fromUtf8(c.title);
        case Qt::ToolTipRole:
            return QString::fromUtf8(c.longName);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue((c.right ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        default:
            return {};
        }
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Every role reads the same round result; r.round indexes the document's rounds for the
        // cell text, and the flags choose the styling.
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const CWhsRoundResult& r = Result(index.row());
        const CWhsColumnInfo& c = WhsColumns()[static_cast<std::size_t>(index.column())];
        switch (role) {
        case Qt::DisplayRole:
            // The cell text comes as CP932 bytes and is decoded for display.
            return FromSjis(WhsCellText(r, rounds_[static_cast<std::size_t>(r.round)], c.column));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue((c.right ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        case Qt::ForegroundRole:
            if (!r.Counts()) return kNotCountedText;
            return {};
        case Qt::BackgroundRole:
            if (r.inRecord) return kRecordBackground;
            return {};
        case Qt::FontRole:
            // Bold marks the rounds used for the index, and it combines with the record
            // background.
            if (r.used) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::ToolTipRole:
            // The tooltip is chosen in order: a round that does not count shows its reason, then a
            // used round, then a round that is only in the record.
            if (!r.Counts()) return Utf8(WhsReasonText(r.reason));
            if (r.used) return QStringLiteral("ハンディキャップ インデックスに使用");
            if (r.inRecord) return QStringLiteral("最近20スコアの記録内");
            return {};
        default:
            return {};
        }
    }

  private:
    const CWhsHistory& history_;
    const std::vector<CScore>& rounds_;
    std::vector<int> rows_;
};

// ---- the graph ------------------------------------------------------------------------------

class CWhsGraphView : public QWidget {
  public:
    CWhsGraphView(const CWhsHistory& history, const std::vector<CScore>& rounds, QWidget* parent)
        : QWidget(parent), history_(history), rounds_(rounds) {
        setObjectName(QStringLiteral("graph"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(240, 120);
        // Measured once at construction; every rebuild of the graph data reuses these metrics.
        metrics_ = MeasuredGraphMetrics();
    }

    void Reset() {
        // Drops the cached graph so that the next Data call rebuilds it from the new history.
        data_.reset();
        update();
    }
    const CGraphData& Data() {
        // The graph is rebuilt lazily when it is missing or when the widget's size differs from
        // the cached size. cursor_.Keep is given each new data set.
        if (!data_ || data_->width != width() || data_->height != height()) {
            data_ = MakeWhsGraph(history_, rounds_, width(), height(), metrics_);
            cursor_.Keep(*data_);
        }
        return *data_;
    }
    const CGraphMarkCursor& Marks() const { return cursor_; }
    QImage Picture() {
        const CGraphData& d = Data();
        // Renders the same cached data off screen at the device pixel ratio, so the copied picture
        // matches the painted graph.
        return GraphImage(d.width, d.height, devicePixelRatioF(),
                          [&d](QPainter& p) { PaintGraph(p, d); });
    }

  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            // The cursor shows a tip when one applies; otherwise the event is marked ignored but
            // is still reported as handled.
            if (!cursor_.ShowTipAt(static_cast<QHelpEvent*>(event)->pos(), Data())) event->ignore();
            return true;
        }
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        PaintGraph(p, Data());
        // The cursor is drawn only while the view has focus, which is why the focus handlers
        // repaint.
        if (hasFocus()) cursor_.Paint(p, Data());
    }
    void resizeEvent(QResizeEvent* event) override {
        data_.reset();
        QWidget::resizeEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        update();
        QWidget::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        update();
        QWidget::focusOutEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->setImage(Picture());
            return;
        }
        // A modifier other than the keypad one, or a key the cursor does not use, is passed on;
        // only a handled key repaints.
        if (event->modifiers() & ~Qt::KeypadModifier || !cursor_.Key(event->key(), Data())) {
            event->ignore(); // Enter and Escape go on to the dialog
            return;
        }
        update();
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            // A left click moves the cursor, and the press still goes on to the base handler
            // afterwards.
            cursor_.Click(event->position().toPoint(), Data());
            update();
        }
        QWidget::mousePressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        // The menu's two actions copy the picture and save it with WHS.png as the suggested name,
        // both drawn from the current cached data.
        ExecGraphMenu(
            this, event->globalPos(), [this] { QApplication::clipboard()->setImage(Picture()); },
            [this] {
                const CGraphData& d = Data();
                SaveGraphImage(this, QStringLiteral("WHS.png"), d.width, d.height,
                               [&d](QPainter& p) { PaintGraph(p, d); });
            });
    }

  private:
    const CWhsHistory& history_;
    const std::vector<CScore>& rounds_;
    CGraphMetrics metrics_;
    std::optional<CGraphData> data_;
    CGraphMarkCursor cursor_{this};
};

// ---- the dialog -----------------------------------------------------------------------------

namespace {

QLabel* ValueLabel(QWidget* parent, const char* objectName, const QString& accessible) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(objectName));
    l->setAccessibleName(accessible);
    // The value can be selected with the mouse but not edited. The label has no buddy, so
    // assistive tools get the given accessible name.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QComboBox* NamesCombo(QWidget* parent, const char* objectName) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(objectName));
    c->setMinimumContentsLength(12);
    // The combo keeps room for 12 characters and does not widen for long names.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// The newest date of the rounds, or 0.
std::int32_t LastRoundDate(const std::vector<CScore>& rounds) {
    // Date keys are compared as integers here, so the largest key is the newest; an empty list
    // gives 0.
    std::int32_t last = 0;
    for (const CScore& r : rounds)
        last = std::max(last, r.date);
    return last;
}

} // namespace

CWhsIndexDlg::CWhsIndexDlg(CLinksLedgerApp& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("WhsIndexDlg"));
    setWindowTitle(QStringLiteral("ハンディキャップ インデックス"));
    const std::vector<CScore>& rounds = app.Doc().rounds;

    // ---- as of and summary ----
    asOf_ = new QDateEdit(this);
    asOf_->setObjectName(QStringLiteral("asOf"));
    asOf_->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    asOf_->setCalendarPopup(true);
    asOf_->setDateRange(QDate(1900, 1, 1), QDate(2999, 12, 31));
    // Today, or the newest round when one lies later: by default every round is in.
    const CDate today = app.Today();
    QDate start(today.year, today.month, today.day);
    // A round dated later than today moves the start to that round's day, so it falls inside the
    // history by default.
    if (const std::int32_t last = LastRoundDate(rounds);
        last > MakeDateKey(today.year, today.month, today.day))
        start = QDate(DateKeyYear(last), DateKeyMonth(last), DateKeyDay(last));
    asOf_->setDate(start);
    auto* asOfLabel = NewFieldLabel(QStringLiteral("基準日(&D)"), asOf_, this);

    index_ = ValueLabel(this, "index", QStringLiteral("ハンディキャップ インデックス"));
    QFont big = index_->font();
    big.setPointSizeF(big.pointSizeF() * 2.6);
    big.setBold(true);
    index_->setFont(big);
    lowIndex_ = ValueLabel(this, "lowIndex", QStringLiteral("ロー ハンディキャップ インデックス"));
    cap_ = ValueLabel(this, "cap", QStringLiteral("キャップ"));
    scores_ = ValueLabel(this, "scores", QStringLiteral("スコア数"));
    note_ = ValueLabel(this, "note", QStringLiteral("備考"));
    note_->setWordWrap(true);

    auto* indexBox = new QVBoxLayout;
    auto* indexCaption = new QLabel(QStringLiteral("ハンディキャップ インデックス"), this);
    indexBox->addWidget(indexCaption);
    indexBox->addWidget(index_);
    auto* facts = new QFormLayout;
    facts->addRow(QStringLiteral("ロー ハンディキャップ インデックス:"), lowIndex_);
    facts->addRow(QStringLiteral("キャップ:"), cap_);
    facts->addRow(QStringLiteral("スコア数:"), scores_);
    auto* asOfRow = new QHBoxLayout;
    asOfRow->addWidget(asOfLabel);
    asOfRow->addWidget(asOf_);
    asOfRow->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(asOfRow);
    right->addLayout(facts);
    auto* top = new QHBoxLayout;
    top->addLayout(indexBox);
    top->addSpacing(24);
    top->addLayout(right, 1);

    // ---- pages ----
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->setAccessibleName(windowTitle());

    // The model and the graph get the member history_ itself, which Recompute fills before either
    // one is read.
    model_ = new CWhsRoundsModel(history_, rounds, this);
    rounds_ = new QTreeView(tabs_);
    rounds_->setObjectName(QStringLiteral("rounds"));
    rounds_->setAccessibleName(QStringLiteral("ラウンド"));
    rounds_->setRootIsDecorated(false);
    rounds_->setUniformRowHeights(true);
    rounds_->setAllColumnsShowFocus(true);
    rounds_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rounds_->setSelectionMode(QAbstractItemView::SingleSelection);
    rounds_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rounds_->setModel(model_);
    rounds_->header()->setStretchLastSection(true);
    rounds_->header()->setSectionsMovable(false);
    {
        // Widths from the header texts and the widest cells such values take.
        const QFontMetrics fm = rounds_->fontMetrics();
        // One sample per column of the widest text it shows. The last column stretches, so its
        // entry is empty and the loop stops before it.
        const char* const widest[kWhsColumnCount] = {"●",
                                                     "2024/12/31",
                                                     "ＡＡＡＡＡＡＡＡＡＡＡＡ",
                                                     "18",
                                                     "108",
                                                     "72.5",
                                                     "155",
                                                     "72",
                                                     "+1.0",
                                                     "+54",
                                                     "-10.0",
                                                     "-2.0",
                                                     "54.0",
                                                     ""};
        for (int c = 0; c < kWhsColumnCount - 1; ++c) {
            const QString title =
                QString::fromUtf8(WhsColumns()[static_cast<std::size_t>(c)].title);
            // Each section gets the wider of its title and its sample, plus 16 pixels: a 40 px
            // title with a 70 px sample gives 86.
            rounds_->header()->resizeSection(
                c, std::max(fm.horizontalAdvance(title),
                            fm.horizontalAdvance(QString::fromUtf8(widest[c]))) +
                       16);
        }
    }
    tabs_->addTab(rounds_, QStringLiteral("ラウンド(&R)"));

    graph_ = new CWhsGraphView(history_, rounds, tabs_);
    graph_->setAccessibleName(QStringLiteral("インデックスの推移"));
    tabs_->addTab(graph_, QStringLiteral("グラフ(&G)"));

    // ---- course handicap ----
    auto* calc = new QWidget(tabs_);
    calc->setObjectName(QStringLiteral("calculator"));
    course_ = NamesCombo(calc, "course");
    green_ = NamesCombo(calc, "green");
    tee_ = NamesCombo(calc, "tee");
    halfA_ = NamesCombo(calc, "halfA");
    halfB_ = NamesCombo(calc, "halfB");
    calcIndex_ = new QLineEdit(calc);
    calcIndex_->setObjectName(QStringLiteral("calcIndex"));
    calcIndex_->setMaxLength(6);
    if (CMainFrame* frame = app.MainFrame()) frame->ImeOff(calcIndex_);
    auto* full = new QRadioButton(QStringLiteral("100 %(&1)"), calc);
    full->setObjectName(QStringLiteral("allowance100"));
    full->setAccessibleName(QStringLiteral("許容率 100 %"));
    auto* ninetyFive = new QRadioButton(QStringLiteral("95 %(&9)"), calc);
    ninetyFive->setObjectName(QStringLiteral("allowance95"));
    ninetyFive->setAccessibleName(QStringLiteral("許容率 95 %"));
    full->setChecked(true);
    allowance_ = new QButtonGroup(calc);
    // The button ids are the allowance percentages; UpdateCourseHandicap passes checkedId to
    // WhsPlayingHandicap as it is.
    allowance_->addButton(full, 100);
    allowance_->addButton(ninetyFive, 95);
    calcRating_ = ValueLabel(calc, "calcRating", QStringLiteral("コースレート"));
    calcSlope_ = ValueLabel(calc, "calcSlope", QStringLiteral("スロープ"));
    calcPar_ = ValueLabel(calc, "calcPar", QStringLiteral("パー"));
    calcCourseHandicap_ =
        ValueLabel(calc, "courseHandicap", QStringLiteral("コースハンディキャップ"));
    QFont bold = calcCourseHandicap_->font();
    bold.setBold(true);
    calcCourseHandicap_->setFont(bold);
    calcPlaying_ =
        ValueLabel(calc, "playingHandicap", QStringLiteral("プレーイングハンディキャップ"));
    calcMessage_ = ValueLabel(calc, "calcMessage", QStringLiteral("メッセージ"));
    calcMessage_->setWordWrap(true);

    auto* calcGrid = new QGridLayout;
    int row = 0;
    auto field = [&](const QString& label, QWidget* w) {
        calcGrid->addWidget(NewFieldLabel(label, w, calc), row, 0);
        calcGrid->addWidget(w, row, 1);
        ++row;
    };
    field(QStringLiteral("コース(&C)"), course_);
    field(QStringLiteral("グリーン(&N)"), green_);
    field(QStringLiteral("ティーグラウンド(&T)"), tee_);
    field(QStringLiteral("Front9(&F)"), halfA_);
    field(QStringLiteral("Back9(&B)"), halfB_);
    field(QStringLiteral("インデックス(&X)"), calcIndex_);
    auto* allowRow = new QHBoxLayout;
    allowRow->addWidget(full);
    allowRow->addWidget(ninetyFive);
    allowRow->addStretch(1);
    calcGrid->addWidget(new QLabel(QStringLiteral("許容率:"), calc), row, 0);
    calcGrid->addLayout(allowRow, row, 1);
    ++row;
    auto* results = new QFormLayout;
    results->addRow(QStringLiteral("コースレート:"), calcRating_);
    results->addRow(QStringLiteral("スロープ:"), calcSlope_);
    results->addRow(QStringLiteral("パー:"), calcPar_);
    results->addRow(QStringLiteral("コースハンディキャップ:"), calcCourseHandicap_);
    results->addRow(QStringLiteral("プレーイングハンディキャップ:"), calcPlaying_);
    auto* calcLayout = new QHBoxLayout(calc);
    calcLayout->addLayout(calcGrid, 1);
    calcLayout->addSpacing(24);
    auto* resultBox = new QVBoxLayout;
    resultBox->addLayout(results);
    resultBox->addWidget(calcMessage_);
    resultBox->addStretch(1);
    calcLayout->addLayout(resultBox, 1);
    // Scrolled when the window is short (a small screen or large scaling), so that the window
    // always fits the screen with its buttons.
    auto* calcScroll = new QScrollArea(tabs_);
    calcScroll->setObjectName(QStringLiteral("calculatorScroll"));
    calcScroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes no focus itself, so Tab goes straight to the calculator fields.
    calcScroll->setFocusPolicy(Qt::NoFocus);
    calcScroll->setWidgetResizable(true);
    calcScroll->setWidget(calc);
    tabs_->addTab(calcScroll, QStringLiteral("コースハンディキャップ(&H)"));

    // ---- buttons ----
    copy_ = new QPushButton(QStringLiteral("コピー(&O)"), this);
    copy_->setObjectName(QStringLiteral("copy"));
    copy_->setAccessibleName(QStringLiteral("コピー"));
    print_ = new QPushButton(QStringLiteral("印刷(&P)..."), this);
    print_->setObjectName(QStringLiteral("print"));
    print_->setAccessibleName(QStringLiteral("印刷"));
    close_ = new QPushButton(QStringLiteral("閉じる"), this);
    close_->setObjectName(QStringLiteral("close"));
    close_->setAccessibleName(QStringLiteral("閉じる"));
    // Close is the default. Copy and print are not auto-default, so Enter goes to Close even while
    // one of them has focus.
    close_->setDefault(true);
    for (QPushButton* b : {copy_, print_})
        b->setAutoDefault(false);
    connect(copy_, &QPushButton::clicked, this, &CWhsIndexDlg::CopyText);
    connect(print_, &QPushButton::clicked, this, &CWhsIndexDlg::Print);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(print_);
    buttons->addStretch(1);
    buttons->addWidget(close_);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(note_);
    all->addWidget(tabs_, 1);
    all->addLayout(buttons);

    const QList<QWidget*> order = {asOf_,  tabs_,      rounds_, graph_, course_,
                                   green_, tee_,       halfA_,  halfB_, calcIndex_,
                                   full,   ninetyFive, copy_,   print_, close_};
    // Chains each widget to the next, so Tab follows this list across the tabs and the buttons.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // A new date recomputes everything. A new course refills the dependent combos, while the other
    // inputs only redo the calculator.
    connect(asOf_, &QDateEdit::dateChanged, this, [this] { Recompute(); });
    connect(course_, &QComboBox::currentIndexChanged, this, [this] { CourseChosen(); });
    for (QComboBox* c : {green_, tee_, halfA_, halfB_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { UpdateCourseHandicap(); });
    connect(calcIndex_, &QLineEdit::textChanged, this, [this] { UpdateCourseHandicap(); });
    connect(allowance_, &QButtonGroup::idClicked, this, [this] { UpdateCourseHandicap(); });

    // Recompute runs before FillCourses, so calcIndex_ already holds the computed index when
    // CourseChosen first updates the calculator.
    Recompute();
    FillCourses();

    // Wide enough for every column of the table (the note gets room for a short reason), as
    // far as the screen allows.
    const QFontMetrics fm = fontMetrics();
    // Sixteen full-width characters for the stretched last column are added to every sized column,
    // then the frame on both sides, a scroll bar and 8 pixels.
    int tableWidth = fm.horizontalAdvance(QStringLiteral("あ")) * 16;
    for (int c = 0; c < kWhsColumnCount - 1; ++c)
        tableWidth += rounds_->header()->sectionSize(c);
    tableWidth += 2 * rounds_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // The size is capped at 95% of the screen's available area but is never below the layout's
    // minimum hint, so on a very small screen the minimum wins.
    const QSize room = (parent ? parent->screen() : this->screen())->availableSize();
    const QMargins m = layout()->contentsMargins();
    resize(QSize(tableWidth + m.left() + m.right() + 8, fm.height() * 36)
               .boundedTo(room * 0.95)
               .expandedTo(minimumSizeHint()));
    rounds_->setFocus();
    // Selects the first row, the newest round, when there is one.
    if (model_->rowCount() > 0) rounds_->setCurrentIndex(model_->index(0, 0));
}

CWhsIndexDlg::~CWhsIndexDlg() = default;

std::int32_t CWhsIndexDlg::AsOf() const {
    const QDate d = asOf_->date();
    // The as-of date as a date key, the form that ComputeWhsHistory and the text builders take.
    return MakeDateKey(d.year(), d.month(), d.day());
}

void CWhsIndexDlg::Recompute() {
    // The old index is kept to tell whether the calculator field still shows the computed value.
    const std::optional<int> before = history_.handicapIndex;
    // The history is recomputed from scratch over every round and course with the new date. The
    // model and the graph are reset only after history_ is replaced.
    history_ = ComputeWhsHistory(app_.Doc().rounds, app_.Doc().courses, AsOf());
    model_->Reset();
    graph_->Reset();
    FillSummary();
    // The calculator follows the index of the date unless the golfer typed another.
    if (calcIndex_->text().isEmpty() || ParseWhsIndex(calcIndex_->text().toStdString()) == before)
        calcIndex_->setText(Utf8(WhsIndexText(history_.handicapIndex)));
}

void CWhsIndexDlg::FillSummary() {
    const CWhsSummary s = WhsSummary(history_);
    index_->setText(Utf8(s.index));
    lowIndex_->setText(Utf8(s.lowIndex));
    cap_->setText(Utf8(s.cap));
    scores_->setText(Utf8(s.scores));
    note_->setText(Utf8(s.note));
    // The note line is hidden when empty, so it takes no room.
    note_->setVisible(!s.note.empty());
}

QString CWhsIndexDlg::Text() const {
    // The copied text is built as CP932 bytes and decoded; printing uses WhsHistoryPrintText
    // instead.
    return FromSjis(WhsHistoryText(history_, app_.Doc().rounds, AsOf()));
}

void CWhsIndexDlg::CopyText() {
    QApplication::clipboard()->setText(Text());
}

void CWhsIndexDlg::Print() {
    const QFileInfo file(FromNativePath(app_.Doc().PathName()));
    // An unsaved document gives the printout the documents folder from the environment; a saved
    // one gives the folder that holds its file.
    const QString folder =
        app_.Doc().PathName().empty() ? app_.Environment().documents : file.absolutePath();
    CTextPrintout printout(FromSjis(WhsHistoryPrintText(history_, app_.Doc().rounds, AsOf())),
                           QStringLiteral("WHS"), folder);
    PrintPrintout(this, app_, printout);
}

// ---- course handicap ------------------------------------------------------------------------

void CWhsIndexDlg::FillCourses() {
    // Signals are blocked while the list is rebuilt, so CourseChosen runs once, at the end, for
    // the final selection.
    const QSignalBlocker block(course_);
    course_->clear();
    for (const CCourse& c : app_.Doc().courses)
        course_->addItem(FromSjis(c.name));
    // Start on the course of the newest round.
    int start = app_.Doc().courses.empty() ? -1 : 0;
    const std::vector<CScore>& rounds = app_.Doc().rounds;
    // The scan keeps the course of the latest round whose course is in the list. Testing '<'
    // rather than '<=' lets a later round with the same date win. With no match the first course
    // stays, and with no courses the index is -1.
    std::int32_t newest = -1;
    for (const CScore& r : rounds) {
        const std::int32_t key = r.date;
        if (key < newest) continue;
        const int at = FindCourse(app_.Doc().courses, r.course);
        if (at >= 0) {
            start = at;
            newest = key;
        }
    }
    course_->setCurrentIndex(start);
    CourseChosen();
}

void CWhsIndexDlg::CourseChosen() {
    const int c = course_->currentIndex();
    const CCourse* course = c >= 0 ? &app_.Doc().courses[static_cast<std::size_t>(c)] : nullptr;
    // Each combo is refilled with its signals blocked, and select is clamped to the last item.
    // halfB_ gets a leading "none" entry for nine holes, so its default of 2 picks the second half
    // when there are two halves, or clamps to 1 (the only half) when there is one.
    auto fill = [](QComboBox* combo, const auto& entries, bool none, int select) {
        const QSignalBlocker block(combo);
        combo->clear();
        if (none) combo->addItem(QStringLiteral("（なし：9ホール）"));
        for (const auto& e : entries)
            combo->addItem(FromSjis(e.name));
        combo->setCurrentIndex(std::min(select, combo->count() - 1));
    };
    static const std::vector<CCourseGreen> kNoGreens;
    static const std::vector<CCourseTee> kNoTees;
    static const std::vector<CCourseHalf> kNoHalves;
    fill(green_, course ? course->greens : kNoGreens, false, 0);
    fill(tee_, course ? course->tees : kNoTees, false, 0);
    fill(halfA_, course ? course->halves : kNoHalves, false, 0);
    fill(halfB_, course ? course->halves : kNoHalves, true, 2);
    // A rated pair of halves, green and tee when there is one.
    if (course && !course->rates.empty()) {
        const CCourseRate& r = course->rates.front();
        green_->setCurrentIndex(FindGreen(*course, r.green));
        tee_->setCurrentIndex(FindTee(*course, r.tee));
        halfA_->setCurrentIndex(FindHalf(*course, r.halfA));
        halfB_->setCurrentIndex(FindHalf(*course, r.halfB) + 1);
    }
    // Called directly because every refill above ran with its signals blocked.
    UpdateCourseHandicap();
}

void CWhsIndexDlg::UpdateCourseHandicap() {
    // Every result label is cleared first, so an early return leaves only the message.
    for (QLabel* l : {calcRating_, calcSlope_, calcPar_, calcCourseHandicap_, calcPlaying_})
        l->clear();
    const int c = course_->currentIndex();
    if (c < 0) {
        calcMessage_->setText(Utf8(WhsTeeStatusText(EWhsTeeStatus::NoCourse)));
        return;
    }
    const CCourse& course = app_.Doc().courses[static_cast<std::size_t>(c)];
    // An out-of-range index, such as -1 from an empty combo, gives an empty name.
    auto name = [](const auto& entries, int i) {
        return i >= 0 && i < static_cast<int>(entries.size())
                   ? entries[static_cast<std::size_t>(i)].name
                   : std::string();
    };
    std::vector<std::string> halves;
    // halfB_ index 0 is "none", so only indexes above 0 add a second half, shifted back by one
    // into course.halves; index 2 names halves[1].
    if (halfA_->currentIndex() >= 0) halves.push_back(name(course.halves, halfA_->currentIndex()));
    if (halfB_->currentIndex() > 0)
        halves.push_back(name(course.halves, halfB_->currentIndex() - 1));
    // The values are looked up by names from the whole course list, not by the combo indexes.
    const CWhsTeeValues v =
        WhsTeeValues(app_.Doc().courses, course.name, name(course.greens, green_->currentIndex()),
                     name(course.tees, tee_->currentIndex()), halves);
    // Whatever values were found are shown even when the status is not ok; a negative rating or a
    // zero slope or par means none was found.
    if (v.rating >= 0) calcRating_->setText(Utf8(WhsTenthsText(v.rating)));
    if (v.slope > 0) calcSlope_->setText(QString::number(v.slope));
    if (v.par > 0) calcPar_->setText(QString::number(v.par));
    if (!v.ok()) {
        calcMessage_->setText(Utf8(WhsTeeStatusText(v.status)));
        return;
    }
    const std::optional<int> index = ParseWhsIndex(calcIndex_->text().trimmed().toStdString());
    if (!index) {
        calcMessage_->setText(
            calcIndex_->text().trimmed().isEmpty()
                ? QStringLiteral("インデックスを入力して下さい。")
                : QStringLiteral("インデックスは 54.0 から +54.0 までを小数1桁で入力して下さい。"));
        return;
    }
    // Only a parsed index reaches this point. The playing handicap applies the checked allowance
    // id, 100 or 95, to this course handicap.
    const int ch = WhsTeeCourseHandicap(v, *index);
    calcCourseHandicap_->setText(Utf8(WhsCourseHandicapText(ch)));
    calcPlaying_->setText(
        Utf8(WhsCourseHandicapText(WhsPlayingHandicap(ch, allowance_->checkedId()))));
    // A nine-hole combination gets a note that the handicap is for nine holes; otherwise the
    // message is cleared.
    calcMessage_->setText(v.holes == 9 ? QStringLiteral("9ホールのコースハンディキャップです。")
                                       : QString());
}

} // namespace ll::app
