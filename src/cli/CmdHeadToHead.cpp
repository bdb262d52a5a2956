// headtohead: the results against companions, as the head-to-head dialog shows them.
#include "cli/CheckedRounds.h"
#include "cli/Common.h"

#include "core/headtohead/MatchCourse.h"
#include "core/headtohead/MatchMember.h"
#include "core/headtohead/MatchRounds.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

namespace ll::cli {

namespace {

using Json = nlohmann::ordered_json;

// group and name are bound together by the option rules below; net selects net judging of the
// detail colors.
struct CHeadToHeadOptions {
    std::string file;
    std::string group, name; // UTF-8 as typed
    bool noOtherGroups = false;
    bool net = false;
};

// Each column becomes an object with title, width and align; any alignment other than Right is
// written as "left".
Json ColumnsToJson(const std::vector<CMatchColumn>& columns) {
    Json out = Json::array();
    for (const auto& c : columns)
        out.push_back({{"title", Out(c.title)},
                       {"width", c.width},
                       {"align", c.align == EMatchAlign::Right ? "right" : "left"}});
    return out;
}

// Rows become an array of arrays, with every cell converted by Out.
Json RowsToJson(const std::vector<std::vector<std::string>>& rows) {
    Json out = Json::array();
    for (const auto& r : rows) {
        Json cells = Json::array();
        for (const auto& c : r)
            cells.push_back(Out(c));
        out.push_back(std::move(cells));
    }
    return out;
}

// Win, Draw and Loss map to their names; any other color becomes JSON null, so uncolored rows
// still keep their place in the array.
Json ColorToJson(EMatchColor c) {
    switch (c) {
    case EMatchColor::Win:
        return "win";
    case EMatchColor::Draw:
        return "draw";
    case EMatchColor::Loss:
        return "loss";
    default:
        return nullptr;
    }
}

} // namespace

void RegisterHeadToHeadCommands(CLI::App& app, CRunState& state) {
    auto opt = std::make_shared<CHeadToHeadOptions>();
    auto checked = std::make_shared<CCheckedOptions>();

    auto* cmd = app.add_subcommand("headtohead", "Results against companions (list and detail)");
    cmd->add_option("FILE", opt->file, "data file")->required();
    auto* group = cmd->add_option("--group", opt->group, "the opponent's group (detail page)");
    auto* name = cmd->add_option("--name", opt->name, "the opponent's name (detail page)");
    // needs in both directions means --group and --name come either together or not at all.
    group->needs(name);
    name->needs(group);
    cmd->add_flag("--no-other-groups", opt->noOtherGroups,
                  "leave out records of opponents who played in another group");
    cmd->add_flag("--net", opt->net, "judge the detail rows on net scores");
    AddCheckedOptions(cmd, checked);

    cmd->callback([opt, checked, group, &state] {
        // Text arguments first, so that a name without a Shift-JIS form is a usage error.
        std::string g, n;
        // Testing --group alone is enough, because the needs rules guarantee --name accompanies
        // it.
        bool given = group->count() > 0;
        if (given) {
            g = In(opt->group, "--group");
            n = In(opt->name, "--name");
        }
        CGolfDoc doc;
        if (!LoadOrReport(doc, opt->file)) {
            state.exitCode = kExitFailure;
            return;
        }
        // The checked rounds feed the matched rounds, which feed the per-member list; detail below
        // reads the same rounds.
        CRoundList list = BuildList(doc, *checked);
        CMatchRounds rounds(doc, list);
        CMatchMember members(doc.members, rounds);

        Json out;
        out["status"] = Out(rounds.StatusLine());
        out["list"] = {{"columns", ColumnsToJson(CMatchMember::Columns())},
                       {"rows", RowsToJson(members.Rows())},
                       {"label", Out(members.PointsLabel())}};
        // With no rows and no names given, g and n stay empty for the detail lookup.
        if (!given && members.RowCount() > 0) { // the dialog starts on the first line
            g = members.Line(0).group;
            n = members.Line(0).name;
        }
        // The last argument is true unless --no-other-groups is given.
        CMatchCourse detail(rounds, g, n, !opt->noOtherGroups);
        // When the detail is not filled, the JSON holds only status and list.
        if (detail.IsFilled()) {
            int kind = opt->net ? kJudgeNet : kJudgeGross;
            Json colors = Json::array();
            // One color per detail row, in row order, so colors[i] belongs to rows[i].
            for (int r = 0; r < detail.RowCount(); ++r)
                colors.push_back(ColorToJson(detail.Color(r, kind)));
            out["detail"] = {{"columns", ColumnsToJson(CMatchCourse::Columns())},
                             {"rows", RowsToJson(detail.Rows())},
                             {"colors", std::move(colors)},
                             {"summary", Out(detail.SummaryLine())}};
        }
        std::cout << out.dump(2) << "\n";
        state.exitCode = kExitOk;
    });
}

} // namespace ll::cli
