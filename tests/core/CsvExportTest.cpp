#include "core/roundlist/CsvExport.h"
#include "support/ExportDoc.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace ll;
using namespace ll::test;

namespace {

std::string ReadAll(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

// A comma, a quote or a line break inside a field is quoted; every other field is written as
// it is, with ", " between fields and LF at the end of the line.
TEST(CsvExport, BytesOfTheCheckedLines) {
    CGolfDoc doc = ExportDoc();
    CRoundList list;
    list.Fill(doc, 0);
    list.SortListByDate(doc, {kColDate}, 1);
    list.lines[0].checked = false; // 2012-06-10
    std::vector<int> order(kDefaultColumnOrder.begin(), kDefaultColumnOrder.end());
    order.push_back(kColDiary);
    order.push_back(kColComment);
    EXPECT_EQ(CsvExport(doc, list, order),
              ReadAll(std::string(LL_TEST_DATA_DIR) + "/roundlist/export.csv"));
}

TEST(CsvExport, FieldRulesAndEmptyFile) {
    CGolfDoc doc = ExportDoc();
    EXPECT_EQ(CsvFieldText(doc.rounds[0], kColPlayfee), "5000");
    EXPECT_EQ(CsvFieldText(doc.rounds[2], kColPlayfee), "*");
    EXPECT_EQ(CsvFieldText(doc.rounds[1], kColBet), "200");
    EXPECT_EQ(CsvFieldText(doc.rounds[0], kColBet), "*");
    EXPECT_EQ(CsvFieldText(doc.rounds[0], kColDiary), S("日記のみ\r"));

    CRoundList list;
    list.Fill(doc, 0);
    list.SetChecks(false);
    EXPECT_EQ(CsvExport(doc, list, {kColNo, kColTotalScore, kColCourse}),
              S("合計スコア, コース\n"));

    std::string dir = std::filesystem::temp_directory_path() / "no-such-dir-for-csv";
    EXPECT_EQ(WriteCsvFile(dir + "/x.csv", doc, list, {kColDate}), ECsvStatus::CannotOpen);
}
