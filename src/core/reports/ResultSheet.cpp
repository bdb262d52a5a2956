/*
 * Builds the yearly results sheet and renders it as CP932 text. Compute feeds each selected column
 * with the checked rounds of the list through ResultBlock::Add, then calls Average once, which
 * overwrites many sums with averages or percentages in hundredths; it must run after the last Add
 * and before Text reads the block. For this year's column it also fills one ResultCourse per
 * course from every row. Text then lays out fixed-width lines ending in CR LF.
 */
#include "core/reports/ResultSheet.h"

#include "core/reports/ReportFile.h"
#include "core/text/Cp932.h"
#include "core/text/ReportText.h"

#include <algorithm>

namespace ll {

using report::Fmt;
using report::kCrLf;
using text::Sjis;

namespace {

// Each row is a 26-byte label plus one 16-byte cell per selected column, and every cell lambda in
// Text builds exactly 16 bytes, so the '=' and '-' rules line up with the rows.
constexpr std::size_t kLabelBytes = 26;
constexpr std::size_t kCellBytes = 16;

// Average of sum over n, rounded by adding half the divisor, scaled by `scale`.
long long Rounded(long long sum, long long scale, long long n) {
    // n must be above zero; callers check. Example: 257 strokes over 3 rounds at scale 100 gives
    // (25700 + 1) / 3 = 8567, printed 85.67.
    return (sum * scale + n / 2) / n;
}

// "%3d.%02d" of hundredths, full width.
std::string Hundredths(long long v) {
    return FullWidthCell(Fmt("%3lld.%02lld", v / 100, v % 100));
}

// A label from the table, filled to 26 bytes with full-width spaces.
std::string Label(const char* utf8) {
    std::string s = Sjis(utf8);
    static const std::string kSpace = Sjis("　");
    // Stops once another two-byte space would pass 26 bytes, so a label of odd byte length ends at
    // 25; longer labels are left as they are.
    while (s.size() + kSpace.size() <= kLabelBytes)
        s += kSpace;
    return s;
}

std::string PadRight(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

} // namespace

// ---- classes and the full-width conversion ----

int HalfScoreClass(int score) {
    // Class numbers match the six half labels in Text: 0 under 36, 1 for 36–39, then 40–44, 45–49,
    // 50–59 and 60 or more.
    if (score < 36) return 0;
    if (score < 40) return 1;
    if (score < 45) return 2;
    if (score < 50) return 3;
    if (score < 60) return 4;
    return 5;
}

int RoundScoreClass(int score) {
    // Eight classes matching the round labels: under 80, then steps of five up to 100, then
    // 100–109, 110–119 and 120 or more.
    if (score < 80) return 0;
    if (score < 85) return 1;
    if (score < 90) return 2;
    if (score < 95) return 3;
    if (score < 100) return 4;
    if (score < 110) return 5;
    if (score < 120) return 6;
    return 7;
}

int HoleResultClass(int diff) {
    // Example: diff -3 clamps to -2, class 0 (eagle or better); diff 0 is class 2 (par); diff 5
    // clamps to 3, class 5.
    return std::clamp(diff, -2, 3) + 2;
}

int PuttCountClass(int putts) {
    return std::clamp(putts, 0, 4);
}

std::string FullWidthCell(std::string_view ascii) {
    static constexpr std::string_view kHalf = " .0123456789%+";
    static const std::string kFull = Sjis("　．０１２３４５６７８９％＋");
    std::string out;
    for (char c : ascii) {
        // Each full-width character is two bytes, so index i maps to bytes 2i and 2i+1; characters
        // missing from the table, a minus sign among them, are dropped.
        std::size_t i = kHalf.find(c);
        if (i != std::string_view::npos) out += kFull.substr(2 * i, 2);
    }
    return out;
}

// ---- the dialog's choice ----

CResultSheetChoice CResultSheetChoice::Opening(const CDate& today, int yearChange) {
    CResultSheetChoice c;
    // Last year is the year before whatever CurrentYear returns for today and the year-change
    // setting.
    c.thisYear = CurrentYear(today, yearChange);
    c.lastYear = c.thisYear - 1;
    return c;
}

// ---- accumulation ----

void CResultSheet::ResultBlock::Add(const CScore& round) {
    // Every round counts in rounds; only rounds with a Score72 add to the score sum, best, worst
    // and round classes.
    ++rounds;
    int s72 = round.Score72();
    if (s72 != -1) {
        ++scoredRounds;
        scoreSum += s72;
        // Strict < and > keep the date of the round met first on ties.
        if (s72 < bestScore) {
            bestScore = s72;
            bestDate = round.date;
        }
        if (s72 > worstScore) {
            worstScore = s72;
            worstDate = round.date;
        }
        ++roundClasses[RoundScoreClass(s72)];
        ++classedRounds;
    }
    int p18 = round.Putt18();
    if (p18 != -1) {
        ++puttRounds;
        puttSum += p18;
    }
    for (const CScoreHalf& half : round.halves) {
        // Halves are compared after Score36 scales them to par 36, so halves of different par
        // share one best and worst.
        int h = half.Score36();
        if (h != -1) {
            if (h < bestHalf) {
                bestHalf = h;
                bestHalfDate = round.date;
            }
            if (h > worstHalf) {
                worstHalf = h;
                worstHalfDate = round.date;
            }
            ++scoredHalves;
            ++halfClasses[HalfScoreClass(h)];
        }
        for (int i = 0; i < 9; ++i) {
            const int s = half.strokes[0][i];
            const int par = half.par[i];
            const int t = half.putts[0][i];
            // A hole without strokes was not played: it takes no part in any hole counter.
            if (s == -1) continue;
            ++resultHoles;
            ++resultClasses[HoleResultClass(s - par)];
            if (t != -1) {
                ++puttHoles;
                ++puttClasses[PuttCountClass(t)];
                // s - t is the strokes taken to reach the green; more than par - 2 means the green
                // was missed. Example: par 4, 4 strokes, 1 putt: 3 > 2, a missed green that still
                // counts as a recovery.
                if (s - t > par - 2) {
                    ++missedGreens;
                    if (s <= par) ++recoveries;
                } else {
                    // Green reached in regulation: its putts feed the par-on putt average.
                    ++parOnHoles;
                    parOnPutts += t;
                }
            }
            // holes counts every played hole, with or without putts, and is the base of the par
            // and birdie averages.
            ++holes;
            if (s <= par) ++parOrBetter;
            if (s <= par - 1) ++birdieOrBetter;
            if (half.ob[0][i] != -1) {
                ++obHoles;
                obSum += half.ob[0][i];
            }
            if (half.penalties[0][i] != -1) {
                ++penaltyHoles;
                penaltySum += half.penalties[0][i];
            }
            const int bunker = half.bunker[i];
            // Any bunker value above 0 is a bunker hole; only the value 1 counts as a sand save.
            if (bunker > 0) {
                ++bunkerHoles;
                if (bunker == 1) ++sandSaves;
            }
            // Par-3 holes take no part in the fairway counts; values 0, 2 and 3 count as misses, 2
            // also as left and 3 as right.
            if (par != 3) {
                const int fw = half.fairway[i];
                if (fw == 0 || fw == 2 || fw == 3) ++fairwayMisses;
                if (fw == 2) ++leftMisses;
                if (fw == 3) ++rightMisses;
            }
        }
    }
    // Differentials are in tenths and summed raw; Average turns them into hundredths.
    if (round.jgaDifferential != kNoHandicap) {
        ++jgaRounds;
        jgaSum += round.jgaDifferential;
    }
    if (round.fgolfDifferential != kNoHandicap) {
        ++fgolfRounds;
        fgolfSum += round.fgolfDifferential;
    }
    // Per-round rates are summed so Average can give their mean; -1 means the round has no rate.
    if (int r = round.ParKeepRate(); r != -1) {
        ++parKeepRounds;
        parKeepSum += r;
    }
    if (int r = round.ParOnRate(); r != -1) {
        ++parOnRounds;
        parOnSum += r;
    }
    if (int r = round.FairwayKeepRate(); r != -1) {
        ++fairwayRounds;
        fairwaySum += r;
    }
    // Front and back can only be compared when both halves have a strokes total.
    if (round.NumHalves() > 1) {
        const int front = round.halves[0].strokesTotal[0];
        const int back = round.halves[1].strokesTotal[0];
        if (front != -1 && back != -1) {
            ++twoHalfRounds;
            if (back < front) ++backBetter;
        }
    }
    if (round.playFee != kNoAmount) playFee += round.playFee;
    for (const CScoreMatch& m : round.matches)
        if (m.points != kNoAmount) points += m.points;
}

void CResultSheet::ResultBlock::Average() {
    // With no scored round the best values would still hold their starting values, so 0 is shown
    // instead.
    if (scoredRounds == 0) bestScore = 0;
    if (scoredHalves == 0) bestHalf = 0;
    // From here on most fields hold averages in hundredths, not sums, so Average must run only
    // once per block.
    if (scoredRounds > 0) scoreSum = Rounded(scoreSum, 100, scoredRounds);
    if (puttRounds > 0) puttSum = Rounded(puttSum, 100, puttRounds);
    if (parOnHoles > 0) parOnPutts = Rounded(parOnPutts, 100, parOnHoles);
    if (holes > 0) {
        // Scale 1800 is 18 holes × 100: a per-hole share becomes a per-round count in hundredths.
        // Example: 30 pars in 90 holes gives (54000 + 45) / 90 = 600, 6.00 per round.
        parOrBetter = Rounded(parOrBetter, 1800, holes);
        birdieOrBetter = Rounded(birdieOrBetter, 1800, holes);
    }
    if (obHoles > 0) obSum = Rounded(obSum, 1800, obHoles);
    if (penaltyHoles > 0) penaltySum = Rounded(penaltySum, 1800, penaltyHoles);
    // Hundredths from tenths; the half divisor is added before the sign is known.
    if (jgaRounds > 0) jgaSum = (jgaRounds / 2 + jgaSum * 10) / jgaRounds;
    if (fgolfRounds > 0) fgolfSum = (fgolfRounds / 2 + fgolfSum * 10) / fgolfRounds;
    if (parKeepRounds > 0) parKeepSum = Rounded(parKeepSum, 1, parKeepRounds);
    if (parOnRounds > 0) parOnSum = Rounded(parOnSum, 1, parOnRounds);
    if (fairwayRounds > 0) fairwaySum = Rounded(fairwaySum, 1, fairwayRounds);
    // Recoveries per missed green, sand saves per bunker hole and back-better per two-half round
    // become whole percentages.
    if (missedGreens > 0) recoveries = Rounded(recoveries, 100, missedGreens);
    if (bunkerHoles > 0) sandSaves = Rounded(sandSaves, 100, bunkerHoles);
    if (twoHalfRounds > 0) backBetter = Rounded(backBetter, 100, twoHalfRounds);
}

void CResultSheet::ResultCourse::Add(const CScore& round) {
    // Courses use Score18, and their half extremes use the raw strokes total, not the par-36 value
    // used by ResultBlock.
    if (int s = round.Score18(); s != -1) {
        ++rounds;
        sum += s;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
    }
    if (int p = round.Putt18(); p != -1) {
        ++puttRounds;
        puttSum += p;
    }
    for (const CScoreHalf& half : round.halves) {
        const int t = half.strokesTotal[0];
        if (t == -1) continue;
        halfLowest = std::min(halfLowest, t);
        halfHighest = std::max(halfHighest, t);
    }
}

void CResultSheet::ResultCourse::Average() {
    // Averages in hundredths; with no scored round the lowest score is shown as 0.
    if (rounds > 0)
        sum = Rounded(sum, 100, rounds);
    else
        lowest = 0;
    if (puttRounds > 0) puttSum = Rounded(puttSum, 100, puttRounds);
}

CResultSheet CResultSheet::Compute(const CGolfDoc& doc, const CRoundList& list,
                                   const CResultSheetChoice& choice) {
    CResultSheet sheet;
    sheet.choice = choice;
    const int roundCount = static_cast<int>(doc.rounds.size());
    // A list line whose round index is outside doc.rounds yields nullptr and is skipped.
    auto roundOf = [&](const CListLine& l) -> const CScore* {
        return (l.round >= 0 && l.round < roundCount) ? &doc.rounds[l.round] : nullptr;
    };

    for (int col = 0; col < 3; ++col) {
        if (!choice.columns[col]) continue;
        // Bottom-up, so that of equal best or worst values the lowest row keeps its date.
        for (auto it = list.lines.rbegin(); it != list.lines.rend(); ++it) {
            const CScore* r = it->checked ? roundOf(*it) : nullptr;
            if (!r) continue;
            const int year = DateKeyYear(r->date);
            if (col == kThisYear && year != choice.thisYear) continue;
            if (col == kLastYear && year != choice.lastYear) continue;
            // The overall column tracks the earliest date for its period heading.
            if (col == kOverall && r->date < sheet.earliest) sheet.earliest = r->date;
            sheet.blocks[col].Add(*r);
        }
        sheet.blocks[col].Average();
    }

    if (choice.columns[kThisYear]) {
        // One ResultCourse per course in document order, so course index c addresses both vectors.
        sheet.courses.resize(doc.courses.size());
        for (std::size_t c = 0; c < doc.courses.size(); ++c)
            sheet.courses[c].name = doc.courses[c].name;
        // Every row, checked or not.
        for (const CListLine& l : list.lines) {
            const CScore* r = roundOf(l);
            if (!r || DateKeyYear(r->date) != choice.thisYear) continue;
            // Rounds whose course FindCourse does not find (-1) are left out of the course table.
            int c = FindCourse(doc.courses, r->course);
            if (c != -1) sheet.courses[c].Add(*r);
        }
        for (auto& c : sheet.courses)
            c.Average();
    }
    return sheet;
}

// ---- the file ----

std::string CResultSheet::Text() const {
    static const std::string kSp = Sjis("　");
    std::vector<int> cols;
    for (int c = 0; c < 3; ++c)
        if (choice.columns[c]) cols.push_back(c);
    const std::size_t width = kLabelBytes + kCellBytes * cols.size();
    auto rule = [&](char c) { return std::string(width, c) + std::string(kCrLf); };

    std::string out;
    // cell receives a block and its column index and must return exactly 16 bytes.
    auto row = [&](const char* label, auto cell) {
        out += Label(label);
        for (int c : cols)
            out += cell(blocks[c], c);
        out += kCrLf;
    };

    out += rule('=');
    row("期間", [&](const ResultBlock&, int c) {
        if (c == kOverall)
            return Sjis("　全体(") + Fmt("%d", DateKeyYear(earliest)) + Sjis("年～)");
        return Fmt("%4d", c == kThisYear ? choice.thisYear : choice.lastYear) +
               Sjis("年　　　　　");
    });
    out += rule('-');

    auto count = [&](const char* label, int ResultBlock::*field) {
        row(label, [&](const ResultBlock& b, int) {
            // Three full-width digits (6 bytes) plus five full-width spaces (10) make the 16-byte
            // cell for counts up to three digits.
            return FullWidthCell(Fmt("%3d", b.*field)) + Sjis("　　　　　");
        });
    };
    auto average = [&](const char* label, long long ResultBlock::*field) {
        row(label, [&](const ResultBlock& b, int) { return Hundredths(b.*field) + kSp + kSp; });
    };
    auto differential = [&](const char* label, long long ResultBlock::*field) {
        row(label, [&](const ResultBlock& b, int) {
            const long long v = b.*field;
            // FullWidthCell would drop a minus sign, so negative values print their magnitude
            // after a '+'. Example: -150 becomes ' +1.50'.
            if (v >= 0) return Hundredths(v) + kSp + kSp;
            const long long m = -v;
            return FullWidthCell(Fmt(" +%lld.%02lld", m / 100, m % 100)) + kSp + kSp;
        });
    };
    count("ラウンド数", &ResultBlock::rounds);
    average("平均ストローク", &ResultBlock::scoreSum);
    average("平均パット数", &ResultBlock::puttSum);
    average("パーオン平均パット", &ResultBlock::parOnPutts);
    average("パー平均数(１Ｒあたり)", &ResultBlock::parOrBetter);
    average("バーディ平均数(１Ｒあたり)", &ResultBlock::birdieOrBetter);
    average("ＯＢ平均数(１Ｒあたり)", &ResultBlock::obSum);
    average("ペナルティ数(１Ｒあたり)", &ResultBlock::penaltySum);
    differential("JGAディファレンシャル ", &ResultBlock::jgaSum);
    differential("FGOLFディファレンシャル ", &ResultBlock::fgolfSum);

    auto extreme = [&](const char* label, int ResultBlock::*value,
                       std::int32_t ResultBlock::*date) {
        row(label, [&](const ResultBlock& b, int c) {
            const std::int32_t d = b.*date;
            std::string cell = FullWidthCell(Fmt("%3d", b.*value));
            // Both forms fill 16 bytes: six bytes of value plus '(yy/mm/dd)' for overall, or '
            // (mm/dd)' and a full-width space for a single year.
            if (c == kOverall)
                return cell + Fmt("(%02d/%02d/%02d)", DateKeyYear(d) % 100, DateKeyMonth(d),
                                  DateKeyDay(d));
            return cell + Fmt(" (%02d/%02d)", DateKeyMonth(d), DateKeyDay(d)) + kSp;
        });
    };
    extreme("ベストスコア", &ResultBlock::bestScore, &ResultBlock::bestDate);
    extreme("ワーストスコア", &ResultBlock::worstScore, &ResultBlock::worstDate);
    extreme("ベストハーフ", &ResultBlock::bestHalf, &ResultBlock::bestHalfDate);
    extreme("ワーストハーフ", &ResultBlock::worstHalf, &ResultBlock::worstHalfDate);

    row("プレイ代金", [&](const ResultBlock& b, int) {
        // Ten ASCII bytes, the two-byte yen sign and two full-width spaces give 16 bytes.
        return Fmt("%10s", text::ThousandsSeparated(b.playFee).c_str()) + Sjis("円　　");
    });
    row("ポイント", [&](const ResultBlock& b, int) {
        return Fmt("%10s", text::ThousandsSeparated(b.points).c_str()) + Sjis("Ｐ　　");
    });
    out += rule('-');

    auto rate = [&](const char* label, auto value, auto n) {
        row(label, [&](const ResultBlock& b, int) {
            // The empty case is tested before value runs, so the left and right miss rates never
            // divide by zero.
            if (n(b) == 0) return Sjis("データなし　　　");
            return FullWidthCell(Fmt("%3lld%%", static_cast<long long>(value(b)))) + kSp + kSp +
                   kSp + kSp;
        });
    };
    rate(
        "パーキープ率", [](const ResultBlock& b) { return b.parKeepSum; },
        [](const ResultBlock& b) { return b.parKeepRounds; });
    rate(
        "パーオン率", [](const ResultBlock& b) { return b.parOnSum; },
        [](const ResultBlock& b) { return b.parOnRounds; });
    rate(
        "リカバリー率", [](const ResultBlock& b) { return b.recoveries; },
        [](const ResultBlock& b) { return b.missedGreens; });
    rate(
        "フェアウェイキープ率", [](const ResultBlock& b) { return b.fairwaySum; },
        [](const ResultBlock& b) { return b.fairwayRounds; });
    // Average leaves the left and right counts raw, so their share of fairway misses is computed
    // here.
    rate(
        "　　　　　　左ミス率",
        [](const ResultBlock& b) { return Rounded(b.leftMisses, 100, b.fairwayMisses); },
        [](const ResultBlock& b) { return b.fairwayMisses; });
    rate(
        "　　　　　　右ミス率",
        [](const ResultBlock& b) { return Rounded(b.rightMisses, 100, b.fairwayMisses); },
        [](const ResultBlock& b) { return b.fairwayMisses; });
    rate(
        "サンドセーブ率", [](const ResultBlock& b) { return b.sandSaves; },
        [](const ResultBlock& b) { return b.bunkerHoles; });
    rate(
        "前半より後半のが良い率", [](const ResultBlock& b) { return b.backBetter; },
        [](const ResultBlock& b) { return b.twoHalfRounds; });

    auto group = [&](std::initializer_list<const char*> labels, int ResultBlock::*base,
                     const int* (*classes)(const ResultBlock&)) {
        out += rule('-');
        int k = 0;
        for (const char* label : labels) {
            row(label, [&](const ResultBlock& b, int) {
                const int n = b.*base;
                // k is captured by reference and advanced after row returns, so each label reads
                // its own class; labels must stay in class order.
                const int v = classes(b)[k];
                const long long pct = n == 0 ? 0 : Rounded(v, 100, n);
                // Four full-width characters (8 bytes), the six-byte count in parentheses and a
                // full-width space make 16 bytes; an empty base shows 0%.
                return FullWidthCell(Fmt("%3lld%%", pct)) + Fmt("(%4d)", v) + kSp;
            });
            ++k;
        }
    };
    group(
        {"　アンダーパー", "　３０台", "　４０台前半", "　４０台後半", "　５０台", "　６０台以上"},
        &ResultBlock::scoredHalves, [](const ResultBlock& b) { return b.halfClasses.data(); });
    group({"　７０台以下", "　８０台前半", "　８０台後半", "　９０台前半", "　９０台後半",
           "１００台", "１１０台", "１２０台以上"},
          &ResultBlock::classedRounds, [](const ResultBlock& b) { return b.roundClasses.data(); });
    group({"イーグル以下", "バーディ", "パー", "ボギー", "ダブル・ボギー", "トリプル・ボギー以上"},
          &ResultBlock::resultHoles, [](const ResultBlock& b) { return b.resultClasses.data(); });
    group({"チップイン", "１パット", "２パット", "３パット", "４パット以上"},
          &ResultBlock::puttHoles, [](const ResultBlock& b) { return b.puttClasses.data(); });

    if (choice.columns[kThisYear]) {
        out += rule('-');
        out += Sjis("【") + Fmt("%d", choice.thisYear) +
               Sjis("年】ラウンドしたコース　　　 平均ｽｺｱ 平均ﾊﾟｯﾄ ﾍﾞｽﾄ ﾜｰｽﾄ　 ﾊｰﾌ") +
               std::string(kCrLf);
        std::vector<std::size_t> order(courses.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Exchange sort, most rounds first; equal counts keep the order the exchanges leave.
        for (std::size_t i = 0; i < order.size(); ++i)
            for (std::size_t j = i + 1; j < order.size(); ++j)
                if (courses[order[j]].rounds > courses[order[i]].rounds)
                    std::swap(order[i], order[j]);
        for (std::size_t i : order) {
            const ResultCourse& c = courses[i];
            // Sorted with most rounds first, so the first course without rounds ends the list;
            // courses not played this year are not printed.
            if (c.rounds == 0) break;
            out += PadRight(text::CutBytes(c.name, 28), 28);
            out += FullWidthCell(Fmt("%2d", c.rounds)) + Sjis("回");
            out += Fmt(" (%3lld.%02lld", c.sum / 100, c.sum % 100);
            if (c.puttRounds > 0)
                out += kSp + kSp + Fmt("%2lld.%02lld", c.puttSum / 100, c.puttSum % 100) + kSp;
            else
                out += kSp + " NoData" + kSp;
            out += Fmt("%3d", c.lowest) + kSp + Fmt("%3d", c.highest) + kSp +
                   Fmt("%3d", c.halfLowest) + kSp + Fmt("%3d", c.halfHighest) + ")" + kSp +
                   std::string(kCrLf);
        }
    }

    out += text::FooterRule(rule('='));
    return out;
}

} // namespace ll
