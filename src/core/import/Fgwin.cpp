/*
 * Reads the FGWIN course file into a list of courses with a name index, and the round file into
 * dated round records, then turns each record into a CScore with two nine-hole halves, taking par
 * and yardage from the matching course. Each file starts with a fixed header line, a skipped line,
 * a Num= count and another skipped line, followed by entries of four or five lines each.
 * ConvertRound finds courses only through the index ReadCourseFile builds. The two exported
 * functions pass CFgwin to the shared ReadFgwinSet templates.
 */
#include "core/import/Fgwin.h"

#include "core/text/Cp932.h"

namespace ll {

namespace {

// Fixed labels converted once with text::Sjis; Texts keeps them in a function-local static built
// on first use.
struct CFgwinTexts {
    std::string out = text::Sjis("ＯＵＴコース");
    std::string in = text::Sjis("ＩＮコース");
    std::string bent = text::Sjis("ベント");
    std::string regular = text::Sjis("レギュラー");
    std::string other = text::Sjis("その他");
};

const CFgwinTexts& Texts() {
    static const CFgwinTexts texts;
    return texts;
}

// The "Num=%d" count of the header; 0 when missing, unreadable or negative, and never more
// entries than the lines left can hold (each entry takes linesEach lines of a byte or more).
std::int32_t EntryCount(std::optional<std::string_view> line, const CTextLines& rest,
                        std::size_t linesEach) {
    // A failed scan leaves n at 0. With 100 bytes left and 4 lines per entry, at most 26 entries
    // are allowed, so Num=1000 reads as 26.
    std::int32_t n = 0;
    if (line) ScanInts(*line, "Num=%d", &n, 1);
    if (n < 0) return 0;
    const std::size_t most = rest.BytesLeft() / linesEach + 1;
    return static_cast<std::size_t>(n) > most ? static_cast<std::int32_t>(most) : n;
}

} // namespace

bool CFgwin::ReadCourseFile(std::string_view bytes) {
    // Earlier contents are cleared first, so a file with the wrong header leaves no courses.
    courses_.clear();
    index_ = {};
    CTextLines lines(bytes);
    std::optional<std::string_view> first = lines.Next();
    if (!first || *first != "FGWIN:COURCE_DATA") return false;
    lines.Next();
    std::optional<std::string_view> num = lines.Next();
    lines.Next();
    const std::int32_t n = EntryCount(num, lines, 4);
    // Stops at the count, or as soon as only blank lines remain.
    for (std::int32_t e = 0; e < n && !lines.OnlyBlankLeft(); ++e) {
        auto l = NextLines<4>(lines);
        FgwinCourse c;
        // The name is what follows the first five bytes; std::min keeps substr in range for a
        // shorter line.
        c.name = std::string(l[0]->substr(std::min<std::size_t>(5, l[0]->size())));
        if (l[1]) c.yardage = ReadCInt(*l[1]);
        if (l[2]) {
            // One digit per hole; anything else, or a line too short, leaves the par unknown.
            for (std::size_t i = 0; i < 18 && i < l[2]->size(); ++i) {
                char d = (*l[2])[i];
                if (d >= '0' && d <= '9') c.par[i] = d - '0';
            }
        }
        courses_.push_back(std::move(c));
    }
    // The index is built only after the list is complete, from list positions.
    for (std::size_t i = 0; i < courses_.size(); ++i)
        index_.Add(courses_[i].name, static_cast<int>(i));
    return true;
}

bool CFgwin::ReadRoundFile(std::string_view bytes) {
    rounds_.clear();
    readMessages_.clear();
    readMoreWarnings_ = 0;
    CTextLines lines(bytes);
    std::optional<std::string_view> first = lines.Next();
    if (!first || *first != "FGWIN:ROUND_DATA") return false;
    lines.Next();
    std::optional<std::string_view> num = lines.Next();
    lines.Next();
    const std::int32_t n = EntryCount(num, lines, 5);
    std::size_t blank = 0;
    // Keeps the first kShownWarnings messages and only counts the rest.
    auto PushCapped = [this](CImportMessage m) {
        if (readMessages_.size() < kShownWarnings)
            readMessages_.push_back(std::move(m));
        else
            ++readMoreWarnings_;
    };
    for (std::int32_t e = 0; e < n && !lines.OnlyBlankLeft(); ++e) {
        auto l = NextLines<5>(lines);
        if (AllBlank(l)) {
            ++blank; // a record without any field is no round
            continue;
        }
        if (!l[1]) break; // cut before the course name: nothing of the round to keep
        FgwinRound r;
        std::int32_t ymd[3] = {0, 0, 0};
        ScanInts(*l[0], "Date:%02d/%02d/%02d", ymd, 3);
        // Two-digit years from 80 up belong to the 1900s and the rest to the 2000s, so 95 gives
        // 1995 and 05 gives 2005.
        int year = ymd[0] >= 80 ? 1900 + ymd[0] : 2000 + ymd[0];
        if (!IsRoundDate(year, ymd[1], ymd[2])) {
            // A bad date skips the record with a capped message that carries its 1-based entry
            // number.
            PushCapped({EImportMessage::BadDate,
                        RecordDateText(static_cast<std::size_t>(e) + 1, year, ymd[1], ymd[2])});
            continue;
        }
        r.date = MakeDateKey(year, ymd[1], ymd[2]);
        r.course = std::string(*l[1]);
        if (l[2]) {
            std::string_view s = *l[2];
            // Holes lie three bytes apart and two bytes of each are read; a 10-byte line gives
            // holes 0 to 3, the last from a single byte.
            for (std::size_t i = 0; i < 18 && 3 * i < s.size(); ++i)
                r.strokes[i] = ReadCInt(s.substr(3 * i, 2));
        }
        if (l[3]) r.companion = std::string(*l[3]);
        rounds_.push_back(std::move(r));
    }
    // The blank-record count is added after the loop, outside the cap.
    if (blank > 0) readMessages_.push_back({EImportMessage::BlankRecords, std::to_string(blank)});
    return true;
}

void CFgwin::ReadUserFile(std::optional<std::string_view> bytes) {
    member_ = ReadFgwinUser(bytes, false);
}

CScore CFgwin::ConvertRound(const FgwinRound& record, int fgolfSex,
                            std::vector<CImportMessage>& messages) const {
    const CFgwinTexts& t = Texts();
    // A course name missing from the index leaves par unset and both yardages at -1, and adds a
    // CourseNotFound message.
    int ci = index_.Find(record.course);
    const FgwinCourse* course = ci >= 0 ? &courses_[static_cast<std::size_t>(ci)] : nullptr;
    if (!course) messages.push_back({EImportMessage::CourseNotFound, record.course});

    CScore s;
    s.date = record.date;
    s.weather = 6;
    s.wind = 3;
    s.course = record.course;
    s.green = t.bent;
    s.tee = t.regular;
    s.halves.assign(2, CScoreHalf());
    s.halves[0].name = t.out;
    s.halves[1].name = t.in;
    // Holes 0-8 go to the first half and 9-17 to the second, only into player slot 0; each half's
    // totals are updated before RecomputeTotals runs.
    for (std::size_t k = 0; k < 2; ++k) {
        CScoreHalf& h = s.halves[k];
        for (std::size_t i = 0; i < 9; ++i) {
            std::size_t hole = 9 * k + i;
            if (course) h.par[i] = static_cast<std::int8_t>(course->par[hole]);
            h.strokes[0][i] = static_cast<std::int8_t>(record.strokes[hole]);
        }
        h.UpdateParTotal();
        h.UpdateStrokesTotal(0);
    }
    s.matches[0].group = t.other;
    s.matches[0].name = record.companion;

    s.RecomputeTotals();
    // The yardage is set after RecomputeTotals, and the FGOLF rating, control gross and
    // differential are computed last, in that order.
    if (course) {
        s.totalYards = static_cast<std::int16_t>(course->yardage);
        s.fgolfYardage = s.totalYards;
    } else {
        s.totalYards = -1;
        s.fgolfYardage = -1;
    }
    s.ComputeFgolfCourseRating(fgolfSex);
    s.ComputeFgolfControlGross();
    s.ComputeFgolfDifferential();
    return s;
}

CImportResult ImportFgwin(std::string_view courseBytes, std::string_view roundBytes,
                          std::optional<std::string_view> userBytes, int fgolfSex,
                          const ImportProgress& progress) {
    // The shared template does the reading and the converting; this passes the FGWIN kind and the
    // message used when a file is not FGWIN.
    return ReadFgwinSetBytes<CFgwin>(EImportKind::Fgwin, EImportMessage::NotFgwin, courseBytes,
                                     roundBytes, userBytes, fgolfSex, progress);
}

CImportResult ImportFgwinFiles(const std::string& chosenPath, int fgolfSex,
                               const ImportProgress& progress) {
    return ReadFgwinSetFiles<CFgwin>(EImportKind::Fgwin, EImportMessage::NotFgwin, chosenPath,
                                     fgolfSex, progress);
}

} // namespace ll
