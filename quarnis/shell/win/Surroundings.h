// What Quarnis takes from its surroundings, each replaceable by a test: the main window that owns
// what is shown without an owner, message boxes, the file dialogs and today's UTC date. It knows
// no dialog of Quarnis: the main window tells it once who it is.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

#include "CalendarDate.h"
#include "FileChoice.h"

// The main window, told once when it is created: the owner of a message box or file dialog
// given no owner, and of the window that shows a running query. Null before.
void SetMainWindow(HWND window);
HWND HostMainWindow();

// Told once the main window is to close as soon as the run in progress has ended (a close asked
// during a run waits for its end): from then on Quarnis tells nothing more, no box shows
// (QuarnisMessageBox returns IDOK at once) and no command of its windows acts
// (CommandDroppedWhileClosing), however it comes, until the window is gone. Never undone.
void SetMainWindowClosing();
bool MainWindowClosing();
// True when `message` is a command (WM_COMMAND, a button's BM_CLICK) and the main window is to
// close: the window procedure that takes it returns at once, acting on nothing and saying nothing
// (a Get asked then showed that a query runs, and its box held the close until it was closed).
bool CommandDroppedWhileClosing(UINT message);

// Lets the window thread answer what other threads sent it and paint what waits to be painted,
// taking no input, so no command starts: called between the steps of a command that hides,
// shows, fills or destroys windows (each a round of activation, layout and painting under Wine),
// so no other thread waits for the window longer than one step.
void AnswerSentMessagesAndPaint();

// Message boxes go through this sink, given UTF-8 texts; by default MessageBoxW.
using MessageBoxSink = int (*)(HWND owner, const char* text, const char* caption, UINT type);
void SetMessageBoxSink(MessageBoxSink sink);
// Shows a message box owned by `owner` (the main window when null). While it is up it is modal to
// the whole program as a file dialog is (ModalUpScope): every other window of Quarnis is disabled
// as well as the owner, and no command acts however it is sent, so no menu, button or query can
// start and no window opens over the box until it is closed. The box shown has each line
// wider than half the screen's work area broken (after a path's separators first), so it keeps
// to the screen; the sink is given the text as written. Asked for while a file dialog or another
// box is up, the box is shown once that has closed (the same box once) and IDOK returned at once.
// Texts and caption are UTF-8, shown as their characters in a wide-character box (MessageBoxW).
int QuarnisMessageBox(HWND owner, const char* text, const char* caption, UINT type);
// The same for a text held in a string (text from outside, decoded, or a message with a path).
int QuarnisTextMessageBox(HWND owner, const std::string& text, const char* caption, UINT type);

// File dialogs: the one call of both programs (FileChoice.h: the path chosen back whole, UTF-8),
// with Quarnis's box for a path the dialog gave that Windows cannot take. Save As proposes
// `proposed` (a name, or a whole path); given a bare name or none, a dialog starts in the folder
// of the last name a dialog returned, else in the user's Documents. Like a message box it keeps
// every other shown window of Quarnis disabled. None opens while a file dialog or a message box is
// up (FileDialogMayOpen): Cancelled, nothing chosen. A test replaces the system's dialog below it
// (SetSystemFileDialog).
FileChoice ChooseSaveFile(HWND owner, const std::string& proposed);
FileChoice ChooseOpenFile(HWND owner);
// The folders a file dialog started in or returned, as given: no python.exe there is ever run.
const std::vector<std::string>& FileDialogFolders();

// Today's date in UTC; by default from the system clock.
using TodayProvider = CalendarDate (*)();
void SetTodayProvider(TodayProvider provider);
CalendarDate TodayUtc();
