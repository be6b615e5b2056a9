#pragma once
// A rising, transit and setting table read back date by date: each date is a block of lines ended
// by an empty line; its first line holds the date, the first rise, transit and set (the no-event
// text for a kind without one) and any further cells; each further line the same date and the
// next event of each kind, or an empty cell. And the reference tables the tables are checked
// against, read by place and body.
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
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

// One line of a reference table (data/riseset-*.tsv): the place, the body and the local date
// ("yyyy-mm-dd") with the rise, transit and set cells as written ("hh:mm", "hh:mm:ss", several
// separated by ",", or "none").
struct ReferenceDate {
    std::string place, body, date;
    double latitude, longitudeEast, zone;
    std::string events[3];
};

// The reference's dates grouped by place and body ("Tromso Moon"), the groups in the order of the
// file and each in date order.
struct ReferenceGroups {
    std::vector<std::string> order;
    std::map<std::string, std::vector<ReferenceDate>> dates;
};

inline ReferenceGroups ReadReferenceGroups(const std::string& path)
{
    ReferenceGroups groups;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("place\t", 0) == 0)
            continue;
        std::istringstream fields(line);
        ReferenceDate ref;
        std::string latitude, longitude, zone;
        std::getline(fields, ref.place, '\t');
        std::getline(fields, latitude, '\t');
        std::getline(fields, longitude, '\t');
        std::getline(fields, zone, '\t');
        std::getline(fields, ref.body, '\t');
        std::getline(fields, ref.date, '\t');
        for (std::string& event : ref.events)
            std::getline(fields, event, '\t');
        ref.latitude = std::atof(latitude.c_str());
        ref.longitudeEast = std::atof(longitude.c_str());
        ref.zone = std::atof(zone.c_str());
        const std::string key = ref.place + " " + ref.body;
        if (groups.dates[key].empty())
            groups.order.push_back(key);
        groups.dates[key].push_back(ref);
    }
    return groups;
}

// "yyyy/mm/dd" of a reference's "yyyy-mm-dd".
inline std::string TableDateText(std::string date)
{
    date[4] = date[7] = '/';
    return date;
}

// The last (or first) clock of a reference cell ("hh:mm" or "hh:mm:ss", several separated by ","),
// "" for "none". Clocks of one file have one form, so they compare as texts.
inline std::string ReferenceClock(const std::string& cell, bool last)
{
    if (cell == "none")
        return "";
    const std::size_t comma = last ? cell.rfind(',') : cell.find(',');
    if (comma == std::string::npos)
        return cell;
    return last ? cell.substr(comma + 1) : cell.substr(0, comma);
}

// Where the reference puts the body on date i of a group that neither rises nor sets that date:
// "up" or "down", as the last rise or set before the date left it (or, at the group's start, as
// the first one after finds it); "" for a date with a rise or a set, "?" when the group has no
// rise or set at all.
inline std::string ReferenceAllDay(const std::vector<ReferenceDate>& group, std::size_t i)
{
    if (group[i].events[0] != "none" || group[i].events[2] != "none")
        return "";
    for (std::size_t k = i; k-- > 0;) {
        const std::string rise = ReferenceClock(group[k].events[0], true);
        const std::string set = ReferenceClock(group[k].events[2], true);
        if (!rise.empty() || !set.empty())
            return rise > set ? "up" : "down";
    }
    for (std::size_t k = i + 1; k < group.size(); ++k) {
        const std::string rise = ReferenceClock(group[k].events[0], false);
        const std::string set = ReferenceClock(group[k].events[2], false);
        if (!rise.empty() || !set.empty())
            return set.empty() || (!rise.empty() && rise < set) ? "down" : "up";
    }
    return "?";
}

// What a table date says of a body that neither rises nor sets: "up" for "<body> up all day" after
// its set, "down" for "<body> down all day", "" for any other or no cell there.
inline std::string ShownAllDay(const TableDate& date, const std::string& body)
{
    if (date.extra.empty())
        return "";
    if (date.extra[0] == body + " up all day")
        return "up";
    if (date.extra[0] == body + " down all day")
        return "down";
    return "";
}
