/*
 * Turns one round into the display text of a single list column. CellText maps a column kind to a
 * field of the round: the per-half block and the companion block go through index arithmetic, and
 * every other kind goes through one switch. Small helpers show a missing value as "*" and format
 * tenths, amounts and rates. The fixed Japanese labels are converted to CP932 once, on first use,
 * and are then only read. ListCellText is the list's entry point: it numbers the No column itself
 * and caps every other text at kListCellMaxBytes.
 */
#include "core/roundlist/CellText.h"

#include "core/roundlist/ColumnTable.h"
#include "core/text/Cp932.h"
#include "core/text/ReportText.h"

#include <array>
#include <cstdio>

namespace ll {

namespace {

// Shared text for a missing value; each helper returns a copy of it.
const std::string kStar = "*";

// CP932 forms of the weather and wind names and two fixed labels. The arrays are indexed directly
// by the round's stored codes, so their order must match those codes.
struct CFixedTexts {
    std::array<std::string, 7> weather;
    std::array<std::string, 4> wind;
    std::string submitted, shortYardage;
    CFixedTexts()
        : weather{text::Sjis("晴れ"),     text::Sjis("晴れ／曇り"), text::Sjis("曇り"),
                  text::Sjis("曇り／雨"), text::Sjis("雨"),         text::Sjis("その他"),
                  text::Sjis("不明")},
          wind{text::Sjis("微風"), text::Sjis("中風"), text::Sjis("強風"), text::Sjis("不明")},
          submitted(text::Sjis("提出")), shortYardage(text::Sjis("ﾔｰﾄﾞ不足")) {}
};

// Function-local static: the language builds it on the first call and guards that initialization,
// so later calls only return the reference.
const CFixedTexts& Fixed() {
    static const CFixedTexts t; // built once, never changed
    return t;
}

// A count or total: negative (not entered) is "*".
std::string Number(int v) {
    return v < 0 ? kStar : std::to_string(v);
}

// Example: 65 gives "65%", and -1 gives "*".
std::string Rate(int v) {
    if (v < 0) return kStar;
    return std::to_string(v) + "%";
}

// Handicap in tenths: 32767 "*", a plus handicap (negative) with "+".
std::string Handicap(int v) {
    // Example: -25 gives "+" followed by TenthsText(25), which is "+2.5". Negating first means
    // TenthsText only ever sees non-negative values here.
    if (v == kNoHandicap) return kStar;
    if (v >= 0) return TenthsText(v);
    std::string s = "+";
    s += TenthsText(-v);
    return s;
}

// Differential in tenths: 32767 "*", negative with "-".
std::string Differential(int v) {
    // Same shape as Handicap but with "-" as the sign: -13 gives "-1.3".
    if (v == kNoHandicap) return kStar;
    if (v >= 0) return TenthsText(v);
    std::string s = "-";
    s += TenthsText(-v);
    return s;
}

std::string Amount(std::int32_t v) {
    // kNoAmount is the marker for a missing amount. Any other value, zero and negatives included,
    // goes through the thousands formatter.
    if (v == kNoAmount) return kStar;
    return text::ThousandsSeparated(v);
}

// half picks the front, back or extra block, and field picks one of its six columns. When the
// round lacks that half, HalfAt gives null and all six cells show "*". Only element 0 of each
// total array is read.
std::string HalfCell(const CScore& r, int half, int field) {
    const CScoreHalf* h = r.HalfAt(half);
    if (!h) return kStar;
    switch (field) {
    case 0:
        return h->name;
    case 1:
        return Number(h->strokesTotal[0]);
    case 2:
        return Number(h->puttsTotal[0]);
    case 3:
        return Number(h->obTotal[0]);
    case 4:
        return Number(h->penaltiesTotal[0]);
    default:
        return Number(h->HalfBunker());
    }
}

// entry is the companion slot (0, 1 or 2 from CellText) and field is its group, name or score
// column. A slot past the end of matches, or one with an empty name, counts as unused, so its
// group and score show "*" as well.
std::string CompanionCell(const CScore& r, int entry, int field) {
    if (entry >= static_cast<int>(r.matches.size())) return kStar;
    const CScoreMatch& m = r.matches[entry];
    if (m.name.empty()) return kStar;
    switch (field) {
    case 0:
        return m.group;
    case 1:
        return m.name;
    default:
        return Number(m.total);
    }
}

} // namespace

// Expects non-negative tenths: 40 gives "4" + "." + "0", which is "4.0".
std::string TenthsText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string WeatherText(int weather) {
    // The range test guards the array index: 7 or -1 gives "*".
    return (weather >= 0 && weather < 7) ? Fixed().weather[weather] : kStar;
}

std::string WindText(int wind) {
    return (wind >= 0 && wind < 4) ? Fixed().wind[wind] : kStar;
}

// 16 bytes hold any int in "%4d" form. The width only pads, so position 0 gives "   1" and
// position 12344 gives "12345".
std::string NoCellText(int position) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%4d", position + 1);
    return buf;
}

std::string CellText(const CScore& r, int kind) {
    // Block kinds are mapped by arithmetic before the switch. Example: kind 27 gives (27-20)/6 =
    // half 1 and (27-20)%6 = field 1, which is the back half's strokes.
    if (kind >= kColFrontName && kind < kColJgaHdcp)
        return HalfCell(r, (kind - kColFrontName) / 6, (kind - kColFrontName) % 6);
    // Example: kind 73 gives (73-68)/3 = slot 1 and (73-68)%3 = field 2, which is the second
    // companion's score.
    if (kind >= kColMember1Group && kind < kColPlayfee)
        return CompanionCell(r, (kind - kColMember1Group) / 3, (kind - kColMember1Group) % 3);
    // Kinds 55..60 pass kind - 57 to CountByScore, from -2 for kind 55 up to 3 for kind 60. Kinds
    // 61..65 pass 0..4 to CountByPutts.
    if (kind >= kColNumEagle && kind < kColNum0Putt) return Number(r.CountByScore(kind - 57));
    if (kind >= kColNum0Putt && kind < kColDiffScore)
        return Number(r.CountByPutts(kind - kColNum0Putt));
    switch (kind) {
    case kColNo:
        // CSV export drops this column before it asks for any cell text.
        return std::string();
    case kColDate: {
        char buf[32];
        // Gives a four-digit year and a two-digit month and day, zero-padded and joined by
        // hyphens, all taken from the packed date key.
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", DateKeyYear(r.date), DateKeyMonth(r.date),
                      DateKeyDay(r.date));
        return buf;
    }
    case kColWeather:
        return WeatherText(r.weather);
    case kColWind:
        return WindText(r.wind);
    case kColComment:
        return r.comment;
    case kColCourse:
        return r.course;
    case kColGreen:
        return r.green;
    case kColTee:
        return r.tee;
    case kColPar:
        return Number(r.totalPar);
    case kColYard:
        return Number(r.totalYards);
    case kColTotalScore:
        return Number(r.totalScore);
    case kColTotalPutt:
        return Number(r.totalPutts);
    case kColTotalOB:
        return Number(r.totalOB);
    case kColTotalPena:
        return Number(r.totalPenalties);
    case kColTotalBunker:
        return Number(r.TotalBunker());
    case kColScore72:
        return Number(r.Score72());
    case kColPutt18:
        return Number(r.Putt18());
    case kColOB18:
        return Number(r.OB18());
    case kColPena18:
        return Number(r.Pena18());
    case kColBunker18:
        return Number(r.Bunker18());
    case kColJgaHdcp:
        return Handicap(r.jgaHandicap);
    case kColJgaRate:
        // A negative rating means not entered; zero and above print as tenths.
        return r.jgaCourseRating < 0 ? kStar : TenthsText(r.jgaCourseRating);
    case kColJgaCtrl:
        return Number(r.jgaControlGross);
    case kColJgaDiff:
        return Differential(r.jgaDifferential);
    case kColJgaCard:
        // Any non-zero flag shows the fixed submitted label; zero shows "*".
        return r.jgaCardSubmitted != 0 ? Fixed().submitted : kStar;
    case kColFGolfHdcp:
        return Handicap(r.fgolfHandicap);
    case kColFGolfYard:
        return Number(r.fgolfYardage);
    case kColFGolfRate:
        if (r.fgolfCourseRating < 0) return kStar;
        // Zero is kept apart from missing: it shows the short-yardage label instead of "0.0".
        if (r.fgolfCourseRating == 0) return Fixed().shortYardage;
        return TenthsText(r.fgolfCourseRating);
    case kColFGolfCtrl:
        return Number(r.fgolfControlGross);
    case kColFGolfDiff:
        if (r.fgolfDifferential == kNoHandicap)
            return r.fgolfCourseRating != 0 ? kStar : Fixed().shortYardage;
        return Differential(r.fgolfDifferential);
    case kColParKeep:
        return Rate(r.ParKeepRate());
    case kColParOn:
        return Rate(r.ParOnRate());
    case kColBogeyKeep:
        return Rate(r.BogeyKeepRate());
    case kColBogeyOn:
        return Rate(r.BogeyOnRate());
    case kColRecovery: {
        // Zero gets its own label; otherwise only the low 16 bits are printed, as the percentage.
        int v = r.RecoveryRate();
        if (v < 0) return kStar;
        if (v == 0) return "All ParOn";
        return Rate(v & 0xFFFF);
    }
    case kColFairwayKeep:
        return Rate(r.FairwayKeepRate());
    case kColSandSave: {
        // When all low 16 bits are set, the label is shown; otherwise those bits are the
        // percentage.
        int v = r.SandSaveRate();
        if (v < 0) return kStar;
        if ((v & 0xFFFF) == 0xFFFF) return "NoBunker";
        return Rate(v & 0xFFFF);
    }
    case kColDiffScore:
    case kColDiffPutt: {
        // A signed plain integer: unlike Handicap, a positive value gets no "+".
        int v = kind == kColDiffScore ? r.DiffScore() : r.DiffPutt();
        return v == kNoHandicap ? kStar : std::to_string(v);
    }
    case kColPlayfee:
        return Amount(r.playFee);
    case kColBet:
        return Amount(r.TotalPoints());
    case kColDiary:
        // Cut to the list limit without splitting a CP932 character.
        return text::CutBytes(r.diary, kListCellMaxBytes);
    default:
        // Reached by any kind not handled above, including one outside 0..79.
        return "---";
    }
}

std::string ListCellText(const CScore& round, int kind, int position) {
    // The No column depends on the line's place in the list, not on the round.
    if (kind == kColNo) return NoCellText(position);
    std::string t = CellText(round, kind);
    // Only texts over the limit are cut, so most cells pass through unchanged.
    if (t.size() > kListCellMaxBytes) t = text::CutBytes(t, kListCellMaxBytes);
    return t;
}

} // namespace ll
