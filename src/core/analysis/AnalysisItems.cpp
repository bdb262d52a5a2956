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

#include <stdexcept>

namespace ll {

RoundSet OtherYearRounds(const std::vector<CScore>& allRounds, int scope, int currentYear) {
    RoundSet out;
    if (scope != 1 && scope != 2) return out;
    int year = scope == 1 ? currentYear - 1 : currentYear;
    for (const CScore& r : allRounds)
        if (DateKeyYear(r.date) == year) out.push_back(&r);
    return out;
}

std::string AnalysisItemName(int item) {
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
    if (item < 0 || item >= kAnalysisItems) throw std::out_of_range("analysis item");
    return analysis::J(kNames[item]);
}

std::unique_ptr<CAnalysisTable> MakeAnalysisTable(int item, const CAnalysisInput& in) {
    static const CourseList kNoCourses;
    const CourseList& c = in.courses ? *in.courses : kNoCourses;
    const RoundSet& r = in.rounds;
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

} // namespace ll
