/*
 * Builds the CSV bytes for the checked lines and writes them to a file. FormOf picks the
 * separator, line end, leading bytes and encoding for the chosen format. CsvFieldText gets each
 * field, mostly from CellText. The append lambda in CsvExport converts and guards spreadsheet
 * fields, and AppendField then quotes any field that needs it. WriteCsvFile only writes the
 * finished buffer.
 */
#include "core/roundlist/CsvExport.h"

#include "core/roundlist/CellText.h"
#include "core/roundlist/ColumnTable.h"
#include "core/text/Cp932.h"

#include <fstream>

namespace ll {

namespace {

struct CCsvForm {
    std::string_view separator;
    std::string_view lineEnd;
    std::string_view start; // written before the first line
    bool utf8;
};

// The spreadsheet form starts with the UTF-8 byte-order mark; the classic form starts with
// nothing.
CCsvForm FormOf(ECsvFormat format) {
    if (format == ECsvFormat::Spreadsheet) return {",", "\r\n", "\xEF\xBB\xBF", true};
    return {", ", "\n", "", false};
}

void AppendField(std::string& out, std::string_view field) {
    // Fields without a special character are written untouched. Example: a"b,c is written as
    // "a""b,c", with outer quotes and the inner quote doubled.
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// "-12", "+2.5", "1,000", "50%": texts a spreadsheet reads as numbers.
bool LooksNumeric(std::string_view s) {
    std::size_t i = 0;
    // Example: "+2.5", "1,000" and "50%" pass. "-" fails because it has no digit, and "5%0" fails
    // because % must be the last character.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digit = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != ',' && !(c == '%' && i + 1 == s.size()))
            return false;
    }
    return digit;
}

// A text beginning like a formula is kept as text in a spreadsheet.
std::string NoFormula(std::string text) {
    // Example: "-3" stays as it is, while "=A1" becomes "'=A1". This runs after the UTF-8
    // conversion and only in the spreadsheet form.
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@') &&
        !LooksNumeric(text))
        text.insert(text.begin(), '\'');
    return text;
}

std::string PlainAmount(std::int32_t v) {
    // std::to_string gives plain digits, so the amount needs no quoting in either format.
    return v == kNoAmount ? "*" : std::to_string(v);
}

} // namespace

std::string CsvFieldText(const CScore& round, int kind, ECsvFormat format) {
    switch (kind) {
    case kColPlayfee:
        return PlainAmount(round.playFee);
    case kColBet:
        return PlainAmount(round.TotalPoints());
    case kColDiary: {
        if (format == ECsvFormat::Spreadsheet) return round.diary;
        // LF and ',' never occur as the second byte of a CP932 character.
        std::string_view d = round.diary;
        // Example: "ab,c\nd" is cut at the LF to "ab,c", then at the comma to "ab".
        d = d.substr(0, d.find('\n'));
        d = d.substr(0, d.find(','));
        return std::string(d);
    }
    default:
        return CellText(round, kind);
    }
}

std::string CsvExport(const CGolfDoc& doc, const CRoundList& list, const std::vector<int>& order,
                      ECsvFormat format) {
    const CCsvForm form = FormOf(format);
    // Cell texts arrive as CP932. The spreadsheet form converts each one to UTF-8 before the
    // formula guard; the classic form keeps the bytes.
    auto append = [&](std::string& out, std::string cp932) {
        if (form.utf8)
            AppendField(out, NoFormula(text::Cp932ToUtf8(cp932)));
        else
            AppendField(out, cp932);
    };
    std::vector<int> kinds;
    // The No column is dropped here, so the header and every row skip it.
    for (int k : order)
        if (k != kColNo) kinds.push_back(k);
    std::string out(form.start);
    for (std::size_t c = 0; c < kinds.size(); ++c) {
        if (c) out += form.separator;
        // Kinds outside the table get "---", the same text CellText returns for them.
        append(out, IsColumnKind(kinds[c]) ? ColumnTitle(kinds[c]) : std::string("---"));
    }
    out += form.lineEnd;
    const int nRounds = static_cast<int>(doc.rounds.size());
    for (const CListLine& l : list.lines) {
        // Lines that are unchecked or that point at no round are left out.
        if (!l.checked || l.round < 0 || l.round >= nRounds) continue;
        const CScore& r = doc.rounds[l.round];
        for (std::size_t c = 0; c < kinds.size(); ++c) {
            if (c) out += form.separator;
            append(out, CsvFieldText(r, kinds[c], format));
        }
        out += form.lineEnd;
    }
    return out;
}

ECsvStatus WriteCsvFile(const std::string& path, const CGolfDoc& doc, const CRoundList& list,
                        const std::vector<int>& order, ECsvFormat format) {
    std::string bytes = CsvExport(doc, list, order, format);
    // Binary mode keeps the line ends exactly as they were built.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return ECsvStatus::CannotOpen;
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.flush();
    // The stream state after flush tells whether both the write and the flush succeeded.
    return f ? ECsvStatus::Ok : ECsvStatus::WriteFailed;
}

} // namespace ll
