// How the handicap dialogs show a text file they have written (output names resolve with
// ResolveOutputPath of app/shell/TextViewer.h).
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ll::app {

class CLinksLedgerApp;

// Shows a text file that a handicap dialog has just written in the program's text viewer, or
// hands it to the handler a test has set.
void OpenWrittenFile(QWidget* parent, CLinksLedgerApp& app, const QString& path);

using COpenWrittenHandler = std::function<void(QWidget*, CLinksLedgerApp&, const QString& path)>;
// Replaces the handler; returns the previous one.
COpenWrittenHandler SetOpenWrittenHandler(COpenWrittenHandler handler);

} // namespace ll::app
