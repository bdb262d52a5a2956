/*
 * Collects one undo step while a command changes the document. Keep calls copy dictionaries,
 * single rounds or all rounds before the change, WatchRoundTexts records which name fields hold a
 * text, and KeepChecks records each round's check mark. CloseRoundCopies compares these pending
 * copies with the document and adds parts to step_. It runs before each removal, insertion,
 * reported flip or contents move, and at Finish, so every part refers to the round indices of its
 * moment. Finish also compares the dictionary copies and returns the step with its name.
 */
#include "core/history/DocEdit.h"

#include <algorithm>

namespace ll {

CDocEdit::CDocEdit(CDocTarget target, std::string name) : target_(target), name_(std::move(name)) {}

void CDocEdit::KeepCourses() {
    // Only the first call copies, so the copy holds the state from before the command.
    if (!courses_) courses_ = target_.doc.courses;
}
void CDocEdit::KeepMembers() {
    if (!members_) members_ = target_.doc.members;
}
void CDocEdit::KeepClubs() {
    if (!clubs_) clubs_ = target_.doc.clubs;
}
void CDocEdit::KeepDictionaries() {
    KeepCourses();
    KeepMembers();
    KeepClubs();
}
void CDocEdit::KeepJga() {
    if (!jga_) jga_ = target_.doc.jga;
}
void CDocEdit::KeepFGolf() {
    if (!fgolf_) fgolf_ = target_.doc.fgolf;
}

void CDocEdit::KeepRound(int index) {
    const auto& rounds = target_.doc.rounds;
    // Once all rounds are copied, single copies add nothing. An index out of range is ignored.
    if (allRounds_ || index < 0 || static_cast<std::size_t>(index) >= rounds.size()) return;
    for (const auto& kept : keptRounds_)
        if (kept.first == index) return;
    keptRounds_.emplace_back(index, rounds[static_cast<std::size_t>(index)]);
}

void CDocEdit::KeepAllRounds() {
    if (allRounds_) return;
    // The full copy covers every round, so single copies are dropped.
    keptRounds_.clear();
    allRounds_ = target_.doc.rounds;
}

void CDocEdit::WatchRoundTexts(std::string text, std::uint32_t kinds) {
    CWatch w;
    w.text = std::move(text);
    const auto& rounds = target_.doc.rounds;
    // Each round's matching slots are appended to fields as one run. rounds and first get an entry
    // only when the run is not empty. For example, 2 matches in round 2 and 1 in round 5 give
    // rounds {2, 5}, first {0, 2} and 3 fields.
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const std::size_t before = w.fields.size();
        ForEachRoundText(
            rounds[i],
            [&](RoundTextSlot slot, const CText& s) {
                if (s == w.text) w.fields.push_back(slot);
            },
            kinds);
        if (w.fields.size() == before) continue;
        w.rounds.push_back(static_cast<std::uint32_t>(i));
        w.first.push_back(static_cast<std::uint32_t>(before));
    }
    watches_.push_back(std::move(w));
}

void CDocEdit::KeepChecks() {
    if (checks_) return;
    // A round without a list line stays at -1 and can never count as flipped.
    std::vector<signed char> checks(target_.doc.rounds.size(), -1);
    for (const CListLine& l : target_.list.lines)
        if (l.round >= 0 && static_cast<std::size_t>(l.round) < checks.size())
            checks[static_cast<std::size_t>(l.round)] = l.checked ? 1 : 0;
    checks_ = std::move(checks);
}

void CDocEdit::ChecksFlipped(std::vector<int> rounds) {
    if (rounds.empty()) return;
    // Pending copies become parts first, so the parts follow the order of the command's changes.
    CloseRoundCopies();
    step_.Add(std::make_unique<CChecksPart>(std::move(rounds)));
}

void CDocEdit::CloseRoundCopies() {
    auto& rounds = target_.doc.rounds;

    if (allRounds_) {
        std::vector<std::pair<int, CScore>> changed;
        // Only the rounds that both the copy and the document hold are compared.
        const std::size_t n = std::min(allRounds_->size(), rounds.size());
        for (std::size_t i = 0; i < n; ++i)
            if (!((*allRounds_)[i] == rounds[i]))
                changed.emplace_back(static_cast<int>(i), std::move((*allRounds_)[i]));
        allRounds_.reset();
        if (!changed.empty()) step_.Add(std::make_unique<CRoundValuesPart>(std::move(changed)));
    }
    if (!keptRounds_.empty()) {
        std::vector<std::pair<int, CScore>> changed;
        for (auto& [i, before] : keptRounds_)
            if (static_cast<std::size_t>(i) < rounds.size() &&
                !(before == rounds[static_cast<std::size_t>(i)]))
                changed.emplace_back(i, std::move(before));
        keptRounds_.clear();
        if (!changed.empty()) step_.Add(std::make_unique<CRoundValuesPart>(std::move(changed)));
    }

    for (CWatch& w : watches_) {
        // One group for each field and new text (a rename gives one or a few).
        std::vector<CRoundTextsPart::CGroup> groups;
        for (std::size_t k = 0; k < w.rounds.size(); ++k) {
            const std::uint32_t r = w.rounds[k];
            if (r >= rounds.size()) continue;
            // The fields of round k run up to the next round's first, or to the end for the last
            // round. In the example above, k 0 covers [0, 2) and k 1 covers [2, 3).
            const std::size_t end = k + 1 < w.rounds.size() ? w.first[k + 1] : w.fields.size();
            for (std::size_t s = w.first[k]; s < end; ++s) {
                const CText* now = RoundText(rounds[r], w.fields[s]);
                // Skips fields that no longer exist or still hold the watched text.
                if (!now || *now == w.text) continue;
                // One group per slot and new text. Its rounds come out ascending because w.rounds
                // is ascending.
                auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& x) {
                    return x.slot == w.fields[s] && x.newText == *now;
                });
                if (g == groups.end()) {
                    groups.push_back({w.fields[s], w.text, *now, {}});
                    g = groups.end() - 1;
                }
                g->rounds.push_back(r);
            }
        }
        if (!groups.empty()) step_.Add(std::make_unique<CRoundTextsPart>(std::move(groups)));
    }
    watches_.clear();

    if (checks_) {
        std::vector<int> flipped;
        for (const CListLine& l : target_.list.lines) {
            if (l.round < 0 || static_cast<std::size_t>(l.round) >= checks_->size()) continue;
            const signed char before = (*checks_)[static_cast<std::size_t>(l.round)];
            // Only rounds that had a line when the checks were kept count, and only when their
            // mark differs now.
            if (before >= 0 && (before == 1) != l.checked) flipped.push_back(l.round);
        }
        checks_.reset();
        if (!flipped.empty()) {
            std::sort(flipped.begin(), flipped.end());
            step_.Add(std::make_unique<CChecksPart>(std::move(flipped)));
        }
    }
}

int CDocEdit::RemoveRounds(std::vector<int> indices) {
    CloseRoundCopies();
    const int n = static_cast<int>(target_.doc.rounds.size());
    // Indices are sorted and deduplicated; indices out of range are dropped below.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    std::vector<CRoundRecord> records;
    records.reserve(indices.size());
    for (int i : indices)
        if (i >= 0 && i < n) records.push_back({i, -1, {}, {}});
    if (records.empty()) return 0;
    TakeRounds(target_, records);
    std::size_t bytes = 0;
    // The byte total is read from the records' score fields after TakeRounds has been given them.
    for (const CRoundRecord& r : records)
        bytes += RoundBytes(r.score);
    const int count = static_cast<int>(records.size());
    step_.Add(
        std::make_unique<CRoundsPart>(CRoundsPart::EKind::Removed, std::move(records), bytes));
    return count;
}

void CDocEdit::RoundsInserted(std::vector<int> indices) {
    CloseRoundCopies();
    const auto& rounds = target_.doc.rounds;
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    // Maps a round index to its record, or -1 when that round was not inserted.
    std::vector<int> recordOf(rounds.size(), -1);
    std::vector<CRoundRecord> records;
    std::size_t bytes = 0;
    for (int i : indices) {
        if (i < 0 || static_cast<std::size_t>(i) >= rounds.size()) continue;
        recordOf[static_cast<std::size_t>(i)] = static_cast<int>(records.size());
        records.push_back({i, -1, {}, {}});
        bytes += RoundBytes(rounds[static_cast<std::size_t>(i)]);
    }
    if (records.empty()) return;
    const auto& lines = target_.list.lines;
    // Each record takes the first list position that shows its round, along with a copy of that
    // line.
    for (std::size_t pos = 0; pos < lines.size(); ++pos) {
        const int r = lines[pos].round;
        if (r < 0 || static_cast<std::size_t>(r) >= rounds.size()) continue;
        const int k = recordOf[static_cast<std::size_t>(r)];
        if (k < 0 || records[static_cast<std::size_t>(k)].position >= 0) continue;
        records[static_cast<std::size_t>(k)].position = static_cast<int>(pos);
        records[static_cast<std::size_t>(k)].line = lines[pos];
    }
    step_.Add(
        std::make_unique<CRoundsPart>(CRoundsPart::EKind::Inserted, std::move(records), bytes));
}

void CDocEdit::RoundsInsertedOneByOne(const std::vector<int>& insertedAt) {
    // Where each round ended: going back from the last insertion, the round inserted at index
    // a was the a-th of the places not taken by a later insertion. A count over the final
    // places finds it in logarithmic time.
    const std::size_t n = target_.doc.rounds.size();
    // A binary indexed tree over the n final places, each starting as 1 (free).
    std::vector<int> tree(n + 1, 0);
    const auto add = [&](std::size_t pos, int delta) {
        // i & (~i + 1) is the lowest set bit of i, the step of the tree's update walk.
        for (std::size_t i = pos + 1; i <= n; i += i & (~i + 1))
            tree[i] += delta;
    };
    for (std::size_t i = 0; i < n; ++i)
        add(i, 1);
    // top is the largest power of two not above n, the first step of the descent.
    std::size_t top = 1;
    while (top * 2 <= n)
        top *= 2;
    std::vector<int> finals;
    finals.reserve(insertedAt.size());
    std::size_t free = n;
    for (auto it = insertedAt.rbegin(); it != insertedAt.rend(); ++it) {
        // An index at or beyond the number of places still free is skipped.
        if (*it < 0 || static_cast<std::size_t>(*it) >= free) continue;
        // The place holding the (*it)-th free slot (0-based).
        std::size_t pos = 0;
        int k = *it;
        for (std::size_t step = top; step > 0; step /= 2) {
            // The descent finds the largest prefix whose free count is at most k, so pos ends on
            // the k-th free place. For example, with n 3 and insertedAt {0, 0, 0}, going back
            // gives the places 0, then 1, then 2.
            if (pos + step <= n && tree[pos + step] <= k) {
                pos += step;
                k -= tree[pos];
            }
        }
        finals.push_back(static_cast<int>(pos));
        add(pos, -1);
        --free;
    }
    // RoundsInserted sorts the indices, so the reverse order they were found in does not matter.
    RoundsInserted(std::move(finals));
}

void CDocEdit::TakeContents() {
    CloseRoundCopies();
    // Pending copies are closed first, while their round indices still match the document.
    step_.Add(std::make_unique<CContentsPart>(target_));
}

CUndoStep CDocEdit::Finish() {
    CloseRoundCopies();
    auto data = std::make_unique<CDocDataPart>();
    CGolfDoc& doc = target_.doc;
    // A copy equal to the current value adds nothing. A changed copy is moved into the data part.
    if (courses_ && !(*courses_ == doc.courses)) data->courses = std::move(*courses_);
    if (members_ && !(*members_ == doc.members)) data->members = std::move(*members_);
    if (clubs_ && !(*clubs_ == doc.clubs)) data->clubs = std::move(*clubs_);
    if (jga_ && !(*jga_ == doc.jga)) data->jga = std::move(*jga_);
    if (fgolf_ && !(*fgolf_ == doc.fgolf)) data->fgolf = std::move(*fgolf_);
    courses_.reset();
    members_.reset();
    clubs_.reset();
    jga_.reset();
    fgolf_.reset();
    // A data part with nothing in it is not added.
    if (!data->Empty()) step_.Add(std::move(data));
    step_.SetName(std::move(name_));
    step_.SetChangesFile(changesFile_);
    return std::move(step_);
}

std::string CountedStepName(std::string_view name, int count) {
    // For example, a name with count 3 gives the name, a space, and "(3件)".
    return std::string(name) + " (" + std::to_string(count) + "件)";
}

} // namespace ll
