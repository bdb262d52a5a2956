/*
 * Builds the hole page: course choices come from the rounds and courses, the opening course comes
 * from those choices and the requested course, and the view draws it.
 */
#include "core/analysis/GraphHole.h"

#include "core/analysis/DataHole.h"

namespace ll {

namespace {

// A null course list reads as an empty one; the static keeps the returned reference valid.
const CourseList& CoursesOf(const CAnalysisInput& in) {
    static const CourseList kNone;
    return in.courses ? *in.courses : kNone;
}

} // namespace

CGraphHole::CGraphHole(const CAnalysisInput& in, int width, int height)
    : choices_(CDataHole::CourseChoices(in.rounds, CoursesOf(in))),
      course_(CDataHole::OpeningCourse(choices_, in.holeCourse)),
      view_(in.rounds, CoursesOf(in), course_, width, height) {}

} // namespace ll
