// The working lists of the column-choice dialog: the available kinds (always in kind order)
// and the shown kinds (display order). The dialog binds its two list boxes to them and passes
// the selected rows; the column model changes only when the caller takes Shown() on OK.
#pragma once

#include "core/roundlist/RoundListMessages.h"

#include <vector>

namespace ll {

class CColumnChoice {
  public:
    // Shown = the current order; available = every other kind in ascending order.
    explicit CColumnChoice(const std::vector<int>& order);

    const std::vector<int>& Available() const { return available_; }
    const std::vector<int>& Shown() const { return shown_; }

    // "追加 →": the selected available rows, from the top, are moved to the shown list one
    // after another at the first selected shown row (the end when firstSelectedShown is -1).
    // Returns the shown rows the moved kinds now occupy.
    std::vector<int> Add(const std::vector<int>& selectedAvailable, int firstSelectedShown);
    // "← 削除": each selected shown row goes back into the available list before the first
    // greater kind.
    void Remove(const std::vector<int>& selectedShown);
    // "△" / "▽": the first selected shown row moves one place up (down) unless it is already
    // first (last). Returns the row to select afterwards (the moved row, or where it stayed),
    // -1 when nothing was selected.
    int MoveUp(const std::vector<int>& selectedShown);
    int MoveDown(const std::vector<int>& selectedShown);
    // "ﾘｾｯﾄ(&R)": the default order shown, all other kinds available.
    void Reset();
    // OK is allowed only with at least one shown column (else show kColumnChoiceEmpty).
    bool CanAccept() const { return !shown_.empty(); }

  private:
    void FillAvailable();
    std::vector<int> available_, shown_;
};

} // namespace ll
