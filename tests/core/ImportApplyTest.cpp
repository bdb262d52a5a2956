// Putting an import into the document, reading data sets from disk, and the reading helpers.
#include "core/import/Fgwin.h"
#include "core/import/Fgwin32.h"
#include "core/import/ImportText.h"
#include "core/import/SBW.h"
#include "support/Builders.h"
#include "support/ImportWriters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace ll;
using namespace ll::test;

namespace {

// A document with a round, its dictionaries and member data, as a user would have it.
CGolfDoc FilledDocument() {
    CGolfDoc doc;
    CScore r = MakeRound(2010, 5, 1, "Old",
                         {MakeHalf("A", Nine(4), Nine(5)), MakeHalf("B", Nine(4), Nine(5))});
    // A club on the round gives the club lists an entry, which a replacing import must clear, as
    // the Sbw95 test checks.
    r.clubDriver = "D1";
    doc.InsertRoundByDate(r);
    doc.AddRoundToDictionaries(r);
    doc.jga.playerName = S("前の名前");
    doc.jga.homeCourse = S("ホーム");
    doc.jga.hdcp = 123;
    doc.fgolf.nickname = "old";
    doc.fgolf.lastHdcp = 150;
    doc.fgolf.prevHdcp = 160;
    doc.fgolf.sex = 1;
    // The path is set and the modified flag cleared, so tests can check that ApplyImport keeps the
    // path and that only a successful import sets the flag.
    doc.SetPathName("/data/Score.lld");
    doc.SetModified(false);
    return doc;
}

// Owns a new directory under the system temp folder and removes it with its contents on
// destruction; Write puts files in it, and operator/ builds paths to names in it whether or not
// they exist.
class CTempFolder {
  public:
    CTempFolder() {
        std::string t = (std::filesystem::temp_directory_path() / "llimportXXXXXX").string();
        // mkdtemp replaces the six trailing X characters in the string's own buffer with a unique
        // suffix and creates the directory there.
        path_ = ::mkdtemp(t.data());
    }
    ~CTempFolder() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(path_, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::string p = (path_ / name).string();
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the path is returned; binary mode keeps CR LF bytes exactly as given.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // Builds a path without creating anything, so tests can also name files that must not be
    // found.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

} // namespace

TEST(ImportApply, NothingImportedLeavesTheDocumentAsItWas) {
    CSbwSpec bad;
    bad.signature = "ABC";
    const CImportResult failures[] = {
        ImportSbw95(SbwRecord(bad), 0),
        ImportSbw95("", 0),
        ImportSbw95File("/nonexistent/x.sb4", 0),
        ImportFgwin("", FgwinRoundFile({}), std::nullopt, 0),
        ImportFgwin32Files("/nonexistent/set.crs", 0),
    };
    for (const auto& f : failures) {
        // A fresh document for each case, with a full copy to compare against once ApplyImport has
        // returned false.
        CGolfDoc doc = FilledDocument();
        const CGolfDoc before = doc;
        EXPECT_FALSE(ApplyImport(doc, f));
        EXPECT_EQ(doc.rounds, before.rounds);
        EXPECT_EQ(doc.courses, before.courses);
        EXPECT_EQ(doc.members, before.members);
        EXPECT_EQ(doc.clubs.lists, before.clubs.lists);
        EXPECT_EQ(doc.jga, before.jga);
        EXPECT_EQ(doc.fgolf, before.fgolf);
        // The document was saved clean, so a refused import must not set the modified flag either.
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST(ImportApply, Sbw95ReplacesRoundsAndDictionariesAndKeepsMemberData) {
    CSbwSpec late, early, same;
    late.year = 2004;
    late.course = "B";
    // Of the three companion slots only the named one is expected to reach the member groups; "_"
    // and the empty name add nothing.
    late.companions = {S("山田"), "_", ""};
    late.totals = {88, 0, 0};
    early.year = 1999;
    early.course = "A";
    // The test expects this round's tee to be read from the "(BT)" mark on its first half name,
    // giving rounds[0].tee the value "バック".
    early.halfNames = {"OUT(BT)", "IN", ""};
    // same copies late and changes only its comment, so their order after sorting shows that equal
    // dates keep file order.
    same = late;
    same.comment = "second";
    CGolfDoc doc = FilledDocument();
    const CGolfDoc before = doc;
    ASSERT_TRUE(
        ApplyImport(doc, ImportSbw95(SbwRecord(late) + SbwRecord(early) + SbwRecord(same), 0)));
    ASSERT_EQ(doc.rounds.size(), 3u);
    // By date; equal dates in file order.
    EXPECT_EQ(doc.rounds[0].course, "A");
    EXPECT_EQ(doc.rounds[1].course, "B");
    EXPECT_EQ(doc.rounds[1].comment, "");
    EXPECT_EQ(doc.rounds[2].comment, "second");
    // Dictionaries rebuilt in file order; the old round's course, clubs and names are gone.
    ASSERT_EQ(doc.courses.size(), 2u);
    // late is the first record in the file, so its course "B" comes first although its round sorts
    // last.
    EXPECT_EQ(doc.courses[0].name, "B");
    EXPECT_EQ(doc.courses[1].name, "A");
    EXPECT_EQ(doc.rounds[0].tee, S("バック"));
    const CCourse& a = doc.courses[1];
    // Each lookup returns a negative index when the name is missing, which the assert below relies
    // on.
    int g = FindGreen(a, S("ベント")), t = FindTee(a, S("バック")),
        h = FindHalf(a, S("ＩＮコース"));
    ASSERT_TRUE(g >= 0 && t >= 0 && h >= 0);
    EXPECT_EQ(a.halves[h].par[4], 5);
    // yardTable is indexed by green, then tee, then half, with the indices found above.
    EXPECT_EQ(a.yardTable[g].tees[t].halves[h].yards[0], 380);
    // The whole member list is compared, so the old document's names must be gone and only the one
    // companion added to group 3.
    MemberList groups = DefaultGroups();
    groups[3].names.push_back(S("山田"));
    EXPECT_EQ(doc.members, groups);
    for (const auto& l : doc.clubs.lists)
        EXPECT_TRUE(l.empty());
    // Member data and path stay; the document is modified.
    EXPECT_EQ(doc.jga, before.jga);
    EXPECT_EQ(doc.fgolf, before.fgolf);
    EXPECT_EQ(doc.PathName(), "/data/Score.lld");
    EXPECT_TRUE(doc.IsModified());
}

TEST(ImportApply, FgwinSetsReplaceTheMemberData) {
    // The settings file gives nickname, name, prefecture and the NiftyID key but no handicap or
    // sex.
    const std::string ini =
        Lines({"[Parsonal]", "Handle=Ace", "Name=" + S("新しい名前"), "Pref=X", "NiftyID=n1"});
    CFgwin32RoundSpec r32;
    r32.course = "Links";
    CGolfDoc doc = FilledDocument();
    ASSERT_TRUE(ApplyImport(
        doc, ImportFgwin32(Fgwin32CourseFile({{"Links"}}), Fgwin32RoundFile({r32}), ini, 1)));
    EXPECT_EQ(doc.rounds.size(), 1u);
    EXPECT_EQ(doc.fgolf.nickname, "Ace");
    EXPECT_EQ(doc.fgolf.mixiId, "n1");
    EXPECT_EQ(doc.fgolf.prefecture, "X");
    // Without NowHDCP the import is expected to set 40, replacing the old 150, and to clear the
    // previous handicap to kNoHandicap.
    EXPECT_EQ(doc.fgolf.lastHdcp, 40);
    EXPECT_EQ(doc.fgolf.prevHdcp, kNoHandicap);
    EXPECT_EQ(doc.fgolf.sex, 0);
    EXPECT_EQ(doc.jga.playerName, S("新しい名前"));
    // Only the JGA player name is replaced; home course and handicap keep the old document's
    // values.
    EXPECT_EQ(doc.jga.homeCourse, S("ホーム"));
    EXPECT_EQ(doc.jga.hdcp, 123);
    // The JGA rating went into the course dictionary with the round's halves.
    ASSERT_EQ(doc.courses.size(), 1u);
    ASSERT_EQ(doc.courses[0].rates.size(), 1u);
    // The rating is stored in tenths, the form ReadCTenths gives.
    EXPECT_EQ(doc.courses[0].rates[0].rating, 715);
    EXPECT_NE(FindGreen(doc.courses[0], S("コーライ")), -1);

    // FGWIN keeps the JGA player name; companions of FGWIN rounds go to "その他".
    doc = FilledDocument();
    ASSERT_TRUE(ApplyImport(doc, ImportFgwin(FgwinCourseFile({{"A"}}),
                                             FgwinRoundFile({{"Date:01/01/01", "A", {}, "Kim"}}),
                                             std::nullopt, 0)));
    EXPECT_EQ(doc.jga.playerName, S("前の名前"));
    EXPECT_EQ(doc.fgolf.nickname, "");
    EXPECT_EQ(doc.fgolf.lastHdcp, 40);
    EXPECT_EQ(doc.members[3].names, std::vector<std::string>{"Kim"});

    // A valid set without rounds still replaces the document and its member data.
    doc = FilledDocument();
    // Empty course and round files with valid first lines count as a successful import.
    ASSERT_TRUE(ApplyImport(doc, ImportFgwin(FgwinCourseFile({}), FgwinRoundFile({}),
                                             std::string_view("[Parsonal]\nHandle=Z\n"), 0)));
    EXPECT_TRUE(doc.rounds.empty());
    EXPECT_EQ(doc.fgolf.nickname, "Z");
}

// Each row gives the chosen file and the expected course, round and settings paths: the text after
// the last dot in the file part is replaced by crs, rnd or ini, a dot in a directory name does not
// count, and a file part without a dot gives the chosen path for all three.
TEST(ImportFiles, SetNamesAreDerivedFromTheChosenFile) {
    struct {
        const char* chosen;
        const char* course;
        const char* round;
        const char* user;
    } cases[] = {
        {"/d/data.rnd", "/d/data.crs", "/d/data.rnd", "/d/data.ini"},
        {"/d/data.x.crs", "/d/data.x.crs", "/d/data.x.rnd", "/d/data.x.ini"},
        {"/d/data", "/d/data", "/d/data", "/d/data"},
        {"/d.old/data", "/d.old/data", "/d.old/data", "/d.old/data"},
        {"data.ini", "data.crs", "data.rnd", "data.ini"},
        {"/d/.crs", "/d/.crs", "/d/.rnd", "/d/.ini"},
    };
    for (auto c : cases) {
        CFgwinPaths p = FgwinPaths(c.chosen);
        EXPECT_EQ(p.course, c.course);
        EXPECT_EQ(p.round, c.round);
        EXPECT_EQ(p.user, c.user);
    }
}

TEST(ImportFiles, FgwinSetFromDisk) {
    CTempFolder dir;
    dir.Write("golf.crs", FgwinCourseFile({{"A"}}));
    dir.Write("golf.rnd", FgwinRoundFile({{"Date:01/01/01", "A"}}));
    dir.Write("golf.ini", "[Parsonal]\r\nHandle=Ace\r\n");
    // Choosing any of the three files of the set must give the same round and member data.
    for (const char* chosen : {"golf.crs", "golf.rnd", "golf.ini"}) {
        CImportResult r = ImportFgwinFiles(dir / chosen, 0);
        ASSERT_TRUE(r.ok) << chosen;
        EXPECT_EQ(r.rounds.size(), 1u);
        EXPECT_EQ(r.member->nickname, "Ace");
    }
    // Without a "." the chosen file is read three times: the round-file test fails.
    dir.Write("plain", FgwinCourseFile({{"A"}}));
    CImportResult r = ImportFgwinFiles(dir / "plain", 0);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].id, EImportMessage::NotFgwin);

    // A missing round file names its derived path; a missing settings file is no failure.
    dir.Write("lone.crs", FgwinCourseFile({}));
    // lone.crs exists but lone.rnd does not, so the single message names the derived round path.
    r = ImportFgwinFiles(dir / "lone.crs", 0);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(ImportMessageText(r.messages[0]),
              "ファイルをオープン出来ません : '" + dir / "lone.rnd" + "'");
    dir.Write("lone.rnd", FgwinRoundFile({}));
    r = ImportFgwinFiles(dir / "lone.crs", 0);
    EXPECT_TRUE(r.ok);
    // With no settings file the member data still comes back, with the handicap the tests expect
    // by default.
    EXPECT_EQ(r.member->lastHdcp, 40);

    // A course file that is missing, or is not an FGWIN file: the round file is not needed.
    r = ImportFgwinFiles(dir / "none.rnd", 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], (CImportMessage{EImportMessage::CannotOpenFile, dir / "none.crs"}));
    dir.Write("f32.crs", Fgwin32CourseFile({}));
    // An FGWIN32 course file fails the FGWIN first-line test before any round file is needed.
    r = ImportFgwinFiles(dir / "f32.crs", 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].id, EImportMessage::NotFgwin);
}

TEST(ImportFiles, UpperCaseExtensionsAreFound) {
    CTempFolder dir;
    CFgwin32RoundSpec round;
    round.course = "Links";
    dir.Write("OLD.CRS", Fgwin32CourseFile({{"Links"}}));
    dir.Write("OLD.RND", Fgwin32RoundFile({round}));
    dir.Write("OLD.INI", Lines({"[Parsonal]", "Name=Lee"}));
    // All three names are upper case, and the round and settings files must be found from the
    // chosen course file.
    CImportResult r = ImportFgwin32Files(dir / "OLD.CRS", 0);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.rounds.size(), 1u);
    EXPECT_EQ(r.member->playerName, "Lee");
}

// ReadCInt skips leading white space and an optional sign, stops at the first non-digit, gives 0
// when no digit follows, and clamps to the 32-bit range.
TEST(ImportText, CNumbersAndScans) {
    struct {
        const char* text;
        std::int32_t value;
    } ints[] = {{"42", 42},
                {"  -7x", -7},
                {"+3", 3},
                {"", 0},
                {"x1", 0},
                {"- 1", 0},
                {"99999999999", 2147483647},
                {"-99999999999", -2147483647 - 1},
                {"\t\r\n5", 5}};
    for (auto c : ints)
        EXPECT_EQ(ReadCInt(c.text), c.value) << c.text;

    struct {
        const char* text;
        std::int32_t tenths;
    } tenths[] = {{"71.5", 715}, {"72.3", 723}, {"-0.05", 0}, {"1e2", 1000},       {".5", 5},
                  {"inf", 0},    {"nan", 0},    {"--1", 0},   {"3e9", 2147483647}, {"", 0}};
    for (auto c : tenths)
        EXPECT_EQ(ReadCTenths(c.text), c.tenths) << c.text;

    // The slots start at -1 so the test can see which ones ScanInts writes.
    std::int32_t v[3] = {-1, -1, -1};
    EXPECT_EQ(ScanInts("Date:123/4/5", "Date:%02d/%02d/%02d", v, 3), 1); // "12", then "3" != "/"
    EXPECT_EQ(v[0], 12);
    // White space before a number is skipped, text with no digits scans nothing, the literal part
    // is matched with case, and the count argument caps how many values are read.
    EXPECT_EQ(ScanInts("Num= 17", "Num=%d", v, 1), 1);
    EXPECT_EQ(v[0], 17);
    EXPECT_EQ(ScanInts("Num=", "Num=%d", v, 1), 0);
    EXPECT_EQ(ScanInts("num=3", "Num=%d", v, 1), 0);
    EXPECT_EQ(ScanInts("1/2/3", "%d/%d/%d", v, 2), 2);
}

TEST(ImportText, LinesAndCharacterSearch) {
    // Lines end at LF and lose one CR before it; the last line has no LF, so its CR stays.
    CTextLines lines("a\r\nb\n\r\n c\r");
    std::vector<std::string> got;
    while (auto l = lines.Next())
        got.emplace_back(*l);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "", " c\r"}));

    const std::string s = "\x83\x4F"
                          "OUT";
    // FindChars steps over the first two bytes as one character, so "OU" is found only at index 2
    // and not at the second byte.
    EXPECT_EQ(FindChars(s, "OUT"), 2u);
    EXPECT_EQ(FindChars(s, "OU"), 2u);
    EXPECT_EQ(FindChars("\x83\x4FU", "OU"), std::string::npos);
    // FindLastChars returns the last match, here the second "(".
    EXPECT_EQ(FindLastChars("a(b(c", "("), 3u);
    EXPECT_EQ(FindLastChars("abc", "("), std::string::npos);
    EXPECT_EQ(FindChars("\x83", "x"), std::string::npos); // a lead byte at the end
}
