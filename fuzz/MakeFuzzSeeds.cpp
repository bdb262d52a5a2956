// Writes the generated fuzz seeds: for the data-file reader and each importer a big input of
// thousands of rounds (1,400 to 3,000: as many as fit in the targets' 1 MB inputs, FGWIN's
// 3,000 in less) and sixteen small ones, the data files with World Handicap System values, a
// settings file with over a thousand keys, and for fuzz_compute small documents of every reader
// with every computation and a big one of each reader. The seeds in fuzz/corpus stay small;
// these make the big inputs reachable. The output is the same on every run.
//
//   ll_make_fuzz_seeds OUTDIR      (writes OUTDIR/<target>/<name>)

#include "ComputeInput.h"
#include "core/datafile/DataFile.h"
#include "core/text/Cp932.h"
#include "support/ImportWriters.h"
#include "support/OldFormat.h"
#include "support/SeededRandom.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace ll;
namespace fs = std::filesystem;

namespace {

// The inputs of the readers of whole files are at most this long.
constexpr std::size_t kMaxInput = 1 << 20;

using CRandom = test::CSeededRandom;

std::string S(const char* utf8) {
    return text::Sjis(utf8);
}

struct CNames {
    std::vector<std::string> courses, halves, greens, tees, groups, people, comments, diaries,
        clubs;
    CNames() {
        for (const char* c :
             {"みどり野カントリークラブ", "さくら台ゴルフ倶楽部", "青葉ヶ丘ゴルフコース",
              "潮風シーサイドリンクス", "Pine Valley Links", "ＡＢＣゴルフ場"})
            for (int k = 1; k <= 6; ++k)
                courses.push_back(S(c) + (k == 1 ? "" : std::to_string(k)));
        for (const char* h :
             {"ＯＵＴコース", "ＩＮコース", "東コース", "西コース", "中コース", "OUT", "IN"})
            halves.push_back(S(h));
        for (const char* g : {"ベント", "コーライ", "Ａグリーン", "Ｂグリーン", ""})
            greens.push_back(S(g));
        for (const char* t : {"バック", "レギュラー", "フロント", "レディース", ""})
            tees.push_back(S(t));
        for (const char* g : {"友人", "会社", "FGOLF", "(非登録)", "その他"})
            groups.push_back(S(g));
        for (const char* p : {"佐藤 健一", "鈴木 浩二", "高橋 美咲", "田中 部長", "伊藤 課長",
                              "渡辺 さん", "ゴルフ好きの山", "ばんかー王子", "中村 さん", "ﾔﾏﾀﾞ"})
            people.push_back(S(p));
        for (const char* c :
             {"", "", "コンペ", "月例杯", "ベスト更新!", "3パット多すぎ", "a,b \"c\""})
            comments.push_back(S(c));
        for (const char* d : {"", "", "風が強かった。\r\n次はアプローチを練習する。",
                              "新しいパターが良く入った。1パットが5回。", "=1+2, \"quoted\""})
            diaries.push_back(S(d));
        for (const char* c : {"ドライバー 10.5度", "5W 18度", "4U 22度", "6I～PW", "SW 56度", ""})
            clubs.push_back(S(c));
    }
};

CScoreHalf MakeHalf(CRandom& rnd, const std::string& name) {
    CScoreHalf h;
    h.name = name;
    for (int i = 0; i < 9; ++i) {
        const int par = rnd.Chance(22) ? 3 : (rnd.Chance(25) ? 5 : 4);
        h.par[i] = static_cast<std::int8_t>(par);
        h.yards[i] = static_cast<std::int16_t>(par * 95 + rnd.Range(-40, 60));
        h.fairway[i] = static_cast<std::int8_t>(par == 3 ? -1 : rnd.Range(-1, 3));
        h.bunker[i] = static_cast<std::int8_t>(rnd.Range(-1, 2));
        for (int p = 0; p < 4; ++p) {
            if (p > 0 && rnd.Chance(30)) continue; // not entered
            const int strokes = par + rnd.Range(-2, 4);
            h.strokes[p][i] = static_cast<std::int8_t>(strokes);
            h.putts[p][i] = static_cast<std::int8_t>(rnd.Range(0, 3) % strokes);
            h.ob[p][i] = static_cast<std::int8_t>(rnd.Chance(8) ? 1 : 0);
            h.penalties[p][i] = static_cast<std::int8_t>(rnd.Chance(5) ? 1 : 0);
        }
    }
    if (rnd.Chance(3)) h.strokes[0][rnd.Range(0, 8)] = -1; // a hole not played
    h.UpdateParTotal();
    h.UpdateYardsTotal();
    for (int p = 0; p < 4; ++p) {
        h.UpdateStrokesTotal(p);
        h.UpdatePuttsTotal(p);
        h.UpdateObTotal(p);
        h.UpdatePenaltiesTotal(p);
    }
    return h;
}

CScore MakeRound(CRandom& rnd, const CNames& n, int index, int count) {
    CScore r;
    // Over thirty-five years, a few rounds on the same day, some on the last day of a month.
    const int year = 1990 + index * 35 / count;
    r.date = MakeDateKey(year, rnd.Range(1, 12), rnd.Chance(5) ? 31 : rnd.Range(1, 28));
    r.weather = static_cast<std::int16_t>(rnd.Range(0, 6));
    r.wind = static_cast<std::int16_t>(rnd.Range(0, 3));
    r.comment = rnd.Pick(n.comments);
    r.playFee = rnd.Chance(5) ? kNoAmount : rnd.Range(40, 300) * 100;
    r.course = rnd.Pick(n.courses);
    r.green = rnd.Pick(n.greens);
    r.tee = rnd.Pick(n.tees);
    // Mostly two halves; sometimes one or three, now and then none at all.
    const int halves = rnd.Chance(4) ? 0 : (rnd.Chance(25) ? 1 : (rnd.Chance(8) ? 3 : 2));
    for (int k = 0; k < halves; ++k)
        r.halves.push_back(MakeHalf(
            rnd,
            n.halves[(static_cast<std::size_t>(k) + (r.course.size() % 3)) % n.halves.size()]));
    r.RecomputeTotals();
    const int companions = rnd.Range(0, 3);
    for (int k = 0; k < companions; ++k) {
        CScoreMatch& m = r.matches[static_cast<std::size_t>(k)];
        m.group = rnd.Pick(n.groups);
        m.name = rnd.Pick(n.people);
        r.CompanionTotalFromHoles(k);
        if (rnd.Chance(30)) m.handicap = static_cast<std::int16_t>(rnd.Range(-5, 20));
        if (rnd.Chance(35)) m.points = rnd.Range(-10, 10) * 100;
    }
    if (rnd.Chance(10)) { // opponents of other groups
        CScoreMatch m;
        m.group = rnd.Pick(n.groups);
        m.name = rnd.Pick(n.people);
        m.total = static_cast<std::int16_t>(rnd.Range(70, 120));
        r.matches.push_back(m);
    }
    r.startHour = static_cast<std::uint8_t>(rnd.Range(6, 14));
    r.startMinute = static_cast<std::uint8_t>(rnd.Range(0, 59));
    r.caddie = static_cast<std::uint8_t>(rnd.Range(0, 1));
    r.cart = static_cast<std::uint8_t>(rnd.Range(0, 1));
    r.clubDriver = rnd.Pick(n.clubs);
    r.clubIron = rnd.Pick(n.clubs);
    r.clubPutter = rnd.Pick(n.clubs);
    r.diary = rnd.Pick(n.diaries);
    r.unchecked = rnd.Chance(10) ? 1 : 0;
    r.jgaCardSubmitted = static_cast<std::uint8_t>(rnd.Chance(70) ? 1 : 0);
    r.jgaHandicap = static_cast<std::int16_t>(rnd.Chance(10) ? kNoHandicap : rnd.Range(-20, 360));
    r.jgaCourseRating = static_cast<std::int16_t>(rnd.Range(660, 750));
    r.ComputeJgaControlGross();
    r.ComputeJgaDifferential();
    r.fgolfHandicap = static_cast<std::int16_t>(rnd.Chance(10) ? kNoHandicap : rnd.Range(-20, 360));
    r.ComputeFgolfValues(0);
    return r;
}

// World Handicap System values, as the "WHS1" chunk keeps them: a slope beside most ratings,
// nine-hole ratings, stroke indexes of most halves (now and then one entered twice), and per
// round now and then a PCC, a rating or slope of its own or "not counted". From a sequence of
// their own, so that the rest of the document is the same as without them.
void AddWhsValues(CGolfDoc& doc, std::uint64_t seed) {
    CRandom rnd(seed ^ 0x5748533155ULL);
    for (CCourse& c : doc.courses) {
        for (const CCourseRate& rate : c.rates)
            if (rnd.Chance(80))
                c.slopes.push_back({rate.green, rate.halfA, rate.halfB, rate.tee,
                                    rnd.Chance(2) ? 0 : rnd.Range(55, 155)});
        for (const CCourseGreen& green : c.greens)
            for (const CCourseHalf& half : c.halves)
                if (!c.tees.empty() && rnd.Chance(40))
                    c.nineRates.push_back({green.name, half.name,
                                           c.tees[rnd.Next() % c.tees.size()].name,
                                           rnd.Range(300, 390), rnd.Range(55, 155)});
        for (std::size_t h = 0; h < c.halves.size(); ++h) {
            if (rnd.Chance(25)) continue;
            for (int hole = 0; hole < 9; ++hole)
                c.halves[h].strokeIndex[static_cast<std::size_t>(hole)] = static_cast<std::int8_t>(
                    2 * ((hole * 4 + static_cast<int>(h)) % 9) + 1 + static_cast<int>(h % 2));
            if (rnd.Chance(5)) c.halves[h].strokeIndex[0] = c.halves[h].strokeIndex[1];
        }
    }
    for (CScore& r : doc.rounds) {
        if (rnd.Chance(5)) r.whs.flags = CScoreWhs::kNotCounted;
        if (rnd.Chance(15)) r.whs.pcc = static_cast<std::int8_t>(rnd.Range(-10, 30));
        if (rnd.Chance(10)) r.whs.rating = static_cast<std::int16_t>(rnd.Range(600, 780));
        if (rnd.Chance(10)) r.whs.slope = static_cast<std::int16_t>(rnd.Range(55, 155));
    }
}

CGolfDoc MakeDocument(int rounds, std::uint64_t seed) {
    const CNames names;
    CRandom rnd(seed);
    CGolfDoc doc;
    doc.jga.playerName = S("山田 太郎");
    doc.jga.homeCourse = names.courses[0];
    doc.jga.hdcp = 168;
    doc.fgolf.nickname = S("やまだ");
    doc.fgolf.prefecture = S("千葉県");
    doc.fgolf.lastHdcp = 159;
    doc.fgolf.prevHdcp = 174;
    for (int i = 0; i < rounds; ++i) {
        CScore r = MakeRound(rnd, names, i, rounds);
        doc.rounds.push_back(r);
        doc.AddRoundToDictionaries(r);
    }
    // Stored in date order, as the document keeps them.
    std::stable_sort(doc.rounds.begin(), doc.rounds.end(),
                     [](const CScore& a, const CScore& b) { return a.date < b.date; });
    AddWhsValues(doc, seed);
    return doc;
}

// The most rounds (from `from` down) whose stored form fits in limit bytes.
template <class Make> std::string Fitting(int from, std::size_t limit, Make make) {
    for (int n = from;; n -= n / 10 + 1) {
        std::string bytes = make(n);
        if (bytes.size() <= limit || n <= 1) {
            std::printf("  %d rounds, %zu bytes\n", n, bytes.size());
            return bytes;
        }
    }
}

std::string DataFile(int rounds, std::uint64_t seed) {
    return StoreDocument(MakeDocument(rounds, seed));
}

// A file of an older version: "V111" for the big one, the others in turn for small ones.
std::string OldDataFile(int rounds, std::uint64_t seed) {
    static const char* const kTags[] = {"V111", "V100", "V105", "V108", "V112",
                                        "V113", "V120", "V122", "V123", "V126"};
    CGolfDoc doc = MakeDocument(rounds, seed);
    test::COldFile f;
    f.tag = kTags[seed % std::size(kTags)];
    f.rounds = doc.rounds;
    f.courses = doc.courses;
    f.members = doc.members;
    f.playerName = doc.jga.playerName;
    f.jgaRaw = 17;
    return test::BuildOldFile(f);
}

std::string Sbw95(int rounds, std::uint64_t seed) {
    const CNames n;
    CRandom rnd(seed);
    std::string out;
    for (int i = 0; i < rounds; ++i) {
        test::CSbwSpec s;
        s.year = 1995 + i * 30 / rounds;
        s.month = rnd.Chance(1) ? 13 : rnd.Range(1, 12); // now and then a date to skip
        s.day = rnd.Range(1, 28);
        s.weather = rnd.Range(0, 6);
        s.wind = rnd.Range(0, 5);
        s.grass = rnd.Range(0, 5);
        s.comment = rnd.Chance(20) ? "_" : rnd.Pick(n.comments);
        s.course = rnd.Pick(n.courses).substr(0, 30);
        s.halfNames = {"OUT(Back)", rnd.Chance(50) ? "IN" : S("東ｺｰｽ(ﾚｷﾞｭﾗ)"),
                       rnd.Chance(10) ? "West" : ""};
        for (int k = 0; k < 3; ++k)
            for (int h = 0; h < 9; ++h) {
                s.par[k][h] = rnd.Range(3, 5);
                s.yards[k][h] = s.par[k][h] * 95 + rnd.Range(-40, 60);
                s.strokes[k][h] = s.halfNames[k].empty() ? 0 : s.par[k][h] + rnd.Range(-1, 4);
                s.putts[k][h] = rnd.Range(0, 3);
                s.ob[k][h] = rnd.Chance(8) ? 1 : 0;
            }
        for (int k = 0; k < 3; ++k) {
            s.companions[k] = rnd.Chance(40) ? rnd.Pick(n.people) : (rnd.Chance(10) ? "_" : "");
            s.totals[k] = s.companions[k].empty() ? 0 : rnd.Range(70, 120);
        }
        // The import stops at a record without the signature: some files end with one.
        if (i == rounds - 1 && seed % 2 == 1) s.signature = "XYZ";
        out += test::SbwRecord(s);
    }
    return out;
}

std::string FgwinSet(int rounds, std::uint64_t seed) {
    const CNames n;
    CRandom rnd(seed);
    std::vector<test::CFgwinCourseSpec> courses;
    for (const auto& c : n.courses)
        courses.emplace_back(c, std::to_string(rnd.Range(5800, 7200)));
    std::vector<test::CFgwinRoundSpec> list;
    for (int i = 0; i < rounds; ++i) {
        char date[32];
        std::snprintf(date, sizeof date, "Date:%02d/%02d/%02d", (90 + i * 30 / rounds) % 100,
                      rnd.Range(1, 12), rnd.Range(1, 28));
        std::vector<int> strokes(18);
        for (int& s : strokes)
            s = rnd.Range(3, 8);
        list.emplace_back(date, rnd.Chance(3) ? S("知らないコース") : rnd.Pick(n.courses), strokes,
                          rnd.Chance(50) ? rnd.Pick(n.people) : "");
    }
    return test::FgwinCourseFile(courses) + '\x1e' + test::FgwinRoundFile(list) + '\x1e' +
           test::Lines({"[Parsonal]", "Handle=" + S("やまだ"), "NowHDCP=15", "Sex=" + S("男")});
}

std::string Fgwin32Set(int rounds, std::uint64_t seed) {
    const CNames n;
    CRandom rnd(seed);
    std::vector<test::CFgwin32CourseSpec> courses;
    for (const auto& c : n.courses)
        courses.emplace_back(c);
    std::vector<test::CFgwin32RoundSpec> list;
    for (int i = 0; i < rounds; ++i) {
        test::CFgwin32RoundSpec r;
        char date[32];
        std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1995 + i * 30 / rounds, rnd.Range(1, 12),
                      rnd.Range(1, 28));
        r.date = date;
        r.course = rnd.Chance(3) ? S("知らないコース") : rnd.Pick(n.courses);
        r.comment = rnd.Pick(n.comments);
        for (int& s : r.strokes)
            s = rnd.Range(3, 8);
        for (int& p : r.putts)
            p = rnd.Range(0, 3);
        r.weather = std::to_string(rnd.Range(0, 5));
        r.wind = std::to_string(rnd.Range(0, 4));
        for (auto& c : r.companions)
            if (rnd.Chance(40)) c = rnd.Pick(n.people) + "," + std::to_string(rnd.Range(70, 120));
        r.fee = std::to_string(rnd.Range(40, 300) * 100);
        list.push_back(r);
    }
    return test::Fgwin32CourseFile(courses) + '\x1e' + test::Fgwin32RoundFile(list) + '\x1e' +
           test::Lines({"[Parsonal]", "Name=" + S("山田 太郎"), "NowHDCP=12", "Sex=" + S("女")});
}

// A settings file that went through many runs of many column choices: over a thousand keys in
// [Header], most of them order entries that a save removes. Settings files are small, so the
// target's inputs are kept to 32 KB and this one fits.
std::string BigSettings() {
    std::string out = "[Setting]\nDateDir=0\nDataFile=/home/u/Score.lld\n[Header]\n";
    out += "HeaderList=80\n";
    for (int i = 0; i < 1000; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "HeaderList%02d=Column%s\n", i, i % 3 ? "Date" : "No");
        out += line;
    }
    for (int i = 0; i < 300; ++i)
        out += "Other" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    out += "[Recent File List]\nFile1=/home/u/a.lld\nFile3=/home/u/c.lld\n[SheetColor]\n"
           "ParFont=123456\n";
    return out;
}

void Write(const fs::path& dir, const std::string& target, const std::string& name,
           const std::string& bytes) {
    fs::create_directories(dir / target);
    std::ofstream f(dir / target / name, std::ios::binary | std::ios::trunc);
    f << bytes;
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", (dir / target / name).c_str());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ll_make_fuzz_seeds OUTDIR\n");
        return 2;
    }
    const fs::path out = argv[1];
    using fuzz::EComputeJob;
    using fuzz::EDocumentKind;
    const std::size_t body = kMaxInput - fuzz::kComputeHeader;
    // Many small inputs beside each big one: the fuzzer mutates fast inputs more often, so
    // most of its time goes to them and the big ones are reached without taking all of it.
    constexpr int kSmall = 16;

    struct CKind {
        EDocumentKind kind;
        const char* target;
        const char* name;
        std::string (*make)(int, std::uint64_t);
        int big;
    };
    const CKind kinds[] = {
        {EDocumentKind::DataFile, "fuzz_load", "big-v130.lld", DataFile, 2400},
        {EDocumentKind::Sbw95, "fuzz_sbw95", "big.sb4", Sbw95, 1900},
        {EDocumentKind::Fgwin, "fuzz_fgwin", "big.set", FgwinSet, 3000},
        {EDocumentKind::Fgwin32, "fuzz_fgwin32", "big.set", Fgwin32Set, 3000},
    };
    for (const auto& k : kinds) {
        std::printf("%s/%s\n", k.target, k.name);
        const std::string big = Fitting(k.big, body, [&](int n) { return k.make(n, 20240601); });
        Write(out, k.target, k.name, big);
        const std::string kindName = std::string(k.target).substr(5);
        const auto kind = static_cast<std::uint8_t>(k.kind);
        for (int i = 1; i <= kSmall; ++i)
            Write(out, k.target, "small-" + std::to_string(i), k.make(1 + i % 8, i));
        for (int job = 0; job < static_cast<int>(EComputeJob::Count); ++job) {
            const auto header = fuzz::ComputeHeader(k.kind, static_cast<EComputeJob>(job),
                                                    static_cast<std::uint8_t>(job * 7 + kind),
                                                    static_cast<std::uint8_t>(job * 5 + kind));
            Write(out, "fuzz_compute", kindName + "-" + std::to_string(job) + "-small",
                  header + k.make(2 + job % 7, 100 + job));
        }
        Write(out, "fuzz_compute", kindName + "-big",
              fuzz::ComputeHeader(k.kind, static_cast<EComputeJob>(kind), 1, 1) + big);
    }
    std::printf("fuzz_load/big-v111.lld\n");
    Write(out, "fuzz_load", "big-v111.lld",
          Fitting(2400, kMaxInput, [](int n) { return OldDataFile(n, 10); }));
    for (int i = 1; i < 10; ++i)
        Write(out, "fuzz_load", "small-old-" + std::to_string(i), OldDataFile(1 + i % 4, i));
    Write(out, "fuzz_settings", "big.ini", BigSettings());
    return 0;
}
