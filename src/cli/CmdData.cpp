// new, info, dump, save, append: the data file itself.
#include "cli/Common.h"
#include "cli/JsonDump.h"

#include <iostream>
#include <memory>

namespace ll::cli {

namespace {

// One shared instance holds the arguments of all five subcommands: in is FILE, IN or BASE, out is
// OUT or --output, and other is OTHER for append.
struct CDataOptions {
    std::string in, out, other;
};

} // namespace

void RegisterDataCommands(CLI::App& app, CRunState& state) {
    // The options sit behind a shared_ptr so they outlive this function; each callback holds a
    // copy of the pointer, and CLI11 fills the fields during parsing, before the callback runs.
    auto opt = std::make_shared<CDataOptions>();

    auto* cNew = app.add_subcommand("new", "Write an empty data file (four default groups)");
    cNew->add_option("OUT", opt->out, "data file to write")->required();
    cNew->callback([opt, &state] {
        CGolfDoc doc;
        // A default-constructed document is saved unchanged, and the exit code depends only on
        // whether that save succeeded.
        state.exitCode = SaveOrReport(doc, opt->out) ? kExitOk : kExitFailure;
    });

    auto* cInfo = app.add_subcommand("info", "Version tag and counts of a data file");
    cInfo->add_option("FILE", opt->in, "data file")->required();
    cInfo->callback([opt, &state] {
        // Counts only: the rounds are read and checked one at a time, not kept.
        CGolfDoc doc;
        std::size_t rounds = 0;
        // The document receives everything but the rounds, and their number comes back through
        // rounds.
        CLoadResult r = LoadDocumentFileCountingRounds(doc, opt->in, rounds);
        if (!r.ok()) {
            // The error line joins the status text with the path, e.g. "<status message>
            // (data.ll)".
            PrintError(std::string(FileStatusMessage(r.status)) + " (" + opt->in + ")");
            state.exitCode = kExitFailure;
            return;
        }
        // Notices are printed only after a successful load, before the counts.
        PrintLoadNotices(r, opt->in);
        std::size_t clubs = 0;
        // The club count is the sum of the sizes of every list, e.g. lists of 3 and 5 clubs give
        // 8.
        for (auto& l : doc.clubs.lists)
            clubs += l.size();
        std::cout << "version: " << r.versionTag << "\n"
                  << "rounds: " << rounds << "\n"
                  << "courses: " << doc.courses.size() << "\n"
                  << "groups: " << doc.members.size() << "\n"
                  << "clubs: " << clubs << "\n";
    });

    auto* cDump = app.add_subcommand("dump", "The whole document as JSON");
    cDump->add_option("FILE", opt->in, "data file")->required();
    cDump->callback([opt, &state] {
        CGolfDoc doc;
        std::string tag;
        // The version tag read from the file is passed on so that the JSON carries it.
        if (!LoadOrReport(doc, opt->in, &tag)) {
            state.exitCode = kExitFailure;
            return;
        }
        // dump(2) indents the JSON by two spaces per level.
        std::cout << DocumentToJson(doc, tag).dump(2) << "\n";
    });

    auto* cSave = app.add_subcommand("save", "Load a data file and store it as V130");
    cSave->add_option("IN", opt->in, "data file to read")->required();
    cSave->add_option("OUT", opt->out, "data file to write")->required();
    cSave->callback([opt, &state] {
        CGolfDoc doc;
        // The && short-circuits, so a failed load leaves OUT unwritten.
        state.exitCode =
            (LoadOrReport(doc, opt->in) && SaveOrReport(doc, opt->out)) ? kExitOk : kExitFailure;
    });

    auto* cAppend = app.add_subcommand("append", "Merge the rounds of OTHER into BASE");
    cAppend->add_option("BASE", opt->in, "data file to start from")->required();
    cAppend->add_option("OTHER", opt->other, "data file whose rounds are merged")->required();
    cAppend->add_option("-o,--output", opt->out, "data file to write")->required();
    cAppend->callback([opt, &state] {
        CGolfDoc doc;
        if (!LoadOrReport(doc, opt->in)) {
            state.exitCode = kExitFailure;
            return;
        }
        // The second load reads OTHER into the document that already holds BASE, passing true; on
        // failure nothing is written.
        CLoadResult r = LoadDocumentFile(doc, opt->other, true);
        if (!r.ok()) {
            PrintError(std::string(FileStatusMessage(r.status)) + " (" + opt->other + ")");
            state.exitCode = kExitFailure;
            return;
        }
        // The document is flagged as modified after the second load and before it is saved to
        // --output.
        doc.MarkModified();
        state.exitCode = SaveOrReport(doc, opt->out) ? kExitOk : kExitFailure;
    });
}

} // namespace ll::cli
