// linksledger-cli: the data file and every computation of the logbook from the command line.
#include "cli/Common.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{"LinksLedger command-line tool", "linksledger-cli"};
    app.require_subcommand(1);
    ll::cli::CRunState state;
    ll::cli::RegisterDataCommands(app, state);
    ll::cli::RegisterListCommands(app, state);
    ll::cli::RegisterHandicapCommands(app, state);
    ll::cli::RegisterImportCommands(app, state);
    ll::cli::RegisterReportCommands(app, state);
    ll::cli::RegisterAnalysisCommands(app, state);
    ll::cli::RegisterHeadToHeadCommands(app, state);
    ll::cli::RegisterWhsCommands(app, state);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return ll::cli::kExitUsage;
    } catch (const std::bad_alloc&) {
        // Input that needs more memory than there is: refused, never an abort.
        ll::cli::PrintError(ll::cli::kOutOfMemoryMessage);
        return ll::cli::kExitFailure;
    } catch (const std::exception& e) {
        ll::cli::PrintError(std::string("処理を中止しました: ") + e.what());
        return ll::cli::kExitFailure;
    }
    return state.exitCode;
}
