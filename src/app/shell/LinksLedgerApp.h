// The application object: from process start to the first shown list of rounds, and the
// settings written back at exit. It owns the document, the round list lines, the settings
// record and the printer settings of the run.
#pragma once

#include "core/datafile/GolfDoc.h"
#include "core/history/DocEdit.h"
#include "core/history/UndoHistory.h"
#include "core/records/Values.h"
#include "core/roundlist/RoundList.h"
#include "core/settings/Settings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;

namespace ll::app {

class CMainFrame;

// The undo history's limits in the settings file: section "Undo", the number of steps and the
// megabytes it may hold.
inline constexpr const char* kUndoSection = "Undo";
inline constexpr const char* kUndoStepsKey = "MaxSteps";
inline constexpr const char* kUndoMemoryKey = "MaxMemory";
inline constexpr long long kUndoStepsDefault = 1000;
inline constexpr long long kUndoMemoryDefault = 256;

// Where the program finds the user's folders and its own path, and how it reads the clock.
// Tests replace these with temporary folders and a fixed date.
struct CAppEnvironment {
    QString localAppData; // the per-user data folder under which "LinksLedger" lives
    QString documents;    // the user's Documents folder
    QString desktop;      // the user's Desktop folder
    QString programPath;  // the program file, for the settings file beside it
    std::function<CDate()> today;
    static CAppEnvironment Standard();
};

class CLinksLedgerApp {
  public:
    explicit CLinksLedgerApp(CAppEnvironment env = CAppEnvironment::Standard());
    ~CLinksLedgerApp();
    CLinksLedgerApp(const CLinksLedgerApp&) = delete;
    CLinksLedgerApp& operator=(const CLinksLedgerApp&) = delete;

    // The start-up sequence: settings, command line, auto-load file, main window, list.
    // False when the process should end (the command line could not be carried out).
    bool InitInstance(const QStringList& arguments);
    // Writes every setting back to the settings file.
    void ExitInstance();
    // Writes the settings file; false when it could not be written.
    bool WriteSettings();
    // Writes the settings file when a setting changed since it was read or last written
    // (after every command, so that a run that ends abnormally keeps them).
    void WriteSettingsIfChanged();
    // The session ends or the process is asked to stop: the window's placement and column
    // widths go into the settings, which are written.
    void SaveSessionState();

    CGolfDoc& Doc() { return doc_; }
    const CGolfDoc& Doc() const { return doc_; }
    CRoundList& List() { return list_; }
    CDocTarget Target() { return {doc_, list_}; }

    // ---- undo -------------------------------------------------------------------------------
    // Every change of the document is recorded as one step: BeginEdit before the change (say
    // on the edit what the change touches), Commit after it. The modified mark follows the
    // history: it is set exactly when the document differs from its file.
    CUndoHistory& History() { return history_; }
    CDocEdit BeginEdit(std::string_view name);
    // Puts the step into the history (when anything changed) and updates the modified mark,
    // the title and the undo commands. Returns whether a step was added.
    bool Commit(CDocEdit& edit);
    // The modified mark from the history, shown in the window.
    void SyncModified();
    // A change made without the history (or the document lost its file): no state of the
    // history matches the file any more.
    void NoteUntrackedChange();
    CSettings& Settings() { return settings_; }
    const CSettings& Settings() const { return settings_; }
    const CAppEnvironment& Environment() const { return env_; }
    CMainFrame* MainFrame() const { return frame_.get(); }
    QPrinter& Printer() { return *printer_; }
    const QString& SettingsPath() const { return settingsPath_; }

    // The year the "this year" choices mean; recomputed by the options dialog.
    int CurrentYear() const { return settings_.currentYear; }
    void ComputeCurrentYear() { settings_.UpdateCurrentYear(env_.today()); }
    CDate Today() const { return env_.today(); }

  private:
    CAppEnvironment env_;
    CGolfDoc doc_;
    CRoundList list_;
    CUndoHistory history_;
    bool modifiedBeforeEdit_ = false;
    CSettings settings_;
    CSettings written_; // as the settings file holds them
    bool writeFailureShown_ = false;
    QString settingsPath_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace ll::app
