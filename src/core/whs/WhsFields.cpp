/*
 * Turns the WHS enum values into the dialog's Japanese messages and checks typed values against
 * the ranges in the header. Ratings and PCC travel as tenths: the parsers trim the text, read
 * digits into tenths, then apply sign and range. The Check functions return the first refused
 * field as a CWhsFieldError, which WhsFieldMessage turns into the warning naming it; a zero slope
 * and a -1 round rating count as not entered and pass.
 */
#include "core/whs/WhsFields.h"

#include <set>

namespace ll {
namespace {

// Only spaces and tabs are stripped, at both ends; other whitespace makes the parse fail.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

// Digits with at most one decimal digit after a point, as tenths; sign handled by the caller.
std::optional<int> UnsignedTenths(std::string_view t) {
    // Each character is a digit or the first point: "12.5" gives 12*10+5 = 125, "12" gives 120,
    // ".5" gives 5; a second point, a second decimal or a fifth whole digit refuses the text,
    // which keeps the value far from int overflow.
    int whole = 0, tenth = 0, digits = 0, decimals = 0;
    bool point = false;
    for (char ch : t) {
        if (ch == '.' && !point) {
            point = true;
            continue;
        }
        if (ch < '0' || ch > '9') return std::nullopt;
        if (point) {
            if (++decimals > 1) return std::nullopt;
            tenth = ch - '0';
        } else {
            if (++digits > 4) return std::nullopt;
            whole = whole * 10 + (ch - '0');
        }
    }
    // An empty text or a lone point has no digit and is refused.
    if (digits == 0 && decimals == 0) return std::nullopt;
    return whole * 10 + tenth;
}

// A leading "+" or "-" and the unsigned rest; sign -1 for "-", +1 otherwise, 0 for none.
std::optional<int> SignedTenths(std::string_view t, int& sign) {
    t = Trim(t);
    sign = 0;
    // Only one sign is taken; "+-1" leaves "-1", which the digit reader refuses.
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        sign = t.front() == '-' ? -1 : 1;
        t.remove_prefix(1);
    }
    return UnsignedTenths(t);
}

} // namespace

std::string_view WhsReasonText(EWhsReason reason) {
    switch (reason) {
    case EWhsReason::None:
        return "";
    case EWhsReason::NotCounted:
        return "ハンディキャップに使わないラウンドです。";
    case EWhsReason::AfterAsOf:
        return "基準日より後のラウンドです。";
    case EWhsReason::NoScore:
        return "スコアが入力されていません。";
    case EWhsReason::FewerThanNine:
        return "9ホールに満たないラウンドは使えません。";
    case EWhsReason::NineNotOneHalf:
        return "9ホールのスコアは1つのハーフの全ホールが必要です。";
    case EWhsReason::TenToSeventeen:
        return "10～17ホールのラウンドは使えません。";
    case EWhsReason::PairIncomplete:
        return "18ホールに使う2つのハーフ（JGAの前半・後半）のスコアがそろっていません。";
    case EWhsReason::NineWithoutIndex:
        return "9ホールのスコアはハンディキャップ インデックスができてから使えます。";
    case EWhsReason::NoPar:
        return "パーが入力されていないホールがあります。";
    case EWhsReason::NoRating:
        return "コースレートがありません。";
    case EWhsReason::NoSlope:
        return "スロープレーティングがありません。";
    case EWhsReason::NoStrokeIndex:
        return "ストロークインデックスがないため、ネットダブルボギーの上限が決まりません。";
    }
    return "";
}

std::string_view WhsTeeStatusText(EWhsTeeStatus status) {
    switch (status) {
    case EWhsTeeStatus::Ok:
        return "";
    case EWhsTeeStatus::NoCourse:
        return "コースが登録されていません。";
    case EWhsTeeStatus::NoGreen:
        return "グリーンが登録されていません。";
    case EWhsTeeStatus::NoTee:
        return "ティーグラウンドが登録されていません。";
    case EWhsTeeStatus::NoHalf:
        return "ハーフが登録されていません。";
    case EWhsTeeStatus::HalfCount:
        return "ハーフは1つ（9ホール）か2つ（18ホール）を選択して下さい。";
    case EWhsTeeStatus::SameHalves:
        return "違うコースを選択して下さい。";
    case EWhsTeeStatus::NoRating:
        return "コースレートがありません。";
    case EWhsTeeStatus::NoSlope:
        return "スロープレーティングがありません。";
    case EWhsTeeStatus::NoPar:
        return "パーが入力されていないホールがあります。";
    }
    return "";
}

std::string_view WhsCapKey(EWhsCap cap) {
    switch (cap) {
    case EWhsCap::Soft:
        return "soft";
    case EWhsCap::Hard:
        return "hard";
    case EWhsCap::None:
        break;
    }
    // None and any value outside the enumerators share the "none" key.
    return "none";
}

std::string WhsFieldMessage(const CWhsFieldError& e) {
    switch (e.field) {
    case EWhsField::None:
        return {};
    case EWhsField::Rating:
        return e.holes == 9 ? "コースレート（9ホール）は25.0～45.0の範囲で入力して下さい。"
                            : "コースレートは50.0～90.0の範囲で入力して下さい。";
    case EWhsField::Slope:
        return "スロープレーティングは55～155の範囲で入力して下さい。";
    case EWhsField::StrokeIndex:
        // hole is zero-based in the error, so the warning shows 1 for the first hole.
        return "ストロークインデックス（" + std::to_string(e.hole + 1) +
               "番目のホール）は1～18の数字を重ならないように入力して下さい。";
    case EWhsField::Pcc:
        return "PCCは-1.0～+3.0の範囲で入力して下さい。";
    }
    return {};
}

bool WhsRatingInRange(int tenths, int holes) {
    return holes == 9 ? tenths >= kWhsRating9Min && tenths <= kWhsRating9Max
                      : tenths >= kWhsRatingMin && tenths <= kWhsRatingMax;
}

bool WhsSlopeInRange(int slope) {
    return slope >= kWhsSlopeMin && slope <= kWhsSlopeMax;
}

bool WhsPccInRange(int tenths) {
    return tenths >= kWhsPccMin && tenths <= kWhsPccMax;
}

CWhsFieldError CheckCourseSlope(const CCourseSlope& slope) {
    // Zero means not entered and passes; any other value must be within 55..155.
    if (slope.slope != 0 && !WhsSlopeInRange(slope.slope)) return {EWhsField::Slope};
    return {};
}

CWhsFieldError CheckCourseNineRate(const CCourseNineRate& rate) {
    // Unlike the slope, the nine-hole rating has no not-entered value: 0 or -1 lies outside
    // 250..450 and is refused.
    if (!WhsRatingInRange(rate.rating, 9)) return {EWhsField::Rating, 9};
    if (rate.slope != 0 && !WhsSlopeInRange(rate.slope)) return {EWhsField::Slope, 9};
    return {};
}

CWhsFieldError CheckStrokeIndexes(const std::array<std::int8_t, 9>& strokeIndex) {
    std::set<int> seen;
    for (int i = 0; i < 9; ++i) {
        const int v = strokeIndex[static_cast<std::size_t>(i)];
        if (v == 0) continue;
        // The first refused hole wins; a repeated value is charged to its second place, so {3, 0,
        // 3, ...} names hole 2, shown as the third.
        if (v < 1 || v > 18 || !seen.insert(v).second) return {EWhsField::StrokeIndex, 18, i};
    }
    return {};
}

CWhsFieldError CheckRoundWhs(const CScoreWhs& whs, int holes) {
    // -1 means take the course's rating; otherwise the range follows holes, 250..450 for 9 and
    // 500..900 for any other count.
    if (whs.rating != -1 && !WhsRatingInRange(whs.rating, holes)) return {EWhsField::Rating, holes};
    if (whs.slope != 0 && !WhsSlopeInRange(whs.slope)) return {EWhsField::Slope, holes};
    // PCC is always checked; 0 lies within -10..30.
    if (!WhsPccInRange(whs.pcc)) return {EWhsField::Pcc, holes};
    return {};
}

std::string WhsIndexText(std::optional<int> tenths) {
    if (!tenths) return {};
    // A negative value is a plus index and is shown with "+": -15 gives a = 15, so "+1.5".
    const int a = *tenths < 0 ? -*tenths : *tenths;
    return (*tenths < 0 ? "+" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

std::optional<int> ParseWhsIndex(std::string_view text) {
    int sign = 0;
    std::optional<int> v = SignedTenths(text, sign);
    // Either sign makes the value negative, the plus-index form: "+1.5" and "-1.5" both give -15,
    // "1.5" gives 15; the magnitude is checked against kWhsMaxIndex before the sign is applied.
    if (!v || *v > kWhsMaxIndex) return std::nullopt;
    return sign != 0 ? -*v : *v;
}

std::optional<int> ParseWhsPcc(std::string_view text) {
    int sign = 0;
    std::optional<int> v = SignedTenths(text, sign);
    if (!v) return std::nullopt;
    // Unlike the index, "+" keeps the value positive: "-0.5" gives -5, "+1" gives 10, and "3.5"
    // gives 35, which fails the -10..30 range.
    const int tenths = sign < 0 ? -*v : *v;
    if (!WhsPccInRange(tenths)) return std::nullopt;
    return tenths;
}

std::optional<int> ParseWhsSlope(std::string_view text) {
    text = Trim(text);
    // More than three characters cannot be in 55..155, so a leading zero such as "0155" is refused
    // too.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    if (!WhsSlopeInRange(v)) return std::nullopt;
    return v;
}

} // namespace ll
