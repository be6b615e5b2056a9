#pragma once
// Commands of the Illustrations, Notes and About dialogs. -1 for other messages.
#include <windows.h>

INT_PTR HelpDialogsMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shows note topic radioId (7052 to 7062) in the Notes list.
void ShowNoteTopic(int radioId);
