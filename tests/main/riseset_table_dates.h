#pragma once
// A rising, transit and setting table read back date by date: each date is a block of lines ended
// by an empty line; its first line holds the date, the first rise, transit and set (the no-event
// text for a kind without one) and any further cells; each further line the same date and the
// next event of each kind, or an empty cell.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "TableLayout.h"

struct TableDate {
    std::string date;                    // "yyyy/mm/dd"
    std::vector<std::string> clocks[3];  // rise, transit, set: "hh h mm m ", in their lines' order
    std::vector<std::string> extra;      // the first line's cells after the set
    std::string fault;                   // what breaks the layout above; empty when none
};

inline const std::string kNoEventText = "-- h -- m ";

// Minutes of the day of "hh h mm m ".
inline int ClockMinutes(const std::string& clock)
{
    return std::atoi(clock.substr(0, 2).c_str()) * 60 + std::atoi(clock.substr(5, 2).c_str());
}

inline bool IsClockText(const std::string& cell)
{
    return cell.size() == 10 && cell.compare(2, 3, " h ") == 0 && cell.compare(7, 3, " m ") == 0 &&
           std::isdigit(static_cast<unsigned char>(cell[0])) && std::isdigit(static_cast<unsigned char>(cell[6])) &&
           ClockMinutes(cell) < 1440 && std::atoi(cell.substr(5, 2).c_str()) < 60;
}

// The dates of a table's lines after its four heading lines.
inline std::vector<TableDate> TableDates(const std::vector<std::string>& lines)
{
    std::vector<TableDate> dates;
    int lineOfDate = 0;  // 0: the next line starts a date
    for (std::size_t i = 4; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            lineOfDate = 0;
            continue;
        }
        const std::vector<std::string> cells = TableCells(lines[i]);
        const std::size_t at = cells.empty() ? std::string::npos : cells[0].find_first_not_of(' ');
        const std::string date = at == std::string::npos ? "" : cells[0].substr(at);
        const bool first = lineOfDate++ == 0;
        if (first)
            dates.push_back({date, {}, {}, ""});
        TableDate& current = dates.back();
        if (date != current.date)
            current.fault = "a further line of " + current.date + " reads " + lines[i];
        if (cells.size() < 4) {
            current.fault = "too few cells: " + lines[i];
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const std::string& cell = cells[k + 1];
            if (IsClockText(cell))
                current.clocks[k].push_back(cell);
            else if (!(first ? cell == kNoEventText : cell.empty()))
                current.fault = "cell " + std::to_string(k + 1) + " reads '" + cell + "': " + lines[i];
        }
        if (first)
            current.extra.assign(cells.begin() + 4, cells.end());
    }
    return dates;
}
