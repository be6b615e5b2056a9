#pragma once
// The wait cursor during work the user waits for: every menu command, dialog command, page change
// and the creation of the start-up dialogs runs between BeginWaitCursor and EndWaitCursor, so any
// of them that takes long (a table of 40 days, an integration, a chart) shows the wait cursor. The
// calls nest; when the outermost ends, the cursor before it returns and every window of the
// program paints what the work left unpainted.
#include <windows.h>

void BeginWaitCursor();
void EndWaitCursor();

// Sets the wait cursor once and puts the cursor shown back at once: under Wine the first setting
// of a shape makes its X cursor (5-15 ms), which the start-up pays for in its idle time instead of
// the first command.
void PrepareWaitCursor();

// True between the outermost BeginWaitCursor and its EndWaitCursor.
bool IsWaitCursorShown();

// A modal box or dialog waits for the user inside a command: the arrow while it is up
// (userTurn true), the wait cursor again when it has closed (false). Nothing outside a command.
void CursorForUserTurn(bool userTurn);
