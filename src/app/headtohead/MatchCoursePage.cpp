/*
 * Shows one opponent's records as a table model over a CMatchCourse. Controls pick the opponent's
 * group and name, whether other groups count, and gross or net judging. A change of group, name or
 * the other-groups box rebuilds the CMatchCourse from the shared rounds and resets the model.
 * Switching the judging mode only recolours the rows. The quiet_ flag mutes the text-change
 * handlers while the page fills its own combos, so SetOpponent rebuilds the table once, at the
 * end. A double-click on a record row emits the round-list row of that round.
 */
#include "app/headtohead/MatchCoursePage.h"

#include "app/headtohead/MatchTable.h"
#include "app/shell/KeyboardRules.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ll::app {

// ---- model ------------------------------------------------------------------------------------

int CMatchCourseModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : course_.RowCount();
}

int CMatchCourseModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : CMatchCourse::kColumnCount;
}

QVariant CMatchCourseModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return FromSjis(course_.CellText(row, index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(MatchAlignment(CMatchCourse::Columns()[index.column()].align));
    case Qt::BackgroundRole: {
        // The colour depends on the current judging kind. An invalid colour means no result
        // colour, and the empty QVariant leaves the view's own background.
        const QColor back = MatchBackground(course_.Color(row, kind_));
        return back.isValid() ? QVariant(back) : QVariant();
    }
    case Qt::ForegroundRole: {
        // On a result colour the text colour is chosen against it, so a dark desktop theme
        // (light text by default) stays readable.
        const QColor back = MatchBackground(course_.Color(row, kind_));
        return back.isValid() ? QVariant(TextColorOn(back)) : QVariant();
    }
    case Qt::FontRole:
        // A row with no record data behind it is drawn bold. This is the row a double-click
        // ignores.
        if (course_.Data(row) == nullptr) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant CMatchCourseModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and out-of-range sections get nothing, so row numbers are not shown.
    if (orientation != Qt::Horizontal || section < 0 || section >= CMatchCourse::kColumnCount)
        return {};
    const CMatchColumn& c = CMatchCourse::Columns()[section];
    if (role == Qt::DisplayRole) return FromSjis(c.title);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(MatchAlignment(c.align));
    return {};
}

void CMatchCourseModel::SetCourse(CMatchCourse course) {
    // The row count can change, so the model is reset rather than sending dataChanged.
    beginResetModel();
    course_ = std::move(course);
    endResetModel();
}

void CMatchCourseModel::SetKind(int kind) {
    // Same kind: nothing is emitted. Otherwise only the colour roles are refreshed, because the
    // text does not depend on the kind.
    if (kind == kind_) return;
    kind_ = kind;
    // With no rows, index(-1, …) would be invalid, so the signal is skipped.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

void CMatchCourseModel::Sort(int column) {
    // Sorting reorders rows, so the model is reset and views drop their stale indexes. The course
    // itself remembers the column and direction.
    beginResetModel();
    course_.SortByColumn(column);
    endResetModel();
}

// ---- page -------------------------------------------------------------------------------------

namespace {

QLabel* Legend(const QString& text, EMatchColor color, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    // 24 pixels are added to the text width so the boxed legend has room around its text.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(text) + 24);
    QPalette p = l->palette();
    const QColor back = MatchBackground(color);
    p.setColor(QPalette::Window, back);
    // The legend uses the same text-on-colour rule as the table cells, so it matches the rows it
    // explains.
    p.setColor(QPalette::WindowText, TextColorOn(back));
    l->setPalette(p);
    return l;
}

QComboBox* EditableCombo(const char* name, const QString& accessible, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setAccessibleName(accessible);
    c->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    SetUpComboKeys(c); // the typed text is the opponent, never a completion of it
    c->setMinimumContentsLength(12);
    GuardSjis(c);
    return c;
}

} // namespace

CMatchCoursePage::CMatchCoursePage(const MemberList& members, const CMatchRounds& rounds,
                                   QWidget* parent)
    : QWidget(parent), members_(members), rounds_(rounds) {
    setObjectName(QStringLiteral("CMatchCourse"));

    auto* groupLabel = new QLabel(QStringLiteral("ｸﾞﾙｰﾌﾟ(&G)"), this);
    group_ = EditableCombo("group", QStringLiteral("ｸﾞﾙｰﾌﾟ"), this);
    groupLabel->setBuddy(group_);
    auto* nameLabel = new QLabel(QStringLiteral("名前(&N)"), this);
    name_ = EditableCombo("name", QStringLiteral("名前"), this);
    nameLabel->setBuddy(name_);
    otherGroups_ = new QCheckBox(QStringLiteral("他組(&A)"), this);
    otherGroups_->setObjectName(QStringLiteral("otherGroups"));
    otherGroups_->setAccessibleName(QStringLiteral("他組"));
    // The page starts with other groups included and gross judging.
    otherGroups_->setChecked(true);
    gross_ = new QRadioButton(QStringLiteral("グロススコアで判定(&G)"), this);
    gross_->setObjectName(QStringLiteral("gross"));
    gross_->setAccessibleName(QStringLiteral("グロススコアで判定"));
    gross_->setChecked(true);
    net_ = new QRadioButton(QStringLiteral("ネットスコアで判定(&N)"), this);
    net_->setObjectName(QStringLiteral("net"));
    net_->setAccessibleName(QStringLiteral("ネットスコアで判定"));
    auto* mode = new QButtonGroup(this);
    mode->addButton(gross_);
    mode->addButton(net_);
    SelectWithArrows(mode);
    QLabel* win = Legend(QStringLiteral("勝ち"), EMatchColor::Win, "winLegend", this);
    QLabel* loss = Legend(QStringLiteral("負け"), EMatchColor::Loss, "lossLegend", this);

    model_ = new CMatchCourseModel(this);
    table_ = new CMatchTable(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setAccessibleName(QStringLiteral("詳細"));
    table_->setModel(model_);
    table_->SetColumnWidths(CMatchCourse::Columns());
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* top = new QGridLayout;
    top->addWidget(groupLabel, 0, 0);
    top->addWidget(group_, 0, 1);
    top->addWidget(nameLabel, 0, 2);
    top->addWidget(name_, 0, 3);
    top->addWidget(otherGroups_, 0, 4);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(3, 1);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(gross_);
    modeRow->addWidget(net_);
    modeRow->addStretch(1);
    modeRow->addWidget(win);
    modeRow->addWidget(loss);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(modeRow);
    layout->addWidget(table_, 1);
    layout->addWidget(summary_);

    setTabOrder(group_, name_);
    setTabOrder(name_, otherGroups_);
    setTabOrder(otherGroups_, gross_);
    setTabOrder(gross_, net_);
    setTabOrder(net_, table_);

    // The group list is filled before any signal is connected, so these calls and the clearing
    // below trigger no refill.
    for (const CMember& m : members_)
        group_->addItem(FromSjis(m.group));
    group_->setCurrentIndex(-1);
    group_->setEditText(QString());

    // A new group text refills the name list, which empties the name field with quiet_ set, then
    // rebuilds the table once.
    connect(group_, &QComboBox::editTextChanged, this, [this] {
        if (quiet_) return;
        FillNames();
        Refill();
    });
    connect(name_, &QComboBox::editTextChanged, this, [this] {
        if (!quiet_) Refill();
    });
    // Including or excluding other groups changes which records exist, so the whole course is
    // rebuilt.
    connect(otherGroups_, &QCheckBox::toggled, this, [this] { Refill(); });
    // In the exclusive group, gross_ toggles on every switch between the two buttons, so this one
    // handler covers both. The kind only recolours the rows.
    connect(gross_, &QRadioButton::toggled, this, [this] { model_->SetKind(Kind()); });
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CMatchCoursePage::OnHeaderClicked);
    connect(table_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!index.isValid()) return;
        // The row with no data behind it ignores a double-click.
        if (const auto* d = model_->Course().Data(index.row())) emit roundChosen(d->listRow);
    });
}

int CMatchCoursePage::Kind() const {
    return net_->isChecked() ? kJudgeNet : kJudgeGross;
}

void CMatchCoursePage::FillNames() {
    // The names of the group the text names exactly; the name field starts empty.
    const bool wasQuiet = quiet_;
    quiet_ = true;
    name_->clear();
    // An unencodable group text, or one matching no group exactly (FindGroup gives -1), leaves the
    // name list empty.
    if (auto group = ToSjis(group_->currentText())) {
        const int g = FindGroup(members_, *group);
        if (g >= 0)
            for (const auto& n : members_[static_cast<std::size_t>(g)].names)
                name_->addItem(FromSjis(n));
    }
    name_->setCurrentIndex(-1);
    name_->setEditText(QString());
    quiet_ = wasQuiet;
}

void CMatchCoursePage::SetOpponent(const std::string& group, const std::string& name) {
    quiet_ = true;
    const QString g = FromSjis(group);
    const int gi = group_->findText(g, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An exact, case-sensitive match is selected when present. The edit text is set either way, so
    // an opponent missing from the member list still stands as given.
    if (gi >= 0) group_->setCurrentIndex(gi);
    group_->setEditText(g);
    FillNames();
    const QString n = FromSjis(name);
    const int ni = name_->findText(n, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (ni >= 0) name_->setCurrentIndex(ni);
    name_->setEditText(n);
    // quiet_ is cleared, not restored, and one Refill covers the group and name set above.
    quiet_ = false;
    Refill();
}

void CMatchCoursePage::Refill() {
    // A text CP932 cannot hold names nobody: the table stays empty.
    const auto group = ToSjis(group_->currentText());
    const auto name = ToSjis(name_->currentText());
    CMatchCourse course;
    // Without both texts encodable, the course stays default-constructed, and its summary line is
    // what is shown.
    if (group && name) course = CMatchCourse(rounds_, *group, *name, otherGroups_->isChecked());
    // The kind is set before the new course arrives, so the reset rows are coloured in the current
    // mode.
    model_->SetKind(Kind());
    model_->SetCourse(std::move(course));
    // A freshly built course is shown unsorted, so the header's sort indicator is cleared.
    table_->ShowSortColumn(-1, false);
    summary_->setText(FromSjis(model_->Course().SummaryLine()));
}

void CMatchCoursePage::OnHeaderClicked(int column) {
    model_->Sort(column);
    // The column and direction are read back from the course after sorting, because the course
    // decides them, not the clicked section alone.
    table_->ShowSortColumn(model_->Course().SortColumn(), model_->Course().SortsDown());
}

} // namespace ll::app
