/*
 * Keeps a course's slopes and nine-hole ratings, which name green, halves and tee, consistent with
 * its green, half and tee lists. Generic helpers work on both value kinds: ForNames visits the
 * fields that belong to one list, Names tests them, Drop erases values naming a name, and Carry
 * renames or copies. ECourseList::Course has no such names, so the rename and delete functions
 * return at once for it. KeepWhsValues copies values and stroke indexes from the courses before a
 * rebuild into the rebuilt ones.
 */
#include "core/dictionaries/WhsCourseNames.h"

#include <algorithm>

namespace ll {
namespace {

// The course list holds no WHS names, so it always answers false.
bool ListHas(const CCourse& c, ECourseList list, const std::string& name) {
    switch (list) {
    case ECourseList::Green:
        return FindGreen(c, name) >= 0;
    case ECourseList::Half:
        return FindHalf(c, name) >= 0;
    case ECourseList::Tee:
        return FindTee(c, name) >= 0;
    case ECourseList::Course:
        break;
    }
    return false;
}

// Calls f with every name of the slope or nine-hole rating that belongs to the list.
template <class F> void ForNames(CCourseSlope& s, ECourseList list, F&& f) {
    switch (list) {
    case ECourseList::Green:
        f(s.green);
        break;
    case ECourseList::Half:
        f(s.halfA);
        f(s.halfB);
        break;
    case ECourseList::Tee:
        f(s.tee);
        break;
    case ECourseList::Course:
        break;
    }
}

template <class F> void ForNames(CCourseNineRate& r, ECourseList list, F&& f) {
    switch (list) {
    case ECourseList::Green:
        f(r.green);
        break;
    case ECourseList::Half:
        f(r.half);
        break;
    case ECourseList::Tee:
        f(r.tee);
        break;
    case ECourseList::Course:
        break;
    }
}

// The value is taken by copy because ForNames needs a non-const reference; the copy is only read.
template <class T> bool Names(T value, ECourseList list, const std::string& name) {
    bool found = false;
    ForNames(value, list, [&](const std::string& n) { found = found || n == name; });
    return found;
}

template <class T> void Drop(std::vector<T>& values, ECourseList list, const std::string& name) {
    std::erase_if(values, [&](const T& v) { return Names(v, list, name); });
}

template <class T>
void Carry(std::vector<T>& values, ECourseList list, const std::string& oldName,
           const std::string& newName, bool copy) {
    // Values already naming newName are removed first, so when "West" is renamed "East" the slopes
    // of the old "East" go and those of "West" become the only "East" ones.
    Drop(values, list, newName);
    // The count is taken before the loop so copies appended when copying are not visited again and
    // renamed a second time.
    const std::size_t n = values.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!Names(values[i], list, oldName)) continue;
        T renamed = values[i];
        // Only fields equal to oldName change; a slope naming the same half twice has both halves
        // renamed.
        ForNames(renamed, list, [&](std::string& s) {
            if (s == oldName) s = newName;
        });
        if (copy)
            values.push_back(std::move(renamed));
        else
            values[i] = std::move(renamed);
    }
}

// Every name of the value is still one of the course's.
bool NamesExist(const CCourse& c, const CCourseSlope& s) {
    return FindGreen(c, s.green) >= 0 && FindHalf(c, s.halfA) >= 0 && FindHalf(c, s.halfB) >= 0 &&
           FindTee(c, s.tee) >= 0;
}

bool NamesExist(const CCourse& c, const CCourseNineRate& r) {
    return FindGreen(c, r.green) >= 0 && FindHalf(c, r.half) >= 0 && FindTee(c, r.tee) >= 0;
}

} // namespace

void CarryWhsNames(CCourse& course, ECourseList list, const std::string& oldName,
                   const std::string& newName) {
    if (list == ECourseList::Course || oldName == newName) return;
    // Copy when the list still holds oldName after the rename, so the remaining entry keeps its
    // values and the renamed one gets its own copy.
    const bool copy = ListHas(course, list, oldName);
    Carry(course.slopes, list, oldName, newName, copy);
    Carry(course.nineRates, list, oldName, newName, copy);
}

void DropWhsNames(CCourse& course, ECourseList list, const std::string& name) {
    // Values stay while some entry of the list still has the name.
    if (list == ECourseList::Course || ListHas(course, list, name)) return;
    Drop(course.slopes, list, name);
    Drop(course.nineRates, list, name);
}

void KeepWhsValues(const CourseList& before, CourseList& after) {
    for (CCourse& c : after) {
        // Courses are matched by name; a rebuilt course with no match before the rebuild gets
        // nothing.
        const int old = FindCourse(before, c.name);
        if (old < 0) continue;
        const CCourse& was = before[static_cast<std::size_t>(old)];
        for (const auto& s : was.slopes)
            if (NamesExist(c, s)) c.slopes.push_back(s);
        for (const auto& r : was.nineRates)
            if (NamesExist(c, r)) c.nineRates.push_back(r);
        for (CCourseHalf& h : c.halves) {
            const int k = FindHalf(was, h.name);
            // Each half takes the stroke indexes of the old half that FindHalf finds for its name;
            // halves without a match keep their own.
            if (k >= 0) h.strokeIndex = was.halves[static_cast<std::size_t>(k)].strokeIndex;
        }
    }
}

} // namespace ll
