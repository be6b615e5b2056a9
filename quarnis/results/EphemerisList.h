// The ephemeris list: the table of the ephemeris answer ("MPC_data.csv") read into typed rows by
// its columns' names, and laid out as the list text by one table of the list's columns.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "CalendarDate.h"
#include "ListColumns.h"
#include "QueryScripts.h"

// What the values of a column are: a date with or without its clock (UT), a right ascension in
// hours, a declination in degrees, or a plain decimal number.
enum class EphemerisValueKind { Time, Hours, Degrees, Number };

// One column of the list: the name the answer's table gives it (and the list's column line shows),
// whether the list needs it (a table without it is refused; a column not needed is listed when the
// table names it), what stands before its name in the column line and before its value in a day's
// line (tabs and blanks that line the names up over the values; nothing before the first), and
// what its values are, each read and checked by the reader of its kind. A new column of the list
// is one row of kEphemerisColumns; the window's tab stops, Copy as Table and the notes follow.
struct EphemerisColumn {
    const char* name;
    bool needed;
    const char* beforeName;
    const char* beforeValue;
    EphemerisValueKind kind;
};
extern const EphemerisColumn kEphemerisColumns[];
extern const int kEphemerisColumnCount;
// The date is the first column of kEphemerisColumns, and of every list.
constexpr int kDateColumn = 0;

// The days an ephemeris was asked for: `count` days from `first` on (count 0: not known).
struct AskedDays {
    CalendarDate first;
    int count = 0;
};

// The objects of the rows of an ephemeris answer, as the script told them (kRowsLeftOutFile): in
// the rows' order, runs of rows of one object, each the designation its table names ("" for none)
// and its count; `asked` the designation that the query sent. Rows past the runs name none.
struct EphemerisRowObjects {
    std::string asked;
    std::vector<std::pair<std::string, long>> runs;
};

// A value of a day's row, read and checked once: what it is (`number`: for a time the Julian date
// of its date and clock, UT; for a right ascension hours, 0 to below 24; for a declination
// degrees, -90 to 90, its sign kept even at zero; for a number the number) and the text the answer
// gave, which the list shows as it is: no digit of a value shown is changed, carried or rounded.
struct EphemerisValue {
    double number = 0.0;
    std::string text;
};

// What is wrong with `text` as a value of `kind` ("" when it reads, `value` then set), e.g. "gives
// the right ascension \"24:00:00.0\", which is not h:m:s within 0-24 h"; `name` is the column's
// name, for a number's message.
std::string ReadEphemerisValue(EphemerisValueKind kind, const char* name, const std::string& text,
                               EphemerisValue& value);

// A day of the list: its values, one for each column the list shows, each read and checked; and
// its date as a Julian day number.
struct EphemerisRow {
    std::vector<EphemerisValue> values;
    int dayNumber = 0;
};

// What the list shows and what it says below its days, as the list command keeps them.
struct EphemerisPieces {
    std::vector<int> columns;          // the columns of kEphemerisColumns the list shows, in its order
    std::vector<EphemerisRow> rows;    // the days listed, in date order (at most kEphemerisDays)
    int days = 0;                      // days listed
    std::string missingColumn;         // a column the list needs that the table does not name
    int rowsNotKept = 0;               // readable rows beyond the kEphemerisDays the list holds
    int rowsLeftOut = 0;               // rows that do not read, the script's and the table's
    std::string firstProblem;          // why the first of them was left out
    long rowsBeyond = 0;               // rows the script counted beyond the rows it keeps
    int rowsAfter = 0;                 // rows for days after the days asked for
    int rowsBefore = 0;                // rows for days before them
    std::string firstBefore;           // the date of the first of those
    int rowsRepeated = 0;              // rows for a day already listed
    std::string firstRepeated;         // the date of the first of those
    std::vector<std::string> missingDays; // the days asked for without a row (YYYY-MM-DD)
    std::string askedSpan;             // "2025-01-05 to 2025-01-24" when the days asked are known
    int rowsOfOthers = 0;              // rows of another object than the one asked
    std::string firstOther;            // the designation that the first of them names
    bool reordered = false;            // rows came out of date order and were put in order
    int tables = 0;                    // the tables of the service's page (0: not told)
};

// Why a day's date, right ascension and declination cannot be listed, or "" when they can: the
// date must be YYYY-MM-DD of the years 1000-3000 (month 1-12, the day within its month),
// optionally followed by a blank and hh:mm:ss of 0-23 h; the right ascension h:m:s of 0-23 h, 0-59
// min, 0 to below 60 s; the declination [sign]d:m:s within -90 to 90 degrees, minutes 0-59,
// seconds 0 to below 60. Every part is a plain decimal read by the one number reader; values are
// shown with their control characters marked.
std::string EphemerisDayProblem(const std::string& date, const std::string& ra, const std::string& dec);

// The pieces of an answer's text, row by row in the text's order (its lines ended by LF, CR LF or
// a bare CR; a blank line is no row): its first line names the table's columns, separated by
// commas, and each column of kEphemerisColumns is found by its name there, in any order (a table
// without a column the list needs is read no further: missingColumn names it; columns of its own
// are not listed). The rows
// of the first kMostEphemerisRows after the column line are read, those beyond counted; a row
// without a value for each column named, with more values than columns named, or whose values do
// not read (each column's problem), is left out and counted, with the first one's problem; a row of
// another object (`objects`: its table's designation, unpacked, is not the one asked for,
// AskedObjectDesignation; never when either is no designation) is left out and counted, with the
// first one's designation. When the days asked for are known, a
// row for a day before or after them, or for a day already listed, is left out and counted, with
// the first one's date, and the days asked for without a row are named. The rows listed are put
// in date order (said when they were not). No value is moved, carried or corrected.
constexpr int kMostEphemerisRows = 4 * kEphemerisRowsKept + 1;
EphemerisPieces ReadEphemerisAnswer(const std::string& fileText, const AskedDays& asked = AskedDays(),
                                    const EphemerisRowObjects& objects = EphemerisRowObjects());

// The script's report of the page (the file kRowsLeftOutFile), read: a line "beyond N" (the rows
// beyond those it keeps); when it left out unreadable rows, a line "unreadable N REASON HEX" (the
// count, why the first did not read, and that row's first bytes in hexadecimal); "tables N", the
// tables of the page; and "object N NAME" for each run of rows kept of one object, in their order
// ("-": a table that names none). False, with nothing taken, when it does not read as such.
struct EphemerisPageReport {
    long beyond = 0;
    long unreadable = 0;
    std::string reason;
    std::string firstRow;
    int tables = 0;
    std::vector<std::pair<std::string, long>> objects;
};
bool ReadEphemerisPageReport(const std::string& report, EphemerisPageReport& page);

// Takes the script's report (ReadEphemerisPageReport) into the pieces: its counts are added to
// theirs, its first unreadable row becomes the first problem (why it did not read: out of the
// table's columns, its date, right ascension or declination, a later column's value running into
// the next column, missing, or out of form or range, or a line over the script's limit), and its
// count of tables is kept. A report that does not read adds nothing and gives false.
bool TakeRowsLeftOutReport(const std::string& report, EphemerisPieces& pieces);

// The lines below the days that tell what the list does not show: a column missing from the
// table, rows beyond or after the days
// asked for (the fields beyond the table and the script's count), rows before them, repeated
// days, rows left out with the first one's problem, rows of another object, rows put in date
// order, a page of more than one table, and the days asked for that have no row. "" when it shows
// the whole answer.
std::string EphemerisNotesText(const EphemerisPieces& pieces);

// "Ephemeris" CR LF, "Minor Planet: " or "Comet: ", the name, CR LF.
std::string EphemerisHeading(bool comet, const std::string& name);
// The lines of the list above its days: the heading's two and the column names.
constexpr int kEphemerisHeadingLines = 3;

// A day's line of the list: its value of each column, each after what stands before it.
std::string EphemerisRowLine(const EphemerisPieces& pieces, const EphemerisRow& row);

// The cells of the list of `pieces`: the names of the columns it shows and each day's values
// (ListCells).
ListCells EphemerisCellsOf(const EphemerisPieces& pieces);

// The whole list: heading, column line, the days, then EphemerisNotesText; the same of the list's
// cells (EphemerisCellsOf) and notes, for a window that also makes the list's Copy as Table lines
// and columns' places from them.
std::string EphemerisListText(const std::string& heading, const EphemerisPieces& pieces);
std::string EphemerisListText(const std::string& heading, const ListCells& cells, const std::string& notes);

// Where the columns after the first begin in the list text of `heading` and `pieces`
// (EphemerisListText): their names in the column line and their values in the first day's line.
// Empty when the list has no day. Of the pieces, or of the list's cells (EphemerisCellsOf).
using EphemerisColumnPlaces = ListColumnPlaces;
EphemerisColumnPlaces EphemerisColumnPlacesOf(const std::string& heading, const EphemerisPieces& pieces);
EphemerisColumnPlaces EphemerisColumnPlacesOf(const std::string& heading, const ListCells& cells);

// The lines Copy as Table gives for the list of EphemerisListText, one for each of its lines: the
// heading's lines, the column names, each day's values as the answer gave them (from the row,
// never cut out of the shown text), each note whole; cells separated by single tabs. Of the
// pieces, or of the list's cells (EphemerisCellsOf) and notes (EphemerisNotesText).
std::vector<std::string> EphemerisCopyLines(const std::string& heading, const EphemerisPieces& pieces);
std::vector<std::string> EphemerisCopyLines(const std::string& heading, const ListCells& cells,
                                            const std::string& notes);
