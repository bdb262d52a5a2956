// Where the handicap dialogs put the text files they write, and how a written file is shown.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ll::app {

class CLinksLedgerApp;

// A relative file name is taken against the folder of the open data file (the Documents
// folder while the document is new); an absolute path stays as it is.
QString HandicapOutputPath(const CLinksLedgerApp& app, const QString& fileName);

// Shows a text file that a handicap dialog has just written. Shows nothing until a handler is
// set; the program sets the one that opens its text viewer.
void OpenWrittenFile(QWidget* parent, CLinksLedgerApp& app, const QString& path);

using COpenWrittenHandler = std::function<void(QWidget*, CLinksLedgerApp&, const QString& path)>;
// Replaces the handler; returns the previous one.
COpenWrittenHandler SetOpenWrittenHandler(COpenWrittenHandler handler);

} // namespace ll::app
