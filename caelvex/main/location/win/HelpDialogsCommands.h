#pragma once
// Commands of the Illustrations, Notes and About dialogs.
#include "DialogCommandHandler.h"

// The Illustrations dialog: one, made hidden in the idle time after start-up and hidden again when
// it closes; each opening after its own close shows it as a new one (its first topic, at the
// place a new one takes). This tells it by its controls.
bool IsIllustrationsDialog(HWND dialog);
// Its first topic chosen and shown, the others cleared, as a new one shows it; it opens next as a
// new one.
void ShowFirstIllustration(HWND dialog);
// Whether it opens next as a new one: made and not shown yet, or closed by its own close (not
// when something else hid it, which shows it again as it was).
bool IllustrationsOpenAsNew();
// It was shown: the next opening shows it as it is, until its own close.
void NoteIllustrationsOpened();
// Shows topic radioId's picture and text in dialog; the picture shown before is freed.
void ShowIllustrationTopic(HWND dialog, int radioId);
// The topic chosen shown again (its picture made at the dialog's picture scale now), after the
// dialog was laid out at another scale.
void ShowChosenIllustrationAgain(HWND dialog);
// Its close (OK, Cancel, Escape, the close box): hidden, the keys back to its owner, and back on
// its first topic for its next opening (ShowFirstIllustration).
void CloseIllustrations(HWND dialog);
// As it is destroyed: its picture freed and the record's handle cleared.
void ForgetIllustrations(HWND dialog);
INT_PTR IllustrationsCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR NotesCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR AboutCommands(HWND dialog, WPARAM wParam, LPARAM lParam);

// Shows note topic radioId (7052 to 7062) in the Notes list.
void ShowNoteTopic(int radioId);
