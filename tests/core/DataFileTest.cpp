/*
 * Tests the chunked data file: the exact bytes stored for a document, byte-identical round trips,
 * tolerance of unknown or reordered chunks, rejection of damaged, foreign or newer files without
 * touching the document, conversion of older version tags, appending, and saving to disk with a
 * backup. SampleRound and SampleDoc build a small document whose texts repeat across rounds, so
 * sharing and dictionary updates can be checked; hand-built files come from CWriteStream or
 * BuildOldFile. Load tests pass false to LoadDocument to replace the document and true to merge
 * rounds into it. File tests run inside a CTempFolder, which is removed when it goes out of scope.
 */
#include "core/datafile/DataFile.h"
#include "core/datafile/ReadElements.h"
#include "support/Builders.h"
#include "support/OldFormat.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace ll;
using namespace ll::test;
namespace fs = std::filesystem;

namespace {

// Fills fields that only some version tags store (hole comments, start hour, clubs, handicaps), so
// the version tests can tell which fields a tag keeps; clubUtility is plain ASCII while the other
// texts go through S.
CScore SampleRound(int y, int m, int d, const char* course) {
    CScoreHalf a = MakeHalf("ＯＵＴコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(5), Nine(2));
    CScoreHalf b = MakeHalf("ＩＮコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(5), Nine(2));
    // 360 yards on each of the 18 holes gives the 6480 yardage the V100 test expects; the totals
    // are updated after the fill so each half total agrees with its holes.
    a.yards.fill(360);
    b.yards.fill(360);
    a.UpdateYardsTotal();
    b.UpdateYardsTotal();
    a.comments[3] = S("池ポチャ");
    CScore r = MakeRound(y, m, d, course, {a, b});
    r.comment = S("雨の中");
    r.matches[0] = {S("友人"), S("山田"), {44, 46, -1}, 90, 10, 500};
    r.clubDriver = S("1W");
    r.clubUtility = "U4";
    // The diary keeps a CR LF line break, so a round trip must carry control bytes inside texts
    // unchanged.
    r.diary = S("よく晴れた\r\n一日");
    r.jgaHandicap = 123;
    r.startHour = 8;
    return r;
}

// Three rounds, two on 2024-05-02 and two on course Ａ; the Ｂ round is inserted before the Ａ round
// of the same date, and the append test relies on that order.
CGolfDoc SampleDoc() {
    CGolfDoc doc;
    for (auto& r : {SampleRound(2023, 4, 1, "Ａ"), SampleRound(2024, 5, 2, "Ｂ"),
                    SampleRound(2024, 5, 2, "Ａ")}) {
        // The round's texts are added to the dictionaries before the round is inserted; the append
        // test later expects course Ｃ at index 2, after the Ａ and Ｂ registered here.
        doc.AddRoundToDictionaries(r);
        doc.InsertRoundByDate(r);
    }
    // Non-default user data in both handicap blocks, so the append test can show that merging
    // leaves them as they were.
    doc.jga.playerName = S("山田太郎");
    doc.jga.hdcp = -25;
    doc.fgolf.nickname = "tarou";
    doc.fgolf.lastHdcp = 150;
    doc.fgolf.sex = 1;
    return doc;
}

// Two lowercase hex digits per byte, high nibble first: byte 0x1b becomes "1b". Comparing hex
// strings makes a failing byte test print readable text.
std::string Hex(const std::string& s) {
    static const char* d = "0123456789abcdef";
    std::string h;
    for (unsigned char c : s) {
        h += d[c >> 4];
        h += d[c & 15];
    }
    return h;
}

// The same document, read back: every collection equal.
void ExpectSameData(const CGolfDoc& a, const CGolfDoc& b) {
    // Vectors compare element by element, so round order matters as much as round contents.
    EXPECT_EQ(a.rounds, b.rounds);
    EXPECT_EQ(a.courses, b.courses);
    EXPECT_EQ(a.members, b.members);
    EXPECT_EQ(a.clubs, b.clubs);
    EXPECT_EQ(a.jga, b.jga);
    EXPECT_EQ(a.fgolf, b.fgolf);
}

// A fresh folder under the system temp directory for one test; mkdtemp rewrites the XXXXXX suffix
// in place, which is why it is given the string's writable buffer.
class CTempFolder {
  public:
    CTempFolder() {
        std::string t = (fs::temp_directory_path() / "lldtestXXXXXX").string();
        path_ = mkdtemp(t.data());
    }
    // Tests make the folder read-only, so owner rights are restored before removal; the error_code
    // overloads keep the destructor from throwing if either step fails.
    ~CTempFolder() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, ec);
        fs::remove_all(path_, ec);
    }
    // Joins a file name to the folder and returns the full path as a string.
    std::string operator/(const char* name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

} // namespace

// The stored form of a default document, compared as hex: the header, then each chunk as a tag, a
// little-endian length and its payload, ending with the end marker.
TEST(DataFile, EmptyDocumentBytes) {
    CGolfDoc doc;
    const std::string expected = "4c696e6b734c656467657244617461"
                                 "1b"
                                 "56313330" // magic, "V130"
                                 "46474c31"
                                 "0f000000"
                                 "000000"
                                 "ff7f0000"
                                 "ff7f0000"
                                 "00000000" // FGL1
                                 "4a474131"
                                 "06000000"
                                 "0000"
                                 "ff7f0000" // JGA1
                                 "53435231"
                                 "02000000"
                                 "0000" // SCR1
                                 "43525331"
                                 "02000000"
                                 "0000" // CRS1
                                 "4d454d31"
                                 "29000000"
                                 "0400" // MEM1, 4 groups
                                 "04"
                                 "9746906c"
                                 "00000000"
                                 "04"
                                 "89ef8ed0"
                                 "00000000" // 友人, 会社
                                 "05"
                                 "46474f4c46"
                                 "00000000"
                                 "06"
                                 "82bb82cc91bc"
                                 "00000000" // FGOLF, その他
                                 "434c4231"
                                 "20000000"
                                 "0000000000000000000000000000000000000000000000000000000000000000"
                                 "454f4621"
                                 "00000000";
    EXPECT_EQ(Hex(StoreDocument(doc)), expected);
}

// Loading into a reset document and storing it again must give the very bytes of the first store,
// so nothing is lost, added or reordered on the way.
TEST(DataFile, RoundTripIsByteIdentical) {
    CGolfDoc doc = SampleDoc();
    const std::string first = StoreDocument(doc);
    CGolfDoc back;
    back.Reset(false);
    CLoadResult r = LoadDocument(back, first, false);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.versionTag, "V130");
    ExpectSameData(doc, back);
    EXPECT_EQ(StoreDocument(back), first);
}

// Texts a file repeats from round to round are read into one shared block each; the values and
// the bytes stored again are as written.
TEST(DataFile, RepeatedTextsAreReadOnce) {
    const std::string bytes = StoreDocument(SampleDoc());
    CGolfDoc doc;
    ASSERT_TRUE(LoadDocument(doc, bytes, false).ok());
    ASSERT_EQ(doc.rounds.size(), 3u);
    const CScore& a = doc.rounds[0];
    for (const CScore& b : {doc.rounds[1], doc.rounds[2]}) {
        EXPECT_TRUE(b.halves[0].name.SharesWith(a.halves[0].name));
        EXPECT_TRUE(b.halves[1].name.SharesWith(a.halves[1].name));
        EXPECT_TRUE(b.matches[0].group.SharesWith(a.matches[0].group));
        EXPECT_TRUE(b.matches[0].name.SharesWith(a.matches[0].name));
        EXPECT_TRUE(b.clubDriver.SharesWith(a.clubDriver));
        EXPECT_TRUE(b.comment.SharesWith(a.comment));
    }
    EXPECT_EQ(a.halves[0].name, S("ＯＵＴコース"));
    EXPECT_EQ(a.matches[0].name, S("山田"));
    // The two half names of one round differ, so sharing is per distinct text and not one block
    // for every text.
    EXPECT_FALSE(a.halves[0].name.SharesWith(a.halves[1].name));
    std::vector<const CText*> onA;
    for (const CScore& r : doc.rounds)
        if (r.course == S("Ａ")) onA.push_back(&r.course);
    ASSERT_EQ(onA.size(), 2u);
    EXPECT_TRUE(onA[0]->SharesWith(*onA[1]));
    // Sharing blocks between rounds must not change what is written.
    EXPECT_TRUE(StoreDocument(doc) == bytes);
}

TEST(DataFile, UnknownChunksSkippedAndChunksInAnyOrder) {
    CGolfDoc doc = SampleDoc();
    const std::string bytes = StoreDocument(doc);
    // Split into chunks and rebuild: CRS1 first, an unknown chunk in the middle.
    std::vector<std::pair<std::string, std::string>> chunks;
    // Skips the 16-byte magic and the 4-byte version tag; each chunk after them is a 4-byte tag
    // and a 4-byte little-endian length, so a length of 06 00 00 00 moves p on by 8 + 6.
    std::size_t p = 20;
    while (p < bytes.size()) {
        std::string tag = bytes.substr(p, 4);
        std::uint32_t len = static_cast<unsigned char>(bytes[p + 4]) |
                            static_cast<unsigned char>(bytes[p + 5]) << 8 |
                            static_cast<unsigned char>(bytes[p + 6]) << 16 |
                            static_cast<unsigned>(static_cast<unsigned char>(bytes[p + 7])) << 24;
        chunks.push_back({tag, bytes.substr(p + 8, len)});
        p += 8 + len;
    }
    // Seven chunks, the last being the zero-length end marker, which the loop collects like the
    // others.
    ASSERT_EQ(chunks.size(), 7u);
    CWriteStream out;
    out.Bytes(bytes.data(), 20);
    // Per the empty-document layout the fourth chunk is CRS1; it goes first, followed by a
    // 1000-byte chunk whose tag the loader does not know and must skip.
    Chunk(out, "CRS1", chunks[3].second);
    Chunk(out, "XTRA", std::string(1000, '\xAB'));
    for (int i : {5, 4, 2, 1, 0})
        Chunk(out, chunks[i].first.c_str(), chunks[i].second);
    // The loop above wrote the remaining chunks in reverse order, leaving out index 3 and the end
    // marker; the marker is written by hand so it stays last.
    out.Tag("EOF!");
    out.U32(0);
    CGolfDoc back;
    back.Reset(false);
    ASSERT_TRUE(LoadDocument(back, out.Data(), false).ok());
    ExpectSameData(doc, back);
}

TEST(DataFile, RejectedFilesChangeNothing) {
    CGolfDoc doc = SampleDoc();
    // A copy to compare against after every rejected load.
    const CGolfDoc before = doc;
    const std::string good = StoreDocument(SampleDoc());

    std::string wrongMagic = good;
    // Byte 3 lies inside the 16-byte magic, so the file is not recognised at all.
    wrongMagic[3] = 'X';
    EXPECT_EQ(LoadDocument(doc, wrongMagic, false).status, EFileStatus::WrongFormat);
    std::string newer = good;
    // Bytes 16 to 19 hold the version tag; a tag later than the reader knows is refused as newer,
    // not as damaged.
    newer.replace(16, 4, "V140");
    EXPECT_EQ(LoadDocument(doc, newer, false).status, EFileStatus::NewerVersion);
    ExpectSameData(doc, before);

    // Cut anywhere after the header: always reported, never half-read.
    for (std::size_t cut = 20; cut < good.size(); cut += 7) {
        // Each cut starts from an unchanged copy; cuts begin at 20, the first byte after the
        // header, and step by 7 so they land at many offsets inside chunks.
        CGolfDoc d = before;
        CLoadResult r = LoadDocument(d, std::string_view(good).substr(0, cut), false);
        ASSERT_EQ(r.status, EFileStatus::Damaged) << cut;
        ASSERT_EQ(d.rounds, before.rounds) << cut;
        ASSERT_EQ(d.jga, before.jga) << cut;
        // The same cut in append mode; d still equals before here, since the replacing load above
        // was asserted to leave it untouched.
        r = LoadDocument(d, std::string_view(good).substr(0, cut), true);
        ASSERT_EQ(r.status, EFileStatus::Damaged) << cut;
        ASSERT_EQ(d.rounds.size(), before.rounds.size()) << "a failed append merges nothing";
    }
}

TEST(DataFile, AbsurdCountsAreDamageNotAllocations) {
    CWriteStream out;
    out.Bytes(kDataFileMagic.data(), 16);
    out.Tag("V130");
    out.Tag("SCR1");
    out.U32(6);
    // The chunk length of 6 covers only this 2-byte field and the 4-byte count after it.
    out.U16(0xFFFF);
    out.U32(0x7FFFFFFF); // two billion rounds in six bytes
    out.Tag("EOF!");
    out.U32(0);
    CGolfDoc doc;
    // The count is weighed against the bytes that could hold it and reported as damage instead of
    // reserving room for it.
    EXPECT_EQ(LoadDocument(doc, out.Data(), false).status, EFileStatus::Damaged);

    CWriteStream past;
    past.Bytes(kDataFileMagic.data(), 16);
    past.Tag("V130");
    // An unknown chunk whose length points past the end of the data: skipping it must not read
    // beyond the buffer.
    past.Tag("ZZZZ");
    past.U32(1000); // runs past the end
    past.U32(0);
    EXPECT_EQ(LoadDocument(doc, past.Data(), false).status, EFileStatus::Damaged);
}

TEST(DataFileVersions, V100ConvertsToDefaultsAndRecomputesFgolf) {
    CScore r = SampleRound(2001, 7, 7, "Ａ");
    r.wind = 1; // not stored before "V120"
    COldFile f;
    f.tag = "V100";
    f.rounds = {r};
    f.extras = {{{111, 22, 333}}};
    f.courses = {DefaultCourse(S("Ａ"))};
    f.courses[0].halves[0].backNine = 1; // not stored before "V130"
    f.members = DefaultGroups();
    f.clubs.lists[2] = {"U4"}; // not stored before "V126"
    // Before V123 the user value is scaled by ten, so 12 reads back as 120.
    f.jgaRaw = 12;
    f.lastHdcp = 150;
    f.sex = 0;
    CGolfDoc doc;
    CLoadResult res = LoadDocument(doc, BuildOldFile(f), false);
    ASSERT_TRUE(res.ok());
    EXPECT_EQ(res.version, 10000);
    ASSERT_EQ(doc.rounds.size(), 1u);
    const CScore& g = doc.rounds[0];
    // Fields a V100 file does not hold take defaults: wind 3, bunkers and hole comments unset, no
    // handicaps, start hour 255.
    EXPECT_EQ(g.wind, 3);
    for (auto& h : g.halves) {
        for (auto b : h.bunker)
            EXPECT_EQ(b, -1);
        for (auto& c : h.comments)
            EXPECT_TRUE(c.empty());
    }
    EXPECT_EQ(g.jgaHandicap, kNoHandicap);
    EXPECT_EQ(g.jgaHalfB, 1);
    EXPECT_EQ(g.startHour, 255);
    EXPECT_TRUE(g.clubDriver.empty());
    EXPECT_EQ(g.fgolfHandicap, kNoHandicap);
    EXPECT_EQ(g.fgolfYardage, 6480);
    EXPECT_EQ(g.fgolfCourseRating, 706); // 6480 / 21 + 398.1
    EXPECT_EQ(g.fgolfControlGross, 90);
    // The control gross of 90 in tenths, 900, less the 706 rating.
    EXPECT_EQ(g.fgolfDifferential, 900 - 706);
    EXPECT_EQ(doc.courses[0].halves[0].backNine, 0);
    EXPECT_TRUE(doc.courses[0].rates.empty());
    EXPECT_TRUE(doc.clubs.lists[2].empty());
    EXPECT_EQ(doc.jga.hdcp, 120);
    // The stored last handicap of 150 is not kept; last and previous both read as none.
    EXPECT_EQ(doc.fgolf.lastHdcp, kNoHandicap);
    EXPECT_EQ(doc.fgolf.prevHdcp, kNoHandicap);
}

TEST(DataFileVersions, JgaHandicapConversions) {
    struct Case {
        const char* tag;
        int stored, round, user;
    };
    // Columns: tag, the value stored in the round and in the user block, the round handicap
    // expected and the user handicap expected. Before V123 values are multiplied by ten (8 becomes
    // 80, -2 becomes -20); from V123 they are read as stored.
    const Case cases[] = {
        {"V122", 8, 80, 80},
        {"V122", kNoHandicap, kNoHandicap, kNoHandicap},
        {"V123", 85, 85, 85},
        {"V123", -10, kNoHandicap, -10},
        {"V122", -1, kNoHandicap, -10}, // -1 x 10 would read back as none after a save
        {"V122", -2, -20, -20},
        {"V130", kNoHandicap * 10, 0, kNoHandicap}, // user data only: 327670 means none
    };
    for (const auto& c : cases) {
        CScore r = SampleRound(2010, 1, 1, "Ａ");
        // The round field is 16 bits; the V130 row's stored value is meant for the user block
        // only, so the round check below skips that tag.
        r.jgaHandicap = static_cast<std::int16_t>(c.stored);
        COldFile f;
        f.tag = c.tag;
        f.rounds = {r};
        f.jgaRaw = c.stored;
        CGolfDoc doc;
        ASSERT_TRUE(LoadDocument(doc, BuildOldFile(f), false).ok()) << c.tag;
        if (std::string(c.tag) != "V130") {
            EXPECT_EQ(doc.rounds[0].jgaHandicap, c.round) << c.tag << " " << c.stored;
        }
        EXPECT_EQ(doc.jga.hdcp, c.user) << c.tag << " " << c.stored;
    }
}

TEST(DataFileVersions, BunkerConversions) {
    // "V105": 1 becomes 2 where the player needed more than one putt.
    CScore r = SampleRound(2005, 1, 1, "Ａ");
    r.halves[0].bunker = {1, 1, 1, 0, -1, -1, -1, -1, -1};
    // Hole 1 has bunker 1 with 2 putts and becomes 2; hole 2 has 1 putt and hole 3 no putt entry,
    // so both keep 1; the 0 and every -1 stay.
    r.halves[0].putts[0] = {2, 1, -1, 2, 2, 2, 2, 2, 2};
    COldFile f;
    f.tag = "V105";
    f.rounds = {r};
    CGolfDoc doc;
    ASSERT_TRUE(LoadDocument(doc, BuildOldFile(f), false).ok());
    EXPECT_EQ(doc.rounds[0].halves[0].bunker, (HoleBytes{2, 1, 1, 0, -1, -1, -1, -1, -1}));

    // "V111": -1 becomes 0 from the first round with any bunker entry on; 0 becomes 2.
    CScore none = SampleRound(2006, 1, 1, "Ａ");
    CScore some = none;
    // Only the third round turns a bunker entry on.
    some.halves[1].bunker[4] = 0;
    some.halves[1].bunker[5] = 1;
    f.tag = "V111";
    f.rounds = {none, none, some, none};
    ASSERT_TRUE(LoadDocument(doc, BuildOldFile(f), false).ok());
    const HoleBytes untouched = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (int i : {0, 1})
        EXPECT_EQ(doc.rounds[i].halves[0].bunker, untouched);
    // In the round that starts it, -1 reads as 0, 0 as 2 and 1 stays: {-1,-1,-1,-1,0,1,-1,-1,-1}
    // becomes {0,0,0,0,2,1,0,0,0}.
    EXPECT_EQ(doc.rounds[2].halves[1].bunker, (HoleBytes{0, 0, 0, 0, 2, 1, 0, 0, 0}));
    // Rounds after that one also have every -1 read as 0.
    EXPECT_EQ(doc.rounds[3].halves[0].bunker, (HoleBytes{0, 0, 0, 0, 0, 0, 0, 0, 0}));

    f.tag = "V112"; // already the new encoding
    // Loading into the same doc replaces its rounds; under V112 the values are read unchanged.
    ASSERT_TRUE(LoadDocument(doc, BuildOldFile(f), false).ok());
    EXPECT_EQ(doc.rounds[0].halves[0].bunker[0], -1);
    EXPECT_EQ(doc.rounds[2].halves[1].bunker[4], 0);
}

TEST(DataFileVersions, EveryTagReadsTheFieldsOfItsTime) {
    const char* tags[] = {"V100", "V105", "V108", "V111", "V112", "V113",
                          "V120", "V122", "V123", "V126", "V130"};
    CScore r = SampleRound(2012, 3, 4, "Ａ");
    r.halves[0].bunker.fill(2);
    r.fgolfHandicap = 100;
    for (const char* tag : tags) {
        COldFile f;
        f.tag = tag;
        f.rounds = {r};
        f.courses = {DefaultCourse(S("Ａ"))};
        f.courses[0].rates.push_back(
            {S("ベント"), S("ＯＵＴコース"), S("ＩＮコース"), S("バック"), 712});
        f.clubs.lists[2] = {"U4"};
        f.clubs.lists[7] = {"ball"};
        CGolfDoc doc;
        CLoadResult res = LoadDocument(doc, BuildOldFile(f), false);
        ASSERT_TRUE(res.ok()) << tag;
        // Each expectation compares the numeric version of the tag with the first version that
        // stores the field.
        const int v = res.version;
        const CScore& g = doc.rounds[0];
        EXPECT_EQ(g.halves[0].comments[4], v >= kV111 ? r.halves[0].comments[4] : "") << tag;
        EXPECT_EQ(g.startHour, v >= kV113 ? 8 : 255) << tag;
        EXPECT_EQ(g.clubDriver, v >= kV120 ? r.clubDriver : "") << tag;
        EXPECT_EQ(g.clubUtility, v >= kV126 ? "U4" : "") << tag;
        EXPECT_EQ(g.fgolfHandicap, v >= kV122 ? 100 : kNoHandicap) << tag;
        EXPECT_EQ(doc.courses[0].rates.size(), v >= kV108 ? 1u : 0u) << tag;
        EXPECT_EQ(doc.clubs.lists[2].size(), v >= kV126 ? 1u : 0u) << tag;
        // List 7 is kept under every tag, unlike list 2, which needs V126.
        EXPECT_EQ(doc.clubs.lists[7].size(), 1u) << tag;
        EXPECT_EQ(g.matches, r.matches) << tag;
        EXPECT_EQ(g.diary, r.diary) << tag;
    }
}

TEST(DataFileAppend, MergesRoundsOnlyAndKeepsEverythingElse) {
    CGolfDoc doc = SampleDoc();
    const CGolfDoc before = doc;
    CGolfDoc other;
    CScore late = SampleRound(2024, 5, 2, "Ｃ");
    late.comment = "appended";
    late.matches[1] = {S("会社"), S("部長"), {-1, -1, -1}, 99, kNoHandicap, kNoAmount};
    // other holds a single round, on the date of two rounds in doc, plus a user name that must not
    // be merged.
    other.InsertRoundByDate(late);
    other.jga.playerName = "someone else";
    CLoadResult res = LoadDocument(doc, StoreDocument(other), true);
    ASSERT_TRUE(res.ok());
    // The new round goes after the two 2024-05-02 rounds, at index 3.
    ASSERT_EQ(res.insertedAt, std::vector<int>{3});
    EXPECT_EQ(doc.rounds[3].comment, "appended") << "after the rounds of the same date";
    EXPECT_EQ(doc.jga, before.jga);
    EXPECT_EQ(doc.fgolf, before.fgolf);
    // Course Ｃ is added after Ａ and Ｂ; the new name under group 会社 lands in members[1], which held
    // no names before.
    EXPECT_EQ(FindCourse(doc.courses, S("Ｃ")), 2);
    EXPECT_EQ(doc.members[1].names, std::vector<std::string>{S("部長")});

    // Appending the file itself doubles every round, each after its equals.
    CGolfDoc self = SampleDoc();
    ASSERT_TRUE(LoadDocument(self, StoreDocument(self), true).ok());
    ASSERT_EQ(self.rounds.size(), 6u);
    for (std::size_t i = 1; i < self.rounds.size(); ++i)
        EXPECT_LE(self.rounds[i - 1].date, self.rounds[i].date);
    // Trace: the 2023 copy goes to index 1, the Ｂ copy after the three 2024 rounds at index 4, the
    // Ａ copy at 5, leaving the original 2024 Ａ round at index 3.
    EXPECT_EQ(self.rounds[3].course, S("Ａ"));
    EXPECT_EQ(self.rounds[4].course, S("Ｂ")) << "the appended copies keep their file order";
}

TEST(DataFileSave, AtomicWithBackup) {
    CTempFolder dir;
    const std::string path = dir / "ScoreData.lld";
    CGolfDoc doc = SampleDoc();
    ASSERT_EQ(SaveDocumentFile(doc, path), EFileStatus::Ok);
    // The first save has no earlier file to keep.
    EXPECT_FALSE(fs::exists(path + ".bak"));
    doc.rounds.pop_back();
    ASSERT_EQ(SaveDocumentFile(doc, path), EFileStatus::Ok);
    // The second save keeps the three-round file as the backup.
    ASSERT_TRUE(fs::exists(path + ".bak"));
    CGolfDoc back, old;
    ASSERT_TRUE(LoadDocumentFile(back, path, false).ok());
    ASSERT_TRUE(LoadDocumentFile(old, path + ".bak", false).ok());
    EXPECT_EQ(back.rounds.size(), 2u);
    EXPECT_EQ(old.rounds.size(), 3u);
    for (auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << "no temporary left";

    if (geteuid() != 0) { // root writes anywhere; the permission case needs a normal user
        // Read and execute only: no file can be created in the folder, so the save fails and the
        // two-round file must survive.
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(SaveDocumentFile(SampleDoc(), path), EFileStatus::CannotWrite);
        fs::permissions(dir.path(), fs::perms::owner_all);
        CGolfDoc still;
        ASSERT_TRUE(LoadDocumentFile(still, path, false).ok());
        EXPECT_EQ(still.rounds.size(), 2u);
    }
    // A missing folder fails the save; a missing file, or a path naming a folder, fails the load
    // as CannotOpen.
    EXPECT_EQ(SaveDocumentFile(doc, dir / "no-such-folder/x.lld"), EFileStatus::CannotWrite);
    CGolfDoc missing;
    EXPECT_EQ(LoadDocumentFile(missing, dir / "nothing.lld", false).status,
              EFileStatus::CannotOpen);
    EXPECT_EQ(LoadDocumentFile(missing, dir.path().string(), false).status,
              EFileStatus::CannotOpen);
}

// A document larger than the save buffer goes to the file in pieces, its chunk lengths written
// afterwards: the file holds exactly the bytes of the document stored in one piece.
TEST(DataFileSave, LargeDocumentFileMatchesStoredBytes) {
    CGolfDoc doc = SampleDoc();
    const CScore round = SampleRound(2021, 6, 1, "Ｃ");
    // 10000 copies of one round push the stored size past 5 MiB, which is 5u << 20 or 5,242,880
    // bytes.
    doc.rounds.resize(doc.rounds.size() + 10000, round);
    const std::string bytes = StoreDocument(doc);
    ASSERT_GT(bytes.size(), 5u << 20);
    CTempFolder dir;
    const std::string path = dir / "big.lld";
    ASSERT_EQ(SaveDocumentFile(doc, path), EFileStatus::Ok);
    std::ifstream in(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // == with the sizes as the message avoids printing megabytes of bytes when the contents
    // differ.
    EXPECT_TRUE(saved == bytes) << saved.size() << " bytes saved, " << bytes.size() << " stored";
}

// A failed save names its cause: the errno of the failing step, in words after the path.
TEST(DataFileSave, FailureSaysWhy) {
    CTempFolder dir;
    // The optional out-parameter receives the errno of the failing step: ENOENT for the missing
    // folder, EACCES for the read-only one.
    int error = 0;
    EXPECT_EQ(SaveDocumentFile(SampleDoc(), dir / "no-such-folder/x.lld", &error),
              EFileStatus::CannotWrite);
    EXPECT_EQ(error, ENOENT);
    if (geteuid() != 0) {
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(SaveDocumentFile(SampleDoc(), dir / "x.lld", &error), EFileStatus::CannotWrite);
        EXPECT_EQ(error, EACCES);
        fs::permissions(dir.path(), fs::perms::owner_all);
    }
    // ENOSPC and EDQUOT share one text, as do EACCES and EPERM; an errno of 0 gives an empty text.
    struct {
        int error;
        const char* reason;
    } cases[] = {{ENOSPC, "ディスクの空き容量が足りません。"},
                 {EDQUOT, "ディスクの空き容量が足りません。"},
                 {EACCES, "書き込みの権限がありません。"},
                 {EPERM, "書き込みの権限がありません。"},
                 {EROFS, "読み取り専用の場所です。"},
                 {ENOENT, "保存先のフォルダがありません。"},
                 {0, ""}};
    for (auto c : cases)
        EXPECT_EQ(SaveFailureReason(c.error), c.reason) << c.error;
    // An errno not listed still gets a non-empty text.
    EXPECT_FALSE(SaveFailureReason(EIO).empty());
}

// Counts are only checked against the bytes left: a list of a million empty club names in a
// million bytes is read as it stands (one string per byte read), and the same count with the
// data cut short is damage that leaves the document as it was.
TEST(DataFile, LargeCountsCostOnlyWhatIsRead) {
    // Builds a file with only a CLB1 chunk whose first category declares the given count but holds
    // present zero bytes; the chunk length counts the 4-byte first count, those bytes and seven
    // 4-byte counts for the other categories.
    auto file = [](std::uint32_t declared, std::uint32_t present) {
        CWriteStream out;
        out.Bytes(kDataFileMagic.data(), 16);
        out.Tag("V130");
        out.Tag("CLB1");
        out.U32(4 + present + 7 * 4);
        out.NestedCount(declared);
        out.Bytes(std::string(present, '\0').data(), present);
        for (int i = 1; i < CClub::kCategories; ++i)
            out.NestedCount(0);
        out.Tag("EOF!");
        out.U32(0);
        return out.Take();
    };
    CGolfDoc doc = SampleDoc();
    // Declared and present match, so all million names load.
    ASSERT_TRUE(LoadDocument(doc, file(1000000, 1000000), false).ok());
    EXPECT_EQ(doc.clubs.lists[0].size(), 1000000u);

    CGolfDoc kept = SampleDoc();
    // Ten bytes short: damage, and kept still stores exactly as an untouched sample document.
    EXPECT_EQ(LoadDocument(kept, file(1000000, 999990), false).status, EFileStatus::Damaged);
    EXPECT_EQ(StoreDocument(kept), StoreDocument(SampleDoc()));
}

// The room reserved for a stored count is the count, but never more than the bytes left can
// hold at the smallest stored size of one element.
TEST(DataFile, ReserveIsBoundedByTheBytesLeft) {
    struct {
        std::uint64_t count, bytesLeft;
        std::size_t minEach, expected;
    } cases[] = {
        {100, 100000, 40, 100},   // the data can hold them all
        {100000, 4000, 40, 100},  // a count far beyond the data
        {0xFFFFFFFFu, 39, 40, 0}, // not even one fits
        {5, 5, 0, 5},             // no minimum size: one byte each
        {UINT64_MAX, UINT64_MAX, 1,
         static_cast<std::size_t>(std::min<std::uint64_t>(UINT64_MAX, SIZE_MAX))},
    };
    // Second row: 4000 / 40 = 100, below the count of 100000; third: 39 / 40 = 0; fourth: a
    // minimum of 0 counts as one byte each, giving 5; last: capped only by size_t.
    for (auto c : cases)
        EXPECT_EQ(BoundedReserve(c.count, c.bytesLeft, c.minEach), c.expected)
            << c.count << " in " << c.bytesLeft;
}

// The round list is reserved once from the stored count, so it holds no spare room after a
// load; a count beyond what its chunk can hold, with plenty of other data after the chunk, is
// damage that leaves the document as it was.
TEST(DataFile, RoundsReservedOnceAndHostileCountInChunkIsDamage) {
    CGolfDoc doc = SampleDoc();
    // Forty more rounds by push_back, enough that any growth past the stored count would show in
    // the capacity.
    for (int i = 0; i < 40; ++i)
        doc.rounds.push_back(SampleRound(2020, 1 + i % 12, 1 + i % 28, "Ａ"));
    const std::string bytes = StoreDocument(doc);
    CGolfDoc back;
    ASSERT_TRUE(LoadDocument(back, bytes, false).ok());
    EXPECT_EQ(back.rounds.size(), doc.rounds.size());
    // Capacity equal to size shows a single reserve from the stored count and no growth after it.
    EXPECT_EQ(back.rounds.capacity(), back.rounds.size());
    EXPECT_EQ(StoreDocument(back), bytes);

    CWriteStream out;
    out.Bytes(kDataFileMagic.data(), 16);
    out.Tag("V130");
    out.Tag("SCR1");
    // The chunk holds the 6 bytes of header fields and 10 zero bytes, far too few for 100000
    // rounds.
    out.U32(6 + 10);
    out.U16(0xFFFF);
    out.U32(100000); // a hundred thousand rounds in ten bytes ...
    out.Bytes(std::string(10, '\0').data(), 10);
    out.Tag("ZZZZ"); // ... followed by enough bytes for the count to pass the file-wide check
    // The unknown ZZZZ chunk is as large as 100000 minimum-size rounds, so only a check against
    // the SCR1 chunk's own length catches the count.
    out.U32(100000 * CScore::kMinStoredSize);
    out.Bytes(std::string(100000 * CScore::kMinStoredSize, '\0').data(),
              100000 * CScore::kMinStoredSize);
    out.Tag("EOF!");
    out.U32(0);
    CGolfDoc kept = SampleDoc();
    EXPECT_EQ(LoadDocument(kept, out.Data(), false).status, EFileStatus::Damaged);
    EXPECT_EQ(StoreDocument(kept), StoreDocument(SampleDoc()));
}

// A round with the lowest or highest date key loads, and saves back to the same bytes.
TEST(DataFile, ExtremeDatesSurviveLoadAndSave) {
    CGolfDoc doc = SampleDoc();
    // The extreme keys go on the first and last rounds, so the rounds stay in date order.
    doc.rounds.front().date = INT32_MIN;
    doc.rounds.back().date = INT32_MAX;
    const std::string bytes = StoreDocument(doc);
    CGolfDoc back;
    ASSERT_TRUE(LoadDocument(back, bytes, false).ok());
    EXPECT_EQ(back.rounds.front().date, INT32_MIN);
    // Storing again must give the same bytes, so neither key is clamped or wrapped.
    EXPECT_EQ(StoreDocument(back), bytes);
}

// Counting the rounds reads and checks every one without keeping them.
TEST(DataFile, CountingRoundsKeepsEverythingElse) {
    CTempFolder dir;
    const std::string path = dir / "c.lld";
    const CGolfDoc sample = SampleDoc();
    ASSERT_EQ(SaveDocumentFile(sample, path), EFileStatus::Ok);
    CGolfDoc doc;
    // Preset to 99 so the test sees the count being written.
    std::size_t rounds = 99;
    CLoadResult r = LoadDocumentFileCountingRounds(doc, path, rounds);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.versionTag, "V130");
    EXPECT_EQ(rounds, sample.rounds.size());
    // The rounds were counted, not kept, while courses and clubs load as usual.
    EXPECT_TRUE(doc.rounds.empty());
    EXPECT_EQ(doc.courses.size(), sample.courses.size());
    EXPECT_EQ(doc.clubs.lists, sample.clubs.lists);

    std::string bytes = StoreDocument(sample);
    // With half the file the load reports damage and the count comes back as 0.
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_EQ(LoadDocumentFileCountingRounds(doc, path, rounds).status, EFileStatus::Damaged);
    EXPECT_EQ(rounds, 0u);
}
