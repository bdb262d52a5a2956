// The undo history of the open document.
//
// Every change to the document is one step: a name for the menu ("ラウンドの削除 (3件)") and
// the parts that undo and redo it exactly. A part keeps only what its change needs to be
// reversed (the rounds a deletion took with their places, the old texts a rename replaced, a
// copy of a small dictionary), never a copy of the whole document. CDocEdit (DocEdit.h) records
// the parts while a command runs; StepParts.h has the generic parts a new kind of change can
// reuse, and a change of its own needs only one more CStepPart.
//
// The history holds at most a number of steps and of bytes, dropping its oldest steps beyond
// them. Its clean point is the state that matches the data file: the document is modified
// exactly when a step that changes the file lies between the clean point and the present.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/roundlist/RoundList.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ll {

// What a step works on: the document and the lines of its round list. The lines belong to the
// document's state because they carry the check marks, which are saved with the rounds.
struct CDocTarget {
    CGolfDoc& doc;
    CRoundList& list;
};

// One reversible piece of a step. Undo and Redo are called alternately, Undo first, each time
// on the document exactly as the other one (or the change itself) left it.
class CStepPart {
  public:
    virtual ~CStepPart() = default;
    virtual void Undo(CDocTarget& target) = 0;
    virtual void Redo(CDocTarget& target) = 0;
    // About how many bytes the part holds (for the history's memory limit).
    virtual std::size_t Bytes() const = 0;
};

class CUndoStep {
  public:
    CUndoStep() = default;
    // name: UTF-8, shown after "元に戻す: " and "やり直し: ". changesFile: false for a change the
    // data file does not keep (check marks while "SaveCheck" is 0): it can be undone, but it
    // does not make the document modified.
    explicit CUndoStep(std::string name, bool changesFile = true);

    // Parts are undone in the reverse order of their adding and redone in that order.
    void Add(std::unique_ptr<CStepPart> part);
    bool Empty() const { return parts_.empty(); }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool ChangesFile() const { return changesFile_; }
    void SetChangesFile(bool changes) { changesFile_ = changes; }

    void Undo(CDocTarget& target);
    void Redo(CDocTarget& target);
    std::size_t Bytes() const;

  private:
    std::string name_;
    bool changesFile_ = true;
    std::vector<std::unique_ptr<CStepPart>> parts_;
};

struct CUndoLimits {
    std::size_t steps = 1000;
    std::size_t bytes = std::size_t{256} << 20;
};

class CUndoHistory {
  public:
    // New limits; the oldest steps beyond them go at once.
    void SetLimits(const CUndoLimits& limits);
    const CUndoLimits& Limits() const { return limits_; }

    // Adds a step that has just been done. The steps that could be redone go, and so do the
    // oldest steps beyond the limits (the newest one always stays, however large). An empty
    // step is not added; returns whether the step was added.
    bool Push(CUndoStep step);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The name of the step Undo or Redo would take; empty when there is none.
    std::string UndoName() const;
    std::string RedoName() const;
    // False when there is nothing to undo or redo.
    bool Undo(CDocTarget& target);
    bool Redo(CDocTarget& target);

    // A new or newly opened document: no steps, and the present state is the clean one.
    void Clear();
    // The document was saved: the present state is the clean one.
    void MarkClean();
    // No state of the history matches the data file any more (the document was changed
    // outside the history, or it no longer has a file).
    void ForgetClean() { clean_.reset(); }
    // True when the present state matches the file: no file-changing step lies between it and
    // the clean point.
    bool IsClean() const;

    std::size_t Count() const { return steps_.size(); }
    // Number of steps done (the ones Undo can take).
    std::size_t Done() const { return done_; }
    std::size_t Bytes() const;

  private:
    void Trim();

    CUndoLimits limits_;
    std::deque<CUndoStep> steps_;
    std::size_t done_ = 0;
    std::optional<std::size_t> clean_ = 0; // value of done_ at the clean state
};

} // namespace ll
