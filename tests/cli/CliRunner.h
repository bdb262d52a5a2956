// Runs linksledger-cli and captures its output and exit code.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ll::test {

// code stays -1 when the child did not exit normally.
struct CRun {
    int code = -1;
    std::string out; // stdout
    std::string err; // stderr
};

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// A fresh folder for one test, removed at the end.
class CTempDir {
  public:
    CTempDir() {
        std::string t = (std::filesystem::temp_directory_path() / "llclitestXXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so t has to be a
        // writable buffer.
        path_ = mkdtemp(t.data());
    }
    ~CTempDir() {
        // The error_code overload keeps removal failures from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::string Quote(const std::string& s) {
    // Wraps s in single quotes for the POSIX shell. An embedded quote closes the string, is
    // escaped and reopens it, so it's becomes 'it'\''s'.
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// args are passed through the shell, each quoted.
inline CRun RunCli(const std::vector<std::string>& args) {
    CTempDir tmp;
    std::string cmd = Quote(LL_CLI_PATH);
    for (const auto& a : args)
        cmd += " " + Quote(a);
    // stdout and stderr are redirected to files in a private folder and read back after the
    // command ends; the folder is removed along with tmp.
    cmd += " >" + Quote((tmp / "out").string()) + " 2>" + Quote((tmp / "err").string());
    CRun r;
    int st = std::system(cmd.c_str());
    // WEXITSTATUS is read only when WIFEXITED says the process exited normally.
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = ReadFile(tmp / "out");
    r.err = ReadFile(tmp / "err");
    return r;
}

inline CRun RunCli(std::initializer_list<std::string> args) {
    return RunCli(std::vector<std::string>(args));
}

} // namespace ll::test
