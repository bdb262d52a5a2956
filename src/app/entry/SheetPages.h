// The pages of the score sheet: hole entry (one half, or the round page with two halves side by
// side), JGA and FGOLF, match, information, clubs and diary.
#pragma once

#include "core/entry/SheetModel.h"

#include <QDialog>
#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace ll::app {

class CSheet;
class CComboDrop;
class CEditHole;
class CMarkButton;

// One half, hole by hole. The round page shows the player only; a detail page (one tab per
// half) shows the companions too.
class CSheetSimple : public QWidget {
    Q_OBJECT
  public:
    CSheetSimple(CSheet& sheet, int half, bool detail, QWidget* parent = nullptr);
    int Half() const { return half_; }
    bool IsDetail() const { return detail_; }
    // Every control from the working round, except the one being typed into.
    void Refresh(QWidget* skip = nullptr);
    void RefreshHalfList();
    void RefreshNumbers();
    QWidget* FieldFor(ESheetField field, int index) const;
    QWidget* FirstField() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* MakeEdit(QWidget* parent, const QString& accessible, const QString& object,
                        bool number);
    CEditHole* MakeHoleEdit(int kind, int player, int hole);
    void OnHoleEdited(EHoleRow row, int player, int hole, QLineEdit* edit);
    void RenameAccessible();

    CSheet& sheet_;
    int half_;
    bool detail_;
    CComboDrop* halfCombo_ = nullptr;
    QPushButton* numbering_ = nullptr;
    std::array<QLabel*, 9> numbers_{};
    std::array<QLineEdit*, 9> par_{};
    std::array<QLineEdit*, 9> yards_{};
    std::array<CMarkButton*, 9> fairway_{};
    std::array<CMarkButton*, 9> bunker_{};
    std::array<std::array<CEditHole*, 9>, 4> strokes_{};
    std::array<std::array<CEditHole*, 9>, 4> putts_{};
    std::array<std::array<CEditHole*, 9>, 4> ob_{};
    std::array<std::array<CEditHole*, 9>, 4> pena_{};
    std::array<QLineEdit*, 10> comments_{};
    QLineEdit* parTotal_ = nullptr;
    QLineEdit* yardsTotal_ = nullptr;
    std::array<QLineEdit*, 4> strokesTotal_{};
    std::array<QLineEdit*, 4> puttsTotal_{};
    std::array<QLineEdit*, 4> obTotal_{};
    std::array<QLineEdit*, 4> penaTotal_{};
    std::array<QLabel*, 3> companionNames_{};
};

// Tab "Round": halves 0 and 1 side by side, and the companions' half totals.
class CSheetRound : public QWidget {
    Q_OBJECT
  public:
    CSheetRound(CSheet& sheet, QWidget* parent = nullptr);
    CSheetSimple* Side(int i) const { return sides_[i]; }
    void Refresh(QWidget* skip = nullptr);
    // The companions' names and half totals only.
    void RefreshCompanions(QWidget* skip = nullptr);

  private:
    CSheet& sheet_;
    std::array<CSheetSimple*, 2> sides_{};
    std::array<std::array<QLineEdit*, 3>, 2> companionTotals_{};
    std::array<std::array<QLabel*, 3>, 2> companionNames_{};
};

// Tabs "JGA" and "FGOLF": two halves as the 18 holes, their control values and the round's
// handicap values.
class CSheetHandicap : public QWidget {
    Q_OBJECT
  public:
    CSheetHandicap(CSheet& sheet, bool fgolf, QWidget* parent = nullptr);
    void Refresh(QWidget* skip = nullptr);
    QWidget* FrontCombo() const;
    QWidget* BackCombo() const;

  private:
    void OnHalves();
    CSheet& sheet_;
    bool fgolf_;
    CComboDrop* front_ = nullptr;
    CComboDrop* back_ = nullptr;
    std::array<std::array<QLabel*, 10>, 6> cells_{}; // par, strokes, control x front/back
    std::array<QLabel*, 3> sums_{};                  // par, strokes, control: front + back
    QCheckBox* card_ = nullptr;
    QLineEdit* yardage_ = nullptr;
    QLineEdit* handicap_ = nullptr;
    QLineEdit* rating_ = nullptr;
    QLineEdit* differential_ = nullptr;
};

// Tab "対 戦": the companion entries.
class CSheetMatch : public QWidget {
    Q_OBJECT
  public:
    CSheetMatch(CSheet& sheet, QWidget* parent = nullptr);
    void Refresh();
    QTreeWidget* List() const { return list_; }

  private:
    void OnAdd();
    void OnModify();
    void OnDelete();
    CSheet& sheet_;
    QTreeWidget* list_ = nullptr;
};

// The entry dialog of one opponent ("ﾎﾟｲﾝﾄ").
class CSheetMatchScore : public QDialog {
    Q_OBJECT
  public:
    CSheetMatchScore(CSheet& sheet, const CScoreMatch& entry, int index, QWidget* parent);
    const CScoreMatch& Entry() const { return entry_; }

  public slots:
    void accept() override;

  private:
    void FillNames();
    CSheet& sheet_;
    CScoreMatch entry_;
    int index_;
    CComboDrop* group_ = nullptr;
    CComboDrop* name_ = nullptr;
    std::array<QLineEdit*, 3> halves_{};
    QLineEdit* total_ = nullptr;
    QLineEdit* handicap_ = nullptr;
    QLineEdit* points_ = nullptr;
};

// Tab "情 報": start time and playing conditions.
class CSheetInfo : public QWidget {
    Q_OBJECT
  public:
    CSheetInfo(CSheet& sheet, QWidget* parent = nullptr);
};

// Tab "クラブ": the clubs and ball of the round.
class CSheetClub : public QWidget {
    Q_OBJECT
  public:
    CSheetClub(CSheet& sheet, QWidget* parent = nullptr);
};

// Tab "日 記": free text.
class CSheetDiary : public QWidget {
    Q_OBJECT
  public:
    CSheetDiary(CSheet& sheet, QWidget* parent = nullptr);
};

} // namespace ll::app
