/*
 * Runs linksledger-cli's data commands (new, info, dump, save, append) on files in a fresh folder
 * and checks their stdout, stderr and exit codes: 0 on success, 1 when a file cannot be opened,
 * read or written, and 2 for usage errors. Files in older versions are built by BuildOldFile from
 * a COldFile that holds a tag and rounds made by Round. dump's JSON is then compared field by
 * field, including the values derived from those rounds.
 */
#include "cli/CliRunner.h"

#include <gtest/gtest.h>

using namespace ll::test;

TEST(CliData, NewThenInfo) {
    CTempDir dir;
    auto file = (dir / "a.lld").string();
    EXPECT_EQ(RunCli({"new", file}).code, 0);
    CRun r = RunCli({"info", file});
    EXPECT_EQ(r.code, 0);
    // A new file has no rounds, courses or clubs, but it does have four groups.
    EXPECT_EQ(r.out, "version: V130\nrounds: 0\ncourses: 0\ngroups: 4\nclubs: 0\n");
}

TEST(CliData, ExitCodes) {
    CTempDir dir;
    EXPECT_EQ(RunCli({"info"}).code, 2);
    EXPECT_EQ(RunCli({"no-such-command"}).code, 2);
    CRun r = RunCli({"info", (dir / "missing.lld").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルを開けません"), std::string::npos);
    WriteFile(dir / "bad.lld", "not a data file at all");
    r = RunCli({"info", (dir / "bad.lld").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイル形式が違います。"), std::string::npos);
}

// A save that fails says why after the path, and exits 1.
TEST(CliData, FailedSaveSaysWhy) {
    CTempDir dir;
    auto file = (dir / "a.lld").string();
    ASSERT_EQ(RunCli({"new", file}).code, 0);
    auto target = (dir / "missing-folder" / "b.lld").string();
    CRun r = RunCli({"save", file, target});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルに書き込めませんでした。 (" + target +
                         ") 保存先のフォルダがありません。"),
              std::string::npos)
        << r.err;
}

#include "core/datafile/DataFile.h"
#include "support/Builders.h"
#include "support/OldFormat.h"

#include <nlohmann/json.hpp>

namespace {

// Pars sum to 36, and the yards come to 9 × 360 + 9 × 340 = 6300. Strokes of 5 a hole out and 6 a
// hole in make 45 + 54 = 99, the Score18 that dump reports.
ll::CScore Round(int y, int m, int d, const char* course) {
    using namespace ll;
    CScoreHalf a = MakeHalf("ＯＵＴコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(5), Nine(2));
    CScoreHalf b = MakeHalf("ＩＮコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(6), Nine(2));
    a.yards.fill(360);
    b.yards.fill(340);
    a.UpdateYardsTotal();
    b.UpdateYardsTotal();
    CScore r = MakeRound(y, m, d, course, {a, b});
    r.matches[0] = {S("友人"), S("山田"), {44, 46, -1}, 90, 10, 500};
    r.ComputeFgolfValues(1);
    return r;
}

} // namespace

TEST(CliData, DumpShowsFieldsAndDerivedValuesForOldVersions) {
    CTempDir dir;
    for (const char* tag : {"V100", "V111", "V122", "V130"}) {
        ll::test::COldFile f;
        f.tag = tag;
        f.rounds = {Round(2003, 2, 1, "富士")};
        f.jgaRaw = 9;
        f.sex = 1;
        auto path = (dir / (std::string(tag) + ".lld")).string();
        WriteFile(path, ll::test::BuildOldFile(f));
        CRun r = RunCli({"dump", path});
        ASSERT_EQ(r.code, 0) << tag << r.err;
        auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["version"], tag);
        const auto& round = j["rounds"][0];
        EXPECT_EQ(round["course"], "富士");
        // Tags compare as strings, which orders them correctly because all of them are V followed
        // by three digits.
        EXPECT_EQ(round["wind"], std::string(tag) < "V120" ? 3 : 0);
        EXPECT_EQ(round["halves"][1]["strokesTotal"][0], 54);
        EXPECT_EQ(round["halves"][0]["Score36"], 45);
        EXPECT_EQ(round["matches"][0]["name"], "山田");
        EXPECT_EQ(round["derived"]["Score18"], 99);
        // Out, the 5s give 2 pars, 5 bogeys and 2 doubles. In, the 6s give 2 bogeys, 5 doubles and
        // 2 at three over. Counted from par upward, that is 2, 7, 7, 2.
        EXPECT_EQ(round["derived"]["CountByScore"], nlohmann::json::parse("[0,0,2,7,7,2]"));
        EXPECT_EQ(round["derived"]["CountByPutts"], nlohmann::json::parse("[0,0,18,0,0]"));
        EXPECT_EQ(round["derived"]["DiffScore"], -9);
        EXPECT_EQ(round["derived"]["TotalPoints"], 500);
        EXPECT_EQ(round["fgolfYardage"], 6300);
        // 748.78 is reported as 748, so the fraction is dropped.
        EXPECT_EQ(round["fgolfCourseRating"], 748); // woman: 6300 / 19 + 417.2
        // The same raw value of 9 reads as 90 from files before V123.
        EXPECT_EQ(j["jga"]["hdcp"], std::string(tag) < "V123" ? 90 : 9);
        EXPECT_EQ(j["fgolf"]["sex"], 1);
        EXPECT_EQ(j["members"].size(), 0u);
        EXPECT_EQ(j["clubs"].size(), 8u);
    }
}

TEST(CliData, SaveRoundTripsAndAppendMerges) {
    CTempDir dir;
    ll::test::COldFile f;
    f.tag = "V113";
    f.rounds = {Round(2003, 2, 1, "Ａ"), Round(2004, 3, 1, "Ｂ")};
    auto old = (dir / "old.lld").string();
    WriteFile(old, ll::test::BuildOldFile(f));
    auto a = (dir / "a.lld").string(), b = (dir / "b.lld").string();
    ASSERT_EQ(RunCli({"save", old, a}).code, 0);
    ASSERT_EQ(RunCli({"save", a, b}).code, 0);
    // Saving the saved file again reproduces it byte for byte. Bytes 16 to 19 carry the V130 tag,
    // whatever version was read.
    EXPECT_EQ(ReadFile(a), ReadFile(b));
    EXPECT_EQ(ReadFile(a).substr(16, 4), "V130");

    auto merged = (dir / "m.lld").string();
    ASSERT_EQ(RunCli({"append", a, b, "-o", merged}).code, 0);
    // Two files of two rounds each give four rounds on the two courses Ａ and Ｂ.
    CRun info = RunCli({"info", merged});
    // The appended rounds reach the dictionaries; the base file had none.
    EXPECT_EQ(info.out, "version: V130\nrounds: 4\ncourses: 2\ngroups: 1\nclubs: 0\n");

    // Only the first 100 bytes are kept, so append has to fail with exit 1 and a damaged-file
    // message.
    WriteFile(dir / "cut.lld", ReadFile(a).substr(0, 100));
    CRun bad = RunCli({"append", a, (dir / "cut.lld").string(), "-o", merged});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("壊れて"), std::string::npos);
}
