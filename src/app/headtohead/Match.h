// The head-to-head results ("対戦成績") over the checked rounds of the round list: a list page
// with one line per opponent and a detail page with one opponent's rounds. Nothing is written
// back to the rounds.
#pragma once

#include "core/headtohead/MatchRounds.h"

#include <QDialog>

class QLabel;
class QTabWidget;

namespace ll::app {

class CLinksLedgerApp;
class CMatchCoursePage;
class CMatchMemberPage;

class CMatch : public QDialog {
    Q_OBJECT
  public:
    CMatch(CLinksLedgerApp& app, QWidget* parent);
    ~CMatch() override;

    CMatchMemberPage* MemberPage() const { return member_; }
    CMatchCoursePage* CoursePage() const { return course_; }
    QTabWidget* Tabs() const { return tabs_; }
    // The round-list row whose round the user asked to correct (a double-click on a detail
    // row), -1 when the dialog was simply closed.
    int RoundToCorrect() const { return roundToCorrect_; }

  private:
    CMatchRounds rounds_;
    QTabWidget* tabs_;
    CMatchMemberPage* member_;
    CMatchCoursePage* course_;
    QLabel* status_;
    int roundToCorrect_ = -1;
};

// Opens the dialog; a double-click on a detail row then selects that round in the list and
// starts its correction.
void RunHeadToHead(CLinksLedgerApp& app, QWidget* parent);

} // namespace ll::app
