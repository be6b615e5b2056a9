#pragma once
// Which of the view dialogs are open (1) or closed (0): the ones the main window's commands
// draw again when the simulated date changes. Read them through OpenViewFlags(); only the
// functions below change them.

struct OpenViews {
    int Ecliptic_View_Flag = 0, Sky_View_Flag = 0, Lunar_Calendar_Flag = 0, Lunar_Libration_Flag = 0;
    int Jupiters_Moons_Flag = 0, Saturns_Moons_Flag = 0, Saturns_Rings_Flag = 0;
};

const OpenViews& OpenViewFlags();

// One view's flag, e.g. SetViewOpen(&OpenViews::Sky_View_Flag, 1).
void SetViewOpen(int OpenViews::*view, int open);

// Every view closed.
void ResetOpenViews();
