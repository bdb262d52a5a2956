// "ﾃﾞｰﾀ選択": sets the round list's check boxes by a condition. The dialog shows the kept
// condition and method and writes them back on "選択(&S)"; SelectionCommands applies them.
#pragma once

#include "core/selection/SelectCondition.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QRadioButton;
class QStackedWidget;

namespace ll::app {

class CLinksLedgerApp;
class CSelectDate;
class CSelectPage;

// What the dialog remembers from one opening to the next while the program runs.
struct CSelectMemory {
    CSelectCondition condition;
    ESelectMethod method = ESelectMethod::All;
    bool started = false; // false until the first opening sets this year's period
};

class CSelect : public QDialog {
    Q_OBJECT
  public:
    CSelect(CLinksLedgerApp& app, CSelectMemory& memory, QWidget* parent = nullptr);

    void accept() override;

    CSelectPage* Page(ESelectType type) const { return pages_[static_cast<std::size_t>(type)]; }
    QRadioButton* TypeButton(ESelectType type) const;
    QRadioButton* MethodButton(ESelectMethod method) const;

  private:
    void ShowPage(int type);

    CLinksLedgerApp& app_;
    CSelectMemory& memory_;
    QButtonGroup* types_;
    QButtonGroup* methods_;
    QStackedWidget* stack_;
    std::array<CSelectPage*, 5> pages_{};
    CSelectDate* date_ = nullptr;
};

} // namespace ll::app
