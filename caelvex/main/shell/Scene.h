#pragma once
// What many windows show: the simulated instant (kept by the simulation clock, SimulationClock.h),
// the observer and the set of open view dialogs. They change only through their verbs, which mark
// what they changed; each view dialog registers how it draws itself again and what it shows, and
// the frame redraws the open views that show what changed once per command (below). No command
// redraws a view itself.
#include <string>

#include "ObserverPlace.h"
#include "SceneChange.h"
#include "SimulationClock.h"

// ---- the observer (read it through Observer()) --------------------------------------------------

// The observer's place of record (ObserverPlace.h): what the location dialogs show is made from it
// and read back into it (location/ObserverLocation.h), the hemisphere words and buttons are theirs.
const ObserverPlace& Observer();

// The place of record, unmarked: the data pages keep what they show until they compute again.
void SetObserver(const ObserverPlace& place);
// The place of record moved to place, marked (SceneChange::Observer): the data pages show it and
// the one in use computes itself again once the command is done.
void MoveObserver(const ObserverPlace& place);

// Back to the program image's observer: no place (no name, every number 0).
void ResetObserver();

// ---- the open view dialogs ----------------------------------------------------------------------
// A view is open exactly while its window is shown: the dialog frame opens it as the window is
// shown and closes it as the window is hidden or destroyed, whatever did so, so no command opens or
// closes a view itself and a redraw never brings back a window the user closed.

// The view dialogs, in the order they are redrawn. Each is one row of the frame's table of dialogs
// (app/win/DialogTable.cpp), which says its window, what it shows, its date fields, its redraw and
// its menu item; the build stops when a view has no row or two. Count is no view: the number of them.
enum class View { Ecliptic, Sky, LunarCalendar, LunarLibration, JupitersMoons, SaturnsMoons, SaturnsRings, Count };
constexpr int kViewCount = static_cast<int>(View::Count);

bool IsViewOpen(View view);
void OpenView(View view);
void CloseView(View view);
// Every view closed (the program image's set).
void CloseAllViews();

// ---- what changed, applied once per command -----------------------------------------------------
// The verbs of the scene's owners mark what they changed (SceneChange.h). The frame's dispatchers (the dialog
// procedure, the main window's menu commands, mouse and timer) bracket each message they dispatch;
// when the outermost one ends, the marks are applied once: after a change of the dialogs' shared
// settings the dialogs made show them, every open view that shows something that changed, or whose
// own fields changed, is drawn again in the order of View, and after a change of the observer the
// data page in use computes itself again.

// A view's own fields or options changed (filled as it opens, an option toggled): it is drawn again.
void MarkViewChanged(View view);
// Every open view drawn again, whatever it shows (the main window's mouse release asks it).
void MarkAllViewsChanged();

void BeginSceneCommand();
void EndSceneCommand();

// How view draws its picture again from what its dialog shows (nullptr: it is not redrawn), and
// what else it shows (SceneChange bits, 0: its own fields only). The frame registers each view
// once, when the program starts, from the view's row of its table of dialogs.
void RegisterViewRedraw(View view, void (*redraw)(), unsigned shows);

// How the main window's view draws its frame again, and what it shows (SceneChange bits): once
// something it shows changed, it is due, and it is drawn first when the command is done unless
// the frame drew it before (MainViewDrawn). Registered by the frame (nullptr: none).
void RegisterMainViewRedraw(void (*redraw)(), unsigned shows);
// The frame drew the main view: it shows the scene as it stands.
void MainViewDrawn();

// How the data page in use (the Sun, Moon or Planet Data page) computes itself again for the
// observer, registered by the frame.
void RegisterObserverPageRedraw(void (*redraw)());

// How the dialogs made show the shared settings again after a change of them
// (SceneChange::DialogSettings), each dialog its own controls; registered by the frame.
void RegisterDialogSettingsShow(void (*show)());

// How the Text Editor shows its file again after it was closed (SceneChange::EditorFile);
// registered by the frame.
void RegisterEditorFileShow(void (*show)());

// How the dialogs made fill themselves again from what changed (SceneChange bits): "Set Location"
// from the observer, "Orbit Scale" from the orrery's settings; registered by the frame.
void RegisterMadeDialogsFill(void (*fill)(unsigned changes));
