// CSV export of the checked lines of the round list: the shown columns in display order
// (column 0, "No", is never written), CP932, fields separated by ", ", lines ended by LF, no
// byte-order mark. The header line holds the columns' titles.
//
// Field texts are the list's cell texts (CellText, not cut), except play fee and points
// (plain decimal, "*" when missing) and the diary (its first line, cut before its first
// comma). A field that holds a comma, a double quote, a CR or an LF is written in double
// quotes with each inner quote doubled, so such a text cannot shift the following columns;
// every other field is written as it is.
//
// The spreadsheet form (ECsvFormat::Spreadsheet) holds the same columns and rows for programs
// that read RFC 4180 files: UTF-8 with a byte-order mark, fields separated by ",", lines ended
// by CR LF, a field with a comma, quote or line break in double quotes (inner quotes doubled).
// There the diary is written whole, and a text that a spreadsheet would take for a formula
// (beginning with "=", "+", "-" or "@" and not a number) gets a leading apostrophe.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/roundlist/ColumnTable.h"
#include "core/roundlist/RoundList.h"
#include "core/roundlist/RoundListMessages.h"

#include <string>
#include <string_view>
#include <vector>

namespace ll {

enum class ECsvFormat { Classic, Spreadsheet };

// The field text of one column for one round (before quoting), CP932.
std::string CsvFieldText(const CScore& round, int kind, ECsvFormat format = ECsvFormat::Classic);

// The whole file as bytes.
std::string CsvExport(const CGolfDoc& doc, const CRoundList& list, const std::vector<int>& order,
                      ECsvFormat format = ECsvFormat::Classic);

enum class ECsvStatus { Ok, CannotOpen, WriteFailed };

// Creates (truncates) path and writes CsvExport into it. CannotOpen: nothing was created
// (show kCsvCannotWrite); WriteFailed: the write broke off, the part written stays.
ECsvStatus WriteCsvFile(const std::string& path, const CGolfDoc& doc, const CRoundList& list,
                        const std::vector<int>& order, ECsvFormat format = ECsvFormat::Classic);

} // namespace ll
