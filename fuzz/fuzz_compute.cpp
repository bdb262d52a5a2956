// A document from any bytes, read as a data file or through one of the importers (the first
// byte chooses), and then every computation the program offers run on it: every analysis table
// with its sorts, captions and bars, every graph, head-to-head, both reports, the JGA, FGOLF
// and World Handicap System handicaps and the CSV export. Each run must finish quickly and within
// the memory limit, whatever the input.
#include "ImportFuzz.h"
#include "core/analysis/AnalysisItems.h"
#include "core/analysis/AnalysisTable.h"
#include "core/analysis/DataHole.h"
#include "core/handicap/FGolfDeclaration.h"
#include "core/handicap/JgaHandicap.h"
#include "core/headtohead/MatchCourse.h"
#include "core/headtohead/MatchMember.h"
#include "core/headtohead/MatchRounds.h"
#include "core/import/Fgwin.h"
#include "core/import/Fgwin32.h"
#include "core/import/SBW.h"
#include "core/reports/ResultSheet.h"
#include "core/reports/RoundSheet.h"
#include "core/roundlist/ColumnTable.h"
#include "core/roundlist/CsvExport.h"
#include "core/roundlist/RoundList.h"
#include "core/whs/WhsHistory.h"

#include <numeric>

namespace {

using namespace ll;

bool ReadDocument(CGolfDoc& doc, std::string_view in) {
    if (in.empty()) return false;
    const unsigned kind = static_cast<unsigned char>(in[0]) % 4;
    in.remove_prefix(1);
    if (kind == 0) return LoadDocument(doc, in, false).ok();
    CImportResult r;
    if (kind == 1) {
        r = ImportSbw95(in, 0);
    } else {
        auto parts = fuzz::SplitSet(in);
        r = kind == 2 ? ImportFgwin(parts.course, parts.round, parts.user, 0)
                      : ImportFgwin32(parts.course, parts.round, parts.user, 0);
    }
    for (const auto& m : r.messages)
        (void)ImportMessageText(m);
    return ApplyImport(doc, std::move(r));
}

void Analyse(const CGolfDoc& doc, const CRoundList& list, int scope, int currentYear) {
    CAnalysisInput in;
    in.rounds = CollectCheckedRounds(doc, list, scope, currentYear);
    in.courses = &doc.courses;
    in.scope = scope;
    in.otherYear = OtherYearRounds(doc.rounds, scope, currentYear);
    for (int item = 0; item < kAnalysisItems; ++item) {
        auto table = MakeAnalysisTable(item, in);
        const int columns = static_cast<int>(table->Columns().size());
        for (int c = 0; c < columns; ++c)
            table->SortBy(c, c % 2 != 0);
        for (int row = -1; row < table->RowCount() && row < 4; ++row) {
            (void)table->Captions(row);
            (void)table->Bars(row);
        }
        (void)MakeAnalysisGraph(item, in, 640, 400);
    }
    auto choices = CDataHole::CourseChoices(in.rounds, doc.courses);
    if (!choices.empty()) {
        in.holeCourse = choices.back();
        (void)MakeAnalysisTable(17, in);
        (void)MakeAnalysisGraph(17, in, 640, 400);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CGolfDoc doc;
    if (!ReadDocument(doc, {reinterpret_cast<const char*>(data), size})) return 0;

    CRoundList list;
    list.Fill(doc, 0);
    std::vector<int> order(kColumnCount);
    std::iota(order.begin(), order.end(), 0);
    list.SortListByDate(doc, order, 1);
    const CDate today{2024, 6, 1};
    const int year = CurrentYear(today, 0);
    for (int scope = 0; scope < 3; ++scope)
        Analyse(doc, list, scope, year);

    CMatchRounds matchRounds(doc, list);
    CMatchMember members(doc.members, matchRounds);
    for (int row = 0; row < members.RowCount() && row < 3; ++row) {
        CMatchCourse detail(matchRounds, members.Line(row).group, members.Line(row).name, true);
        (void)detail.SummaryLine();
    }

    (void)CResultSheet::Compute(doc, list, CResultSheetChoice::Opening(today, 0)).Text();
    for (const CCourse& c : doc.courses) {
        (void)CRoundSheet::Compute(doc, list, CRoundSheetChoice::ForCourse(doc.courses, c.name))
            .Text();
        break;
    }

    const auto checked = CollectCheckedRounds(doc, list, 0, year);
    for (bool card : {false, true}) {
        CJgaHandicapResult jga = ComputeJgaHandicap(checked, {card, !card}, today);
        (void)WriteJgaFile(EJgaFormat::Detailed, doc.jga, jga);
        (void)WriteJgaFile(EJgaFormat::Simple, doc.jga, jga);
    }
    CFgolfFirstResult first = ComputeFgolfFirstDeclaration(checked);
    if (first.ok) {
        std::vector<const CScore*> declared;
        for (const CScore& s : first.declaredRounds)
            declared.push_back(&s);
        (void)WriteFgolfFirstDeclaration(doc.fgolf, DefaultDeclarationRows(declared),
                                         first.handicap);
    }
    CFgolfRevisedResult revised = ComputeFgolfRevisedDeclaration(checked, doc.fgolf);
    if (revised.ok)
        (void)WriteFgolfRevisedDeclaration(doc.fgolf, DefaultDeclarationRows(revised.slotRounds),
                                           revised.counted, revised.handicap);
    (void)FgolfNewRoundNotice(checked, doc.fgolf);
    const CWhsHistory whs = ComputeWhsHistory(doc.rounds, doc.courses);
    if (!doc.rounds.empty()) (void)whs.IndexBefore(doc.rounds.back().date);

    (void)CsvExport(doc, list, order);
    return 0;
}
