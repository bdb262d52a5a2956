#include "core/roundlist/CsvExport.h"

#include "core/roundlist/CellText.h"
#include "core/roundlist/ColumnTable.h"

#include <fstream>

namespace ll {

namespace {

constexpr std::string_view kSeparator = ", ";

void AppendField(std::string& out, std::string_view field) {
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

std::string PlainAmount(std::int32_t v) {
    return v == kNoAmount ? "*" : std::to_string(v);
}

} // namespace

std::string CsvFieldText(const CScore& round, int kind) {
    switch (kind) {
    case kColPlayfee:
        return PlainAmount(round.playFee);
    case kColBet:
        return PlainAmount(round.TotalPoints());
    case kColDiary: {
        // LF and ',' never occur as the second byte of a CP932 character.
        std::string_view d = round.diary;
        d = d.substr(0, d.find('\n'));
        d = d.substr(0, d.find(','));
        return std::string(d);
    }
    default:
        return CellText(round, kind);
    }
}

std::string CsvExport(const CGolfDoc& doc, const CRoundList& list, const std::vector<int>& order) {
    std::vector<int> kinds;
    for (int k : order)
        if (k != kColNo) kinds.push_back(k);
    std::string out;
    for (std::size_t c = 0; c < kinds.size(); ++c) {
        if (c) out += kSeparator;
        AppendField(out, IsColumnKind(kinds[c]) ? ColumnTitle(kinds[c]) : std::string("---"));
    }
    out += '\n';
    const int nRounds = static_cast<int>(doc.rounds.size());
    for (const CListLine& l : list.lines) {
        if (!l.checked || l.round < 0 || l.round >= nRounds) continue;
        const CScore& r = doc.rounds[l.round];
        for (std::size_t c = 0; c < kinds.size(); ++c) {
            if (c) out += kSeparator;
            AppendField(out, CsvFieldText(r, kinds[c]));
        }
        out += '\n';
    }
    return out;
}

ECsvStatus WriteCsvFile(const std::string& path, const CGolfDoc& doc, const CRoundList& list,
                        const std::vector<int>& order) {
    std::string bytes = CsvExport(doc, list, order);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return ECsvStatus::CannotOpen;
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.flush();
    return f ? ECsvStatus::Ok : ECsvStatus::WriteFailed;
}

} // namespace ll
