/*
 * Measures roughly how many bytes pieces of the document hold, for the history's memory limit, and
 * implements the generic undo parts. TakeRounds and PutRounds are inverses: one moves rounds and
 * the first list line of each out into records and closes up the indices, and the other moves them
 * back, renumbers the remaining lines and selects only the restored ones. CRoundsPart picks the
 * direction from its kind. The other parts undo themselves by repeating one routine: they swap a
 * held value with the document's, rewrite stored texts or toggle check marks. Every part reads
 * round indices as they stand in the document when it is called.
 */
#include "core/history/StepParts.h"

#include <algorithm>

namespace ll {

// ---- sizes ----------------------------------------------------------------------------------

std::size_t StringBytes(const std::string& s) {
    // Short texts live inside the string object.
    return s.capacity() > sizeof(std::string) - 2 ? s.capacity() + 1 : 0;
}

std::size_t TextBytes(const CText& t) {
    return t.BlockBytes();
}

// Sums the round object, the reserved capacity (not the size) of its half and match lists, every
// text slot ForEachRoundText visits plus the comment, diary and caddie name, and each half's
// comment list with its strings.
std::size_t RoundBytes(const CScore& round) {
    std::size_t sum = sizeof(CScore) + round.halves.capacity() * sizeof(CScoreHalf) +
                      round.matches.capacity() * sizeof(CScoreMatch);
    ForEachRoundText(round, [&](RoundTextSlot, const CText& s) { sum += TextBytes(s); });
    sum += TextBytes(round.comment) + TextBytes(round.diary) + TextBytes(round.caddieName);
    for (const CScoreHalf& h : round.halves) {
        sum += h.comments.BlockBytes();
        for (const std::string& c : h.comments)
            sum += StringBytes(c);
    }
    return sum;
}

// Counts capacity, not size: each course adds its name and its five lists, and the yard table
// nests two levels deeper, adding each green's tees and each tee's halves.
std::size_t CoursesBytes(const CourseList& courses) {
    std::size_t sum = courses.capacity() * sizeof(CCourse);
    for (const CCourse& c : courses) {
        sum += StringBytes(c.name) + c.rates.capacity() * sizeof(CCourseRate) +
               c.greens.capacity() * sizeof(CCourseGreen) + c.tees.capacity() * sizeof(CCourseTee) +
               c.halves.capacity() * sizeof(CCourseHalf) +
               c.yardTable.capacity() * sizeof(CYardGreen);
        for (const CYardGreen& g : c.yardTable) {
            sum += g.tees.capacity() * sizeof(CYardTee);
            for (const CYardTee& t : g.tees)
                sum += t.halves.capacity() * sizeof(CYardHalf);
        }
    }
    return sum;
}

std::size_t MembersBytes(const MemberList& members) {
    std::size_t sum = members.capacity() * sizeof(CMember);
    for (const CMember& m : members) {
        sum += StringBytes(m.group) + m.names.capacity() * sizeof(std::string);
        for (const std::string& n : m.names)
            sum += StringBytes(n);
    }
    return sum;
}

// sizeof(CClub) already covers the lists' own objects, so only their buffers and strings are
// added.
std::size_t ClubsBytes(const CClub& clubs) {
    std::size_t sum = sizeof(CClub);
    for (const auto& list : clubs.lists) {
        sum += list.capacity() * sizeof(std::string);
        for (const std::string& n : list)
            sum += StringBytes(n);
    }
    return sum;
}

// ---- rounds removed or inserted -------------------------------------------------------------

void TakeRounds(CDocTarget& target, std::vector<CRoundRecord>& records) {
    std::vector<CScore>& rounds = target.doc.rounds;
    std::vector<CListLine>& lines = target.list.lines;
    const int n = static_cast<int>(rounds.size());

    // The record of each round taken (-1 for a round that stays).
    std::vector<int> recordOf(static_cast<std::size_t>(n), -1);
    // Maps each in-range round index to its record and clears every position, so that position < 0
    // below means no line has been found yet. A record whose index is out of range gets no line
    // and no score.
    for (std::size_t k = 0; k < records.size(); ++k) {
        const int r = records[k].round;
        if (r >= 0 && r < n) recordOf[static_cast<std::size_t>(r)] = static_cast<int>(k);
        records[k].position = -1;
    }

    // Lines: the taken rounds' lines leave, the others close up.
    std::vector<int> below(static_cast<std::size_t>(n) + 1, 0); // rounds taken below an index
    // Prefix counts: below[i] is the number of taken rounds with an index under i. Taking rounds 1
    // and 3 of 5 gives below = 0,0,1,1,2,2, so round 4 becomes 2 and round 2 becomes 1.
    for (int i = 0; i < n; ++i)
        below[static_cast<std::size_t>(i) + 1] =
            below[static_cast<std::size_t>(i)] + (recordOf[static_cast<std::size_t>(i)] >= 0);
    std::size_t kept = 0;
    // Compacts the lines in place. pos is the line's place in the list before any removal, and
    // PutRounds later uses it as the merge position.
    for (std::size_t pos = 0; pos < lines.size(); ++pos) {
        CListLine line = lines[pos];
        if (line.round >= 0 && line.round < n) {
            const int k = recordOf[static_cast<std::size_t>(line.round)];
            // Only the first line found for a taken round is stored in its record and dropped from
            // the list.
            if (k >= 0 && records[static_cast<std::size_t>(k)].position < 0) {
                records[static_cast<std::size_t>(k)].position = static_cast<int>(pos);
                records[static_cast<std::size_t>(k)].line = line;
                continue;
            }
            line.round -= below[static_cast<std::size_t>(line.round)];
        }
        lines[kept++] = line;
    }
    lines.resize(kept);

    // Rounds: the taken ones move into their records, the others close up.
    std::size_t at = 0;
    // Moves each taken score into its record and shifts the kept ones down in one pass; at never
    // passes i, so no kept round is overwritten before it is moved.
    for (int i = 0; i < n; ++i) {
        const int k = recordOf[static_cast<std::size_t>(i)];
        if (k >= 0) {
            records[static_cast<std::size_t>(k)].score =
                std::move(rounds[static_cast<std::size_t>(i)]);
            continue;
        }
        if (at != static_cast<std::size_t>(i))
            rounds[at] = std::move(rounds[static_cast<std::size_t>(i)]);
        ++at;
    }
    rounds.resize(at);
}

void PutRounds(CDocTarget& target, std::vector<CRoundRecord>& records) {
    std::vector<CScore>& rounds = target.doc.rounds;
    std::vector<CListLine>& lines = target.list.lines;
    const std::size_t n = rounds.size();
    const std::size_t total = n + records.size();

    // Rounds: where each goes. The records (ascending) take their own indices; the rounds in
    // the document fill the places between them in order.
    std::vector<int> newIndex(n); // of every round already in the document
    {
        // Walks the final index range once. A record claims slot at once its requested index (a
        // negative one is read as 0) has been reached, or once every existing round is placed, and
        // its round is rewritten to that slot. Three rounds with records for 1 and 3 give newIndex
        // = 0, 2, 4.
        std::size_t k = 0, old = 0;
        for (std::size_t at = 0; at < total; ++at) {
            if (k < records.size() &&
                (static_cast<std::size_t>(std::max(records[k].round, 0)) <= at || old == n)) {
                records[k].round = static_cast<int>(at);
                ++k;
            } else {
                newIndex[old++] = static_cast<int>(at);
            }
        }
    }
    // Then in place, from the back: each round moves once, and only those behind the first
    // record move at all.
    rounds.resize(total);
    {
        // Fills from the back, so each source index old is at most the target at and is read
        // before that slot is overwritten. When the first record is placed, the slots below it
        // already hold rounds 0 to at-1 unmoved, hence the break.
        std::size_t k = records.size();
        std::size_t old = n;
        for (std::size_t at = total; at-- > 0;) {
            if (k > 0 && static_cast<std::size_t>(records[k - 1].round) == at) {
                rounds[at] = std::move(records[--k].score);
                if (k == 0) break; // the rounds before stay where they are
            } else {
                --old;
                if (old != at) rounds[at] = std::move(rounds[old]);
            }
        }
    }

    // Lines: renumber, then merge the records' lines by position; only they stay selected.
    for (CListLine& l : lines) {
        // Existing lines take their rounds' new indices and lose their selection; a line whose
        // round is out of range keeps its number.
        if (l.round >= 0 && static_cast<std::size_t>(l.round) < n)
            l.round = newIndex[static_cast<std::size_t>(l.round)];
        l.selected = false;
    }
    // Only records that had a line take part; the stable sort keeps records with equal positions
    // in their index order.
    std::vector<const CRoundRecord*> byPosition;
    for (const CRoundRecord& r : records)
        if (r.position >= 0) byPosition.push_back(&r);
    std::stable_sort(
        byPosition.begin(), byPosition.end(),
        [](const CRoundRecord* a, const CRoundRecord* b) { return a->position < b->position; });
    std::vector<CListLine> merged;
    merged.reserve(lines.size() + byPosition.size());
    std::size_t k = 0, old = 0;
    // A record's line goes in once the merged list has grown to its stored position, or once the
    // old lines run out. With lines a and c and b taken from position 1, a goes first, then b at
    // size 1, then c.
    while (k < byPosition.size() || old < lines.size()) {
        if (k < byPosition.size() &&
            (static_cast<std::size_t>(byPosition[k]->position) <= merged.size() ||
             old == lines.size())) {
            CListLine l = byPosition[k]->line;
            // The line points at the index PutRounds just gave the round, not the one it had when
            // taken.
            l.round = byPosition[k]->round;
            l.selected = true;
            merged.push_back(l);
            ++k;
        } else {
            merged.push_back(lines[old++]);
        }
    }
    lines = std::move(merged);
}

CRoundsPart::CRoundsPart(EKind kind, std::vector<CRoundRecord> records, std::size_t bytes)
    : kind_(kind), records_(std::move(records)), bytes_(bytes) {}

// Removed means the rounds are out of the document, so undo puts them back and redo takes them
// again; Inserted is the reverse.
void CRoundsPart::Undo(CDocTarget& target) {
    if (kind_ == EKind::Removed)
        PutRounds(target, records_);
    else
        TakeRounds(target, records_);
}

void CRoundsPart::Redo(CDocTarget& target) {
    if (kind_ == EKind::Removed)
        TakeRounds(target, records_);
    else
        PutRounds(target, records_);
}

// bytes_ as given to the constructor, plus the record vector's own slots.
std::size_t CRoundsPart::Bytes() const {
    return bytes_ + records_.capacity() * sizeof(CRoundRecord);
}

// ---- rounds changed in place ----------------------------------------------------------------

CRoundValuesPart::CRoundValuesPart(std::vector<std::pair<int, CScore>> before)
    : other_(std::move(before)) {
    // Measured once from the before values; later swaps exchange these values with the document's
    // without updating bytes_.
    for (const auto& [i, r] : other_)
        bytes_ += RoundBytes(r);
}

// Each call exchanges the held value with the document's round, so after undo the part holds the
// changed value and after redo the earlier one. An index beyond the document is skipped.
void CRoundValuesPart::Swap(CDocTarget& target) {
    auto& rounds = target.doc.rounds;
    for (auto& [i, r] : other_)
        if (i >= 0 && static_cast<std::size_t>(i) < rounds.size())
            std::swap(rounds[static_cast<std::size_t>(i)], r);
}

std::size_t CRoundValuesPart::Bytes() const {
    return bytes_ + other_.capacity() * sizeof(std::pair<int, CScore>);
}

// ---- name fields of rounds ------------------------------------------------------------------

CRoundTextsPart::CRoundTextsPart(std::vector<CGroup> groups) : groups_(std::move(groups)) {}

void CRoundTextsPart::Write(CDocTarget& target, bool toNew) {
    auto& rounds = target.doc.rounds;
    // Every listed round in range is marked, even when RoundText gives no field for the slot.
    std::vector<char> changed(rounds.size(), 0);
    for (const CGroup& g : groups_) {
        const CText& text = toNew ? g.newText : g.oldText;
        for (std::uint32_t r : g.rounds) {
            if (r >= rounds.size()) continue;
            if (CText* field = RoundText(rounds[r], g.slot)) *field = text;
            changed[r] = 1;
        }
    }
    // Selection becomes exactly the marked rounds' lines; every other line, including one whose
    // round is out of range, is unselected.
    for (CListLine& l : target.list.lines)
        l.selected = l.round >= 0 && static_cast<std::size_t>(l.round) < changed.size() &&
                     changed[static_cast<std::size_t>(l.round)];
}

std::size_t CRoundTextsPart::Bytes() const {
    std::size_t sum = groups_.capacity() * sizeof(CGroup);
    for (const CGroup& g : groups_)
        sum += TextBytes(g.oldText) + TextBytes(g.newText) +
               g.rounds.capacity() * sizeof(std::uint32_t);
    return sum;
}

// ---- check marks ----------------------------------------------------------------------------

CChecksPart::CChecksPart(std::vector<int> rounds) : rounds_(std::move(rounds)) {}

void CChecksPart::Flip(CDocTarget& target) {
    // Marks rounds instead of toggling per entry, so a round listed twice still flips once. Every
    // line of a marked round toggles, which makes a second call undo the first.
    std::vector<char> flip(target.doc.rounds.size(), 0);
    for (int r : rounds_)
        if (r >= 0 && static_cast<std::size_t>(r) < flip.size())
            flip[static_cast<std::size_t>(r)] = 1;
    for (CListLine& l : target.list.lines)
        if (l.round >= 0 && static_cast<std::size_t>(l.round) < flip.size() &&
            flip[static_cast<std::size_t>(l.round)])
            l.checked = !l.checked;
}

std::size_t CChecksPart::Bytes() const {
    return rounds_.capacity() * sizeof(int);
}

// ---- dictionaries and user data -------------------------------------------------------------

void CDocDataPart::Swap(CDocTarget& target) {
    // Only the held parts are swapped; an empty optional leaves the document's value as it is.
    CGolfDoc& doc = target.doc;
    if (courses) std::swap(doc.courses, *courses);
    if (members) std::swap(doc.members, *members);
    if (clubs) std::swap(doc.clubs, *clubs);
    if (jga) std::swap(doc.jga, *jga);
    if (fgolf) std::swap(doc.fgolf, *fgolf);
}

// Counts the part object plus each held value's buffers; the user data add only their strings.
std::size_t CDocDataPart::Bytes() const {
    std::size_t sum = sizeof(CDocDataPart);
    if (courses) sum += CoursesBytes(*courses);
    if (members) sum += MembersBytes(*members);
    if (clubs) sum += ClubsBytes(*clubs);
    if (jga) sum += StringBytes(jga->playerName) + StringBytes(jga->homeCourse);
    if (fgolf)
        sum += StringBytes(fgolf->nickname) + StringBytes(fgolf->mixiId) +
               StringBytes(fgolf->prefecture);
    return sum;
}

// ---- whole contents -------------------------------------------------------------------------

CContentsPart::CContentsPart(CDocTarget& target) : jga_(target.doc.jga), fgolf_(target.doc.fgolf) {
    // jga_ and fgolf_ were copied in the initializer list, so the document keeps its user data.
    // The other members start empty, so these swaps leave the document's rounds, dictionaries and
    // lines empty.
    std::swap(rounds_, target.doc.rounds);
    std::swap(courses_, target.doc.courses);
    std::swap(members_, target.doc.members);
    std::swap(clubs_, target.doc.clubs);
    std::swap(lines_, target.list.lines);
    // Measured once, after the swaps, from what the part then holds.
    bytes_ = sizeof(CContentsPart) + CoursesBytes(courses_) + MembersBytes(members_) +
             ClubsBytes(clubs_) + lines_.capacity() * sizeof(CListLine);
    for (const CScore& r : rounds_)
        bytes_ += RoundBytes(r);
}

// Unlike the constructor, this also swaps the user data, so the document's current user data and
// the held ones trade places on each call.
void CContentsPart::Swap(CDocTarget& target) {
    CGolfDoc& doc = target.doc;
    std::swap(doc.rounds, rounds_);
    std::swap(doc.courses, courses_);
    std::swap(doc.members, members_);
    std::swap(doc.clubs, clubs_);
    std::swap(doc.jga, jga_);
    std::swap(doc.fgolf, fgolf_);
    std::swap(target.list.lines, lines_);
}

} // namespace ll
