#pragma once
// Commands of the Illustrations, Notes and About dialogs.
#include "DialogCommandHandler.h"

// The Illustrations dialog: one at a time, made when it is opened and destroyed when it closes,
// with the picture it shows. This tells it by its controls.
bool IsIllustrationsDialog(HWND dialog);
// Shows topic radioId's picture and text in dialog; the picture shown before is freed.
void ShowIllustrationTopic(HWND dialog, int radioId);
// The topic chosen shown again (its picture made at the dialog's picture scale now), after the
// dialog was laid out at another scale.
void ShowChosenIllustrationAgain(HWND dialog);
// Its close (OK, Cancel, Escape, the close box): hidden, the keys back to its owner, destroyed.
void CloseIllustrations(HWND dialog);
// As it is destroyed: its picture freed and the record's handle cleared.
void ForgetIllustrations(HWND dialog);
INT_PTR IllustrationsCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR NotesCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR AboutCommands(HWND dialog, WPARAM wParam, LPARAM lParam);

// Shows note topic radioId (7052 to 7062) in the Notes list.
void ShowNoteTopic(int radioId);
