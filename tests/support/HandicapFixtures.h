// The document behind the handicap golden files (tests/data/handicap): eleven rounds with JGA
// ratings, FGOLF yardages and companions, and the JGA and FGOLF user data. Change a round and
// the files change.
#pragma once

#include "support/Builders.h"

#include <vector>

namespace ll::test {

inline const std::vector<int> kHandicapParFront{4, 4, 3, 5, 4, 4, 3, 5, 4};
inline const std::vector<int> kHandicapParBack{5, 4, 4, 3, 4, 4, 5, 3, 4};

struct CHandicapRoundSpec {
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
inline const CHandicapRoundSpec kHandicapRounds[] = {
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

inline CScoreHalf HandicapHalf(const char* name, const std::vector<int>& par, const char* strokes,
                               int yards) {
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

inline CGolfDoc HandicapSampleDocument() {
    CGolfDoc doc;
    doc.jga.playerName = S("山田太郎");
    doc.jga.homeCourse = S("富士見ヶ丘カントリー倶楽部");
    doc.jga.hdcp = 125;
    doc.fgolf.nickname = S("ゴルフ太郎");
    doc.fgolf.mixiId = "12345";
    doc.fgolf.prefecture = S("東京都");
    for (const auto& s : kHandicapRounds) {
        CScore r = MakeRound(s.y, s.m, s.d, s.course,
                             {HandicapHalf("東", kHandicapParFront, s.front, s.yardsFront),
                              HandicapHalf("西", kHandicapParBack, s.back, s.yardsBack)});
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

} // namespace ll::test
