// The document: every collection of one data file and the operations that keep them
// consistent. File reading and writing live in DataFile.h.
#pragma once

#include "core/records/Club.h"
#include "core/records/Course.h"
#include "core/records/FGolf.h"
#include "core/records/Jga.h"
#include "core/records/Member.h"
#include "core/records/Score.h"

#include <string>
#include <vector>

namespace ll {

class CGolfDoc {
  public:
    CGolfDoc() { Reset(true); }

    std::vector<CScore> rounds; // ascending date key; equal dates in the order added
    CourseList courses;
    MemberList members;
    CClub clubs;
    CJga jga;
    CFGolf fgolf;

    // Empties rounds and dictionaries; adds the four default groups when asked. The JGA and
    // FGOLF user data stay as they are.
    void Reset(bool withDefaultGroups);

    void MarkModified() { modified_ = true; }
    void SetModified(bool m) { modified_ = m; }
    bool IsModified() const { return modified_; }

    const std::string& PathName() const { return pathName_; }
    void SetPathName(std::string path) { pathName_ = std::move(path); }

    // Inserts a copy after the last round whose date key is not greater; returns its index.
    int InsertRoundByDate(const CScore& round);
    void RemoveRound(int index);
    // Courses, then companions, then clubs. backNineFlags: see UpdateCourseFromRound.
    void AddRoundToDictionaries(const CScore& round,
                                const std::vector<int>* backNineFlags = nullptr);

  private:
    std::string pathName_; // native path (UTF-8 on this platform)
    bool modified_ = false;
};

} // namespace ll
