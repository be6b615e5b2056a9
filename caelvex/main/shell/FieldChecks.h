#pragma once
// Checking what the user typed into a dialog's fields before anything is computed from it: a
// number is read whole (blanks around it only, no trailing letters, finite) and compared with the
// range of what the field means. Every bad field adds one line naming the field and its range;
// the dialog shows all lines in one message, focuses the first bad field and computes nothing.
#include <string>
#include <vector>

#include "CalendarDate.h"

// What a field may hold: its name in the message, the accepted range (both ends included) and
// whether only whole numbers are accepted.
struct FieldRange {
    const char* name;
    double low;
    double high;
    bool whole;
};

// The ranges of the program's fields.
extern const FieldRange kLatitudeField;      // 0 to 90 degrees, the hemisphere chosen apart
extern const FieldRange kLongitudeField;     // 0 to 180 degrees, the hemisphere chosen apart
extern const FieldRange kTimeZoneField;      // -14 to 14 hours
extern const FieldRange kRaHoursField;       // 0 to 23 (whole hours of a right ascension)
extern const FieldRange kRaMinutesField;     // 0 to 59
extern const FieldRange kYearField;          // the program's years (kFirstYear to kLastYear)
extern const FieldRange kJulianDayField;     // the calendar's Julian days

// The checks of one command's fields, gathered before any of them is used.
struct FieldChecks {
    std::vector<std::string> problems; // one line per bad field, in the order checked
    int firstBadField = 0;             // control id of the first bad field; 0 when all are good
};

// A typed text read whole as a finite number: leading and trailing blanks are allowed, anything
// else (letters, a second number, "nan", "inf", an empty text) is not.
bool ParseFieldNumber(const std::string& text, double* value);

// A number a field holds as atof reads it (the leading number of the text), for fields the
// program itself filled; text that is not a number (and "nan" or "inf", which atof would take)
// counts as 0. Typed fields are checked instead (CheckNumberField).
double FieldNumber(const char* text);

// Adds a problem line for field id (the first one also becomes firstBadField).
void AddFieldProblem(FieldChecks* checks, int id, const std::string& line);

// The line for a field and its range: "Latitude: a number from -90 to 90".
std::string FieldRangeLine(const FieldRange& range);

// Checks a typed number against its range. True and *value set when it is good; otherwise the
// field's line is added and *value is left alone.
bool CheckNumberField(FieldChecks* checks, int id, const std::string& text, const FieldRange& range,
                      double* value);
bool CheckWholeField(FieldChecks* checks, int id, const std::string& text, const FieldRange& range, int* value);

// The seconds of a sexagesimal angle typed with or without a fraction: a number from 0 to below 60
// (59.9999 is taken, 60 is the next minute and refused), "Invalid <name>: a number from 0 to below
// 60" otherwise.
bool CheckSecondsField(FieldChecks* checks, int id, const std::string& text, const char* name, double* value);

// A sign field: "+" or "-" (blanks around allowed). *negative is set when it is good.
bool CheckSignField(FieldChecks* checks, int id, const std::string& text, const char* name, bool* negative);

// A day typed for a month and year: a whole number from 1 to the month's length.
bool CheckDayField(FieldChecks* checks, int id, const std::string& text, int year, int month, int* day);

// The typed start of a table: day (dayId 0: the table has none), year and the count of its rows
// or years (countId 0: none), with the ids of their fields. The month comes from its list.
struct TableEntry {
    std::string day, year, count;
    int dayId, yearId, countId;
};
struct TableStart {
    CalendarDate date;  // its day 0 for a table without a day field
    int count = 0;      // 0 for a table without a count field
};
// The year first (within the program's range), then the day within its month, then the count
// within the table's limit (count.low to count.high). *start is set when every field is good.
FieldChecks CheckTableEntry(int month, const TableEntry& entry, const FieldRange& count, TableStart* start);

// The one message of all problems (lines joined by line breaks); empty when there are none.
std::string FieldChecksMessage(const FieldChecks& checks);
