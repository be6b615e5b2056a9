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

// "<body> up all day" or "<body> down all day" for a date on which the body neither rises nor
// sets (above or below its standard altitude from the date's 00:00 to its 24:00); empty for a date
// with a rise or a set.
std::string AllDayText(const LocalDateRow& row, const std::string& body);
// The same as the cells after a date's set: that text alone, or none for a date with a rise or set.
std::vector<std::string> AllDayCells(const LocalDateRow& row, const std::string& body);

// Appends the date's lines and then an empty line. The first line holds dateCell, the date's first
// rise, transit and set ("-- h -- m " for a kind that does not happen that date) and extraCells.
// A date with two events of a kind (or more) gets a second line (or more) with dateCell again and
// the next event of each kind, an empty cell where a kind has no more.
void AddRiseTransitSetDate(std::vector<std::string>& lines, const std::string& dateCell, const LocalDateRow& row,
                           const std::vector<std::string>& extraCells = {});
