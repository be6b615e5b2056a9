/*
 * Turns one local date's events into table lines. The three event lists are walked side by side by
 * index, so the second rise, transit and set share the second line, and each instant is printed as
 * its distance from the row's own start.
 */
#include "RiseSetRows.h"

#include <algorithm>

#include "EventClock.h"
#include "TableLayout.h"

std::string DateEventClockText(const LocalDateRow& row, double jdUT)
{
    // Days from the date's 00:00; from 23:59:30 on the nearest minute would be the next date's.
    const double lastMinute = 1439.0 / 1440;
    // An event at 23:59:45 is 1439.75/1440 of a day; the cap makes it 1439/1440, which reads 23 h
    // 59 m.
    return EventClockText(std::min(jdUT - row.start, lastMinute), true);
}

std::string AllDayText(const LocalDateRow& row, const std::string& body)
{
    if (!row.events.rises.empty() || !row.events.sets.empty())
        return "";
    return body + (row.upAtStart ? " up all day" : " down all day");
}

std::vector<std::string> AllDayCells(const LocalDateRow& row, const std::string& body)
{
    const std::string text = AllDayText(row, body);
    return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text};
}

void AddRiseTransitSetDate(std::vector<std::string>& lines, const std::string& dateCell, const LocalDateRow& row,
                           const std::vector<std::string>& extraCells)
{
    const std::vector<double>* const kinds[3] = {&row.events.rises, &row.events.transits, &row.events.sets};
    // Starting at 1 gives a date without events its line of dashes; two rises and one set make two
    // lines.
    std::size_t count = 1;
    for (const std::vector<double>* kind : kinds)
        count = std::max(count, kind->size());
    for (std::size_t line = 0; line < count; ++line) {
        std::vector<std::string> cells = {dateCell};
        for (const std::vector<double>* kind : kinds) {
            if (line < kind->size())
                cells.push_back(DateEventClockText(row, (*kind)[line]));
            else
                cells.push_back(line == 0 ? EventClockText(0.0, false) : "");
        }
        if (line == 0)
            cells.insert(cells.end(), extraCells.begin(), extraCells.end());
        lines.push_back(TableLine(cells));
    }
    lines.push_back("");
}
