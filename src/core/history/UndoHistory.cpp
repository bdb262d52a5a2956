/*
 * Keeps the document's steps in order, with done_ counting those applied: steps before done_ can
 * be undone and the rest redone. Pushing a step discards the redo tail, then Trim drops steps
 * until the count and byte limits hold, shifting done_ and the clean index with them. The clean
 * index records done_ at the last save, and a state counts as clean when no step between it and
 * done_ changes the file.
 */
#include "core/history/UndoHistory.h"

#include <algorithm>

namespace ll {

CUndoStep::CUndoStep(std::string name, bool changesFile)
    : name_(std::move(name)), changesFile_(changesFile) {}

// A null part is ignored.
void CUndoStep::Add(std::unique_ptr<CStepPart> part) {
    if (part) parts_.push_back(std::move(part));
}

// Reverse order, so a later part, which ran on what an earlier one left, is undone first.
void CUndoStep::Undo(CDocTarget& target) {
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it)
        (*it)->Undo(target);
}

void CUndoStep::Redo(CDocTarget& target) {
    for (auto& p : parts_)
        p->Redo(target);
}

std::size_t CUndoStep::Bytes() const {
    std::size_t sum = sizeof(CUndoStep) + name_.capacity();
    for (const auto& p : parts_)
        sum += p->Bytes();
    return sum;
}

void CUndoHistory::SetLimits(const CUndoLimits& limits) {
    limits_ = limits;
    Trim();
}

bool CUndoHistory::Push(CUndoStep step) {
    if (step.Empty()) return false;
    // The states after done_ can no longer be reached.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    // A clean state past done_ lay in the discarded tail and can no longer be reached.
    if (clean_ && *clean_ > done_) clean_.reset();
    steps_.push_back(std::move(step));
    ++done_;
    Trim();
    return true;
}

std::string CUndoHistory::UndoName() const {
    return CanUndo() ? steps_[done_ - 1].Name() : std::string();
}

std::string CUndoHistory::RedoName() const {
    return CanRedo() ? steps_[done_].Name() : std::string();
}

bool CUndoHistory::Undo(CDocTarget& target) {
    if (!CanUndo()) return false;
    steps_[done_ - 1].Undo(target);
    --done_;
    return true;
}

bool CUndoHistory::Redo(CDocTarget& target) {
    if (!CanRedo()) return false;
    steps_[done_].Redo(target);
    ++done_;
    return true;
}

void CUndoHistory::Clear() {
    steps_.clear();
    done_ = 0;
    clean_ = 0;
}

void CUndoHistory::MarkClean() {
    clean_ = done_;
}

bool CUndoHistory::IsClean() const {
    if (!clean_) return false;
    // With clean_ 2 and done_ 4, steps 2 and 3 are checked. Which of the two is larger does not
    // matter, because undone and redone steps count alike.
    const std::size_t from = std::min(*clean_, done_);
    const std::size_t to = std::max(*clean_, done_);
    for (std::size_t i = from; i < to; ++i)
        if (steps_[i].ChangesFile()) return false;
    return true;
}

std::size_t CUndoHistory::Bytes() const {
    std::size_t sum = 0;
    for (const auto& s : steps_)
        sum += s.Bytes();
    return sum;
}

void CUndoHistory::Trim() {
    // At least one step is allowed, and the loop never removes the last one left. Bytes is summed
    // once, then reduced by each dropped step.
    const std::size_t maxSteps = std::max<std::size_t>(limits_.steps, 1);
    std::size_t bytes = Bytes();
    while (steps_.size() > 1 && (steps_.size() > maxSteps || bytes > limits_.bytes)) {
        // The oldest step goes; a step not yet done (after an undo) goes before the newest
        // done one would, so what can be undone survives the longest.
        const bool dropDone = done_ > 0;
        const std::size_t at = dropDone ? 0 : steps_.size() - 1;
        bytes -= std::min(bytes, steps_[at].Bytes());
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(at));
        // Dropping the front step shifts every index down by one. A clean index of 0 was the state
        // before that step, which is now gone.
        if (dropDone) {
            --done_;
            if (clean_) {
                if (*clean_ == 0)
                    clean_.reset();
                else
                    --*clean_;
            }
        } else if (clean_ && *clean_ > steps_.size()) {
            clean_.reset();
        }
    }
}

} // namespace ll
