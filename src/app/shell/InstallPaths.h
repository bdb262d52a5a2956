// Where the program is installed and where its own files lie.
#pragma once

#include <QString>

namespace ll::app {

// The installation prefix: the folder above the program's "bin" folder, or the prefix the
// program was configured with when it runs from elsewhere (a build tree).
QString InstallPrefix();
// The help page: "Help/index.htm" beside the program, else in the installed data folder.
// Empty when neither exists.
QString HelpFilePath();

} // namespace ll::app
