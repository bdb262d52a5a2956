// Command numbers of the main window's menus, toolbar and accelerators, with their status-bar
// prompts and tool tips ("prompt\ntool tip") and toolbar icons. One table for the whole program.
#pragma once

#include <QString>

#include <span>

namespace ll::app {

namespace cmd {
// Framework commands.
constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
constexpr int kFilePageSetup = 57605;
constexpr int kFilePrint = 57607;
constexpr int kFilePrintPreview = 57609;
constexpr int kFileMru1 = 57616; // ten entries: 57616 ... 57625
constexpr int kEditUndo = 57643;
constexpr int kEditRedo = 57644;
constexpr int kAppAbout = 57664;
constexpr int kAppExit = 57665;
constexpr int kHelpIndex = 57670;
constexpr int kViewToolbar = 59392;
constexpr int kViewStatusBar = 59393;
// The program's own commands.
constexpr int kAppend = 32771;
constexpr int kAutoLoadFile = 32772;
constexpr int kFilePath = 32773;
constexpr int kFileSearch = 32774;
constexpr int kImportSbw95 = 32775;
constexpr int kImportFgwin = 32776;
constexpr int kImportFgwin32 = 32777;
constexpr int kExportCsv = 32778;
constexpr int kHeaderCustom = 32779;
constexpr int kScoreColor = 32780;
constexpr int kRoundAdd = 32781;
constexpr int kRoundCorrect = 32782;
constexpr int kRoundDelete = 32783;
constexpr int kCourseDict = 32784;
constexpr int kMemberDict = 32785;
constexpr int kClubDict = 32786;
constexpr int kSelectCheck = 32787;
constexpr int kSelectAll = 32788;
constexpr int kSelectInvert = 32789;
constexpr int kSelectNone = 32790;
constexpr int kCheckOn = 32791;
constexpr int kCheckOff = 32792;
constexpr int kAnalysis = 32793;
constexpr int kHeadToHead = 32794;
constexpr int kRoundSheet = 32795;
constexpr int kResultSheet = 32796;
constexpr int kOptions = 32797;
constexpr int kJgaUser = 32798;
constexpr int kJgaCalc = 32799;
constexpr int kFgolfUser = 32800;
constexpr int kFgolfDeclare = 32801;
constexpr int kHomePage = 32802;
constexpr int kSupportMail = 32803;
constexpr int kFileSavePdf = 32810; // the printout of the list into a PDF file
constexpr int kWhsIndex = 32811;
} // namespace cmd

struct CCommandInfo {
    int id;
    const char* menuText; // with mnemonic, without the accelerator text
    const char* prompt;   // "status-bar prompt\ntool tip"
    const char* shortcut; // QKeySequence text, or nullptr
    const char* icon;     // resource path of the toolbar icon, or nullptr
};

// Every command of the table, in menu order.
std::span<const CCommandInfo> AllCommands();
// The entry for a command number, or nullptr.
const CCommandInfo* FindCommand(int id);
// The status-bar prompt (before "\n") and the tool tip (after it).
QString CommandPrompt(const CCommandInfo& info);
QString CommandToolTip(const CCommandInfo& info);

// Toolbar buttons in order; 0 is a separator.
extern const int kToolbarCommands[19];

} // namespace ll::app
