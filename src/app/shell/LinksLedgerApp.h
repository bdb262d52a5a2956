// The application object: from process start to the first shown list of rounds, and the
// settings written back at exit. It owns the document, the round list lines, the settings
// record and the printer settings of the run.
#pragma once

#include "core/datafile/GolfDoc.h"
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

    CGolfDoc& Doc() { return doc_; }
    const CGolfDoc& Doc() const { return doc_; }
    CRoundList& List() { return list_; }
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
    CSettings settings_;
    QString settingsPath_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace ll::app
