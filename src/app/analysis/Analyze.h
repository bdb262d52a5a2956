// The analysis dialog "ﾃﾞｰﾀ分析": the analysis set of checked rounds, its scope (all, this
// year, last year) or a narrower period (the last 12 months, the last 3 years, a run of months
// kept for the program's run), the item chooser, the graph and data tabs with the page of the
// current item and tab, the count message, printing the window and closing.
#pragma once

#include "core/analysis/AnalysisInput.h"
#include "core/analysis/AnalysisPeriod.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class QVBoxLayout;

namespace ll::app {

class CAnalysisPage;
class CLinksLedgerApp;

class CAnalyze : public QDialog {
    Q_OBJECT
  public:
    CAnalyze(CLinksLedgerApp& app, QWidget* parent = nullptr);
    ~CAnalyze() override;

    // The page shown now (none before the first page change).
    CAnalysisPage* Page() const { return page_; }
    int Scope() const { return input_.scope; }
    EAnalysisPeriod Period() const { return period_; }
    const CAnalysisInput& Input() const { return input_; }
    // The item shown last in this run (the next opening starts from it).
    static int RememberedItem();

    // Selects an item and a tab as the user would (runs the page change).
    void ShowItem(int item, int kind);
    // Checks the radio button of a scope (0..2) or period, which rebuilds the page.
    void SetScope(int scope);
    void SetPeriod(EAnalysisPeriod period);
    // The months of "期間指定".
    void SetMonths(CMonth from, CMonth to);
    void Print();
    void SavePdf();
    // What the printout and its PDF are called: the item's title and the tab.
    QString PrintSubject() const;

  private:
    void OnPeriodToggled(int id, bool checked);
    void OnMonthsEdited();
    void BuildSet();
    void PageChange();
    void RebuildPage();
    QSize sizeHint() const override;

    CLinksLedgerApp& app_;
    CAnalysisInput input_;
    QComboBox* itemCombo_;
    QTabBar* tabs_;
    QFrame* host_;
    QVBoxLayout* hostLayout_;
    QLabel* message_;
    QButtonGroup* scopes_;
    QDateEdit* from_;
    QDateEdit* to_;
    EAnalysisPeriod period_ = EAnalysisPeriod::All;
    QPushButton* print_;
    QPushButton* pdf_;
    QPushButton* close_;
    CAnalysisPage* page_ = nullptr;
    int item_ = -1;
    int kind_ = 0;
};

} // namespace ll::app
