#pragma once
// Every dialog of Caelvex, one row each: its template, the record field that holds its window,
// the handler of its own commands, how it shows the scene and the settings the dialogs share, the
// main-menu item that shows it with the command that does, and, for a view dialog, the view it is
// (Scene.h) with its redraw, what it shows and its date fields. The frame's making of the start-up
// dialogs, its dialog procedure, its reset, its menu and the scene's redraws all read these rows; a
// dialog added to the program is one row here (and its field in WindowHandles.h). The rows are
// checked when compiled: each view has one row, with a window, a redraw and a way to open it.
#include <windows.h>

#include <cstddef>

#include "DialogCommandHandler.h"
#include "DialogIdioms.h"
#include "Scene.h"
#include "WindowHandles.h"

// A table page's count field (days, years, events) and the count its domain's record keeps: the
// page shows the count when it is made and after a reset put it back (SceneChange::DialogSettings).
struct CountField {
    int (*count)(); // the record's count; null: the dialog has none
    int editId;
};

// A view's date fields, which it fills from the simulated date as it opens on it: the month list
// and the function of the record that keeps its choice, the year, day and hour edits (0: none),
// and the button that has the focus as it opens ("Go"; 0: none), then the focus handed to the
// dialog itself when focusDialog is set.
struct ViewDateFields {
    ComboSelectionKeeper keepMonth; // null: the view has no date fields
    int monthList;
    int yearEdit, dayEdit, hourEdit;
    int goButton;
    bool focusDialog;
};

// Where a view's picture lives between the paints of its window.
enum class ViewPicture {
    None,          // not a view (a view's picture drawn onto its window only would be lost when uncovered)
    InControl,     // a bitmap its picture control shows, which paints itself
    Kept,          // kept off-screen (ViewPictures.h): the frame paints it whenever the window is painted
};

// What makes a dialog a view of the scene; isView false for any other dialog.
struct ViewColumns {
    bool isView = false;
    View view = View::Count;
    void (*redraw)() = nullptr; // draws its picture again from what its fields show
    unsigned shows = 0;         // SceneChange bits it shows besides its own fields
    ViewDateFields date = {};
    ViewPicture picture = ViewPicture::None;
    void (*release)() = nullptr; // frees what it made for its window as it closes; null: nothing
};

struct DialogRow {
    int templateId;
    WindowField window;
    bool madeAtStartup;  // made after the main window's first paint, in the order of the rows
    const char* failureText; // the notice when making it at start-up fails
    DialogCommandHandler handler; // its own commands; null: none (the frame serves them)
    CountField count;
    // Its own controls filled from the scene when it is made (beyond its reset), and again as its
    // fillShows says; null: nothing.
    void (*fillWhenMade)(HWND dialog);
    // How it shows the shared settings besides its count: when made and after a change; null: none.
    void (*showSettings)(HWND dialog);
    UINT menuItem; // the main-menu item that shows it; 0: none
    // The command that shows it; null for a view that opens on the simulated date (its date fields).
    void (*showCommand)(HWND mainWindow);
    ViewColumns view = {};
    // What of the scene its fill shows (SceneChange bits): the dialog fills itself again each time
    // it is shown and, once the command is done, after a change of it; 0: filled when made only.
    unsigned fillShows = 0;
    // A row without a template: what the idle time readies in its turn instead of a dialog (a
    // library a command would otherwise load as it is given); null for a dialog's row.
    void (*readyInIdleTime)() = nullptr;
};

// The rows, in the order the start-up makes the dialogs.
const DialogRow* DialogRows();
std::size_t DialogRowCount();

// The row of a window, of a record field and of a main-menu item; null when there is none.
const DialogRow* RowOfWindow(HWND window);
const DialogRow* RowOfField(WindowField field);
const DialogRow* RowOfMenuItem(UINT item);
