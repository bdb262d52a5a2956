/*
 * Drives the headtohead command through RunCli against a saved file and checks its JSON. That JSON
 * has an opponent list (status, columns, rows, points label) and a detail block for one opponent
 * (rows, win/loss colours, summary). WriteRounds builds and saves the document, Half spreads a
 * half's total over nine holes, and RunJson requires exit 0 before parsing stdout. The tests cover
 * the default first opponent, a chosen one, the --net, --no-other-groups and --saved-checks
 * switches, and an empty file. They also check exit 2 for bad usage and exit 1 for a file that
 * cannot be opened.
 */
#include "cli/CliRunner.h"
#include "core/datafile/DataFile.h"
#include "support/Builders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace ll;
using namespace ll::test;
using Json = nlohmann::json;

namespace {

// Every hole gets total / 9 strokes and each of the first total % 9 holes one more, so 46 becomes
// a 6 and eight 5s and the strokes always sum back to total.
CScoreHalf Half(int total) {
    std::vector<int> strokes(9, total / 9);
    for (int i = 0; i < total % 9; ++i)
        ++strokes[i];
    return MakeHalf("ＯＵＴ", Nine(4), strokes);
}

// 山田: 2024-05-01 89 against 91 with a handicap of 5 and 1,000 points (a gross loss, a net
// win), 2024-06-01 a total of 100 against 95. 佐藤: 95 against 91 in another group on 05-01,
// whose round is stored unchecked.
std::string WriteRounds(const CTempDir& dir) {
    CGolfDoc doc;
    doc.members[0].names = {S("山田"), S("佐藤")};
    // Half(45) + Half(46) gives the player 91 on 05-01; r2 below gives 95 from 48 + 47.
    CScore r1 = MakeRound(2024, 5, 1, "Aコース", {Half(45), Half(46)});
    // Sized so that slot 3 exists; slots 1 and 2 stay empty, and 佐藤 in slot 3 is what the detail
    // later shows as another group (他組).
    r1.matches.resize(4);
    r1.matches[0].group = S("友人");
    r1.matches[0].name = S("山田");
    r1.matches[0].halfScore = {44, 45, -1};
    r1.matches[0].total = 89;
    r1.matches[0].handicap = 5;
    r1.matches[0].points = 1000;
    r1.matches[3].group = S("友人");
    r1.matches[3].name = S("佐藤");
    r1.matches[3].total = 95;
    // Stored unchecked, so --saved-checks drops this round and with it 佐藤 and the 1,000 points.
    r1.unchecked = 1;
    CScore r2 = MakeRound(2024, 6, 1, "Bコース", {Half(48), Half(47)});
    r2.matches.resize(3);
    r2.matches[0].group = S("友人");
    r2.matches[0].name = S("山田");
    r2.matches[0].total = 100;
    doc.InsertRoundByDate(r1);
    doc.InsertRoundByDate(r2);
    std::string path = (dir / "h2h.lld").string();
    EXPECT_EQ(SaveDocumentFile(doc, path), EFileStatus::Ok);
    return path;
}

Json RunJson(std::initializer_list<std::string> args) {
    CRun r = RunCli(args);
    // On a failed run stdout may be empty, and Json::parse then throws after the stderr has been
    // reported.
    EXPECT_EQ(r.code, 0) << r.err;
    return Json::parse(r.out);
}

} // namespace

TEST(CliHeadToHead, ListAndFirstOpponentAsTheDialogStarts) {
    CTempDir dir;
    std::string file = WriteRounds(dir);
    Json j = RunJson({"headtohead", file});
    EXPECT_EQ(j["status"], "2件のﾃﾞｰﾀがあります。");
    ASSERT_EQ(j["list"]["columns"].size(), 9u);
    EXPECT_EQ(j["list"]["columns"][0],
              (Json{{"title", "ｸﾞﾙｰﾌﾟ"}, {"width", 64}, {"align", "left"}}));
    EXPECT_EQ(j["list"]["columns"][7],
              (Json{{"title", "勝率"}, {"width", 40}, {"align", "right"}}));
    EXPECT_EQ(j["list"]["rows"], (Json{{"友人", "山田", "2", "0", "1", "1", "0", "50%", "1,000"},
                                       {"友人", "佐藤", "0", "1", "1", "0", "0", "100%", "*"}}));
    EXPECT_EQ(j["list"]["label"], "ﾎﾟｲﾝﾄ累計：1,000");

    const Json& d = j["detail"];
    ASSERT_EQ(d["columns"].size(), 7u);
    EXPECT_EQ(d["columns"][3], (Json{{"title", "ﾌﾟﾚｲﾔｰ"}, {"width", 52}, {"align", "right"}}));
    // Newest first, as the list stands after loading; averages (95 + 91) and (100 + 89) over
    // four halves.
    EXPECT_EQ(d["rows"], (Json{{"■平均■", "", "", "93.00", "94.50", "", ""},
                               {"2024-06-01", "Bコース", "同伴", "95", "100", "*", "*"},
                               {"2024-05-01", "Aコース", "同伴", "91", "89", "5", "1,000"}}));
    // The average row has no colour; 95 against 100 is a win and 91 against 89 a loss for the
    // player.
    EXPECT_EQ(d["colors"], (Json{nullptr, "win", "loss"}));
    EXPECT_EQ(d["summary"], "ﾗｳﾝﾄﾞ数：2 （1勝1敗0分）   ﾊﾝﾃﾞ戦：1 （1勝0敗0分）   ﾎﾟｲﾝﾄ：1,000");

    // With --net the handicap of 5 outweighs the 2-stroke gross margin, so the 05-01 row turns
    // from loss to win.
    EXPECT_EQ(RunJson({"headtohead", file, "--net"})["detail"]["colors"],
              (Json{nullptr, "win", "win"}));
}

TEST(CliHeadToHead, ChosenOpponentOtherGroupsAndSavedChecks) {
    CTempDir dir;
    std::string file = WriteRounds(dir);
    Json d = RunJson({"headtohead", file, "--group", "友人", "--name", "佐藤"})["detail"];
    EXPECT_EQ(d["rows"], (Json{{"■平均■", "", "", "91.00", "95.00", "", ""},
                               {"2024-05-01", "Aコース", "他組", "91", "95", "*", "*"}}));
    EXPECT_EQ(d["colors"], (Json{nullptr, "win"}));

    d = RunJson(
        {"headtohead", file, "--group", "友人", "--name", "佐藤", "--no-other-groups"})["detail"];
    // With other groups excluded 佐藤 has no rounds left, so the averages print as 0.00 and the
    // points as なし.
    EXPECT_EQ(d["rows"], (Json{{"■平均■", "", "", "0.00", "0.00", "", ""}}));
    EXPECT_EQ(d["summary"], "ﾗｳﾝﾄﾞ数：0 （0勝0敗0分）   ﾊﾝﾃﾞ戦：0 （0勝0敗0分）   ﾎﾟｲﾝﾄ：なし");

    Json j = RunJson({"headtohead", file, "--saved-checks"});
    EXPECT_EQ(j["status"], "ﾁｪｯｸのついた 1件のﾃﾞｰﾀが対象となります。（全 2件）");
    // Only the 06-01 round is checked, so 山田 has one round and the status counts 1 of 2.
    EXPECT_EQ(j["list"]["rows"], (Json{{"友人", "山田", "1", "0", "1", "0", "0", "100%", "*"}}));
    EXPECT_EQ(j["list"]["label"], "ﾎﾟｲﾝﾄ累計：なし");
}

TEST(CliHeadToHead, EmptyFileHasNoDetail) {
    CTempDir dir;
    std::string file = (dir / "empty.lld").string();
    ASSERT_EQ(SaveDocumentFile(CGolfDoc{}, file), EFileStatus::Ok);
    Json j = RunJson({"headtohead", file});
    EXPECT_EQ(j["status"], "0件のﾃﾞｰﾀがあります。");
    EXPECT_EQ(j["list"]["rows"], Json::array());
    EXPECT_EQ(j["list"]["label"], "ﾎﾟｲﾝﾄ累計：なし");
    // With no opponents there is nothing to detail, so the key is absent rather than null.
    EXPECT_FALSE(j.contains("detail"));
}

TEST(CliHeadToHead, Errors) {
    CTempDir dir;
    std::string file = WriteRounds(dir);
    // --group and --name must be given together; either alone is exit 2, as is a name the command
    // rejects.
    EXPECT_EQ(RunCli({"headtohead", file, "--group", "友人"}).code, 2);
    EXPECT_EQ(RunCli({"headtohead", file, "--name", "山田"}).code, 2);
    EXPECT_EQ(RunCli({"headtohead", file, "--group", "友人", "--name", "\xF0\x9F\x98\x80"}).code,
              2);
    CRun r = RunCli({"headtohead", (dir / "missing.lld").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルを開けません"), std::string::npos);
}
