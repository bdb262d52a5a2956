// The Handicap Index over the whole logbook: order and day, the record of 20, exceptional
// scores, the Low Handicap Index with its 365-day window, and the caps.
#include "core/whs/WhsHistory.h"
#include "support/WhsFixtures.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

// Date keys for the cases, built through the same MakeDateKey the logbook uses.
std::int32_t Key(int y, int m, int d) {
    return MakeDateKey(y, m, d);
}

// One differential a day from the given date on, across month ends.
void AddDaily(std::vector<CScore>& rounds, int y, int m, int d, std::vector<int> sds) {
    for (int sd : sds) {
        rounds.push_back(DifferentialRound(y, m, d, sd));
        // MakeDateKey can take a day past the month's end, which WhsDayNumber maps to the month's
        // last day. So the next key is a real day only when its day number is one more. For
        // example, 2024-01-31 plus one gives a day 32 that maps back to the 31st, so the loop
        // moves on to February 1.
        const std::int32_t next = Key(y, m, d + 1);
        if (WhsDayNumber(next) == WhsDayNumber(Key(y, m, d)) + 1 && d < 31) {
            ++d;
        } else {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
}

// The key is split back into year, month and day because DifferentialRound takes them separately.
void AddSameDay(std::vector<CScore>& rounds, std::int32_t key, int count, int sd) {
    for (int i = 0; i < count; ++i)
        rounds.push_back(
            DifferentialRound(DateKeyYear(key), DateKeyMonth(key), DateKeyDay(key), sd));
}

// One entry per round in document order: the index after that round's day, or none.
std::vector<std::optional<int>> IndexesAfter(const CWhsHistory& h) {
    std::vector<std::optional<int>> v;
    for (const auto& r : h.rounds)
        v.push_back(r.indexAfter);
    return v;
}

// The empty entry, named so the expected vectors read in columns.
const std::optional<int> kNone;

} // namespace

// The first two days give no index. After that: three scores give 23.2 - 2.0 = 21.2; four give
// 20.9 - 1.0 = 19.9; five give 20.9; six give (20.9 + 23.2) / 2 = 22.05, which rounds to 22.1,
// less 1.0 = 21.1.
TEST(WhsHistory, PublishedSixScoresDayByDay) {
    std::vector<CScore> rounds;
    AddDaily(rounds, 2024, 1, 1, {253, 264, 232, 209, 278, 305});
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    // Three scores: lowest less 2.0; four: less 1.0; five: lowest; six: (20.9 + 23.2) / 2 - 1.0.
    EXPECT_EQ(IndexesAfter(h), (std::vector<std::optional<int>>{kNone, kNone, 212, 199, 209, 211}));
    // indexInEffect is the index from before the round's day, so round 3 plays under day 3's 21.2,
    // and round 2 has none.
    EXPECT_EQ(h.rounds[3].indexInEffect, 212);
    EXPECT_FALSE(h.rounds[2].indexInEffect);
    EXPECT_EQ(h.handicapIndex, 211);
    // With fewer than 20 scores there is no Low Handicap Index, so no cap applies.
    EXPECT_FALSE(h.lowHandicapIndex);
    EXPECT_EQ(h.cap, EWhsCap::None);
    EXPECT_EQ(h.scores, 6);
    // There is one revision for each of days 3 to 6, the days that produced an index.
    ASSERT_EQ(h.revisions.size(), 4u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(h.rounds[static_cast<std::size_t>(i)].Counts());
        EXPECT_TRUE(h.rounds[static_cast<std::size_t>(i)].inRecord);
        // used marks the differentials the final index averages: 23.2 and 20.9.
        EXPECT_EQ(h.rounds[static_cast<std::size_t>(i)].used, i == 2 || i == 3) << i;
        EXPECT_EQ(h.rounds[static_cast<std::size_t>(i)].round, i);
    }
    EXPECT_EQ(h.rounds[3].differential, 209);
}

TEST(WhsHistory, RoundsOfOneDayShareTheIndexBeforeItAndReviseItOnce) {
    // Document order is not date order; within a day it decides.
    std::vector<CScore> rounds = {
        DifferentialRound(2024, 1, 3, 150), DifferentialRound(2024, 1, 1, 200),
        DifferentialRound(2024, 1, 2, 180), DifferentialRound(2024, 1, 4, 100),
        DifferentialRound(2024, 1, 4, 90),  DifferentialRound(2024, 1, 3, 170),
        DifferentialRound(2024, 1, 5, 10),
    };
    rounds[6].whs.flags = CScoreWhs::kNotCounted; // would be exceptional if it counted
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    // Day 3 brings four scores: 15.0 - 1.0; day 4 six: (9.0 + 10.0) / 2 - 1.0.
    EXPECT_EQ(IndexesAfter(h),
              (std::vector<std::optional<int>>{140, kNone, kNone, 85, 85, 140, 85}));
    for (int r : {3, 4})
        EXPECT_EQ(h.rounds[static_cast<std::size_t>(r)].indexInEffect, 140) << r;
    // rounds[5] is the second day-3 round, played when no index existed yet.
    EXPECT_FALSE(h.rounds[5].indexInEffect);
    EXPECT_EQ(h.rounds[6].reason, EWhsReason::NotCounted);
    EXPECT_EQ(h.rounds[6].indexInEffect, 85);
    // A round that does not count brings no exceptional reduction, even at 7.5 below the 8.5 in
    // effect, and it stays out of the record.
    EXPECT_EQ(h.rounds[6].exceptional, 0);
    EXPECT_FALSE(h.rounds[6].inRecord);
    // There are two revisions, days 3 and 4; day 5 adds none because its only round does not
    // count.
    ASSERT_EQ(h.revisions.size(), 2u);
    EXPECT_EQ(h.revisions[0].date, Key(2024, 1, 3));
    EXPECT_EQ(h.revisions[1].scores, 6);

    // IndexBefore uses only revisions from earlier days, IndexAfter includes that day's own, and a
    // date after the last score gets the last index.
    EXPECT_FALSE(h.IndexBefore(Key(2024, 1, 3)));
    EXPECT_EQ(h.IndexAfter(Key(2024, 1, 3)), 140);
    EXPECT_EQ(h.IndexBefore(Key(2024, 1, 4)), 140);
    EXPECT_EQ(h.IndexAfter(Key(2024, 1, 4)), 85);
    EXPECT_EQ(h.IndexBefore(Key(2030, 1, 1)), 85);
}

TEST(WhsHistory, ExceptionalScoreReducesTheRecordAndLeavesWithIt) {
    std::vector<CScore> rounds;
    std::vector<int> sds = {200, 200, 200, 200, 200, 120}; // 8.0 below 20.0 on day 6
    sds.insert(sds.end(), 20, 150);
    AddDaily(rounds, 2024, 1, 1, sds);
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    // exceptional is the reduction this score brings: 12.0 is 8.0 below the 20.0 in effect, which
    // gives -1.0.
    EXPECT_EQ(h.rounds[5].exceptional, -10);
    EXPECT_EQ(h.rounds[5].indexInEffect, 200);
    // (11.0 + 19.0) / 2 - 1.0: the new score takes its own reduction.
    EXPECT_EQ(h.rounds[5].indexAfter, 140);
    // While 11.0 is in the record: (11.0 + 7 x 15.0) / 8.
    EXPECT_EQ(h.rounds[20].indexAfter, 145);
    // Day 25's latest 20 scores are rounds 5 to 24, so the reduced 11.0 is still among them.
    EXPECT_EQ(h.rounds[24].indexAfter, 145);
    // Day 26: it has left, with the reduction it brought.
    EXPECT_EQ(h.rounds[25].indexAfter, 150);
    EXPECT_EQ(h.handicapIndex, 150);
    // adjustment stays on every round that was in the record when the exceptional score came, even
    // after those rounds have left it.
    for (int r = 0; r <= 5; ++r) {
        EXPECT_EQ(h.rounds[static_cast<std::size_t>(r)].adjustment, -10) << r;
        EXPECT_FALSE(h.rounds[static_cast<std::size_t>(r)].inRecord) << r;
    }
    // Round 6 came after the exceptional score, so its differential is not reduced.
    EXPECT_EQ(h.rounds[6].adjustment, 0);
    EXPECT_TRUE(h.rounds[6].inRecord);
}

TEST(WhsHistory, ExceptionalReductionsAddUp) {
    std::vector<CScore> rounds;
    AddDaily(rounds, 2024, 1, 1, {200, 200, 200, 200, 200, 120, 40});
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    // Day 6 gives -1.0 as above, and the index becomes 14.0. On day 7, 4.0 lies 10.0 below 14.0,
    // which gives -2.0. Rounds 0 to 5 take both reductions, -3.0 in all, so the two lowest become
    // 9.0 and 2.0.
    EXPECT_EQ(h.rounds[5].exceptional, -10);
    EXPECT_EQ(h.rounds[6].indexInEffect, 140);
    EXPECT_EQ(h.rounds[6].exceptional, -20); // 10.0 below
    for (int r = 0; r <= 5; ++r)
        EXPECT_EQ(h.rounds[static_cast<std::size_t>(r)].adjustment, -30) << r;
    EXPECT_EQ(h.rounds[6].adjustment, -20);
    EXPECT_EQ(h.handicapIndex, 55); // (2.0 + 9.0) / 2, no adjustment at seven scores
}

// 20 scores of 10.0 on day L, 20 of 20.0 on day P, one of 20.0 on day Q. At P the 10.0 of L is
// the Low Handicap Index (hard cap: 15.0). At Q it is still when L lies in the 365 days that
// end with P, the previous score's day; otherwise the low is P's 15.0 (soft cap: 19.0).
TEST(WhsHistory, LowIndexWindowEndsWithThePreviousScoresDay) {
    // The window is counted in real days. From 2021-01-01 to 2021-12-31 is 365 days, so L still
    // counts; ending on 2022-01-01 it does not. In the leap year 2020, the 365 days ending
    // 2020-12-30 reach back to January 1, but those ending on December 31 do not. Q's own date
    // does not matter, as the 2022-08-01 case shows.
    struct {
        std::int32_t l, p, q;
        int index, low;
        EWhsCap cap;
    } const cases[] = {
        {Key(2021, 1, 1), Key(2021, 12, 31), Key(2022, 1, 1), 150, 100, EWhsCap::Hard},
        {Key(2021, 1, 1), Key(2022, 1, 1), Key(2022, 1, 2), 190, 150, EWhsCap::Soft},
        {Key(2021, 1, 1), Key(2021, 12, 31), Key(2022, 8, 1), 150, 100, EWhsCap::Hard},
        {Key(2020, 1, 1), Key(2020, 12, 30), Key(2020, 12, 31), 150, 100, EWhsCap::Hard},
        {Key(2020, 1, 1), Key(2020, 12, 31), Key(2021, 1, 1), 190, 150, EWhsCap::Soft},
    };
    for (const auto& c : cases) {
        std::vector<CScore> rounds;
        AddSameDay(rounds, c.l, 20, 100);
        AddSameDay(rounds, c.p, 20, 200);
        AddSameDay(rounds, c.q, 1, 200);
        const CWhsHistory h = ComputeWhsHistory(rounds, {});
        // Each of the three days gives one revision.
        ASSERT_EQ(h.revisions.size(), 3u);
        EXPECT_EQ(h.revisions[0].cap, EWhsCap::None); // no earlier index: its own low
        // At P the latest 20 scores are all 20.0, and the hard cap holds the index at the 10.0 low
        // plus 5.0.
        EXPECT_EQ(h.revisions[1].index, 150);
        EXPECT_EQ(h.revisions[1].cap, EWhsCap::Hard);
        EXPECT_EQ(h.handicapIndex, c.index) << c.p << " " << c.q;
        EXPECT_EQ(h.lowHandicapIndex, c.low) << c.p << " " << c.q;
        EXPECT_EQ(h.cap, c.cap) << c.p << " " << c.q;
    }
}

// On 2022-01-01 the window still holds L's 10.0, so 20.0 is capped hard at 15.0. On the next day L
// has left, the low is 15.0, and the soft cap gives 15.0 + 3.0 + 2.0 / 2 = 19.0. On the last day
// 20 scores of 15.0 compute 15.0, which is not above the low of 15.0, so no cap applies.
TEST(WhsHistory, CapsSwitchOnAndOff) {
    std::vector<CScore> rounds;
    AddSameDay(rounds, Key(2021, 1, 1), 20, 100);
    AddSameDay(rounds, Key(2022, 1, 1), 20, 200);
    AddSameDay(rounds, Key(2022, 1, 2), 1, 200);
    AddSameDay(rounds, Key(2022, 1, 3), 20, 150);
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    ASSERT_EQ(h.revisions.size(), 4u);
    const EWhsCap caps[] = {EWhsCap::None, EWhsCap::Hard, EWhsCap::Soft, EWhsCap::None};
    const int indexes[] = {100, 150, 190, 150};
    const int computed[] = {100, 200, 200, 150};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(h.revisions[i].cap, caps[i]) << i;
        EXPECT_EQ(h.revisions[i].index, indexes[i]) << i;
        EXPECT_EQ(h.revisions[i].computed, computed[i]) << i;
    }
    EXPECT_EQ(h.cap, EWhsCap::None);
    EXPECT_EQ(h.lowHandicapIndex, 150);
}

// The Low Handicap Index is looked for only once 20 scores exist. It is then the lowest index in
// the window, here day 3's three-score index.
TEST(WhsHistory, LowIndexFromTheTwentiethScoreOn) {
    std::vector<CScore> rounds;
    AddDaily(rounds, 2024, 1, 1, std::vector<int>(19, 100));
    CWhsHistory h = ComputeWhsHistory(rounds, {});
    EXPECT_EQ(h.handicapIndex, 100);
    EXPECT_FALSE(h.lowHandicapIndex);
    AddDaily(rounds, 2024, 1, 20, {100});
    h = ComputeWhsHistory(rounds, {});
    EXPECT_EQ(h.handicapIndex, 100);
    EXPECT_EQ(h.lowHandicapIndex, 80); // the index of day 3: 10.0 - 2.0
    EXPECT_EQ(h.cap, EWhsCap::None);
    int used = 0;
    for (const auto& r : h.rounds)
        used += r.used ? 1 : 0;
    // With 20 scores, the eight lowest are averaged, and exactly eight rounds are marked even
    // though all 20 are equal.
    EXPECT_EQ(used, 8);
}

// Rounds after the as-of date are left out, so this is the four-score index: 20.9 - 1.0 = 19.9.
TEST(WhsHistory, AsOfLeavesOutLaterRounds) {
    std::vector<CScore> rounds;
    AddDaily(rounds, 2024, 1, 1, {253, 264, 232, 209, 278, 305});
    const CWhsHistory h = ComputeWhsHistory(rounds, {}, Key(2024, 1, 4));
    EXPECT_EQ(h.handicapIndex, 199);
    EXPECT_EQ(h.scores, 4);
    for (int r : {4, 5}) {
        EXPECT_EQ(h.rounds[static_cast<std::size_t>(r)].reason, EWhsReason::AfterAsOf);
        EXPECT_FALSE(h.rounds[static_cast<std::size_t>(r)].indexAfter);
        EXPECT_FALSE(h.rounds[static_cast<std::size_t>(r)].differential);
    }
    EXPECT_TRUE(h.rounds[3].used); // the lowest of four
    EXPECT_FALSE(h.rounds[2].used);
}

// Five scores use the single lowest; of the two 10.0 scores only the earlier one, round 1, is
// marked.
TEST(WhsHistory, EqualDifferentialsMarkTheEarlierScoreUsed) {
    std::vector<CScore> rounds;
    AddDaily(rounds, 2024, 1, 1, {150, 100, 100, 120, 130});
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    EXPECT_EQ(h.handicapIndex, 100);
    EXPECT_TRUE(h.rounds[1].used);
    EXPECT_FALSE(h.rounds[2].used);
}

TEST(WhsHistory, NineHoleScoresCountOnceThereIsAnIndex) {
    const CourseList courses = {WhsCourse()};
    const std::vector<int> none(9, -1);
    std::vector<CScore> rounds = {WhsRound(2024, 1, 1, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", none}})};
    AddDaily(rounds, 2024, 1, 2, {180, 180, 180});
    rounds.push_back(WhsRound(2024, 1, 5, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", none}}));
    // The two rounds built from holes need the course list for their rating and slope; the daily
    // rounds carry their differentials directly.
    const CWhsHistory h = ComputeWhsHistory(rounds, courses);
    // The day-1 nine-hole round comes before any index exists, so it does not count. The three
    // 18.0 days then give 18.0 - 2.0 = 16.0.
    EXPECT_EQ(h.rounds[0].reason, EWhsReason::NineWithoutIndex);
    EXPECT_EQ(h.rounds[0].holes, 9);
    EXPECT_EQ(h.rounds[3].indexAfter, 160);
    const CWhsRoundResult& nine = h.rounds[4];
    ASSERT_TRUE(nine.Counts());
    EXPECT_EQ(nine.holes, 9);
    EXPECT_EQ(nine.courseHandicap, 9); // 8.0 x 126 / 113 - 0.3 = 8.62
    // Bogeys on a par-36 half stay below every net double bogey limit once each hole has a stroke,
    // so 45 is kept whole.
    EXPECT_EQ(nine.adjustedGross, 45);
    EXPECT_EQ(nine.differential, 179); // 8.3405 + 0.52 x 16.0 + 1.2 = 17.8605
    EXPECT_EQ(nine.indexAfter, 169);   // four scores: 17.9 - 1.0
}

// Values no course has (a damaged file's) keep every number in bounds instead of overflowing.
TEST(WhsHistory, AbsurdValuesStayInBounds) {
    std::vector<CScore> rounds;
    // Rating cycles every two days and slope every three, so the 25 days mix extreme ratings,
    // slopes and PCCs in different combinations.
    for (int d = 1; d <= 25; ++d) {
        CScore r = DifferentialRound(2024, 1, d, 0);
        r.whs.rating = static_cast<std::int16_t>(d % 2 ? 32767 : 1);
        r.whs.slope = static_cast<std::int16_t>(d % 3 ? 1 : 32767);
        r.whs.pcc = static_cast<std::int8_t>(d % 2 ? -128 : 127);
        rounds.push_back(r);
    }
    const CWhsHistory h = ComputeWhsHistory(rounds, {});
    ASSERT_TRUE(h.handicapIndex);
    for (const auto& r : h.rounds) {
        EXPECT_LE(std::abs(r.differential.value_or(0)), kWhsValueLimit);
        EXPECT_LE(std::abs(r.courseHandicap.value_or(0)), kWhsValueLimit);
    }
}
