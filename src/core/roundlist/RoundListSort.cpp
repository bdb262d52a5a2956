// Sorting the round list by a column. Every round gets a key once (tier, then a number or a
// text that becomes its rank among the texts), then the lines are stable-sorted on the keys,
// so a sort costs one pass of derived values plus number comparisons.
//
// Order of each kind ("last": lines that stay at the end in both directions; with two rules
// the first one listed goes further down):
//   0 checked first | 1 date, newest first when dateDir is 1 | 2, 3 ascending index
//   4 ascending, last empty comment | 5 ascending | 6, 7 descending text
//   8, 9, 10 ascending | 11 ascending, last not entered | 12, 13, 14 descending, last not
//   entered | 15 ascending | 16 ascending, last not entered | 17, 18, 19 descending
//   halves (20 + 6h ..): name ascending, strokes ascending, putts ascending, OB / penalties /
//   bunkers descending; last: rounds without that half, then (except name and strokes) not
//   entered
//   38, 41, 43, 47 ascending, last 32767 | 39, 40, 44, 45, 46 ascending, last negative
//   42 submitted first | 48-51, 53 descending rate, last not entered
//   52 "All ParOn" first, then descending low 16 bits, last not entered
//   54 descending low 16 bits, last not entered, then "NoBunker"
//   55-60 descending count | 61-65 descending count, last not entered
//   66, 67 descending, last 32767
//   companions: group and name ascending, score ascending; last: empty name, then (score
//   only) negative total
//   77 descending, last 2147483647 | 78 ascending, last 2147483647 | 79 ascending, last empty
#include "core/roundlist/ColumnTable.h"
#include "core/roundlist/RoundList.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>

namespace ll {

namespace {

struct CSortKey {
    int tier = 0;      // 0 ordinary; 1, 2 stay at the end (2 below 1)
    long long num = 0; // ascending order of this value is the column's order
    std::string_view text;
    int line = 0; // index into the old line order
};

// +1 ascending text, -1 descending text, 0 a number column.
int TextDirection(int kind) {
    switch (kind) {
    case kColComment:
    case kColCourse:
    case kColFrontName:
    case kColFrontName + 6:
    case kColFrontName + 12:
    case kColMember1Group:
    case kColMember1Name:
    case kColMember1Group + 3:
    case kColMember1Name + 3:
    case kColMember1Group + 6:
    case kColMember1Name + 6:
    case kColDiary:
        return 1;
    case kColGreen:
    case kColTee:
        return -1;
    default:
        return 0;
    }
}

void Asc(CSortKey& k, long long v) {
    k.num = v;
}
void Desc(CSortKey& k, long long v) {
    k.num = -v;
}

void HalfKey(CSortKey& k, const CScore& r, int half, int field) {
    const CScoreHalf* h = r.HalfAt(half);
    if (!h) {
        k.tier = 2;
        return;
    }
    int v = 0;
    switch (field) {
    case 0:
        k.text = h->name;
        return;
    case 1:
        Asc(k, h->strokesTotal[0]);
        return;
    case 2:
        v = h->puttsTotal[0];
        Asc(k, v);
        break;
    case 3:
        v = h->obTotal[0];
        Desc(k, v);
        break;
    case 4:
        v = h->penaltiesTotal[0];
        Desc(k, v);
        break;
    default:
        v = h->HalfBunker();
        Desc(k, v);
        break;
    }
    if (v < 0) k.tier = 1;
}

void CompanionKey(CSortKey& k, const CScore& r, int entry, int field) {
    if (entry >= static_cast<int>(r.matches.size()) || r.matches[entry].name.empty()) {
        k.tier = 2;
        return;
    }
    const CScoreMatch& m = r.matches[entry];
    switch (field) {
    case 0:
        k.text = m.group;
        break;
    case 1:
        k.text = m.name;
        break;
    default:
        Asc(k, m.total);
        if (m.total < 0) k.tier = 1;
        break;
    }
}

CSortKey MakeKey(const CScore& r, int kind, int dateDir, bool checked) {
    CSortKey k;
    if (kind >= kColFrontName && kind < kColJgaHdcp) {
        HalfKey(k, r, (kind - kColFrontName) / 6, (kind - kColFrontName) % 6);
        return k;
    }
    if (kind >= kColMember1Group && kind < kColPlayfee) {
        CompanionKey(k, r, (kind - kColMember1Group) / 3, (kind - kColMember1Group) % 3);
        return k;
    }
    if (kind >= kColNumEagle && kind < kColNum0Putt) {
        Desc(k, r.CountByScore(kind - 57));
        return k;
    }
    if (kind >= kColNum0Putt && kind < kColDiffScore) {
        int v = r.CountByPutts(kind - kColNum0Putt);
        Desc(k, v);
        if (v < 0) k.tier = 1;
        return k;
    }
    auto ascLastNegative = [&](int v) {
        Asc(k, v);
        if (v < 0) k.tier = 1;
    };
    auto descLastNegative = [&](int v) {
        Desc(k, v);
        if (v < 0) k.tier = 1;
    };
    auto ascLastNone = [&](int v) {
        Asc(k, v);
        if (v == kNoHandicap) k.tier = 1;
    };
    switch (kind) {
    case kColNo:
        Asc(k, checked ? 0 : 1);
        break;
    case kColDate:
        dateDir == 0 ? Asc(k, r.date) : Desc(k, r.date);
        break;
    case kColWeather:
        Asc(k, r.weather);
        break;
    case kColWind:
        Asc(k, r.wind);
        break;
    case kColComment:
        k.text = r.comment;
        if (r.comment.empty()) k.tier = 1;
        break;
    case kColCourse:
        k.text = r.course;
        break;
    case kColGreen:
        k.text = r.green;
        break;
    case kColTee:
        k.text = r.tee;
        break;
    case kColPar:
        Asc(k, r.totalPar);
        break;
    case kColYard:
        Asc(k, r.totalYards);
        break;
    case kColTotalScore:
        Asc(k, r.totalScore);
        break;
    case kColTotalPutt:
        ascLastNegative(r.totalPutts);
        break;
    case kColTotalOB:
        descLastNegative(r.totalOB);
        break;
    case kColTotalPena:
        descLastNegative(r.totalPenalties);
        break;
    case kColTotalBunker:
        descLastNegative(r.TotalBunker());
        break;
    case kColScore72:
        Asc(k, r.Score72());
        break;
    case kColPutt18:
        ascLastNegative(r.Putt18());
        break;
    case kColOB18:
        Desc(k, r.OB18());
        break;
    case kColPena18:
        Desc(k, r.Pena18());
        break;
    case kColBunker18:
        Desc(k, r.Bunker18());
        break;
    case kColJgaHdcp:
        ascLastNone(r.jgaHandicap);
        break;
    case kColJgaDiff:
        ascLastNone(r.jgaDifferential);
        break;
    case kColFGolfHdcp:
        ascLastNone(r.fgolfHandicap);
        break;
    case kColFGolfDiff:
        ascLastNone(r.fgolfDifferential);
        break;
    case kColJgaRate:
        ascLastNegative(r.jgaCourseRating);
        break;
    case kColJgaCtrl:
        ascLastNegative(r.jgaControlGross);
        break;
    case kColFGolfYard:
        ascLastNegative(r.fgolfYardage);
        break;
    case kColFGolfRate:
        ascLastNegative(r.fgolfCourseRating);
        break;
    case kColFGolfCtrl:
        ascLastNegative(r.fgolfControlGross);
        break;
    case kColJgaCard:
        Asc(k, r.jgaCardSubmitted != 0 ? 0 : 1);
        break;
    case kColParKeep:
        descLastNegative(r.ParKeepRate());
        break;
    case kColParOn:
        descLastNegative(r.ParOnRate());
        break;
    case kColBogeyKeep:
        descLastNegative(r.BogeyKeepRate());
        break;
    case kColBogeyOn:
        descLastNegative(r.BogeyOnRate());
        break;
    case kColFairwayKeep:
        descLastNegative(r.FairwayKeepRate());
        break;
    case kColRecovery: {
        int v = r.RecoveryRate();
        if (v < 0)
            k.tier = 1;
        else if (v == 0)
            Asc(k, LLONG_MIN / 2); // "All ParOn" before every rate
        else
            Desc(k, v & 0xFFFF);
        break;
    }
    case kColSandSave: {
        int v = r.SandSaveRate();
        if (v < 0)
            k.tier = 2;
        else if ((v & 0xFFFF) == 0xFFFF)
            k.tier = 1;
        else
            Desc(k, v & 0xFFFF);
        break;
    }
    case kColDiffScore:
    case kColDiffPutt: {
        int v = kind == kColDiffScore ? r.DiffScore() : r.DiffPutt();
        Desc(k, v);
        if (v == kNoHandicap) k.tier = 1;
        break;
    }
    case kColPlayfee:
        Desc(k, r.playFee);
        if (r.playFee == kNoAmount) k.tier = 1;
        break;
    case kColBet: {
        int v = r.TotalPoints();
        Asc(k, v);
        if (v == kNoAmount) k.tier = 1;
        break;
    }
    case kColDiary:
        k.text = r.diary;
        if (r.diary.empty()) k.tier = 1;
        break;
    default:
        break;
    }
    return k;
}

} // namespace

void CRoundList::SortByKind(const CGolfDoc& doc, int kind, bool reverse, int dateDir) {
    if (!IsColumnKind(kind) || lines.size() < 2) return;
    const int nRounds = static_cast<int>(doc.rounds.size());
    // Keys per round, walking the rounds in array order (the order they lie in memory).
    std::vector<CSortKey> byRound(doc.rounds.size());
    if (kind != kColNo)
        for (int r = 0; r < nRounds; ++r)
            byRound[r] = MakeKey(doc.rounds[r], kind, dateDir, true);
    std::vector<CSortKey> keys(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CListLine& l = lines[i];
        if (l.round < 0 || l.round >= nRounds)
            keys[i].tier = 3; // a line without a round (cannot happen through the commands)
        else if (kind == kColNo)
            keys[i].num = l.checked ? 0 : 1;
        else
            keys[i] = byRound[l.round];
        keys[i].line = static_cast<int>(i);
    }
    // Text columns: every distinct text gets its rank in byte order, so the sort itself
    // compares numbers (most columns repeat a few texts many times).
    if (const int textDir = TextDirection(kind)) {
        std::unordered_map<std::string_view, int> ids;
        std::vector<std::string_view> distinct;
        for (auto& k : keys) {
            auto [it, added] = ids.try_emplace(k.text, static_cast<int>(distinct.size()));
            if (added) distinct.push_back(k.text);
            k.num = it->second;
        }
        std::vector<int> byText(distinct.size());
        for (std::size_t i = 0; i < byText.size(); ++i)
            byText[i] = static_cast<int>(i);
        std::sort(byText.begin(), byText.end(),
                  [&](int a, int b) { return distinct[a] < distinct[b]; });
        std::vector<long long> rank(distinct.size());
        for (std::size_t r = 0; r < byText.size(); ++r)
            rank[byText[r]] = textDir > 0 ? static_cast<long long>(r) : -static_cast<long long>(r);
        for (auto& k : keys)
            k.num = rank[k.num];
    }
    auto before = [reverse](const CSortKey& a, const CSortKey& b) {
        if (a.tier != b.tier) return a.tier < b.tier;
        return reverse ? b.num < a.num : a.num < b.num;
    };
    std::stable_sort(keys.begin(), keys.end(), before);
    std::vector<CListLine> sorted;
    sorted.reserve(lines.size());
    for (const auto& k : keys)
        sorted.push_back(lines[k.line]);
    lines.swap(sorted);
}

void CRoundList::SortByColumn(const CGolfDoc& doc, const std::vector<int>& order, int position,
                              int dateDir) {
    if (position < 0 || position >= static_cast<int>(order.size())) return;
    sortReverse = position == sortPosition ? !sortReverse : false;
    sortPosition = position;
    SortByKind(doc, order[position], sortReverse, dateDir);
}

void CRoundList::SortListByDate(const CGolfDoc& doc, const std::vector<int>& order, int dateDir) {
    auto it = std::find(order.begin(), order.end(), kColDate);
    if (it == order.end()) return;
    sortPosition = static_cast<int>(it - order.begin());
    sortReverse = false;
    SortByKind(doc, kColDate, false, dateDir);
}

void CRoundList::SortByFirstColumn(const CGolfDoc& doc, const std::vector<int>& order,
                                   int dateDir) {
    if (order.empty()) return;
    sortPosition = 0;
    sortReverse = false;
    SortByKind(doc, order[0], false, dateDir);
}

} // namespace ll
