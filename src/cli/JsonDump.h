// The whole document as JSON (UTF-8), every field under its own name.
#pragma once

#include "core/datafile/GolfDoc.h"

#include <nlohmann/json.hpp>

namespace ll::cli {

nlohmann::ordered_json RoundToJson(const CScore& round);
nlohmann::ordered_json DocumentToJson(const CGolfDoc& doc, const std::string& versionTag);

} // namespace ll::cli
