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
    settings_.Load(CIniFile::Load(NativePath(settingsPath_)).value_or(CIniFile{}));
    if (!env_.desktop.isEmpty()) QDir::setCurrent(env_.desktop);

    frame_ = std::make_unique<CMainFrame>(*this);
    frame_->RestorePlacement();
    frame_->View()->InsertColumns();
    frame_->NewDocument();
    if (!fileArg.isEmpty() && !frame_->OpenDocumentFile(fileArg)) return false;
    if (doc_.rounds.empty()) {
        QString autoLoad = FromNativePath(settings_.setting.dataFile);
        if (autoLoad.isEmpty()) autoLoad = FromNativePath(settings_.recentFiles[0]);
        if (!autoLoad.isEmpty()) frame_->OpenDocumentFile(autoLoad);
    }
    frame_->show();
    ComputeCurrentYear();

    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageOrientation(QPageLayout::Landscape);
    return true;
}

void CLinksLedgerApp::ExitInstance() {
    // Keys and sections of other programs' versions in the file stay as they were.
    CIniFile ini = CIniFile::Load(NativePath(settingsPath_)).value_or(CIniFile{});
    settings_.Save(ini);
    if (!ini.Save(NativePath(settingsPath_)))
        CMessages::Error(nullptr, QStringLiteral("設定ファイルに書き込めませんでした。\n\n") +
                                      settingsPath_);
}

} // namespace ll::app
