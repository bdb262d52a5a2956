/*
 * Walks a folder tree depth-first and reports data files through callbacks. Each folder is first
 * listed completely into two name lists, subfolders and data files. Each subfolder is then
 * searched in full, and only after that are the folder's own files passed to found. poll runs
 * before every folder is read, and a false from it unwinds through every level of recursion. A
 * folder that cannot be opened, or whose listing fails partway, is treated as holding only what
 * was listed.
 */
#include "core/datafile/FileSearch.h"

#include <filesystem>
#include <vector>

namespace ll {
namespace fs = std::filesystem;

bool IsDataFileName(const std::string& name) {
    if (name.size() < 5) return false; // at least one character before ".lld"
    // Only ASCII letters are lowered, so "Round.LLD" matches; bytes of other encodings stay as
    // they are.
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".lld";
}

bool SearchDataFiles(const std::string& folderIn, const SearchPoll& poll,
                     const SearchFound& found) {
    std::string folder = folderIn;
    // Only one trailing slash is dropped: "/home/" becomes "/home" and "/" becomes "", which is
    // why the root is listed and polled as "/" but reported as "".
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (poll && !poll(folder.empty() ? std::string("/") : folder)) return false;
    const fs::path listed = folder.empty() ? fs::path("/") : fs::path(folder);

    std::vector<std::string> subfolders, files;
    std::error_code ec;
    fs::directory_iterator it(listed, fs::directory_options::skip_permission_denied, ec);
    // A folder that cannot be opened ends only its own branch; the search goes on with its
    // siblings.
    if (ec) return true;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // An error in the middle of the listing keeps the names already collected.
        if (ec) break;
        const fs::directory_entry& e = *it;
        std::error_code ec2;
        std::string name = e.path().filename().string();
        // is_symlink looks at the link itself, while is_directory follows it, so a link is never
        // recursed into.
        if (e.is_symlink(ec2)) {
            // A link to a data file counts; a link to a folder is not followed.
            if (!e.is_directory(ec2) && IsDataFileName(name)) files.push_back(name);
            continue;
        }
        if (e.is_directory(ec2)) {
            subfolders.push_back(name);
        } else if (IsDataFileName(name)) {
            files.push_back(name);
        }
    }
    for (const auto& sub : subfolders)
        if (!SearchDataFiles(folder + "/" + sub, poll, found)) return false;
    for (const auto& f : files)
        found(f, folder);
    return true;
}

} // namespace ll
