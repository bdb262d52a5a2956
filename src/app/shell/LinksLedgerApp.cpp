#include "app/shell/LinksLedgerApp.h"

#include "app/shell/GolfView.h"
#include "app/shell/MainFrame.h"
#include "app/shell/QtText.h"
#include "core/settings/IniFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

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

void CLinksLedgerApp::LocateSettingsFile() {
    QDir().mkpath(env_.localAppData + QStringLiteral("/LinksLedger"));
    settingsPath_ = env_.localAppData + QStringLiteral("/LinksLedger/LinksLedger.ini");
    if (QFileInfo::exists(settingsPath_)) return;
    // A settings file beside the program (its name with ".ini" for the extension) is taken
    // over by copying.
    QFileInfo program(env_.programPath);
    QString base = program.fileName();
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) base = base.left(dot);
    const QString beside =
        program.absolutePath() + QLatin1Char('/') + base + QStringLiteral(".ini");
    if (QFileInfo::exists(beside)) QFile::copy(beside, settingsPath_);
}

void CLinksLedgerApp::LoadSettings() {
    auto ini = CIniFile::Load(NativePath(settingsPath_)).value_or(CIniFile{});
    auto& s = settings_;
    auto get = [&](const char* key, int& v) {
        v = static_cast<int>(ini.GetInt("Setting", key, v));
    };
    get("FramePosX", s.framePosX);
    get("FramePosY", s.framePosY);
    get("FrameSizeX", s.frameSizeX);
    get("FrameSizeY", s.frameSizeY);
    get("SaveCheck", s.saveCheck);
    get("YearChange", s.yearChange);
    get("DateDir", s.dateDir);
    s.dataFile = ini.GetString("Setting", "DataFile");
    s.recentFiles.clear();
    for (int i = 1; i <= 10; ++i)
        s.recentFiles.push_back(ini.GetString("Recent File List", "File" + std::to_string(i)));
    while (!s.recentFiles.empty() && s.recentFiles.back().empty())
        s.recentFiles.pop_back();
}

void CLinksLedgerApp::ComputeCurrentYear() {
    currentYear_ = ll::CurrentYear(env_.today(), settings_.yearChange);
}

bool CLinksLedgerApp::InitInstance(const QStringList& arguments) {
    // Command-line paths are taken relative to the folder the program was started from.
    QString fileArg;
    for (const QString& a : arguments) {
        if (a.startsWith(QLatin1Char('-'))) continue;
        fileArg = QFileInfo(a).absoluteFilePath();
        break;
    }

    LocateSettingsFile();
    LoadSettings();
    if (!env_.desktop.isEmpty()) QDir::setCurrent(env_.desktop);

    frame_ = std::make_unique<CMainFrame>(*this);
    frame_->RestorePlacement();
    frame_->View()->InsertColumns();
    frame_->NewDocument();
    if (!fileArg.isEmpty() && !frame_->OpenDocumentFile(fileArg)) return false;
    if (doc_.rounds.empty()) {
        QString autoLoad = FromNativePath(settings_.dataFile);
        if (autoLoad.isEmpty() && !settings_.recentFiles.empty())
            autoLoad = FromNativePath(settings_.recentFiles.front());
        if (!autoLoad.isEmpty()) frame_->OpenDocumentFile(autoLoad);
    }
    frame_->show();
    ComputeCurrentYear();

    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageOrientation(QPageLayout::Landscape);
    return true;
}

void CLinksLedgerApp::ExitInstance() {
    CIniFile ini = CIniFile::Load(NativePath(settingsPath_)).value_or(CIniFile{});
    const auto& s = settings_;
    ini.SetInt("Setting", "FramePosX", s.framePosX);
    ini.SetInt("Setting", "FramePosY", s.framePosY);
    ini.SetInt("Setting", "FrameSizeX", s.frameSizeX);
    ini.SetInt("Setting", "FrameSizeY", s.frameSizeY);
    ini.SetInt("Setting", "SaveCheck", s.saveCheck);
    ini.SetInt("Setting", "YearChange", s.yearChange);
    ini.SetInt("Setting", "DateDir", s.dateDir);
    ini.SetString("Setting", "DataFile", s.dataFile);
    ini.SetString("Setting", "Version", kVersionText);
    for (int i = 0; i < 10; ++i)
        ini.SetString("Recent File List", "File" + std::to_string(i + 1),
                      i < static_cast<int>(s.recentFiles.size()) ? s.recentFiles[i] : "");
    ini.Save(NativePath(settingsPath_));
}

} // namespace ll::app
