#pragma once
// The time of day of a rising, transit or setting, as the tables show it.
#include <string>

// "hh h mm m " of the time of day of a Julian-day value (hours and whole minutes, truncated);
// "-- h -- m " when the event does not occur, so a missing event never reads as midnight.
std::string EventClockText(double julianDay, bool occurs);
