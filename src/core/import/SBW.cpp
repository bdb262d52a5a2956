/*
 * Decodes SBW95 records at fixed byte offsets into CSBW fields and turns each one into a CScore.
 * ImportSbw95 walks the input in whole records: CSBW::Read fills one reused CSBW, HasSignature and
 * IsRoundDate decide whether the record stops the reading, is skipped with a warning or is kept,
 * and Convert builds the round. Convert passes each half name through NormalizeHalfName, which
 * splits off a tee marker and maps it through NormalTee onto one of four tee words. Every CP932
 * string the conversion compares or emits comes from one CSbwTexts built on first use.
 */
#include "core/import/SBW.h"

#include "core/import/ImportText.h"
#include "core/text/Cp932.h"

namespace ll {

namespace {

// The CP932 texts of the conversion, made once.
struct CSbwTexts {
    // The group given to every named companion.
    std::string other = text::Sjis("その他");
    // Indexed by the record's grass code, so the order matters; codes 0 and 2 give the same word.
    std::array<std::string, 5> grass{text::Sjis("ベント"), text::Sjis("コーライ"),
                                     text::Sjis("ベント"), text::Sjis("その他"),
                                     text::Sjis("不明")};
    // NormalizeHalfName tries these in list order and splits at the first word in the list that
    // occurs, not at the earliest occurrence in the name.
    std::array<std::string, 20> teeWords{
        text::Sjis("ﾊﾞｯｸ"),   text::Sjis("バック"),     "Back",  "BACK",  "BT",
        text::Sjis("ﾚｷﾞｭﾗ"),  text::Sjis("レギュラ"),   "Reg",   "REG",   "RT",
        text::Sjis("ﾌﾛﾝﾄ"),   text::Sjis("フロント"),   "Front", "FRONT", "FT",
        text::Sjis("ﾚﾃﾞｨｰｽ"), text::Sjis("レディース"), "Lady",  "LADY",  "LT"};
    std::string wideOut = text::Sjis("ＯＵＴ");
    std::string wideIn = text::Sjis("ＩＮ");
    std::string narrowCourse = text::Sjis("ｺｰｽ");
    std::string course = text::Sjis("コース");
    std::string back = text::Sjis("バック");
    std::string regular = text::Sjis("レギュラー");
    std::string front = text::Sjis("フロント");
    std::string lady = text::Sjis("レディース");
    // Prefixes NormalTee recognises, a half-width and a full-width form for each of the four tee
    // words.
    std::string narrowHa = text::Sjis("ﾊ");
    std::string ba = text::Sjis("バ");
    std::string narrowReKi = text::Sjis("ﾚｷ");
    std::string regi = text::Sjis("レギ");
    std::string narrowFu = text::Sjis("ﾌ");
    std::string fu = text::Sjis("フ");
    std::string narrowReTe = text::Sjis("ﾚﾃ");
    std::string rede = text::Sjis("レデ");
};

const CSbwTexts& Texts() {
    // A function-local static, initialised once on the first call and shared by every later one.
    static const CSbwTexts texts;
    return texts;
}

// Little-endian 16-bit value; two bytes must exist at off, which Read ensures by checking the
// record size first.
std::int16_t I16At(std::string_view b, std::size_t off) {
    auto lo = static_cast<unsigned char>(b[off]);
    auto hi = static_cast<unsigned char>(b[off + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

std::uint16_t U16At(std::string_view b, std::size_t off) {
    return static_cast<std::uint16_t>(I16At(b, off));
}

// A fixed-width text field: up to the first zero byte, trailing blanks, tabs and line-end
// characters removed.
std::string TextAt(std::string_view b, std::size_t off, std::size_t len) {
    // off lies within b because Read only calls this on a record of at least kRecordSize bytes.
    std::string_view s = b.substr(off, len);
    std::size_t nul = s.find('\0');
    // Bytes after the first NUL are dropped, whatever they hold.
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    while (!s.empty() && (s.back() == ' ' || (s.back() >= '\t' && s.back() <= '\r')))
        s.remove_suffix(1);
    return std::string(s);
}

template <std::size_t N>
void BlockAt(std::string_view b, std::size_t off, std::array<std::int16_t, N>& out) {
    for (std::size_t i = 0; i < N; ++i)
        out[i] = I16At(b, off + 2 * i);
}

void ReplaceFirst(std::string& s, std::string_view from, std::string_view to) {
    // FindChars keeps the match from starting inside a two-byte character; only the first
    // occurrence is replaced.
    std::size_t at = FindChars(s, from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

const std::string& NormalTee(const std::string& tee) {
    const CSbwTexts& t = Texts();
    // An empty tee gives the regular tee.
    if (tee.empty()) return t.regular;
    char c = tee[0];
    // Only ASCII letters are folded; no CP932 lead byte or half-width katakana byte lies in
    // 'a'..'z', so such tees fall through to the prefix tests below.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    switch (c) {
    // "BT", "Back" and "BACK" all land here, as does any text starting with B or b.
    case 'B':
        return t.back;
    case 'F':
        return t.front;
    case 'L':
        return t.lady;
    case 'R':
        return t.regular;
    default:
        break;
    }
    // Example: "ﾊﾞｯｸ" starts with "ﾊ" and becomes the back tee.
    if (StartsWith(tee, t.narrowHa) || StartsWith(tee, t.ba)) return t.back;
    if (StartsWith(tee, t.narrowReKi) || StartsWith(tee, t.regi)) return t.regular;
    if (StartsWith(tee, t.narrowFu) || StartsWith(tee, t.fu)) return t.front;
    if (StartsWith(tee, t.narrowReTe) || StartsWith(tee, t.rede)) return t.lady;
    // Anything unrecognised counts as regular.
    return t.regular;
}

std::string NoUnderscore(const std::string& s) {
    // A lone underscore stands for an empty field.
    return s == "_" ? std::string() : s;
}

} // namespace

bool CSBW::Read(std::string_view b) {
    // With fewer bytes nothing is assigned, so the fields keep the previous record's values.
    if (b.size() < kRecordSize) return false;
    // The last field read, companionTotals at 551, ends at byte 557, inside the 573 bytes.
    for (std::size_t i = 0; i < 3; ++i)
        signature[i] = static_cast<unsigned char>(b[i]);
    year = U16At(b, 5);
    month = U16At(b, 7);
    day = U16At(b, 9);
    weather = I16At(b, 13);
    wind = I16At(b, 15);
    comment = TextAt(b, 21, 78);
    course = TextAt(b, 99, 30);
    grass = U16At(b, 129);
    for (std::size_t k = 0; k < 3; ++k)
        halfNames[k] = TextAt(b, 131 + 20 * k, 20);
    BlockAt(b, 191, par);
    BlockAt(b, 247, yards);
    BlockAt(b, 303, strokes);
    BlockAt(b, 359, putts);
    BlockAt(b, 415, ob);
    for (std::size_t k = 0; k < 3; ++k)
        companions[k] = TextAt(b, 479 + 18 * k, 18);
    BlockAt(b, 551, companionTotals);
    return true;
}

bool CSBW::HasSignature() const {
    return signature[0] == 0x53 && signature[1] == 0x42 && signature[2] == 0x34;
}

CScore CSBW::Convert(int fgolfSex) const {
    const CSbwTexts& t = Texts();
    CScore s;
    s.date = MakeDateKey(year, month, day);
    // Weather codes 1..5 become 0..4 and anything else 6: 3 gives 2, 0 gives 6.
    s.weather = static_cast<std::int16_t>(weather >= 1 && weather <= 5 ? weather - 1 : 6);
    // Wind codes 1..4 become 0..3; any other code also gives 3.
    s.wind = static_cast<std::int16_t>(wind >= 1 && wind <= 4 ? wind - 1 : 3);
    s.comment = NoUnderscore(comment);
    s.course = course;
    // Codes beyond the table are taken as "不明", its last entry.
    s.green = t.grass[grass < t.grass.size() ? grass : t.grass.size() - 1];
    s.tee.clear();

    // A half is taken when its hole 1 has strokes; counting stops at the first half whose hole 1
    // is 0, so strokes 5 at index 0 and 0 at index 9 give one half even when the third half holds
    // data.
    std::size_t n = 0;
    while (n < 3 && strokes[9 * n] != 0)
        ++n;
    s.halves.assign(n, CScoreHalf());
    for (std::size_t k = 0; k < n; ++k) {
        CScoreHalf& h = s.halves[k];
        // The tee passed in is the one the previous half left, so a half name without a tee marker
        // keeps it, and the round's tee ends up as the last half's normalised tee.
        std::string name = halfNames[k];
        std::string tee = s.tee;
        NormalizeHalfName(name, tee);
        h.name = name;
        s.tee = tee;
        for (std::size_t i = 0; i < 9; ++i) {
            // The record's blocks run half by half, so half k, hole i sits at 9k + i.
            std::size_t at = 9 * k + i;
            h.par[i] = static_cast<std::int8_t>(par[at]);
            h.yards[i] = yards[at];
            // Only player row 0 is filled from the record.
            h.strokes[0][i] = static_cast<std::int8_t>(strokes[at]);
            h.putts[0][i] = static_cast<std::int8_t>(putts[at]);
            h.ob[0][i] = static_cast<std::int8_t>(ob[at]);
        }
        h.UpdateParTotal();
        h.UpdateYardsTotal();
        // Totals are recomputed for all four player rows, not just row 0.
        for (int p = 0; p < 4; ++p) {
            h.UpdateStrokesTotal(p);
            h.UpdatePuttsTotal(p);
            h.UpdateObTotal(p);
            h.UpdatePenaltiesTotal(p);
        }
    }

    for (std::size_t k = 0; k < 3; ++k) {
        CScoreMatch& m = s.matches[k];
        m.name = NoUnderscore(companions[k]);
        // A named companion goes into the "other" group; a nameless one gets an empty group.
        m.group = m.name.empty() ? CText() : CText(t.other);
        // A total of 0 is stored as -1.
        m.total = companionTotals[k] == 0 ? std::int16_t(-1) : companionTotals[k];
    }

    // Runs once every half's totals are filled; only the FGOLF values take fgolfSex.
    s.RecomputeTotals();
    s.ComputeFgolfValues(fgolfSex);
    return s;
}

void NormalizeHalfName(std::string& name, std::string& tee) {
    const CSbwTexts& t = Texts();
    // The last "(" is used, so "A(B)(C)" gives name "A(B)" and tee "C"; position 0 is refused, so
    // a name that is only a bracket stays whole.
    std::size_t open = FindLastChars(name, "(");
    if (open != std::string::npos && open > 0) {
        tee = name.substr(open + 1);
        name.resize(open);
        if (!tee.empty()) {
            // Text after ")" is dropped; without a ")", everything after "(" is the tee.
            std::size_t close = FindChars(tee, ")");
            if (close != std::string::npos) tee.resize(close);
        }
    } else {
        // A word found at position 0 is no split point and the next word is tried; when no word
        // splits, tee keeps the value passed in.
        for (const auto& word : t.teeWords) {
            std::size_t at = FindChars(name, word);
            if (at != std::string::npos && at > 0) {
                tee = name.substr(at);
                name.resize(at);
                break;
            }
        }
    }
    // Example: "OUT(ﾊﾞｯｸ)" leaves name "OUT", which becomes "ＯＵＴ" and then "ＯＵＴコース", while tee
    // "ﾊﾞｯｸ" becomes "バック".
    ReplaceFirst(name, "OUT", t.wideOut);
    ReplaceFirst(name, "Out", t.wideOut);
    ReplaceFirst(name, "IN", t.wideIn);
    ReplaceFirst(name, "In", t.wideIn);
    ReplaceFirst(name, t.narrowCourse, t.course);
    // The suffix is added only when the name holds none, whether it was there already or came from
    // the half-width form.
    if (FindChars(name, t.course) == std::string::npos) name += t.course;
    tee = NormalTee(tee);
}

CImportResult ImportSbw95(std::string_view bytes, int fgolfSex, const ImportProgress& progress) {
    CImportResult r;
    r.kind = EImportKind::Sbw95;
    // A trailing part shorter than a record is ignored, so bytes.substr(i * kRecordSize) always
    // has at least kRecordSize bytes and Read cannot fail in the loop.
    const std::size_t n = bytes.size() / CSBW::kRecordSize;
    r.rounds.reserve(n);
    // One CSBW is reused; Read assigns every field, so nothing carries over from one record to the
    // next.
    CSBW record;
    for (std::size_t i = 0; i < n; ++i) {
        // Progress is reported at records 0, 256, 512 and so on; a false return discards
        // everything gathered and leaves ok false.
        if (progress && i % 256 == 0 && !progress(i, n)) {
            r.rounds.clear();
            r.messages.clear();
            r.shownWarnings = r.moreWarnings = 0;
            r.cancelled = true;
            return r;
        }
        record.Read(bytes.substr(i * CSBW::kRecordSize));
        if (!record.HasSignature()) {
            // Rounds read before this record stay in the result.
            r.messages.push_back({EImportMessage::NotSbw95, {}});
            break;
        }
        if (!IsRoundDate(record.year, record.month, record.day)) {
            // A record with an impossible date is skipped with a warning, and reading goes on.
            AddImportWarning(r, {EImportMessage::BadDate,
                                 RecordDateText(i + 1, record.year, record.month, record.day)});
            continue;
        }
        r.rounds.push_back(record.Convert(fgolfSex));
    }
    // The final report's return value is ignored: once every record is converted, the import can
    // no longer be cancelled.
    if (progress) progress(n, n);
    CloseImportWarnings(r);
    // Without a single round there is nothing to import: the file is no SBW95 file, and the
    // document must keep its rounds.
    r.ok = !r.rounds.empty();
    // When every record had a bad date, the BadDate warnings are the only messages and no NotSbw95
    // is added; with no whole record at all, NotSbw95 is the only message.
    if (!r.ok && r.messages.empty()) r.messages.push_back({EImportMessage::NotSbw95, {}});
    return r;
}

CImportResult ImportSbw95File(const std::string& path, int fgolfSex,
                              const ImportProgress& progress) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        CImportResult r;
        r.kind = EImportKind::Sbw95;
        // ok stays false, so ApplyImport leaves the document alone.
        r.messages.push_back({EImportMessage::CannotOpenSbw95, {}});
        return r;
    }
    return ImportSbw95(*bytes, fgolfSex, progress);
}

} // namespace ll
