// Writes the fuzz seed files when LL_WRITE_SEEDS names a folder (run by hand after a format
// change); otherwise checks that the committed seeds still load.
#include "core/datafile/DataFile.h"
#include "support/Builders.h"
#include "support/OldFormat.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace ll;
using namespace ll::test;

namespace {

// Each seed is a file name with its bytes: an empty document, one round with a companion, bunkers
// and a club value, the same round with WHS values, and that round twice under each older format
// tag.
std::vector<std::pair<std::string, std::string>> Seeds() {
    CScoreHalf a = MakeHalf("ＯＵＴコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(5), Nine(2));
    CScoreHalf b = MakeHalf("ＩＮコース", {4, 4, 3, 5, 4, 4, 3, 5, 4}, Nine(6), Nine(1));
    a.bunker = {0, 1, 2, -1, 0, 0, 0, 0, 0};
    CScore r = MakeRound(2020, 6, 1, "テスト", {a, b});
    // The fields in order are group, name, half scores, total, handicap and points.
    r.matches[0] = {S("友人"), S("山田"), {44, 46, -1}, 90, 10, 500};
    r.clubUtility = "U4";
    CGolfDoc doc;
    // AddRoundToDictionaries fills doc.courses and doc.members, which the old-format files below
    // reuse.
    doc.AddRoundToDictionaries(r);
    doc.InsertRoundByDate(r);
    std::vector<std::pair<std::string, std::string>> out;
    out.push_back({"empty.lld", StoreDocument(CGolfDoc())});
    out.push_back({"one-round.lld", StoreDocument(doc)});
    // The same with World Handicap System values: the "WHS1" chunk.
    CGolfDoc whs = doc;
    // The WHS entries are keyed by the first course's first green, its halves and its first tee
    // name.
    CCourse& c = whs.courses[0];
    c.slopes.push_back({c.greens[0].name, c.halves[0].name, c.halves[1].name, c.tees[0].name, 131});
    c.nineRates.push_back({c.greens[0].name, c.halves[0].name, c.tees[0].name, 357, 126});
    c.halves[0].strokeIndex = {7, 3, 17, 1, 11, 5, 15, 9, 13};
    whs.rounds[0].whs = {CScoreWhs::kNotCounted, 10, 715, 128};
    out.push_back({"whs.lld", StoreDocument(whs)});
    for (const char* tag : {"V100", "V105", "V111", "V122"}) {
        COldFile f;
        f.tag = tag;
        f.rounds = {r, r};
        f.courses = doc.courses;
        f.members = doc.members;
        out.push_back({std::string(tag) + ".lld", BuildOldFile(f)});
    }
    return out;
}

} // namespace

TEST(FuzzSeeds, LoadOrAreWritten) {
    const char* target = std::getenv("LL_WRITE_SEEDS");
    for (auto& [name, bytes] : Seeds()) {
        if (target) {
            // The bytes go out unchanged in binary mode, and continue skips the load check for
            // this seed.
            std::ofstream(std::filesystem::path(target) / name, std::ios::binary) << bytes;
            continue;
        }
        CGolfDoc doc;
        EXPECT_TRUE(LoadDocument(doc, bytes, false).ok()) << name;
    }
}
