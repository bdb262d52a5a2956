#include "app/shell/LinksLedgerApp.h"

#include "app/shell/GolfView.h"
#include "app/shell/MainFrame.h"
#include "app/shell/Messages.h"
#include "app/shell/QtText.h"
#include "core/settings/IniFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>

namespace ll::app {

CAppEnvironment CAppEnvironment::Standard() {
    CAppEnvironment env;
    env.localAppData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    env.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    env.desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    env.programPath = QCoreApplication::applicationFilePath();
    env.today = [] {
        const QDate d = QDate::currentDate();
        return CDate{d.year(), d.month(), d.day()};
    };
    return env;
}

CLinksLedgerApp::CLinksLedgerApp(CAppEnvironment env) : env_(std::move(env)) {
    if (!env_.today) env_.today = CAppEnvironment::Standard().today;
}

CLinksLedgerApp::~CLinksLedgerApp() = default;

bool CLinksLedgerApp::InitInstance(const QStringList& arguments) {
    // Command-line paths are taken relative to the folder the program was started from.
    QString fileArg;
    for (const QString& a : arguments) {
        if (a.startsWith(QLatin1Char('-'))) continue;
        fileArg = QFileInfo(a).absoluteFilePath();
        break;
    }

    // Settings: every key takes its default when the file is missing or unreadable.
    settingsPath_ = FromNativePath(
        LocateSettingsFile(NativePath(env_.localAppData), NativePath(env_.programPath)));
    const CIniFile ini = CIniFile::Load(NativePath(settingsPath_)).value_or(CIniFile{});
    settings_.Load(ini);
    // How much the undo history may hold: a number of steps and megabytes.
    CUndoLimits limits;
    limits.steps = static_cast<std::size_t>(std::clamp<long long>(
        ini.GetInt(kUndoSection, kUndoStepsKey, kUndoStepsDefault), 1, 1000000));
    limits.bytes = static_cast<std::size_t>(std::clamp<long long>(
                       ini.GetInt(kUndoSection, kUndoMemoryKey, kUndoMemoryDefault), 1, 65536))
                   << 20;
    history_.SetLimits(limits);
    written_ = settings_;
    if (!env_.desktop.isEmpty()) QDir::setCurrent(env_.desktop);

    frame_ = std::make_unique<CMainFrame>(*this);
    frame_->RestorePlacement();
    frame_->View()->InsertColumns();
    frame_->NewDocument();
    // The window comes first, painted with the empty list; a long file then fills the list
    // when its read ends, under the wait cursor (see OpenDocumentFile). Only painted: no event
    // runs before the program is set up.
    frame_->show();
    frame_->repaint();
    // A file named on the command line that cannot be opened is reported (by the open) and
    // leaves the program running with the empty document: the window is there already.
    const bool commandLineFailed = !fileArg.isEmpty() && !frame_->OpenDocumentFile(fileArg);
    if (doc_.rounds.empty() && !commandLineFailed) {
        QString autoLoad = FromNativePath(settings_.setting.dataFile);
        if (autoLoad.isEmpty()) autoLoad = FromNativePath(settings_.recentFiles[0]);
        if (!autoLoad.isEmpty()) frame_->OpenDocumentFile(autoLoad);
    }
    ComputeCurrentYear();
    WriteSettingsIfChanged();

    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageOrientation(QPageLayout::Landscape);
    return true;
}

CDocEdit CLinksLedgerApp::BeginEdit(std::string_view name) {
    NoteUntrackedChange();
    modifiedBeforeEdit_ = doc_.IsModified();
    return CDocEdit(doc_, list_, std::string(name));
}

bool CLinksLedgerApp::Commit(CDocEdit& edit) {
    const bool added = history_.Push(edit.Finish());
    if (added)
        SyncModified();
    else {
        // Nothing changed: the mark stays as it was, whatever the command said.
        doc_.SetModified(modifiedBeforeEdit_);
        if (frame_) frame_->DocumentChanged();
    }
    return added;
}

void CLinksLedgerApp::SyncModified() {
    doc_.SetModified(!history_.IsClean());
    if (frame_) frame_->DocumentChanged();
}

void CLinksLedgerApp::NoteUntrackedChange() {
    if (doc_.IsModified() && history_.IsClean()) history_.ForgetClean();
}

bool CLinksLedgerApp::WriteSettings() {
    // Keys and sections of other programs' versions in the file stay as they were.
    CIniFile ini = CIniFile::Load(NativePath(settingsPath_)).value_or(CIniFile{});
    settings_.Save(ini);
    const CUndoLimits& limits = history_.Limits();
    ini.SetInt(kUndoSection, kUndoStepsKey, static_cast<long long>(limits.steps));
    ini.SetInt(kUndoSection, kUndoMemoryKey, static_cast<long long>(limits.bytes >> 20));
    if (!ini.Save(NativePath(settingsPath_))) return false;
    written_ = settings_;
    return true;
}

void CLinksLedgerApp::WriteSettingsIfChanged() {
    // The current year is worked out, not stored.
    CSettings before = written_;
    before.currentYear = settings_.currentYear;
    if (settingsPath_.isEmpty() || settings_ == before) return;
    if (WriteSettings() || writeFailureShown_) return;
    // Said once: the next changes try again, and the exit says it again if it still fails.
    writeFailureShown_ = true;
    CMessages::Error(frame_.get(),
                     QStringLiteral("設定ファイルに書き込めませんでした。\n\n") + settingsPath_);
}

void CLinksLedgerApp::SaveSessionState() {
    if (frame_) frame_->StoreSessionState();
    WriteSettingsIfChanged();
}

void CLinksLedgerApp::ExitInstance() {
    if (!WriteSettings())
        CMessages::Error(nullptr, QStringLiteral("設定ファイルに書き込めませんでした。\n\n") +
                                      settingsPath_);
}

} // namespace ll::app
