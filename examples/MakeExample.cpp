// Writes a realistic sample data file: three years of rounds of one player on four fictional
// courses, with companions, bets, clubs, diaries, JGA course ratings, FGOLF yardages and the
// World Handicap System's slopes, nine-hole ratings and stroke indexes.
// The output is the same on every run (own pseudo-random sequence, fixed dates).
//
//   ll_make_example [OUT.lld]        (default: LinksLedgerSample.lld)

#include "core/datafile/DataFile.h"
#include "core/datafile/GolfDoc.h"
#include "core/text/Cp932.h"
#include "support/SeededRandom.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace ll;

namespace {

// Converts a UTF-8 literal with text::Sjis. Every text put into the document passes through this
// function.
std::string S(const char* utf8) {
    return text::Sjis(utf8);
}

using CRandom = test::CSeededRandom;

// One half's layout: the par and regular-tee yardage of each of its nine holes.
struct HalfDef {
    const char* name;
    std::array<int, 9> par;
    std::array<int, 9> yards; // from the regular tee
};

// yardDelta is added to every hole's yardage, though MakeHalf adds only half of it on par 3s.
// ratingDelta is added to the course rating, both for the round's jgaCourseRating and for the
// slope in AddWhsValues.
struct TeeDef {
    const char* name;
    int yardDelta; // per hole, against the regular tee
    int ratingDelta;
};

struct CourseDef {
    const char* name;
    std::vector<HalfDef> halves;
    std::vector<const char*> greens;
    std::vector<TeeDef> tees;
    int rating; // JGA course rating (tenths) of the regular tee over the first two halves
    int fee;    // usual play fee in yen
    // PickWeighted draws in proportion to weight. The weights sum to 14, so the first course is
    // chosen 5 times in 14.
    int weight; // how often the player goes there
};

// Only the first course has three halves. MakeRound treats a three-half course as the 27-hole case
// and plays any two or all three of its halves.
const std::vector<CourseDef>& Courses() {
    static const std::vector<CourseDef> courses = {
        {"みどり野カントリークラブ",
         {{"東コース", {4, 4, 3, 5, 4, 4, 3, 4, 5}, {385, 360, 165, 510, 402, 340, 180, 372, 495}},
          {"中コース", {5, 4, 4, 3, 4, 4, 5, 3, 4}, {520, 395, 350, 155, 410, 365, 488, 172, 380}},
          {"西コース", {4, 3, 4, 5, 4, 3, 4, 5, 4}, {370, 150, 405, 530, 345, 190, 390, 475, 358}}},
         {"ベント", "コーライ"},
         {{"バック", 25, 12}, {"レギュラー", 0, 0}, {"フロント", -30, -15}},
         702,
         14500,
         5},
        {"さくら台ゴルフ倶楽部",
         {{"ＯＵＴ", {4, 5, 3, 4, 4, 4, 3, 5, 4}, {410, 505, 170, 355, 390, 345, 150, 520, 400}},
          {"ＩＮ", {4, 4, 3, 5, 4, 3, 4, 5, 4}, {380, 415, 185, 490, 360, 160, 395, 500, 370}}},
         {"ベント"},
         {{"チャンピオン", 30, 15}, {"レギュラー", 0, 0}, {"レディース", -45, -25}},
         715,
         18800,
         3},
        {"青葉ヶ丘ゴルフコース",
         {{"ＯＵＴ", {4, 4, 4, 3, 5, 4, 4, 3, 5}, {360, 330, 375, 140, 470, 345, 350, 160, 480}},
          {"ＩＮ", {4, 3, 5, 4, 4, 3, 4, 4, 5}, {340, 145, 455, 365, 330, 170, 385, 350, 500}}},
         {"Ａグリーン", "Ｂグリーン"},
         {{"バック", 20, 10}, {"レギュラー", 0, 0}},
         688,
         9800,
         4},
        {"潮風シーサイドリンクス",
         {{"ＯＵＴ", {5, 4, 3, 4, 4, 5, 3, 4, 4}, {500, 410, 175, 385, 420, 540, 200, 365, 395}},
          {"ＩＮ", {4, 3, 4, 5, 4, 4, 3, 5, 4}, {405, 185, 360, 515, 430, 375, 165, 495, 410}}},
         {"ベント"},
         {{"レギュラー", 0, 0}, {"フロント", -35, -18}},
         724,
         23500,
         2},
    };
    return courses;
}

struct Companion {
    const char* group;
    const char* name;
    // In MakeHalf, each of three draws from 1 to 27 counts one stroke over when it is at most
    // skill. A skill of 9 therefore adds about one stroke per hole.
    int skill; // strokes over par per half, on average
};

const std::vector<Companion>& Companions() {
    static const std::vector<Companion> people = {
        {"友人", "佐藤 健一", 9},       {"友人", "鈴木 浩二", 7},      {"友人", "高橋 美咲", 12},
        {"会社", "田中 部長", 11},      {"会社", "伊藤 課長", 8},      {"会社", "渡辺 さん", 14},
        {"FGOLF", "ゴルフ好きの山", 6}, {"FGOLF", "ばんかー王子", 10}, {"その他", "中村 さん", 9},
        {"(非登録)", "研修会の方", 5},
    };
    return people;
}

// There are ten entries, two of them empty. MakeRound picks an index from 0 to 9, so about one
// round in five has no comment.
const char* const kComments[] = {
    "",
    "",
    "コンペ",
    "月例杯",
    "朝イチのスタート",
    "会社コンペ",
    "ベスト更新!",
    "3パット多すぎ",
    "OBに泣いた",
    "ドライバー好調",
};

// There are seven entries, and the first is empty. MakeRound picks an index from 0 to 6.
const char* const kDiaries[] = {
    "",
    "前半はパーオンが続いたが、後半にバンカーで崩れた。\r\n次はアプローチを練習する。",
    "風が強く、ティーショットが安定しなかった。\r\n昼食のカレーがおいしかった。",
    "新しいパターが良く入った。1パットが5回。",
    "朝から雨。グリーンが重くてショートばかり。",
    "18番でバーディ。最後に気分良く上がれた。\r\n帰りに練習場へ寄った。",
    "同伴者にドライバーの飛距離で負けた。悔しい。",
};

struct ClubSet {
    const char* driver;
    const char* wood;
    const char* utility;
    const char* iron;
    const char* approach;
    const char* sand;
    const char* putter;
    const char* ball;
};

// Set 0 is used for years before 2023 and set 1 from 2023 on.
const ClubSet kClubSets[] = {
    {"ドライバー 10.5度 SR", "5W 18度", "4U 22度", "6I～PW キャビティ", "AW 52度", "SW 56度",
     "ピン型パター 34インチ", "ディスタンス系ボール"},
    {"ドライバー 9.5度 S", "3W 15度", "3U 19度", "5I～PW 軟鉄鍛造", "AW 50度", "SW 58度",
     "マレット型パター 33インチ", "スピン系ボール"},
};

// Fills nine holes of one half for the player and up to three companions, then refreshes every
// per-player total. companionSkills sets how many companion columns are filled. Only player 0 gets
// putts, OB and penalties.
CScoreHalf MakeHalf(CRandom& rnd, const HalfDef& def, int yardDelta, int skill,
                    const std::vector<int>& companionSkills) {
    CScoreHalf h;
    h.name = S(def.name);
    for (int i = 0; i < 9; ++i) {
        const int par = def.par[i];
        h.par[i] = static_cast<std::int8_t>(par);
        h.yards[i] =
            static_cast<std::int16_t>(def.yards[i] + (par == 3 ? yardDelta / 2 : yardDelta));

        // The player: over par by a skill-dependent amount, never more than a triple.
        int over = 0;
        // Three draws give over from 0 to 3, so no more than a triple before OB and penalty
        // strokes.
        for (int k = 0; k < 3; ++k)
            if (rnd.Range(1, 27) <= skill) ++over;
        // A birdie replaces whatever over was drawn.
        if (rnd.Chance(6)) over = -1; // birdie
        int ob = rnd.Chance(5) ? 1 : 0;
        // A penalty is drawn only on holes without OB, so a hole has at most one of the two.
        int pena = !ob && rnd.Chance(4) ? 1 : 0;
        // OB adds two strokes and a penalty adds one. For example, par 4 with over 1 and OB gives
        // 7.
        int strokes = par + over + ob * 2 + pena;
        int putts = rnd.Chance(18) ? 1 : (rnd.Chance(14) ? 3 : 2);
        if (rnd.Chance(2)) putts = 0; // chip-in
        // Strokes are at least par − 1, which is 2, so this leaves putts between 0 and strokes −
        // 1. A birdie on a par 3 keeps at most one putt.
        if (putts >= strokes) putts = strokes - 1;
        h.strokes[0][i] = static_cast<std::int8_t>(strokes);
        h.putts[0][i] = static_cast<std::int8_t>(putts);
        h.ob[0][i] = static_cast<std::int8_t>(ob);
        h.penalties[0][i] = static_cast<std::int8_t>(pena);
        if (par == 3) {
            h.fairway[i] = -1;
        } else {
            int r = rnd.Range(1, 100);
            // An OB hole takes 2 or 3. Otherwise r from 1 to 55 gives 1, 56 to 75 gives 2, 76 to
            // 95 gives 3, and 96 to 100 gives 0.
            h.fairway[i] = static_cast<std::int8_t>(ob        ? (r % 2 ? 2 : 3)
                                                    : r <= 55 ? 1
                                                    : r <= 75 ? 2
                                                    : r <= 95 ? 3
                                                              : 0);
        }
        // Greenside bunker: saved about two times in five.
        h.bunker[i] = static_cast<std::int8_t>(rnd.Chance(22) ? (rnd.Chance(40) ? 1 : 2) : 0);

        // Companions (players 1..3).
        for (std::size_t c = 0; c < companionSkills.size() && c < 3; ++c) {
            int cover = 0;
            for (int k = 0; k < 3; ++k)
                if (rnd.Range(1, 27) <= companionSkills[c]) ++cover;
            if (rnd.Chance(5)) cover = -1;
            h.strokes[c + 1][i] = static_cast<std::int8_t>(par + cover);
        }
    }
    h.UpdateParTotal();
    h.UpdateYardsTotal();
    // All four players' totals are refreshed, including companion slots that were left unfilled.
    for (int p = 0; p < 4; ++p) {
        h.UpdateStrokesTotal(p);
        h.UpdatePuttsTotal(p);
        h.UpdateObTotal(p);
        h.UpdatePenaltiesTotal(p);
    }
    return h;
}

// Picks a course index with probability weight / 14. For example, r = 9 becomes 4 after the first
// course and 1 after the second, then drops to -3 on the third, so index 2 is returned.
int PickWeighted(CRandom& rnd) {
    int total = 0;
    for (const auto& c : Courses())
        total += c.weight;
    int r = rnd.Range(1, total);
    for (std::size_t i = 0; i < Courses().size(); ++i) {
        r -= Courses()[i].weight;
        if (r <= 0) return static_cast<int>(i);
    }
    return 0;
}

CScore MakeRound(CRandom& rnd, int year, int month, int day, int skill, int jgaHdcp,
                 int fgolfHdcp) {
    const CourseDef& cd = Courses()[static_cast<std::size_t>(PickWeighted(rnd))];
    CScore r;
    r.date = MakeDateKey(year, month, day);
    // Weather is 0 most of the time, otherwise 1 to 4. AddWhsValues later gives weather 4 a PCC.
    r.weather = static_cast<std::int16_t>(rnd.Chance(55) ? 0 : rnd.Range(1, 4));
    r.wind = static_cast<std::int16_t>(rnd.Range(0, 2));
    r.comment = S(kComments[rnd.Range(0, 9)]);
    r.course = S(cd.name);
    r.green = S(
        cd.greens[static_cast<std::size_t>(rnd.Range(0, static_cast<int>(cd.greens.size()) - 1))]);
    // With two or more tees, index 0 is taken a quarter of the time and index 1 otherwise. A
    // one-tee course would always use index 0.
    const std::size_t teeIndex =
        cd.tees.size() > 1 && rnd.Chance(25) ? 0 : (cd.tees.size() > 1 ? 1 : 0);
    const TeeDef& tee = cd.tees[teeIndex];
    r.tee = S(tee.name);
    // The fee varies from 2,000 below to 3,000 above the usual fee, in steps of 500.
    r.playFee = cd.fee + rnd.Range(-4, 6) * 500;
    if (rnd.Chance(3)) r.playFee = kNoAmount;

    // Companions: one to three, never the same person twice.
    std::vector<int> who;
    int count = rnd.Range(1, 3);
    // Draws repeat until count distinct indexes are found. Ten companions and at most three slots
    // let the loop finish.
    while (static_cast<int>(who.size()) < count) {
        int p = rnd.Range(0, static_cast<int>(Companions().size()) - 1);
        bool dup = false;
        for (int w : who)
            dup = dup || w == p;
        if (!dup) who.push_back(p);
    }
    std::vector<int> skills;
    for (int w : who)
        skills.push_back(Companions()[static_cast<std::size_t>(w)].skill);

    // Halves: on the 27-hole course any two of the three, sometimes all three.
    std::vector<std::size_t> order = {0, 1};
    if (cd.halves.size() == 3) {
        int a = rnd.Range(0, 2);
        // b is a + 1 or a + 2 modulo 3, so it is never a. Because 0 + 1 + 2 = 3, 3 − a − b is the
        // remaining half. For example, a = 2 and b = 1 leave 0.
        int b = (a + rnd.Range(1, 2)) % 3;
        order = {static_cast<std::size_t>(a), static_cast<std::size_t>(b)};
        if (rnd.Chance(8)) order.push_back(static_cast<std::size_t>(3 - a - b));
    }
    for (std::size_t h : order)
        r.halves.push_back(MakeHalf(rnd, cd.halves[h], tee.yardDelta, skill, skills));
    r.RecomputeTotals();

    for (std::size_t k = 0; k < who.size(); ++k) {
        const Companion& c = Companions()[static_cast<std::size_t>(who[k])];
        CScoreMatch& m = r.matches[k];
        m.group = S(c.group);
        m.name = S(c.name);
        // Each half's score for this companion comes from player slot k + 1, which MakeHalf filled
        // from the same companion's skill.
        for (std::size_t h = 0; h < r.halves.size(); ++h)
            m.halfScore[h] = r.halves[h].strokesTotal[k + 1];
        // Called after halfScore is set for every played half.
        r.CompanionTotalFromHoles(static_cast<int>(k));
        if (rnd.Chance(30)) m.handicap = static_cast<std::int16_t>(rnd.Range(-3, 6));
        if (rnd.Chance(35)) m.points = rnd.Range(-6, 6) * 100;
    }

    r.startHour = static_cast<std::uint8_t>(rnd.Range(7, 10));
    r.startMinute = static_cast<std::uint8_t>(rnd.Range(0, 5) * 10);
    r.caddie = static_cast<std::uint8_t>(rnd.Chance(30) ? 0 : 1);
    r.cart = static_cast<std::uint8_t>(rnd.Chance(85) ? 1 : 0);
    r.placement = static_cast<std::uint8_t>(rnd.Chance(50) ? 0 : 1);
    r.cupInOk = static_cast<std::uint8_t>(rnd.Chance(60) ? 1 : 0);
    r.halfBreak = static_cast<std::uint8_t>(rnd.Chance(85) ? 0 : 1);
    if (r.caddie == 0) r.caddieName = S("キャディの小林さん");

    // The club set changes from 2023 on.
    const ClubSet& clubs = kClubSets[year >= 2023 ? 1 : 0];
    r.clubDriver = S(clubs.driver);
    r.clubWood = S(clubs.wood);
    r.clubUtility = S(clubs.utility);
    r.clubIron = S(clubs.iron);
    r.clubApproach = S(clubs.approach);
    r.clubSand = S(clubs.sand);
    r.clubPutter = S(clubs.putter);
    r.ball = S(clubs.ball);
    r.diary = S(kDiaries[rnd.Range(0, 6)]);

    // JGA: the card's course rating for this tee, control gross and differential.
    r.jgaHandicap = static_cast<std::int16_t>(jgaHdcp);
    r.jgaCardSubmitted = static_cast<std::uint8_t>(rnd.Chance(70) ? 1 : 0);
    // For example, the first course's back tee gives 702 + 12 = 714 tenths.
    r.jgaCourseRating = static_cast<std::int16_t>(cd.rating + tee.ratingDelta);
    r.ComputeJgaControlGross();
    r.ComputeJgaDifferential();
    // FGOLF: yardage, rating, control gross and differential from the hole yardages.
    r.fgolfHandicap = static_cast<std::int16_t>(fgolfHdcp);
    // Runs after the halves are built, since the FGOLF values come from the hole yardages.
    r.ComputeFgolfValues(0);
    return r;
}

// The World Handicap System values of the courses: a slope beside every rating the rounds
// brought in, nine-hole ratings, and stroke indexes ranked by yardage (odd on the first half,
// even on the second, as the courses publish them). Rounds played in the rain get a PCC of 1.0.
void AddWhsValues(CGolfDoc& doc) {
    // One base slope per course, in the same order as Courses().
    const int baseSlopes[] = {128, 134, 119, 138};
    for (std::size_t k = 0; k < Courses().size(); ++k) {
        const CourseDef& cd = Courses()[k];
        // Courses are looked up by name in doc.courses, and a course missing there is skipped.
        const int ci = FindCourse(doc.courses, S(cd.name));
        if (ci < 0) continue;
        CCourse& c = doc.courses[static_cast<std::size_t>(ci)];
        for (const TeeDef& tee : cd.tees) {
            // Half the rating delta moves the slope, truncated toward zero. For example, the first
            // course's front tee gives 128 + (-15) / 2 = 121. The result is kept within 55 to 155.
            const int slope = std::clamp(baseSlopes[k] + tee.ratingDelta / 2, 55, 155);
            // Adds one slope for each stored rate whose tee matches, copying that rate's green and
            // half pair.
            for (const CCourseRate& rate : c.rates)
                if (rate.tee == S(tee.name))
                    c.slopes.push_back({rate.green, rate.halfA, rate.halfB, rate.tee, slope});
            // Adds a nine-hole rating for every green and half on this tee, at half the 18-hole
            // rating. For example, 702 / 2 = 351 on the regular tee.
            for (const char* green : cd.greens)
                for (const HalfDef& half : cd.halves)
                    c.nineRates.push_back({S(green), S(half.name), S(tee.name),
                                           (cd.rating + tee.ratingDelta) / 2, slope});
        }
        for (std::size_t h = 0; h < cd.halves.size(); ++h) {
            const HalfDef& half = cd.halves[h];
            // A stable sort by yardage, longest first. Holes of equal length keep their hole
            // order.
            std::array<int, 9> order = {0, 1, 2, 3, 4, 5, 6, 7, 8};
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return half.yards[static_cast<std::size_t>(a)] >
                       half.yards[static_cast<std::size_t>(b)];
            });
            const int hi = FindHalf(c, S(half.name));
            if (hi < 0) continue;
            // Rank 0 on the first half gets index 1 and on the second half gets 2. For example, on
            // the first course's first half the 510-yard fourth hole gets 1 and the 495-yard ninth
            // hole gets 3. A third half (h = 2) takes odd indexes again.
            for (int rank = 0; rank < 9; ++rank)
                c.halves[static_cast<std::size_t>(hi)]
                    .strokeIndex[static_cast<std::size_t>(order[static_cast<std::size_t>(rank)])] =
                    static_cast<std::int8_t>(2 * rank + 1 + static_cast<int>(h % 2));
        }
    }
    for (CScore& r : doc.rounds)
        if (r.weather == 4) r.whs.pcc = 10;
}

} // namespace

// Builds three years of rounds into one document, adds WHS values, and writes the file to the path
// in argv[1] or the default name. It returns 1 if saving fails.
int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "LinksLedgerSample.lld";

    CGolfDoc doc;
    doc.jga.playerName = S("山田 太郎");
    doc.jga.homeCourse = S("みどり野カントリークラブ");
    doc.jga.hdcp = 168;
    doc.fgolf.nickname = S("やまだ");
    doc.fgolf.prefecture = S("千葉県");
    doc.fgolf.lastHdcp = 159;
    doc.fgolf.prevHdcp = 174;
    doc.fgolf.sex = 0;

    // The fixed seed makes every draw, and so the saved file, the same on each run.
    CRandom rnd(20240601);
    for (int year = 2022; year <= 2024; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Fewer rounds in winter and in the rainy season.
            int rounds = (month <= 2 || month == 12) ? 1 : (month == 6 ? 2 : 3);
            // One month in five loses a round, so a winter month can have none.
            if (rnd.Chance(20)) --rounds;
            for (int k = 0; k < rounds; ++k) {
                // Rounds in a month are spaced nine days apart plus 0 to 6. The third round's
                // latest day is 3 + 18 + 6 = 27, which every month has.
                int day = 3 + k * 9 + rnd.Range(0, 6);
                // The player improves over the three years.
                int skill = 12 - (year - 2022) * 2 - (month > 8 ? 1 : 0);
                // For example, December 2024 gives 205 − 36 − 12 = 157 for JGA and 190 − 30 − 12 =
                // 148 for FGOLF.
                int jga = 205 - (year - 2022) * 18 - month;
                int fgolf = 190 - (year - 2022) * 15 - month;
                CScore r = MakeRound(rnd, year, month, day, skill, jga, fgolf);
                doc.InsertRoundByDate(r);
                // AddWhsValues looks courses up in doc.courses and skips any it does not find, so
                // it runs only after every round has been added to the dictionaries.
                doc.AddRoundToDictionaries(r);
            }
        }
    }

    AddWhsValues(doc);

    EFileStatus st = SaveDocumentFile(doc, out);
    // The status message goes to stderr and the tool exits with 1, so nothing is printed to stdout
    // on failure.
    if (st != EFileStatus::Ok) {
        std::fprintf(stderr, "%s: %s\n", out.c_str(), FileStatusMessage(st));
        return 1;
    }
    std::printf("%s: %zu rounds, %zu courses\n", out.c_str(), doc.rounds.size(),
                doc.courses.size());
    return 0;
}
