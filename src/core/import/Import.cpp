/*
 * Maps import message ids to their icon and text, caps the warnings an import result keeps, and
 * applies a finished result to a document. Importers add warnings through AddImportWarning and
 * finish with CloseImportWarnings, which turns the overflow count into one summary message.
 * ApplyImport then replaces the document's rounds and, when given, its member data.
 */
#include "core/import/Import.h"

#include "core/records/RoundTexts.h"
#include "core/text/Cp932.h"

#include <algorithm>
#include <numeric>

namespace ll {

namespace {

struct CMessageRow {
    EImportMessage id;
    EImportIcon icon;
    const char* format;
};

// Row scans this table linearly, so each id needs exactly one row.
constexpr CMessageRow kMessages[] = {
    {EImportMessage::CannotOpenSbw95, EImportIcon::Error, "ファイルをオープン出来ません!!"},
    {EImportMessage::NotSbw95, EImportIcon::Error, "SBW95のデータファイルではありません"},
    {EImportMessage::CannotOpenFile, EImportIcon::Error, "ファイルをオープン出来ません : '%s'"},
    {EImportMessage::NotFgwin, EImportIcon::Error, "FGWINのデータファイルではありません"},
    {EImportMessage::NotFgwin32, EImportIcon::Error, "FGWIN32のデータファイルではありません"},
    {EImportMessage::CourseNotFound, EImportIcon::Warning, "コースが見つかりません : %s"},
    {EImportMessage::BadDate, EImportIcon::Warning,
     "日付が正しくないラウンドは読み込みませんでした : %s"},
    {EImportMessage::BlankRecords, EImportIcon::Warning,
     "内容のないレコードを読み飛ばしました : %s 件"},
    {EImportMessage::MoreWarnings, EImportIcon::Warning, "ほかに %s 件の警告があります"},
};

const CMessageRow& Row(EImportMessage id) {
    for (const auto& r : kMessages)
        if (r.id == id) return r;
    // An id without a row gets the first row's icon and text.
    return kMessages[0];
}

} // namespace

const char* ImportMessageFormat(EImportMessage id) {
    return Row(id).format;
}

EImportIcon ImportMessageIcon(EImportMessage id) {
    return Row(id).icon;
}

std::string ImportMessageText(const CImportMessage& message) {
    std::string text = ImportMessageFormat(message.id);
    // Only the first "%s" is replaced; for example, BlankRecords with the argument "3" reads as a
    // count of 3.
    std::size_t at = text.find("%s");
    if (at == std::string::npos) return text;
    std::string arg =
        message.id == EImportMessage::CourseNotFound ? text::Cp932ToUtf8(message.arg) : message.arg;
    return text.replace(at, 2, arg);
}

void AddImportWarning(CImportResult& result, CImportMessage message) {
    // Messages past kShownWarnings are only counted, for CloseImportWarnings to report.
    if (result.shownWarnings < kShownWarnings) {
        result.messages.push_back(std::move(message));
        ++result.shownWarnings;
    } else {
        ++result.moreWarnings;
    }
}

void CloseImportWarnings(CImportResult& result) {
    if (result.moreWarnings > 0)
        result.messages.push_back(
            {EImportMessage::MoreWarnings, std::to_string(result.moreWarnings)});
    // Reset after the summary is added, so a second call adds no further summary.
    result.moreWarnings = 0;
}

bool ApplyImport(CGolfDoc& doc, CImportResult result) {
    // A failed result leaves the document untouched; otherwise the document is reset before the
    // rounds are added.
    if (!result.ok) return false;
    doc.Reset(true);
    ShareRoundTexts(result.rounds);
    // The dictionaries grow in file order, as each round is added.
    for (const auto& round : result.rounds)
        doc.AddRoundToDictionaries(round);
    // Inserting each round after the last one not later than it, into an empty list, is a
    // stable sort by date key; done in one pass so that long imports stay fast.
    std::vector<std::size_t> order(result.rounds.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return result.rounds[a].date < result.rounds[b].date;
    });
    doc.rounds.reserve(order.size());
    for (std::size_t i : order)
        doc.rounds.push_back(std::move(result.rounds[i]));
    doc.MarkModified();
    // With member data, the previous handicap is set to kNoHandicap, and the player name is
    // replaced only when the settings file gave one.
    if (result.member) {
        const CImportMember& m = *result.member;
        doc.fgolf.nickname = m.nickname;
        doc.fgolf.mixiId = m.mixiId;
        doc.fgolf.prefecture = m.prefecture;
        doc.fgolf.lastHdcp = m.lastHdcp;
        doc.fgolf.sex = m.sex;
        doc.fgolf.prevHdcp = kNoHandicap;
        if (m.playerName) doc.jga.playerName = *m.playerName;
    }
    return true;
}

} // namespace ll
