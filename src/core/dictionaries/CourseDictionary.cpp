/*
 * Carries out course dictionary edits: the course list, each course's green, half and tee lists,
 * and each course's rating list. Each edit class's Check reports a status without changing the
 * document, and its Apply runs Check again and changes nothing when it fails. VisitList picks the
 * name vector that a CCourseListRef means, and VisitYards picks the yardage vectors that run
 * parallel to it, so erase, move and sort apply the same index change to both. A rename is carried
 * into the ratings, the WHS names and the rounds. Course ratings are parsed and formatted in
 * tenths.
 */
#include "core/dictionaries/CourseDictionary.h"

#include "core/dictionaries/WhsCourseNames.h"

#include <cctype>
#include <climits>

namespace ll {
namespace {

CCourse* CourseAt(CourseList& courses, int index) {
    // Negative or too large indexes give null rather than going out of bounds.
    if (index < 0 || index >= static_cast<int>(courses.size())) return nullptr;
    return &courses[static_cast<std::size_t>(index)];
}

const CCourse* CourseAt(const CourseList& courses, int index) {
    if (index < 0 || index >= static_cast<int>(courses.size())) return nullptr;
    return &courses[static_cast<std::size_t>(index)];
}

// Calls f with the vector of the list (courses, greens, halves or tees); false when the list's
// course does not exist.
template <class Doc, class F> bool VisitList(Doc& courses, CCourseListRef where, F&& f) {
    // The course list ignores where.course. f is a generic lambda, because each list holds a
    // different element type.
    if (where.list == ECourseList::Course) {
        f(courses);
        return true;
    }
    auto* c = CourseAt(courses, where.course);
    if (!c) return false;
    switch (where.list) {
    case ECourseList::Green:
        f(c->greens);
        break;
    case ECourseList::Half:
        f(c->halves);
        break;
    case ECourseList::Tee:
        f(c->tees);
        break;
    case ECourseList::Course:
        break;
    }
    return true;
}

// Calls f with every vector of the yardage table that runs parallel to the list: the table
// itself for greens, each green's tees for tees, each tee's halves for halves.
template <class F> void VisitYards(CCourse& c, ECourseList list, F&& f) {
    // The course list has no yardage table, so nothing is visited for it.
    switch (list) {
    case ECourseList::Green:
        f(c.yardTable);
        break;
    case ECourseList::Tee:
        for (auto& g : c.yardTable)
            f(g.tees);
        break;
    case ECourseList::Half:
        for (auto& g : c.yardTable)
            for (auto& t : g.tees)
                f(t.halves);
        break;
    case ECourseList::Course:
        break;
    }
}

// A dictionary read from a file keeps its stored table sizes; structural changes need the
// table parallel to the name lists first.
CCourse* AlignedCourse(CGolfDoc& doc, CCourseListRef where) {
    // Returns null for the course list and for a missing course. Otherwise the yardage table is
    // resized to the name lists before any index operation.
    if (where.list == ECourseList::Course) return nullptr;
    CCourse* c = CourseAt(doc.courses, where.course);
    if (c) ResizeYardTable(*c);
    return c;
}

template <class T> void EraseAt(std::vector<T>& v, int index) {
    // An out-of-range index is silently ignored.
    if (index >= 0 && index < static_cast<int>(v.size()))
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(index));
}

void EraseEntry(CGolfDoc& doc, CCourseListRef where, int index) {
    // Erasing a course drops the course and all its data, with no yardage alignment needed.
    if (where.list == ECourseList::Course) {
        EraseAt(doc.courses, index);
        return;
    }
    CCourse* c = AlignedCourse(doc, where);
    if (!c) return;
    // The names are copied before erasing, because DropWhsNames needs the erased entry's name
    // afterwards.
    const std::vector<std::string> names = CourseListNames(doc.courses, where);
    if (index < 0 || index >= static_cast<int>(names.size())) return;
    VisitList(doc.courses, where, [&](auto& v) { EraseAt(v, index); });
    VisitYards(*c, where.list, [&](auto& v) { EraseAt(v, index); });
    DropWhsNames(*c, where.list, names[static_cast<std::size_t>(index)]);
}

ECourseEditStatus CheckIndex(const CGolfDoc& doc, CCourseListRef where, int index) {
    // A missing course is reported as NoList before any index check.
    if (where.list != ECourseList::Course && !CourseAt(doc.courses, where.course))
        return ECourseEditStatus::NoList;
    if (index < 0 || index >= CourseListSize(doc.courses, where)) return ECourseEditStatus::NoEntry;
    return ECourseEditStatus::Ok;
}

ECourseEditStatus CheckRateIndex(const CGolfDoc& doc, int course, int index) {
    const CCourse* c = CourseAt(doc.courses, course);
    if (!c) return ECourseEditStatus::NoList;
    if (index < 0 || index >= static_cast<int>(c->rates.size())) return ECourseEditStatus::NoEntry;
    return ECourseEditStatus::Ok;
}

// Whether a round uses the old name of a list entry; if so, writes the new name.
bool RenameInRound(CScore& r, ECourseList list, const std::string& courseName,
                   const std::string& oldName, const CText& newName) {
    // Greens, tees and halves are matched only in rounds of the same course, by name. For a half,
    // every half slot of the round with the old name is renamed.
    switch (list) {
    case ECourseList::Course:
        if (r.course != oldName) return false;
        r.course = newName;
        return true;
    case ECourseList::Green:
        if (r.course != courseName || r.green != oldName) return false;
        r.green = newName;
        return true;
    case ECourseList::Tee:
        if (r.course != courseName || r.tee != oldName) return false;
        r.tee = newName;
        return true;
    case ECourseList::Half: {
        if (r.course != courseName) return false;
        bool used = false;
        for (auto& h : r.halves) {
            if (h.name == oldName) {
                h.name = newName;
                used = true;
            }
        }
        return used;
    }
    }
    return false;
}

// Ratings for the same green and tee and the same two halves in either order.
bool SameCombination(const CCourseRate& a, const CCourseRate& b) {
    // (G, A, B, T) matches (G, B, A, T). Rates that differ only in rating also match.
    return a.green == b.green && a.tee == b.tee &&
           ((a.halfA == b.halfA && a.halfB == b.halfB) ||
            (a.halfA == b.halfB && a.halfB == b.halfA));
}

// Orders by green, halfA, halfB and tee by byte comparison, then by rating.
int RateCompare(const CCourseRate& a, const CCourseRate& b) {
    for (auto [x, y] : {std::pair{&a.green, &b.green}, std::pair{&a.halfA, &b.halfA},
                        std::pair{&a.halfB, &b.halfB}, std::pair{&a.tee, &b.tee}}) {
        if (int c = x->compare(*y); c != 0) return c;
    }
    return a.rating < b.rating ? -1 : (a.rating > b.rating ? 1 : 0);
}

} // namespace

std::string_view CourseListKind(ECourseList list) {
    switch (list) {
    case ECourseList::Course:
        return "コース";
    case ECourseList::Green:
        return "グリーン";
    case ECourseList::Half:
        return "ハーフ";
    case ECourseList::Tee:
        return "ティーグラウンド";
    }
    // Value outside the enumerators.
    return "";
}

dict::CListTexts CourseListTexts(ECourseList list) {
    return dict::CListTexts{std::string(CourseListKind(list))};
}

std::vector<std::string> CourseListNames(const CourseList& courses, CCourseListRef where) {
    std::vector<std::string> names;
    // When the course does not exist, f is never called and the result stays empty. CourseListSize
    // likewise gives 0.
    VisitList(courses, where, [&](const auto& v) {
        names.reserve(v.size());
        for (const auto& e : v)
            names.push_back(e.name);
    });
    return names;
}

int CourseListSize(const CourseList& courses, CCourseListRef where) {
    int n = 0;
    VisitList(courses, where, [&](const auto& v) { n = static_cast<int>(v.size()); });
    return n;
}

// ---- add ------------------------------------------------------------------------------------

ECourseEditStatus CAddCourseEntry::Check(const CGolfDoc& doc) const {
    // EmptyName is reported before BlankName, and both before any list check.
    if (name.empty()) return ECourseEditStatus::EmptyName;
    if (dict::IsBlankName(name)) return ECourseEditStatus::BlankName;
    int found = -2;
    if (!VisitList(doc.courses, where, [&](const auto& v) {
            found = dict::FindByName(v, name,
                                     [](const auto& e) -> const std::string& { return e.name; });
        }))
        return ECourseEditStatus::NoList;
    // FindByName gives an index of 0 or more for an entry with the same name.
    return found >= 0 ? ECourseEditStatus::AlreadyExists : ECourseEditStatus::Ok;
}

int CAddCourseEntry::Apply(CGolfDoc& doc) const {
    int index = -1;
    // A new course starts with empty lists. The returned index is its position at the end of the
    // list.
    if (where.list == ECourseList::Course) {
        CCourse c;
        c.name = name;
        doc.courses.push_back(std::move(c));
        index = static_cast<int>(doc.courses.size()) - 1;
    } else {
        // The yardage table is aligned before appending, and resized again after it to make room
        // for the new entry.
        CCourse* c = AlignedCourse(doc, where);
        if (!c) return -1;
        VisitList(doc.courses, where, [&](auto& v) {
            v.emplace_back();
            v.back().name = name;
            index = static_cast<int>(v.size()) - 1;
        });
        ResizeYardTable(*c);
    }
    doc.MarkModified();
    return index;
}

// ---- rename ---------------------------------------------------------------------------------

ECourseEditStatus CRenameCourseEntry::Check(const CGolfDoc& doc) const {
    if (newName.empty()) return ECourseEditStatus::EmptyName;
    if (dict::IsBlankName(newName)) return ECourseEditStatus::BlankName;
    // The index is validated before it is used to index the names.
    if (auto st = CheckIndex(doc, where, index); st != ECourseEditStatus::Ok) return st;
    if (CourseListNames(doc.courses, where)[static_cast<std::size_t>(index)] == newName)
        return ECourseEditStatus::SameName;
    return ECourseEditStatus::Ok;
}

CRenameCourseEntry::CResult CRenameCourseEntry::Apply(CGolfDoc& doc, CRoundList& list) const {
    CResult result;
    // Check is run again, so an invalid rename returns a default CResult.
    if (Check(doc) != ECourseEditStatus::Ok) return result;
    const std::string oldName =
        CourseListNames(doc.courses, where)[static_cast<std::size_t>(index)];

    // Every other entry of the new name goes, with its data; the renamed entry moves up by one
    // for each of them that stood before it.
    int at = index;
    const std::vector<std::string> names = CourseListNames(doc.courses, where);
    // The loop runs from the top so that erasing entry j does not shift lower indexes not yet
    // visited. With names X, N, Y, N and index 2 renamed to N, entry 3 goes first (at stays 2),
    // then entry 1 (at becomes 1), leaving X, N.
    for (int j = static_cast<int>(names.size()) - 1; j >= 0; --j) {
        if (j == index || names[static_cast<std::size_t>(j)] != newName) continue;
        EraseEntry(doc, where, j);
        if (j < at) --at;
    }
    VisitList(doc.courses, where, [&](auto& v) { v[static_cast<std::size_t>(at)].name = newName; });
    // For greens, halves and tees, the course's ratings and WHS names follow the new name as well.
    if (where.list != ECourseList::Course) {
        CCourse& course = doc.courses[static_cast<std::size_t>(where.course)];
        CarryRenameIntoCourseData(course, where.list, oldName, newName);
        CarryWhsNames(course, where.list, oldName, newName);
    }

    // For the course list the course name stays empty, because RenameInRound does not read it
    // there.
    const std::string courseName = where.list == ECourseList::Course
                                       ? std::string()
                                       : doc.courses[static_cast<std::size_t>(where.course)].name;
    // One text for every round renamed: they share it.
    const CText newText(newName);
    int count = 0;
    for (CListLine& line : list.lines) {
        // Every line's selection is rewritten: a line is selected only when its round changed, and
        // lines whose round index is out of range are deselected.
        const bool used = line.round >= 0 && line.round < static_cast<int>(doc.rounds.size()) &&
                          RenameInRound(doc.rounds[static_cast<std::size_t>(line.round)],
                                        where.list, courseName, oldName, newText);
        line.selected = used;
        if (used) ++count;
    }
    doc.MarkModified();
    result.index = at;
    result.rounds = count;
    return result;
}

void CarryRenameIntoCourseData(CCourse& course, ECourseList list, const std::string& oldName,
                               const std::string& newName) {
    // Nothing happens for the course list or for an unchanged name.
    if (list == ECourseList::Course || oldName == newName) return;
    auto carry = [&](std::string& field) {
        if (field != oldName) return false;
        field = newName;
        return true;
    };
    std::vector<CCourseRate>& rates = course.rates;
    std::vector<bool> carried(rates.size(), false);
    // First pass: the name is rewritten in each rating and the ratings that changed are marked.
    for (std::size_t i = 0; i < rates.size(); ++i) {
        CCourseRate& r = rates[i];
        switch (list) {
        case ECourseList::Green:
            carried[i] = carry(r.green);
            break;
        case ECourseList::Tee:
            carried[i] = carry(r.tee);
            break;
        case ECourseList::Half: {
            const bool front = carry(r.halfA);
            const bool back = carry(r.halfB);
            carried[i] = front || back;
            break;
        }
        case ECourseList::Course:
            break;
        }
    }
    std::vector<CCourseRate> kept;
    kept.reserve(rates.size());
    // Second pass: a rating that did not change is dropped when a changed one now has its
    // combination, so the renamed rating wins. Renaming green G1 to G2 with ratings (G1,A,B,T) and
    // (G2,A,B,T) keeps only the first, now reading G2. Changed ratings are always kept, and order
    // is preserved.
    for (std::size_t i = 0; i < rates.size(); ++i) {
        bool replaced = false;
        for (std::size_t j = 0; j < rates.size() && !carried[i] && !replaced; ++j)
            replaced = carried[j] && SameCombination(rates[i], rates[j]);
        if (!replaced) kept.push_back(std::move(rates[i]));
    }
    rates = std::move(kept);
}

// ---- delete, move, sort ---------------------------------------------------------------------

ECourseEditStatus CDeleteCourseEntry::Check(const CGolfDoc& doc) const {
    return CheckIndex(doc, where, index);
}

void CDeleteCourseEntry::Apply(CGolfDoc& doc) const {
    // Check is run again.
    if (Check(doc) != ECourseEditStatus::Ok) return;
    EraseEntry(doc, where, index);
    doc.MarkModified();
}

ECourseEditStatus CMoveCourseEntry::Check(const CGolfDoc& doc) const {
    return CheckIndex(doc, where, index);
}

int CMoveCourseEntry::Apply(CGolfDoc& doc) const {
    // Returns the unchanged index when the check fails or the move target equals it.
    if (Check(doc) != ECourseEditStatus::Ok) return index;
    const int to = dict::MoveTarget(index, CourseListSize(doc.courses, where), move);
    if (to == index) return index;
    // For the course list AlignedCourse is null, so only the names move.
    if (CCourse* c = AlignedCourse(doc, where))
        VisitYards(*c, where.list, [&](auto& v) { dict::MoveEntry(v, index, to); });
    VisitList(doc.courses, where, [&](auto& v) { dict::MoveEntry(v, index, to); });
    doc.MarkModified();
    return to;
}

ECourseEditStatus CSortCourseList::Check(const CGolfDoc& doc) const {
    if (where.list != ECourseList::Course && !CourseAt(doc.courses, where.course))
        return ECourseEditStatus::NoList;
    return ECourseEditStatus::Ok;
}

void CSortCourseList::Apply(CGolfDoc& doc) const {
    if (Check(doc) != ECourseEditStatus::Ok) return;
    // The sort order is taken once from a snapshot of the names. It is then applied to the yardage
    // vectors and the list alike, so they stay parallel.
    const std::vector<std::string> names = CourseListNames(doc.courses, where);
    const std::vector<int> order =
        dict::ExchangeSortOrder(static_cast<int>(names.size()), [&](int a, int b) {
            return dict::NameLess(names[static_cast<std::size_t>(a)],
                                  names[static_cast<std::size_t>(b)]);
        });
    if (CCourse* c = AlignedCourse(doc, where))
        VisitYards(*c, where.list, [&](auto& v) { dict::ApplyOrder(v, order); });
    VisitList(doc.courses, where, [&](auto& v) { dict::ApplyOrder(v, order); });
    doc.MarkModified();
}

// ---- ratings --------------------------------------------------------------------------------

ECourseEditStatus CAddCourseRate::Check(const CGolfDoc& doc) const {
    const CCourse* c = CourseAt(doc.courses, course);
    if (!c) return ECourseEditStatus::NoList;
    // Refused when FindCourseRate finds a rating for the same green, halves and tee.
    if (FindCourseRate(*c, rate.green, rate.halfA, rate.halfB, rate.tee) >= 0)
        return ECourseEditStatus::AlreadyExists;
    return ECourseEditStatus::Ok;
}

int CAddCourseRate::Apply(CGolfDoc& doc) const {
    // Returns -1 when refused, otherwise the index of the appended rating.
    if (Check(doc) != ECourseEditStatus::Ok) return -1;
    auto& rates = doc.courses[static_cast<std::size_t>(course)].rates;
    rates.push_back(rate);
    doc.MarkModified();
    return static_cast<int>(rates.size()) - 1;
}

ECourseEditStatus CModifyCourseRate::Check(const CGolfDoc& doc) const {
    return CheckRateIndex(doc, course, index);
}

void CModifyCourseRate::Apply(CGolfDoc& doc) const {
    if (Check(doc) != ECourseEditStatus::Ok) return;
    // The whole rating is replaced. This Check validates only the course and index.
    doc.courses[static_cast<std::size_t>(course)].rates[static_cast<std::size_t>(index)] = rate;
    doc.MarkModified();
}

ECourseEditStatus CDeleteCourseRate::Check(const CGolfDoc& doc) const {
    return CheckRateIndex(doc, course, index);
}

void CDeleteCourseRate::Apply(CGolfDoc& doc) const {
    if (Check(doc) != ECourseEditStatus::Ok) return;
    EraseAt(doc.courses[static_cast<std::size_t>(course)].rates, index);
    doc.MarkModified();
}

ECourseEditStatus CMoveCourseRate::Check(const CGolfDoc& doc) const {
    return CheckRateIndex(doc, course, index);
}

int CMoveCourseRate::Apply(CGolfDoc& doc) const {
    if (Check(doc) != ECourseEditStatus::Ok) return index;
    auto& rates = doc.courses[static_cast<std::size_t>(course)].rates;
    const int to = dict::MoveTarget(index, static_cast<int>(rates.size()), move);
    if (to == index) return index;
    dict::MoveEntry(rates, index, to);
    doc.MarkModified();
    return to;
}

ECourseEditStatus CSortCourseRates::Check(const CGolfDoc& doc) const {
    return CourseAt(doc.courses, course) ? ECourseEditStatus::Ok : ECourseEditStatus::NoList;
}

// Sorted by RateCompare, so ratings of the same names stay together, lowest rating first.
void CSortCourseRates::Apply(CGolfDoc& doc) const {
    if (Check(doc) != ECourseEditStatus::Ok) return;
    auto& rates = doc.courses[static_cast<std::size_t>(course)].rates;
    const std::vector<int> order =
        dict::ExchangeSortOrder(static_cast<int>(rates.size()), [&](int a, int b) {
            return RateCompare(rates[static_cast<std::size_t>(a)],
                               rates[static_cast<std::size_t>(b)]) < 0;
        });
    dict::ApplyOrder(rates, order);
    doc.MarkModified();
}

std::string FormatCourseRating(int tenths) {
    // -1 stands for no rating and gives an empty string.
    if (tenths == -1) return {};
    const long long v = tenths;
    const long long a = v < 0 ? -v : v;
    // Formats from the absolute value and a sign. 725 gives "72.5", and -5 gives "-0.5".
    return (v < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

std::optional<int> ParseCourseRating(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // A minus sign is not stripped, so "-72" fails at the digit check below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long long whole = 0;
    int tenth = 0;
    bool digits = false, point = false, firstDecimal = true;
    for (char ch : text) {
        // A second point is not skipped and fails the digit check.
        if (ch == '.' && !point) {
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
        digits = true;
        if (!point) {
            whole = whole * 10 + (ch - '0');
            // The whole part is bounded before it can overflow.
            if (whole > 100000) return std::nullopt;
        } else if (firstDecimal) {
            // Only the first decimal is kept and later ones are dropped. " +72.58 " gives 725,
            // "72." gives 720, and "." gives nothing.
            tenth = ch - '0';
            firstDecimal = false;
        }
    }
    if (!digits) return std::nullopt;
    const long long v = whole * 10 + tenth;
    // Rounds keep the rating in 16 bits.
    if (v > SHRT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

ECourseRateField ReadCourseRateEntry(CCourseRate& rate, std::string_view text) {
    const std::optional<int> tenths = ParseCourseRating(text);
    // The rating becomes -1 when the text fails to parse or lies outside
    // kMinCourseRating..kMaxCourseRating.
    rate.rating =
        tenths && *tenths >= kMinCourseRating && *tenths <= kMaxCourseRating ? *tenths : -1;
    const ECourseRateField names = CheckCourseRateFields(rate);
    // A missing green, half or tee is reported before the rating.
    if (names != ECourseRateField::Rating) return names;
    // Refused: a number all the same (a sign, digits and at most one point) is out of range.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    bool digit = false, point = false;
    for (char ch : text) {
        if (ch == '.' && !point) {
            point = true;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            digit = true;
        } else {
            return ECourseRateField::Rating;
        }
    }
    // A number-like text that was refused is reported as out of range. "95.0" parses to 950, which
    // is too large, so the result is RatingRange, and "-3" is also RatingRange. "abc" or an empty
    // text gives Rating.
    return digit ? ECourseRateField::RatingRange : ECourseRateField::Rating;
}

ECourseRateField CheckCourseRateFields(const CCourseRate& rate) {
    // The checks run in this order, so the first empty field is the one reported.
    if (rate.green.empty()) return ECourseRateField::Green;
    if (rate.halfA.empty()) return ECourseRateField::HalfA;
    if (rate.halfB.empty()) return ECourseRateField::HalfB;
    if (rate.tee.empty()) return ECourseRateField::Tee;
    if (rate.rating == -1) return ECourseRateField::Rating;
    return ECourseRateField::None;
}

std::string_view CourseRateFieldMessage(ECourseRateField field) {
    switch (field) {
    case ECourseRateField::Green:
        return "グリーンを入力して下さい。";
    case ECourseRateField::HalfA:
        return "前半コースを入力して下さい。";
    case ECourseRateField::HalfB:
        return "後半コースを入力して下さい。";
    case ECourseRateField::Tee:
        return "ティーグラウンドを入力して下さい。";
    case ECourseRateField::Rating:
        return "コースレートを入力して下さい。";
    case ECourseRateField::RatingRange:
        return "コースレートは 50.0 から 90.0 の間で入力して下さい。";
    case ECourseRateField::None:
        break;
    }
    return {};
}

// ---- rebuild --------------------------------------------------------------------------------

void RebuildCourseDictionary(CGolfDoc& doc) {
    // The old dictionary is moved aside, then the list is cleared into a known empty state before
    // it is rebuilt from the rounds in order.
    const CourseList before = std::move(doc.courses);
    doc.courses.clear();
    for (const CScore& r : doc.rounds)
        UpdateCourseFromRound(doc.courses, r);
    // The rounds do not hold what was typed for the handicap system: it stays where its names do.
    KeepWhsValues(before, doc.courses);
    doc.MarkModified();
}

} // namespace ll
