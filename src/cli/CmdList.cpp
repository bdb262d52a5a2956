// list, csv, select: the round list as the program shows it, its CSV export and the selection.
#include "cli/CheckedRounds.h"
#include "cli/Common.h"
#include "core/roundlist/CellText.h"
#include "core/roundlist/ColumnTable.h"
#include "core/roundlist/CsvExport.h"
#include "core/selection/Selection.h"

#include <iostream>
#include <memory>

namespace ll::cli {

namespace {

// format is either "classic" or "utf8", as checked by the csv option; the default is classic.
struct CListOptions {
    std::string in, out, sort;
    std::string format = "classic";
};

// One output line per round: tabs and line breaks inside a cell become blanks.
std::string OneLine(std::string_view utf8) {
    std::string s;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        char c = utf8[i];
        // A CR directly before an LF is dropped, so the pair yields one blank; e.g. "a\r\nb\tc"
        // becomes "a b c", while a lone CR becomes a blank.
        if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
        s += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
    }
    return s;
}

// The check parses the keys only to validate them and returns the error text, or an empty string
// when they are valid; the function then stores the parsed keys in checked->columns.
void AddColumnsOption(CLI::App* cmd, const std::shared_ptr<CCheckedOptions>& checked) {
    cmd->add_option_function<std::string>(
           "--columns",
           [checked](const std::string& keys) { checked->columns = ParseColumnKeys(keys); },
           "shown columns, Column… keys in display order (default: the settings' order)")
        ->check([](const std::string& keys) {
            try {
                ParseColumnKeys(keys);
            } catch (const CLI::ValidationError& e) {
                return std::string(e.what());
            }
            return std::string();
        });
}

} // namespace

void RegisterListCommands(CLI::App& app, CRunState& state) {
    auto opt = std::make_shared<CListOptions>();

    // ---- list ----
    auto listChecked = std::make_shared<CCheckedOptions>();
    auto* cList = app.add_subcommand("list", "The round list: one line per round, tab-separated");
    cList->add_option("FILE", opt->in, "data file")->required();
    AddColumnsOption(cList, listChecked);
    cList->add_option("--sort", opt->sort, "sort by a shown column: KEY or KEY:reverse")
        ->check([](const std::string& s) {
            // The value is split at the first colon, e.g. "KEY:reverse" gives key "KEY" and rest
            // ":reverse"; without a colon the whole value is the key and rest is empty.
            std::string key = s.substr(0, s.find(':'));
            std::string rest = s.find(':') == std::string::npos ? "" : s.substr(s.find(':'));
            // ColumnKindOfKey returns a negative value for an unknown key.
            if (ColumnKindOfKey(key) < 0) return "unknown column key: " + key;
            if (!rest.empty() && rest != ":reverse") return std::string("expected KEY[:reverse]");
            return std::string();
        });
    // --date-dir accepts only 0 or 1.
    cList->add_option("--date-dir", listChecked->dateDir, "1 newest first, 0 oldest first")
        ->check(CLI::IsMember({0, 1}));
    AddCheckedOptions(cList, listChecked);
    cList->callback([opt, listChecked, &state] {
        CGolfDoc doc;
        if (!LoadOrReport(doc, opt->in)) {
            state.exitCode = kExitFailure;
            return;
        }
        CSettings s = listChecked->Settings();
        // order lists the shown column kinds in display order; it refers into s, which lives for
        // the whole callback.
        const std::vector<int>& order = s.header.order;
        CRoundList list = BuildList(doc, *listChecked);
        if (!opt->sort.empty()) {
            std::size_t colon = opt->sort.find(':');
            int kind = ColumnKindOfKey(opt->sort.substr(0, colon));
            auto it = std::find(order.begin(), order.end(), kind);
            // A valid key whose column is not shown is rejected here with kExitUsage, since the
            // check above cannot see the settings.
            if (it == order.end()) {
                PrintError("--sort: the column is not shown: " + opt->sort.substr(0, colon));
                state.exitCode = kExitUsage;
                return;
            }
            int position = static_cast<int>(it - order.begin());
            // After the first sort, a second call is made whenever list.sortReverse disagrees with
            // the request. A colon can only mean ":reverse" here, because the check allows nothing
            // else after it.
            list.SortByColumn(doc, order, position, s.setting.dateDir);
            if (colon != std::string::npos && list.sortReverse == false)
                list.SortByColumn(doc, order, position, s.setting.dateDir);
            else if (colon == std::string::npos && list.sortReverse)
                list.SortByColumn(doc, order, position, s.setting.dateDir);
        }
        std::string out;
        // The header row uses each kind's short title, or "---" for a value that is not a column
        // kind.
        for (std::size_t c = 0; c < order.size(); ++c) {
            if (c) out += '\t';
            out += IsColumnKind(order[c]) ? kColumnTable[order[c]].shortTitle : "---";
        }
        out += '\n';
        // Rows follow list order, and p, the row's position, is passed to the cell text.
        for (int p = 0; p < list.Size(); ++p) {
            const CScore& r = doc.rounds[list.lines[p].round];
            for (std::size_t c = 0; c < order.size(); ++c) {
                if (c) out += '\t';
                // Out converts the cell text, then OneLine keeps each round on one output line.
                out += OneLine(Out(ListCellText(r, order[c], p)));
            }
            out += '\n';
        }
        std::cout << out;
    });

    // ---- csv ----
    auto csvChecked = std::make_shared<CCheckedOptions>();
    auto* cCsv = app.add_subcommand("csv", "CSV export of the checked rounds");
    cCsv->add_option("FILE", opt->in, "data file")->required();
    cCsv->add_option("-o,--output", opt->out, "CSV file to write")->required();
    cCsv->add_option("--format", opt->format,
                     "classic: CP932, \", \" separator, LF (default); utf8: for spreadsheets, "
                     "UTF-8 with BOM, \",\" separator, CR LF, RFC 4180 quoting")
        ->check(CLI::IsMember({"classic", "utf8"}));
    AddColumnsOption(cCsv, csvChecked);
    AddCheckedOptions(cCsv, csvChecked);
    cCsv->callback([opt, csvChecked, &state] {
        CGolfDoc doc;
        if (!LoadOrReport(doc, opt->in)) {
            state.exitCode = kExitFailure;
            return;
        }
        CSettings s = csvChecked->Settings();
        CRoundList list = BuildList(doc, *csvChecked);
        const ECsvFormat format =
            opt->format == "utf8" ? ECsvFormat::Spreadsheet : ECsvFormat::Classic;
        // The columns written are those of the settings' display order; any status other than Ok
        // is reported with the output path.
        ECsvStatus st = WriteCsvFile(opt->out, doc, list, s.header.order, format);
        if (st != ECsvStatus::Ok) {
            PrintError(std::string(kCsvCannotWrite) + " (" + opt->out + ")");
            state.exitCode = kExitFailure;
        }
    });

    // ---- select ----
    auto selChecked = std::make_shared<CCheckedOptions>();
    auto* cSel = app.add_subcommand(
        "select", "Check rounds by conditions; prints the count and the checked rounds");
    cSel->add_option("FILE", opt->in, "data file")->required();
    AddCheckedOptions(cSel, selChecked);
    cSel->callback([opt, selChecked, &state] {
        CGolfDoc doc;
        if (!LoadOrReport(doc, opt->in)) {
            state.exitCode = kExitFailure;
            return;
        }
        // The -1 is a sentinel: BuildList leaves it negative when no condition was applied.
        int count = -1;
        CRoundList list = BuildList(doc, *selChecked, &count);
        if (count < 0) count = list.CheckedCount(); // no condition: the checked rounds
        std::string out = SelectResultMessage(count) + "\n";
        // Each checked round gives a date and course line, in list order.
        for (const CListLine& l : list.lines) {
            if (!l.checked) continue;
            const CScore& r = doc.rounds[l.round];
            out += Out(CellText(r, kColDate)) + "\t" + OneLine(Out(r.course)) + "\n";
        }
        std::cout << out;
    });
}

} // namespace ll::cli
