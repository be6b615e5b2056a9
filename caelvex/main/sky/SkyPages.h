#pragma once
// The choices of the Ecliptic View and the Sky View: the months chosen in their combo boxes, the
// star chosen in the Sky View's list and the date the Sky View was opened on. Read them through
// SkyPages(); only the functions below change them.

#include "Instant.h"

struct SkyPagesState {
    int eclipticViewMonthIndex = 0;  // month of the Ecliptic View (0: January)
    int skyViewMonthIndex = 0;       // month the Sky View draws
    int skyViewMonthChoice = 0;      // month last chosen in the Sky View's combo box
    int skyViewStarIndex = 0;        // star chosen in the Sky View's list
    int SkyViewDay = 1;              // the date the Sky View was opened on; its chart shows the
    int SkyViewYear = 2000;          // sky of the month chosen, whatever the day and year
};

const SkyPagesState& SkyPages();

void SetEclipticViewMonthIndex(int index);
void SetSkyViewMonthIndex(int index);
void SetSkyViewMonthChoice(int index);
void SetSkyViewStarIndex(int index);

// The date the Sky View opens on (the simulated date).
void SetSkyViewDate(int day, int year);
// The Sky View to be opened on a date: that month drawn and chosen, the date kept, no star chosen.
void ChooseSkyViewDate(const CalendarDate& date);
// Keeps the Sky View's day within the month now chosen (index 0: January): a day past the month's
// end becomes its last day. A month index outside 0..11 leaves the day as it is.
void KeepSkyViewDayInMonth();
