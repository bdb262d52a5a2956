// Writers of small SBW95 records and FGWIN / FGWIN32 file sets for the import tests. Text
// fields are given as CP932 bytes (use Sjis for Japanese); the writers lay them out as the
// foreign programs do.
#pragma once

#include "core/text/Cp932.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ll::test {

using Holes9 = std::array<int, 9>;

// One SBW95 record. Halves without strokes have hole-1 strokes 0.
struct CSbwSpec {
    std::string signature = "SB4";
    int year = 2001, month = 4, day = 15;
    int weather = 1, wind = 1, grass = 0;
    std::string comment, course = "Links";
    std::array<std::string, 3> halfNames{"OUT", "IN", ""};
    std::array<Holes9, 3> par{Holes9{4, 4, 3, 4, 5, 4, 3, 4, 5}, Holes9{4, 4, 3, 4, 5, 4, 3, 4, 5},
                              Holes9{}};
    std::array<Holes9, 3> yards{Holes9{380, 400, 160, 390, 520, 410, 170, 360, 500},
                                Holes9{380, 400, 160, 390, 520, 410, 170, 360, 500}, Holes9{}};
    std::array<Holes9, 3> strokes{Holes9{5, 5, 4, 5, 6, 5, 3, 5, 6},
                                  Holes9{4, 5, 4, 5, 6, 5, 3, 5, 6}, Holes9{}};
    std::array<Holes9, 3> putts{Holes9{2, 2, 2, 2, 2, 2, 1, 2, 2},
                                Holes9{2, 2, 2, 2, 2, 2, 1, 2, 2}, Holes9{}};
    std::array<Holes9, 3> ob{};
    std::array<std::string, 3> companions;
    std::array<int, 3> totals{};
};

// Writes v as two little-endian bytes at off, low byte first; only the low 16 bits are kept, so -1
// becomes FF FF. The caller must leave room for off + 1 in r.
inline void PutI16(std::string& r, std::size_t off, int v) {
    r[off] = static_cast<char>(v & 0xFF);
    r[off + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Copies at most len bytes of s and adds no terminator. A shorter text leaves the rest of the
// field as it was, which is zeros in a fresh record.
inline void PutText(std::string& r, std::size_t off, std::size_t len, const std::string& s) {
    for (std::size_t i = 0; i < len && i < s.size(); ++i)
        r[off + i] = s[i];
}

// Builds the record in a zero-filled 573-byte buffer, so every gap between fields stays zero.
// Unwritten ranges include bytes 3-4, 11-12, 17-20 and 557-572.
inline std::string SbwRecord(const CSbwSpec& s) {
    std::string r(573, '\0');
    PutText(r, 0, 3, s.signature);
    PutI16(r, 5, s.year);
    PutI16(r, 7, s.month);
    PutI16(r, 9, s.day);
    PutI16(r, 13, s.weather);
    PutI16(r, 15, s.wind);
    PutText(r, 21, 78, s.comment);
    PutText(r, 99, 30, s.course);
    PutI16(r, 129, s.grass);
    // The three half names take 20 bytes each, at 131, 151 and 171, ending where the par block
    // starts at 191.
    for (std::size_t k = 0; k < 3; ++k)
        PutText(r, 131 + 20 * k, 20, s.halfNames[k]);
    // Each block holds 3 halves x 9 holes x 2 bytes = 54 bytes, with the value for half k and hole
    // i at off + 2 * (9k + i). For example, par of the second half's first hole sits at 191 + 18 =
    // 209. The par block ends at 245, leaving two zero bytes before the yards at 247.
    auto block = [&](std::size_t off, const std::array<Holes9, 3>& v) {
        for (std::size_t k = 0; k < 3; ++k)
            for (std::size_t i = 0; i < 9; ++i)
                PutI16(r, off + 2 * (9 * k + i), v[k][i]);
    };
    block(191, s.par);
    block(247, s.yards);
    block(303, s.strokes);
    block(359, s.putts);
    block(415, s.ob);
    // Companion names are 18 bytes each, at 479, 497 and 515. The three totals then follow as
    // 16-bit values at 551, 553 and 555.
    for (std::size_t k = 0; k < 3; ++k)
        PutText(r, 479 + 18 * k, 18, s.companions[k]);
    for (std::size_t k = 0; k < 3; ++k)
        PutI16(r, 551 + 2 * k, s.totals[k]);
    return r;
}

// --- FGWIN -------------------------------------------------------------------------------

struct CFgwinCourseSpec {
    // The default pars give one digit for each of 18 holes, and the default yardage is a text, not
    // a number.
    CFgwinCourseSpec(std::string n, std::string y = "6500", std::string p = "443454345443454345")
        : name(std::move(n)), yardage(std::move(y)), pars(std::move(p)) {}
    std::string name;
    std::string yardage;
    std::string pars; // one digit per hole
};

struct CFgwinRoundSpec {
    CFgwinRoundSpec(std::string d, std::string c, std::vector<int> s = std::vector<int>(18, 5),
                    std::string mate = "")
        : date(std::move(d)), course(std::move(c)), strokes(std::move(s)),
          companion(std::move(mate)) {}
    std::string date; // the whole line, "Date:01/04/15"
    std::string course;
    std::vector<int> strokes;
    std::string companion;
};

// Lines joined with CR LF (each line ended).
inline std::string Lines(const std::vector<std::string>& lines, const char* eol = "\r\n") {
    // Every line gets the terminator, the last one included, so the text always ends with eol.
    std::string out;
    for (const auto& l : lines)
        out += l + eol;
    return out;
}

// The count after Num= is the number of courses unless num is given. Passing num lets a test
// declare a count that differs from the entries actually written.
inline std::string FgwinCourseFile(const std::vector<CFgwinCourseSpec>& courses,
                                   std::optional<int> num = std::nullopt) {
    std::vector<std::string> l{"FGWIN:COURCE_DATA", "",
                               "Num=" + std::to_string(num ? *num : int(courses.size())), ""};
    // Each course takes four lines: its name after the fixed prefix C0001, the yardage, the pars
    // and a blank separator.
    for (const auto& c : courses) {
        l.push_back("C0001" + c.name);
        l.push_back(c.yardage);
        l.push_back(c.pars);
        l.push_back("");
    }
    return Lines(l);
}

// Each number is left-aligned and padded with spaces to width. For example, {5, 12} at width 3
// gives "5  12 ". resize also cuts a longer number, so 1234 at width 3 becomes "123".
inline std::string Fields(const std::vector<int>& v, std::size_t width) {
    std::string out;
    for (int x : v) {
        std::string f = std::to_string(x);
        f.resize(width, ' ');
        out += f;
    }
    return out;
}

// Each round takes five lines: the date line as given, the course, strokes in 3-wide fields, the
// companion and a blank line.
inline std::string FgwinRoundFile(const std::vector<CFgwinRoundSpec>& rounds,
                                  std::optional<int> num = std::nullopt) {
    std::vector<std::string> l{"FGWIN:ROUND_DATA", "",
                               "Num=" + std::to_string(num ? *num : int(rounds.size())), ""};
    for (const auto& r : rounds) {
        l.push_back(r.date);
        l.push_back(r.course);
        l.push_back(Fields(r.strokes, 3));
        l.push_back(r.companion);
        l.push_back("");
    }
    return Lines(l);
}

// --- FGWIN32 -----------------------------------------------------------------------------

// An 11-byte label in front of a value.
inline std::string Labelled(const std::string& label, const std::string& value) {
    // resize pads or cuts the label to exactly 10 bytes, and the colon makes the 11-byte label.
    std::string l = label;
    l.resize(10, ' ');
    return l + ":" + value;
}

struct CFgwin32CourseSpec {
    CFgwin32CourseSpec(std::string n) : name(std::move(n)) {}
    std::string name;
    std::vector<int> pars{4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5};
    std::vector<int> yards{380, 400, 160, 390, 520, 410, 170, 360, 500,
                           380, 400, 160, 390, 520, 410, 170, 360, 500};
    std::string totalYards = "6540";
    std::string rating = "71.5";
    std::string grass = "1";
};

struct CFgwin32RoundSpec {
    std::string comment;
    std::string date = "2001/04/15"; // after the label "ラウンド日:"
    std::string course;
    std::vector<int> strokes = std::vector<int>(18, 5);
    std::vector<int> putts = std::vector<int>(18, 2);
    std::string start = "0", weather = "0", wind = "0";
    std::array<std::string, 3> companions{"", "", ""};
    std::string fee = "12000";
};

inline std::vector<std::string> Fgwin32CourseLines(const CFgwin32CourseSpec& c) {
    return {Labelled("course", c.name),
            Labelled("par", Fields(c.pars, 4)),
            Labelled("yards", Fields(c.yards, 4)),
            Labelled("total", c.totalYards),
            Labelled("rating", c.rating),
            Labelled("grass", c.grass),
            Labelled("x", ""),
            Labelled("y", "")};
}

inline std::string Fgwin32CourseFile(const std::vector<CFgwin32CourseSpec>& courses) {
    // After the header and one blank line, courses follow back to back with no Num line and no
    // separator. Each course is the eight lines of Fgwin32CourseLines.
    std::vector<std::string> l{"FGWIN:COURCE_DATA2", ""};
    for (const auto& c : courses)
        for (auto& line : Fgwin32CourseLines(c))
            l.push_back(line);
    return Lines(l);
}

inline std::vector<std::string> Fgwin32RoundLines(const CFgwin32RoundSpec& r) {
    // The date line is built from the CP932 label itself, not through Labelled, so it is not
    // padded to 10 bytes.
    return {Labelled("comment", r.comment),
            text::Sjis("ラウンド日:") + r.date,
            Labelled("course", r.course),
            Labelled("strokes", Fields(r.strokes, 3)),
            Labelled("putts", Fields(r.putts, 3)),
            Labelled("n", "0"),
            Labelled("start", r.start),
            Labelled("weather", r.weather),
            Labelled("wind", r.wind),
            Labelled("mate1", r.companions[0]),
            Labelled("mate2", r.companions[1]),
            Labelled("mate3", r.companions[2]),
            Labelled("x", ""),
            Labelled("fee", r.fee),
            Labelled("y", "")};
}

inline std::string Fgwin32RoundFile(const std::vector<CFgwin32RoundSpec>& rounds) {
    // Rounds follow one another directly, fifteen lines each, after the header and one blank line.
    std::vector<std::string> l{"FGWIN:ROUND_DATA2", ""};
    for (const auto& r : rounds)
        for (auto& line : Fgwin32RoundLines(r))
            l.push_back(line);
    return Lines(l);
}

} // namespace ll::test
