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

namespace {

// A strict RFC 4180 reader: records of fields, "," between fields, CR LF between records,
// quoted fields with doubled quotes. Anything else fails the test.
std::vector<std::vector<std::string>> ReadRfc4180(std::string_view s) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '"') {
            ++i;
            for (;;) {
                if (i >= s.size()) {
                    ADD_FAILURE() << "unterminated quoted field";
                    return rows;
                }
                if (s[i] == '"') {
                    if (i + 1 < s.size() && s[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += s[i++];
            }
        } else {
            while (i < s.size() && s[i] != ',' && s[i] != '\r' && s[i] != '\n') {
                if (s[i] == '"') ADD_FAILURE() << "quote inside an unquoted field";
                field += s[i++];
            }
        }
        row.push_back(std::move(field));
        field.clear();
        if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
        }
        if (s.substr(i, 2) != "\r\n") {
            ADD_FAILURE() << "record not ended by CR LF at byte " << i;
            return rows;
        }
        i += 2;
        rows.push_back(std::move(row));
        row.clear();
    }
    return rows;
}

} // namespace

// The spreadsheet form: the same columns and checked rows as the classic file, UTF-8 with a
// byte-order mark, and every text (comma, quote and line break included) reads back intact.
TEST(CsvExport, SpreadsheetFormReadsBackIntact) {
    CGolfDoc doc = ExportDoc();
    doc.rounds[0].comment = "=1+2";
    doc.rounds[1].matches[2] = {S("友人"), S("-伊藤"), {-1, -1, -1}, 90, kNoHandicap, -5};
    CRoundList list;
    list.Fill(doc, 1); // round 2 stays unchecked
    const std::vector<int> order{kColNo,
                                 kColDate,
                                 kColCourse,
                                 kColComment,
                                 kColMember1Name + 3,
                                 kColMember1Name + 6,
                                 kColMember1Score + 6,
                                 kColPlayfee,
                                 kColBet,
                                 kColDiary};
    const std::string csv = CsvExport(doc, list, order, ECsvFormat::Spreadsheet);
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    const auto rows = ReadRfc4180(std::string_view(csv).substr(3));
    using Row = std::vector<std::string>;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (Row{"日付", "コース", "コメント", "同伴者２名前", "同伴者３名前",
                            "同伴者３スコア", "プレイ代", "ポイント", "日記"}));
    EXPECT_EQ(rows[1],
              (Row{"2011-10-01", "ABC", "'=1+2", "*", "*", "*", "5000", "*", "日記のみ\r\n2行目"}));
    EXPECT_EQ(rows[2], (Row{"2012-05-03", "東コース, 別館", "He said \"OK\"", "佐藤, 次郎",
                            "'-伊藤", "90", "12000", "195", "一行目は\"晴れ\", 続き\r\n二行目"}));
}
