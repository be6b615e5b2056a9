#pragma once
#include <optional>

#include "Instant.h"
#include "UtcClock.h"

// The simulated time of Caelvex: the date every view shows, a date a dialog holds and has not yet
// applied, and the animation clock's instant (its date and time of day), which the main view
// draws. Read it through SimulatedTime(); only the verbs of the simulation clock change it
// (SimulationClock.h).
struct SimulatedInstant {
    Instant shown = InstantAt({2015, 6, 21});  // the date every view shows, at 0 h UT
    std::optional<Instant> pending;            // a date held by a dialog, not yet applied
    Instant clock = shown;                     // the animation clock's date and time of day (UT)
    bool clockLeftRange = false;   // the clock left 1900..2100 and went back to today
};

const SimulatedInstant& SimulatedTime();

// The date the main view draws and captions: the clock's date (derived, never stored apart).
CalendarDate DisplayedDate();

// The simulated date (whole day, month and year) at the present UTC time of day: the date and time
// a dialog that takes a date opens on, so that it shows what the main window shows.
Instant SimulatedDateNow();
