/*
 * Builds the selection test from a dialog condition. SetPeriod and PeriodChoice convert between
 * the period radio buttons and the year/month fields. CSelectMatcher copies the condition and
 * folds its name fields and search text once, when it is constructed. Matches then checks a round
 * against the condition's type, folding each round field into the reused scratch_ buffer before
 * the substring search.
 */
#include "core/selection/SelectCondition.h"

#include "core/roundlist/RoundList.h"

namespace ll {

void CSelectCondition::SetPeriod(EPeriodChoice choice, int thisYear) {
    switch (choice) {
    case EPeriodChoice::ThisYear:
        fromYear = toYear = thisYear;
        break;
    case EPeriodChoice::LastYear:
        fromYear = toYear = thisYear - 1;
        break;
    case EPeriodChoice::LastAndThisYear:
        fromYear = thisYear - 1;
        toYear = thisYear;
        break;
    // Returns before the month reset, so "Specified" keeps all four fields as they are. The other
    // choices cover whole years: for thisYear Y, LastAndThisYear gives January of Y-1 through
    // December of Y.
    case EPeriodChoice::Specified:
        return;
    }
    fromMonth = 1;
    toMonth = 12;
}

EPeriodChoice CSelectCondition::PeriodChoice(int thisYear) const {
    // A period not running from month 1 to month 12 is always Specified, even when the years match
    // a button.
    if (fromMonth != 1 || toMonth != 12) return EPeriodChoice::Specified;
    if (fromYear == thisYear && toYear == thisYear) return EPeriodChoice::ThisYear;
    if (fromYear == thisYear - 1 && toYear == thisYear - 1) return EPeriodChoice::LastYear;
    if (fromYear == thisYear - 1 && toYear == thisYear) return EPeriodChoice::LastAndThisYear;
    return EPeriodChoice::Specified;
}

int SelectThisYear(const CDate& today, int yearChange) {
    return CurrentYear(today, yearChange);
}

namespace {

std::optional<std::string> FoldedName(const std::optional<std::string>& s) {
    // nullopt ("any") passes through unfolded; a given name is folded with the name rules to match
    // FieldHas.
    if (!s) return std::nullopt;
    return FoldText(*s, CTextFold::Name());
}

} // namespace

CSelectMatcher::CSelectMatcher(const CSelectCondition& condition)
    : c_(condition), course_(FoldedName(condition.course)), green_(FoldedName(condition.green)),
      half_(FoldedName(condition.half)), tee_(FoldedName(condition.tee)),
      group_(FoldedName(condition.group)), name_(FoldedName(condition.name)),
      text_(FoldText(condition.text, condition.textFold)),
      textFolds_(condition.textFold.ignoreBlanks || condition.textFold.foldKana ||
                 condition.textFold.foldWidth || condition.textFold.foldCase) {}

bool CSelectMatcher::FieldHas(std::string_view field, const std::optional<std::string>& folded,
                              const CTextFold& fold) const {
    // A missing or empty needle matches every field, including an empty one; a non-empty needle
    // never matches an empty field.
    if (!folded) return true;
    if (folded->empty()) return true;
    if (field.empty()) return false;
    FoldTextInto(scratch_, field, fold);
    return ContainsText(scratch_, *folded);
}

bool CSelectMatcher::TextIn(std::string_view field) const {
    if (text_.empty()) return true;
    if (field.empty()) return false;
    // With no fold option on, the raw field is searched directly and no copy into scratch_ is
    // made.
    if (!textFolds_) return ContainsText(field, text_);
    FoldTextInto(scratch_, field, c_.textFold);
    return ContainsText(scratch_, text_);
}

bool CSelectMatcher::Matches(const CScore& r) const {
    const CTextFold name = CTextFold::Name();
    switch (c_.type) {
    case ESelectType::Period:
        return MakeDateKey(c_.fromYear, c_.fromMonth, 1) <= r.date &&
               r.date <= MakeDateKey(c_.toYear, c_.toMonth, 31);
    case ESelectType::Course: {
        if (!FieldHas(r.course, course_, name) || !FieldHas(r.green, green_, name) ||
            !FieldHas(r.tee, tee_, name))
            return false;
        if (!half_) return true;
        // A given half must occur in at least one half's name, so a round with no halves fails.
        for (const auto& h : r.halves)
            if (FieldHas(h.name, half_, name)) return true;
        return false;
    }
    case ESelectType::Score: {
        int s = r.Score72();
        return c_.scoreFrom <= s && s <= c_.scoreTo;
    }
    case ESelectType::Member: {
        std::size_t n = r.matches.size();
        // Without otherGroups only the first three companion entries count.
        if (!c_.otherGroups && n > 3) n = 3;
        for (std::size_t k = 0; k < n; ++k)
            if (FieldHas(r.matches[k].group, group_, name) &&
                FieldHas(r.matches[k].name, name_, name))
                return true;
        return false;
    }
    case ESelectType::Text: {
        auto has = [&](std::string_view field) { return TextIn(field); };
        if (has(r.comment) || has(r.course) || has(r.green) || has(r.tee) || has(r.diary))
            return true;
        for (const auto& h : r.halves) {
            if (has(h.name)) return true;
            for (const auto& c : h.comments)
                if (has(c)) return true;
        }
        for (const auto& m : r.matches)
            if (has(m.group) || has(m.name)) return true;
        return false;
    }
    }
    // Reached only when type holds a value outside the enum.
    return false;
}

} // namespace ll
