/*
 * Reads, writes and totals one nine-hole half. Read and Write move the fields in one fixed order:
 * name, par, yards as little-endian 16-bit values, fairway, bunker, four blocks of per-player
 * holes with their totals, ten comments and a reserved word. Read skips bunker before kV105 and
 * comments before kV111, but Write always emits every field, so an older half is saved in the
 * newest layout. The Update helpers recompute stored totals from the hole rows through SumOrNone.
 */
#include "core/records/ScoreHalf.h"

#include "core/datafile/Stream.h"

namespace ll {

namespace {
// The per-hole values are stored back to back, so each row is read and written in one piece.
static_assert(sizeof(HoleBytes) == 9 && sizeof(PlayerHoles) == 36);

void ReadHoles(CReadStream& in, HoleBytes& v) {
    in.Bytes(v.data(), v.size());
}
void WriteHoles(CWriteStream& out, const HoleBytes& v) {
    out.Bytes(v.data(), v.size());
}
// Low byte first: bytes 2C 01 give 300, and FF FF gives -1, the not-entered mark.
template <std::size_t N> void ReadShorts(CReadStream& in, std::array<std::int16_t, N>& v) {
    std::uint8_t b[2 * N];
    in.Bytes(b, sizeof b);
    for (std::size_t i = 0; i < N; ++i)
        v[i] = static_cast<std::int16_t>(b[2 * i] | (b[2 * i + 1] << 8));
}
template <std::size_t N> void WriteShorts(CWriteStream& out, const std::array<std::int16_t, N>& v) {
    char b[2 * N];
    for (std::size_t i = 0; i < N; ++i) {
        const auto u = static_cast<std::uint16_t>(v[i]);
        b[2 * i] = static_cast<char>(u & 0xFF);
        b[2 * i + 1] = static_cast<char>(u >> 8);
    }
    out.Bytes(b, sizeof b);
}
// A block is 36 hole bytes (four players × nine holes) then four two-byte totals; the four blocks
// make the 176 in kMinStoredSize.
void ReadBlock(CReadStream& in, PlayerHoles& holes, PlayerTotals& totals) {
    in.Bytes(holes.data(), sizeof holes);
    ReadShorts(in, totals);
}
void WriteBlock(CWriteStream& out, const PlayerHoles& holes, const PlayerTotals& totals) {
    out.Bytes(holes.data(), sizeof holes);
    WriteShorts(out, totals);
}
} // namespace

CHoleComments::CHoleComments(const CHoleComments& other)
    : texts_(other.texts_ ? std::make_unique<Texts>(*other.texts_) : nullptr) {}

CHoleComments& CHoleComments::operator=(const CHoleComments& other) {
    if (this != &other) texts_ = other.texts_ ? std::make_unique<Texts>(*other.texts_) : nullptr;
    return *this;
}

// Returns a shared empty array when no block exists, so reading comments never allocates.
const CHoleComments::Texts& CHoleComments::All() const {
    static const Texts none;
    return texts_ ? *texts_ : none;
}

CHoleComments::Texts& CHoleComments::Own() {
    if (!texts_) texts_ = std::make_unique<Texts>();
    return *texts_;
}

// Compares texts, not pointers: a half with no block equals one whose block holds ten empty
// strings.
bool CHoleComments::operator==(const CHoleComments& other) const {
    return All() == other.All();
}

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
    name = in.Text();
    ReadHoles(in, par);
    parTotal = in.I16();
    ReadShorts(in, yards);
    yardsTotal = in.I16();
    ReadHoles(in, fairway);
    if (version >= kV105) ReadHoles(in, bunker);
    ReadBlock(in, strokes, strokesTotal);
    ReadBlock(in, putts, puttsTotal);
    ReadBlock(in, ob, obTotal);
    ReadBlock(in, penalties, penaltiesTotal);
    // Reset so a previously read half's comments cannot survive; only non-empty texts use the
    // allocating operator[], so all-empty comments leave no block.
    comments = CHoleComments();
    if (version >= kV111)
        for (std::size_t i = 0; i < CHoleComments::kCount; ++i)
            if (std::string c = in.String(); !c.empty()) comments[i] = std::move(c);
    reserved = in.I32();
}

void CScoreHalf::Write(CWriteStream& out) const {
    out.String(name);
    WriteHoles(out, par);
    out.I16(parTotal);
    WriteShorts(out, yards);
    out.I16(yardsTotal);
    WriteHoles(out, fairway);
    WriteHoles(out, bunker);
    WriteBlock(out, strokes, strokesTotal);
    WriteBlock(out, putts, puttsTotal);
    WriteBlock(out, ob, obTotal);
    WriteBlock(out, penalties, penaltiesTotal);
    // Iterating the const begin and end writes ten strings even when no block exists, all empty in
    // that case.
    for (auto& c : comments)
        out.String(c);
    out.I32(reserved);
}

// Example: par 4 4 3 5 4 4 3 5 4 gives 36; one -1 anywhere gives -1.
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
    // Scales the over-par part by 36/p with rounding. Example: 40 strokes on par 35: (17 + 5 × 36)
    // / 35 = 5, giving 41.
    return (p / 2 + (s - p) * 36) / p + 36;
}

} // namespace ll
