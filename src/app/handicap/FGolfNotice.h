// The notice after a new round is stored: a revised FGOLF declaration would now lower the
// handicap by a stroke or more.
#pragma once

class QWidget;

namespace ll::app {

class CLinksLedgerApp;

// Shows the notice when it is due over the checked rounds; stores nothing.
void ShowFGolfNoticeAfterNewRound(QWidget* parent, CLinksLedgerApp& app);

} // namespace ll::app
