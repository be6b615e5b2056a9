#pragma once
// Files a Windows-side test looks at after a save, a user typing into a file dialog, and what a
// modal box or dialog lets the rest of the program do.
#include <windows.h>

#include <commdlg.h>

#include <set>
#include <string>
#include <vector>

// Names of the files (not folders) in folder, hidden ones included, in alphabetical order.
std::vector<std::string> FilesIn(const std::string& folder);

// The system's ANSI code page a test run as a user was registered under (EXPECTED_ANSI_CODE_PAGE,
// caelvex_win_user_test's CODE_PAGE), or 0 when none was named.
UINT AnsiCodePageAsked();

// A file named by a UTF-8 path in any script (a user "Ольга", a folder "小惑星"), written whole and
// read whole through the wide functions (the C runtime's narrow paths are ANSI, where each letter
// beyond the code page is "?"). False when it cannot be made or opened.
bool WriteBytesNamed(const std::string& path, const std::string& bytes);
bool ReadBytesNamed(const std::string& path, std::string& bytes);
// Removes the folder named by a UTF-8 path and everything in it (hidden and read-only files too);
// true when nothing of it is left.
bool RemoveFolderTree(const std::string& path);

// A file dialog's request as the system's dialog gets it (FileChoice.h's SetSystemFileDialog): its
// filter as "name|patterns|..." and its texts in UTF-8 ("" for none).
std::string FilterOf(const OPENFILENAMEW& dialog);
std::string TextOf(const wchar_t* text);
// Answers such a request with `path` (UTF-8) in its name field, as the dialog does when a file is
// chosen: TRUE, or FALSE when the field cannot hold it.
BOOL AnswerWith(OPENFILENAMEW* dialog, const std::string& path);

// A path of exactly `units` UTF-16 units in `folder` (UTF-8): folders named by `letter` (one
// character, in UTF-8) repeated, each name within the 255 bytes a host file system allows, then a
// file name of it ending in `extension`. The folders are made (the file is not); "" when they
// cannot be. Remove them with RemoveFolderTree of the first below `folder`.
std::string LongPathIn(const std::string& folder, const std::string& letter, std::size_t units,
                       const std::string& extension);

// What a user typing a long name into a real file dialog saw.
struct LongNameTyping {
    bool sawDialog = false;
    std::string boxCaption; // the first message box shown over the dialog
    std::string boxText;
    bool dialogStayed = false; // the dialog was still up after the box was closed
};

// Started before a command opens a real file dialog of this program (captioned `dialogCaption`):
// from a thread of its own, waits for the dialog, types `name` into its file name field a
// character at a time and presses Enter, as a user would; then closes the message box shown
// over it and cancels the dialog. Join with FinishTyping once the command has returned.
HANDLE StartTypingLongName(const char* dialogCaption, const std::string& name, LongNameTyping& seen);
void FinishTyping(HANDLE typist);

// What a real (wide) file dialog of this program showed when a name was given to it whole.
struct FileDialogAnswer {
    bool sawDialog = false;
    std::wstring folder; // the folder it showed as it came up
    bool closed = false; // it closed on the name
};

// Started before a command opens a real file dialog captioned `dialogCaption` (nullptr: any file
// dialog of this program, whose caption Wine writes in the user's language, "Открыть" under
// ru_RU): from a thread of its own, waits for the dialog, notes the folder it shows, puts `name` into its file name field whole
// (as a paste does) in wide characters and presses Enter, then waits until the dialog has closed.
// Join with FinishTyping once the command has returned.
HANDLE StartAnsweringFileDialog(const char* dialogCaption, const std::wstring& name, FileDialogAnswer& seen);

// A message posted (or sent) to a window of the program.
struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What a real file dialog of this program left the rest of it doing, seen from a thread of its own.
struct FileDialogProbe {
    HWND mainWindow = nullptr;      // in: the program's main window
    std::vector<UINT> menuCommands; // in: menu commands sent to it while the dialog is up
    std::vector<PostedMessage> posted; // in: messages posted after them
    std::vector<PostedMessage> sent;   // in: messages sent after those
    int timerTicks = 0;                // in: ticks of the main window's timer waited for after them
    bool sawDialog = false;
    HWND owner = nullptr;           // the dialog's owner
    bool mainEnabled = true;        // the main window was enabled while the dialog was up
    std::vector<std::string> enabledWindows; // captions of the other shown windows that were enabled
    // The same, seen again just before the dialog is cancelled: once the posted messages were taken
    // and the main window's timer ticked `timerTicks` times behind the dialog.
    std::vector<std::string> enabledLater;
    // The dialog was then still enabled and the active window of the program's thread.
    bool dialogActiveLater = false;
};

// Started before a command opens a real file dialog captioned `dialogCaption`: waits for it, notes
// its owner and which of the program's shown top-level windows (the dialog aside) are enabled,
// posts the menu commands to the main window as its menu would and the other messages as given,
// sends the messages to send (as another thread's or process's SendMessage comes: the dialog's loop
// hands them to their windows), waits until they were taken (and the timer ticks asked for came),
// notes the enabled shown windows and the active window again and cancels the dialog, waiting
// until it has closed. Join with FinishTyping once the command has returned.
HANDLE StartProbingFileDialog(const char* dialogCaption, FileDialogProbe& probe);

// A message that reaches a real file dialog's program while the dialog's own box is up: posted or
// sent (as another process's come), to the dialog or to the program's main window.
struct UnderTheBoxMessage {
    bool toDialog; // the file dialog; else the main window
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool sent; // SendMessage from another thread; else PostMessage
};

// What a real file dialog of this program did when its own box (a name refused) was up and
// messages reached it and the program under the box.
struct UnderTheFileDialogsBox {
    HWND mainWindow = nullptr;              // in: the program's main window
    std::wstring name;                      // in: given whole to the dialog's name field, then Enter
    std::vector<UnderTheBoxMessage> messages; // in: in this order, once the box is up
    bool sawDialog = false;
    bool sawBox = false;
    std::string boxCaption;                 // the box over the dialog
    std::string boxText;
    // Once every message was taken: the dialog and its box were both still up, and these shown
    // windows of the program (the box aside) were enabled.
    bool dialogAndBoxStayed = false;
    std::vector<std::string> enabledUnderTheBox;
    bool dialogStayedAfterTheBox = false;   // the dialog was up once the box was closed
};

// A name a file dialog's own OK refuses with its box ("File Name"): a device, a path too long for
// the file system, half of a character; each ends in `extension`. `said` is a piece of the box's text.
struct RefusedFileName {
    const char* what;
    std::wstring name;
    const char* said;
};
std::vector<RefusedFileName> RefusedFileNames(const std::wstring& extension);

// What reaches a file dialog or its program while the dialog's own box is up: Cancel, OK, WM_CLOSE
// and the window menu's Close to the dialog, the dialog asked for again (`askAgain`) and another
// command (`otherCommand`) to the main window; each twice, the second where a dialog ended by the
// first would be cleaned up again; posted, then sent. Last, the directed steps that crashed both
// programs: Cancel posted, the other command sent, the dialog asked again and Cancel posted.
struct UnderTheBoxCase {
    std::string what;
    std::vector<UnderTheBoxMessage> messages;
};
std::vector<UnderTheBoxCase> UnderTheBoxCases(UINT askAgain, UINT otherCommand);

// Started before a command opens a real file dialog captioned `dialogCaption`: from a thread of
// its own, waits for the dialog, gives it `seen.name` and Enter, waits for the box shown over it,
// posts and sends the messages, waits until the program's thread took them, notes what stayed up
// and what was enabled, closes the box, notes whether the dialog stayed, and cancels the dialog,
// waiting until it has closed. Join with FinishTyping once the command has returned.
HANDLE StartCuttingUnderTheFileDialogsBox(const char* dialogCaption, UnderTheFileDialogsBox& seen);

// A hidden window of the calling thread that calls `action` whenever the message WM_APP reaches it:
// posted from another thread, it runs in whatever message loop the thread is in then (a file
// dialog's), as a timer's or an outside message's work does. The caller destroys it.
HWND MakeActionWindow(void (*action)());

// The shown top-level windows of the calling thread, but those captioned `exceptCaption` (a test's
// own box): what a command under a modal box or dialog must not change.
std::set<HWND> ShownThreadWindows(const char* exceptCaption);

// The shown windows of the calling thread above `window` in the screen's order (nearer the top).
std::vector<HWND> ShownThreadWindowsAbove(HWND window);

// A test of a box's modality shows one real box of this caption, with its own message loop.
inline constexpr char kModalTestBoxCaption[] = "Modal box test";

// The message-box sink of such a test: the test's own box is shown for real; any other box asked
// for meanwhile is counted (TakeBoxesAskedUnderTheTestBox), never shown, so that none waits for a user.
int RealTestBoxOnly(HWND owner, const char* text, const char* caption, UINT type);

// The boxes RealTestBoxOnly counted since the last call.
int TakeBoxesAskedUnderTheTestBox();
