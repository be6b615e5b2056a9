// Keeping a box or a common file dialog modal to the whole program, not only to its owner. A modal
// dialog disables its owner alone: the program's other top-level windows (modeless dialogs owned by
// the main window) still take clicks and keys, and closing one of them with EndDialog enables the
// owner again, so the main window's menu acts behind the dialog (under Wine this ended in a fault
// of the file dialog's folder browsing). Here every other shown window of the thread is disabled
// for the dialog's life and enabled again afterwards, those that were enabled, as Windows does for
// a modal dialog's owner. A hidden window takes neither a click nor a key, and nothing that runs
// behind such a dialog shows one (Caelvex's timer ticks the clock, redraws and may hide the motion
// dialogs, its idle time makes dialogs hidden; Quarnis's timer writes the running query's time):
// so the hidden ones are left as they are. Disabling them too cost two sent messages and Wine
// server requests for each (Caelvex's File > Open disabled 59, most of them hidden).
// Units: none. Failure: none (a window destroyed meanwhile is skipped).
// Source: the Win32 rules of modal dialogs (DialogBox disables its owner, EndDialog enables it;
// a window that is not visible gets no mouse or keyboard input; a CBT hook that returns non-zero
// for HCBT_ACTIVATE keeps the window from being activated, and a click that cannot activate its
// window is dropped).
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Disables every shown and enabled top-level window of the calling thread but `keep` for the life
// of the object, and enables them again when it ends (the box or dialog disables and enables
// `keep` itself).
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND keep);
    ~OtherWindowsDisabled();
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM self);
    HWND keep_;
    std::vector<HWND> disabled_;
};

// Marks a file dialog (or a test's chooser in its place) as up for the life of the object. A
// message posted or sent to the program is still dispatched by the dialog's own message loop, so
// while it is up no command of the program acts, however it arrives (CommandRefusedBehindFileDialog):
// a command posted to any window of the program (from a timer's work, or from another process) is
// dropped before it is dispatched (a hook of the thread on the messages it takes), and each window
// procedure of the programs refuses one sent to it. A box asked for meanwhile waits until the dialog
// has closed (BoxWaitsForFileDialog), and no second file dialog opens over it.
// Whatever window of the program opens meanwhile all the same (a timer's work) is kept from the
// input like the others: its activation is refused (a hook of the thread on activation for the
// object's life) and it is disabled then, and enabled again when the object ends. Every path that
// shows a window for the user to work in activates it (ShowWindow, SetActiveWindow, a focus given
// to one of its controls, a click on it).
// `owner` is the dialog's owner, which the dialog enables and activates again as it closes; the
// windows of the system's libraries (the dialog itself, its boxes and menus) are let be.
class FileDialogUpScope {
public:
    explicit FileDialogUpScope(HWND owner);
    ~FileDialogUpScope();
    FileDialogUpScope(const FileDialogUpScope&) = delete;
    FileDialogUpScope& operator=(const FileDialogUpScope&) = delete;
};

// True while a FileDialogUpScope lives.
bool FileDialogIsUp();

// Marks a message box of the program (or a test's sink in its place) as up for the life of the
// object, so that no file dialog opens over it (FileDialogMayOpen): a command sent or posted to the
// program is still dispatched by the box's own message loop, and a file dialog opened there would
// take the keys meant for the box and, as it closed, enable again the box's owner under the box.
class BoxUpScope {
public:
    BoxUpScope();
    ~BoxUpScope();
    BoxUpScope(const BoxUpScope&) = delete;
    BoxUpScope& operator=(const BoxUpScope&) = delete;
};

// False while a file dialog or a message box is up: no file dialog opens then (none over another,
// none over a box), and the command that asked for one acts as if it had been cancelled.
bool FileDialogMayOpen();

// True when `message` is a command and a file dialog is up: the window procedure that takes it
// returns at once, acting on nothing. Commands are WM_COMMAND (menus, buttons, accelerators, and
// whatever a control tells its dialog), WM_CLOSE, the window menu's Close (WM_SYSCOMMAND SC_CLOSE)
// and a button's BM_CLICK; the window menu's other commands (minimize, restore: the window manager
// sends them) move windows and act on nothing of the program.
bool CommandRefusedBehindFileDialog(UINT message, WPARAM wParam);

// When a file dialog is up, keeps `show` (a box for the user) to run once the dialog has closed
// and returns true: no box stacks over the dialog, where it would take its keys. A box kept under
// the same `key` (its caption and text) is kept once. False, and nothing kept, when no file dialog
// is up: the caller shows its box now.
bool BoxWaitsForFileDialog(const std::string& key, std::function<void()> show);

// The owner a box or dialog gets: the top-level window that holds `window` (a control's dialog)
// when it is shown, else the window that owns that one at the root (the program's main window);
// `fallback` when there is neither.
HWND ModalOwner(HWND window, HWND fallback);
