// import sbw95 | fgwin | fgwin32: rounds, courses and member data from the files of other
// score programs, stored as a data file.
#include "cli/Common.h"
#include "core/import/Fgwin.h"
#include "core/import/Fgwin32.h"
#include "core/import/SBW.h"

#include <memory>

namespace ll::cli {

namespace {

// in is FILE, out is --output, and base is --into; an empty base means the import starts from an
// empty document.
struct CImportOptions {
    std::string in, out, base;
};

// This dispatches to the importer of the chosen kind; an enum value outside the three cases yields
// a default result.
CImportResult ReadInput(EImportKind kind, const std::string& path, int fgolfSex) {
    switch (kind) {
    case EImportKind::Sbw95:
        return ImportSbw95File(path, fgolfSex);
    case EImportKind::Fgwin:
        return ImportFgwinFiles(path, fgolfSex);
    case EImportKind::Fgwin32:
        return ImportFgwin32Files(path, fgolfSex);
    }
    return {};
}

int RunImport(EImportKind kind, const CImportOptions& opt) {
    CGolfDoc doc;
    // Without --into the default document is used; with it, a failed load stops the command before
    // the input is read.
    if (!opt.base.empty() && !LoadOrReport(doc, opt.base)) return kExitFailure;
    // The FGOLF ratings of the rounds use the member's sex as it is before the import.
    CImportResult result = ReadInput(kind, opt.in, doc.fgolf.sex);
    // Every import message is printed, even when the import itself goes on to succeed.
    for (const auto& m : result.messages)
        PrintError(ImportMessageText(m));
    // If applying the import fails, nothing is written to --output.
    if (!ApplyImport(doc, std::move(result))) return kExitFailure;
    return SaveOrReport(doc, opt.out) ? kExitOk : kExitFailure;
}

} // namespace

void RegisterImportCommands(CLI::App& app, CRunState& state) {
    auto opt = std::make_shared<CImportOptions>();
    auto* cImport = app.add_subcommand(
        "import", "Replace a document's rounds with those of SBW95, FGWIN or FGWIN32 files");
    // Exactly one of sbw95, fgwin or fgwin32 must follow import.
    cImport->require_subcommand(1);

    struct CKind {
        const char* name;
        EImportKind kind;
        const char* help;
        const char* fileHelp;
    };
    // This table drives the three subcommands, which differ only in name, kind and help texts.
    static constexpr CKind kKinds[] = {
        {"sbw95", EImportKind::Sbw95, "Import an SBW95 data file (.sb4)", "SBW95 data file"},
        {"fgwin", EImportKind::Fgwin, "Import an FGWIN data set (.crs, .rnd, .ini)",
         "any file of the set; the other two share its name"},
        {"fgwin32", EImportKind::Fgwin32, "Import an FGWIN32 data set (.crs, .rnd, .ini)",
         "any file of the set; the other two share its name"},
    };
    for (const CKind& k : kKinds) {
        auto* c = cImport->add_subcommand(k.name, k.help);
        // All three subcommands write into the same options object.
        c->add_option("FILE", opt->in, k.fileHelp)->required();
        c->add_option("-o,--output", opt->out, "data file to write")->required();
        c->add_option("--into", opt->base,
                      "data file to import into: its rounds and dictionaries are replaced, its "
                      "JGA and FGOLF data kept as the import keeps them");
        // The kind is copied into the callback, so each subcommand keeps its own value.
        EImportKind kind = k.kind;
        c->callback([opt, kind, &state] { state.exitCode = RunImport(kind, *opt); });
    }
}

} // namespace ll::cli
