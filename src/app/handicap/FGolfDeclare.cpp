/*
 * Shows the rounds a first or revised FGOLF declaration covers, lets the user shorten each round's
 * course and attester name, and writes the declaration file. Both constructors fill rounds_ and
 * call Build, which lays out one row per proposed round and keeps its two edits in courses_ and
 * attesters_ in row order for EditedRows. accept writes the file first and only then stores the
 * declaration's values in the document under one undo step.
 */
#include "app/handicap/FGolfDeclare.h"

#include "app/handicap/HandicapWidgets.h"
#include "app/handicap/OpenWritten.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/QtText.h"
#include "app/shell/TextViewer.h"

#include <QDialogButtonBox>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>

namespace ll::app {

namespace {
// Byte limits handed to NewSjisEdit for the course and attester edits.
constexpr int kCourseBytes = 18;
constexpr int kAttesterBytes = 12;
} // namespace

CFGolfDeclare::CFGolfDeclare(CLinksLedgerApp& app, CFgolfFirstResult first, QWidget* parent)
    : QDialog(parent), app_(app), first_(true), firstResult_(std::move(first)) {
    setObjectName(QStringLiteral("CFGolfFirst"));
    setWindowTitle(QStringLiteral("FGOLF 初回申告"));
    // Points into firstResult_'s vector, a member of this dialog, so the rows refer to the
    // result's own copies of the rounds.
    for (const CScore& r : firstResult_.declaredRounds)
        rounds_.push_back(&r);
    Build(rounds_);
}

CFGolfDeclare::CFGolfDeclare(CLinksLedgerApp& app, CFgolfRevisedResult revised, QWidget* parent)
    : QDialog(parent), app_(app), first_(false), revisedResult_(std::move(revised)) {
    setObjectName(QStringLiteral("CFGolfRevised"));
    setWindowTitle(QStringLiteral("FGOLF 改定申告"));
    // The revised result already lists its rounds as pointers; they are used as given.
    rounds_ = revisedResult_.slotRounds;
    Build(rounds_);
}

void CFGolfDeclare::Build(const std::vector<const CScore*>& rounds) {
    const QString courseHeading = QStringLiteral("ｺｰｽ名（全角7文字まで）");
    const QString attesterHeading = QStringLiteral("ｱﾃｽﾄ（全角5文字まで）");
    auto* grid = new QGridLayout;
    // Each round with its date and differential, so that rounds on one course can be told
    // apart; the revised declaration marks the five it counts.
    grid->addWidget(new QLabel(QStringLiteral("ﾗｳﾝﾄﾞ日"), this), 0, 1);
    // Columns: 0 row number, 1 date, 2 full course name, 3 course edit, 4 differential, 5 full
    // attester name, 6 attester edit; row 0 holds headings and round k sits on row k.
    grid->addWidget(new QLabel(courseHeading, this), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("ﾃﾞｨﾌｧﾚﾝｼｬﾙ"), this), 0, 4);
    grid->addWidget(new QLabel(attesterHeading, this), 0, 6);

    // The proposed rows supply each round's starting short course and attester names.
    const std::vector<CDeclarationRow> proposed = DefaultDeclarationRows(rounds);
    for (std::size_t i = 0; i < proposed.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const int row = k;
        const CScore& round = *proposed[i].round;
        auto* number = new QLabel(QString::number(k), this);
        auto* date = new QLabel(FromSjis(DeclarationDateText(round)), this);
        date->setObjectName(QStringLiteral("date%1").arg(k));
        QString diffText = FromSjis(DeclarationDifferentialText(round));
        // In the revised declaration, the counted flag at the same position marks a round used in
        // the calculation; a shorter counted list leaves later rows unmarked.
        if (!first_ && i < revisedResult_.counted.size() && revisedResult_.counted[i])
            diffText += QStringLiteral(" *");
        auto* differential = new QLabel(diffText, this);
        differential->setObjectName(QStringLiteral("differential%1").arg(k));
        differential->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* fullCourse = new QLabel(FromSjis(round.course), this);
        fullCourse->setObjectName(QStringLiteral("fullCourse%1").arg(k));
        fullCourse->setMinimumWidth(200);
        auto* course = NewSjisEdit(this, "", kCourseBytes);
        course->setObjectName(QStringLiteral("course%1").arg(k));
        course->setText(FromSjis(proposed[i].course));
        course->setAccessibleName(QStringLiteral("%1 %2").arg(courseHeading).arg(k));
        // Screen readers hear the date, full course name and differential with the course edit, so
        // rows on one course can be told apart.
        course->setAccessibleDescription(QStringLiteral("%1 %2 ﾃﾞｨﾌｧﾚﾝｼｬﾙ %3")
                                             .arg(date->text(), FromSjis(round.course), diffText));
        // The attester offered is the name in the round's first companion entry.
        auto* fullAttester = new QLabel(FromSjis(round.matches[0].name), this);
        fullAttester->setObjectName(QStringLiteral("fullAttester%1").arg(k));
        fullAttester->setMinimumWidth(120);
        auto* attester = NewSjisEdit(this, "", kAttesterBytes);
        attester->setObjectName(QStringLiteral("attester%1").arg(k));
        attester->setText(FromSjis(proposed[i].attester));
        attester->setAccessibleName(QStringLiteral("%1 %2").arg(attesterHeading).arg(k));
        attester->setAccessibleDescription(FromSjis(round.matches[0].name));
        // Course edits are eight "漢" wide and attester edits six, e.g. a 14-pixel glyph gives 112
        // and 84 pixels.
        const int width = fontMetrics().horizontalAdvance(QStringLiteral("漢")) * 8;
        course->setMinimumWidth(width);
        attester->setMinimumWidth(width * 6 / 8);
        grid->addWidget(number, row, 0);
        grid->addWidget(date, row, 1);
        grid->addWidget(fullCourse, row, 2);
        grid->addWidget(course, row, 3);
        grid->addWidget(differential, row, 4);
        grid->addWidget(fullAttester, row, 5);
        grid->addWidget(attester, row, 6);
        courses_.push_back(course);
        attesters_.push_back(attester);
    }

    // The handicap the declaration gives, before anything is written.
    auto* result =
        new QLabel(FromSjis(first_ ? FgolfFirstResultText(firstResult_)
                                   : FgolfRevisedResultText(revisedResult_, app_.Doc().fgolf)),
                   this);
    result->setObjectName(QStringLiteral("result"));
    result->setWordWrap(true);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);

    file_ = new CHandicapFileRow(app_, FromNativePath(app_.Settings().fgolfFile), this);
    auto* fileLine = new QHBoxLayout;
    fileLine->addWidget(NewFieldLabel(QStringLiteral("ファイル名(&F)"), file_->Edit(), this));
    fileLine->addWidget(file_, 1);

    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    if (!first_) all->addWidget(new QLabel(QStringLiteral("* 計算に使う５ラウンド"), this));
    all->addWidget(result);
    all->addLayout(fileLine);
    all->addWidget(NewOkCancel(this));
    all->setSizeConstraint(QLayout::SetFixedSize);
}

// Pairs each round in rounds_ with the edited names of the row at the same position, converted
// with Sjis.
std::vector<CDeclarationRow> CFGolfDeclare::EditedRows() const {
    std::vector<CDeclarationRow> rows;
    for (std::size_t i = 0; i < rounds_.size(); ++i)
        rows.push_back({rounds_[i], Sjis(courses_[i]->text()), Sjis(attesters_[i]->text())});
    return rows;
}

void CFGolfDeclare::accept() {
    const QString fileName = file_->FileName();
    // The chosen file name goes to the settings before writing, so it is kept even when the write
    // fails.
    app_.Settings().fgolfFile = NativePath(fileName);
    const QString path = ResolveOutputPath(app_, fileName);
    CGolfDoc& doc = app_.Doc();
    std::string bytes;
    if (first_) {
        bytes = WriteFgolfFirstDeclaration(doc.fgolf, EditedRows(), firstResult_.handicap);
    } else {
        // The revised writer gets a copy of the member data carrying the new last and previous
        // handicaps; the document itself changes only after the file is written.
        CFGolf member = doc.fgolf;
        member.lastHdcp = revisedResult_.lastHdcp;
        member.prevHdcp = revisedResult_.prevHdcp;
        bytes = WriteFgolfRevisedDeclaration(member, EditedRows(), revisedResult_.counted,
                                             revisedResult_.handicap);
    }
    // On failure focus returns to the file name with its text selected, and the document is left
    // as it was.
    if (!WriteHandicapFile(this, path, bytes)) {
        file_->Edit()->setFocus();
        file_->Edit()->selectAll();
        return;
    }
    CDocEdit undo = app_.BeginEdit(step::kFgolfDeclare);
    undo.KeepFGolf();
    if (first_) {
        // The declaration stores new values in the rounds it took.
        const std::less<const CScore*> before;
        const CScore* first = doc.rounds.data();
        const CScore* end = first + doc.rounds.size();
        for (const CFgolfRoundChange& c : firstResult_.changes)
            if (!before(c.round, first) && before(c.round, end))
                undo.KeepRound(static_cast<int>(c.round - first));
        ApplyFgolfFirstDeclaration(doc, firstResult_);
    } else {
        ApplyFgolfRevisedDeclaration(doc, revisedResult_);
    }
    // The undo step is committed before the dialog closes; the written file is opened and
    // HandicapDocumentChanged runs after that.
    app_.Commit(undo);
    QDialog::accept();
    OpenWrittenFile(parentWidget(), app_, path);
    HandicapDocumentChanged(app_);
}

} // namespace ll::app
