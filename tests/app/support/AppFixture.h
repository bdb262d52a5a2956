// A program started on temporary folders: its own settings folder, Documents and Desktop, a
// fixed "today", and recorders for messages, file dialogs and the desktop shell.
#pragma once

#include "app/shell/GolfView.h"
#include "app/shell/LinksLedgerApp.h"
#include "app/shell/MainFrame.h"
#include "core/datafile/DataFile.h"
#include "support/AppTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace ll::app::test {

class CAppFixture {
  public:
    CAppFixture() {
        QDir(dir.path()).mkpath(QStringLiteral("AppData"));
        QDir(dir.path()).mkpath(QStringLiteral("Documents"));
        QDir(dir.path()).mkpath(QStringLiteral("Desktop"));
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        env.localAppData = dir.filePath(QStringLiteral("AppData"));
        env.documents = dir.filePath(QStringLiteral("Documents"));
        env.desktop = dir.filePath(QStringLiteral("Desktop"));
        env.programPath = dir.filePath(QStringLiteral("bin/linksledger"));
        env.today = [this] { return today; };
    }
    ~CAppFixture() { Stop(); }
    CAppFixture(const CAppFixture&) = delete;
    CAppFixture& operator=(const CAppFixture&) = delete;

    // Starts the program; false when the start-up ended the process.
    bool Start(const QStringList& arguments = {}) {
        app = std::make_unique<CLinksLedgerApp>(env);
        return app->InitInstance(arguments);
    }
    // Closes the main window and writes the settings, as at the end of the process.
    void Stop() {
        if (!app) return;
        if (app->MainFrame()) app->MainFrame()->close();
        app->ExitInstance();
        app.reset();
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    QString SettingsPath() const {
        return env.localAppData + QStringLiteral("/LinksLedger/LinksLedger.ini");
    }
    CMainFrame& Frame() { return *app->MainFrame(); }
    CGolfView& View() { return *app->MainFrame()->View(); }
    CGolfDoc& Doc() { return app->Doc(); }

    // Writes a data file holding the given document.
    static void WriteDataFile(const QString& path, const CGolfDoc& doc) {
        QVERIFY(SaveDocumentFile(doc, path.toStdString()) == EFileStatus::Ok);
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray ReadBytes(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

    QTemporaryDir dir;
    CAppEnvironment env;
    CDate today{2024, 6, 15};
    CMessageRecorder messages;
    CFileAnswerer files;
    CShellRecorder shell;
    std::unique_ptr<CLinksLedgerApp> app;
};

// Runs `act` on the next modal dialog as soon as it is shown (for commands that open one).
inline void OnNextDialog(std::function<void(QDialog*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dlg);
        }
    });
    timer->start();
}

} // namespace ll::app::test
