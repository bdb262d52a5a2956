// The texts of the head-to-head dialog, in one table (CP932 bytes).
#pragma once

#include <initializer_list>
#include <string>

namespace ll {

enum class EMatchText {
    StatusAll, // "%d件のﾃﾞｰﾀがあります。"
    StatusChecked, // "ﾁｪｯｸのついた %d件のﾃﾞｰﾀが対象となります。（全 %d件）"
    PointsTotal, // "ﾎﾟｲﾝﾄ累計：%s"
    PointsNone,  // "ﾎﾟｲﾝﾄ累計：なし"
    None,        // "なし"
    Average,     // "■平均■"
    Together,    // "同伴"
    OtherGroup,  // "他組"
    Summary, // "ﾗｳﾝﾄﾞ数：%d （%d勝%d敗%d分）   ﾊﾝﾃﾞ戦：%d （%d勝%d敗%d分）   ﾎﾟｲﾝﾄ：%s"
    WinRate, // "%d%%"
    Unknown, // "*"
    Count
};

const std::string& MatchText(EMatchText id);

// The text with each "%d" or "%s" replaced by the next argument (already text) and "%%" by
// "%".
std::string FormatMatchText(EMatchText id, std::initializer_list<std::string> args);

} // namespace ll
