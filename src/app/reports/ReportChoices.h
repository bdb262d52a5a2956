// What the report dialogs keep from one use to the next until the program ends (the output
// paths live in the settings record instead). One instance per main window.
#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace ll::app {

class CLinksLedgerApp;

class CReportChoices : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Result sheet: this year's, last year's and the overall column.
    std::array<bool, 3> resultColumns{true, true, true};

    // Round sheet: the combo texts as the user left them, and the other-groups option.
    QString course, green, tee;
    std::array<QString, 3> halves;
    std::array<QString, 3> groups, names;
    bool otherGroups = true;

    // The choices of this run.
    static CReportChoices& Of(CLinksLedgerApp& app);
};

} // namespace ll::app
