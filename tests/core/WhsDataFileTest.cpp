// The "WHS1" chunk: written after "CLB1" only when there is something to keep, read back,
// invisible to a reader of the "V130" layout, and left out (with a notice) when it cannot
// belong to the rounds read.
#include "core/datafile/DataFile.h"
#include "core/datafile/WhsChunk.h"
#include "support/OldFormat.h"
#include "support/WhsFixtures.h"

#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

using Chunks = std::vector<std::pair<std::string, std::string>>;

// The chunks of a file in order, "EOF!" included.
Chunks Split(const std::string& bytes) {
    Chunks chunks;
    std::size_t p = 20;
    while (p + 8 <= bytes.size()) {
        std::uint32_t len = 0;
        for (int i = 3; i >= 0; --i)
            len = len << 8 | static_cast<unsigned char>(bytes[p + 4 + static_cast<std::size_t>(i)]);
        chunks.push_back({bytes.substr(p, 4), bytes.substr(p + 8, len)});
        p += 8 + len;
    }
    return chunks;
}

std::string Join(const std::string& header, const Chunks& chunks) {
    CWriteStream out;
    out.Bytes(header.data(), 20);
    for (const auto& [tag, body] : chunks)
        Chunk(out, tag.c_str(), body);
    return out.Take();
}

std::vector<std::string> Tags(const Chunks& chunks) {
    std::vector<std::string> tags;
    for (const auto& c : chunks)
        tags.push_back(c.first);
    return tags;
}

// Two courses named "Ｔ" with their own values, one course without any, three rounds of which
// two carry values of their own.
CGolfDoc WhsDoc() {
    CGolfDoc doc;
    doc.Reset(false);
    CCourse second = WhsCourse();
    second.slopes[0].slope = 140;
    second.nineRates.clear();
    second.halves[0].strokeIndex = {};
    second.halves[1].name = S("ＯＵＴ"); // the same half name twice
    second.halves[1].strokeIndex = kEastIndex;
    CCourse plain = DefaultCourse(S("Ｐ"));
    doc.courses = {WhsCourse(), plain, second};
    for (int d : {1, 2, 3})
        doc.rounds.push_back(WhsRound(2024, 4, d, {{"ＯＵＴ", OverPar(1)}, {"ＩＮ", OverPar(2)}}));
    doc.rounds[0].whs = {CScoreWhs::kNotCounted, 15, 712, 131};
    doc.rounds[2].whs.pcc = -10;
    return doc;
}

CGolfDoc WithoutWhs(CGolfDoc doc) {
    for (auto& c : doc.courses) {
        c.slopes.clear();
        c.nineRates.clear();
        for (auto& h : c.halves)
            h.strokeIndex = {};
    }
    for (auto& r : doc.rounds)
        r.whs = {};
    return doc;
}

CGolfDoc Load(const std::string& bytes, CLoadResult* result = nullptr) {
    CGolfDoc doc;
    doc.Reset(false);
    CLoadResult r = LoadDocument(doc, bytes, false);
    EXPECT_TRUE(r.ok());
    if (result) *result = r;
    return doc;
}

} // namespace

TEST(WhsDataFile, WrittenAfterClubsReadBackAndInvisibleToTheOlderLayout) {
    const CGolfDoc doc = WhsDoc();
    const std::string bytes = StoreDocument(doc);
    const Chunks chunks = Split(bytes);
    EXPECT_EQ(Tags(chunks), (std::vector<std::string>{"FGL1", "JGA1", "SCR1", "CRS1", "MEM1",
                                                      "CLB1", "WHS1", "EOF!"}));
    EXPECT_EQ(bytes.substr(16, 4), "V130");
    // Layout 1, then the course count: every course, also the one without values.
    EXPECT_EQ(chunks[6].second.substr(0, 6), std::string("\x01\x00\x00\x00\x03\x00", 6));

    CLoadResult r;
    const CGolfDoc back = Load(bytes, &r);
    EXPECT_TRUE(r.notices.empty());
    EXPECT_EQ(back.courses, doc.courses); // each "Ｔ" and each "ＯＵＴ" its own values
    EXPECT_EQ(back.rounds, doc.rounds);
    EXPECT_EQ(StoreDocument(back), bytes);

    // What a reader of the "V130" layout sees: the file of the same document without the
    // values, with one more chunk to skip by its length.
    const std::string plain = StoreDocument(WithoutWhs(doc));
    Chunks expected = Split(plain);
    EXPECT_EQ(Tags(expected),
              (std::vector<std::string>{"FGL1", "JGA1", "SCR1", "CRS1", "MEM1", "CLB1", "EOF!"}));
    expected.insert(expected.end() - 1, chunks[6]);
    EXPECT_EQ(Join(bytes, expected), bytes);

    // Any one value is enough to write the chunk.
    CGolfDoc one = WithoutWhs(doc);
    one.courses[1].halves[0].strokeIndex[8] = 18;
    EXPECT_EQ(Tags(Split(StoreDocument(one))).size(), 8u);
    EXPECT_EQ(Load(StoreDocument(one)).courses, one.courses);
    one = WithoutWhs(doc);
    one.rounds[1].whs.slope = 120;
    EXPECT_EQ(Load(StoreDocument(one)).rounds, one.rounds);
}

TEST(WhsDataFile, ReadInAnyChunkOrder) {
    const CGolfDoc doc = WhsDoc();
    const std::string bytes = StoreDocument(doc);
    Chunks chunks = Split(bytes);
    std::rotate(chunks.begin(), chunks.begin() + 6, chunks.begin() + 7); // WHS1 first
    const CGolfDoc back = Load(Join(bytes, chunks));
    EXPECT_EQ(back.courses, doc.courses);
    EXPECT_EQ(back.rounds, doc.rounds);
}

TEST(WhsDataFile, LeftOutWithANoticeWhenItCannotBelongToTheRounds) {
    const CGolfDoc doc = WhsDoc();
    const std::string bytes = StoreDocument(doc);
    const Chunks chunks = Split(bytes);
    const std::string& body = chunks[6].second;

    auto withBody = [&](const std::string& b) {
        Chunks c = chunks;
        c[6].second = b;
        return Join(bytes, c);
    };
    // The round part of the body: element count 3, then 6 bytes a round.
    const std::size_t roundPart = body.size() - 2 - 3 * 6;
    std::string twoRounds =
        body.substr(0, roundPart) + std::string("\x02\x00", 2) + body.substr(roundPart + 2, 2 * 6);
    std::string absurd = body.substr(0, roundPart) + std::string("\xff\xff\xff\xff\xff\x7f", 6);
    std::string otherLayout = body;
    otherLayout[0] = 2;

    struct {
        const char* what;
        std::string body;
        CLoadNotice notice;
    } const cases[] = {
        {"two rounds for three", twoRounds, {ELoadNotice::WhsRoundCount, 2, 3}},
        {"cut short", body.substr(0, body.size() - 3), {ELoadNotice::WhsDamaged}},
        {"two billion rounds", absurd, {ELoadNotice::WhsDamaged}},
        {"layout 2", otherLayout, {ELoadNotice::WhsOtherLayout}},
    };
    const CGolfDoc plain = WithoutWhs(doc);
    for (const auto& c : cases) {
        CLoadResult r;
        const CGolfDoc back = Load(withBody(c.body), &r);
        ASSERT_EQ(r.notices.size(), 1u) << c.what;
        EXPECT_EQ(r.notices[0], c.notice) << c.what;
        // Everything else is read; the chunk is left out as a whole.
        EXPECT_EQ(back.rounds, plain.rounds) << c.what;
        EXPECT_EQ(back.courses, plain.courses) << c.what;
    }
    EXPECT_EQ(
        LoadNoticeMessage({ELoadNotice::WhsRoundCount, 2, 3}, "/home/a/スコア.lld"),
        "/home/a/スコア.lld のWHSデータ（2ラウンド分）はスコアデータ（3ラウンド）と数が合わない"
        "ため、読み込みませんでした。");
    for (auto n : {ELoadNotice::WhsDamaged, ELoadNotice::WhsOtherLayout})
        EXPECT_EQ(LoadNoticeMessage({n}, "x.lld").rfind("x.lld ", 0), 0u);
}

TEST(WhsDataFile, AppendSkipsTheAppendedFilesValues) {
    CGolfDoc doc = WhsDoc();
    const CGolfDoc before = doc;
    CGolfDoc other = WhsDoc();
    other.courses[0].slopes[0].slope = 99;
    for (auto& r : other.rounds)
        r.whs = {CScoreWhs::kNotCounted, 5, 700, 100};
    const CLoadResult r = LoadDocument(doc, StoreDocument(other), true);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.notices.empty());
    ASSERT_EQ(doc.rounds.size(), 6u);
    EXPECT_EQ(doc.courses[0].slopes, before.courses[0].slopes);
    for (int i : r.insertedAt)
        EXPECT_TRUE(doc.rounds[static_cast<std::size_t>(i)].whs.IsDefault()) << i;
}
