// Messages of the selection (UTF-8).
#pragma once

#include <string_view>

namespace ll {

// After a selection, with the count in front: "%d 件のデータが見つかりました。" (information).
inline constexpr std::string_view kSelectFound = " 件のデータが見つかりました。";
// After a selection that found nothing (information).
inline constexpr std::string_view kSelectNotFound = "データが見つかりませんでした。";

} // namespace ll
