/*
 * Binds the course dictionary command to a modal course editor. The handler keeps references to
 * frame and app, so both must outlive it.
 */
#include "app/dictionaries/CourseCommands.h"

#include "app/dictionaries/EditCourse.h"
#include "app/shell/Commands.h"
#include "app/shell/MainFrame.h"

namespace ll::app {

void InstallCourseDictionaryCommands(CMainFrame& frame, CLinksLedgerApp& app) {
    frame.SetCommandHandler(cmd::kCourseDict,
                            [&frame, &app] { EditCourseDictionary(app, &frame); });
}

} // namespace ll::app
