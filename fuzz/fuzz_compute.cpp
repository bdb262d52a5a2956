// A document from any bytes, read as a data file or through one of the importers, and then one
// of the computations the program offers run on it: an analysis table or graph of one item and
// period, the hole view, the round list sorted by one column, head-to-head, a report, a
// handicap (JGA, FGOLF or the World Handicap System index) or the CSV export. Each run must finish
// quickly and within the memory limit, whatever the input.
//
// An input is a header of four bytes and the document:
//   byte 0: the reader (data file, SBW95, FGWIN, FGWIN32)
//   byte 1: the computation
//   bytes 2 and 3: its choices (item, period, column, options)
// so that each input costs one computation and the fuzzer spends its time on documents.
// With LL_FUZZ_EVERYTHING=1 in the environment every computation runs on every input, in
// all its forms; the test pass over the seeds does that.
#include "ComputeInput.h"
#include "ImportFuzz.h"
#include "core/analysis/AnalysisItems.h"
#include "core/analysis/AnalysisPeriod.h"
#include "core/analysis/AnalysisTable.h"
#include "core/analysis/DataHole.h"
#include "core/analysis/GraphMarks.h"
#include "core/handicap/FGolfDeclaration.h"
#include "core/handicap/FGolfMember.h"
#include "core/handicap/JgaHandicap.h"
#include "core/headtohead/MatchCourse.h"
#include "core/headtohead/MatchMember.h"
#include "core/headtohead/MatchRounds.h"
#include "core/import/Fgwin.h"
#include "core/import/Fgwin32.h"
#include "core/import/SBW.h"
#include "core/reports/ResultSheet.h"
#include "core/reports/RoundSheet.h"
#include "core/roundlist/CellText.h"
#include "core/roundlist/ColumnTable.h"
#include "core/roundlist/CsvExport.h"
#include "core/roundlist/RoundList.h"
#include "core/whs/WhsFields.h"
#include "core/whs/WhsHistory.h"

#include <cstdlib>
#include <cstring>
#include <numeric>

namespace {

using namespace ll;
using fuzz::EComputeJob;

bool gEverything = false;

bool ReadDocument(CGolfDoc& doc, fuzz::EDocumentKind kind, std::string_view in) {
    if (kind == fuzz::EDocumentKind::DataFile) return LoadDocument(doc, in, false).ok();
    CImportResult r;
    if (kind == fuzz::EDocumentKind::Sbw95) {
        r = ImportSbw95(in, 0);
    } else {
        auto parts = fuzz::SplitSet(in);
        r = kind == fuzz::EDocumentKind::Fgwin
                ? ImportFgwin(parts.course, parts.round, parts.user, 0)
                : ImportFgwin32(parts.course, parts.round, parts.user, 0);
    }
    for (const auto& m : r.messages)
        (void)ImportMessageText(m);
    return ApplyImport(doc, std::move(r));
}

// The document, its round list (every line checked, in date order) and the day of the run.
struct CRun {
    const CGolfDoc& doc;
    CRoundList list;
    std::vector<int> order; // every column kind, in kind order
    CDate today{2024, 6, 1};
    int year = 0;

    explicit CRun(const CGolfDoc& d) : doc(d), order(kColumnCount) {
        list.Fill(doc, 0);
        std::iota(order.begin(), order.end(), 0);
        list.SortListByDate(doc, order, 1);
        year = CurrentYear(today, 0);
    }

    // The analysis set of one of the dialog's periods (choice % kAnalysisPeriods); a run of
    // months takes its months from the rest of the choice.
    CAnalysisInput Analysis(unsigned choice) const {
        const auto period = static_cast<EAnalysisPeriod>(choice % kAnalysisPeriods);
        const int scope = PeriodScope(period);
        CAnalysisInput in;
        in.rounds = CollectCheckedRounds(doc, list, scope, year);
        in.courses = &doc.courses;
        in.scope = scope;
        in.otherYear = OtherYearRounds(doc.rounds, scope, year);
        choice /= kAnalysisPeriods;
        const CMonth from{2024 - static_cast<int>(choice % 40), 1 + static_cast<int>(choice % 12)};
        const CMonth to{2024 - static_cast<int>((choice / 4) % 40),
                        12 - static_cast<int>(choice % 12)};
        in.period = PeriodRange(period, today, from, to);
        if (in.period) in.rounds = WithinRange(in.rounds, *in.period);
        return in;
    }
};

// One analysis table: sorted by one column, with the captions and bars of a few rows.
void Table(const CAnalysisInput& in, int item, int sortColumn, bool reverse) {
    auto table = MakeAnalysisTable(item, in);
    const int columns = static_cast<int>(table->Columns().size());
    if (columns > 0) table->SortBy(sortColumn % columns, reverse);
    for (int row = -1; row < table->RowCount() && row < 4; ++row) {
        (void)table->Captions(row);
        (void)table->Bars(row);
    }
}

constexpr int kGraphSizes[][2] = {{640, 400}, {1, 1}, {120, 80}, {1366, 768}, {3000, 2000}};

void AnalysisTable(const CRun& run, unsigned a, unsigned b) {
    const int item = static_cast<int>(a % kAnalysisItems);
    const CAnalysisInput in = run.Analysis(b);
    Table(in, item, static_cast<int>(a / kAnalysisItems), (b & 0x80) != 0);
}

// A graph, and what the pointer finds on it at a few places, with the tool tip.
void Graph(int item, const CAnalysisInput& in, int width, int height) {
    const CGraphData graph = MakeAnalysisGraph(item, in, width, height);
    for (int k = 0; k < 4; ++k) {
        const auto marks = MarksAt(graph, width * k / 3, height * (3 - k) / 3);
        (void)MarksText(graph, marks);
    }
    if (!graph.marks.empty()) (void)MarksText(graph, {0, static_cast<int>(graph.marks.size()) - 1});
    (void)AnalysisPictureName(item, in.holeCourse);
}

void AnalysisGraph(const CRun& run, unsigned a, unsigned b) {
    const auto& size = kGraphSizes[(a / kAnalysisItems) % std::size(kGraphSizes)];
    Graph(static_cast<int>(a % kAnalysisItems), run.Analysis(b), size[0], size[1]);
}

// The hole view of one of the courses its chooser offers.
void HoleView(const CRun& run, unsigned a, unsigned b) {
    CAnalysisInput in = run.Analysis(b);
    auto choices = CDataHole::CourseChoices(in.rounds, run.doc.courses);
    if (choices.empty()) return;
    in.holeCourse = choices[a % choices.size()];
    Table(in, 17, static_cast<int>(a / 8), (a & 0x80) != 0);
    Graph(17, in, 640, 400);
}

// The round list as the window shows it: filled, sorted by one kind, its first lines' texts.
void RoundList(const CRun& run, unsigned a, unsigned b) {
    CRoundList list;
    list.Fill(run.doc, static_cast<int>(a & 1));
    list.SortByKind(run.doc, static_cast<int>(b % kColumnCount), (a & 2) != 0,
                    static_cast<int>((a >> 2) & 1));
    for (int position = 0; position < list.Size() && position < 3; ++position) {
        const CScore& round = run.doc.rounds[static_cast<std::size_t>(list.lines[position].round)];
        for (int kind = 0; kind < kColumnCount; ++kind)
            (void)ListCellText(round, kind, position);
    }
}

void HeadToHead(const CRun& run, unsigned a, unsigned b) {
    CMatchRounds rounds(run.doc, run.list);
    (void)rounds.StatusLine();
    CMatchMember members(run.doc.members, rounds);
    members.Sort(static_cast<int>(a % CMatchMember::kColumnCount), (a & 0x80) != 0);
    (void)members.Rows();
    (void)members.PointsLabel();
    if (members.RowCount() == 0) return;
    const auto& line = members.Line(static_cast<int>(b % members.RowCount()));
    CMatchCourse detail(rounds, line.group, line.name, (a & 0x40) != 0);
    detail.Sort(static_cast<int>((a >> 3) % CMatchCourse::kColumnCount), (b & 0x80) != 0);
    (void)detail.Rows();
    for (int row = 0; row < detail.RowCount() && row < 4; ++row) {
        (void)detail.Color(row, 0);
        (void)detail.Color(row, 1);
    }
    (void)detail.SummaryLine();
}

void ResultSheet(const CRun& run, unsigned a, unsigned b) {
    CResultSheetChoice choice = CResultSheetChoice::Opening(run.today, static_cast<int>(a & 1));
    for (int c = 0; c < 3; ++c)
        choice.columns[c] = ((a >> (c + 1)) & 1) == 0;
    choice.thisYear -= static_cast<int>(b % 8);
    choice.lastYear = choice.thisYear - 1 - static_cast<int>((b / 8) % 4);
    (void)CResultSheet::Compute(run.doc, run.list, choice).Text();
}

// The round sheet for a course of the dictionary, a companion of a round, or both.
void RoundSheet(const CRun& run, unsigned a, unsigned b) {
    CRoundSheetChoice choice;
    if ((a & 1) && !run.doc.courses.empty()) {
        const CCourse& course = run.doc.courses[b % run.doc.courses.size()];
        choice = CRoundSheetChoice::ForCourse(run.doc.courses, course.name);
        CRoundSheetLists lists = CRoundSheetLists::For(run.doc.courses, choice.course);
        if (a & 8) choice.green = lists.greens[(b / 2) % lists.greens.size()];
        if (a & 16) choice.tee = lists.tees[(b / 4) % lists.tees.size()];
        if (a & 32) {
            if (auto proposal = CRoundSheetProposal::Latest(run.doc.rounds, choice.course)) {
                choice.green = proposal->green;
                choice.tee = proposal->tee;
                choice.halves = proposal->halves;
            }
        }
    }
    if ((a & 2) && !run.doc.rounds.empty()) {
        const CScore& round = run.doc.rounds[b % run.doc.rounds.size()];
        for (std::size_t k = 0; k < 3 && k < round.matches.size(); ++k) {
            choice.groups[k] = round.matches[k].group;
            choice.names[k] = round.matches[k].name;
        }
    }
    choice.otherGroups = (a & 4) == 0;
    if (choice.NothingChosen()) return;
    (void)CRoundSheet::Compute(run.doc, run.list, choice).Text();
}

void Jga(const CRun& run, unsigned a, unsigned) {
    const auto checked = CollectCheckedRounds(run.doc, run.list, 0, run.year);
    CJgaHandicapResult jga = ComputeJgaHandicap(checked, {(a & 1) != 0, (a & 2) != 0}, run.today);
    (void)WriteJgaFile((a & 4) ? EJgaFormat::Simple : EJgaFormat::Detailed, run.doc.jga, jga);
}

void Fgolf(const CRun& run, unsigned a, unsigned) {
    const auto checked = CollectCheckedRounds(run.doc, run.list, 0, run.year);
    switch (a % 3) {
    case 0: {
        CFgolfFirstResult first = ComputeFgolfFirstDeclaration(checked);
        (void)FgolfFirstResultText(first);
        if (!first.ok) return;
        std::vector<const CScore*> declared;
        for (const CScore& s : first.declaredRounds) {
            declared.push_back(&s);
            (void)DeclarationDateText(s);
            (void)DeclarationDifferentialText(s);
        }
        (void)WriteFgolfFirstDeclaration(run.doc.fgolf, DefaultDeclarationRows(declared),
                                         first.handicap);
        return;
    }
    case 1: {
        CFgolfRevisedResult revised = ComputeFgolfRevisedDeclaration(checked, run.doc.fgolf);
        (void)FgolfRevisedResultText(revised, run.doc.fgolf);
        if (revised.ok)
            (void)WriteFgolfRevisedDeclaration(run.doc.fgolf,
                                               DefaultDeclarationRows(revised.slotRounds),
                                               revised.counted, revised.handicap);
        return;
    }
    default:
        (void)FgolfNewRoundNotice(checked, run.doc.fgolf);
        (void)FgolfSexChangeQuestion(run.doc, static_cast<int>((a / 3) % 2));
    }
}

// The World Handicap System history, of the whole document or up to one round's day, with the
// index before and after a round's day and the texts of what it found.
void Whs(const CRun& run, unsigned a, unsigned b) {
    const auto& rounds = run.doc.rounds;
    std::optional<std::int32_t> asOf;
    if ((a & 1) && !rounds.empty()) asOf = rounds[b % rounds.size()].date;
    const CWhsHistory whs = ComputeWhsHistory(rounds, run.doc.courses, asOf);
    (void)WhsIndexText(whs.handicapIndex);
    (void)WhsCapKey(whs.cap);
    for (std::size_t k = 0; k < whs.rounds.size() && k < 4; ++k)
        (void)WhsReasonText(whs.rounds[k].reason);
    if (rounds.empty()) return;
    const std::int32_t day = rounds[(b + a / 2) % rounds.size()].date;
    (void)whs.IndexBefore(day);
    (void)whs.IndexAfter(day);
}

void Csv(const CRun& run, unsigned a, unsigned) {
    const std::vector<int> shown(kDefaultColumnOrder.begin(), kDefaultColumnOrder.end());
    (void)CsvExport(run.doc, run.list, (a & 2) ? run.order : shown,
                    (a & 1) ? ECsvFormat::Spreadsheet : ECsvFormat::Classic);
}

void RunJob(const CRun& run, EComputeJob job, unsigned a, unsigned b) {
    switch (job) {
    case EComputeJob::Table:
        return AnalysisTable(run, a, b);
    case EComputeJob::Graph:
        return AnalysisGraph(run, a, b);
    case EComputeJob::HoleView:
        return HoleView(run, a, b);
    case EComputeJob::RoundList:
        return RoundList(run, a, b);
    case EComputeJob::HeadToHead:
        return HeadToHead(run, a, b);
    case EComputeJob::ResultSheet:
        return ResultSheet(run, a, b);
    case EComputeJob::RoundSheet:
        return RoundSheet(run, a, b);
    case EComputeJob::Jga:
        return Jga(run, a, b);
    case EComputeJob::Fgolf:
        return Fgolf(run, a, b);
    case EComputeJob::Whs:
        return Whs(run, a, b);
    case EComputeJob::Csv:
        return Csv(run, a, b);
    case EComputeJob::Count:
        break;
    }
}

// Every computation in every form the choices give: each analysis item and period with every
// column sorted and the graph at every size, the hole view of the first courses, the list
// sorted by every kind, and each report, handicap and export with every option.
void RunEverything(const CRun& run) {
    for (unsigned period = 0; period < kAnalysisPeriods; ++period) {
        const CAnalysisInput in = run.Analysis(period);
        for (int item = 0; item < kAnalysisItems; ++item) {
            auto table = MakeAnalysisTable(item, in);
            const int columns = static_cast<int>(table->Columns().size());
            for (int c = 0; c < columns; ++c)
                for (bool reverse : {false, true})
                    table->SortBy(c, reverse);
            for (int row = -1; row < table->RowCount() && row < 4; ++row) {
                (void)table->Captions(row);
                (void)table->Bars(row);
            }
            for (const auto& size : kGraphSizes)
                Graph(item, in, size[0], size[1]);
        }
        const auto choices = CDataHole::CourseChoices(in.rounds, run.doc.courses);
        for (unsigned c = 0; c < choices.size() && c < 8; ++c)
            HoleView(run, c, period);
    }
    for (unsigned kind = 0; kind < kColumnCount; ++kind)
        RoundList(run, kind & 7, kind);
    for (unsigned a = 0; a < 256; a += 0x40)
        for (unsigned b = 0; b < 3; ++b)
            HeadToHead(run, a + b * 9 + 1, b);
    for (unsigned a = 0; a < 16; ++a)
        ResultSheet(run, a, a);
    for (unsigned a = 0; a < 64; ++a)
        RoundSheet(run, a, a / 8);
    for (unsigned a = 0; a < 8; ++a)
        Jga(run, a, 0);
    for (unsigned a = 0; a < 6; ++a)
        Fgolf(run, a, 0);
    for (unsigned a = 0; a < 4; ++a)
        Whs(run, a * 7, a * 13);
    for (unsigned a = 0; a < 4; ++a)
        Csv(run, a, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* everything = std::getenv("LL_FUZZ_EVERYTHING");
    gEverything = everything && std::strcmp(everything, "1") == 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < fuzz::kComputeHeader) return 0;
    const auto header = fuzz::ReadComputeHeader(data);
    CGolfDoc doc;
    std::string_view body(reinterpret_cast<const char*>(data) + fuzz::kComputeHeader,
                          size - fuzz::kComputeHeader);
    if (!ReadDocument(doc, header.kind, body)) return 0;
    CRun run(doc);
    if (gEverything)
        RunEverything(run);
    else
        RunJob(run, header.job, header.a, header.b);
    return 0;
}
