/*
 * Applies a selection condition to every line of the round list, setting each line's selected and
 * checked flags, then runs the follow-up steps the settings ask for; the returned count feeds the
 * result message.
 */
#include "core/selection/Selection.h"

#include "core/selection/SelectMessages.h"

namespace ll {

int ApplySelection(const CGolfDoc& doc, CRoundList& list, const CSelectCondition& condition,
                   ESelectMethod method) {
    CSelectMatcher matcher(condition);
    const int nRounds = static_cast<int>(doc.rounds.size());
    int count = 0;
    for (CListLine& l : list.lines) {
        // A line whose round index lies outside the document counts as not matching and is never
        // read.
        bool match = l.round >= 0 && l.round < nRounds && matcher.Matches(doc.rounds[l.round]);
        bool was = l.checked;
        bool hit = method == ESelectMethod::And ? match && was : match;
        l.selected = hit;
        if (hit) ++count;
        switch (method) {
        case ESelectMethod::All:
            l.checked = match;
            break;
        case ESelectMethod::And:
            l.checked = match && was;
            break;
        case ESelectMethod::Or:
            l.checked = match || was;
            break;
        // With Not a matching line loses its check, yet it is still selected and counted, because
        // hit depends only on match for this method.
        case ESelectMethod::Not:
            l.checked = was && !match;
            break;
        }
    }
    return count;
}

int RunSelection(CGolfDoc& doc, CRoundList& list, const CSelectCondition& condition,
                 ESelectMethod method, const CSettings& settings) {
    int count = ApplySelection(doc, list, condition, method);
    if (settings.setting.saveCheck == 1) doc.MarkModified();
    if (settings.setting.selectSort == 1)
        list.SortByFirstColumn(doc, settings.header.order, settings.setting.dateDir);
    return count;
}

std::string SelectResultMessage(int count) {
    if (count == 0) return std::string(kSelectNotFound);
    return std::to_string(count) + std::string(kSelectFound);
}

} // namespace ll
