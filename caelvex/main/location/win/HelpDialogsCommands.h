#pragma once
// Commands of the Illustrations, Notes and About dialogs.
#include "DialogCommandHandler.h"

// An Illustrations dialog is made anew at each opening: this tells one by its controls. Its
// topics act on the newest.
bool IsIllustrationsDialog(HWND dialog);
INT_PTR IllustrationsCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR NotesCommands(HWND dialog, WPARAM wParam, LPARAM lParam);
INT_PTR AboutCommands(HWND dialog, WPARAM wParam, LPARAM lParam);

// Shows note topic radioId (7052 to 7062) in the Notes list.
void ShowNoteTopic(int radioId);
