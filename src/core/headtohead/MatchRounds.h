// The rounds the head-to-head results work on: the checked lines of the round list in its
// display order (not date order), with the dialog's status line.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/roundlist/RoundList.h"

#include <string>
#include <vector>

namespace ll {

class CMatchRounds {
  public:
    struct Round {
        int listRow = 0; // display row of the round's line in the round list
        const CScore* round = nullptr;
    };

    CMatchRounds() = default;
    CMatchRounds(const CGolfDoc& doc, const CRoundList& list);

    const std::vector<Round>& Rounds() const { return rounds_; }
    int CheckedCount() const { return static_cast<int>(rounds_.size()); }
    int AllCount() const { return all_; }

    // "N件のﾃﾞｰﾀがあります。" when every line is checked, otherwise
    // "ﾁｪｯｸのついた N件のﾃﾞｰﾀが対象となります。（全 M件）".
    std::string StatusLine() const;

  private:
    std::vector<Round> rounds_;
    int all_ = 0;
};

} // namespace ll
