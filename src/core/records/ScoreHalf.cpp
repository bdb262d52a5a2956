#include "core/records/ScoreHalf.h"

#include "core/datafile/Stream.h"

namespace ll {

namespace {
void ReadHoles(CReadStream& in, HoleBytes& v) {
    for (auto& b : v)
        b = in.I8();
}
void WriteHoles(CWriteStream& out, const HoleBytes& v) {
    for (auto b : v)
        out.I8(b);
}
void ReadBlock(CReadStream& in, PlayerHoles& holes, PlayerTotals& totals) {
    for (auto& p : holes)
        ReadHoles(in, p);
    for (auto& t : totals)
        t = in.I16();
}
void WriteBlock(CWriteStream& out, const PlayerHoles& holes, const PlayerTotals& totals) {
    for (auto& p : holes)
        WriteHoles(out, p);
    for (auto t : totals)
        out.I16(t);
}
} // namespace

CScoreHalf::CScoreHalf() {
    par.fill(-1);
    yards.fill(-1);
    fairway.fill(-1);
    bunker.fill(-1);
    for (auto* block : {&strokes, &putts, &ob, &penalties})
        for (auto& p : *block)
            p.fill(-1);
    for (auto* t : {&strokesTotal, &puttsTotal, &obTotal, &penaltiesTotal})
        t->fill(-1);
}

void CScoreHalf::Read(CReadStream& in, int version) {
    name = in.String();
    ReadHoles(in, par);
    parTotal = in.I16();
    for (auto& y : yards)
        y = in.I16();
    yardsTotal = in.I16();
    ReadHoles(in, fairway);
    if (version >= kV105) ReadHoles(in, bunker);
    ReadBlock(in, strokes, strokesTotal);
    ReadBlock(in, putts, puttsTotal);
    ReadBlock(in, ob, obTotal);
    ReadBlock(in, penalties, penaltiesTotal);
    if (version >= kV111)
        for (auto& c : comments)
            c = in.String();
    reserved = in.I32();
}

void CScoreHalf::Write(CWriteStream& out) const {
    out.String(name);
    WriteHoles(out, par);
    out.I16(parTotal);
    for (auto y : yards)
        out.I16(y);
    out.I16(yardsTotal);
    WriteHoles(out, fairway);
    WriteHoles(out, bunker);
    WriteBlock(out, strokes, strokesTotal);
    WriteBlock(out, putts, puttsTotal);
    WriteBlock(out, ob, obTotal);
    WriteBlock(out, penalties, penaltiesTotal);
    for (auto& c : comments)
        out.String(c);
    out.I32(reserved);
}

int CScoreHalf::SumOrNone(const HoleBytes& v) {
    int sum = 0;
    for (auto x : v) {
        if (x == -1) return -1;
        sum += x;
    }
    return sum;
}

int CScoreHalf::SumOrNone(const std::array<std::int16_t, 9>& v) {
    int sum = 0;
    for (auto x : v) {
        if (x == -1) return -1;
        sum += x;
    }
    return sum;
}

void CScoreHalf::UpdateParTotal() {
    parTotal = static_cast<std::int16_t>(SumOrNone(par));
}
void CScoreHalf::UpdateYardsTotal() {
    yardsTotal = static_cast<std::int16_t>(SumOrNone(yards));
}
void CScoreHalf::UpdateStrokesTotal(int p) {
    strokesTotal[p] = static_cast<std::int16_t>(SumOrNone(strokes[p]));
}
void CScoreHalf::UpdatePuttsTotal(int p) {
    puttsTotal[p] = static_cast<std::int16_t>(SumOrNone(putts[p]));
}
void CScoreHalf::UpdateObTotal(int p) {
    obTotal[p] = static_cast<std::int16_t>(SumOrNone(ob[p]));
}
void CScoreHalf::UpdatePenaltiesTotal(int p) {
    penaltiesTotal[p] = static_cast<std::int16_t>(SumOrNone(penalties[p]));
}

int CScoreHalf::HalfBunker() const {
    int n = 0;
    bool any = false;
    for (auto b : bunker) {
        if (b != -1) any = true;
        if (b > 0) ++n;
    }
    return any ? n : -1;
}

int CScoreHalf::Score36() const {
    int s = strokesTotal[0];
    int p = parTotal;
    if (s == -1) return -1;
    if (p == 36 || p == -1) return s;
    if (p == 0) return s; // a par total of 0 cannot be converted; keep the strokes
    return (p / 2 + (s - p) * 36) / p + 36;
}

} // namespace ll
