/*
 * Implements one page of the course editor. A page is either a name list (courses, or the greens,
 * halves or tees of the selected course) or a table of full or nine-hole course ratings for that
 * course. Most handlers follow one path: check the selection, warn or confirm through message
 * boxes, open an undo step with owner_.BeginEdit, apply one core edit to the document, refill with
 * the row to select, then owner_.Commit. Dependent pages read the selected course from the owner
 * on each call. Text crosses the widget boundary through ToSjis and FromSjis.
 */
#include "app/dictionaries/EditCoursePage.h"

#include "app/dictionaries/EditCourse.h"
#include "app/dictionaries/EditCourseRate.h"
#include "app/dictionaries/EditStrokeIndex.h"
#include "app/shell/EditString.h"
#include "app/shell/KeyboardRules.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"
#include "app/shell/WaitCursor.h"
#include "core/datafile/GolfDoc.h"
#include "core/dictionaries/CourseDictionary.h"
#include "core/dictionaries/WhsCourseEdit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <span>

namespace ll::app {
namespace {

// Takes the length explicitly, so embedded or missing terminators do not matter.
QString Utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The result is UTF-8, which is the form the dict text helpers take their arguments in.
std::string U8(const QString& s) {
    return s.toStdString();
}

// Any page without a name list of its own falls to Course; callers use the result only on
// name-list pages.
ECourseList ListOf(ECoursePage page) {
    switch (page) {
    case ECoursePage::Green:
        return ECourseList::Green;
    case ECoursePage::Half:
        return ECourseList::Half;
    case ECoursePage::Tee:
        return ECourseList::Tee;
    default:
        return ECourseList::Course;
    }
}

// The undo step of an operation on a page: "コース" + "の削除".
std::string StepName(ECoursePage page, std::string_view suffix) {
    const std::string_view kind = page == ECoursePage::Rate ? std::string_view("コースレート")
                                  : page == ECoursePage::NineRate
                                      ? std::string_view("9ホールのコースレート")
                                      : CourseListKind(ListOf(page));
    return std::string(kind) + std::string(suffix);
}

// The name field of the rounds that a rename in a list rewrites.
std::uint32_t RenamedFields(ECourseList list) {
    // A rename in the greens list rewrites the green field of the rounds, and likewise for halves
    // and tees; the course list rewrites the course name.
    switch (list) {
    case ECourseList::Green:
        return RoundTextBit(ERoundText::Green);
    case ECourseList::Half:
        return RoundTextBit(ERoundText::Half);
    case ECourseList::Tee:
        return RoundTextBit(ERoundText::Tee);
    case ECourseList::Course:
        break;
    }
    return RoundTextBit(ERoundText::Course);
}

// The width is in pixels for a font whose full-width characters are 12 pixels wide; the
// constructor scales it from there.
struct CRateColumn {
    const char* title;
    int width;
    Qt::Alignment align;
};
// The column order must match the order of the texts FillRateRow builds for a full rating.
const CRateColumn kRateColumns[] = {
    {"ｸﾞﾘｰﾝ", 64, Qt::AlignLeft}, {"Front9", 72, Qt::AlignLeft},  {"Back9", 72, Qt::AlignLeft},
    {"ﾃｨｰ", 68, Qt::AlignLeft},   {"ｺｰｽﾚｰﾄ", 56, Qt::AlignRight}, {"ｽﾛｰﾌﾟ", 48, Qt::AlignRight},
};
const CRateColumn kNineColumns[] = {
    {"ｸﾞﾘｰﾝ", 64, Qt::AlignLeft},   {"ﾊｰﾌ", 72, Qt::AlignLeft},    {"ﾃｨｰ", 68, Qt::AlignLeft},
    {"ｺｰｽﾚｰﾄ", 56, Qt::AlignRight}, {"ｽﾛｰﾌﾟ", 48, Qt::AlignRight},
};

QPushButton* MakeButton(QWidget* parent, const QString& text, const char* objectName,
                        const QString& accessible) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setAccessibleName(accessible);
    // Enter on a focused button presses it; elsewhere it reaches the dialog's default button.
    b->setAutoDefault(true);
    return b;
}

} // namespace

CEditCoursePage::CEditCoursePage(CEditCourse& owner, ECoursePage page, QWidget* parent)
    : QWidget(parent), owner_(owner), page_(page) {
    static const char* const kNames[] = {"coursePage", "greenPage", "halfPage",
                                         "teePage",    "ratePage",  "nineRatePage"};
    // The names are indexed by the page's enum value, in the same order as the owner's tab titles.
    setObjectName(QString::fromLatin1(kNames[static_cast<int>(page)]));
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("label"));

    QAbstractItemView* list = nullptr;
    if (IsTable()) {
        const std::span<const CRateColumn> columns =
            IsNine() ? std::span<const CRateColumn>(kNineColumns) : kRateColumns;
        rates_ = new QTreeWidget(this);
        rates_->setRootIsDecorated(false);
        rates_->setUniformRowHeights(true);
        rates_->setAllColumnsShowFocus(true);
        rates_->setSelectionBehavior(QAbstractItemView::SelectRows);
        rates_->setColumnCount(static_cast<int>(columns.size()));
        QStringList titles;
        for (const auto& c : columns)
            titles << QString::fromUtf8(c.title);
        rates_->setHeaderLabels(titles);
        // The column widths are those of a font whose full-width characters are 12 pixels
        // wide; other fonts widen them alike. The list is wide enough to show every column.
        const double scale =
            std::max(1.0, fontMetrics().horizontalAdvance(QStringLiteral("\u3042")) / 12.0);
        int total = 0;
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            const CRateColumn& c = columns[static_cast<std::size_t>(i)];
            const int w = static_cast<int>(c.width * scale) + 8;
            rates_->header()->resizeSection(i, w);
            rates_->headerItem()->setTextAlignment(i, c.align | Qt::AlignVCenter);
            total += w;
        }
        // The minimum width is the sum of the columns, plus both frame edges, a vertical scrollbar
        // and 4 pixels of slack, so no column is hidden when a scrollbar appears.
        rates_->setMinimumWidth(total + 2 * rates_->frameWidth() +
                                style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
        // With stretching off, the last column keeps its computed width instead of taking the
        // leftover space.
        rates_->header()->setStretchLastSection(false);
        rates_->header()->setSectionsMovable(false);
        connect(rates_, &QTreeWidget::itemDoubleClicked, this, [this] { OnModify(); });
        list = rates_;
    } else {
        names_ = new QListWidget(this);
        connect(names_, &QListWidget::itemDoubleClicked, this, [this] { OnModify(); });
        list = names_;
    }
    list->setObjectName(QStringLiteral("list"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets eventFilter turn Enter and Delete on the list into Modify and Delete.
    list->installEventFilter(this);
    FirstArrowSelects(list);
    label_->setBuddy(list);
    // Besides the button states, the signal lets the owner refill the dependent pages when this is
    // the course page.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        UpdateButtons();
        emit selectionChanged();
    });

    add_ = MakeButton(this, QStringLiteral("追加(&A)"), "add", QStringLiteral("追加"));
    modify_ = MakeButton(this, QStringLiteral("修正(&C)"), "modify", QStringLiteral("修正"));
    delete_ = MakeButton(this, QStringLiteral("削除(&D)"), "remove", QStringLiteral("削除"));
    sort_ = MakeButton(this, QStringLiteral("ソート(&S)"), "sort", QStringLiteral("ソート"));
    top_ = MakeButton(this, QStringLiteral("▲"), "moveTop", QStringLiteral("先頭へ移動"));
    up_ = MakeButton(this, QStringLiteral("△"), "moveUp", QStringLiteral("一つ上へ移動"));
    down_ = MakeButton(this, QStringLiteral("▽"), "moveDown", QStringLiteral("一つ下へ移動"));
    top_->setToolTip(top_->accessibleName());
    up_->setToolTip(up_->accessibleName());
    down_->setToolTip(down_->accessibleName());
    connect(add_, &QPushButton::clicked, this, &CEditCoursePage::OnAdd);
    connect(modify_, &QPushButton::clicked, this, &CEditCoursePage::OnModify);
    connect(delete_, &QPushButton::clicked, this, &CEditCoursePage::OnDelete);
    connect(sort_, &QPushButton::clicked, this, &CEditCoursePage::OnSort);
    connect(top_, &QPushButton::clicked, this, [this] { OnMove(dict::EMove::Top); });
    connect(up_, &QPushButton::clicked, this, [this] { OnMove(dict::EMove::Up); });
    connect(down_, &QPushButton::clicked, this, [this] { OnMove(dict::EMove::Down); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add_, modify_, delete_, sort_})
        buttons->addWidget(b);
    buttons->addSpacing(12);
    for (QPushButton* b : {top_, up_, down_})
        buttons->addWidget(b);
    // Only the halves page gets the stroke-index button. On other pages strokeIndex_ stays null,
    // which UpdateButtons and the tab order check for.
    if (page_ == ECoursePage::Half) {
        strokeIndex_ = MakeButton(this, QStringLiteral("ｽﾄﾛｰｸ ｲﾝﾃﾞｯｸｽ(&I)..."), "strokeIndex",
                                  QStringLiteral("ｽﾄﾛｰｸ ｲﾝﾃﾞｯｸｽ"));
        connect(strokeIndex_, &QPushButton::clicked, this, &CEditCoursePage::EditStrokeIndexes);
        buttons->addSpacing(12);
        buttons->addWidget(strokeIndex_);
    }
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addLayout(row, 1);
    // Tab moves from the list down the button column in the order the buttons are shown.
    QList<QWidget*> order = {list, add_, modify_, delete_, sort_, top_, up_, down_};
    if (strokeIndex_) order << strokeIndex_;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QAbstractItemView* CEditCoursePage::List() const {
    return IsTable() ? static_cast<QAbstractItemView*>(rates_) : names_;
}

int CEditCoursePage::Selected() const {
    // Returns the first selected row, or -1 when nothing is selected; single selection means there
    // is at most one.
    const QModelIndexList rows = List()->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CEditCoursePage::Select(int index) {
    QAbstractItemView* list = List();
    const QModelIndex at = list->model()->index(index, 0);
    // An index of -1, or one past the end, is invalid here and just clears the selection.
    if (at.isValid()) {
        list->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        list->scrollTo(at);
    } else {
        list->selectionModel()->clearSelection();
    }
}

void CEditCoursePage::FillRateRow(int row) {
    // A course must be selected: with SelectedCourse at -1 this index would fall outside the
    // courses.
    const CCourse& c = owner_.Doc().courses[static_cast<std::size_t>(owner_.SelectedCourse())];
    QTreeWidgetItem* item = rates_->topLevelItem(row);
    QStringList texts;
    // Starts with the full-rating columns and switches to the nine-hole set below, so the
    // alignments match the texts.
    std::span<const CRateColumn> columns = kRateColumns;
    if (IsNine()) {
        const CCourseNineRate& r = c.nineRates[static_cast<std::size_t>(row)];
        texts = {FromSjis(r.green), FromSjis(r.half), FromSjis(r.tee),
                 QString::fromStdString(FormatCourseRating(r.rating)),
                 QString::fromStdString(SlopeFieldText(r.slope))};
        columns = kNineColumns;
    } else {
        const CCourseRate& r = c.rates[static_cast<std::size_t>(row)];
        texts = {FromSjis(r.green),
                 FromSjis(r.halfA),
                 FromSjis(r.halfB),
                 FromSjis(r.tee),
                 QString::fromStdString(FormatCourseRating(r.rating)),
                 QString::fromStdString(SlopeFieldText(SlopeOfRate(c, r)))};
    }
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        item->setText(i, texts[i]);
        item->setTextAlignment(i, columns[static_cast<std::size_t>(i)].align | Qt::AlignVCenter);
    }
}

void CEditCoursePage::Refill(int select) {
    const CGolfDoc& doc = owner_.Doc();
    const int course = owner_.SelectedCourse();
    // The course page always has its list. Other pages have one only while a course is selected,
    // and otherwise show the no-course text.
    const bool hasCourse = page_ == ECoursePage::Course || course >= 0;
    QAbstractItemView* list = List();
    {
        // Blocking keeps clear and Select from firing per-row selection signals; a single
        // selectionChanged is emitted after the block ends.
        const QSignalBlocker block(list->selectionModel());
        if (IsTable()) {
            rates_->clear();
            if (hasCourse) {
                const CCourse& c = doc.courses[static_cast<std::size_t>(course)];
                const std::size_t rows = IsNine() ? c.nineRates.size() : c.rates.size();
                for (std::size_t i = 0; i < rows; ++i) {
                    rates_->addTopLevelItem(new QTreeWidgetItem(rates_));
                    FillRateRow(static_cast<int>(i));
                }
                // A name longer than its column widens the column rather than being cut.
                const QFontMetrics fm = rates_->fontMetrics();
                for (int col = 0; col < rates_->columnCount(); ++col) {
                    int w = rates_->header()->sectionSize(col);
                    for (int row = 0; row < rates_->topLevelItemCount(); ++row)
                        w = std::max(w, fm.horizontalAdvance(rates_->topLevelItem(row)->text(col)) +
                                            16);
                    rates_->header()->resizeSection(col, w);
                }
            }
        } else {
            names_->clear();
            // On the course page, course may be -1; the list kind chooses which names come back.
            for (const std::string& n : CourseListNames(doc.courses, {ListOf(page_), course}))
                names_->addItem(FromSjis(n));
        }
        Select(select);
    }
    // Counted after the refill, so the label shows the new number of entries.
    const int count = list->model()->rowCount();
    if (page_ == ECoursePage::Course)
        label_->setText(QStringLiteral("コース登録数 : %1").arg(count));
    else if (hasCourse)
        label_->setText(QStringLiteral("【%1】 登録数 : %2")
                            .arg(FromSjis(doc.courses[static_cast<std::size_t>(course)].name))
                            .arg(count));
    else
        label_->setText(Utf8(kCourseNoCourse));
    // The accessible name follows the label, so a screen reader hears the current count and
    // course.
    list->setAccessibleName(label_->text());
    UpdateButtons();
    // Emitted outside the blocker, so even a refill that keeps no selection tells the owner and
    // its dependent pages.
    emit selectionChanged();
}

void CEditCoursePage::UpdateButtons() {
    // Add and sort need only a list to work on; the selection-based buttons need a selected row.
    const bool hasCourse = page_ == ECoursePage::Course || owner_.SelectedCourse() >= 0;
    const bool selected = Selected() >= 0;
    add_->setEnabled(hasCourse);
    sort_->setEnabled(hasCourse);
    for (QPushButton* b : {modify_, delete_, top_, up_, down_})
        b->setEnabled(selected);
    if (strokeIndex_) strokeIndex_->setEnabled(selected);
}

void CEditCoursePage::Warn(const QString& text) {
    CMessages::Warning(this, text);
}

bool CEditCoursePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Any modifier other than the keypad flag leaves the key to normal handling, so Ctrl+Enter
        // is not taken as Modify.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        // Enter with nothing selected is not consumed, so it reaches the dialog's default button,
        // which is Close.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Selected() >= 0) {
            OnModify();
            return true;
        }
        // Delete is taken even with no selection; OnDelete then shows the no-selection warning.
        if (key->key() == Qt::Key_Delete) {
            OnDelete();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the family's operations ----------------------------------------------------------------

void CEditCoursePage::OnAdd() {
    if (IsRate()) {
        AddRate();
        return;
    }
    if (IsNine()) {
        AddNineRate();
        return;
    }
    const CCourseListRef where{ListOf(page_), owner_.SelectedCourse()};
    const dict::CListTexts texts = CourseListTexts(where.list);
    const auto typed =
        CEditString::Ask(this, Utf8(texts.AddCaption()), Utf8(texts.AddPrompt()), QString());
    // A cancelled dialog or an empty entry ends quietly, without any warning.
    if (!typed || typed->isEmpty()) return;
    const auto name = ToSjis(*typed);
    // A null result means the text cannot be converted; CheckSjis reports why to the user.
    if (!name) {
        CheckSjis(this, *typed);
        return;
    }
    // The check runs before any undo step opens, so a rejected name records nothing.
    const CAddCourseEntry op{where, *name};
    switch (op.Check(owner_.Doc())) {
    case ECourseEditStatus::Ok:
        break;
    case ECourseEditStatus::AlreadyExists:
        Warn(Utf8(dict::CListTexts::AlreadyExists(U8(*typed))));
        return;
    case ECourseEditStatus::BlankName:
        Warn(Utf8(texts.BlankName()));
        return;
    // Any other status ends without a message.
    default:
        return;
    }
    CDocEdit edit = owner_.BeginEdit(StepName(page_, step::kAddSuffix));
    const int at = op.Apply(owner_.Doc());
    // The refill comes before Commit, so the new entry is selected and scrolled into view.
    Refill(at);
    owner_.Commit(edit);
}

void CEditCoursePage::OnModify() {
    if (IsRate()) {
        ModifyRate();
        return;
    }
    if (IsNine()) {
        ModifyNineRate();
        return;
    }
    const CCourseListRef where{ListOf(page_), owner_.SelectedCourse()};
    const dict::CListTexts texts = CourseListTexts(where.list);
    const int index = Selected();
    if (index < 0) {
        // With no course selected, the course page shows a plain message, while the other pages
        // show a warning.
        CMessages::Show(this, page_ == ECoursePage::Course ? EMsgIcon::None : EMsgIcon::Warning,
                        Utf8(texts.ModifyNoSelection()));
        return;
    }
    const QString oldName =
        FromSjis(CourseListNames(owner_.Doc().courses, where)[static_cast<std::size_t>(index)]);
    const auto typed =
        CEditString::Ask(this, Utf8(texts.ModifyCaption()), Utf8(texts.ModifyPrompt()), oldName);
    if (!typed || typed->isEmpty()) return;
    const auto name = ToSjis(*typed);
    if (!name) {
        CheckSjis(this, *typed);
        return;
    }
    const CRenameCourseEntry op{where, index, *name};
    switch (op.Check(owner_.Doc())) {
    case ECourseEditStatus::Ok:
        break;
    case ECourseEditStatus::SameName:
        Warn(Utf8(dict::CListTexts::SameName(U8(*typed))));
        return;
    case ECourseEditStatus::BlankName:
        Warn(Utf8(texts.BlankName()));
        return;
    default:
        return;
    }
    if (!CMessages::Ask(this, Utf8(texts.ConfirmRename(U8(oldName), U8(*typed))))) return;

    CRenameCourseEntry::CResult result;
    {
        // The wait cursor lasts for this block only and ends before the closing information box.
        CWaitCursor wait;
        CDocEdit edit = owner_.BeginEdit(StepName(page_, step::kRenameSuffix));
        // This is called before ChangeRounds, while the list still holds the old name, together
        // with the round field that this list's rename rewrites.
        edit.WatchRoundTexts(
            CourseListNames(owner_.Doc().courses, where)[static_cast<std::size_t>(index)],
            RenamedFields(where.list));
        // The rename updates the dictionary and the rounds together, and reports the entry's new
        // position and the number of rounds changed.
        owner_.ChangeRounds([&] { result = op.Apply(owner_.Doc(), owner_.RoundList()); });
        // The renamed entry may have moved, so the selection follows result.index.
        Refill(result.index);
        // The ratings that name a renamed green, half or tee name the new one.
        if (page_ != ECoursePage::Course) owner_.Page(ECoursePage::Rate)->Refill(-1);
        owner_.Commit(edit);
    }
    // When no round used the old name, the user is told that it was not found, not that zero
    // rounds were replaced.
    CMessages::Information(this, Utf8(result.rounds > 0 ? dict::CListTexts::Replaced(result.rounds)
                                                        : dict::CListTexts::NotFound(U8(oldName))));
}

void CEditCoursePage::OnDelete() {
    const int index = Selected();
    const int course = owner_.SelectedCourse();
    // Rating rows are removed by index, with their own texts for the warning and confirmation.
    if (IsTable()) {
        if (index < 0) {
            Warn(Utf8(kRateDeleteNoSelection));
            return;
        }
        if (!CMessages::Ask(this, Utf8(kRateConfirmDelete))) return;
        CDocEdit edit = owner_.BeginEdit(StepName(page_, step::kDeleteSuffix));
        if (IsNine()) {
            // A nine-hole rating needs no separate slope step here.
            CDeleteCourseNineRate{course, index}.Apply(owner_.Doc());
        } else {
            // The slope of the rating goes with it.
            const CCourseRate removed = owner_.Doc()
                                            .courses[static_cast<std::size_t>(course)]
                                            .rates[static_cast<std::size_t>(index)];
            CDeleteCourseRate{course, index}.Apply(owner_.Doc());
            DropRateSlope(owner_.Doc(), course, removed);
        }
        // The selection is cleared after a delete, so no neighbouring row is picked by accident.
        Refill(-1);
        owner_.Commit(edit);
        return;
    } else {
        const CCourseListRef where{ListOf(page_), course};
        if (index < 0) {
            Warn(Utf8(CourseListTexts(where.list).DeleteNoSelection()));
            return;
        }
        const QString name =
            FromSjis(CourseListNames(owner_.Doc().courses, where)[static_cast<std::size_t>(index)]);
        if (!CMessages::Ask(this, Utf8(dict::CListTexts::ConfirmDelete(U8(name))))) return;
        CDocEdit edit = owner_.BeginEdit(StepName(page_, step::kDeleteSuffix));
        CDeleteCourseEntry{where, index}.Apply(owner_.Doc());
        Refill(-1);
        owner_.Commit(edit);
    }
}

void CEditCoursePage::OnMove(dict::EMove move) {
    const int index = Selected();
    const int course = owner_.SelectedCourse();
    if (index < 0) {
        // Table pages and name-list pages use different no-selection texts.
        Warn(IsTable() ? Utf8(kRateMoveNoSelection)
                       : Utf8(CourseListTexts(ListOf(page_)).MoveNoSelection()));
        return;
    }
    CDocEdit edit = owner_.BeginEdit(StepName(page_, step::kMoveSuffix));
    const int to = IsRate() ? CMoveCourseRate{course, index, move}.Apply(owner_.Doc())
                   : IsNine()
                       ? CMoveCourseNineRate{course, index, move}.Apply(owner_.Doc())
                       : CMoveCourseEntry{{ListOf(page_), course}, index, move}.Apply(owner_.Doc());
    // If the entry cannot move, for example Up on the first row, this returns without Commit or a
    // refill.
    if (to == index) return;
    // The selection follows the moved entry to its new row.
    Refill(to);
    owner_.Commit(edit);
}

void CEditCoursePage::OnSort() {
    // Sorting reorders the whole list, so the user is asked first.
    if (!CMessages::Ask(this, Utf8(dict::CListTexts::ConfirmSort()))) return;
    CWaitCursor wait;
    const int course = owner_.SelectedCourse();
    CDocEdit edit = owner_.BeginEdit(StepName(page_, step::kSortSuffix));
    if (IsRate())
        CSortCourseRates{course}.Apply(owner_.Doc());
    else if (IsNine())
        CSortCourseNineRates{course}.Apply(owner_.Doc());
    else
        CSortCourseList{{ListOf(page_), course}}.Apply(owner_.Doc());
    // The selection is cleared because sorted positions no longer match the old row.
    Refill(-1);
    owner_.Commit(edit);
}

// ---- ratings --------------------------------------------------------------------------------

void CEditCoursePage::AddRate() {
    const int course = owner_.SelectedCourse();
    // With no course there is nowhere to add a rating.
    if (course < 0) return;
    // The new-rating dialog starts from an empty rating and a slope of 0.
    CEditCourseRate dlg(owner_.Doc().courses[static_cast<std::size_t>(course)], CCourseRate{}, 0,
                        owner_.Frame(), this);
    if (dlg.exec() != QDialog::Accepted) return;
    const CAddCourseRate op{course, dlg.Rate()};
    // Only a duplicate is refused; Apply's own result is checked below.
    if (op.Check(owner_.Doc()) == ECourseEditStatus::AlreadyExists) {
        Warn(Utf8(kRateAlreadyExists));
        return;
    }
    // The rating and its slope are one step.
    CDocEdit edit = owner_.BeginEdit(StepName(page_, step::kAddSuffix));
    const int at = op.Apply(owner_.Doc());
    // A negative position means nothing was added, so the step is not committed.
    if (at < 0) return;
    // Passes no earlier rating, where ModifyRate passes the one before the change, and stores the
    // entered slope for the new rating's names.
    CSetRateSlope{course, std::nullopt, dlg.Rate(), dlg.Slope()}.Apply(owner_.Doc());
    Refill(at);
    owner_.Commit(edit);
}

void CEditCoursePage::ModifyRate() {
    const int course = owner_.SelectedCourse();
    const int index = Selected();
    if (index < 0 || course < 0) {
        Warn(Utf8(kRateModifyNoSelection));
        return;
    }
    const CCourse& c = owner_.Doc().courses[static_cast<std::size_t>(course)];
    // The old rating is copied because CModifyCourseRate overwrites that row before the slope step
    // uses it.
    const CCourseRate before = c.rates[static_cast<std::size_t>(index)];
    CEditCourseRate dlg(c, before, SlopeOfRate(c, before), owner_.Frame(), this);
    if (dlg.exec() != QDialog::Accepted) return;
    CDocEdit edit = owner_.BeginEdit(StepName(page_, step::kRenameSuffix));
    CModifyCourseRate{course, index, dlg.Rate()}.Apply(owner_.Doc());
    CSetRateSlope{course, before, dlg.Rate(), dlg.Slope()}.Apply(owner_.Doc());
    // Another row may share the names whose slope changed.
    Refill(index);
    owner_.Commit(edit);
}

// ---- nine-hole ratings ----------------------------------------------------------------------

void CEditCoursePage::AddNineRate() {
    const int course = owner_.SelectedCourse();
    if (course < 0) return;
    CEditCourseRate dlg(owner_.Doc().courses[static_cast<std::size_t>(course)], CCourseNineRate{},
                        owner_.Frame(), this);
    if (dlg.exec() != QDialog::Accepted) return;
    // A nine-hole rating keeps its slope in the row itself, since FillRateRow reads r.slope, so
    // adding one takes only a single operation.
    const CAddCourseNineRate op{course, dlg.NineRate()};
    if (op.Check(owner_.Doc()) == ECourseEditStatus::AlreadyExists) {
        Warn(Utf8(kNineRateAlreadyExists));
        return;
    }
    CDocEdit edit = owner_.BeginEdit(StepName(page_, step::kAddSuffix));
    const int at = op.Apply(owner_.Doc());
    if (at < 0) return;
    Refill(at);
    owner_.Commit(edit);
}

void CEditCoursePage::ModifyNineRate() {
    const int course = owner_.SelectedCourse();
    const int index = Selected();
    if (index < 0 || course < 0) {
        Warn(Utf8(kRateModifyNoSelection));
        return;
    }
    const CCourse& c = owner_.Doc().courses[static_cast<std::size_t>(course)];
    CEditCourseRate dlg(c, c.nineRates[static_cast<std::size_t>(index)], owner_.Frame(), this);
    if (dlg.exec() != QDialog::Accepted) return;
    const CModifyCourseNineRate op{course, index, dlg.NineRate()};
    // Unlike ModifyRate, a nine-hole change is checked for duplicates before it is applied.
    if (op.Check(owner_.Doc()) == ECourseEditStatus::AlreadyExists) {
        Warn(Utf8(kNineRateAlreadyExists));
        return;
    }
    CDocEdit edit = owner_.BeginEdit(StepName(page_, step::kRenameSuffix));
    op.Apply(owner_.Doc());
    // Only the edited row is redrawn, since its position and the selection do not change.
    FillRateRow(index);
    owner_.Commit(edit);
}

// ---- stroke indexes -------------------------------------------------------------------------

void CEditCoursePage::EditStrokeIndexes() {
    const int course = owner_.SelectedCourse();
    const int half = Selected();
    // Needs both a course and a selected row; on this page the row is the half whose indexes are
    // edited.
    if (course < 0 || half < 0) return;
    const CCourse& c = owner_.Doc().courses[static_cast<std::size_t>(course)];
    CEditStrokeIndex dlg(c, half, owner_.Frame(), this);
    if (dlg.exec() != QDialog::Accepted) return;
    // The step name is a fixed string, not built by StepName from the page.
    CDocEdit edit = owner_.BeginEdit("ストロークインデックスの修正");
    CSetStrokeIndexes{course, half, dlg.StrokeIndexes()}.Apply(owner_.Doc());
    // No refill follows, because stroke indexes are not shown in the halves list.
    owner_.Commit(edit);
}

} // namespace ll::app
