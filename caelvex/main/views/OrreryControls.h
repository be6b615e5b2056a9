#pragma once
// The computations of the orrery control dialogs that need no window: the date steps of
// "Incremental Motion", the offset check of "Offset", the reading of typed date fields and the
// dialogs' help texts.

// A calendar date of the simulation (day, month 1 to 12, year).
struct SimulationDate {
    int day, month, year;
};

// The increments of "Incremental Motion", in the order of its list.
enum MotionIncrement { OneDay = 0, OneMonth = 1, ThreeMonths = 2, SixMonths = 3, OneYear = 4 };

// The date one increment later (forward) or earlier. A day the new month does not have becomes
// day 1 of the month after (forward) or the month's last day (backward); months wrap into the
// next or previous year. An increment outside the list leaves the date as it is.
SimulationDate StepSimulationDate(SimulationDate date, int increment, bool forward);

// An offset of the orbital centre is accepted from -10 to 10 AU.
bool IsOffsetInRange(double offset);

// A whole number typed into a date field as atoi reads it, but never beyond the int range: a
// number too large for an int is held at the int's limit (so the range checks that follow refuse
// it). Text without digits gives 0.
int DateFieldNumber(const char* text);

// The whole part of a date value kept as a double (the simulation day, month, year), never
// beyond the int range; not a number gives 0.
int WholeDateValue(double value);

// A date field's text that "Set/Reset Date" takes as missing: empty or "0".
bool IsMissingDateText(const char* text);

struct HelpBox {
    int buttonId;
    const char* caption;
    const char* text;
};
// The help boxes of "Position Planets at a Date", "Offset", "Orbit Scale", "Orbital Speed" and
// "Incremental Motion"; nullptr for another button.
const HelpBox* OrreryHelpBox(int buttonId);
