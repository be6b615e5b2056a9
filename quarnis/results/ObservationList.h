// The observation list: the observation records of the observation service's answer (ADES XML
// carried inside JSON), as the observations script reads them with a JSON and an XML parser and
// writes them in a table with named columns, read into typed rows, and laid out as the list's
// lines by one table of the list's columns.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "ListColumns.h"
#include "ObservationTable.h"

// First year listed.
constexpr int yearObs = 2000;

// True when `time` (19 characters) is a date and time of the calendar, YYYY-MM-DDThh:mm:ss: the
// separators in their places, digits elsewhere, a year of kFirstAnswerYear-kLastAnswerYear (the
// ephemeris's, AnswerYears.h), month 1-12, the day within its month (the Gregorian calendar),
// hours 0-23, minutes and seconds 0-59.
bool ObservationTimeReads(const std::string& time);

// True for a place on the sky: right ascension 0 <= ra < 360 degrees (0 to 24 h), declination
// -90 to +90 degrees, both finite.
bool ObservationPlaceInRange(double raDegrees, double decDegrees);

// The most observations a list shows: far more than anyone reads, and few enough that the list
// fills in a moment. The records beyond are counted, not kept.
constexpr std::size_t kMostObservationLines = 10000;

// An observation, read and checked once from its record: its time (UT) to the whole second, the
// fraction the record gives dropped; its place in degrees (right ascension 0 to below 360,
// declination -90 to 90); the code of the station that made it ("" when the record names none).
struct ObservationRow {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    double rightAscension = 0.0;
    double declination = 0.0;
    std::string station;
};

// What became of one record.
enum class RecordRead { Listed, Old, LeftOut };

// Why a record was left out, each reason counted and named under the list: its row of the
// script's table does not read; it has no date and time (none, or an empty one); its date and
// time is none of the calendar (any other text that is not YYYY-MM-DDThh:mm:ss with a year of
// four digits 0-9 of the years read, a real month and day, 0-23 h, 0-59 min and s: a year in
// full-width digits too); its time has no zone; a zone Quarnis does not read (+0530); no right
// ascension or declination; a value given twice; a place that is not a decimal number as the
// answer writes one (an exponent, "1e1", is not); a place off the sky.
enum class LeftOutReason { TableRow, NoTime, NotCalendar, NoZone, OtherZone, NoPlace, Twice, NotDecimal, OffSky };
constexpr int kLeftOutReasonCount = static_cast<int>(LeftOutReason::OffSky) + 1;

// One record as a row. Listed with `row` set; Old for a record whose date and time reads and lies
// before yearObs (in UT); LeftOut when it is malformed (no time or one given twice, a time whose
// date is not YYYY-MM-DD: "10000-01-03", "02016-01-03", a year of five digits read as its first
// four no more; a time without its zone; no right ascension or declination;
// any element of kObservationTableColumns given twice; a place that is not a decimal number without
// an exponent as a whole field: ReadDecimalWithoutExponent) or out of range (a time that ObservationTimeReads refuses, a place
// ObservationPlaceInRange refuses), with `problem` (when given) saying which observation and what
// is wrong, its values shown with their control characters marked, and `reason` (when given) its
// kind. A record without a station is listed with none.
//
// The time is read as the record states it: YYYY-MM-DDThh:mm:ss, a fraction of the second
// (".ddd", any digits) or none, then its zone: "Z" or "z" (UT, as the service writes every time;
// RFC 3339, section 5.6, allows the lower case) or an offset from UT, +hh:mm or -hh:mm (00-23 h,
// 00-59 min), which is taken off to give UT (the day, month and year carried). A time without its
// zone, or with anything else after it, is no time Quarnis guesses the zone of: the record is
// left out and counted, with why.
RecordRead ReadObservationRecord(const ObservationRecord& record, ObservationRow& row, std::string* problem,
                                 LeftOutReason* reason = nullptr);

// The records left out for one reason: how many, and why the first of them was.
struct LeftOutRecords {
    std::size_t count = 0;
    std::string firstProblem;
};

// The observation rows of an answer: at most `mostRows` kept in the answer's order; the readable
// records beyond them counted in beyondList; the malformed and off-the-sky records counted in
// leftOut, with why the first was left out, and by their reasons in leftOutBy (those read
// before yearObs are not counted); the records of other objects counted in otherObjects, with
// what the first names; or, for an answer that cannot be read at all, why (`refused`, nothing
// else set).
struct ObservationRows {
    std::vector<ObservationRow> rows;
    std::size_t beyondList = 0;
    std::size_t leftOut = 0;
    std::string firstProblem;
    LeftOutRecords leftOutBy[kLeftOutReasonCount];
    std::size_t otherObjects = 0;
    std::string firstOtherObject;
    std::string refused;
};
// The table the observations script writes (MPC_obs_data.txt, NamedColumns.h, ObservationTable.h):
// its first line names the columns of kObservationTableColumns, then one row for each <optical>
// element of the answer's XML in the document's order (ObservationRecord, each column filling its
// member, each value read back from its escapes: ReadObservationTableValue). An answer the script
// could not read is a table of the one column kObservationRefusedColumn whose row says why and
// where it stops (refused); so is, for Quarnis, a table that lacks a column of
// kObservationTableColumns. A row without a value for each column, or with a value that does not
// read back, is left out and counted. When `asked` (the designation the
// query sent, or a name of the lists) is given, a record is read only when its designations
// (<permID>, <provID>: packed or unpacked, blanks and the case of unpacked letters aside) name that
// object (RecordNamesObject: by the permanent designation when one is asked, by the provisional
// one otherwise); the others, and records that name no object, are counted in otherObjects. Stops
// early, with what it has, once *stop (when given) is not 0: another thread asks it to.
ObservationRows ReadObservationRows(const std::string& table, std::size_t mostRows, const volatile long* stop = nullptr,
                                   const std::string& asked = std::string());
// The lines of the list that tell what it does not show: the records beyond the list's end, those
// left out as unreadable (of one reason: with the first one's problem; of several: a line for
// each reason with its count and its first one's problem), and those of other objects with what
// the first names. "" when it shows everything.
std::string ObservationNotesText(const ObservationRows& read);

// ReadObservationRows of the script's table for the object `asked`, the count of records left out
// on standard error.
ObservationRows ObservationRowsOfAnswer(const std::string& table, std::size_t mostRows, const std::string& asked,
                                        const volatile long* stop = nullptr);
// The message given instead of a list when the script's table of the answer is larger than
// kLargestObservationTableBytes: it names the table, not the answer (whose limit the script keeps,
// and under which no table passes its own).
std::string OversizedObservationTableMessage();
// The message given instead of a list when the answer cannot be read (`refused`) for `object`
// (the object text; "" when not known).
std::string ObservationRefusedMessage(const std::string& object, const std::string& refused);

// One column of the list: its name in the column line, what the Observation Help calls it, what
// stands before its name there and before its value in a row's line (tabs and blanks that line the
// names up over the values; nothing before the first), and its value's text as the list shows it.
// A new column of the list is one row of kObservationColumns (and the row's value it shows); the
// window's tab stops, Copy as Table and the Help's list of what the observations state follow.
struct ObservationColumn {
    const char* name;
    const char* helpWords;
    const char* beforeName;
    const char* beforeValue;
    std::string (*text)(const ObservationRow& row);
};
extern const ObservationColumn kObservationColumns[];
extern const int kObservationColumnCount;

// The cells of the list of `rows`: the column names and each row's values (ListCells).
ListCells ObservationCellsOf(const std::vector<ObservationRow>& rows);

// The widths of the printable ASCII characters (blank to "~", in that order) in a list's font, in
// pixels, as the list's window measures them (GetCharWidth32).
using AsciiWidths = std::vector<int>;

// Lines the rows' declinations up in one column in the list's proportional font without a tab in
// any row: the blanks before each row's declination made as many as bring it nearest to one
// place, past the row with the widest date and right ascension by its 7 blanks and past the
// right ascension's name (placed over its values) by room for the declination's name; so each
// declination stands within half a blank of that place. `widths` gives the characters' widths
// (AsciiWidths); rows holding another character before their declination, or widths not given,
// are left as they are.
void AlignDeclinations(ListCells& cells, const AsciiWidths& widths);

// The text of the Observation Help, its list of what the observations state made from
// kObservationColumns ("the date and time, the right ascension (RA) and the Declination (Dec)").
std::string ObservationHelpText();

// The heading of the list: title line, empty line and column line (each ended by CR LF).
std::string ObservationHeading(const std::string& name);
// The rule below the heading: `hyphens` hyphens and CR LF (the list's window passes as many as
// fit one of its lines in its font; 127 for a text shown nowhere).
std::string ObservationRule(std::size_t hyphens = 127);
// A row's line: its value of each column, each after what stands before it, and CR LF.
std::string ObservationRowLine(const ObservationRow& row);
// The body: every row's line, then `notes` (ObservationNotesText), then nine blanks and CR LF.
std::string ObservationBody(const std::vector<ObservationRow>& rows, const std::string& notes = std::string());
// The whole list: heading, rule, body; the same of the list's cells (ObservationCellsOf), for a
// window that also makes the list's Copy as Table lines and columns' places from them.
std::string ObservationListText(const std::string& name, const std::vector<ObservationRow>& rows,
                                const std::string& notes, std::size_t hyphens = 127);
std::string ObservationListText(const std::string& name, const ListCells& cells, const std::string& notes,
                                std::size_t hyphens = 127);

// The list's text as an observation file holds it: each degree sign (U+00B0, shown as UTF-8) as
// the one byte B0 of Windows-1252, as Quarnis has always written these files; every other byte as
// it is.
std::string ObservationFileText(const std::string& shown);

// The lines Copy as Table gives for the list of ObservationListText, one for each of its lines:
// the name and the title as two cells, the column names, the rule, each row's values (from the
// row, never cut out of the shown text), each note whole, the spacer line empty; cells separated
// by single tabs. Of the rows, or of the list's cells (ObservationCellsOf).
std::vector<std::string> ObservationCopyLines(const std::string& name, const std::vector<ObservationRow>& rows,
                                              const std::string& notes, std::size_t hyphens = 127);
std::vector<std::string> ObservationCopyLines(const std::string& name, const ListCells& cells,
                                              const std::string& notes, std::size_t hyphens = 127);

// Where the columns after the first stand in the list text of ObservationListText (its column
// line's names and its first row's values); empty when it has no row. Of the rows, or of the
// list's cells (ObservationCellsOf).
ListColumnPlaces ObservationColumnPlacesOf(const std::string& name, const std::vector<ObservationRow>& rows,
                                           std::size_t hyphens = 127);
ListColumnPlaces ObservationColumnPlacesOf(const std::string& name, const ListCells& cells,
                                           std::size_t hyphens = 127);
