// The ephemeris list.
#include "EphemerisList.h"

#include "AnswerYears.h"
#include "Convert_from_Julian.h"
#include "Convert_to_Julian.h"
#include "DecimalNumber.h"
#include "Designation.h"
#include "QueryScripts.h"
#include "TextLines.h"
#include "VisibleText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

namespace {

// Reads "a:b:c" (a within low to high, a sign allowed in front; b a whole number 0-59; c 0 to
// below 60) as a + b/60 + c/3600 with a's sign.
bool ReadSexagesimal(const std::string& text, double low, double high, double& value)
{
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos || text.find(':', second + 1) != std::string::npos)
        return false;
    double a = 0.0, b = 0.0, c = 0.0;
    if (!ReadDecimalInRange(text.substr(0, first), low, high, a) ||
        !ReadDecimalInRange(text.substr(first + 1, second - first - 1), 0.0, 59.0, b) || b != std::floor(b) ||
        !ReadDecimalInRange(text.substr(second + 1), 0.0, 60.0, c) || c >= 60.0)
        return false;
    const bool negative = text.find_first_not_of(" \t") != std::string::npos && text[text.find_first_not_of(" \t")] == '-';
    value = (negative ? -1.0 : 1.0) * (std::fabs(a) + b / 60.0 + c / 3600.0);
    return true;
}

bool DateReads(const std::string& date)
{
    double year = 0.0, month = 0.0, day = 0.0, clock = 0.0;
    if (date.size() < 10 || date[4] != '-' || date[7] != '-' || !AllDecimalDigits(date.substr(0, 4)) ||
        !AllDecimalDigits(date.substr(5, 2)) || !AllDecimalDigits(date.substr(8, 2)) ||
        !ReadDecimalInRange(date.substr(0, 4), kFirstAnswerYear, kLastAnswerYear, year) ||
        !ReadDecimalInRange(date.substr(5, 2), 1.0, 12.0, month) || !ReadDecimalInRange(date.substr(8, 2), 1.0, 31.0, day) ||
        !IsDateOfCalendar(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)))
        return false;
    if (date.size() == 10)
        return true;
    return date[10] == ' ' && ReadSexagesimal(date.substr(11), 0.0, 23.0, clock) && clock >= 0.0;
}

} // namespace

std::string EphemerisDayProblem(const std::string& date, const std::string& ra, const std::string& dec)
{
    const std::string day = "the day \"" + VisibleText(date, 40) + "\"";
    if (!DateReads(date))
        return day + " is no date YYYY-MM-DD of the years " + std::to_string(kFirstAnswerYear) + "-" +
            std::to_string(kLastAnswerYear);
    double hours = 0.0, degrees = 0.0;
    if (!ReadSexagesimal(ra, 0.0, 23.0, hours) || hours < 0.0)
        return day + " gives the right ascension \"" + VisibleText(ra, 40) +
            "\", which is not h:m:s within 0-24 h";
    if (!ReadSexagesimal(dec, -90.0, 90.0, degrees) || std::fabs(degrees) > 90.0)
        return day + " gives the declination \"" + VisibleText(dec, 40) +
            "\", which is not d:m:s within -90 to +90 degrees";
    return "";
}


std::vector<std::string> EphemerisFields(const std::string& fileText, int* fieldsBeyond, int kept)
{
    // Every line followed by ",", all joined, split at each ","; a final line end reads one more,
    // empty line. Done in one pass that keeps only the fields the table can hold.
    std::vector<std::string> fields;
    int beyond = 0;
    bool lastBeyondEmpty = false;
    const auto take = [&](std::size_t from, std::size_t to) {
        if (fields.size() < static_cast<std::size_t>(std::max(kept, 0))) {
            fields.emplace_back(fileText, from, to - from);
        } else {
            ++beyond;
            lastBeyondEmpty = to == from;
        }
    };
    std::size_t next = 0, lineBegin = 0, lineEnd = 0;
    while (NextTextLine(fileText, next, lineBegin, lineEnd)) {
        // The commas are looked for within the line only: a long text of lines without one
        // is read in one pass.
        const auto lineStop = fileText.begin() + static_cast<std::ptrdiff_t>(lineEnd);
        std::size_t from = lineBegin;
        for (auto comma = std::find(fileText.begin() + static_cast<std::ptrdiff_t>(from), lineStop, ',');
             comma != lineStop; comma = std::find(comma + 1, lineStop, ',')) {
            const std::size_t at = static_cast<std::size_t>(comma - fileText.begin());
            take(from, at);
            from = at + 1;
        }
        take(from, lineEnd);
    }
    if (!fileText.empty() && fileText.back() == '\n')
        take(0, 0);
    // The empty field of a final line end is no day at all.
    if (beyond > 0 && lastBeyondEmpty)
        --beyond;
    if (fieldsBeyond)
        *fieldsBeyond = beyond;
    return fields;
}

namespace {

// The Julian day number of a date field that EphemerisDayProblem took ("YYYY-MM-DD...").
int DayNumberOfDate(const std::string& date)
{
    return Convert_to_Julian(std::atoi(date.substr(0, 4).c_str()), std::atoi(date.substr(5, 2).c_str()),
                             std::atoi(date.substr(8, 2).c_str()));
}

// YYYY-MM-DD of a Julian day number.
std::string DateOfDayNumber(int dayNumber)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", Convert_Year_from_Julian(dayNumber),
                  Convert_Month_from_Julian(dayNumber), static_cast<int>(Convert_Day_from_Julian(dayNumber)));
    return text;
}

// Where a readable row goes: listed, or left out as before or after the days asked for, or as a
// repeat of a day listed already.
enum class RowPlace { Listed, Before, After, Repeated };

struct DaySorting {
    bool known = false;
    int first = 0;
    int count = 0;
    std::set<int> listed;

    explicit DaySorting(const AskedDays& asked) : known(asked.count > 0), count(asked.count)
    {
        if (known)
            first = Convert_to_Julian(asked.first.year, asked.first.month, asked.first.day);
    }
    RowPlace Place(int dayNumber)
    {
        if (known && dayNumber < first)
            return RowPlace::Before;
        if (known && dayNumber >= first + count)
            return RowPlace::After;
        return listed.insert(dayNumber).second ? RowPlace::Listed : RowPlace::Repeated;
    }
};

} // namespace

namespace {

// The object of each row, from the script's runs: whether a row names another object than the
// one asked, row after row.
struct RowObjectReader {
    const EphemerisRowObjects& objects;
    std::string askedUnpacked;
    std::size_t run = 0;
    long inRun = 0;

    explicit RowObjectReader(const EphemerisRowObjects& rowObjects)
        : objects(rowObjects), askedUnpacked(AskedObjectDesignation(rowObjects.asked))
    {
    }
    // The designation the next row names when it is not the object asked; "" otherwise (a row
    // whose table names no object is the object's: the page names no other; and so is every row
    // when the designation asked, or the table's, is none that could be told apart).
    std::string NextOther()
    {
        while (run < objects.runs.size() && inRun >= objects.runs[run].second) {
            ++run;
            inRun = 0;
        }
        if (run >= objects.runs.size())
            return "";
        ++inRun;
        const std::string& name = objects.runs[run].first;
        const std::string named = name.empty() ? std::string() : UnpackedDesignation(name);
        if (named.empty() || askedUnpacked.empty() || named == askedUnpacked)
            return "";
        return name;
    }
};

// A designation as a row's table names it, for a note: unpacked, with the packed form the page
// gave in parentheses.
std::string NamedDesignation(const std::string& name)
{
    const std::string unpacked = UnpackedDesignation(name);
    const std::string shown = VisibleText(name, 40);
    return unpacked.empty() || unpacked == name ? shown : VisibleText(unpacked, 40) + " (" + shown + ")";
}

} // namespace

EphemerisPieces ReadEphemerisAnswer(const std::string& fileText, const AskedDays& asked,
                                    const EphemerisRowObjects& objects)
{
    int beyond = 0;
    const std::vector<std::string> fields = EphemerisFields(fileText, &beyond, 3 * kMostEphemerisRows);
    int leftOut = 0, before = 0, after = 0, repeated = 0, others = 0;
    std::string firstProblem, firstBefore, firstRepeated, firstOther;
    DaySorting sorting(asked);
    RowObjectReader rowObjects(objects);
    // The rows listed, by their day, in the text's order.
    std::vector<std::pair<int, std::size_t>> listed;
    bool reordered = false;
    for (std::size_t k = 3; k < fields.size(); k += 3) {
        const std::string other = rowObjects.NextOther();
        if (k + 2 >= fields.size()) {
            // A part of a day: the empty field of a final line end is none.
            if (!(k + 1 == fields.size() && fields[k].empty()) && leftOut++ == 0)
                firstProblem = "the last day \"" + VisibleText(fields[k], 40) + "\" has no right ascension or declination";
            continue;
        }
        if (!other.empty()) {
            if (others++ == 0)
                firstOther = NamedDesignation(other);
            continue;
        }
        const std::string problem = EphemerisDayProblem(fields[k], fields[k + 1], fields[k + 2]);
        if (!problem.empty()) {
            if (leftOut++ == 0)
                firstProblem = problem;
            continue;
        }
        const int dayNumber = DayNumberOfDate(fields[k]);
        switch (sorting.Place(dayNumber)) {
        case RowPlace::Listed:
            reordered = reordered || (!listed.empty() && dayNumber < listed.back().first);
            listed.emplace_back(dayNumber, k);
            break;
        case RowPlace::Before:
            if (before++ == 0)
                firstBefore = DateOfDayNumber(dayNumber);
            break;
        case RowPlace::After:
            ++after;
            break;
        case RowPlace::Repeated:
            if (repeated++ == 0)
                firstRepeated = DateOfDayNumber(dayNumber);
            break;
        }
    }
    // The column line, then the rows listed in date order (each day once).
    std::stable_sort(listed.begin(), listed.end(),
                     [](const std::pair<int, std::size_t>& a, const std::pair<int, std::size_t>& b) { return a.first < b.first; });
    std::vector<std::string> readable(fields.begin(), fields.begin() + std::min<std::size_t>(3, fields.size()));
    for (const auto& row : listed)
        readable.insert(readable.end(), fields.begin() + row.second, fields.begin() + row.second + 3);
    EphemerisPieces pieces = ReadEphemerisFields(readable);
    pieces.ignoredFields += beyond;
    pieces.rowsLeftOut = leftOut;
    pieces.firstProblem = firstProblem;
    pieces.rowsBefore = before;
    pieces.firstBefore = firstBefore;
    pieces.rowsAfter = after;
    pieces.rowsRepeated = repeated;
    pieces.firstRepeated = firstRepeated;
    pieces.rowsOfOthers = others;
    pieces.firstOther = firstOther;
    pieces.reordered = reordered;
    if (sorting.known) {
        for (int day = sorting.first; day < sorting.first + sorting.count; ++day)
            if (!sorting.listed.count(day))
                pieces.missingDays.push_back(DateOfDayNumber(day));
        pieces.askedSpan = DateOfDayNumber(sorting.first) + " to " + DateOfDayNumber(sorting.first + sorting.count - 1);
    }
    return pieces;
}

namespace {

// Why the script's first unreadable row did not read, by its reason word.
// What each column after the declination holds, by the script's name for it.
std::string ColumnText(const std::string& column)
{
    static const std::pair<const char*, const char*> names[] = {
        {"delta", "distance from the Earth (Delta, au above 0)"},
        {"r", "distance from the Sun (r, au above 0)"},
        {"elongation", "elongation (El., 0-180 degrees)"},
        {"phase", "phase angle (Ph., 0-180 degrees)"},
        {"magnitude", "magnitude (V)"},
        {"motion", "motion on the sky"},
        {"direction", "direction of that motion (P.A., 0-360 degrees)"},
        {"azimuth", "azimuth"},
        {"altitude", "altitude"},
        {"sun-altitude", "Sun's altitude"},
        {"moon-phase", "Moon's phase"},
        {"moon-distance", "Moon's distance"},
        {"moon-altitude", "Moon's altitude"},
        {"uncertainty", "uncertainty"},
        {"uncertainty-angle", "uncertainty's position angle"},
    };
    for (const auto& name : names)
        if (column == name.first)
            return name.second;
    return "column \"" + VisibleText(column, 20) + "\"";
}

std::string RowReasonText(const std::string& reason)
{
    if (reason == "date")
        return "has no date of the calendar (YYYY MM DD hhmmss)";
    if (reason == "ra")
        return "gives no right ascension h m s within 0-24 h";
    if (reason == "dec")
        return "gives no declination d m s within -90 to +90 degrees";
    if (reason == "long")
        return "is longer than 4096 characters";
    // "KIND:COLUMN" or "wide:COLUMN:NEXT" for the columns after the declination.
    const std::size_t colon = reason.find(':');
    const std::string kind = reason.substr(0, colon);
    const std::string column = colon == std::string::npos ? std::string() : reason.substr(colon + 1);
    if (kind == "cut")
        return "has no " + ColumnText(column) + ": it ends before that column";
    if (kind == "value")
        return "gives no " + ColumnText(column) + " that reads as a plain decimal in its range";
    if (kind == "wide") {
        const std::size_t next = column.find(':');
        const std::string first = column.substr(0, next);
        const std::string second = next == std::string::npos ? std::string() : column.substr(next + 1);
        const std::string firstText = first == "dec" ? std::string("declination") : ColumnText(first);
        if (second.empty())
            return "has a value running past the end of its last column, the " + firstText;
        return "has a value wider than its column, running from the column of the " + firstText +
            " into that of the " + ColumnText(second);
    }
    return "is not laid out in the table's columns";
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

bool ReadEphemerisPageReport(const std::string& report, EphemerisPageReport& page)
{
    EphemerisPageReport read;
    bool beyondRead = false;
    for (const std::string& line : TextLines(report)) {
        std::istringstream words(line);
        std::string word, count;
        words >> word >> count;
        double value = 0.0;
        if (!ReadDecimalInRange(count, 0.0, 1e9, value) || value != std::floor(value))
            return false;
        if (word == "beyond") {
            read.beyond = static_cast<long>(value);
            beyondRead = true;
        } else if (word == "unreadable") {
            std::string hex;
            words >> read.reason >> hex;
            if (hex.size() % 2 != 0 || hex.size() > 200 || read.reason.size() > 64)
                return false;
            for (std::size_t k = 0; k < hex.size(); k += 2) {
                const int high = HexDigit(hex[k]), low = HexDigit(hex[k + 1]);
                if (high < 0 || low < 0)
                    return false;
                read.firstRow += static_cast<char>(high * 16 + low);
            }
            read.unreadable = static_cast<long>(value);
        } else if (word == "tables") {
            read.tables = static_cast<int>(value);
        } else if (word == "object") {
            std::string name;
            words >> name;
            if (name.empty() || name.size() > 16 || read.objects.size() >= static_cast<std::size_t>(kMostEphemerisRows))
                return false;
            read.objects.emplace_back(name == "-" ? std::string() : name, static_cast<long>(value));
        } else {
            return false;
        }
    }
    if (!beyondRead)
        return false;
    page = read;
    return true;
}

bool TakeRowsLeftOutReport(const std::string& report, EphemerisPieces& pieces)
{
    EphemerisPageReport page;
    if (!ReadEphemerisPageReport(report, page))
        return false;
    pieces.rowsBeyond += page.beyond;
    if (page.unreadable > 0) {
        pieces.firstProblem = "the row \"" + VisibleText(page.firstRow, 100) + "\" " + RowReasonText(page.reason);
        pieces.rowsLeftOut += static_cast<int>(page.unreadable);
    }
    pieces.tables = page.tables;
    return true;
}

std::string EphemerisNotesText(const EphemerisPieces& pieces)
{
    std::string notes;
    const auto rows = [](long count) { return std::to_string(count) + (count == 1 ? " row" : " rows"); };
    const auto them = [](long count) { return count == 1 ? "it is" : "they are"; };
    const std::string span = pieces.askedSpan.empty() ? std::string() : " (" + pieces.askedSpan + ")";
    const long beyond = pieces.rowsBeyond + pieces.rowsAfter + (pieces.ignoredFields + 2) / 3;
    if (beyond > 0)
        notes += "The service sent " + rows(beyond) + " beyond the " + std::to_string(kLastEphemerisField / 3) +
            " days asked for" + span + "; " + them(beyond) + " not listed.\r\n";
    if (pieces.rowsBefore > 0)
        notes += "The service sent " + rows(pieces.rowsBefore) + " for days before the days asked for" + span +
            ", the first for " + pieces.firstBefore + "; " + them(pieces.rowsBefore) + " not listed.\r\n";
    if (pieces.rowsRepeated > 0)
        notes += "The service sent " + rows(pieces.rowsRepeated) + " for a day listed already, the first for " +
            pieces.firstRepeated + "; only the first row of a day is listed.\r\n";
    if (pieces.rowsLeftOut > 0)
        notes += rows(pieces.rowsLeftOut) + (pieces.rowsLeftOut == 1 ? " was" : " were") +
            " left out as unreadable; the first: " + pieces.firstProblem + ".\r\n";
    if (pieces.rowsOfOthers > 0)
        notes += "The service sent " + rows(pieces.rowsOfOthers) + " of another object, the first of " +
            pieces.firstOther + "; " + them(pieces.rowsOfOthers) + " not listed.\r\n";
    if (pieces.tables > 1)
        notes += "The service's page holds " + std::to_string(pieces.tables) +
            " tables; each row was taken for the object its table names.\r\n";
    if (pieces.reordered)
        notes += "The service sent the rows out of date order; they are listed in date order.\r\n";
    if (!pieces.missingDays.empty()) {
        const std::size_t count = pieces.missingDays.size();
        notes += std::to_string(count) + (count == 1 ? " day" : " days") + " asked for " +
            (count == 1 ? "has" : "have") + " no row in the answer:";
        for (std::size_t k = 0; k < count; ++k)
            notes += (k == 0 ? " " : ", ") + pieces.missingDays[k];
        notes += ".\r\n";
    }
    return notes;
}

EphemerisPieces ReadEphemerisFields(const std::vector<std::string>& fields)
{
    EphemerisPieces pieces;
    const int count = static_cast<int>(fields.size());
    for (int i = 0; i < count; ++i) {
        const std::string& field = fields[i];
        if (i > kLastEphemerisField) {
            // Days beyond the 20th have no place in the table; the empty field of a final line
            // end is no day at all.
            if (!(i == count - 1 && field.empty()))
                ++pieces.ignoredFields;
            continue;
        }
        if (i == 0)
            pieces.text2 = field + "\t\t    ";
        else if (i == 1)
            pieces.text3 = field + "\t   ";
        else if (i == 2)
            pieces.text4 = field + "\r\n";
        else if (i == 3)
            pieces.text5 = field + "    ";
        else if (i == 4)
            pieces.text6 = field + "    ";
        else if (i == 5) {
            pieces.text7 = field + "\r\n";
            pieces.days = 1;
        } else if (i % 3 == 0)
            pieces.text10 = field;
        else if (i % 3 == 1)
            pieces.text11 = field;
        else {
            pieces.text12 = field;
            pieces.line[i] = pieces.text10 + "    " + pieces.text11 + "    " + pieces.text12 + "\r\n";
            pieces.lineX += pieces.line[i];
            pieces.days = i / 3;
        }
    }
    return pieces;
}

std::string EphemerisHeading(bool comet, const std::string& name)
{
    return std::string("Ephemeris\r\n") + (comet ? "Comet: " : "Minor Planet: ") + name + "\r\n";
}

std::string EphemerisListText(const std::string& heading, const EphemerisPieces& pieces)
{
    return heading + pieces.text2 + pieces.text3 + pieces.text4 + pieces.text5 + pieces.text6 + pieces.text7 +
        pieces.lineX + EphemerisNotesText(pieces);
}

EphemerisColumnPlaces EphemerisColumnPlacesOf(const std::string& heading, const EphemerisPieces& pieces)
{
    EphemerisColumnPlaces places;
    if (pieces.days == 0)
        return places;
    // Each name follows the tabs and blanks that end the one before: "Date\t\t    RA\t   Dec".
    const int columnLine = static_cast<int>(heading.size());
    places.headingRa = columnLine + static_cast<int>(pieces.text2.size());
    places.headingDec = places.headingRa + static_cast<int>(pieces.text3.size());
    const int firstDay = columnLine + static_cast<int>(pieces.text2.size() + pieces.text3.size() + pieces.text4.size());
    places.rowRa = firstDay + static_cast<int>(pieces.text5.size());
    places.rowDec = places.rowRa + static_cast<int>(pieces.text6.size());
    return places;
}
