#pragma once
// Calendar steps of the simulation date: a day, a month, three or six months or a year forward or
// back, as "Incremental Motion" offers them.

#include "Instant.h"

// The increments of "Incremental Motion", in the order of its list.
enum MotionIncrement { OneDay = 0, OneMonth = 1, ThreeMonths = 2, SixMonths = 3, OneYear = 4 };

// Years a simulation date may reach by stepping.
constexpr int kSimulationYearLimit = 1000000;

// The date one increment later (forward) or earlier. A day the new month does not have becomes
// day 1 of the month after (forward) or the month's last day (backward); months wrap into the
// next or previous year. An increment outside the list, or a step that would take the year
// beyond +-kSimulationYearLimit (a month of 2^31, say), leaves the date as it is.
CalendarDate StepSimulationDate(CalendarDate date, int increment, bool forward);
