// The keyboard rules of a program's modeless dialogs (Tab, Enter for the default button, Escape
// for Cancel, mnemonics) taken in its message loop, only where the dialog manager can serve them.
// The dialog manager finds a key's mnemonic by walking the dialog's shown and enabled windows from
// the focus until it comes back to it, climbing from a window to its parent and leaving the
// dialog's own windows for the next top-level one when the focus is not among them. A focus that
// lies outside the dialog, or inside a hidden or disabled window of it (a hidden dialog, a hidden
// page of a tables window), is never met again, and that walk goes round the top-level windows for
// ever. So a dialog serves a key only when the key is the focus's, the focus lies inside the
// dialog through child windows alone, and every window from the focus up to the dialog is shown
// and enabled.
// Units: none. Failure: false (the message is the caller's to dispatch).
// Source: the Win32 rules of modeless dialogs (IsDialogMessage in the message loop).
#pragma once
#include <windows.h>

// True when `msg`, a key message, was taken by the keyboard rules of the dialog around the focus;
// false for any other message, or when no dialog can serve it.
bool TakenByDialogKeys(MSG* msg);
