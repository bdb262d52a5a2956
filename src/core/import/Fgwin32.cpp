/*
 * Reads an FGWIN32 data set and turns its rounds into CScore values. ReadCourseFile parses
 * fixed-position course entries into courses_ and builds the name index. ReadRoundFile parses
 * round entries into rounds_, collecting date and blank-record warnings. ReadUserFile takes the
 * member data from the settings file. ConvertRound then builds one CScore per record, looking its
 * course up by name in the index that ReadCourseFile filled, so the course file has to be read
 * first.
 */
#include "core/import/Fgwin32.h"

#include "core/text/Cp932.h"

namespace ll {

namespace {

// CP932 forms of the fixed texts that converted rounds carry, plus the pattern the round date line
// is scanned with; Texts() builds them once on first use, and every conversion shares them.
struct CFgwin32Texts {
    std::string out = text::Sjis("ＯＵＴコース");
    std::string in = text::Sjis("ＩＮコース");
    std::string regular = text::Sjis("レギュラー");
    std::string other = text::Sjis("その他");
    std::array<std::string, 3> grass{text::Sjis("ベント"), text::Sjis("コーライ"),
                                     text::Sjis("その他(不明)")};
    // The label is followed by three %d fields, which ScanInts fills in the order year, month,
    // day.
    std::string dateFormat = text::Sjis("ラウンド日:") + "%04d/%02d/%02d";
};

const CFgwin32Texts& Texts() {
    static const CFgwin32Texts texts;
    return texts;
}

constexpr std::size_t kLabelSize = 11;

// A data line without its label.
std::string_view Value(std::string_view line) {
    // A line of 11 bytes or fewer carries no value and yields an empty view instead of an
    // out-of-range substr.
    return line.size() > kLabelSize ? line.substr(kLabelSize) : std::string_view();
}

// Holes 1..18 in fields of `width` characters, each read as the integer in its first
// `digits` characters. Fields the line does not reach keep their value.
void ReadHoleFields(std::string_view value, std::size_t width, std::size_t digits,
                    std::array<std::int32_t, 18>& out) {
    // Each field start is checked against the value's length, so a short line stops early and the
    // last field may hold fewer than `digits` characters because substr clamps. For example, a
    // 10-character value with width 4 reads holes 1 to 3, starting at 0, 4 and 8, and hole 3 gets
    // only 2 characters.
    for (std::size_t i = 0; i < 18 && width * i < value.size(); ++i)
        out[i] = ReadCInt(value.substr(width * i, digits));
}

// Weather code to the round's weather: 0 "晴れ", 1 "曇り", 2 and 3 "雨", 4 "その他";
// any other code "不明".
std::int16_t WeatherOf(std::int32_t code) {
    // Indexed by the code after the 0..4 check, so the table is never read out of bounds; codes 2
    // and 3 share an entry.
    static constexpr std::int16_t kTable[] = {0, 2, 4, 4, 5};
    return code >= 0 && code <= 4 ? kTable[code] : std::int16_t(6);
}

} // namespace

bool CFgwin32::ReadCourseFile(std::string_view bytes) {
    // Both the list and the index start empty, so reading a second course file does not keep the
    // first file's entries.
    courses_.clear();
    index_ = {};
    CTextLines lines(bytes);
    std::optional<std::string_view> first = lines.Next();
    if (!first || *first != "FGWIN:COURCE_DATA2") return false;
    // The line after the format line is skipped without being checked.
    lines.Next();
    // Each entry takes eight lines, and only the first six are used; lines cut off by the end of
    // the text leave their fields at the FgwinCourse defaults.
    while (!lines.OnlyBlankLeft()) {
        auto l = NextLines<8>(lines);
        FgwinCourse c;
        c.name = std::string(Value(*l[0]));
        // Par and yardage lines share one layout: 4 characters per hole, each read from its first
        // 3.
        if (l[1]) ReadHoleFields(Value(*l[1]), 4, 3, c.par);
        if (l[2]) ReadHoleFields(Value(*l[2]), 4, 3, c.yards);
        if (l[3]) c.totalYards = ReadCInt(Value(*l[3]));
        if (l[4]) c.rating = ReadCTenths(Value(*l[4]));
        if (l[5]) c.grass = ReadCInt(Value(*l[5]));
        courses_.push_back(std::move(c));
    }
    // The index is filled after every entry is read, and Add keeps the first index for a repeated
    // name, so a duplicate course name resolves to its earliest entry.
    for (std::size_t i = 0; i < courses_.size(); ++i)
        index_.Add(courses_[i].name, static_cast<int>(i));
    return true;
}

bool CFgwin32::ReadRoundFile(std::string_view bytes) {
    rounds_.clear();
    readMessages_.clear();
    readMoreWarnings_ = 0;
    const CFgwin32Texts& t = Texts();
    CTextLines lines(bytes);
    std::optional<std::string_view> first = lines.Next();
    if (!first || *first != "FGWIN:ROUND_DATA2") return false;
    lines.Next();
    std::size_t blank = 0;
    // Date warnings beyond kShownWarnings are only counted; the blank-records summary added after
    // the loop bypasses this cap.
    auto PushCapped = [this](CImportMessage m) {
        if (readMessages_.size() < kShownWarnings)
            readMessages_.push_back(std::move(m));
        else
            ++readMoreWarnings_;
    };
    // `record` counts every 15-line entry, blank ones included, so a date warning names the
    // entry's position in the file.
    for (std::size_t record = 1; !lines.OnlyBlankLeft(); ++record) {
        auto l = NextLines<15>(lines);
        if (AllBlank(l)) {
            ++blank; // a record without any field is no round
            continue;
        }
        if (!l[2]) break; // cut before the course name: nothing of the round to keep
        FgwinRound r;
        r.comment = std::string(Value(*l[0]));
        std::int32_t ymd[3] = {0, 0, 0};
        // Fields the scan does not fill stay 0.
        ScanInts(*l[1], t.dateFormat, ymd, 3);
        // A record whose date fails IsRoundDate is left out entirely, and none of its other fields
        // are read.
        if (!IsRoundDate(ymd[0], ymd[1], ymd[2])) {
            PushCapped({EImportMessage::BadDate, RecordDateText(record, ymd[0], ymd[1], ymd[2])});
            continue;
        }
        r.date = MakeDateKey(ymd[0], ymd[1], ymd[2]);
        r.course = std::string(Value(*l[2]));
        // Strokes and putts use 3 characters per hole, read from the first 2; for example, holes 1
        // and 2 come from characters 0-1 and 3-4.
        if (l[3]) ReadHoleFields(Value(*l[3]), 3, 2, r.strokes);
        if (l[4]) ReadHoleFields(Value(*l[4]), 3, 2, r.putts);
        if (l[5]) r.unused = ReadCInt(Value(*l[5]));
        if (l[6]) r.start = ReadCInt(Value(*l[6]));
        if (l[7]) r.weather = ReadCInt(Value(*l[7]));
        if (l[8]) r.wind = ReadCInt(Value(*l[8]));
        // Each of the three companion lines holds either "name,score" or a score alone. Splitting
        // at the last comma keeps a name that contains commas whole, so "A,B,85" gives the name
        // "A,B" and the score 85.
        for (std::size_t k = 0; k < 3; ++k) {
            if (!l[9 + k]) continue;
            std::string_view v = Value(*l[9 + k]);
            std::size_t comma = v.rfind(',');
            if (comma == std::string_view::npos) {
                r.companionScores[k] = ReadCInt(v);
            } else {
                r.companionNames[k] = std::string(v.substr(0, comma));
                r.companionScores[k] = ReadCInt(v.substr(comma + 1));
            }
        }
        if (l[13]) r.playFee = ReadCInt(Value(*l[13]));
        rounds_.push_back(std::move(r));
    }
    // One summary message for all blank records, added once the loop ends.
    if (blank > 0) readMessages_.push_back({EImportMessage::BlankRecords, std::to_string(blank)});
    return true;
}

void CFgwin32::ReadUserFile(std::optional<std::string_view> bytes) {
    // true: the FGWIN32 settings also supply the player name.
    member_ = ReadFgwinUser(bytes, true);
}

CScore CFgwin32::ConvertRound(const FgwinRound& record, int fgolfSex,
                              std::vector<CImportMessage>& messages) const {
    const CFgwin32Texts& t = Texts();
    // Find gives -1 for an unknown name. The round then keeps its own strokes, putts and
    // companions, gets no par, yardage, rating or green, and a CourseNotFound warning carries the
    // name.
    int ci = index_.Find(record.course);
    const FgwinCourse* course = ci >= 0 ? &courses_[static_cast<std::size_t>(ci)] : nullptr;
    if (!course) messages.push_back({EImportMessage::CourseNotFound, record.course});

    CScore s;
    s.date = record.date;
    s.comment = record.comment;
    s.course = record.course;
    s.weather = WeatherOf(record.weather);
    // Wind codes beyond "強風" (2) and "不明" (3) are taken as "不明".
    s.wind = static_cast<std::int16_t>(record.wind >= 0 && record.wind <= 3 ? record.wind : 3);
    // A fee of 0, which is also the value when the fee line is missing, is stored as kNoAmount.
    s.playFee = record.playFee == 0 ? kNoAmount : record.playFee;
    if (course) {
        // Grass codes beyond the table are taken as its "unknown" entry.
        std::size_t g =
            course->grass >= 0 && course->grass <= 2 ? static_cast<std::size_t>(course->grass) : 2;
        s.green = t.grass[g];
    }
    // Every imported round gets the regular tee text.
    s.tee = t.regular;

    // Start flag 1: the round began on hole 10, so its first half is the IN course. Any other
    // value is taken as a start on hole 1.
    const bool startIn = record.start == 1;
    s.halves.assign(2, CScoreHalf());
    for (std::size_t k = 0; k < 2; ++k) {
        // k is the half's position in the CScore, and isIn picks which nine holes fill it. With
        // startIn, half 0 takes indices 9..17 and half 1 takes 0..8.
        const bool isIn = (k == 0) == startIn;
        const std::size_t base = isIn ? 9 : 0;
        CScoreHalf& h = s.halves[k];
        h.name = isIn ? t.in : t.out;
        for (std::size_t i = 0; i < 9; ++i) {
            const std::size_t hole = base + i;
            if (course) {
                h.par[i] = static_cast<std::int8_t>(course->par[hole]);
                auto y = static_cast<std::int16_t>(course->yards[hole]);
                // A yardage of 0, the course default for a short line, becomes -1 in the half.
                h.yards[i] = y == 0 ? std::int16_t(-1) : y;
            }
            h.strokes[0][i] = static_cast<std::int8_t>(record.strokes[hole]);
            h.putts[0][i] = static_cast<std::int8_t>(record.putts[hole]);
        }
        // Each half's totals are refreshed once its nine holes are set; only player slot 0
        // receives strokes and putts.
        h.UpdateParTotal();
        h.UpdateYardsTotal();
        h.UpdateStrokesTotal(0);
        h.UpdatePuttsTotal(0);
    }
    // Each of the three companions becomes a match in the "other" group; a missing companion line
    // gives an empty name and a total of -1.
    for (std::size_t k = 0; k < 3; ++k) {
        CScoreMatch& m = s.matches[k];
        m.group = t.other;
        m.name = record.companionNames[k];
        m.total = static_cast<std::int16_t>(record.companionScores[k]);
    }

    s.RecomputeTotals();
    // Without a found course, the yardage, JGA rating, control gross and differential are left as
    // CScore sets them. With one, a rating of 0 is stored as -1.
    if (course) {
        s.totalYards = static_cast<std::int16_t>(course->totalYards);
        auto rating = static_cast<std::int16_t>(course->rating);
        s.jgaCourseRating = rating == 0 ? std::int16_t(-1) : rating;
        s.ComputeJgaControlGross();
        s.ComputeJgaDifferential();
    }
    // The FGOLF values are computed for every round; without a course, the yardage they start from
    // is -1.
    s.fgolfYardage = course ? s.totalYards : std::int16_t(-1);
    s.ComputeFgolfCourseRating(fgolfSex);
    s.ComputeFgolfControlGross();
    s.ComputeFgolfDifferential();
    return s;
}

CImportResult ImportFgwin32(std::string_view courseBytes, std::string_view roundBytes,
                            std::optional<std::string_view> userBytes, int fgolfSex,
                            const ImportProgress& progress) {
    // The shared reader calls ReadCourseFile, then ReadRoundFile, then ReadUserFile, and then
    // ConvertRound once for each round.
    return ReadFgwinSetBytes<CFgwin32>(EImportKind::Fgwin32, EImportMessage::NotFgwin32,
                                       courseBytes, roundBytes, userBytes, fgolfSex, progress);
}

CImportResult ImportFgwin32Files(const std::string& chosenPath, int fgolfSex,
                                 const ImportProgress& progress) {
    return ReadFgwinSetFiles<CFgwin32>(EImportKind::Fgwin32, EImportMessage::NotFgwin32, chosenPath,
                                       fgolfSex, progress);
}

} // namespace ll
