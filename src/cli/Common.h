// Shared pieces of the command-line tool: exit codes, messages on stderr in UTF-8, loading a
// data file with its message, and text conversion for output.
#pragma once

#include "core/datafile/DataFile.h"

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

namespace ll::cli {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1; // a reported failure
constexpr int kExitUsage = 2;   // bad usage

// Exit status of the command that ran; the subcommand callbacks set it.
struct CRunState {
    int exitCode = kExitOk;
};

// The message for a command stopped because memory ran out.
inline constexpr std::string_view kOutOfMemoryMessage = "メモリが足りないため処理を中止しました。";

// Prints a UTF-8 message line to stderr.
void PrintError(std::string_view utf8);
// CP932 data text -> UTF-8 for output.
std::string Out(std::string_view cp932);
// UTF-8 argument -> CP932; throws CLI::ValidationError when it cannot be held in CP932.
std::string In(std::string_view utf8, std::string_view what);

// Loads a data file; on failure prints the message and returns false. versionTag, when given,
// receives the tag read. What a successful load left out is told on stderr.
bool LoadOrReport(CGolfDoc& doc, const std::string& path, std::string* versionTag = nullptr);
// Prints the notices of a load that succeeded.
void PrintLoadNotices(const CLoadResult& result, const std::string& path);
// Saves; on failure prints the message and returns false.
bool SaveOrReport(const CGolfDoc& doc, const std::string& path);

// Registration of each group of commands (one file each).
void RegisterDataCommands(CLI::App& app, CRunState& state);
void RegisterListCommands(CLI::App& app, CRunState& state);
void RegisterHandicapCommands(CLI::App& app, CRunState& state);
void RegisterImportCommands(CLI::App& app, CRunState& state);
void RegisterReportCommands(CLI::App& app, CRunState& state);
void RegisterAnalysisCommands(CLI::App& app, CRunState& state);
void RegisterHeadToHeadCommands(CLI::App& app, CRunState& state);
void RegisterWhsCommands(CLI::App& app, CRunState& state);

} // namespace ll::cli
