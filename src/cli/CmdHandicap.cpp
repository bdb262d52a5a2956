// jga, fgolf, fgolf-notice: the JGA handicap estimate and the FGOLF declarations.
#include "cli/CheckedRounds.h"
#include "cli/Common.h"
#include "core/handicap/FGolfDeclaration.h"
#include "core/handicap/HandicapMessages.h"
#include "core/handicap/HandicapText.h"
#include "core/handicap/JgaHandicap.h"

#include <iostream>
#include <memory>

namespace ll::cli {

namespace {

// simple, card and year are read only by jga; first, revised and save only by fgolf; in is FILE
// for all three subcommands.
struct CHandicapOptions {
    std::string in, out;
    bool simple = false, card = false, year = false;
    bool first = false, revised = false, save = false;
};

// Writes the file or reports that it cannot be created.
bool WriteOrReport(const std::string& path, const std::string& bytes) {
    // Success prints nothing; failure prints the cannot-create message with the path in
    // parentheses.
    if (WriteTextFile(path, bytes)) return true;
    PrintError(std::string(HandicapMessage(EHandicapMessage::CannotCreateFile)) + " (" + path +
               ")");
    return false;
}

// The handicap is computed from the checked rounds as of checked.Today(), then written to
// --output, then printed; on any failure the exit code is kExitFailure.
int RunJga(const CHandicapOptions& opt, const CCheckedOptions& checked) {
    CGolfDoc doc;
    if (!LoadOrReport(doc, opt.in)) return kExitFailure;
    CJgaOptions jo;
    jo.cardOnly = opt.card;
    jo.includeOld = opt.year;
    CJgaHandicapResult r = ComputeJgaHandicap(CheckedRounds(doc, checked), jo, checked.Today());
    if (!r.HasHandicap()) {
        // Without a handicap, the error names the cause: NoCardInWindow selects the no-card
        // message, and every other case the too-few-rounds message.
        PrintError(HandicapMessage(r.NoCardInWindow() ? EHandicapMessage::JgaNoCardInWindow
                                                      : EHandicapMessage::JgaTooFewRounds));
        return kExitFailure;
    }
    EJgaFormat format = opt.simple ? EJgaFormat::Simple : EJgaFormat::Detailed;
    // The file is written before anything goes to stdout, so a write failure prints no handicap.
    if (!WriteOrReport(opt.out, WriteJgaFile(format, doc.jga, r))) return kExitFailure;
    std::cout << HandicapText(r.handicap) << "\n";
    return kExitOk;
}

int RunFgolf(const CHandicapOptions& opt, const CCheckedOptions& checked) {
    CGolfDoc doc;
    if (!LoadOrReport(doc, opt.in)) return kExitFailure;
    const auto rounds = CheckedRounds(doc, checked);
    // First is chosen when --first is given, or when --revised is absent and no handicap has been
    // declared yet. With no flags and lastHdcp equal to kNoHandicap, the first declaration is
    // written; with --revised, the revised one is written even then.
    const bool first = opt.first || (!opt.revised && doc.fgolf.lastHdcp == kNoHandicap);
    int handicap = kNoHandicap;
    if (first) {
        CFgolfFirstResult r = ComputeFgolfFirstDeclaration(rounds);
        if (!r.ok) {
            PrintError(HandicapMessage(EHandicapMessage::FgolfFirstTooFewRounds));
            return kExitFailure;
        }
        // The pointers point into r.declaredRounds, which lives until the end of this block, so
        // they stay valid while the rows are built.
        std::vector<const CScore*> declared;
        for (const CScore& s : r.declaredRounds)
            declared.push_back(&s);
        std::string bytes =
            WriteFgolfFirstDeclaration(doc.fgolf, DefaultDeclarationRows(declared), r.handicap);
        if (!WriteOrReport(opt.out, bytes)) return kExitFailure;
        // The document changes only with --save, and only after the file was written.
        if (opt.save) ApplyFgolfFirstDeclaration(doc, r);
        handicap = r.handicap;
    } else {
        CFgolfRevisedResult r = ComputeFgolfRevisedDeclaration(rounds, doc.fgolf);
        if (!r.ok) {
            PrintError(HandicapMessage(EHandicapMessage::FgolfRevisedTooFewRounds));
            return kExitFailure;
        }
        // A copy takes the new handicaps, so the written declaration shows them while doc.fgolf
        // stays untouched unless --save applies the result.
        CFGolf member = doc.fgolf;
        member.lastHdcp = r.lastHdcp;
        member.prevHdcp = r.prevHdcp;
        std::string bytes = WriteFgolfRevisedDeclaration(
            member, DefaultDeclarationRows(r.slotRounds), r.counted, r.handicap);
        if (!WriteOrReport(opt.out, bytes)) return kExitFailure;
        if (opt.save) ApplyFgolfRevisedDeclaration(doc, r);
        handicap = r.handicap;
    }
    // FILE is rewritten only when the document reports a modification; otherwise the input file is
    // left as it was.
    if (doc.IsModified() && !SaveOrReport(doc, opt.in)) return kExitFailure;
    std::cout << HandicapText(handicap) << "\n";
    return kExitOk;
}

int RunNotice(const CHandicapOptions& opt, const CCheckedOptions& checked) {
    CGolfDoc doc;
    if (!LoadOrReport(doc, opt.in)) return kExitFailure;
    // "yes" plus the notice text, or "no"; both answers exit with kExitOk.
    if (FgolfNewRoundNotice(CheckedRounds(doc, checked), doc.fgolf))
        std::cout << "yes\n" << HandicapMessage(EHandicapMessage::FgolfNewRoundNotice) << "\n";
    else
        std::cout << "no\n";
    return kExitOk;
}

} // namespace

void RegisterHandicapCommands(CLI::App& app, CRunState& state) {
    // The three subcommands share one options object but each gets its own CCheckedOptions, so the
    // checked-round flags of one command never fill another's object.
    auto opt = std::make_shared<CHandicapOptions>();

    auto jgaChecked = std::make_shared<CCheckedOptions>();
    auto* jga = app.add_subcommand("jga", "Estimate the JGA handicap and write its text file");
    jga->add_option("FILE", opt->in, "data file")->required();
    jga->add_option("-o,--output", opt->out, "text file to write (e.g. Jga.txt)")->required();
    jga->add_flag("--simple", opt->simple, "simple format instead of the detailed one");
    jga->add_flag("--card", opt->card, "only rounds whose card was submitted");
    jga->add_flag("--year", opt->year, "rounds older than two years count too");
    AddCheckedOptions(jga, jgaChecked);
    jga->callback([opt, jgaChecked, &state] { state.exitCode = RunJga(*opt, *jgaChecked); });

    auto fgChecked = std::make_shared<CCheckedOptions>();
    auto* fg = app.add_subcommand(
        "fgolf", "Write the FGOLF declaration (first while no handicap is declared, else revised)");
    fg->add_option("FILE", opt->in, "data file")->required();
    fg->add_option("-o,--output", opt->out, "text file to write (e.g. FGolf.txt)")->required();
    auto* firstFlag = fg->add_flag("--first", opt->first, "write the first declaration");
    auto* revisedFlag = fg->add_flag("--revised", opt->revised, "write the revised declaration");
    // excludes makes CLI11 reject --first and --revised given together as a usage error.
    firstFlag->excludes(revisedFlag);
    fg->add_flag("--save", opt->save,
                 "store the handicaps and round values the declaration sets back into FILE");
    AddCheckedOptions(fg, fgChecked);
    fg->callback([opt, fgChecked, &state] { state.exitCode = RunFgolf(*opt, *fgChecked); });

    auto noticeChecked = std::make_shared<CCheckedOptions>();
    auto* notice = app.add_subcommand(
        "fgolf-notice", "Whether a revised FGOLF declaration would lower the handicap");
    notice->add_option("FILE", opt->in, "data file")->required();
    AddCheckedOptions(notice, noticeChecked);
    notice->callback(
        [opt, noticeChecked, &state] { state.exitCode = RunNotice(*opt, *noticeChecked); });
}

} // namespace ll::cli
