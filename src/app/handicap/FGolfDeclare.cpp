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
constexpr int kCourseBytes = 18;
constexpr int kAttesterBytes = 12;
} // namespace

CFGolfDeclare::CFGolfDeclare(CLinksLedgerApp& app, CFgolfFirstResult first, QWidget* parent)
    : QDialog(parent), app_(app), first_(true), firstResult_(std::move(first)) {
    setObjectName(QStringLiteral("CFGolfFirst"));
    setWindowTitle(QStringLiteral("FGOLF 初回申告"));
    for (const CScore& r : firstResult_.declaredRounds)
        rounds_.push_back(&r);
    Build(rounds_);
}

CFGolfDeclare::CFGolfDeclare(CLinksLedgerApp& app, CFgolfRevisedResult revised, QWidget* parent)
    : QDialog(parent), app_(app), first_(false), revisedResult_(std::move(revised)) {
    setObjectName(QStringLiteral("CFGolfRevised"));
    setWindowTitle(QStringLiteral("FGOLF 改定申告"));
    rounds_ = revisedResult_.slotRounds;
    Build(rounds_);
}

void CFGolfDeclare::Build(const std::vector<const CScore*>& rounds) {
    const QString courseHeading = QStringLiteral("ｺｰｽ名（全角7文字まで）");
    const QString attesterHeading = QStringLiteral("ｱﾃｽﾄ（全角5文字まで）");
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(courseHeading, this), 0, 2);
    grid->addWidget(new QLabel(attesterHeading, this), 0, 4);

    const std::vector<CDeclarationRow> proposed = DefaultDeclarationRows(rounds);
    for (std::size_t i = 0; i < proposed.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const int row = k;
        const CScore& round = *proposed[i].round;
        auto* number = new QLabel(QString::number(k), this);
        auto* fullCourse = new QLabel(FromSjis(round.course), this);
        fullCourse->setObjectName(QStringLiteral("fullCourse%1").arg(k));
        fullCourse->setMinimumWidth(200);
        auto* course = NewSjisEdit(this, "", kCourseBytes);
        course->setObjectName(QStringLiteral("course%1").arg(k));
        course->setText(FromSjis(proposed[i].course));
        course->setAccessibleName(QStringLiteral("%1 %2").arg(courseHeading).arg(k));
        course->setAccessibleDescription(FromSjis(round.course));
        auto* fullAttester = new QLabel(FromSjis(round.matches[0].name), this);
        fullAttester->setObjectName(QStringLiteral("fullAttester%1").arg(k));
        fullAttester->setMinimumWidth(120);
        auto* attester = NewSjisEdit(this, "", kAttesterBytes);
        attester->setObjectName(QStringLiteral("attester%1").arg(k));
        attester->setText(FromSjis(proposed[i].attester));
        attester->setAccessibleName(QStringLiteral("%1 %2").arg(attesterHeading).arg(k));
        attester->setAccessibleDescription(FromSjis(round.matches[0].name));
        const int width = fontMetrics().horizontalAdvance(QStringLiteral("漢")) * 8;
        course->setMinimumWidth(width);
        attester->setMinimumWidth(width * 6 / 8);
        grid->addWidget(number, row, 0);
        grid->addWidget(fullCourse, row, 1);
        grid->addWidget(course, row, 2);
        grid->addWidget(fullAttester, row, 3);
        grid->addWidget(attester, row, 4);
        courses_.push_back(course);
        attesters_.push_back(attester);
    }

    file_ = new CHandicapFileRow(app_, FromNativePath(app_.Settings().fgolfFile), this);
    auto* fileLine = new QHBoxLayout;
    fileLine->addWidget(NewFieldLabel(QStringLiteral("ファイル名(&F)"), file_->Edit(), this));
    fileLine->addWidget(file_, 1);

    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(fileLine);
    all->addWidget(NewOkCancel(this));
    all->setSizeConstraint(QLayout::SetFixedSize);
}

std::vector<CDeclarationRow> CFGolfDeclare::EditedRows() const {
    std::vector<CDeclarationRow> rows;
    for (std::size_t i = 0; i < rounds_.size(); ++i)
        rows.push_back({rounds_[i], Sjis(courses_[i]->text()), Sjis(attesters_[i]->text())});
    return rows;
}

void CFGolfDeclare::accept() {
    const QString fileName = file_->FileName();
    app_.Settings().fgolfFile = NativePath(fileName);
    const QString path = ResolveOutputPath(app_, fileName);
    CGolfDoc& doc = app_.Doc();
    std::string bytes;
    if (first_) {
        bytes = WriteFgolfFirstDeclaration(doc.fgolf, EditedRows(), firstResult_.handicap);
    } else {
        CFGolf member = doc.fgolf;
        member.lastHdcp = revisedResult_.lastHdcp;
        member.prevHdcp = revisedResult_.prevHdcp;
        bytes = WriteFgolfRevisedDeclaration(member, EditedRows(), revisedResult_.counted,
                                             revisedResult_.handicap);
    }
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
    app_.Commit(undo);
    QDialog::accept();
    OpenWrittenFile(parentWidget(), app_, path);
    HandicapDocumentChanged(app_);
}

} // namespace ll::app
