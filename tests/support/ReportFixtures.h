// The documents behind the report golden files (tests/data/reports). Every figure in those
// files was worked out by hand from the rounds below; change a round and the files change.
#pragma once

#include "support/Builders.h"

#include <array>

namespace ll::test {

using Holes9 = std::array<int, 9>;

// A half from per-hole differences to par; the other per-hole rows as given (-1: not
// entered). A difference of kNoStrokes leaves the hole's strokes not entered.
constexpr int kNoStrokes = 100;
// Used as the default for optional rows, so each hole of such a row is stored as -1.
inline constexpr Holes9 kNoRow{-1, -1, -1, -1, -1, -1, -1, -1, -1};

// Fills player 0 only. Strokes are par plus the difference, so par 4 with a difference of 1 gives
// 5. Every other row is copied as given, cast to 8 bits. The totals are recomputed afterwards, so
// other players' rows and totals keep whatever CScoreHalf starts with.
inline CScoreHalf HoleHalf(const char* name, const Holes9& par, const Holes9& diff,
                           const Holes9& putts, const Holes9& fairway = kNoRow,
                           const Holes9& bunker = kNoRow, const Holes9& ob = kNoRow,
                           const Holes9& penalties = kNoRow) {
    CScoreHalf h;
    h.name = S(name);
    for (int i = 0; i < 9; ++i) {
        h.par[i] = static_cast<std::int8_t>(par[i]);
        // The kNoStrokes test comes before the addition, so the hole gets -1 instead of par plus
        // 100.
        h.strokes[0][i] = static_cast<std::int8_t>(diff[i] == kNoStrokes ? -1 : par[i] + diff[i]);
        h.putts[0][i] = static_cast<std::int8_t>(putts[i]);
        h.fairway[i] = static_cast<std::int8_t>(fairway[i]);
        h.bunker[i] = static_cast<std::int8_t>(bunker[i]);
        h.ob[0][i] = static_cast<std::int8_t>(ob[i]);
        h.penalties[0][i] = static_cast<std::int8_t>(penalties[i]);
    }
    // The totals must be recomputed after the loop has set every hole, and only for player 0, the
    // only player filled.
    h.UpdateParTotal();
    h.UpdateStrokesTotal(0);
    h.UpdatePuttsTotal(0);
    h.UpdateObTotal(0);
    h.UpdatePenaltiesTotal(0);
    return h;
}

// 4+4+3+5+4+4+3+5+4 = 36.
inline constexpr Holes9 kPar36{4, 4, 3, 5, 4, 4, 3, 5, 4};
inline constexpr Holes9 kZero{0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr Holes9 kTwo{2, 2, 2, 2, 2, 2, 2, 2, 2};
// As a difference, Same(1) puts every hole at par plus 1, which is 45 on kPar36.
inline Holes9 Same(int v) {
    return Holes9{v, v, v, v, v, v, v, v, v};
}

inline CScore Round(int y, int m, int d, const char* course, std::vector<CScoreHalf> halves,
                    bool checked = true) {
    CScore r = MakeRound(y, m, d, course, std::move(halves));
    // `unchecked` holds the inverse of `checked`, as 0 or 1.
    r.unchecked = checked ? 0 : 1;
    return r;
}

// Only the name is set. Greens, tees, halves and rates stay empty.
inline CCourse NamedCourse(const char* name) {
    CCourse c;
    c.name = S(name);
    return c;
}

// Every half score defaults to -1. The total and the half scores are narrowed to 16 bits.
inline CScoreMatch Companion(const char* group, const char* name, int total,
                             std::array<int, 3> halves = {-1, -1, -1}) {
    CScoreMatch m;
    m.group = S(group);
    m.name = S(name);
    m.total = static_cast<std::int16_t>(total);
    for (int i = 0; i < 3; ++i)
        m.halfScore[i] = static_cast<std::int16_t>(halves[i]);
    return m;
}

// Rounds of 2022 to 2024 on five courses; R3, R6 and R7 are stored unchecked.
inline CGolfDoc ResultSheetDocument() {
    CGolfDoc doc;
    // The courses are added in this order, not sorted.
    for (const char* n : {"Ｄショートコース", "ＣＣＣＣＣＣＣＣＣＣＣＣＣＣＣ",
                          "Ａカントリー倶楽部", "Ｂゴルフ場", "Ｅ"})
        doc.courses.push_back(NamedCourse(n));

    // R1: 40 + 42, every row entered.
    CScore r1 =
        Round(2024, 5, 10, "Ａカントリー倶楽部",
              {HoleHalf("ＯＵＴ", kPar36, {0, 1, 0, 1, 0, 0, 0, 1, 1}, {2, 2, 2, 2, 2, 1, 2, 2, 2},
                        {1, 2, -1, 1, 1, 3, -1, 0, 1}, {0, 0, 0, 0, 0, 1, 0, 0, 2},
                        {0, 0, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 1, 0}),
               HoleHalf("ＩＮ", kPar36, {-1, 2, 0, 0, 1, 0, 3, 1, 0}, {1, 2, 2, 2, 1, 1, 3, 2, 2},
                        {1, 2, -1, 1, 0, 1, -1, 1, 3}, kZero, {0, 0, 0, 0, 0, 0, 1, 0, 0}, kZero)});
    // These values and the fee are set directly, not derived from the strokes.
    r1.jgaDifferential = -20;
    r1.fgolfDifferential = 150;
    r1.playFee = 12000;
    // The slots are assigned by index, and later rounds go up to index 2. The round from MakeRound
    // must therefore already hold at least three matches.
    r1.matches[0] = Companion("友人", "山田", -1, {45, 44, -1});
    r1.matches[0].points = 500;
    r1.matches[1] = Companion("友人", "鈴木", 80);
    r1.matches[1].points = -200;

    // R2: 33 out (a hole-in-one on a par 3), the ninth hole in has no strokes.
    CScore r2 = Round(
        2024, 3, 1, "Ｂゴルフ場",
        {HoleHalf("ＯＵＴ", kPar36, {0, -1, -2, 0, 0, 0, 0, 0, 0}, {2, 1, 0, 2, 2, 2, 2, 2, 2},
                  {1, 1, -1, 1, 1, 1, -1, 1, 1}, kZero, kZero, kZero),
         HoleHalf("ＩＮ", kPar36, {0, 0, 0, 0, 0, 0, 0, 0, kNoStrokes}, kTwo,
                  {1, 1, -1, 1, 1, 1, -1, 1, -1}, {0, 0, 0, 0, 0, 0, 0, 0, -1}, kZero, kZero)});

    // R3 is unchecked: 45 + 45, putts 2 on every hole, so 18 putts per half.
    CScore r3 =
        Round(2024, 1, 20, "Ａカントリー倶楽部",
              {HoleHalf("ＯＵＴ", kPar36, Same(1), kTwo), HoleHalf("ＩＮ", kPar36, Same(1), kTwo)},
              false);

    // R4: 41 + 41 without putts or any other row.
    CScore r4 = Round(2023, 9, 20, "ＣＣＣＣＣＣＣＣＣＣＣＣＣＣＣ",
                      {HoleHalf("ＯＵＴ", kPar36, {0, 1, 0, 1, 0, 1, 0, 1, 1}, kNoRow),
                       HoleHalf("ＩＮ", kPar36, {1, 0, 0, 1, 0, 1, 0, 1, 1}, kNoRow)});
    // Putts were not entered, but the differential and fee are still set.
    r4.jgaDifferential = -30;
    r4.playFee = 8500;

    // R5: two halves of par 35, 40 + 38.
    const Holes9 par35{4, 4, 3, 5, 4, 4, 3, 4, 4};
    // par35 differs from kPar36 only at the eighth hole, 4 instead of 5. The penalties stay at
    // their kNoRow default, while OB is kZero.
    CScore r5 = Round(2022, 4, 1, "Ａカントリー倶楽部",
                      {HoleHalf("ＯＵＴ", par35, {1, 1, 0, 1, 0, 1, 0, 1, 0}, kTwo,
                                {0, 1, -1, 1, 1, 1, -1, 1, 1}, kNoRow, kZero),
                       HoleHalf("ＩＮ", par35, {0, 1, 0, 1, 0, 0, 0, 1, 0}, kTwo,
                                {1, 1, -1, 1, 1, 1, -1, 1, 1}, kNoRow, kZero)});
    r5.jgaDifferential = -5;
    r5.playFee = 10000;
    r5.matches[0] = Companion("友人", "山田", 85);
    r5.matches[0].points = 1000;

    // R6 is unchecked: 36 + 45 = 81, with no putts.
    CScore r6 = Round(
        2024, 2, 11, "Ｄショートコース",
        {HoleHalf("ＯＵＴ", kPar36, kZero, kNoRow), HoleHalf("ＩＮ", kPar36, Same(1), kNoRow)},
        false);
    // R7 is unchecked: 45 with 18 putts, then par plus 2 everywhere, 54 with 27 putts.
    CScore r7 = Round(
        2024, 4, 5, "ＣＣＣＣＣＣＣＣＣＣＣＣＣＣＣ",
        {HoleHalf("ＯＵＴ", kPar36, Same(1), kTwo), HoleHalf("ＩＮ", kPar36, Same(2), Same(3))},
        false);

    // The rounds are not in date order here (R5 is the earliest), so InsertRoundByDate decides
    // where each one lands.
    for (const CScore* r : {&r1, &r2, &r3, &r4, &r5, &r6, &r7})
        doc.InsertRoundByDate(*r);
    return doc;
}

// Rounds at "Ｒヒルズ" with halves ＥＡＳＴ, ＷＥＳＴ and ＳＯＵＴＨ, and one elsewhere; the
// companions 友人/山田, 会社/佐藤 (in another group) and 友人/鈴木. S6 is stored unchecked.
inline CGolfDoc RoundSheetDocument() {
    // All three have a par of 36, with the par 3s and par 5s on different holes.
    const Holes9 east{4, 5, 3, 4, 4, 3, 4, 5, 4};
    const Holes9 west{4, 4, 3, 5, 4, 4, 3, 5, 4};
    const Holes9 south{5, 4, 3, 4, 4, 4, 3, 4, 5};
    CGolfDoc doc;
    // Two greens, two tees and three halves. The yard table and rates stay empty.
    CCourse r = NamedCourse("Ｒヒルズ");
    for (const char* g : {"ベント", "コーライ"})
        r.greens.push_back({S(g)});
    for (const char* t : {"レギュラー", "バック"})
        r.tees.push_back({S(t)});
    for (auto [name, par] :
         {std::pair{"ＥＡＳＴ", east}, {"ＷＥＳＴ", west}, {"ＳＯＵＴＨ", south}}) {
        CCourseHalf h;
        h.name = S(name);
        for (int i = 0; i < 9; ++i)
            h.par[i] = static_cast<std::int8_t>(par[i]);
        r.halves.push_back(h);
    }
    doc.courses.push_back(r);
    // This course reuses the west and south pars under other half names and has no greens or tees.
    CCourse n = NamedCourse("Ｎコース");
    for (auto [name, par] : {std::pair{"北", west}, {"南", south}}) {
        CCourseHalf h;
        h.name = S(name);
        for (int i = 0; i < 9; ++i)
            h.par[i] = static_cast<std::int8_t>(par[i]);
        n.halves.push_back(h);
    }
    doc.courses.push_back(n);

    // The course name is fixed, and the green and tee are set after the round is made.
    auto round = [](int y, int m, int d, const char* green, const char* tee,
                    std::vector<CScoreHalf> halves, bool checked = true) {
        CScore s = Round(y, m, d, "Ｒヒルズ", std::move(halves), checked);
        s.green = S(green);
        s.tee = S(tee);
        return s;
    };
    // 36 + 36 = 72 with 18 putts per half.
    CScore s1 =
        round(2024, 6, 1, "ベント", "レギュラー",
              {HoleHalf("ＥＡＳＴ", east, kZero, kTwo), HoleHalf("ＷＥＳＴ", west, kZero, kTwo)});
    // The total is -1 but two half scores are given.
    s1.matches[0] = Companion("友人", "山田", -1, {40, 41, -1});
    s1.matches[1] = Companion("友人", "鈴木", 72);
    // 39 + 45 = 84, from the back tee. The companion goes into slot 1, leaving slot 0 as MakeRound
    // made it.
    CScore s2 = round(2024, 5, 20, "ベント", "バック",
                      {HoleHalf("ＥＡＳＴ", east, {1, 0, 0, 1, 0, 0, 1, 0, 0}, kTwo),
                       HoleHalf("ＷＥＳＴ", west, Same(1), kTwo)});
    s2.matches[1] = Companion("友人", "山田", 84);
    CScore s3 =
        round(2024, 5, 1, "コーライ", "レギュラー",
              {HoleHalf("ＥＡＳＴ", east, kZero, kTwo), HoleHalf("ＷＥＳＴ", west, kZero, kTwo)});
    // Every score of this companion stays -1.
    s3.matches[0] = Companion("友人", "山田", -1);
    // On the west half, the third hole (par 3) at -2 takes 1 stroke, giving 33. With 36 on the
    // south half the total is 69.
    CScore s4 = round(2024, 4, 10, "ベント", "レギュラー",
                      {HoleHalf("ＷＥＳＴ", west, {-1, 0, -2, 0, 0, 0, 0, 0, 0}, kTwo),
                       HoleHalf("ＳＯＵＴＨ", south, kZero, kTwo)});
    s4.matches[0] = Companion("友人", "山田", 70);
    // The same half is played twice: 38 then 40.
    CScore s5 = round(2024, 3, 15, "ベント", "レギュラー",
                      {HoleHalf("ＥＡＳＴ", east, {0, 1, 0, 0, 0, 1, 0, 0, 0}, kTwo),
                       HoleHalf("ＥＡＳＴ", east, {2, 0, 0, 0, 1, 0, 0, 0, 1}, kTwo)});
    s5.matches[0] = Companion("友人", "鈴木", -1, {37, -1, -1});
    s5.matches[2] = Companion("友人", "山田", 80);
    // S6 is unchecked: par plus 5 on every hole gives 81 + 81.
    CScore s6 = round(
        2024, 2, 1, "ベント", "レギュラー",
        {HoleHalf("ＥＡＳＴ", east, Same(5), kTwo), HoleHalf("ＷＥＳＴ", west, Same(5), kTwo)},
        false);
    s6.matches[0] = Companion("友人", "山田", 60);
    // East: a par 3 at +4 takes 7, giving 40. West: -2 on a par 5 and +3 on a par 4 give 37.
    CScore s7 = round(2023, 11, 3, "ベント", "レギュラー",
                      {HoleHalf("ＥＡＳＴ", east, {0, 0, 4, 0, 0, 0, 0, 0, 0}, kTwo),
                       HoleHalf("ＷＥＳＴ", west, {0, 0, 0, 0, 0, 0, 0, -2, 3}, kTwo)});
    s7.matches[0] = Companion("友人", "山田", 70);
    // East: 3 on the first hole and the ninth not entered, so 31 over eight holes. South: 1 on a
    // par 5 and 10 on another give 37.
    CScore s8 = round(2023, 10, 10, "ベント", "バック",
                      {HoleHalf("ＥＡＳＴ", east, {-1, 0, 0, 0, 0, 0, 0, 0, kNoStrokes}, kTwo),
                       HoleHalf("ＳＯＵＴＨ", south, {-4, 0, 0, 0, 0, 0, 0, 0, 5}, kTwo)});
    // push_back adds this match after the slots MakeRound already created.
    s8.matches.push_back(Companion("会社", "佐藤", 90));
    // The course Ｘ is not among doc.courses. All pars are 4, so each half is 45.
    CScore s9 = Round(
        2023, 8, 8, "Ｘ",
        {HoleHalf("ＯＵＴ", Same(4), Same(1), kTwo), HoleHalf("ＩＮ", Same(4), Same(1), kTwo)});
    s9.matches.push_back(Companion("会社", "佐藤", 95));

    // As in the other document, InsertRoundByDate places each round.
    for (const CScore* s : {&s1, &s2, &s3, &s4, &s5, &s6, &s7, &s8, &s9})
        doc.InsertRoundByDate(*s);
    return doc;
}

} // namespace ll::test
