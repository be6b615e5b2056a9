#pragma once
// What many windows show: the simulated instant (SimulatedInstant.h), the observer and the set of
// open view dialogs. Commands change them through the verbs here; each view dialog registers how
// it draws itself again, and after a change the command asks for the open views to be redrawn,
// never naming them itself.

// The view dialogs, in the order they are redrawn.
enum class View { Ecliptic, Sky, LunarCalendar, LunarLibration, JupitersMoons, SaturnsMoons, SaturnsRings };
constexpr int kViewCount = 7;

// ---- the open views ------------------------------------------------------------------------------

bool IsViewOpen(View view);
void OpenView(View view);
void CloseView(View view);
// Every view closed (the program image's set).
void CloseAllViews();

// How view draws its picture again from what its dialog shows (nullptr: it is not redrawn). The
// frame registers each view once, when the program starts.
void RegisterViewRedraw(View view, void (*redraw)());

// Every open view with a registered redraw drawn again, once, in the order of View.
void RedrawOpenViews();
