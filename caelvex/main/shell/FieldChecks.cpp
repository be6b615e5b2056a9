/*
 * Checks the texts typed into dialog fields and collects one message line for each field refused.
 * A check parses the text, compares it with its limits and either writes the value or adds a
 * problem to the shared FieldChecks; on failure the caller's output is left untouched.
 * CheckTableEntry runs the checks for a table's start, and FieldChecksMessage joins the lines for
 * display.
 */
#include "FieldChecks.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "DateRules.h"
#include "DecimalNumber.h"
#include "TextLines.h"

// Latitude and longitude are taken as magnitudes: -10 is refused here, and a direction has to come
// from elsewhere.
const FieldRange kLatitudeField = {"Latitude", 0.0, 90.0, false};
const FieldRange kLongitudeField = {"Longitude", 0.0, 180.0, false};
const FieldRange kTimeZoneField = {"Time Zone", -14.0, 14.0, false};
const FieldRange kRaHoursField = {"RA Hours", 0.0, 23.0, true};
const FieldRange kRaMinutesField = {"RA Minutes", 0.0, 59.0, true};
const FieldRange kYearField = {"Year", kFirstYear, kLastYear, true};
// Julian days with a calendar date: 1 January 4713 BC, 12 h (Julian calendar; -4713 November 24 in
// the Gregorian calendar extended backwards) to 10000 January 1, 0 h, the end of 31 December 9999.
const FieldRange kJulianDayField = {"Julian Day", 0.0, 5373484.5, false};

namespace {

// A number as the message writes it: whole numbers without decimals.
std::string NumberText(double value)
{
    // Ten significant digits keep 5373484.5 as it is; the default six would write 5.37348e+06.
    char text[32];
    if (value == std::floor(value))
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

}  // namespace

double FieldNumber(const char* text)
{
    // Unlike ParseFieldNumber this reports no failure: null, text without a number, infinity and
    // NaN all give 0.
    const double value = text ? std::atof(text) : 0.0;
    return std::isfinite(value) ? value : 0.0;
}

bool ParseFieldNumber(const std::string& text, double* value)
{
    // The one reader of numbers from outside; a typed number must also be finite.
    double v = 0.0;
    if (!ReadDecimalNumber(text, v) || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

void AddFieldProblem(FieldChecks* checks, int id, const std::string& line)
{
    // Tested before the line is added, since an empty list is what marks this field as the first
    // bad one.
    if (checks->problems.empty()) checks->firstBadField = id;
    checks->problems.push_back(line);
}

std::string FieldRangeLine(const FieldRange& range)
{
    return std::string("Invalid ") + range.name + (range.whole ? ": a whole number from " : ": a number from ") +
           NumberText(range.low) + " to " + NumberText(range.high);
}

bool CheckNumberField(FieldChecks* checks, int id, const std::string& text, const FieldRange& range,
                      double* value)
{
    double v = 0.0;
    // Both limits belong to the range; the whole-number test compares with floor, so 12.0 passes
    // and 12.5 does not.
    if (!ParseFieldNumber(text, &v) || v < range.low || v > range.high || (range.whole && v != std::floor(v))) {
        AddFieldProblem(checks, id, FieldRangeLine(range));
        return false;
    }
    *value = v;
    return true;
}

bool CheckWholeField(FieldChecks* checks, int id, const std::string& text, const FieldRange& range, int* value)
{
    // Works on a copy with the flag set, so the cast below never drops a fraction, even for a
    // range that allows one.
    FieldRange whole = range;
    whole.whole = true;
    double v = 0.0;
    if (!CheckNumberField(checks, id, text, whole, &v)) return false;
    // In range, hence within int: the ranges of whole fields are far inside it.
    *value = static_cast<int>(v);
    return true;
}

bool CheckSecondsField(FieldChecks* checks, int id, const std::string& text, const char* name, double* value)
{
    double v = 0.0;
    // The upper limit is open, which FieldRange cannot express: 59.99 passes, 60 is refused.
    if (!ParseFieldNumber(text, &v) || v < 0.0 || v >= 60.0) {
        AddFieldProblem(checks, id, std::string("Invalid ") + name + ": a number from 0 to below 60");
        return false;
    }
    *value = v;
    return true;
}

bool CheckSignField(FieldChecks* checks, int id, const std::string& text, const char* name, bool* negative)
{
    const std::string t = Trimmed(text);
    if (t != "+" && t != "-") {
        AddFieldProblem(checks, id, std::string("Invalid ") + name + ": + or -");
        return false;
    }
    *negative = t == "-";
    return true;
}

bool CheckDayField(FieldChecks* checks, int id, const std::string& text, int year, int month, int* day)
{
    const int length = DaysInMonth(year, month);
    // A month outside 1 to 12 has length 0 and falls back to 31 days; February 2001 gives 1 to 28.
    const FieldRange range = {"Day", 1.0, static_cast<double>(length > 0 ? length : 31), true};
    return CheckWholeField(checks, id, text, range, day);
}

FieldChecks CheckTableEntry(int month, const TableEntry& entry, const FieldRange& count, TableStart* start)
{
    FieldChecks checks;
    // Values gather in a local, so start is written only when every field passed. A field whose id
    // is 0 is skipped and leaves its day or count at 0.
    TableStart s = {{0, month, 0}, 0};
    const bool yearOk = CheckWholeField(&checks, entry.yearId, entry.year, kYearField, &s.date.year);
    // After a refused year the leap year 2000 stands in, so that February 29 does not add a second
    // problem caused by the year alone.
    if (entry.dayId)
        CheckDayField(&checks, entry.dayId, entry.day, yearOk ? s.date.year : 2000, month, &s.date.day);
    if (entry.countId)
        CheckWholeField(&checks, entry.countId, entry.count, count, &s.count);
    if (checks.problems.empty())
        *start = s;
    return checks;
}

std::string FieldChecksMessage(const FieldChecks& checks)
{
    std::string message;
    for (const std::string& line : checks.problems) {
        // The break goes between lines only, so no problems give an empty text and the last line
        // has no trailing break.
        if (!message.empty()) message += "\n";
        message += line;
    }
    return message;
}
