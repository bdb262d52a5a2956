#include "cli/CheckedRounds.h"

#include <algorithm>
#include <ctime>
#include <regex>

namespace ll::cli {

CDate CCheckedOptions::Today() const {
    CDate d;
    if (!today.empty()) {
        std::sscanf(today.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day);
        return d;
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    return d;
}

void AddCheckedOptions(CLI::App* cmd, const std::shared_ptr<CCheckedOptions>& opt) {
    cmd->add_flag("--saved-checks", opt->savedChecks, "use the check states stored in the file");
    cmd->add_option("--today", opt->today, "today's date (YYYY-MM-DD)")
        ->check([](const std::string& s) {
            static const std::regex re(R"(\d{4}-\d{2}-\d{2})");
            return std::regex_match(s, re) ? std::string() : "expected YYYY-MM-DD";
        });
    cmd->add_option("--year-change", opt->yearChange, "the YearChange setting (0 or 1)")
        ->check(CLI::IsMember({0, 1}));
}

CRoundList BuildList(const CGolfDoc& doc, const CCheckedOptions& opt) {
    CRoundList list;
    list.Fill(doc, opt.savedChecks ? 1 : 0);
    std::stable_sort(list.lines.begin(), list.lines.end(), [&](const auto& a, const auto& b) {
        return doc.rounds[a.round].date > doc.rounds[b.round].date;
    });
    return list;
}

std::vector<const CScore*> CheckedRounds(const CGolfDoc& doc, const CCheckedOptions& opt,
                                         int scope) {
    return CollectCheckedRounds(doc, BuildList(doc, opt), scope, opt.CurrentYear());
}

} // namespace ll::cli
