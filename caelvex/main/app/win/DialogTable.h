#pragma once
// Every dialog of Caelvex, one row each: its template, the record field that holds its window,
// the handler of its own commands, how it shows the scene and the settings the dialogs share, and
// the main-menu item that shows it with the command that does. The frame's making of the start-up dialogs, its
// dialog procedure, its reset and its menu all read these rows; a dialog added to the program is
// one row here (and its field in WindowHandles.h).
#include <windows.h>

#include <cstddef>

#include "DialogCommandHandler.h"
#include "WindowHandles.h"

// A table page's count field (days, years, events) and the count its domain's record keeps: the
// page shows the count when it is made and after a reset put it back (SceneChange::DialogSettings).
struct CountField {
    const int* count; // null: the dialog has none
    int editId;
};

struct DialogRow {
    int templateId;
    WindowField window;
    bool madeAtStartup;  // made after the main window's first paint, in the order of the rows
    const char* failureText; // the notice when making it at start-up fails
    DialogCommandHandler handler; // its own commands; null: none (the frame serves them)
    CountField count;
    // Its own controls filled from the scene when it is made (beyond its reset); null: nothing.
    void (*fillWhenMade)(HWND dialog);
    // How it shows the shared settings besides its count: when made and after a change; null: none.
    void (*showSettings)(HWND dialog);
    UINT menuItem; // the main-menu item that shows it; 0: none
    void (*showCommand)(HWND mainWindow);
};

// The rows, in the order the start-up makes the dialogs.
const DialogRow* DialogRows();
std::size_t DialogRowCount();

// The row of a window, of a record field and of a main-menu item; null when there is none.
const DialogRow* RowOfWindow(HWND window);
const DialogRow* RowOfField(WindowField field);
const DialogRow* RowOfMenuItem(UINT item);
