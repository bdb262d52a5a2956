/*
 * Shows the round sheet dialog: editable combos for the course, green, tee, three halves and three
 * companion group and name pairs, all started from the choices kept for this run. The lists are
 * chained. The course text sets the green, tee and half lists through CRoundSheetLists, and each
 * group text sets its name list. Choosing a course also fills the green, tee and halves from the
 * latest round played there. On OK the texts are kept, checked again for CP932, turned into a
 * CRoundSheetChoice and, unless nothing was chosen, written as the sheet computed by CRoundSheet.
 */
#include "app/reports/RoundSheetDlg.h"

#include "app/reports/ReportChoices.h"
#include "app/shell/DialogButtons.h"
#include "app/shell/FileChooser.h"
#include "app/shell/KeyboardRules.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "app/shell/SjisGuard.h"
#include "app/shell/TextViewer.h"
#include "core/reports/RoundSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace ll::app {
namespace {

// The same description|pattern filter form as the result sheet, passed to the chooser after
// fromUtf8.
const char* const kFilter = "Roundﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ(*.*)|*.*||";

QComboBox* Combo(const QString& name, const QString& accessible, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setAccessibleName(accessible);
    c->setEditable(true);
    // NoInsert keeps typed texts out of the item lists, so the lists always hold only dictionary
    // entries.
    c->setInsertPolicy(QComboBox::NoInsert);
    SetUpComboKeys(c); // no completion: the typed text stays what is typed
    c->setMinimumContentsLength(10);
    // Width follows the minimum contents length (10 characters, 24 for the course), not the
    // longest item.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    GuardSjis(c);
    return c;
}

// Replaces the items and selects index (-1: none, with an empty text).
void SetItems(QComboBox* c, const std::vector<std::string>& items, int index) {
    // Signals are blocked while the list is replaced, so listeners of this combo never see the
    // texts in between.
    const QSignalBlocker block(c);
    c->clear();
    for (const auto& s : items)
        c->addItem(FromSjis(s));
    c->setCurrentIndex(index);
    // An editable combo at index -1 can still show a text, so it is emptied explicitly.
    if (index < 0) c->setEditText(QString());
}

std::string Cp932Of(const QComboBox* c) {
    // A text CP932 cannot hold becomes an empty string, so lookups treat it as nothing typed.
    return ToSjis(c->currentText()).value_or(std::string());
}

} // namespace

CRoundSheetDlg::CRoundSheetDlg(CLinksLedgerApp& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("CRoundSheetDlg"));
    setWindowTitle(QStringLiteral("ﾗｳﾝﾄﾞ ｼｰﾄ"));
    const CReportChoices& kept = CReportChoices::Of(app);
    const CGolfDoc& doc = app.Doc();

    auto* grid = new QGridLayout;
    // Each label gets its combo as buddy, so the label's mnemonic moves focus into the combo.
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };

    course_ = Combo(QStringLiteral("course"), QStringLiteral("ｺｰｽ名"), this);
    course_->setMinimumContentsLength(24);
    green_ = Combo(QStringLiteral("green"), QStringLiteral("ｸﾞﾘｰﾝ"), this);
    tee_ = Combo(QStringLiteral("tee"), QStringLiteral("ﾃｨｰ"), this);
    const char* const halfTitles[3] = {"Front 9", "Back 9", "Extra 9"};
    const char* const halfKeys[3] = {"&F", "&B", "&E"};
    for (int i = 0; i < 3; ++i)
        halves_[i] =
            Combo(QStringLiteral("half%1").arg(i + 1), QString::fromLatin1(halfTitles[i]), this);
    for (int i = 0; i < 3; ++i) {
        groups_[i] = Combo(QStringLiteral("group%1").arg(i + 1),
                           QStringLiteral("同伴者%1のｸﾞﾙｰﾌﾟ").arg(i + 1), this);
        names_[i] = Combo(QStringLiteral("name%1").arg(i + 1),
                          QStringLiteral("同伴者%1の名前").arg(i + 1), this);
    }

    grid->addWidget(label(QStringLiteral("ｺｰｽ名(&C)"), course_), 0, 0);
    // The course spans five columns, lining up with the three half combos below.
    grid->addWidget(course_, 0, 1, 1, 5);
    grid->addWidget(label(QStringLiteral("ｸﾞﾘｰﾝ(&G)"), green_), 1, 0);
    grid->addWidget(green_, 1, 1);
    grid->addWidget(label(QStringLiteral("ﾃｨｰ(&T)"), tee_), 1, 2);
    grid->addWidget(tee_, 1, 3);
    for (int i = 0; i < 3; ++i) {
        const QString title = QString::fromLatin1(halfTitles[i]) + QStringLiteral("(") +
                              QString::fromLatin1(halfKeys[i]) + QStringLiteral(")");
        // Each half uses two columns, its label at 0, 2 or 4 and its combo just right of it.
        grid->addWidget(label(title, halves_[i]), 2, i * 2);
        grid->addWidget(halves_[i], 2, i * 2 + 1);
    }
    for (int i = 0; i < 3; ++i) {
        // arg fills both %1 markers with the same number: slot 0 reads "同伴者1(&1)", so the keys 1
        // to 3 reach the three groups.
        grid->addWidget(label(QStringLiteral("同伴者%1(&%1)").arg(i + 1), groups_[i]), 3 + i, 0);
        grid->addWidget(groups_[i], 3 + i, 1);
        grid->addWidget(names_[i], 3 + i, 2, 1, 2);
    }

    otherGroups_ = new QCheckBox(QStringLiteral("他組でのﾗｳﾝﾄﾞも履歴に表示する(&O)"), this);
    otherGroups_->setObjectName(QStringLiteral("otherGroups"));
    otherGroups_->setAccessibleName(QStringLiteral("他組でのﾗｳﾝﾄﾞも履歴に表示する"));
    otherGroups_->setChecked(kept.otherGroups);

    auto* pathLabel = new QLabel(QStringLiteral("出力ファイル(&P)"), this);
    path_ = new QLineEdit(FromNativePath(app.Settings().roundFile), this);
    path_->setObjectName(QStringLiteral("path"));
    path_->setAccessibleName(QStringLiteral("出力ファイル"));
    pathLabel->setBuddy(path_);
    auto* browse = new QPushButton(QStringLiteral("参照(&R)"), this);
    browse->setObjectName(QStringLiteral("browse"));
    browse->setAccessibleName(QStringLiteral("参照"));
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &CRoundSheetDlg::OnBrowse);

    const COkCancel okCancel = MakeOkCancel(this);
    QDialogButtonBox* buttons = okCancel.box;
    QPushButton* ok = okCancel.ok;
    QPushButton* cancel = okCancel.cancel;

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(otherGroups_);
    layout->addLayout(pathRow);
    layout->addWidget(buttons);

    QWidget* order[] = {course_,      green_,    tee_,       halves_[0], halves_[1], halves_[2],
                        groups_[0],   names_[0], groups_[1], names_[1],  groups_[2], names_[2],
                        otherGroups_, path_,     browse,     ok,         cancel};
    // Each widget is chained to the next, giving one tab order from the course to Cancel.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Lists: every course of the dictionary; the greens, tees and halves of the course the
    // text leads to; the companion dictionary's groups and the names of each chosen group.
    {
        const QSignalBlocker block(course_);
        for (const CCourse& c : doc.courses)
            course_->addItem(FromSjis(c.name));
        // An exact, case-sensitive match selects the kept course. A course not in the dictionary
        // gives -1, yet the next line still restores its text.
        const int ci = course_->findText(kept.course, Qt::MatchExactly | Qt::MatchCaseSensitive);
        course_->setCurrentIndex(ci);
        course_->setEditText(kept.course);
    }
    // The kept green, tee and halves are placed before FillCourseLists, which reads them and keeps
    // them selected where the new lists contain them.
    green_->setEditText(kept.green);
    tee_->setEditText(kept.tee);
    for (int i = 0; i < 3; ++i)
        halves_[i]->setEditText(kept.halves[i]);
    FillCourseLists();
    for (int i = 0; i < 3; ++i) {
        {
            const QSignalBlocker block(groups_[i]);
            for (const CMember& m : doc.members)
                groups_[i]->addItem(FromSjis(m.group));
            groups_[i]->setCurrentIndex(
                groups_[i]->findText(kept.groups[i], Qt::MatchExactly | Qt::MatchCaseSensitive));
            groups_[i]->setEditText(kept.groups[i]);
        }
        // FillNames leaves the name empty, so the kept name is restored after it.
        FillNames(i);
        names_[i]->setEditText(kept.names[i]);
        // The signal is connected only after the kept texts are restored, so that setup does not
        // refill the lists. Each lambda captures its own slot number.
        connect(groups_[i], &QComboBox::editTextChanged, this, [this, i] { FillNames(i); });
    }
    // This is connected after setup for the same reason. Any later change to the course text
    // rebuilds the green, tee and half lists.
    connect(course_, &QComboBox::editTextChanged, this, &CRoundSheetDlg::FillCourseLists);
    OnChoice(course_, [this](int) { ProposeFromLatestRound(); });
}

void CRoundSheetDlg::ProposeFromLatestRound() {
    // The lists already follow the chosen course; its latest round picks in them.
    const auto proposal = CRoundSheetProposal::Latest(app_.Doc().rounds, Cp932Of(course_));
    // When no round was played at the course, the fields keep what they hold.
    if (!proposal) return;
    auto choose = [](QComboBox* c, const std::string& text) {
        const QSignalBlocker block(c);
        const QString t = FromSjis(text);
        // A proposed text missing from the list gives index -1, but the text is still shown.
        const int i = c->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
        c->setCurrentIndex(i);
        c->setEditText(t);
    };
    choose(green_, proposal->green);
    choose(tee_, proposal->tee);
    for (int i = 0; i < 3; ++i)
        choose(halves_[i], proposal->halves[static_cast<std::size_t>(i)]);
}

void CRoundSheetDlg::FillCourseLists() {
    // Typed texts stay selected where the new lists hold them.
    const CRoundSheetLists lists = CRoundSheetLists::For(app_.Doc().courses, Cp932Of(course_));
    // These are read before SetItems clears the combos, because clearing also wipes their edit
    // texts.
    const std::string green = Cp932Of(green_), tee = Cp932Of(tee_);
    SetItems(green_, lists.greens, CRoundSheetLists::GreenTeeIndex(lists.greens, green));
    SetItems(tee_, lists.tees, CRoundSheetLists::GreenTeeIndex(lists.tees, tee));
    for (int i = 0; i < 3; ++i) {
        const std::string half = Cp932Of(halves_[i]);
        // The half index also receives the slot number.
        SetItems(halves_[i], lists.halves, CRoundSheetLists::HalfIndex(lists.halves, half, i));
    }
}

void CRoundSheetDlg::FillNames(int slot) {
    const std::string group = Cp932Of(groups_[slot]);
    const MemberList& members = app_.Doc().members;
    // An empty group skips the lookup. Any negative index leaves the name list empty.
    const int g = group.empty() ? -1 : FindGroup(members, group);
    std::vector<std::string> names;
    if (g >= 0) names = members[static_cast<std::size_t>(g)].names;
    // The name is always emptied, so editing a group text discards the name chosen before.
    SetItems(names_[slot], names, -1);
}

void CRoundSheetDlg::OnBrowse() {
    CFileRequest req;
    req.kind = CFileRequest::EKind::Save;
    req.caption = QStringLiteral("名前を付けて保存");
    req.initialPath = ResolveOutputPath(app_, path_->text());
    req.filter = QString::fromUtf8(kFilter);
    req.defaultSuffix = QStringLiteral("txt");
    if (auto chosen = CFileChooser::Choose(this, req)) path_->setText(*chosen);
}

void CRoundSheetDlg::accept() {
    // A course typed in the field OK is pressed from proposes its round first, as leaving it
    // would.
    TakeTypedChoice(this);
    CReportChoices& kept = CReportChoices::Of(app_);
    // The texts are kept before the checks below, so they survive even when OK is refused and the
    // dialog stays open.
    kept.course = course_->currentText();
    kept.green = green_->currentText();
    kept.tee = tee_->currentText();
    for (int i = 0; i < 3; ++i) {
        kept.halves[i] = halves_[i]->currentText();
        kept.groups[i] = groups_[i]->currentText();
        kept.names[i] = names_[i]->currentText();
    }
    kept.otherGroups = otherGroups_->isChecked();
    // The output path is stored even when OK is then refused.
    app_.Settings().roundFile = NativePath(path_->text().trimmed());

    // Texts that reached a field without typing (a paste) are checked once more.
    QComboBox* all[] = {course_,    green_,    tee_,       halves_[0], halves_[1], halves_[2],
                        groups_[0], names_[0], groups_[1], names_[1],  groups_[2], names_[2]};
    // The first combo that fails takes focus and the dialog stays open. Later combos are not
    // checked.
    for (QComboBox* c : all)
        if (!CheckSjis(this, c->currentText())) {
            c->setFocus();
            return;
        }
    CRoundSheetChoice choice;
    choice.course = Cp932Of(course_);
    choice.green = Cp932Of(green_);
    choice.tee = Cp932Of(tee_);
    for (std::size_t i = 0; i < 3; ++i) {
        choice.halves[i] = Cp932Of(halves_[i]);
        choice.groups[i] = Cp932Of(groups_[i]);
        choice.names[i] = Cp932Of(names_[i]);
    }
    choice.otherGroups = otherGroups_->isChecked();
    // An empty choice is refused with a warning and focus goes back to the course.
    if (choice.NothingChosen()) {
        CMessages::Warning(this, QString::fromUtf8(NothingChosenMessage()));
        course_->setFocus();
        return;
    }

    const QString path = ResolveOutputPath(app_, path_->text());
    // Only the computation runs under the wait cursor; the write and its messages come after it is
    // restored.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string text = CRoundSheet::Compute(app_.Doc(), app_.List(), choice).Text();
    QApplication::restoreOverrideCursor();
    if (WriteOutputFile(this, path, text)) written_ = path;
    // written_ stays empty on a failed write, so the caller opens no viewer.
    QDialog::accept(); // closes after a failed write too
}

} // namespace ll::app
