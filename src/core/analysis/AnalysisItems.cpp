/*
 * Maps each analysis item number 0 to 21 to the pieces of its page: the chooser text, a title and
 * a picture file name built from that text, the note above the table, and the table and graph
 * objects that compute the page. The name array, the note switch and the two factory switches all
 * use the same item number, so an item added to one must be added to the others and to
 * kAnalysisItems. Names are stored as UTF-8 literals and converted to CP932 by analysis::J on
 * every call, so titles and picture names are processed as CP932 bytes. OtherYearRounds collects
 * the comparison year's rounds for scopes 1 and 2.
 */
#include "core/analysis/AnalysisItems.h"

#include "core/analysis/AnalysisFormat.h"
#include "core/analysis/DataBogeyKeep.h"
#include "core/analysis/DataBogeyOn.h"
#include "core/analysis/DataBunker.h"
#include "core/analysis/DataFGolf.h"
#include "core/analysis/DataFairway.h"
#include "core/analysis/DataHalf.h"
#include "core/analysis/DataHole.h"
#include "core/analysis/DataJga.h"
#include "core/analysis/DataOB.h"
#include "core/analysis/DataOverall.h"
#include "core/analysis/DataParKeep.h"
#include "core/analysis/DataParOn.h"
#include "core/analysis/DataPenalty.h"
#include "core/analysis/DataPeriod.h"
#include "core/analysis/DataPutt.h"
#include "core/analysis/DataRecovery.h"
#include "core/analysis/DataSandSave.h"
#include "core/analysis/DataScore.h"
#include "core/analysis/DataSeason.h"
#include "core/analysis/DataShot.h"
#include "core/analysis/DataWeather.h"
#include "core/analysis/DataYard.h"
#include "core/analysis/GraphBogeyKeep.h"
#include "core/analysis/GraphBogeyOn.h"
#include "core/analysis/GraphBunker.h"
#include "core/analysis/GraphFGolf.h"
#include "core/analysis/GraphFairway.h"
#include "core/analysis/GraphHalf.h"
#include "core/analysis/GraphHole.h"
#include "core/analysis/GraphJga.h"
#include "core/analysis/GraphOB.h"
#include "core/analysis/GraphOverall.h"
#include "core/analysis/GraphParKeep.h"
#include "core/analysis/GraphParOn.h"
#include "core/analysis/GraphPenalty.h"
#include "core/analysis/GraphPeriod.h"
#include "core/analysis/GraphPutt.h"
#include "core/analysis/GraphRecovery.h"
#include "core/analysis/GraphSandSave.h"
#include "core/analysis/GraphScore.h"
#include "core/analysis/GraphSeason.h"
#include "core/analysis/GraphShot.h"
#include "core/analysis/GraphWeather.h"
#include "core/analysis/GraphYard.h"

#include <stdexcept>
#include <string_view>

namespace ll {

// The result holds pointers into allRounds in that vector's order, so it is valid only while
// allRounds is neither destroyed nor reallocated.
RoundSet OtherYearRounds(const std::vector<CScore>& allRounds, int scope, int currentYear) {
    RoundSet out;
    if (scope != 1 && scope != 2) return out;
    // For current year Y, scope 1 compares against Y − 1 and scope 2 against Y itself.
    int year = scope == 1 ? currentYear - 1 : currentYear;
    for (const CScore& r : allRounds)
        if (DateKeyYear(r.date) == year) out.push_back(&r);
    return out;
}

std::string AnalysisItemName(int item) {
    // Entries are in item order. The explanation that some entries carry starts with a full-width
    // space and bracket, and AnalysisItemTitle cuts the name there.
    static const char* const kNames[kAnalysisItems] = {
        "総合成績の推移",
        "スコアの推移",
        "ハーフの推移",
        "パット数の推移",
        "ショット数の推移",
        "ＯＢ数の推移",
        "ペナルティー数の推移",
        "バンカー数の推移",
        "パーキープ率の推移　（パーかそれより良いスコアを獲得する）",
        "パーオン率の推移　（ＰＡＲ－２打以内でグリーンに乗る。パー５での２オンなどを含む）",
        "ボギーキープ率の推移　（ボギーかそれより良いスコアを獲得する。ダボを叩かない）",
        "ボギーオン率の推移　（ＰＡＲ－１打以内でグリーンに乗る）",
        "リカバリー率の推移　（パーオンしなかった時に、パーかそれより良いスコアを獲得する）",
        "フェアウェイキープ率の推移　（ティーショットがフェアウェイを捉える。パー３を除く）",
        "サンドセーブ率の推移　（グリーンサイドのバンカーから、２打以内でカップインする）",
        "ＪＧＡディファレンシャルの推移",
        "ＦＧＯＬＦディファレンシャルの推移",
        "ホール毎の詳細",
        "距離による分析",
        "天候による分析",
        "季節による分析",
        "３ホール区切りによる分析",
    };
    // The check comes before indexing, so an invalid item throws instead of reading outside the
    // array.
    if (item < 0 || item >= kAnalysisItems) throw std::out_of_range("analysis item");
    return analysis::J(kNames[item]);
}

std::string AnalysisItemTitle(int item) {
    std::string name = AnalysisItemName(item);
    // The search text is converted to CP932 as well, so both sides use one encoding. The name is
    // cut at the first match, and a name without an explanation comes back whole.
    const std::size_t cut = name.find(analysis::J("　（"));
    if (cut != std::string::npos) name.erase(cut);
    return name;
}

std::string AnalysisPictureName(int item, const std::string& course) {
    std::string name = AnalysisItemTitle(item);
    // A single space separates the title from the course; an empty course adds nothing, not even
    // the space.
    if (!course.empty()) name += " " + course;
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        // These are the CP932 lead-byte ranges. A trail byte can lie in the ASCII range, for
        // example 0x5C (backslash), so the pair is copied unchanged rather than tested against the
        // forbidden characters.
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        // A lead byte at the very end has no partner and falls through to the single-byte tests,
        // which keep it because it is above 0x20 and not in the reserved set.
        if (lead && i + 1 < name.size()) { // a two-byte character, whatever its second byte
            out += name.substr(i, 2);
            ++i;
        } else if (b < 0x20 ||
                   std::string_view("/\\:*?\"<>|").find(name[i]) != std::string_view::npos) {
            // Each control byte or reserved character becomes exactly one underscore, so the name
            // keeps its length.
            out += '_';
        } else {
            // Other bytes, including single-byte katakana, are copied as they are.
            out += name[i];
        }
    }
    return out;
}

std::string AnalysisTableNote(int item) {
    // The check comes before the switch, so an invalid item throws instead of returning the empty
    // note that valid items without a note get.
    if (item < 0 || item >= kAnalysisItems) throw std::out_of_range("analysis item");
    switch (item) {
    // Items 1 and 4 share the Par72 note, item 2 has the Par36 note, and items 3, 5, 6 and 7 have
    // the 18-hole note. Every other valid item returns an empty string.
    case 1:
    case 4:
        return analysis::J("Par72で換算してあります。");
    case 2:
        return analysis::J("Par36で換算してあります。");
    case 3:
    case 5:
    case 6:
    case 7:
        return analysis::J("18ﾎｰﾙで換算してあります。");
    default:
        return {};
    }
}

std::string AnalysisCountMessage(int listRows, int setRounds) {
    // Equal counts mean every row of the list is in the set, which gives the one-number message.
    // Otherwise the set count comes first: 5 checked of 12 gives "ﾁｪｯｸのついた 5件のﾃﾞｰﾀが対象(全 12件)".
    if (listRows == setRounds) return analysis::JFmt("%d件のﾃﾞｰﾀがあります。", listRows);
    return analysis::JFmt("ﾁｪｯｸのついた %d件のﾃﾞｰﾀが対象(全 %d件)", setRounds, listRows);
}

std::unique_ptr<CAnalysisTable> MakeAnalysisTable(int item, const CAnalysisInput& in) {
    // Without a course dictionary the tables get an empty list. It is static, so the reference
    // passed on outlives this call.
    static const CourseList kNoCourses;
    const CourseList& c = in.courses ? *in.courses : kNoCourses;
    const RoundSet& r = in.rounds;
    // Each table constructor gets only what it uses. Items 2 and 18 to 21 get the rounds alone,
    // item 0 also gets the scope and the date order, and item 17 gets the chosen hole-detail
    // course.
    switch (item) {
    case 0:
        return std::make_unique<CDataOverall>(r, in.scope, in.dateDir);
    case 1:
        return std::make_unique<CDataScore>(r, c);
    case 2:
        return std::make_unique<CDataHalf>(r);
    case 3:
        return std::make_unique<CDataPutt>(r, c);
    case 4:
        return std::make_unique<CDataShot>(r, c);
    case 5:
        return std::make_unique<CDataOB>(r, c);
    case 6:
        return std::make_unique<CDataPenalty>(r, c);
    case 7:
        return std::make_unique<CDataBunker>(r, c);
    case 8:
        return std::make_unique<CDataParKeep>(r, c);
    case 9:
        return std::make_unique<CDataParOn>(r, c);
    case 10:
        return std::make_unique<CDataBogeyKeep>(r, c);
    case 11:
        return std::make_unique<CDataBogeyOn>(r, c);
    case 12:
        return std::make_unique<CDataRecovery>(r, c);
    case 13:
        return std::make_unique<CDataFairway>(r, c);
    case 14:
        return std::make_unique<CDataSandSave>(r, c);
    case 15:
        return std::make_unique<CDataJga>(r, c);
    case 16:
        return std::make_unique<CDataFGolf>(r, c);
    case 17:
        return std::make_unique<CDataHole>(r, c, in.holeCourse);
    case 18:
        return std::make_unique<CDataYard>(r);
    case 19:
        return std::make_unique<CDataWeather>(r);
    case 20:
        return std::make_unique<CDataSeason>(r);
    case 21:
        return std::make_unique<CDataPeriod>(r);
    default:
        throw std::out_of_range("analysis item");
    }
}

CGraphData MakeAnalysisGraph(int item, const CAnalysisInput& in, int width, int height) {
    // Unlike the tables, every graph receives the whole input together with the page size, and the
    // built graph data is returned by value.
    switch (item) {
    case 0:
        return CGraphOverall(in, width, height).Take();
    case 1:
        return CGraphScore(in, width, height).Take();
    case 2:
        return CGraphHalf(in, width, height).Take();
    case 3:
        return CGraphPutt(in, width, height).Take();
    case 4:
        return CGraphShot(in, width, height).Take();
    case 5:
        return CGraphOB(in, width, height).Take();
    case 6:
        return CGraphPenalty(in, width, height).Take();
    case 7:
        return CGraphBunker(in, width, height).Take();
    case 8:
        return CGraphParKeep(in, width, height).Take();
    case 9:
        return CGraphParOn(in, width, height).Take();
    case 10:
        return CGraphBogeyKeep(in, width, height).Take();
    case 11:
        return CGraphBogeyOn(in, width, height).Take();
    case 12:
        return CGraphRecovery(in, width, height).Take();
    case 13:
        return CGraphFairway(in, width, height).Take();
    case 14:
        return CGraphSandSave(in, width, height).Take();
    case 15:
        return CGraphJga(in, width, height).Take();
    case 16:
        return CGraphFGolf(in, width, height).Take();
    case 17:
        return CGraphHole(in, width, height).Take();
    case 18:
        return CGraphYard(in, width, height).Take();
    case 19:
        return CGraphWeather(in, width, height).Take();
    case 20:
        return CGraphSeason(in, width, height).Take();
    case 21:
        return CGraphPeriod(in, width, height).Take();
    // The graph side keeps the same item range as MakeAnalysisTable: anything outside 0..21
    // throws.
    default:
        throw std::out_of_range("analysis item");
    }
}

} // namespace ll
