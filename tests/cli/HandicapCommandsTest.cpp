#include "cli/CliRunner.h"
#include "core/datafile/DataFile.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

const std::vector<int> kParFront{4, 4, 3, 5, 4, 4, 3, 5, 4};
const std::vector<int> kParBack{5, 4, 4, 3, 4, 4, 5, 3, 4};

struct CRoundSpec {
    int y, m, d;
    const char* course;
    const char* front; // strokes of holes 1-9, one digit each
    const char* back;
    int yardsFront, yardsBack; // -1: unknown
    int rating;                // JGA course rating, tenths
    int jgaHandicap;
    bool card;
    const char* companion;
};

// Eleven rounds: the ten newest give the JGA handicap; one has no back-nine yardage, so the
// FGOLF declarations take the oldest one in its place.
const CRoundSpec kRounds[] = {
    {2021, 12, 5, "ABC Golf Club", "545464555", "645454645", 3200, 3300, 705, 125, true, "鈴木"},
    {2023, 4, 2, "富士見ヶ丘カントリー倶楽部", "545454545", "554454645", 3256, 3300, 723, 125, true,
     "長谷川 健太郎"},
    {2023, 5, 14, "大箱根高原ゴルフ", "755464555", "644465645", 3100, 3150, 698, 125, false,
     "佐藤"},
    {2023, 6, 18, "若葉台ＧＣ", "776465545", "745455645", 3000, -1, 690, 20, true, ""},
    {2023, 7, 9, "みずなみカントリークラブ", "545455545", "654454545", 3300, 3350, 731, 125, true,
     "田中"},
    {2023, 8, 20, "ABCDEFGHIJKLMN", "445454545", "554444545", 3200, 3200, 700, 125, true,
     "Smith John Jr"},
    {2023, 9, 10, "大箱根高原ゴルフ", "755464555", "644465645", 3100, 3150, 698, 125, true, "佐藤"},
    {2023, 10, 1, "ABC Golf Club", "743544344", "544344534", 3200, 3300, 745, 125, true, "鈴木"},
    {2023, 11, 12, "富士見ヶ丘カントリー倶楽部", "545464545", "554454645", 3256, 3300, 723, 125,
     true, "長谷川　健太郎"},
    {2024, 1, 8, "みずなみカントリークラブ", "645455545", "654455545", 3300, 3350, 731, 125, true,
     "田中"},
    {2024, 2, 11, "ABCDEFGHIJKLMN", "545454545", "554454545", 3200, 3200, 700, 125, true, ""},
};

CScoreHalf Half(const char* name, const std::vector<int>& par, const char* strokes, int yards) {
    std::vector<int> s;
    for (const char* p = strokes; *p; ++p)
        s.push_back(*p - '0');
    CScoreHalf h = MakeHalf(name, par, s);
    if (yards != -1) {
        for (int i = 0; i < 9; ++i)
            h.yards[i] = static_cast<std::int16_t>(yards / 9);
        h.yards[8] = static_cast<std::int16_t>(yards - 8 * (yards / 9));
    }
    h.UpdateYardsTotal();
    return h;
}

CGolfDoc SampleDocument() {
    CGolfDoc doc;
    doc.jga.playerName = S("山田太郎");
    doc.jga.homeCourse = S("富士見ヶ丘カントリー倶楽部");
    doc.jga.hdcp = 125;
    doc.fgolf.nickname = S("ゴルフ太郎");
    doc.fgolf.mixiId = "12345";
    doc.fgolf.prefecture = S("東京都");
    for (const auto& s : kRounds) {
        CScore r = MakeRound(s.y, s.m, s.d, s.course,
                             {Half("東", kParFront, s.front, s.yardsFront),
                              Half("西", kParBack, s.back, s.yardsBack)});
        r.jgaCourseRating = static_cast<std::int16_t>(s.rating);
        r.jgaHandicap = static_cast<std::int16_t>(s.jgaHandicap);
        r.jgaCardSubmitted = s.card ? 1 : 0;
        r.matches[0].name = S(s.companion);
        r.ComputeJgaControlGross();
        r.ComputeJgaDifferential();
        r.ComputeFgolfValues(0);
        doc.InsertRoundByDate(r);
    }
    return doc;
}

std::string Golden(const std::string& name) {
    return ReadFile(std::filesystem::path(LL_TEST_DATA_DIR) / "handicap" / name);
}

CGolfDoc Load(const std::string& path) {
    CGolfDoc doc;
    EXPECT_TRUE(LoadDocumentFile(doc, path, false).ok());
    return doc;
}

} // namespace

TEST(CliHandicap, JgaFileInBothFormats) {
    CTempDir dir;
    const std::string data = (dir / "score.lld").string();
    ASSERT_EQ(SaveDocumentFile(SampleDocument(), data), EFileStatus::Ok);
    const std::string before = ReadFile(data);

    CRun r = RunCli({"jga", data, "-o", (dir / "Jga.txt").string(), "--today", "2024-03-01"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "8.0\n");
    EXPECT_EQ(ReadFile(dir / "Jga.txt"), Golden("JgaDetailed.txt"));

    r = RunCli(
        {"jga", data, "-o", (dir / "Simple.txt").string(), "--simple", "--today", "2024-03-01"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(dir / "Simple.txt"), Golden("JgaSimple.txt"));
    EXPECT_EQ(ReadFile(data), before); // the estimate is not stored

    // With only submitted cards nine rounds remain: the requirement message, no file.
    r = RunCli({"jga", data, "-o", (dir / "Card.txt").string(), "--card", "--today", "2024-03-01"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("【コースレートが入ったスコアカード】が１０ラウンド以上必要です。"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "Card.txt"));

    // Two years after the newest round nothing qualifies, unless --year.
    r = RunCli({"jga", data, "-o", (dir / "Old.txt").string(), "--today", "2026-03-01"});
    EXPECT_EQ(r.code, 1);
    r = RunCli({"jga", data, "-o", (dir / "Old.txt").string(), "--year", "--today", "2026-03-01"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(ReadFile(dir / "Old.txt"), Golden("JgaDetailed.txt"));
}

TEST(CliHandicap, FirstThenRevisedDeclaration) {
    CTempDir dir;
    const std::string data = (dir / "score.lld").string();
    ASSERT_EQ(SaveDocumentFile(SampleDocument(), data), EFileStatus::Ok);

    // Without --save the first declaration leaves the data file alone.
    CRun r = RunCli({"fgolf", data, "-o", (dir / "Try.txt").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(dir / "Try.txt"), Golden("FGolfFirst.txt"));
    EXPECT_EQ(Load(data).fgolf.lastHdcp, kNoHandicap);

    r = RunCli({"fgolf", data, "-o", (dir / "First.txt").string(), "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "9.3\n");
    EXPECT_EQ(ReadFile(dir / "First.txt"), Golden("FGolfFirst.txt"));
    CGolfDoc doc = Load(data);
    EXPECT_EQ(doc.fgolf.lastHdcp, 93);
    EXPECT_EQ(doc.fgolf.prevHdcp, 93);
    EXPECT_EQ(doc.rounds[7].fgolfHandicap, 95); // the provisional handicap
    EXPECT_EQ(doc.rounds[7].fgolfControlGross, 73);
    EXPECT_EQ(doc.rounds[3].fgolfHandicap, kNoHandicap); // no yardage: not in the slots

    // A handicap is declared now, so the revised declaration is the default. 9.3 does not
    // improve on 9.3: nothing changes and the notice stays off.
    r = RunCli({"fgolf", data, "-o", (dir / "Revised.txt").string(), "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "9.3\n");
    EXPECT_EQ(ReadFile(dir / "Revised.txt"), Golden("FGolfRevised.txt"));
    EXPECT_EQ(RunCli({"fgolf-notice", data}).out, "no\n");

    // Against a last handicap of 10.5 the revised one is better by 1.2.
    doc = Load(data);
    doc.fgolf.lastHdcp = 105;
    ASSERT_EQ(SaveDocumentFile(doc, data), EFileStatus::Ok);
    r = RunCli({"fgolf-notice", data});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out,
              "yes\nおめでとうございます。ハンデがアップします。\n\nメニューのｵﾌﾟｼｮﾝ(O)から、"
              "ハンデ申告が出来ます。\n");
    r = RunCli({"fgolf", data, "-o", (dir / "Revised2.txt").string(), "--revised", "--save"});
    EXPECT_EQ(r.code, 0) << r.err;
    doc = Load(data);
    EXPECT_EQ(doc.fgolf.lastHdcp, 93);
    EXPECT_EQ(doc.fgolf.prevHdcp, 105);
}

TEST(CliHandicap, Failures) {
    CTempDir dir;
    const std::string data = (dir / "score.lld").string();
    CGolfDoc doc = SampleDocument();
    doc.rounds.resize(4);
    ASSERT_EQ(SaveDocumentFile(doc, data), EFileStatus::Ok);

    CRun r = RunCli({"fgolf", data, "-o", (dir / "F.txt").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("【総距離が入ったスコアカード】が５ラウンド以上必要です。"),
              std::string::npos);
    r = RunCli({"fgolf", data, "-o", (dir / "F.txt").string(), "--revised"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("スコアカードが【１０ラウンド】必要です。"), std::string::npos);
    EXPECT_EQ(RunCli({"fgolf", data, "-o", "x.txt", "--first", "--revised"}).code, 2);
    EXPECT_EQ(RunCli({"jga", data}).code, 2);

    // The declaration cannot be written: reported, and --save stores nothing.
    ASSERT_EQ(SaveDocumentFile(SampleDocument(), data), EFileStatus::Ok);
    const std::string before = ReadFile(data);
    r = RunCli({"fgolf", data, "-o", (dir / "no-such-dir" / "F.txt").string(), "--save"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルを作成出来ません!!"), std::string::npos);
    EXPECT_EQ(ReadFile(data), before);
    r = RunCli(
        {"jga", data, "-o", (dir / "no-such-dir" / "J.txt").string(), "--today", "2024-03-01"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルを作成出来ません!!"), std::string::npos);
}
