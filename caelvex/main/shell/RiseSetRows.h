#pragma once
// The lines of one local date in a rising, transit and setting table, the same in every such
// table (Sun, Moon, planets).
#include <string>
#include <vector>

#include "LocalDateEvents.h"

// "hh h mm m " of an event of the row's date in the date's own clock, rounded to the nearest
// minute, except that an event in the date's last half minute shows "23 h 59 m ": rounding never
// moves an event to the next date, and a clock never reads 24 h.
std::string DateEventClockText(const LocalDateRow& row, double jdUT);

// Appends the date's lines and then an empty line. The first line holds dateCell, the date's first
// rise, transit and set ("-- h -- m " for a kind that does not happen that date) and extraCells.
// A date with two events of a kind (or more) gets a second line (or more) with dateCell again and
// the next event of each kind, an empty cell where a kind has no more.
void AddRiseTransitSetDate(std::vector<std::string>& lines, const std::string& dateCell, const LocalDateRow& row,
                           const std::vector<std::string>& extraCells = {});
