// Setting the check boxes of the round list by a condition (the OK step of the selection
// dialog).
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/roundlist/RoundList.h"
#include "core/selection/SelectCondition.h"
#include "core/settings/Settings.h"

#include <string>

namespace ll {

// Walks the lines in display order: a matching line is selected (with And only when it was
// also checked), every other line unselected; the check state follows the method. Returns the
// number of matching lines (with And only those that were checked).
int ApplySelection(const CGolfDoc& doc, CRoundList& list, const CSelectCondition& condition,
                   ESelectMethod method);

// The whole OK step: ApplySelection; the document marked modified when "SaveCheck" is 1; with
// "SelectSort" 1 the list sorted by its first column (CRoundList::SortByFirstColumn). Returns
// the count for SelectResultMessage.
int RunSelection(CGolfDoc& doc, CRoundList& list, const CSelectCondition& condition,
                 ESelectMethod method, const CSettings& settings);

// "%d 件のデータが見つかりました。", or "データが見つかりませんでした。" for 0 (UTF-8).
std::string SelectResultMessage(int count);

} // namespace ll
