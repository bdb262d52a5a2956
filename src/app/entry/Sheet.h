// The score sheet: the modal dialog in which one round is entered or corrected. It edits a
// copy of the round through the core sheet model and hands it back on OK.
#pragma once

#include "core/entry/SheetModel.h"
#include "core/settings/Settings.h"

#include <QDialog>

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ll::app {

class CLinksLedgerApp;
class CComboDrop;
class CSheetSimple;
class CSheetRound;
class CSheetHandicap;
class CSheetMatch;
class CSheetInfo;
class CSheetClub;
class CSheetDiary;
class CSheetWhs;

class CSheet : public QDialog {
    Q_OBJECT
  public:
    // correcting: the OK button reads "修正" rather than "追加".
    CSheet(CLinksLedgerApp& app, CScore round, bool correcting, QWidget* parent = nullptr);
    ~CSheet() override;

    CSheetModel& Model() { return *model_; }
    CLinksLedgerApp& App() { return app_; }
    const CSettings& Settings() const;
    // The finished round after OK, and the hole-number flags for the dictionaries.
    const CScore& Round() const { return model_->round; }
    std::vector<int> HoleNumberFlags() const { return model_->HoleNumberFlags(); }

    // While above zero, edits made by the program are not user edits.
    int updating = 0;
    struct CUpdating {
        explicit CUpdating(CSheet& s) : sheet(s) { ++sheet.updating; }
        ~CUpdating() { --sheet.updating; }
        CSheet& sheet;
    };

    // ---- called by the pages ----
    // A hole value changed on page `source` (the field that changed is not rewritten).
    void AfterHoleChange(int half, QWidget* field, const CHoleChange& change);
    // The half's name, par or yardage changed from the list: everything may have changed.
    void AfterCourseChange(QWidget* field = nullptr);
    // Round values changed on the JGA or FGOLF page.
    void AfterHandicapChange(QWidget* field);
    void MarkModified() { model_->modified = true; }
    void SwitchMode();
    // Shows the page step places on (Ctrl+Tab, Ctrl+PageDown: +1; with Shift or PageUp: -1).
    void SwitchPage(int step);
    int Mode() const;
    // The text of the header companion's name (shown above the companions' columns).
    QString CompanionLabel(int companion) const;
    void RefreshHalf(int half, QWidget* skip);
    void RefreshBottom();
    void RefreshMatchRows();

    // Widgets, for tests and the keyboard.
    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* OkButton() const { return ok_; }
    CSheetWhs* WhsPage() const { return whs_; }
    // The round is the document's round at this index (a correction).
    void SetDocumentIndex(int index);
    // What the printout and its PDF are called: the round's date and course.
    QString PrintSubject() const;

  public slots:
    void accept() override;
    void reject() override;

  protected:
    // The page switch keys, whatever control of the sheet has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildHeader(QWidget* host);
    void BuildBottom(QWidget* host);
    void BuildTabs();
    void FillHeader();
    void FillCourseLists();
    void FillCompanionLists();
    void OnCompanionGroup(int i, const QString& text, bool chosen);
    void OnCompanionName(int i, const QString& text);
    void RefreshAllPages(QWidget* skip);
    void ShowCheckFailure(const CSheetCheck& check);
    QWidget* FieldWidget(const CSheetCheck& check, int& tab);
    void SelectTab(int index);
    void OnFocusChanged(QWidget* old, QWidget* now);

    CLinksLedgerApp& app_;
    std::unique_ptr<CSheetModel> model_;
    bool correcting_;

    QLineEdit* year_ = nullptr;
    QLineEdit* month_ = nullptr;
    QLineEdit* day_ = nullptr;
    CComboDrop* weather_ = nullptr;
    CComboDrop* wind_ = nullptr;
    QLineEdit* fee_ = nullptr;
    QLineEdit* comment_ = nullptr;
    CComboDrop* course_ = nullptr;
    CComboDrop* green_ = nullptr;
    CComboDrop* tee_ = nullptr;
    std::array<CComboDrop*, 3> group_{};
    std::array<CComboDrop*, 3> name_{};

    QTabWidget* tabs_ = nullptr;
    CSheetRound* roundPage_ = nullptr;
    std::array<CSheetSimple*, 3> detail_{};
    CSheetHandicap* jga_ = nullptr;
    CSheetHandicap* fgolf_ = nullptr;
    CSheetMatch* match_ = nullptr;
    CSheetInfo* info_ = nullptr;
    CSheetClub* club_ = nullptr;
    CSheetDiary* diary_ = nullptr;
    CSheetWhs* whs_ = nullptr;

    std::array<QLineEdit*, 3> companionShown_{};
    std::array<QLineEdit*, 3> companionTotal_{};
    QLineEdit* totalScore_ = nullptr;
    QLineEdit* totalPutts_ = nullptr;
    QLineEdit* totalPar_ = nullptr;
    QLineEdit* totalYards_ = nullptr;
    QLineEdit* parOn_ = nullptr;
    QLineEdit* recovery_ = nullptr;
    QLineEdit* fairway_ = nullptr;
    QLineEdit* sandSave_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace ll::app
