// analysis: the tables and graph data of the analysis items over the checked rounds.
#include "cli/CheckedRounds.h"
#include "cli/Common.h"
#include "core/analysis/AnalysisItems.h"
#include "core/analysis/DataHole.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>

namespace ll::cli {

namespace {

using Json = nlohmann::ordered_json;

// Raw option values, checked in Run: item is a number or "all", sort and size are parsed from
// text, and row -1 means no selected row.
struct CAnalysisOptions {
    std::string file;
    std::string item;
    std::string tab = "data";
    int scope = 0;
    std::string sort;
    int row = -1;
    std::string size = "640x400";
    std::string course;
    // Set by the --course callback, so an empty --course "" still counts as given.
    bool courseGiven = false;
};

// A usage error found after parsing: message on stderr, exit 2.
struct CUsage {
    // Thrown from Run and its helpers and caught in the command callback, which prints it and
    // exits with kExitUsage.
    std::string message;
};

// Each CP932 string is converted with Out, keeping the order.
Json TextArray(const std::vector<std::string>& cp932) {
    Json a = Json::array();
    for (const auto& s : cp932)
        a.push_back(Out(s));
    return a;
}

Json BarJson(const CBarData& b) {
    Json j;
    j["labels"] = TextArray(b.labels);
    j["counts"] = b.counts;
    j["total"] = b.total;
    return j;
}

// The table is sorted before the row check, so row is an index into the sorted display order. A
// negative row passes the check and asks for captions and bars without a selection.
Json DataTab(int item, const CAnalysisInput& in, int sortColumn, bool sortReverse, int row) {
    auto table = MakeAnalysisTable(item, in);
    if (sortColumn >= 0) {
        // The --sort regex makes sortColumn non-negative, so only the upper bound needs checking.
        if (sortColumn >= static_cast<int>(table->Columns().size()))
            throw CUsage{"--sort: no column " + std::to_string(sortColumn) + " in item " +
                         std::to_string(item)};
        table->SortBy(sortColumn, sortReverse);
    }
    if (row >= table->RowCount())
        throw CUsage{"--row: item " + std::to_string(item) + " has " +
                     std::to_string(table->RowCount()) + " rows"};
    Json j;
    j["item"] = item;
    if (std::string note = AnalysisTableNote(item); !note.empty()) j["note"] = Out(note);
    Json cols = Json::array();
    for (const auto& c : table->Columns())
        cols.push_back(Json{{"title", Out(c.title)},
                            {"width", c.width},
                            {"align", c.align == EAlign::Left ? "left" : "right"}});
    j["columns"] = std::move(cols);
    // Every row is written; row only selects what captions and bars describe.
    Json rows = Json::array();
    for (int i = 0; i < table->RowCount(); ++i)
        rows.push_back(TextArray(table->Cells(i)));
    j["rows"] = std::move(rows);
    j["captions"] = TextArray(table->Captions(row));
    Json bars = Json::array();
    for (const auto& b : table->Bars(row))
        bars.push_back(BarJson(b));
    j["bars"] = std::move(bars);
    // Only the hole-detail table carries a course and its choices.
    if (auto* hole = dynamic_cast<const CDataHole*>(table.get())) {
        j["course"] = Out(hole->Course());
        j["courses"] = TextArray(hole->Choices());
    }
    return j;
}

std::string Colour(CRgb c) {
    char buf[8];
    // "#" plus six hex digits plus the terminator fit the eight bytes. Example: 255, 128, 0 gives
    // "#ff8000".
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

const char* FontName(EGraphFont f) {
    switch (f) {
    case EGraphFont::Ui:
        return "ui";
    case EGraphFont::Ui14:
        return "ui14";
    case EGraphFont::Times14:
        return "times14";
    case EGraphFont::Courier12:
        return "courier12";
    case EGraphFont::Arial12Narrow:
        return "arial12narrow";
    }
    // A value outside the listed enumerators falls back to "ui".
    return "ui";
}

Json GraphTab(int item, const CAnalysisInput& in, int w, int h) {
    CGraphData d = MakeAnalysisGraph(item, in, w, h);
    Json j;
    j["item"] = item;
    // The axis and scale keys are always present and are null when unset, so the output keeps one
    // shape.
    j["first"] = d.hasAxis ? Json(d.first) : Json();
    j["last"] = d.hasAxis ? Json(d.last) : Json();
    j["dateSpan"] = d.hasAxis ? Json(d.dateSpan) : Json();
    j["yearMode"] = d.hasAxis ? Json(d.yearMode) : Json();
    j["vMin"] = d.scale.set ? Json(d.scale.vMin) : Json();
    j["vMax"] = d.scale.set ? Json(d.scale.vMax) : Json();
    j["vStep"] = d.scale.set ? Json(d.scale.vStep) : Json();
    Json grid = Json::array();
    for (const auto& g : d.grid)
        grid.push_back(Json{{"y", g.y},
                            {"colour", Colour(g.colour)},
                            {"label", Out(g.label)},
                            {"x1", g.xFrom},
                            {"x0", g.xTo},
                            {"labelX", g.labelX},
                            {"labelY", g.labelY}});
    j["grid"] = std::move(grid);
    Json ticks = Json::array();
    for (const auto& t : d.ticks)
        ticks.push_back(Json{{"x", t.x},
                             {"label", Out(t.label)},
                             {"yFrom", t.yFrom},
                             {"yTo", t.yTo},
                             {"labelX", t.labelX},
                             {"labelY", t.labelY}});
    j["ticks"] = std::move(ticks);
    Json area = Json::array();
    for (const auto& q : d.area) {
        Json poly = Json::array();
        for (const auto& p : q)
            poly.push_back(Json{p.x, p.y});
        area.push_back(std::move(poly));
    }
    j["area"] = std::move(area);
    Json dots = Json::array();
    for (const auto& p : d.dots)
        dots.push_back(Json{{"x", p.x}, {"y", p.y}, {"colour", Colour(p.colour)}});
    j["dots"] = std::move(dots);
    Json line = Json::array();
    for (const auto& p : d.averageLine)
        line.push_back(Json{p.x, p.y});
    j["averageLine"] = std::move(line);
    Json marks = Json::array();
    for (const auto& m : d.marks)
        marks.push_back(Json{{"x", m.x},
                             {"y", m.y},
                             {"box", Json{m.left, m.top, m.right, m.bottom}},
                             {"dot", m.dot},
                             {"text", Out(m.text)}});
    j["marks"] = std::move(marks);
    Json bars = Json::array();
    for (const auto& b : d.bars) {
        Json bj{{"slot", b.slot},
                {"left", b.left},
                {"width", b.width},
                {"top", b.top},
                {"label", Out(b.label)},
                {"bottom", b.bottom},
                {"colour", Colour(b.colour)}};
        // Position and font are written only for bars that have a label.
        if (!b.label.empty()) {
            bj["labelX"] = b.labelX;
            bj["labelY"] = b.labelY;
            bj["labelFont"] = FontName(b.labelFont);
        }
        bars.push_back(std::move(bj));
    }
    j["bars"] = std::move(bars);
    Json texts = Json::array();
    for (const auto& t : d.texts) {
        Json tj{{"x", t.x}, {"y", t.y}, {"text", Out(t.text)}};
        // The font is omitted for the default Ui, the box appears only for centred texts, and
        // "vertical" only when set.
        if (t.font != EGraphFont::Ui) tj["font"] = FontName(t.font);
        if (t.centred) tj["box"] = Json{t.x, t.y, t.right, t.bottom};
        if (t.vertical) tj["vertical"] = true;
        texts.push_back(std::move(tj));
    }
    j["texts"] = std::move(texts);
    Json legend = Json::array();
    for (const auto& m : d.legend)
        legend.push_back(Json{{"shape", m.circle ? "circle" : "rect"},
                              {"box", Json{m.left, m.top, m.right, m.bottom}},
                              {"colour", Colour(m.colour)}});
    j["legend"] = std::move(legend);
    Json lines = Json::array();
    for (const auto& l : d.lines)
        lines.push_back(Json{
            {"from", Json{l.x1, l.y1}}, {"to", Json{l.x2, l.y2}}, {"colour", Colour(l.colour)}});
    j["lines"] = std::move(lines);
    j["plot"] = Json{{"x0", d.x0}, {"x1", d.x1}, {"yT", d.yT}, {"yB", d.yB}};
    j["noData"] = d.noData;
    // Item 17 is the hole-detail item that --course refers to. Its course choices come from the
    // checked rounds and the document's courses, or from an empty list when there are none.
    if (item == 17) {
        static const CourseList kNone;
        auto choices = CDataHole::CourseChoices(in.rounds, in.courses ? *in.courses : kNone);
        j["course"] = Out(CDataHole::OpeningCourse(choices, in.holeCourse));
        j["courses"] = TextArray(choices);
        j["puttScale"] = d.puttScale.set ? Json{{"vMin", d.puttScale.vMin},
                                                {"vMax", d.puttScale.vMax},
                                                {"vStep", d.puttScale.vStep}}
                                         : Json();
        j["scroll"] = Json{{"width", d.scrollWidth}, {"line", d.lineStep}, {"page", d.pageStep}};
    }
    return j;
}

void ParseSort(const std::string& s, int& column, bool& reverse) {
    // More digits than any column number can have is out of range, not a conversion error.
    static const std::regex re(R"((\d{1,4})(:reverse)?)");
    std::smatch m;
    if (!std::regex_match(s, m, re)) throw CUsage{"--sort: expected COL or COL:reverse"};
    column = std::stoi(m[1].str());
    reverse = m[2].matched;
}

void ParseSize(const std::string& s, int& w, int& h) {
    // At most five digits keeps stoi in range. Example: "640x400" gives 640 and 400, while "0x10"
    // matches but fails the minimum check below.
    static const std::regex re(R"((\d{1,5})x(\d{1,5}))");
    std::smatch m;
    if (!std::regex_match(s, m, re)) throw CUsage{"--size: expected WxH, e.g. 640x400"};
    w = std::stoi(m[1].str());
    h = std::stoi(m[2].str());
    if (w < 1 || h < 1) throw CUsage{"--size: width and height must be at least 1"};
}

int Run(const CAnalysisOptions& o, const CCheckedOptions& checked) {
    std::vector<int> items;
    if (o.item == "all") {
        for (int i = 0; i < kAnalysisItems; ++i)
            items.push_back(i);
    } else {
        static const std::regex re(R"(\d{1,2})");
        // One or two digits, then a bound check against kAnalysisItems; "all" is handled above.
        if (!std::regex_match(o.item, re) || std::stoi(o.item) >= kAnalysisItems)
            throw CUsage{"--item: expected 0 to 21 or all"};
        items.push_back(std::stoi(o.item));
    }
    int sortColumn = -1;
    bool sortReverse = false;
    // Sort and size are checked before the file is loaded, so usage errors appear without reading
    // data.
    if (!o.sort.empty()) ParseSort(o.sort, sortColumn, sortReverse);
    int w = 0, h = 0;
    ParseSize(o.size, w, h);

    CGolfDoc doc;
    // LoadOrReport reports the failure, and the command exits with kExitFailure.
    if (!LoadOrReport(doc, o.file)) return kExitFailure;
    CAnalysisInput in;
    in.rounds = CheckedRounds(doc, checked, o.scope);
    in.courses = &doc.courses;
    in.scope = o.scope;
    // The other-year rounds come from all of the document's rounds, not from the checked list.
    in.otherYear = OtherYearRounds(doc.rounds, o.scope, checked.CurrentYear());
    in.dateDir = checked.Settings().setting.dateDir != 0;
    // holeCourse is set only when --course was given, even if its text is empty.
    if (o.courseGiven) in.holeCourse = In(o.course, "--course");

    Json out = Json::array();
    for (int item : items) {
        bool all = items.size() > 1;
        if (o.tab == "data") {
            // With every item at once, a sort column or row an item lacks leaves that item as
            // the page first shows it.
            int col = sortColumn, row = o.row;
            if (all) {
                // The table is built once more just to check bounds. Example: --sort 5 leaves an
                // item with three columns unsorted while the others sort.
                auto probe = MakeAnalysisTable(item, in);
                if (col >= static_cast<int>(probe->Columns().size())) col = -1;
                if (row >= probe->RowCount()) row = -1;
            }
            out.push_back(DataTab(item, in, col, sortReverse, row));
        } else {
            out.push_back(GraphTab(item, in, w, h));
        }
    }
    // A single item prints its object and several items print an array, indented by two.
    std::cout << (items.size() > 1 ? out : out[0]).dump(2) << "\n";
    return kExitOk;
}

} // namespace

void RegisterAnalysisCommands(CLI::App& app, CRunState& state) {
    auto opt = std::make_shared<CAnalysisOptions>();
    auto checked = std::make_shared<CCheckedOptions>();
    auto* cmd = app.add_subcommand("analysis", "Tables and graph data of an analysis item");
    cmd->add_option("FILE", opt->file, "data file")->required();
    cmd->add_option("--item", opt->item, "analysis item 0 to 21, or all")->required();
    cmd->add_option("--tab", opt->tab, "data (table) or graph")
        ->check(CLI::IsMember({"data", "graph"}));
    cmd->add_option("--scope", opt->scope, "0 all checked rounds, 1 this year, 2 last year")
        ->check(CLI::IsMember({0, 1, 2}));
    cmd->add_option("--sort", opt->sort, "sort by column COL, COL:reverse for the other way");
    cmd->add_option("--row", opt->row, "selected row (display index) for captions and bars")
        ->check(CLI::NonNegativeNumber);
    cmd->add_option("--size", opt->size, "graph page size WxH (default 640x400)");
    // each() runs once per occurrence, marking the option as given whatever its value.
    cmd->add_option("--course", opt->course, "hole-detail course of item 17")
        ->each([opt](const std::string&) { opt->courseGiven = true; });
    // This writes checked->dateDir directly, which Settings() applies when it is not -1.
    cmd->add_option("--date-dir", checked->dateDir,
                    "the DateDir setting: 1 newest first, 0 oldest first (default: settings)")
        ->check(CLI::IsMember({0, 1}));
    AddCheckedOptions(cmd, checked);
    // Usage errors from Run, Settings, SelectionSteps and ParseColumnKeys all end in exit code
    // kExitUsage; other exceptions leave the callback.
    cmd->callback([opt, checked, &state] {
        try {
            state.exitCode = Run(*opt, *checked);
        } catch (const CUsage& u) {
            PrintError(u.message);
            state.exitCode = kExitUsage;
        } catch (const CLI::ValidationError& e) {
            PrintError(e.what());
            state.exitCode = kExitUsage;
        }
    });
}

} // namespace ll::cli
