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

// Marks a file dialog or a message box (or a test's chooser or sink in its place) as up for the
// life of the object, and keeps the program out of its way, the one as the other. Every other
// shown window of the thread is disabled (OtherWindowsDisabled, `owner` kept: the dialog or box
// disables and enables it itself). A message posted or sent to the program is still dispatched by
// the dialog's or box's own message loop, so while it is up no command of the program acts, however
// it arrives (CommandRefusedWhileModalUp): a command posted to any window of the program (from a
// timer's work, or from another process) is dropped before it is dispatched (a hook of the thread on
// the messages it takes), and each window procedure of the programs refuses one sent to it. So no
// command opens a window over it, nor closes or hides the owner under a box (disabling the windows
// shown when a box opened was not enough: Moon Tables opened by a command sent under a box came up
// enabled over it, and a WM_CLOSE sent to its owner hid the owner with the box up). A box asked for
// meanwhile waits until it has closed (BoxWaitsWhileModalUp), and no file dialog opens over it
// (FileDialogMayOpen).
// Whatever window of the program opens meanwhile all the same (a timer's work) is kept from the
// input like the others: its activation is refused (a hook of the thread on activation for the
// object's life) and it is disabled then, and enabled again when the object ends. Every path that
// shows a window for the user to work in activates it (ShowWindow, SetActiveWindow, a focus given
// to one of its controls, a click on it).
// `owner` is the top-level window that owns the dialog or box, which it enables and activates again
// as it closes; the windows of the system's libraries (the dialog itself, the box, their menus) are
// let be.
class ModalUpScope {
public:
    explicit ModalUpScope(HWND owner);
    ~ModalUpScope();
    ModalUpScope(const ModalUpScope&) = delete;
    ModalUpScope& operator=(const ModalUpScope&) = delete;

private:
    OtherWindowsDisabled others_;
};

// True while a ModalUpScope lives: a file dialog or a box is up.
bool ModalIsUp();

// False while a file dialog or a message box is up: no file dialog opens then (none over another,
// none over a box), and the command that asked for one acts as if it had been cancelled.
bool FileDialogMayOpen();

// True when `message` is a command and a file dialog or a box is up: the window procedure that
// takes it returns at once, acting on nothing. Commands are WM_COMMAND (menus, buttons,
// accelerators, and whatever a control tells its dialog), WM_CLOSE, the window menu's Close
// (WM_SYSCOMMAND SC_CLOSE) and a button's BM_CLICK; the window menu's other commands (minimize,
// restore: the window manager sends them) move windows and act on nothing of the program.
bool CommandRefusedWhileModalUp(UINT message, WPARAM wParam);

// When a file dialog or a box is up, keeps `show` (a box for the user) to run once it has closed
// and returns true: no box stacks over the dialog or box, where it would take its keys. A box kept
// under the same `key` (its caption and text) is kept once. False, and nothing kept, when neither
// is up: the caller shows its box now.
bool BoxWaitsWhileModalUp(const std::string& key, std::function<void()> show);

// The owner a box or dialog gets: the top-level window that holds `window` (a control's dialog)
// when it is shown, else the window that owns that one at the root (the program's main window);
// `fallback` when there is neither.
HWND ModalOwner(HWND window, HWND fallback);
