/*
 * Turns the shared command-line options into settings and selection steps, then builds the round
 * list that commands work on. AddCheckedOptions registers the options and defers the selection
 * options to the command's pre-parse callback. After parsing, BuildList calls Settings() for the
 * settings in force and SelectionSteps() for the ordered conditions. It then fills and sorts the
 * list and applies each step in turn. Step order comes from the command's parse order, paired with
 * the value vectors by counting how often each option has been seen.
 */
#include "cli/CheckedRounds.h"

#include "cli/Common.h"
#include "core/selection/Selection.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <regex>

namespace ll::cli {

namespace {

// In the CLI11 validator convention, an empty string means the value passed and any other text is
// the error message.
std::string CheckRegex(const std::string& s, const char* pattern, const char* what) {
    const std::regex re(pattern);
    return std::regex_match(s, re) ? std::string() : std::string("expected ") + what;
}

// "FROM..TO" -> two strings.
std::pair<std::string, std::string> SplitRange(const std::string& s) {
    // Callers pass values that have already matched a FROM..TO pattern, so ".." is present.
    std::size_t dots = s.find("..");
    return {s.substr(0, dots), s.substr(dots + 2)};
}

void ParseYearMonth(const std::string& s, int& year, int& month) {
    // The --period pattern guarantees the "YYYY-MM" form, so both fields are filled.
    std::sscanf(s.c_str(), "%d-%d", &year, &month);
}

// An optional course-page or companion field: empty text means "any".
std::optional<std::string> Field(const std::string& utf8, const char* what) {
    // Empty text leaves the field unset, which the condition treats as any; other text goes
    // through In with the option name.
    if (utf8.empty()) return std::nullopt;
    return In(utf8, what);
}

} // namespace

// --today has already matched YYYY-MM-DD, so all three fields are read; otherwise the local date
// is used.
CDate CCheckedOptions::Today() const {
    CDate d;
    if (!today.empty()) {
        std::sscanf(today.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day);
        return d;
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // struct tm counts years from 1900 and months from 0, hence the adjustments.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    return d;
}

int CCheckedOptions::CurrentYear() const {
    // This may read the --settings file on the first call, through Settings().
    return ll::CurrentYear(Today(), Settings().setting.yearChange);
}

CSettings CCheckedOptions::Settings() const {
    CSettings s;
    if (!settingsFile.empty()) {
        // The file is read once per command, however often the settings are asked for.
        if (!settingsIni) {
            auto ini = CIniFile::Load(settingsFile);
            // An unreadable file becomes a validation error, which commands report as a usage
            // error.
            if (!ini) throw CLI::ValidationError("--settings", "cannot read " + settingsFile);
            settingsIni = std::make_shared<const CIniFile>(std::move(*ini));
        }
        s.Load(*settingsIni);
    }
    // Overrides apply after the file, so command-line options win over it.
    if (savedChecks) s.setting.saveCheck = 1;
    // Only a --year-change actually given overrides; the field's default of 0 would otherwise
    // overwrite a file's 1.
    if (command && command->count("--year-change") > 0) s.setting.yearChange = yearChange;
    if (dateDir >= 0) s.setting.dateDir = dateDir;
    if (!columns.empty()) s.header.order = columns;
    // The current year is recomputed after the overrides, so a --year-change or --today takes
    // effect.
    s.UpdateCurrentYear(Today());
    return s;
}

std::vector<std::pair<ESelectMethod, CSelectCondition>> CCheckedOptions::SelectionSteps() const {
    std::vector<std::pair<ESelectMethod, CSelectCondition>> steps;
    if (!command) return steps;
    ESelectMethod pending = ESelectMethod::All;
    bool pendingGiven = false;
    bool courseOpen = false; // the last step is a course step that may take more fields
    std::map<std::string, std::size_t> used;
    // parse_order lists an option once per occurrence, and `used` counts how many occurrences of
    // each name have been consumed. Example: --course A --green B --course C gives the order
    // course, green, course with courses [A, C], so the two course steps get A and C. Past the
    // end, the value is empty.
    auto next = [&](const std::vector<std::string>& values, const std::string& name) {
        std::size_t i = used[name]++;
        return i < values.size() ? values[i] : std::string();
    };
    // Each new step takes the pending method and resets it to All. The returned reference stays
    // valid only until the next emplace_back.
    auto start = [&](ESelectType type) -> CSelectCondition& {
        CSelectCondition c;
        c.type = type;
        steps.emplace_back(pending, c);
        pending = ESelectMethod::All;
        pendingGiven = false;
        courseOpen = type == ESelectType::Course;
        return steps.back().second;
    };
    unsigned courseFields = 0; // fields the open course step has taken
    auto courseField = [&](std::optional<std::string> CSelectCondition::*field, unsigned bit,
                           const std::vector<std::string>& values, const std::string& name) {
        std::string v = next(values, name);
        // Course, green, half and tee given one after another form one condition; a field
        // given twice, or a --and/--or/--not, starts the next one.
        if (!courseOpen || pendingGiven || (courseFields & bit)) {
            start(ESelectType::Course);
            courseFields = 0;
        }
        // Each field has its own bit (course 1, green 2, half 4, tee 8) to detect a repeat within
        // the open step.
        steps.back().second.*field = Field(v, ("--" + name).c_str());
        courseFields |= bit;
    };
    // Only options registered under a selection name match, so a command's own option of the same
    // name never becomes a step.
    auto Is = [this](const CLI::Option* op, const char* name) {
        auto it = selectionOptions.find(op);
        return it != selectionOptions.end() && it->second == name;
    };
    for (const CLI::Option* op : command->parse_order()) {
        if (Is(op, "and") || Is(op, "or") || Is(op, "not")) {
            // Several method flags in a row leave only the last one in force.
            pending = Is(op, "and")  ? ESelectMethod::And
                      : Is(op, "or") ? ESelectMethod::Or
                                     : ESelectMethod::Not;
            pendingGiven = true;
            // Closing the course step makes a course field after a method start a new condition.
            courseOpen = false;
        } else if (Is(op, "period")) {
            auto [from, to] = SplitRange(next(periods, "period"));
            CSelectCondition& c = start(ESelectType::Period);
            ParseYearMonth(from, c.fromYear, c.fromMonth);
            ParseYearMonth(to, c.toYear, c.toMonth);
        } else if (Is(op, "score")) {
            auto [from, to] = SplitRange(next(scores, "score"));
            CSelectCondition& c = start(ESelectType::Score);
            // The --score pattern allows at most six digits with a sign, so stoi cannot overflow.
            c.scoreFrom = std::stoi(from);
            c.scoreTo = std::stoi(to);
        } else if (Is(op, "course")) {
            courseField(&CSelectCondition::course, 1, courses, "course");
        } else if (Is(op, "green")) {
            courseField(&CSelectCondition::green, 2, greens, "green");
        } else if (Is(op, "half")) {
            courseField(&CSelectCondition::half, 4, halves, "half");
        } else if (Is(op, "tee")) {
            courseField(&CSelectCondition::tee, 8, tees, "tee");
        } else if (Is(op, "member")) {
            std::string v = next(members, "member");
            CSelectCondition& c = start(ESelectType::Member);
            // The value splits at the first slash. Example: "A/B" gives group A and name B, "/B"
            // gives any group with name B, and "A/" gives group A with any name. Without a slash,
            // only the name is set.
            std::size_t slash = v.find('/');
            if (slash == std::string::npos) {
                c.name = Field(v, "--member");
            } else {
                c.group = Field(v.substr(0, slash), "--member");
                c.name = Field(v.substr(slash + 1), "--member");
            }
            // --other-groups and the fold flags below apply to every member or text step, wherever
            // they stand on the line.
            c.otherGroups = otherGroups;
        } else if (Is(op, "text")) {
            std::string v = next(texts, "text");
            CSelectCondition& c = start(ESelectType::Text);
            c.text = In(v, "--text");
            c.textFold = {ignoreBlanks, foldKana, foldWidth, foldCase};
        }
    }
    // A trailing --and, --or or --not has no condition to apply to and is rejected.
    if (pendingGiven)
        throw CLI::ValidationError("--and/--or/--not", "must stand before a condition");
    return steps;
}

namespace {

// The selection options. A name the command already uses for an option of its own stays the
// command's (the round sheet's --course, for instance).
void AddSelectionOptions(CLI::App* cmd, const std::shared_ptr<CCheckedOptions>& opt) {
    const char* group = "Selection (applied in order; method all unless --and/--or/--not)";
    // True when the command has no option of this name yet, so a command's own option keeps its
    // name.
    auto free = [cmd](const std::string& name) { return !cmd->get_option_no_throw(name); };
    auto keep = [&](CLI::Option* o, const char* name) {
        opt->selectionOptions[o] = name;
        return o->group(group);
    };
    auto many = [&](const char* name, std::vector<std::string>& target, const char* help,
                    const char* pattern = nullptr, const char* form = nullptr) {
        std::string flag = std::string("--") + name;
        // A taken name gets no selection option and no entry in selectionOptions.
        if (!free(flag)) return;
        CLI::Option* o = cmd->add_option(flag, target, help)
                             ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                             ->allow_extra_args(false);
        if (pattern)
            o->check(
                [pattern, form](const std::string& s) { return CheckRegex(s, pattern, form); });
        keep(o, name);
    };
    // The method flags bind to int counters; only their place in the parse order is used.
    auto flag = [&](const char* name, auto& target, const char* help) {
        std::string f = std::string("--") + name;
        if (free(f)) keep(cmd->add_flag(f, target, help), name);
    };
    many("period", opt->periods, "rounds from FROM to TO month (YYYY-MM..YYYY-MM)",
         R"(\d{4}-(0[1-9]|1[0-2])\.\.\d{4}-(0[1-9]|1[0-2]))", "YYYY-MM..YYYY-MM");
    many("course", opt->courses, "course name contains TEXT (empty: any)");
    many("green", opt->greens, "green contains TEXT");
    many("half", opt->halves, "a half's name contains TEXT");
    many("tee", opt->tees, "tee contains TEXT");
    many("score", opt->scores, "score converted to par 72 from FROM to TO (FROM..TO)",
         R"(-?\d{1,6}\.\.-?\d{1,6})", "FROM..TO");
    many("member", opt->members, "a companion GROUP/NAME (a side left empty: any; no slash: NAME)");
    flag("other-groups", opt->otherGroups, "--member also finds other-group entries");
    many("text", opt->texts, "TEXT occurs in a text field of the round");
    flag("fold-case", opt->foldCase, "--text: upper and lower case alike");
    flag("fold-width", opt->foldWidth, "--text: full and half width alike");
    flag("fold-kana", opt->foldKana, "--text: hiragana and katakana alike");
    flag("ignore-blanks", opt->ignoreBlanks, "--text: blanks ignored");
    flag("and", opt->andFlags, "the next condition narrows the checked rounds");
    flag("or", opt->orFlags, "the next condition adds to the checked rounds");
    flag("not", opt->notFlags, "the next condition removes from the checked rounds");
}

} // namespace

void AddCheckedOptions(CLI::App* cmd, const std::shared_ptr<CCheckedOptions>& opt) {
    // The command is kept so SelectionSteps can read its parse order and whether --year-change was
    // given.
    opt->command = cmd;
    cmd->add_option("--settings", opt->settingsFile, "settings file to read (never written)")
        ->check(CLI::ExistingFile);
    cmd->add_flag("--saved-checks", opt->savedChecks, "use the check states stored in the file");
    cmd->add_option("--today", opt->today, "today's date (YYYY-MM-DD)")
        ->check([](const std::string& s) {
            return CheckRegex(s, R"(\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01]))",
                              "YYYY-MM-DD (month 01 to 12, day 01 to 31)");
        });
    cmd->add_option("--year-change", opt->yearChange, "the YearChange setting (0 or 1)")
        ->check(CLI::IsMember({0, 1}));
    // The selection options are added when the command's own options are all in place.
    cmd->preparse_callback([cmd, opt](std::size_t) { AddSelectionOptions(cmd, opt); });
}

std::vector<int> ParseColumnKeys(const std::string& keys) {
    std::vector<int> kinds;
    std::size_t pos = 0;
    // The loop runs while pos <= size, so an empty string or a trailing comma yields an empty key,
    // which goes to ColumnKindOfKey like any other. Example: "a,b" reads "a", then "b", then stops
    // at pos 4.
    while (pos <= keys.size()) {
        std::size_t comma = keys.find(',', pos);
        if (comma == std::string::npos) comma = keys.size();
        std::string key = keys.substr(pos, comma - pos);
        int kind = ColumnKindOfKey(key);
        if (kind < 0) throw CLI::ValidationError("--columns", "unknown column key: " + key);
        kinds.push_back(kind);
        pos = comma + 1;
    }
    return kinds;
}

CRoundList BuildList(const CGolfDoc& doc, const CCheckedOptions& opt, int* lastCount) {
    // The steps are built before the list, so a misplaced method flag throws before any work.
    CSettings s = opt.Settings();
    auto steps = opt.SelectionSteps();
    CRoundList list;
    // The check states come from Fill according to SaveCheck, and the list is sorted before any
    // selection.
    list.Fill(doc, s.setting.saveCheck);
    list.SortListByDate(doc, s.header.order, s.setting.dateDir);
    int count = -1;
    for (const auto& [method, condition] : steps)
        count = ApplySelection(doc, list, condition, method);
    if (lastCount) *lastCount = count;
    return list;
}

std::vector<const CScore*> CheckedRounds(const CGolfDoc& doc, const CCheckedOptions& opt,
                                         int scope) {
    // The scope and the current year pick all, this year's or last year's checked rounds.
    return CollectCheckedRounds(doc, BuildList(doc, opt), scope, opt.CurrentYear());
}

} // namespace ll::cli
