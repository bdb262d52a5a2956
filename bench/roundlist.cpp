// The round list on 100,000 rounds: every cell text, and a sort by each column family.
#include "core/roundlist/RoundList.h"
#include "core/records/RoundTexts.h"
#include "core/roundlist/CellText.h"
#include "core/roundlist/ColumnTable.h"
#include "core/text/Cp932.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

using namespace ll;

namespace {

// Builds one half with a fixed par layout: holes 2 and 6 are par 3, hole 4 is par 5, and the rest
// are par 4, for a par of 35. Player 0's holes are random, and players 1 to 3 each score one more
// than player 0 on every hole.
CScoreHalf RandomHalf(std::mt19937& rng, const std::string& name) {
    CScoreHalf h;
    h.name = name;
    for (int i = 0; i < 9; ++i) {
        int par = (i == 2 || i == 6) ? 3 : (i == 4 ? 5 : 4);
        h.par[i] = static_cast<std::int8_t>(par);
        // Yardage is par × 100 plus 0 to 79. For example, a par 5 gives 500 to 579.
        h.yards[i] = static_cast<std::int16_t>(par * 100 + rng() % 80);
        // Strokes range from par − 1 to par + 3. For example, par 4 with a draw of 0 gives 3.
        int strokes = par + static_cast<int>(rng() % 5) - 1;
        h.strokes[0][i] = static_cast<std::int8_t>(strokes);
        h.putts[0][i] = static_cast<std::int8_t>(rng() % 4);
        // Par 3s take -1 and other holes take 0 or 1.
        h.fairway[i] = static_cast<std::int8_t>(par == 3 ? -1 : static_cast<int>(rng() % 2));
        // About one hole in six takes a second draw for 1 or 2. Because the number of draws per
        // hole depends on the values drawn, changing any line here shifts every later value of the
        // seeded sequence.
        h.bunker[i] = static_cast<std::int8_t>(rng() % 6 == 0 ? 1 + rng() % 2 : 0);
        h.ob[0][i] = static_cast<std::int8_t>(rng() % 10 == 0);
        h.penalties[0][i] = 0;
        for (int p = 1; p < 4; ++p)
            h.strokes[p][i] = static_cast<std::int8_t>(strokes + 1);
    }
    h.UpdateParTotal();
    h.UpdateYardsTotal();
    // Stroke totals are refreshed for all four players, since each has strokes. Putts, OB and
    // penalties were filled only for player 0, so only that player's totals are refreshed.
    for (int p = 0; p < 4; ++p)
        h.UpdateStrokesTotal(p);
    h.UpdatePuttsTotal(0);
    h.UpdateObTotal(0);
    h.UpdatePenaltiesTotal(0);
    return h;
}

// The function-local static builds the 100,000 rounds once, on the first call. The fixed seed 42
// makes the data the same on every run, so the benchmarks share one document.
const CGolfDoc& Doc() {
    static const CGolfDoc doc = [] {
        std::mt19937 rng(42);
        const std::vector<std::string> courses = {
            text::Sjis("青葉カントリー倶楽部"), text::Sjis("みどりヶ丘ゴルフクラブ"),
            text::Sjis("Pine Valley Links"), text::Sjis("東山ゴルフ場"), text::Sjis("海風CC")};
        const std::vector<std::string> names = {text::Sjis("山田"), text::Sjis("佐藤"),
                                                text::Sjis("鈴木"), text::Sjis("田中"), ""};
        const std::string out = text::Sjis("ＯＵＴ"), in = text::Sjis("ＩＮ");
        CGolfDoc d;
        // Reserving room for all 100,000 rounds avoids reallocating while they are pushed.
        d.rounds.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            CScore r;
            // Years run from 2000 to 2013 and days from 1 to 28, so every date is valid.
            r.date =
                MakeDateKey(2000 + static_cast<int>(rng() % 14), 1 + static_cast<int>(rng() % 12),
                            1 + static_cast<int>(rng() % 28));
            r.weather = static_cast<std::int16_t>(rng() % 7);
            r.wind = static_cast<std::int16_t>(rng() % 4);
            r.course = courses[rng() % courses.size()];
            r.green = text::Sjis(rng() % 2 ? "ベント" : "コーライ");
            r.tee = text::Sjis("レギュラー");
            r.comment = rng() % 3 ? text::Sjis("コンペ") : "";
            r.halves.push_back(RandomHalf(rng, out));
            // Nine rounds in ten get a second half, and one in twenty gets a third. A round
            // therefore has one, two or three halves.
            if (rng() % 10) r.halves.push_back(RandomHalf(rng, in));
            if (rng() % 20 == 0) r.halves.push_back(RandomHalf(rng, out));
            r.RecomputeTotals();
            // One round in five has kNoAmount. The others pay 8,000 to 27,999.
            r.playFee = rng() % 5 ? static_cast<std::int32_t>(8000 + rng() % 20000) : kNoAmount;
            r.jgaHandicap = static_cast<std::int16_t>(rng() % 300);
            r.jgaCourseRating = static_cast<std::int16_t>(680 + rng() % 60);
            // One round in ten has an FGOLF course rating of 0.
            r.fgolfCourseRating = static_cast<std::int16_t>(rng() % 10 ? 690 : 0);
            for (int k = 0; k < 3; ++k) {
                r.matches[k].name = names[rng() % names.size()];
                if (!r.matches[k].name.empty()) {
                    r.matches[k].group = text::Sjis("友人");
                    // The total is taken from the hole scores of players 1 to 3, which RandomHalf
                    // already filled.
                    r.CompanionTotalFromHoles(k);
                    // Points range from -500 to 499.
                    r.matches[k].points = static_cast<std::int32_t>(rng() % 1000) - 500;
                }
            }
            r.diary = rng() % 2 ? text::Sjis("今日は風が強かった。\r\nパットが入らない。") : "";
            d.rounds.push_back(std::move(r));
        }
        // The document keeps its rounds in date order.
        std::stable_sort(d.rounds.begin(), d.rounds.end(),
                         [](const CScore& a, const CScore& b) { return a.date < b.date; });
        // Copied in that order, as a load reads them one after another.
        CGolfDoc loaded;
        loaded.rounds = d.rounds;
        ShareRoundTexts(loaded.rounds); // equal names are one text, as a load gives them
        return loaded;
    }();
    return doc;
}

// Adds up the byte size of every cell text, so the work cannot be dropped. Items are counted as
// rounds × columns per iteration.
void BM_CellTextEveryColumn(benchmark::State& state) {
    const CGolfDoc& doc = Doc();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const CScore& r : doc.rounds)
            for (int k = 0; k < kColumnCount; ++k)
                bytes += CellText(r, k).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(doc.rounds.size()) *
                            kColumnCount);
}
BENCHMARK(BM_CellTextEveryColumn)->Unit(benchmark::kMillisecond);

// One column of each family; the list starts in date order (as after a load) each time.
void BM_SortByColumn(benchmark::State& state) {
    // The date-ordered start list is built once. Each iteration sorts a fresh copy of it, so every
    // sort begins from the same order.
    const CGolfDoc& doc = Doc();
    const int kind = static_cast<int>(state.range(0));
    CRoundList start;
    start.Fill(doc, 0);
    start.SortByKind(doc, kColDate, false, 1);
    // Every third line is unchecked, so the list holds a mix of checked and unchecked lines.
    for (std::size_t i = 0; i < start.lines.size(); i += 3)
        start.lines[i].checked = false;
    for (auto _ : state) {
        // The copy happens inside the timed loop, so its cost is measured together with the sort.
        CRoundList list = start;
        list.SortByKind(doc, kind, false, 1);
        benchmark::DoNotOptimize(list.lines.data());
    }
    state.SetLabel(std::string(kColumnTable[kind].key));
}
// ArgsProduct with a single list produces one run per listed column kind.
BENCHMARK(BM_SortByColumn)
    ->Unit(benchmark::kMillisecond)
    ->ArgsProduct({{kColNo,
                    kColDate,
                    kColWeather,
                    kColComment,
                    kColCourse,
                    kColGreen,
                    kColTotalScore,
                    kColTotalPutt,
                    kColTotalOB,
                    kColTotalBunker,
                    kColScore72,
                    kColPutt18,
                    kColOB18,
                    kColFrontName,
                    kColFrontScore,
                    kColFrontPutt,
                    kColFrontBunker + 12,
                    kColJgaHdcp,
                    kColJgaRate,
                    kColJgaCard,
                    kColFGolfDiff,
                    kColParKeep,
                    kColParOn,
                    kColRecovery,
                    kColFairwayKeep,
                    kColSandSave,
                    kColNumEagle,
                    kColNum0Putt,
                    kColDiffScore,
                    kColMember1Name,
                    kColMember1Score,
                    kColPlayfee,
                    kColBet,
                    kColDiary}});

// The checked rounds of a list sorted newest first (as after a load), or by score, with rounds
// on the same dates.
void BM_CollectCheckedRounds(benchmark::State& state) {
    const CGolfDoc& doc = Doc();
    CGolfDoc part;
    // Takes the first range(0) rounds of the date-sorted document as a separate document, and the
    // list is filled from that one.
    part.rounds.assign(doc.rounds.begin(), doc.rounds.begin() + state.range(0));
    CRoundList list;
    list.Fill(part, 0);
    // The fill and sort happen once, outside the timed loop, so only CollectCheckedRounds is
    // measured.
    list.SortByKind(part, static_cast<int>(state.range(1)), false, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(CollectCheckedRounds(part, list, 0, 2013));
    state.SetLabel(std::string(kColumnTable[state.range(1)].key));
}
// Three sizes times two sort columns give six runs.
BENCHMARK(BM_CollectCheckedRounds)
    ->Unit(benchmark::kMillisecond)
    ->ArgsProduct({{1000, 10000, 100000}, {kColDate, kColTotalScore}});

} // namespace

BENCHMARK_MAIN();
