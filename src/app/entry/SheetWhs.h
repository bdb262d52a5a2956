// Tab "WHS" of the score sheet: whether the round counts for the handicap, the course rating,
// slope and PCC it was played under (each shown from the round, its JGA values or the course
// dictionary, and editable for this round), and what they give: the index in effect on the
// day, the course handicap, the adjusted gross score with the holes it caps, and the score
// differential.
#pragma once

#include "core/whs/WhsFields.h"
#include "core/whs/WhsHistory.h"
#include "core/whs/WhsSheet.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace ll::app {

class CSheet;

class CSheetWhs : public QWidget {
    Q_OBJECT
  public:
    CSheetWhs(CSheet& sheet, QWidget* parent = nullptr);

    // The round being corrected is the document's round at this index: its stored values take
    // no part in the index in effect on its day.
    void SetDocumentIndex(int index);
    void Refresh(QWidget* skip = nullptr);
    // The first field OK refuses, and its widget.
    CWhsFieldError Check() const;
    QWidget* Field(EWhsField field) const;

  private:
    const CWhsHistory& History();
    void Typed(QLineEdit* field);

    CSheet& sheet_;
    CWhsSheet whs_;
    int documentIndex_ = -1;
    std::optional<CWhsHistory> history_;
    QCheckBox* counts_;
    QLineEdit* rating_;
    QLineEdit* slope_;
    QLineEdit* pcc_;
    QLabel* ratingSource_;
    QLabel* slopeSource_;
    QLabel* index_;
    QLabel* courseHandicap_;
    QLabel* adjustedGross_;
    QLabel* capped_;
    QLabel* differential_;
    QLabel* reason_;
};

} // namespace ll::app
