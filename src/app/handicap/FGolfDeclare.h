// "FGOLF 初回申告" (five rounds) and "FGOLF 改定申告" (ten rounds): the declared rounds with
// their course and attester names as they will be written, and the declaration file.
#pragma once

#include "core/handicap/FGolfDeclaration.h"

#include <QDialog>

#include <vector>

class QLineEdit;

namespace ll::app {

class CHandicapFileRow;
class CLinksLedgerApp;

class CFGolfDeclare : public QDialog {
    Q_OBJECT
  public:
    // The first declaration over its result (computed over the checked rounds).
    CFGolfDeclare(CLinksLedgerApp& app, CFgolfFirstResult first, QWidget* parent = nullptr);
    // The revised declaration over its result.
    CFGolfDeclare(CLinksLedgerApp& app, CFgolfRevisedResult revised, QWidget* parent = nullptr);

    // Writes the declaration with the edited names; once it is written, stores what the
    // declaration sets. Stays open, storing nothing, when the file cannot be written.
    void accept() override;

  private:
    void Build(const std::vector<const CScore*>& rounds);
    std::vector<CDeclarationRow> EditedRows() const;

    CLinksLedgerApp& app_;
    bool first_;
    CFgolfFirstResult firstResult_;
    CFgolfRevisedResult revisedResult_;
    std::vector<const CScore*> rounds_; // the declared rounds, in row order
    std::vector<QLineEdit*> courses_;
    std::vector<QLineEdit*> attesters_;
    CHandicapFileRow* file_ = nullptr;
};

} // namespace ll::app
