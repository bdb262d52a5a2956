// whs: the World Handicap System Handicap Index of the logbook with every round's part in it,
// or the course handicap of an index on one tee.
#include "cli/Common.h"

#include "core/whs/WhsFields.h"
#include "core/whs/WhsHistory.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>

namespace ll::cli {

namespace {

using Json = nlohmann::ordered_json;

// Every field is a string bound directly; empty means not given. The index text is parsed only in
// RunCourseHandicap.
struct CWhsOptions {
    std::string file;
    std::string asOf;                              // YYYY-MM-DD
    std::string course, green, tee, halves, index; // UTF-8 as typed
};

// An absent value becomes JSON null, so every key is present in each round object.
Json Value(const std::optional<int>& v) {
    return v ? Json(*v) : Json(nullptr);
}

// Zero-padded, so year 2024, month 3, day 5 gives "2024-03-05".
std::string DateText(std::int32_t key) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", DateKeyYear(key), DateKeyMonth(key),
                  DateKeyDay(key));
    return buf;
}

// The reason key is written only for a round that does not count; every other key is always
// present.
Json RoundToJson(const CWhsRoundResult& r, const CScore& round) {
    Json j;
    j["index"] = r.round;
    j["date"] = DateText(r.date);
    j["course"] = Out(round.course);
    j["holes"] = r.holes;
    j["counted"] = r.Counts();
    if (!r.Counts()) j["reason"] = std::string(WhsReasonText(r.reason));
    j["courseRating"] = Value(r.rating);
    j["slope"] = Value(r.slope);
    j["par"] = Value(r.par);
    j["pcc"] = r.pcc;
    j["indexInEffect"] = Value(r.indexInEffect);
    j["courseHandicap"] = Value(r.courseHandicap);
    j["adjustedGross"] = Value(r.adjustedGross);
    j["differential"] = Value(r.differential);
    j["exceptional"] = r.exceptional;
    j["inRecord"] = r.inRecord;
    j["used"] = r.used;
    j["indexAfter"] = Value(r.indexAfter);
    return j;
}

// Empty text means no cutoff. The --as-of check has already matched the pattern, so sscanf reads
// all three numbers.
std::optional<std::int32_t> AsOfKey(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int y = 0, m = 0, d = 0;
    std::sscanf(text.c_str(), "%d-%d-%d", &y, &m, &d);
    return MakeDateKey(y, m, d);
}

// "A" or "A,B" -> one or two CP932 half names.
std::vector<std::string> HalfNames(const std::string& utf8) {
    std::vector<std::string> names;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t comma = utf8.find(',', pos);
        // Once no comma remains, npos as the length takes the rest of the string. Any empty part
        // is refused, so "", ",B", "A," and "A,,B" all fail.
        const std::string part = utf8.substr(pos, comma == std::string::npos ? comma : comma - pos);
        if (part.empty()) throw CLI::ValidationError("--halves", "expected A or A,B");
        names.push_back(In(part, "--halves"));
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    // The count is checked after each name is converted, so "A,B,C" is refused here.
    if (names.size() > 2) throw CLI::ValidationError("--halves", "one half or two: A or A,B");
    return names;
}

int RunHistory(const CWhsOptions& opt) {
    CGolfDoc doc;
    if (!LoadOrReport(doc, opt.file)) return kExitFailure;
    // --as-of applies here as well, leaving out the rounds after that date.
    const CWhsHistory h = ComputeWhsHistory(doc.rounds, doc.courses, AsOfKey(opt.asOf));
    Json out;
    out["handicapIndex"] = Value(h.handicapIndex);
    out["lowHandicapIndex"] = Value(h.lowHandicapIndex);
    out["cap"] = std::string(WhsCapKey(h.cap));
    Json rounds = Json::array();
    // Each result is paired with the document round at the same position.
    for (std::size_t i = 0; i < h.rounds.size(); ++i)
        rounds.push_back(RoundToJson(h.rounds[i], doc.rounds[i]));
    out["rounds"] = std::move(rounds);
    // ordered_json keeps the keys in insertion order, and dump(2) indents by two spaces.
    std::cout << out.dump(2) << "\n";
    return kExitOk;
}

int RunCourseHandicap(const CWhsOptions& opt) {
    // Every text option first, so that a malformed one is a usage error before any reading.
    const std::string course = In(opt.course, "--course");
    const std::string green = In(opt.green, "--green");
    const std::string tee = In(opt.tee, "--tee");
    const std::vector<std::string> halves = HalfNames(opt.halves);
    // The index is left empty when --index is not given and filled in from the history later.
    std::optional<int> index;
    if (!opt.index.empty()) {
        index = ParseWhsIndex(opt.index);
        if (!index) throw CLI::ValidationError("--index", "expected an index such as 12.4 or +1.5");
    }

    CGolfDoc doc;
    if (!LoadOrReport(doc, opt.file)) return kExitFailure;
    const CWhsTeeValues v = WhsTeeValues(doc.courses, course, green, tee, halves);
    // A tee with a missing rating, slope or par exits with the failure code; any other non-Ok
    // status means the names given do not match the file, which is a usage error.
    switch (v.status) {
    case EWhsTeeStatus::Ok:
        break;
    case EWhsTeeStatus::NoRating:
    case EWhsTeeStatus::NoSlope:
    case EWhsTeeStatus::NoPar:
        PrintError(WhsTeeStatusText(v.status));
        return kExitFailure;
    default: // names the file does not have: the options are wrong
        PrintError(WhsTeeStatusText(v.status));
        return kExitUsage;
    }
    // Without --index the current Handicap Index is computed, limited by --as-of. An empty history
    // leaves it unset, which the next check reports.
    if (!index) index = ComputeWhsHistory(doc.rounds, doc.courses, AsOfKey(opt.asOf)).handicapIndex;
    if (!index) {
        PrintError("ハンディキャップ インデックスがありません。--index で指定して下さい。");
        return kExitFailure;
    }
    Json out;
    out["courseHandicap"] = WhsTeeCourseHandicap(v, *index);
    out["courseRating"] = v.rating;
    out["slope"] = v.slope;
    out["par"] = v.par;
    std::cout << out.dump(2) << "\n";
    return kExitOk;
}

} // namespace

void RegisterWhsCommands(CLI::App& app, CRunState& state) {
    auto opt = std::make_shared<CWhsOptions>();
    auto* cmd = app.add_subcommand(
        "whs", "World Handicap System: the Handicap Index with every round's part in it, or the "
               "course handicap on one tee (--course --green --tee --halves)");
    cmd->add_option("FILE", opt->file, "data file")->required();
    // The pattern only limits ranges, so a date such as 2023-02-30 passes. CLI11 reads an empty
    // return string as success.
    cmd->add_option("--as-of", opt->asOf, "leave out the rounds after this date (YYYY-MM-DD)")
        ->check([](const std::string& s) {
            const std::regex re(R"(\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01]))");
            return std::regex_match(s, re) ? std::string()
                                           : std::string("expected YYYY-MM-DD (month 01 to 12, "
                                                         "day 01 to 31)");
        });
    auto* course = cmd->add_option("--course", opt->course, "course handicap on this course");
    auto* green = cmd->add_option("--green", opt->green, "its green");
    auto* tee = cmd->add_option("--tee", opt->tee, "its tee");
    auto* halves =
        cmd->add_option("--halves", opt->halves, "one half (nine holes) or two: A or A,B");
    auto* index = cmd->add_option("--index", opt->index,
                                  "the index to use (12.4, +1.5); default: the current one");
    // Every option of the four needs the other three, so they must be given all together or not at
    // all.
    for (auto* o : {course, green, tee, halves})
        for (auto* other : {course, green, tee, halves})
            if (o != other) o->needs(other);
    // --index needs --course and, through it, the other three tee options.
    index->needs(course);
    cmd->callback([opt, course, &state] {
        // Whether --course was given picks the command form; without it the full history is
        // printed.
        state.exitCode = course->count() > 0 ? RunCourseHandicap(*opt) : RunHistory(*opt);
    });
}

} // namespace ll::cli
