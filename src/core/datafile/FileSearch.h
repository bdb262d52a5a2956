// Depth-first search of folder trees for data files (".lld"), for users who lost track of
// theirs. The caller lets its window work between folders and can stop the search.
#pragma once

#include <functional>
#include <string>

namespace ll {

// Called with each folder before it is read; returning false stops the search at once.
using SearchPoll = std::function<bool(const std::string& folder)>;
// Called for each data file found: file name and its folder (native bytes).
using SearchFound = std::function<void(const std::string& name, const std::string& folder)>;

// Searches `folder` and every folder below it: first the subfolders, each searched completely
// in the order the file system lists them, then the data files of the folder itself. Folders
// reached through symbolic links are not entered (no loops); unreadable folders are skipped.
// A trailing "/" of the folder is dropped (the root "/" is reported as the empty folder "").
// Returns false when poll stopped it.
bool SearchDataFiles(const std::string& folder, const SearchPoll& poll, const SearchFound& found);

// True for a name ending in ".lld" (any case).
bool IsDataFileName(const std::string& name);

} // namespace ll
