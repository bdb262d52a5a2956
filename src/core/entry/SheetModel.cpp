/*
 * Edit model behind the score sheet. It keeps its own round (a CScore) and reads courses, members,
 * clubs and earlier rounds from doc. Most setters parse the typed text, write one round field,
 * mark the sheet modified and rerun the dependent totals and JGA and FGOLF values. Choose* calls
 * also refill par and yards from the course tables, while Type* calls only store the text.
 * Validate runs the header, half and handicap-page checks and returns the first failure with the
 * field to focus; Finish then drops unnamed halves after the last named one. Free functions around
 * it turn field text into stored numbers and back.
 */
#include "core/entry/SheetModel.h"

#include "core/handicap/ControlCells.h"
#include "core/handicap/HandicapText.h"
#include "core/records/Member.h"
#include "core/text/Cp932.h"
#include "core/text/ReportText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace ll {

namespace {

// Strips only spaces and tabs, not other whitespace.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The decimal number at the start of the text (sign, digits, point, exponent), 0 when none.
double LeadingDouble(std::string_view s) {
    s = Trim(s);
    double v = 0;
    // from_chars accepts no leading '+', so it is removed first. Parsing stops at the first
    // character that cannot continue the number, so "12.5kg" gives 12.5.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Any parse error, including a value out of range, gives 0 rather than a partial value.
    if (r.ec != std::errc()) return 0;
    return v;
}

std::int8_t Byte(int v) {
    return static_cast<std::int8_t>(v);
}

std::string Percent(int v) {
    return std::to_string(v) + "%";
}

// The date numbers the OK check accepts. Only these reach the date key, which also keeps its
// arithmetic far from overflow whatever digits are typed.
bool YearAccepted(int y) {
    return y >= 1970 && y <= 2030;
}
bool MonthAccepted(int m) {
    return m >= 1 && m <= 12;
}
bool DayAccepted(int d) {
    return d >= 1 && d <= 31;
}

// A score stored from a difference to par (ScoreMode) never goes below zero, which a signed
// byte would otherwise keep as a negative score or, for -1, as "not entered".
std::int8_t ScoreFromPar(int par, int difference) {
    // Par 4 with difference -5 gives -1, clamped to 0; par 5 with +2 gives 7.
    return static_cast<std::int8_t>(std::clamp(par + difference, 0, 127));
}

} // namespace

// Only empty text gives nullopt. Other text always yields a number: an optional sign, then digits
// up to the first non-digit. So "  ", "-" and "abc" all give 0, and "12x" gives 12.
std::optional<int> ReadNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view s = Trim(text);
    bool neg = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        neg = s.front() == '-';
        s.remove_prefix(1);
    }
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        // The value saturates at each step, so the long long never overflows however many digits
        // are typed, and the result stays within int range.
        if (v > 2147483647LL) v = 2147483647LL;
    }
    return static_cast<int>(neg ? -v : v);
}

std::string PlayFeeText(std::int32_t fee) {
    if (fee == kNoAmount) return {};
    return text::ThousandsSeparated(fee);
}

// Commas are dropped so "12,000" reads as 12000. Only text that is empty after that is "no
// amount"; blanks alone read as 0.
std::int32_t ParsePlayFee(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ',') s += c;
    if (s.empty()) return kNoAmount;
    // s is non-empty here, so ReadNumber always has a value.
    return *ReadNumber(s);
}

std::string RatePercentText(int rate) {
    return rate == -1 ? "*" : Percent(rate);
}

// 0 is shown as "ParOn"; any other value is shown as the percentage in its low 16 bits.
std::string RecoveryRateText(int rate) {
    if (rate == -1) return "*";
    if (rate == 0) return "ParOn";
    return Percent(rate & 0xFFFF);
}

std::string SandSaveRateText(int rate) {
    if (rate == -1) return "*";
    // The low 16 bits all set (65535) are shown as "No".
    if ((rate & 0xFFFF) == 65535) return "No";
    return Percent(rate & 0xFFFF);
}

std::string HandicapFieldText(int tenths) {
    return HandicapText(tenths);
}

// The value is kept in tenths and truncated, so "12.37" gives 123. A leading '+' or '-' both give
// a negative value: "+1.5" gives -15.
int ParseJgaHandicap(std::string_view text) {
    std::string_view s = Trim(text);
    if (s.empty()) return kNoHandicap;
    if (s.front() == '+' || s.front() == '-')
        return -static_cast<int>(std::trunc(LeadingDouble(s.substr(1)) * 10));
    return static_cast<int>(std::trunc(LeadingDouble(s) * 10));
}

// Like the JGA form, but the tenths are rounded half up on the magnitude: "12.37" gives 124, and
// "+1.25" gives -13.
int ParseFgolfHandicap(std::string_view text) {
    std::string_view s = Trim(text);
    if (s.empty()) return kNoHandicap;
    if (s.front() == '+' || s.front() == '-')
        return -static_cast<int>(std::trunc(LeadingDouble(s.substr(1)) * 10 + 0.5));
    return static_cast<int>(std::trunc(LeadingDouble(s) * 10 + 0.5));
}

// Tenths, truncated toward zero: "71.25" gives 712. Empty text is -1 (unset).
int ParseRating(std::string_view text) {
    std::string_view s = Trim(text);
    if (s.empty()) return -1;
    return static_cast<int>(std::trunc(LeadingDouble(s) * 10));
}

std::string RatingText(int tenths, bool positiveOnly) {
    // With positiveOnly, zero and negative ratings are shown blank as well as unset ones.
    if (tenths == -1 || (positiveOnly && tenths <= 0)) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%d", tenths / 10, tenths % 10);
    return buf;
}

std::string DifferentialText(int tenths) {
    if (tenths == kNoHandicap) return {};
    char buf[32];
    // The sign is written separately because -5 / 10 is 0 in integer division and would lose it:
    // -5 prints "-0.5" and -35 prints "-3.5".
    if (tenths < 0)
        std::snprintf(buf, sizeof buf, "-%d.%d", -tenths / 10, -tenths % 10);
    else
        std::snprintf(buf, sizeof buf, "%d.%d", tenths / 10, tenths % 10);
    return buf;
}

std::array<std::string, 8> MatchRowTexts(const CScoreMatch& e, int index) {
    // Eight cells per companion row: group, name, three half scores, total, handicap and points.
    // Unset numbers appear as "*".
    auto num = [](int v) { return v == -1 ? std::string("*") : std::to_string(v); };
    std::array<std::string, 8> t;
    // An empty group shows a default label numbered from 1 by the row index.
    t[0] = e.group.empty() ? text::Sjis("同伴者") + std::to_string(index + 1) : e.group.str();
    t[1] = e.name.empty() ? "*" : e.name.str();
    for (int h = 0; h < 3; ++h)
        t[2 + h] = num(e.halfScore[h]);
    t[5] = num(e.total);
    t[6] = e.handicap == kNoHandicap ? "*" : std::to_string(e.handicap);
    t[7] = e.points == kNoAmount ? "*" : text::ThousandsSeparated(e.points);
    return t;
}

CMatchEntryForm CMatchEntryForm::FromEntry(const CScoreMatch& e) {
    // Unlike the row texts, unset values become empty fields here rather than "*".
    auto num = [](int v) { return v == -1 ? std::string() : std::to_string(v); };
    CMatchEntryForm f;
    f.group = e.group;
    f.name = e.name;
    for (int h = 0; h < 3; ++h)
        f.halfScores[h] = num(e.halfScore[h]);
    f.total = num(e.total);
    f.handicap = e.handicap == kNoHandicap ? std::string() : std::to_string(e.handicap);
    f.points = PlayFeeText(e.points);
    return f;
}

std::string CMatchEntryForm::SumOfHalves() const {
    int sum = 0;
    for (auto& s : halfScores)
        sum += ReadNumber(s).value_or(0);
    return std::to_string(sum);
}

CSheetCheck CMatchEntryForm::Apply(CScoreMatch& e, int index) const {
    auto val = [](const std::string& s) {
        return static_cast<std::int16_t>(ReadNumber(s).value_or(-1));
    };
    // Group, name, half scores and total are taken from the form only for index 3 and above. For
    // the first three rows only handicap and points are written back.
    if (index >= 3) {
        e.group = group;
        e.name = name;
        for (int h = 0; h < 3; ++h)
            e.halfScore[h] = val(halfScores[h]);
        e.total = val(total);
    }
    e.handicap = handicap.empty() ? static_cast<std::int16_t>(kNoHandicap) : val(handicap);
    e.points = ParsePoints(points);
    CSheetCheck c;
    // Group is checked before name, on the entry as updated. With both set, a default check is
    // returned.
    if (e.group.empty()) {
        c.ok = false;
        c.message = "グループを入力して下さい。";
        c.field = ESheetField::Group;
    } else if (e.name.empty()) {
        c.ok = false;
        c.message = "名前を入力して下さい。";
        c.field = ESheetField::Name;
    }
    return c;
}

// ---- the model ------------------------------------------------------------------------------

CSheetModel::CSheetModel(const CGolfDoc& d, CScore r, CEntryOptions o, int sex)
    : doc(d), round(std::move(r)), options(o), fgolfSex(sex) {
    // Three halves always exist while editing, so hole pages can index 0 to 2. Finish trims the
    // unused ones afterwards.
    round.halves.resize(3);
    if (round.matches.size() < 3) round.matches.resize(3);
    // A round with no course yet starts with the eight club fields of the most recent stored
    // round.
    if (round.course.empty() && !doc.rounds.empty()) {
        const CScore& last = doc.rounds.back();
        for (int i = 0; i < 8; ++i)
            round.ClubField(i) = last.ClubField(i);
    }
    // The typed date parts are kept apart from round.date. A rejected number stays here for
    // CheckHeader to report, while the date key keeps its last accepted value.
    fieldYear = DateKeyYear(round.date);
    fieldMonth = DateKeyMonth(round.date);
    fieldDay = DateKeyDay(round.date);
    for (int h = 0; h < 3; ++h) {
        // Only named halves that match a half of the round's course get a back-nine flag; the
        // others keep theirs.
        if (round.halves[h].name.empty()) continue;
        if (auto ch = FindCourseHalf(doc.courses, round.course, round.halves[h].name))
            backNine[h] = ch->backNine ? 1 : 0;
    }
}

// ---- header ----

void CSheetModel::SetYear(std::string_view text) {
    fieldYear = ReadNumber(text).value_or(0);
    // Typing "20" leaves round.date as it was, but fieldYear = 20 makes CheckHeader fail on the
    // year.
    if (YearAccepted(fieldYear))
        round.date = MakeDateKey(fieldYear, DateKeyMonth(round.date), DateKeyDay(round.date));
    modified = true;
}

void CSheetModel::SetMonth(std::string_view text) {
    fieldMonth = ReadNumber(text).value_or(0);
    if (MonthAccepted(fieldMonth))
        round.date = MakeDateKey(DateKeyYear(round.date), fieldMonth, DateKeyDay(round.date));
    modified = true;
}

void CSheetModel::SetDay(std::string_view text) {
    fieldDay = ReadNumber(text).value_or(0);
    if (DayAccepted(fieldDay))
        round.date = MakeDateKey(DateKeyYear(round.date), DateKeyMonth(round.date), fieldDay);
    modified = true;
}

void CSheetModel::SetPlayFee(std::string_view text) {
    round.playFee = ParsePlayFee(text);
    modified = true;
}

void CSheetModel::SetComment(std::string text) {
    round.comment = std::move(text);
    modified = true;
}

void CSheetModel::SetWeather(int index) {
    round.weather = static_cast<std::int16_t>(index);
    modified = true;
}

void CSheetModel::SetWind(int index) {
    round.wind = static_cast<std::int16_t>(index);
    modified = true;
}

void CSheetModel::TypeCourse(std::string name) {
    round.course = std::move(name);
    modified = true;
}

void CSheetModel::ChooseCourse(std::string name) {
    round.course = std::move(name);
    modified = true;
    // The newest earlier round on the same course gives the green and tee. With no such round, the
    // current green and tee stay; the course's first green or tee then fills only an empty one.
    for (auto it = doc.rounds.rbegin(); it != doc.rounds.rend(); ++it) {
        if (it->course == round.course) {
            round.green = it->green;
            round.tee = it->tee;
            break;
        }
    }
    TakeFirstGreen();
    TakeFirstTee();
    // Par and yards are refilled for all three halves because every half name is now looked up in
    // the new course.
    for (int h = 0; h < 3; ++h) {
        RefillPar(h);
        RefillYards(h);
    }
    RecomputeAfterCourse();
}

void CSheetModel::TypeGreen(std::string name) {
    round.green = std::move(name);
    modified = true;
}

void CSheetModel::TypeTee(std::string name) {
    round.tee = std::move(name);
    modified = true;
}

void CSheetModel::ChooseGreen(std::string name) {
    TypeGreen(std::move(name));
    // Yards depend on green and tee but par does not, so only yards are refilled.
    for (int h = 0; h < 3; ++h)
        RefillYards(h);
    RecomputeAfterCourse();
}

void CSheetModel::ChooseTee(std::string name) {
    TypeTee(std::move(name));
    for (int h = 0; h < 3; ++h)
        RefillYards(h);
    RecomputeAfterCourse();
}

bool CSheetModel::TakeFirstGreen() {
    // Returns true only when it filled the empty green. An existing name, unknown course or course
    // without greens leaves it unchanged.
    if (!round.green.empty()) return false;
    int c = FindCourse(doc.courses, round.course);
    if (c < 0 || doc.courses[c].greens.empty()) return false;
    round.green = doc.courses[c].greens.front().name;
    return true;
}

bool CSheetModel::TakeFirstTee() {
    if (!round.tee.empty()) return false;
    int c = FindCourse(doc.courses, round.course);
    if (c < 0 || doc.courses[c].tees.empty()) return false;
    round.tee = doc.courses[c].tees.front().name;
    return true;
}

void CSheetModel::SetCompanionGroup(int i, std::string group) {
    round.matches[i].group = std::move(group);
    modified = true;
}

void CSheetModel::SetCompanionName(int i, std::string name) {
    round.matches[i].name = std::move(name);
    modified = true;
}

void CSheetModel::SetCompanionTotal(int i, std::string_view text) {
    // i indexes the match rows (0 to 2 after construction). Empty text stores -1.
    round.matches[i].total = static_cast<std::int16_t>(ReadNumber(text).value_or(-1));
    modified = true;
}

void CSheetModel::SetTotal(EHoleRow row, std::string_view text) {
    auto v = static_cast<std::int16_t>(ReadNumber(text).value_or(-1));
    switch (row) {
    case EHoleRow::Par:
        round.totalPar = v;
        break;
    case EHoleRow::Yards:
        round.totalYards = v;
        break;
    case EHoleRow::Strokes:
        round.totalScore = v;
        break;
    case EHoleRow::Putts:
        round.totalPutts = v;
        break;
    // Rows without a round total are ignored, though the sheet is still marked modified.
    default:
        break;
    }
    modified = true;
}

// ---- lists ----

std::vector<std::string> CSheetModel::CourseList() const {
    std::vector<std::string> v;
    v.reserve(doc.courses.size());
    for (auto& c : doc.courses)
        v.push_back(c.name);
    return v;
}

std::vector<std::string> CSheetModel::GreenList() const {
    std::vector<std::string> v;
    int c = FindCourse(doc.courses, round.course);
    if (c >= 0)
        for (auto& g : doc.courses[c].greens)
            v.push_back(g.name);
    // An unknown course or one without greens falls back to a fixed pair of names; the tee and
    // half lists below do the same.
    if (v.empty()) v = {text::Sjis("ベント"), text::Sjis("コーライ")};
    return v;
}

std::vector<std::string> CSheetModel::TeeList() const {
    std::vector<std::string> v;
    int c = FindCourse(doc.courses, round.course);
    if (c >= 0)
        for (auto& t : doc.courses[c].tees)
            v.push_back(t.name);
    if (v.empty())
        v = {text::Sjis("バック"), text::Sjis("レギュラー"), text::Sjis("フロント"),
             text::Sjis("レディース")};
    return v;
}

std::vector<std::string> CSheetModel::HalfList() const {
    std::vector<std::string> v;
    int c = FindCourse(doc.courses, round.course);
    if (c >= 0)
        for (auto& h : doc.courses[c].halves)
            v.push_back(h.name);
    if (v.empty()) v = {text::Sjis("ＯＵＴコース"), text::Sjis("ＩＮコース")};
    return v;
}

std::vector<std::string> CSheetModel::GroupList() const {
    std::vector<std::string> v;
    for (auto& m : doc.members)
        v.push_back(m.group);
    // The unregistered group is always offered last.
    v.push_back(UnregisteredGroup());
    return v;
}

std::vector<std::string> CSheetModel::NameList(int i) const {
    int g = FindGroup(doc.members, round.matches[i].group);
    // An unknown group gives an empty name list.
    if (g < 0) return {};
    return doc.members[g].names;
}

std::vector<std::string> CSheetModel::ClubList(int category) const {
    return doc.clubs.lists[category];
}

// ---- hole pages ----

void CSheetModel::TypeHalf(int h, std::string name) {
    round.halves[h].name = std::move(name);
    // Naming any half clears the warned flag, so the next stroke typed into an unnamed half warns
    // again.
    if (!round.halves[h].name.empty()) noCourseWarned = false;
    modified = true;
}

void CSheetModel::ChooseHalf(int h, std::string name) {
    TypeHalf(h, std::move(name));
    RefillPar(h);
    RefillYards(h);
    RecomputeAfterCourse();
    // The back-nine flag is updated only when the half is found in the course.
    if (auto ch = FindCourseHalf(doc.courses, round.course, round.halves[h].name))
        backNine[h] = ch->backNine ? 1 : 0;
}

void CSheetModel::RefillPar(int h) {
    const CScoreHalf& half = round.halves[h];
    if (round.course.empty() || half.name.empty()) return;
    auto ch = FindCourseHalf(doc.courses, round.course, half.name);
    if (!ch) return;
    // Values go through SetHoleValue so totals and score-mode strokes follow as if typed. Par -1
    // becomes an empty field, which stores -1 again.
    for (int i = 0; i < 9; ++i) {
        int p = ch->par[i];
        SetHoleValue(h, EHoleRow::Par, 0, i, p == -1 ? std::string() : std::to_string(p));
    }
}

void CSheetModel::RefillYards(int h) {
    const CScoreHalf& half = round.halves[h];
    // Yards need course, green, tee and half name. Any missing name or table entry leaves the
    // yards as they were.
    if (round.course.empty() || round.green.empty() || round.tee.empty() || half.name.empty())
        return;
    int c = FindCourse(doc.courses, round.course);
    if (c < 0) return;
    const CCourse& course = doc.courses[c];
    int g = FindGreen(course, round.green), t = FindTee(course, round.tee),
        hh = FindHalf(course, half.name);
    if (g < 0 || t < 0 || hh < 0) return;
    if (g >= static_cast<int>(course.yardTable.size())) return;
    // The yard table is indexed by green, then tee, then half, and each index is bounds-checked
    // before use.
    const auto& tees = course.yardTable[g].tees;
    if (t >= static_cast<int>(tees.size())) return;
    const auto& halves = tees[t].halves;
    if (hh >= static_cast<int>(halves.size())) return;
    for (int i = 0; i < 9; ++i) {
        int y = halves[hh].yards[i];
        SetHoleValue(h, EHoleRow::Yards, 0, i, y == -1 ? std::string() : std::to_string(y));
    }
}

void CSheetModel::FillUnset(int h, EHoleRow row, int p) {
    CScoreHalf& half = round.halves[h];
    HoleBytes& v = row == EHoleRow::OB ? half.ob[p] : half.penalties[p];
    // For player p, unset holes become 0. The total is then recomputed, so OB 1 on one hole and
    // the rest unset gives a total of 1.
    for (auto& x : v)
        if (x == -1) x = 0;
    if (row == EHoleRow::OB)
        half.UpdateObTotal(p);
    else
        half.UpdatePenaltiesTotal(p);
}

void CSheetModel::CompanionFromHalf(int h, int c) {
    // c is the player slot in the half's arrays (1 to 3). Match rows start at 0, hence c - 1.
    round.matches[c - 1].halfScore[h] = round.halves[h].strokesTotal[c];
    round.CompanionTotalFromHoles(c - 1);
}

CHoleChange CSheetModel::SetHoleValue(int h, EHoleRow row, int p, int hole, std::string_view text) {
    CHoleChange change;
    CScoreHalf& half = round.halves[h];
    modified = true;
    std::optional<int> n = ReadNumber(text);
    // With quick input, moveOn asks the sheet to advance after a plausible entry. The thresholds
    // are par above 1, yards above 69, strokes above 1, and any value for putts, OB and penalties.
    const bool quick = options.quickInput != 0;
    switch (row) {
    case EHoleRow::Par: {
        int oldPar = half.par[hole] == -1 ? 0 : half.par[hole];
        half.par[hole] = Byte(n.value_or(-1));
        int newPar = half.par[hole] == -1 ? 0 : half.par[hole];
        half.UpdateParTotal();
        // In score mode each player keeps their difference to par: strokes 6 on par 4 (+2) become
        // 7 when par changes to 5. An unset old or new par counts as 0.
        if (options.scoreMode) {
            for (int q = 0; q < 4; ++q) {
                auto& s = half.strokes[q][hole];
                if (s == -1) continue;
                s = ScoreFromPar(newPar, s - oldPar);
                half.UpdateStrokesTotal(q);
                if (q > 0) CompanionFromHalf(h, q);
            }
        }
        RecomputeAfterStrokes();
        change.moveOn = quick && n.value_or(0) > 1;
        break;
    }
    case EHoleRow::Yards:
        half.yards[hole] = static_cast<std::int16_t>(n.value_or(-1));
        half.UpdateYardsTotal();
        round.RecomputeTotals();
        round.ComputeFgolfValues(fgolfSex);
        change.moveOn = quick && n.value_or(0) > 69;
        break;
    case EHoleRow::Strokes: {
        // The warning is raised once per unnamed-half episode, not on every stroke.
        if (half.name.empty() && !noCourseWarned) {
            change.warnNoCourse = true;
            noCourseWarned = true;
        }
        std::int8_t stored = -1;
        // "-" alone reads as 0 through ReadNumber, so it is refused here and stores unset. In
        // score mode the text is a difference to par: "-1" on par 4 stores 3.
        if (n && text != "-")
            stored = options.scoreMode ? ScoreFromPar(half.par[hole] == -1 ? 0 : half.par[hole], *n)
                                       : Byte(*n);
        half.strokes[p][hole] = stored;
        half.UpdateStrokesTotal(p);
        if (p > 0) CompanionFromHalf(h, p);
        // With inputZero, entering strokes also turns the player's unset OB and penalties into 0.
        if (options.inputZero) {
            FillUnset(h, EHoleRow::OB, p);
            FillUnset(h, EHoleRow::Penalties, p);
        }
        RecomputeAfterStrokes();
        change.moveOn = quick && half.strokes[p][hole] > 1;
        break;
    }
    case EHoleRow::Putts:
        // Putts only feed the round totals, so the handicap values are not recomputed.
        half.putts[p][hole] = Byte(n.value_or(-1));
        half.UpdatePuttsTotal(p);
        round.RecomputeTotals();
        change.moveOn = quick && n.has_value();
        break;
    case EHoleRow::OB:
    case EHoleRow::Penalties: {
        HoleBytes& v = row == EHoleRow::OB ? half.ob[p] : half.penalties[p];
        v[hole] = Byte(n.value_or(-1));
        // With inputAuto, a value in one hole zeroes the other unset holes of that row for player
        // p.
        if (options.inputAuto && n) FillUnset(h, row, p);
        if (row == EHoleRow::OB)
            half.UpdateObTotal(p);
        else
            half.UpdatePenaltiesTotal(p);
        round.RecomputeTotals();
        change.moveOn = quick && n.has_value();
        break;
    }
    }
    return change;
}

std::string CSheetModel::HoleText(int h, EHoleRow row, int p, int hole) const {
    const CScoreHalf& half = round.halves[h];
    int v = -1;
    switch (row) {
    case EHoleRow::Par:
        v = half.par[hole];
        break;
    case EHoleRow::Yards:
        v = half.yards[hole];
        break;
    case EHoleRow::Strokes:
        v = half.strokes[p][hole];
        // Score mode shows the difference to par: strokes 5 on par 4 read "1". An unset stroke
        // stays blank rather than showing minus par.
        if (v != -1 && options.scoreMode)
            v -= half.par[hole] == -1 ? 0 : half.par[hole];
        else if (v == -1)
            return {};
        return std::to_string(v);
    case EHoleRow::Putts:
        v = half.putts[p][hole];
        break;
    case EHoleRow::OB:
        v = half.ob[p][hole];
        break;
    case EHoleRow::Penalties:
        v = half.penalties[p][hole];
        break;
    }
    return v == -1 ? std::string() : std::to_string(v);
}

std::string CSheetModel::TotalText(int h, EHoleRow row, int p) const {
    const CScoreHalf& half = round.halves[h];
    int v = -1;
    switch (row) {
    case EHoleRow::Par:
        v = half.parTotal;
        break;
    case EHoleRow::Yards:
        v = half.yardsTotal;
        break;
    case EHoleRow::Strokes:
        v = half.strokesTotal[p];
        break;
    case EHoleRow::Putts:
        v = half.puttsTotal[p];
        break;
    case EHoleRow::OB:
        v = half.obTotal[p];
        break;
    case EHoleRow::Penalties:
        v = half.penaltiesTotal[p];
        break;
    }
    return v == -1 ? std::string() : std::to_string(v);
}

void CSheetModel::ClickFairway(int h, int hole) {
    auto& v = round.halves[h].fairway;
    // With inputAuto, the first click on an unset hole also turns every other unset hole of the
    // half to 0.
    int old = v[hole];
    if (old == -1 && options.inputAuto)
        for (auto& x : v)
            if (x == -1) x = 0;
    static constexpr int kNext[] = {0, 1, 2, 3, 0}; // from -1, 0, 1, 2, 3
    // The cycle is unset, 0, 1, 2, 3, 0, and so on; an out-of-range stored value restarts at 0.
    v[hole] = Byte(kNext[(old < -1 || old > 3) ? 0 : old + 1]);
    modified = true;
}

void CSheetModel::ClickBunker(int h, int hole) {
    auto& v = round.halves[h].bunker;
    int old = v[hole];
    if (old == -1 && options.inputAuto)
        for (auto& x : v)
            if (x == -1) x = 0;
    static constexpr int kNext[] = {0, 2, 0, 1}; // from -1, 0, 1, 2
    // The cycle is unset, 0, 2, 1, 0; an out-of-range stored value restarts at 0.
    v[hole] = Byte(kNext[(old < -1 || old > 2) ? 0 : old + 1]);
    modified = true;
}

void CSheetModel::ResetFairway(int h) {
    round.halves[h].fairway.fill(-1);
    modified = true;
}

void CSheetModel::ResetBunker(int h) {
    round.halves[h].bunker.fill(-1);
    modified = true;
}

void CSheetModel::SetHoleComment(int h, int entry, std::string text) {
    round.halves[h].comments[entry] = std::move(text);
    modified = true;
}

void CSheetModel::SetCompanionHalfTotal(int h, int c, std::string_view text) {
    auto v = static_cast<std::int16_t>(ReadNumber(text).value_or(-1));
    // A half total typed directly replaces the companion's stored half total and feeds the match
    // row from it.
    round.halves[h].strokesTotal[c] = v;
    CompanionFromHalf(h, c);
    modified = true;
}

// ---- JGA and FGOLF ----

void CSheetModel::SetJgaHalves(int a, int b) {
    round.jgaHalfA = static_cast<std::int16_t>(a);
    round.jgaHalfB = static_cast<std::int16_t>(b);
    // The half pair selects the course rating, so the whole JGA chain is rerun.
    round.ComputeJgaCourseRating(doc.courses);
    round.ComputeJgaControlGross();
    round.ComputeJgaDifferential();
    modified = true;
}

void CSheetModel::SetJgaCard(bool on) {
    round.jgaCardSubmitted = on ? 1 : 0;
    modified = true;
}

void CSheetModel::SetJgaHandicap(std::string_view text) {
    // The handicap leaves the course rating as it is, so only control gross and differential
    // follow.
    round.jgaHandicap = static_cast<std::int16_t>(ParseJgaHandicap(text));
    round.ComputeJgaControlGross();
    round.ComputeJgaDifferential();
    modified = true;
}

void CSheetModel::SetJgaRating(std::string_view text) {
    round.jgaCourseRating = static_cast<std::int16_t>(ParseRating(text));
    round.ComputeJgaControlGross();
    round.ComputeJgaDifferential();
    modified = true;
}

void CSheetModel::SetFgolfHalves(int a, int b) {
    round.fgolfHalfA = static_cast<std::int16_t>(a);
    round.fgolfHalfB = static_cast<std::int16_t>(b);
    round.ComputeFgolfValues(fgolfSex);
    modified = true;
}

void CSheetModel::SetFgolfYardage(std::string_view text) {
    round.fgolfYardage = static_cast<std::int16_t>(ReadNumber(text).value_or(-1));
    // Yardage changes the course rating and differential; control gross is not rerun here.
    round.ComputeFgolfCourseRating(fgolfSex);
    round.ComputeFgolfDifferential();
    modified = true;
}

void CSheetModel::SetFgolfHandicap(std::string_view text) {
    round.fgolfHandicap = static_cast<std::int16_t>(ParseFgolfHandicap(text));
    round.ComputeFgolfControlGross();
    round.ComputeFgolfDifferential();
    modified = true;
}

void CSheetModel::RecomputeAfterStrokes() {
    // Stroke changes move the gross scores but not the course ratings.
    round.RecomputeTotals();
    round.ComputeJgaControlGross();
    round.ComputeJgaDifferential();
    round.ComputeFgolfControlGross();
    round.ComputeFgolfDifferential();
}

void CSheetModel::RecomputeAfterCourse() {
    round.RecomputeTotals();
    // Course, green, tee or half changes can change the ratings as well, so those are rerun too.
    round.ComputeJgaCourseRating(doc.courses);
    round.ComputeJgaControlGross();
    round.ComputeJgaDifferential();
    round.ComputeFgolfValues(fgolfSex);
}

// ---- OK ----

CSheetCheck CSheetModel::CheckHeader() const {
    auto fail = [](const char* msg, ESheetField f, int index = -1) {
        CSheetCheck c;
        c.ok = false;
        c.message = msg;
        c.field = f;
        c.index = index;
        return c;
    };
    // The checks run in the order of the fields, so the first bad one is reported and focused.
    if (!YearAccepted(fieldYear)) return fail("年を正しく入力して下さい。", ESheetField::Year);
    if (!MonthAccepted(fieldMonth)) return fail("月を正しく入力して下さい。", ESheetField::Month);
    if (!DayAccepted(fieldDay)) return fail("日を正しく入力して下さい。", ESheetField::Day);
    if (round.course.empty()) return fail("コースを入力して下さい。", ESheetField::Course);
    if (round.green.empty()) return fail("グリーンを入力して下さい。", ESheetField::Green);
    if (round.tee.empty()) return fail("ティーグラウンドを入力して下さい。", ESheetField::Tee);
    // A companion row needs both group and name or neither; index names the row that fails.
    for (int i = 0; i < 3; ++i) {
        const CScoreMatch& m = round.matches[i];
        if (!m.name.empty() && m.group.empty())
            return fail("グループを入力して下さい。", ESheetField::Group, i);
        if (!m.group.empty() && m.name.empty())
            return fail("名前を入力して下さい。", ESheetField::Name, i);
    }
    return {};
}

bool CSheetModel::NamedAfter(int h) const {
    for (std::size_t k = static_cast<std::size_t>(h) + 1; k < round.halves.size(); ++k)
        if (!round.halves[k].name.empty()) return true;
    return false;
}

bool CSheetModel::HoldsValues(const CScoreHalf& half) {
    // A value counts as present when it is anything but -1.
    auto any = [](const auto& values) {
        for (auto v : values)
            if (v != -1) return true;
        return false;
    };
    // Any hole value, per-player total or non-empty comment makes the half hold values.
    if (any(half.par) || any(half.yards) || any(half.fairway) || any(half.bunker)) return true;
    for (const auto* block : {&half.strokes, &half.putts, &half.ob, &half.penalties})
        for (const auto& player : *block)
            if (any(player)) return true;
    for (const auto* totals :
         {&half.strokesTotal, &half.puttsTotal, &half.obTotal, &half.penaltiesTotal})
        if (any(*totals)) return true;
    for (const auto& comment : half.comments)
        if (!comment.empty()) return true;
    return false;
}

CSheetCheck CSheetModel::CheckHalf(int h, bool withCompanions) {
    CScoreHalf& half = round.halves[h];
    CSheetCheck c;
    c.half = h;
    auto fillIfAny = [&](int p) {
        auto anySet = [](const HoleBytes& v) {
            for (auto x : v)
                if (x != -1) return true;
            return false;
        };
        if (anySet(half.ob[p])) FillUnset(h, EHoleRow::OB, p);
        if (anySet(half.penalties[p])) FillUnset(h, EHoleRow::Penalties, p);
    };
    // A named half needs par of at least 1 and the player's own strokes of at least 1 on all nine
    // holes. Par is checked before strokes on each hole, so the first missing hole is reported.
    if (!half.name.empty()) {
        for (int i = 0; i < 9; ++i) {
            if (half.par[i] < 1) {
                c.ok = false;
                c.message = "Parを入力して下さい。";
                c.field = ESheetField::Par;
                c.index = i;
                return c;
            }
            if (half.strokes[0][i] < 1) {
                c.ok = false;
                c.message = "スコアを入力して下さい。";
                c.field = ESheetField::Strokes;
                c.index = i;
                return c;
            }
        }
        // Passing the check completes OB and penalties: if any hole has a value, the unset ones
        // become 0.
        fillIfAny(0);
    } else if (half.strokesTotal[0] != -1 || (NamedAfter(h) && HoldsValues(half))) {
        // Nine scores without a name, or values in a half that stays in the round (a later half
        // is named) where every total and statistic would pass them by.
        c.ok = false;
        c.message = "コースを入力して下さい。";
        c.field = ESheetField::HalfName;
        return c;
    }
    // Companion OB and penalties are completed only for rows with a name.
    if (withCompanions)
        for (int p = 1; p <= 3; ++p)
            if (!round.matches[p - 1].name.empty()) fillIfAny(p);
    return c;
}

CSheetCheck CSheetModel::Validate() {
    CSheetCheck c = CheckHeader();
    if (!c.ok) return c;
    // Sheet mode 1 checks all three halves with companions. Other modes check the first two
    // without companions.
    if (options.sheetMode == 1) {
        for (int h = 0; h < 3; ++h)
            if (c = CheckHalf(h, true); !c.ok) return c;
    } else {
        for (int h = 0; h < 2; ++h)
            if (c = CheckHalf(h, false); !c.ok) return c;
        // A named third half stays in the round though the round page does not show it (it
        // may have been changed on its own page before the layout was switched back).
        if (HalfNamed(2))
            if (c = CheckHalf(2, false); !c.ok) return c;
    }
    auto pageCheck = [&](int a, int b, ESheetField front, ESheetField back, bool plainSame) {
        CHalfCheck hc = CheckHalfSelection(round, a, b);
        CSheetCheck r;
        if (hc.ok) return r;
        r.ok = false;
        r.message = hc.message ? hc.message : "";
        // When focusControl equals 1485 the front field is focused, otherwise the back one. plain
        // is set only on the JGA page when both halves are the same.
        r.field = hc.focusControl == 1485 ? front : back;
        r.plain = plainSame && a == b;
        return r;
    };
    c = pageCheck(round.jgaHalfA, round.jgaHalfB, ESheetField::JgaFront, ESheetField::JgaBack,
                  true);
    if (!c.ok) return c;
    c = pageCheck(round.fgolfHalfA, round.fgolfHalfB, ESheetField::FgolfFront,
                  ESheetField::FgolfBack, false);
    if (!c.ok) return c;
    // Totals are recomputed last because CheckHalf may have turned unset OB and penalties into 0.
    round.RecomputeTotals();
    return c;
}

void CSheetModel::Finish() {
    int last = -1;
    for (int h = 0; h < static_cast<int>(round.halves.size()); ++h)
        if (!round.halves[h].name.empty()) last = h;
    // Only halves after the last named one are dropped. A named, empty, named set of halves keeps
    // all three; named, empty, empty keeps one.
    round.halves.resize(static_cast<std::size_t>(last + 1));
    round.RecomputeTotals();
    if (round.halves.empty()) {
        // With no halves left, the round totals are unset explicitly after the recomputation.
        round.totalPar = round.totalYards = round.totalScore = -1;
        round.totalPutts = round.totalOB = round.totalPenalties = -1;
        round.fgolfYardage = -1;
    }
}

std::vector<int> CSheetModel::HoleNumberFlags() const {
    std::vector<int> v;
    // One flag per remaining half, at most three.
    for (std::size_t h = 0; h < round.halves.size() && h < 3; ++h)
        v.push_back(backNine[h]);
    return v;
}

} // namespace ll
