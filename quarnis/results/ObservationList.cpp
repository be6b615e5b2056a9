// The observation list.
#include "ObservationList.h"

#include "AnswerYears.h"
#include "Convert_to_Julian.h"
#include "DecimalNumber.h"
#include "Designation.h"
#include "ListedWords.h"
#include "NamedColumns.h"
#include "Sexagesimal.h"
#include "VisibleText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

// Hours or degrees split into whole units, minutes and seconds to two decimals, rounded and carried.
// A value that is exactly a whole number of minutes has its seconds written "0", as the list has
// always written them.
SexagesimalFieldTexts PlaceParts(double value, bool wrap24, bool* negative)
{
    const SexagesimalParts parts = SplitSexagesimal(value, {3, 2, SexagesimalRounding::Nearest, wrap24});
    *negative = parts.negative;
    SexagesimalFieldTexts fields = SexagesimalFields(parts, false);
    const double minutes = (value - std::trunc(value)) * 60.0;
    if (minutes == std::trunc(minutes))
        fields.seconds = "0";
    return fields;
}

std::string RightAscensionText(double degrees)
{
    bool negative = false;
    const SexagesimalFieldTexts p = PlaceParts(degrees / 15.0, true, &negative);
    return p.whole + " h  " + p.minutes + " m  " + p.seconds + " s";
}

std::string DeclinationText(double degrees)
{
    bool negative = false;
    const SexagesimalFieldTexts p = PlaceParts(degrees, false, &negative);
    const std::string text = p.whole + " °  " + p.minutes + " '  " + p.seconds + " \" ";
    // Negative: the parts are written without their signs, inside "- [" and "]".
    return negative ? "- [" + text + "]" : text;
}

} // namespace

bool ObservationTimeReads(const std::string& time)
{
    if (time.size() != 19 || time[4] != '-' || time[7] != '-' || (time[10] != 'T' && time[10] != 't') ||
        time[13] != ':' || time[16] != ':')
        return false;
    for (std::size_t at : {0, 5, 8, 11, 14, 17})
        if (!AllDecimalDigits(time.substr(at, at == 0 ? 4 : 2)))
            return false;
    const int year = std::atoi(time.substr(0, 4).c_str());
    if (year < kFirstAnswerYear || year > kLastAnswerYear)
        return false;
    return IsDateOfCalendar(year, std::atoi(time.substr(5, 2).c_str()), std::atoi(time.substr(8, 2).c_str())) &&
        std::atoi(time.substr(11, 2).c_str()) <= 23 && std::atoi(time.substr(14, 2).c_str()) <= 59 &&
        std::atoi(time.substr(17, 2).c_str()) <= 59;
}

bool ObservationPlaceInRange(double raDegrees, double decDegrees)
{
    return std::isfinite(raDegrees) && std::isfinite(decDegrees) && raDegrees >= 0.0 && raDegrees < 360.0 &&
        decDegrees >= -90.0 && decDegrees <= 90.0;
}

namespace {

// True when the record's designations name the object asked for (RecordNamesObject); otherwise
// `problem` says what the record names.
bool RecordOfObject(const ObservationRecord& record, const ReadDesignation& asked, std::string* problem)
{
    std::vector<std::string> permanent, provisional;
    if (!record.permanentId.empty())
        permanent.push_back(record.permanentId);
    if (!record.provisionalId.empty())
        provisional.push_back(record.provisionalId);
    if (RecordNamesObject(permanent, provisional, asked))
        return true;
    if (problem) {
        const std::vector<std::string>& named = permanent.empty() ? provisional : permanent;
        *problem = named.empty() ? std::string("it names no object") : "it names \"" + VisibleText(named.front(), 40) + "\"";
    }
    return false;
}

// True when `name` is one of the blank-separated names of `names`.
bool Named(const std::string& names, const std::string& name)
{
    std::istringstream words(names);
    for (std::string word; words >> word;)
        if (word == name)
            return true;
    return false;
}

// The columns of the elements a record is read by, found by the compiler.
constexpr const ObservationTableColumn& kTimeColumn = ObservationTableColumnOf(&ObservationRecord::time);
constexpr const ObservationTableColumn& kRightAscensionColumn =
    ObservationTableColumnOf(&ObservationRecord::rightAscension);
constexpr const ObservationTableColumn& kDeclinationColumn = ObservationTableColumnOf(&ObservationRecord::declination);

// True when the record lacks, or has more than once, the element of `column`.
bool Lacks(const ObservationRecord& record, const ObservationTableColumn& column)
{
    return Named(record.missing, column.name);
}
bool HasTwice(const ObservationRecord& record, const ObservationTableColumn& column)
{
    return Named(record.doubled, column.name);
}

// Moves the date one day on (+1) or back (-1), carrying into the month and the year.
void ShiftDay(ObservationRow& row, int by)
{
    row.day += by;
    if (row.day < 1) {
        if (--row.month < 1) {
            row.month = 12;
            --row.year;
        }
        row.day = 31;
        while (!IsDateOfCalendar(row.year, row.month, row.day))
            --row.day;
    } else if (!IsDateOfCalendar(row.year, row.month, row.day)) {
        row.day = 1;
        if (++row.month > 12) {
            row.month = 1;
            ++row.year;
        }
    }
}

// The zone after the time's seconds (after its fraction, when it has one) as minutes east of UT:
// "Z" is 0, "+hh:mm" and "-hh:mm" (00-23 h, 00-59 min) their minutes. False for anything else.
bool ReadTimeZone(const std::string& stamp, int& minutesEast)
{
    std::size_t at = 19;
    if (at < stamp.size() && stamp[at] == '.') {
        const std::size_t digits = stamp.find_first_not_of("0123456789", at + 1);
        at = digits == std::string::npos ? stamp.size() : digits;
        if (at == 20)
            return false;
    }
    const std::string zone = stamp.substr(at);
    if (zone == "Z" || zone == "z") {
        minutesEast = 0;
        return true;
    }
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' ||
        !AllDecimalDigits(zone.substr(1, 2)) || !AllDecimalDigits(zone.substr(4, 2)))
        return false;
    const int hours = std::atoi(zone.substr(1, 2).c_str()), minutes = std::atoi(zone.substr(4, 2).c_str());
    if (hours > 23 || minutes > 59)
        return false;
    minutesEast = (zone[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

// The row's time moved from a zone `minutesEast` of UT to UT.
void ToUniversalTime(ObservationRow& row, int minutesEast)
{
    int minutes = row.hour * 60 + row.minute - minutesEast;
    const int dayShift = minutes < 0 ? -1 : minutes >= 24 * 60 ? 1 : 0;
    minutes -= dayShift * 24 * 60;
    row.hour = minutes / 60;
    row.minute = minutes % 60;
    if (dayShift != 0)
        ShiftDay(row, dayShift);
}

} // namespace

RecordRead ReadObservationRecord(const ObservationRecord& record, ObservationRow& row, std::string* problem,
                                 LeftOutReason* reason)
{
    const auto refuse = [&](LeftOutReason kind, const std::string& why) {
        if (problem)
            *problem = why;
        if (reason)
            *reason = kind;
        return RecordRead::LeftOut;
    };
    const auto twice = [&](const std::string& of, const ObservationTableColumn& column) {
        return refuse(LeftOutReason::Twice, of + " gives its " + column.meaning + " (<" + column.name + ">) twice");
    };
    const std::string& stamp = record.time;
    if (Lacks(record, kTimeColumn))
        return refuse(LeftOutReason::NoTime, "a record has no date and time");
    if (HasTwice(record, kTimeColumn))
        return twice("a record", kTimeColumn);
    // An empty time is none; any other text is read as a time of the calendar, or refused as none.
    if (stamp.find_first_not_of(" \t\r\n") == std::string::npos)
        return refuse(LeftOutReason::NoTime, "the record \"" + VisibleText(stamp, 40) + "\" has no date and time");
    const std::string calendar = " has no date and time of the calendar (YYYY-MM-DDThh:mm:ss, the years " +
        std::to_string(kFirstAnswerYear) + "-" + std::to_string(kLastAnswerYear) +
        ", month 1-12, the day within its month, 0-23 h, 0-59 min, 0-59 s)";
    // The date is YYYY-MM-DD, a year of four digits, before anything is decided by the year: a
    // year of five digits ("10000-01-03", "02016-01-03") was read as its first four, 1000 or 201,
    // and the record taken for one before the list.
    if (!ObservationTimeReads(stamp.substr(0, 19)))
        return refuse(LeftOutReason::NotCalendar, "the observation of \"" + VisibleText(stamp, 40) + "\"" + calendar);
    const std::string time = VisibleText(stamp.substr(0, 19), 19);
    // An offset moves a time by less than a day: only the last day of 1999 may be a day of the list.
    const bool beforeList = std::atoi(stamp.substr(0, 4).c_str()) < yearObs;
    if (beforeList && stamp.compare(4, 6, "-12-31") != 0)
        return RecordRead::Old;
    int minutesEast = 0;
    if (!ReadTimeZone(stamp, minutesEast)) {
        if (beforeList)
            return RecordRead::Old;
        const bool zoneless = stamp.find_first_not_of("0123456789", 19) == std::string::npos ||
            (stamp[19] == '.' && stamp.find_first_not_of("0123456789", 20) == std::string::npos);
        const std::string given = "\"" + VisibleText(stamp, 40) + "\"";
        return zoneless
            ? refuse(LeftOutReason::NoZone, "the observation of " + time + " gives its time " + given +
                                                " without its zone (Z for UT, or an offset such as +05:00); Quarnis "
                                                "does not guess it")
            : refuse(LeftOutReason::OtherZone, "the observation of " + time + " gives its time " + given +
                                                   " with a zone Quarnis does not read (Z for UT, or an offset such "
                                                   "as +05:00)");
    }
    // The time in UT: a record of 1999 in UT is before the list, whatever else it holds.
    ObservationRow read;
    const int fields[] = {0, 5, 8, 11, 14, 17};
    int* values[] = {&read.year, &read.month, &read.day, &read.hour, &read.minute, &read.second};
    for (int k = 0; k < 6; ++k)
        *values[k] = std::atoi(stamp.substr(static_cast<std::size_t>(fields[k]), k == 0 ? 4 : 2).c_str());
    ToUniversalTime(read, minutesEast);
    if (read.year < yearObs)
        return RecordRead::Old;
    if (read.year > kLastAnswerYear)
        return refuse(LeftOutReason::NotCalendar, "the observation of " + time + calendar);
    if (Lacks(record, kRightAscensionColumn) || Lacks(record, kDeclinationColumn))
        return refuse(LeftOutReason::NoPlace, "the observation of " + time + " has no right ascension or no declination");
    // Any element given twice leaves its record out: which value is meant cannot be told.
    for (const ObservationTableColumn& column : kObservationTableColumns)
        if (column.holds == RecordColumnHolds::ElementText && HasTwice(record, column))
            return twice("the observation of " + time, column);
    const std::string& raText = record.rightAscension;
    const std::string& decText = record.declination;
    // Each value is its whole field, a decimal as the answer's format writes its places: digits
    // with at most one point, no exponent ("1e1" is no right ascension of an answer).
    double ra = 0.0, dec = 0.0;
    if (!ReadDecimalWithoutExponent(raText, ra))
        return refuse(LeftOutReason::NotDecimal, "the observation of " + time + " gives the right ascension \"" + VisibleText(raText, 40) +
                      "\", which is not a decimal number");
    if (!ReadDecimalWithoutExponent(decText, dec))
        return refuse(LeftOutReason::NotDecimal, "the observation of " + time + " gives the declination \"" + VisibleText(decText, 40) +
                      "\", which is not a decimal number");
    // Checked before any conversion to a whole number: a place off the sky is no observation.
    if (!ObservationPlaceInRange(ra, dec))
        return refuse(LeftOutReason::OffSky, "the observation of " + time + " lies off the sky (right ascension " + VisibleText(raText, 40) +
                      ", declination " + VisibleText(decText, 40) + "; 0 to below 360 and -90 to 90 degrees)");
    read.rightAscension = ra;
    read.declination = dec;
    read.station = record.station;
    row = read;
    return RecordRead::Listed;
}

namespace {

// The record of a row of the script's table whose columns stand at `places` (in the order of
// kObservationTableColumns); false when a value does not read back from its escapes.
bool RecordOfRow(const std::vector<std::string>& values, const std::size_t* places, ObservationRecord& record)
{
    std::size_t column = 0;
    for (const ObservationTableColumn& named : kObservationTableColumns)
        if (!ReadObservationTableValue(values[places[column++]], record.*named.member))
            return false;
    return true;
}

// Counts a record left out for `reason`, keeping why (`why()`, made only for the first of each
// reason) when it is the first of its reason, and of all.
template <typename Why>
void CountLeftOut(ObservationRows& read, LeftOutReason reason, Why why)
{
    LeftOutRecords& of = read.leftOutBy[static_cast<int>(reason)];
    if (of.count++ == 0)
        of.firstProblem = why();
    if (read.leftOut++ == 0)
        read.firstProblem = of.firstProblem;
}

} // namespace

ObservationRows ReadObservationRows(const std::string& table, std::size_t mostRows, const volatile long* stop,
                                   const std::string& asked)
{
    ObservationRows read;
    const ReadDesignation askedObject = ReadDesignationText(AskedObjectDesignation(asked));
    constexpr std::size_t kColumns = sizeof kObservationTableColumns / sizeof kObservationTableColumns[0];
    std::size_t places[kColumns] = {};
    std::size_t names = 0;
    std::size_t next = 0, begin = 0, end = 0;
    std::vector<std::string> values;
    if (!NextTableRecord(table, next, values, begin, end))
        return read;
    names = values.size();
    if (NamedColumn(values, kObservationRefusedColumn) < names) {
        std::string why;
        read.refused = NextTableRecord(table, next, values, begin, end) && !values.empty() &&
                ReadObservationTableValue(values.front(), why)
            ? why : std::string("its observations do not read");
        return read;
    }
    for (std::size_t column = 0; column < kColumns; ++column) {
        places[column] = NamedColumn(values, kObservationTableColumns[column].name);
        if (places[column] >= names) {
            read.refused = std::string("the observations script's table has no column \"") +
                kObservationTableColumns[column].name + "\"";
            return read;
        }
    }
    while (NextTableRecord(table, next, values, begin, end)) {
        if (stop && *stop)
            break;
        ObservationRecord record;
        if (values.size() != names || !RecordOfRow(values, places, record)) {
            CountLeftOut(read, LeftOutReason::TableRow, [&] {
                return "the row \"" + VisibleText(table.substr(begin, end - begin), 100) +
                    "\" of the observations script's table has " +
                    (values.size() != names ? "not one value for each of its columns" : "a value that does not read");
            });
            continue;
        }
        if (!asked.empty()) {
            std::string problem;
            if (!RecordOfObject(record, askedObject, read.otherObjects == 0 ? &problem : nullptr)) {
                if (read.otherObjects++ == 0)
                    read.firstOtherObject = problem;
                continue;
            }
        }
        ObservationRow row;
        std::string problem;
        LeftOutReason reason = LeftOutReason::TableRow;
        const RecordRead kind = ReadObservationRecord(record, row, &problem, &reason);
        if (kind == RecordRead::LeftOut) {
            CountLeftOut(read, reason, [&] { return problem; });
        } else if (kind == RecordRead::Listed) {
            if (read.rows.size() < mostRows)
                read.rows.push_back(std::move(row));
            else
                ++read.beyondList;
        }
    }
    return read;
}

ObservationRows ObservationRowsOfAnswer(const std::string& table, std::size_t mostRows, const std::string& asked,
                                        const volatile long* stop)
{
    ObservationRows read = ReadObservationRows(table, mostRows, stop, asked);
    if (read.leftOut > 0)
        std::cerr << "Left out " << read.leftOut << " malformed or out-of-range observation records" << std::endl;
    return read;
}

std::string ObservationRefusedMessage(const std::string& object, const std::string& refused)
{
    return "The answer of the Minor Planet Center" + (object.empty() ? std::string() : " for " + VisibleText(object)) +
        " cannot be read: " + VisibleText(refused, 300) + ".\r\n\r\nNothing was listed or saved.";
}

std::string OversizedObservationTableMessage()
{
    return "The observations script's table of the answer (MPC_obs_data.txt) is larger than " +
        std::to_string(kLargestObservationTableBytes >> 20) + " MB, more than the table of any answer within its " +
        std::to_string(kLargestAnswerBytes >> 20) + " MB limit; it was not read.\r\n\r\nNothing was listed or saved.";
}

namespace {

// A reason records were left out for, as words after their count ("2 records without the zone
// of their time").
std::string LeftOutWords(LeftOutReason reason, std::size_t count)
{
    const bool one = count == 1;
    switch (reason) {
    case LeftOutReason::TableRow:
        return one ? "row of the script's table that does not read" : "rows of the script's table that do not read";
    case LeftOutReason::NoTime:
        return one ? "record without a date and time" : "records without a date and time";
    case LeftOutReason::NotCalendar:
        return std::string(one ? "record" : "records") + " whose date and time is none of the calendar (an "
                                                         "unreadable year, month, day or time)";
    case LeftOutReason::NoZone:
        return one ? "record whose time has no zone" : "records whose times have no zone";
    case LeftOutReason::OtherZone:
        return one ? "record whose time has a zone Quarnis does not read"
                   : "records whose times have a zone Quarnis does not read";
    case LeftOutReason::NoPlace:
        return one ? "record without a right ascension or declination"
                   : "records without a right ascension or declination";
    case LeftOutReason::Twice:
        return one ? "record giving a value twice" : "records giving a value twice";
    case LeftOutReason::NotDecimal:
        return one ? "record whose place is not a decimal number" : "records whose places are not decimal numbers";
    case LeftOutReason::OffSky:
        return one ? "record off the sky" : "records off the sky";
    }
    return std::string();
}

} // namespace

std::string ObservationNotesText(const ObservationRows& read)
{
    std::string notes;
    if (read.beyondList > 0)
        notes += "The list stops here: it shows the first " + std::to_string(read.rows.size()) +
            " observations of the answer; " + std::to_string(read.beyondList) + " more were not listed.\r\n";
    if (read.leftOut > 0) {
        notes += std::to_string(read.leftOut) + (read.leftOut == 1 ? " record was" : " records were") +
            " left out as unreadable";
        int reasons = 0;
        for (const LeftOutRecords& of : read.leftOutBy)
            reasons += of.count > 0 ? 1 : 0;
        if (reasons <= 1) {
            notes += "; the first: " + read.firstProblem + ".\r\n";
        } else {
            notes += ", for " + std::to_string(reasons) + " reasons:\r\n";
            for (int k = 0; k < kLeftOutReasonCount; ++k) {
                const LeftOutRecords& of = read.leftOutBy[k];
                if (of.count > 0)
                    notes += "   " + std::to_string(of.count) + " " + LeftOutWords(static_cast<LeftOutReason>(k), of.count) +
                        "; the first: " + of.firstProblem + ".\r\n";
            }
        }
    }
    if (read.otherObjects > 0)
        notes += std::to_string(read.otherObjects) + (read.otherObjects == 1 ? " record was" : " records were") +
            " left out as of another object than the one asked for; the first: " + read.firstOtherObject + ".\r\n";
    return notes;
}

namespace {

std::string TimeText(const ObservationRow& row)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d T %02d:%02d:%02d", row.year, row.month, row.day, row.hour,
                  row.minute, row.second);
    return text;
}

std::string RightAscensionOf(const ObservationRow& row) { return RightAscensionText(row.rightAscension); }
std::string DeclinationOf(const ObservationRow& row) { return DeclinationText(row.declination); }

const char* const kTitle = "Observations Since the Year 2000";
const char* const kBeforeTitle = "     ";

} // namespace

// The times are UT (the column's name says so). A row's values are led by blanks (7 before the
// declination), its names by tabs that put each over the first row's value: a tab in a row made
// Wine look for a fallback font for the tab in every row it laid out (a request to its server
// each), three times as long as the rest of the list.
const ObservationColumn kObservationColumns[] = {
    {"Date and Time (UT)", "the date and time", "", "", TimeText},
    {"Right Ascension", "the right ascension (RA)", "\t\t      ", "               ", RightAscensionOf},
    {"Declination", "the Declination (Dec)", "\t      ", "       ", DeclinationOf},
};
const int kObservationColumnCount = static_cast<int>(sizeof kObservationColumns / sizeof kObservationColumns[0]);

std::string ObservationHelpText()
{
    std::vector<std::string> stated;
    for (const ObservationColumn& column : kObservationColumns)
        stated.push_back(column.helpWords);
    return "This is a list of observations of a minor planet or comet obtained from the Minor Planet Center "
           "(MPC).\n\r\n\rThe list contains the observations since year 2000.\n\r\n\rThe observations listed here "
           "state " +
        Listed(stated) + " of the selected minor planet or comet.\n\r\n\r";
}

namespace {

std::vector<ListCell> NameCells()
{
    std::vector<ListCell> cells;
    for (const ObservationColumn& column : kObservationColumns)
        cells.push_back({column.beforeName, column.name});
    return cells;
}

std::vector<ListCell> ValueCells(const ObservationRow& row)
{
    std::vector<ListCell> cells;
    for (const ObservationColumn& column : kObservationColumns)
        cells.push_back({column.beforeValue, column.text(row)});
    return cells;
}

// The body of the list of `cells`: each row's line, the notes, the spacer line.
std::string BodyOf(const ListCells& cells, const std::string& notes)
{
    std::string body;
    for (const std::vector<ListCell>& row : cells.rows)
        body += ListLine(row);
    return body + notes + std::string(9, ' ') + "\r\n";
}

// The lines of the notes, each without its CR LF.
std::vector<std::string> NoteLines(const std::string& notes)
{
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < notes.size();) {
        const std::size_t end = notes.find("\r\n", from);
        lines.push_back(notes.substr(from, end == std::string::npos ? std::string::npos : end - from));
        from = end == std::string::npos ? notes.size() : end + 2;
    }
    return lines;
}

} // namespace

ListCells ObservationCellsOf(const std::vector<ObservationRow>& rows)
{
    ListCells cells = {NameCells(), {}};
    cells.rows.reserve(rows.size());
    for (const ObservationRow& row : rows)
        cells.rows.push_back(ValueCells(row));
    return cells;
}

namespace {

// The declination's place among kObservationColumns.
constexpr std::size_t kDeclinationPlace = 2;

// The width of the text in the list's font, or -1 when a character of it has no width given.
int TextWidth(const std::string& text, const AsciiWidths& widths)
{
    int width = 0;
    for (unsigned char c : text) {
        if (c < ' ' || c - ' ' >= static_cast<int>(widths.size()))
            return -1;
        width += widths[c - ' '];
    }
    return width;
}

} // namespace

void AlignDeclinations(ListCells& cells, const AsciiWidths& widths)
{
    const std::string gap = kObservationColumns[kDeclinationPlace].beforeValue;
    const int blank = widths.empty() ? 0 : widths.front();
    if (blank <= 0)
        return;
    // Each row's width before its declination, and the place every declination is brought to.
    std::vector<int> before(cells.rows.size(), -1);
    int place = 0;
    for (std::size_t row = 0; row < cells.rows.size(); ++row) {
        std::string line;
        for (std::size_t column = 0; column < kDeclinationPlace && column < cells.rows[row].size(); ++column)
            line += cells.rows[row][column].before + cells.rows[row][column].text;
        before[row] = TextWidth(line + gap, widths);
        place = std::max(place, before[row]);
    }
    // Past the right ascension's name too, which its tab stop puts over the first row's value,
    // with room for the declination name's tab stop after it (half an average character, and up
    // to half of one more as stops are counted: an average character) and the blanks after that
    // stop. The average as the window counts it: the 52 letters' widths over 52, rounded.
    int letters = 0;
    for (const char* letter = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"; *letter; ++letter)
        letters += TextWidth(std::string(1, *letter), widths);
    const int average = (letters + 26) / 52;
    if (!cells.rows.empty() && cells.names.size() > kDeclinationPlace && cells.rows[0].size() > kDeclinationPlace) {
        std::string value;
        for (std::size_t column = 0; column < kDeclinationPlace - 1; ++column)
            value += cells.rows[0][column].before + cells.rows[0][column].text;
        const std::string& nameBefore = cells.names[kDeclinationPlace].before;
        const int name = TextWidth(value + cells.rows[0][kDeclinationPlace - 1].before +
                                       cells.names[kDeclinationPlace - 1].text +
                                       nameBefore.substr(nameBefore.find_first_not_of('\t') == std::string::npos
                                                             ? nameBefore.size() : nameBefore.find_first_not_of('\t')),
                                   widths);
        place = std::max(place, name + average);
    }
    for (std::size_t row = 0; row < cells.rows.size(); ++row) {
        if (before[row] < 0 || cells.rows[row].size() <= kDeclinationPlace)
            continue;
        const int more = (place - before[row] + blank / 2) / blank;
        cells.rows[row][kDeclinationPlace].before = gap + std::string(static_cast<std::size_t>(more), ' ');
    }
}

std::string ObservationHeading(const std::string& name)
{
    return name + kBeforeTitle + kTitle + "\r\n\r\n" + ListLine(NameCells());
}

std::string ObservationRule(std::size_t hyphens) { return std::string(hyphens, '-') + "\r\n"; }

std::string ObservationRowLine(const ObservationRow& row) { return ListLine(ValueCells(row)); }

std::string ObservationBody(const std::vector<ObservationRow>& rows, const std::string& notes)
{
    return BodyOf(ObservationCellsOf(rows), notes);
}

std::string ObservationListText(const std::string& name, const ListCells& cells, const std::string& notes,
                                std::size_t hyphens)
{
    return ObservationHeading(name) + ObservationRule(hyphens) + BodyOf(cells, notes);
}

std::string ObservationListText(const std::string& name, const std::vector<ObservationRow>& rows,
                                const std::string& notes, std::size_t hyphens)
{
    return ObservationListText(name, ObservationCellsOf(rows), notes, hyphens);
}

std::vector<std::string> ObservationCopyLines(const std::string& name, const ListCells& cells,
                                              const std::string& notes, std::size_t hyphens)
{
    std::vector<std::string> lines = {name + "\t" + kTitle, "", TabbedCells(cells.names), std::string(hyphens, '-')};
    for (const std::vector<ListCell>& row : cells.rows)
        lines.push_back(TabbedCells(row));
    for (const std::string& note : NoteLines(notes))
        lines.push_back(note);
    lines.push_back("");
    return lines;
}

std::vector<std::string> ObservationCopyLines(const std::string& name, const std::vector<ObservationRow>& rows,
                                              const std::string& notes, std::size_t hyphens)
{
    return ObservationCopyLines(name, ObservationCellsOf(rows), notes, hyphens);
}

ListColumnPlaces ObservationColumnPlacesOf(const std::string& name, const ListCells& cells, std::size_t hyphens)
{
    if (cells.rows.empty())
        return ListColumnPlaces();
    const std::string heading = ObservationHeading(name);
    const std::string columnLine = ListLine(cells.names);
    const int nameLine = static_cast<int>(heading.size() - columnLine.size());
    const int rowLine = static_cast<int>(heading.size() + ObservationRule(hyphens).size());
    return ListColumnPlacesOf(nameLine, cells.names, rowLine, cells.rows);
}

ListColumnPlaces ObservationColumnPlacesOf(const std::string& name, const std::vector<ObservationRow>& rows,
                                           std::size_t hyphens)
{
    return ObservationColumnPlacesOf(name, ObservationCellsOf(rows), hyphens);
}

std::string ObservationFileText(const std::string& shown)
{
    std::string file;
    file.reserve(shown.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (shown.compare(k, 2, "°") == 0) {
            file += '\xB0';
            ++k;
        } else {
            file += shown[k];
        }
    }
    return file;
}
