// The ephemeris list.
#include "EphemerisList.h"

#include "AnswerYears.h"
#include "Convert_from_Julian.h"
#include "Convert_to_Julian.h"
#include "DecimalNumber.h"
#include "Designation.h"
#include "HexDigits.h"
#include "NamedColumns.h"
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
    // When there is no first colon, `second` takes the same npos, so the one test below refuses
    // texts with no colon, with one, and with three or more.
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos || text.find(':', second + 1) != std::string::npos)
        return false;
    double a = 0.0, b = 0.0, c = 0.0;
    // The range for seconds includes 60, so the test behind it takes 60 itself out; minutes must
    // be whole, which refuses "12:30.5:00".
    if (!ReadDecimalInRange(text.substr(0, first), low, high, a) ||
        !ReadDecimalInRange(text.substr(first + 1, second - first - 1), 0.0, 59.0, b) || b != std::floor(b) ||
        !ReadDecimalInRange(text.substr(second + 1), 0.0, 60.0, c) || c >= 60.0)
        return false;
    // The sign is read from the text because a leading part of "-00" is a zero, which does not
    // compare as negative. "-00:30:00" thus gives -(0 + 30/60) = -0.5 and not +0.5.
    const bool negative = text.find_first_not_of(" \t") != std::string::npos && text[text.find_first_not_of(" \t")] == '-';
    value = (negative ? -1.0 : 1.0) * (std::fabs(a) + b / 60.0 + c / 3600.0);
    return true;
}

// Reads "YYYY-MM-DD" of the years kFirstAnswerYear-kLastAnswerYear, optionally followed by a
// blank and hh:mm:ss of 0-23 h, as the Julian date of that instant.
bool ReadTime(const std::string& date, double& julianDate)
{
    double year = 0.0, month = 0.0, day = 0.0, clock = 0.0;
    // The length is tested first, as the indexing and substr calls behind it rely on ten
    // characters being there. The digit tests keep signs, blanks and points out of the parts,
    // which a number reader alone might let through. Day 31 passes the range for each month, so
    // the calendar has the last word.
    if (date.size() < 10 || date[4] != '-' || date[7] != '-' || !AllDecimalDigits(date.substr(0, 4)) ||
        !AllDecimalDigits(date.substr(5, 2)) || !AllDecimalDigits(date.substr(8, 2)) ||
        !ReadDecimalInRange(date.substr(0, 4), kFirstAnswerYear, kLastAnswerYear, year) ||
        !ReadDecimalInRange(date.substr(5, 2), 1.0, 12.0, month) || !ReadDecimalInRange(date.substr(8, 2), 1.0, 31.0, day) ||
        !IsDateOfCalendar(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)))
        return false;
    // The hour of "-00:30:00" is a zero and lies within 0-23, yet the time comes out as -0.5 h;
    // the test of `clock` refuses it. A date alone leaves `clock` at 0, midnight.
    if (date.size() > 10 && !(date[10] == ' ' && ReadSexagesimal(date.substr(11), 0.0, 23.0, clock) && clock >= 0.0))
        return false;
    // A Julian day number belongs to noon of its date, so half a day is taken off to reach
    // midnight. 2000-01-01 has number 2451545: its midnight is 2451544.5, and 12:00:00 adds 12/24
    // to give 2451545.0.
    julianDate = Convert_to_Julian(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)) - 0.5 +
        clock / 24.0;
    return true;
}

} // namespace

// Returns "" on success, otherwise the second half of a sentence whose first half, naming the day,
// is put in front by ReadRowValues. `value` is written only on success, so a caller's default
// stays in place after a problem.
std::string ReadEphemerisValue(EphemerisValueKind kind, const char* name, const std::string& text,
                               EphemerisValue& value)
{
    double number = 0.0;
    switch (kind) {
    case EphemerisValueKind::Time:
        if (!ReadTime(text, number))
            return "is no date YYYY-MM-DD of the years " + std::to_string(kFirstAnswerYear) + "-" +
                std::to_string(kLastAnswerYear);
        break;
    case EphemerisValueKind::Hours:
        // The hour part may be at most 23, so with minutes and seconds below 60 the sum stays
        // below 24. The test against 0 is for a negative time with a zero hour, such as
        // "-00:10:00".
        if (!(ReadSexagesimal(text, 0.0, 23.0, number) && number >= 0.0))
            return "gives the right ascension \"" + VisibleText(text, 40) + "\", which is not h:m:s within 0-24 h";
        break;
    case EphemerisValueKind::Degrees:
        // The range applied to the degrees alone lets "90:00:01" through, because its first part
        // is exactly 90; the whole value, about 90.0003, is what the second test refuses.
        if (!(ReadSexagesimal(text, -90.0, 90.0, number) && std::fabs(number) <= 90.0))
            return "gives the declination \"" + VisibleText(text, 40) + "\", which is not d:m:s within -90 to +90 degrees";
        break;
    case EphemerisValueKind::Number:
        if (!ReadDecimalNumber(text, number))
            return std::string("gives the ") + name + " \"" + VisibleText(text, 40) + "\", which is not a decimal number";
        break;
    }
    value.number = number;
    // The text is kept exactly as it was received, and the list shows this text, not the number.
    // The digits and precision the user sees are therefore those of the answer.
    value.text = text;
    return "";
}

namespace {

} // namespace

// The order here is the order of the list, whatever order the answer's table has. Positions in
// this array are what EphemerisPieces::columns holds, and EphemerisDayProblem relies on date,
// right ascension and declination being 0, 1 and 2. The date has to stay first, as ReadRowValues
// names the day by the first text. The two strings are the spacing put before a column's name and
// before its values.
const EphemerisColumn kEphemerisColumns[] = {
    {"Date", true, "", "", EphemerisValueKind::Time},
    {"RA", true, "\t\t    ", "    ", EphemerisValueKind::Hours},
    {"Dec", true, "\t   ", "    ", EphemerisValueKind::Degrees},
};
const int kEphemerisColumnCount = static_cast<int>(sizeof kEphemerisColumns / sizeof kEphemerisColumns[0]);

namespace {

// Reads a row's texts (one for each of `columns`, the date first) into `values`; why they cannot
// be listed ("" when they can): the first column whose value does not read, told with the row's
// date.
std::string ReadRowValues(const std::vector<std::string>& texts, const std::vector<int>& columns,
                          std::vector<EphemerisValue>& values)
{
    // All values are reset first, so after a problem the columns not reached hold defaults and
    // nothing from an earlier row.
    values.assign(texts.size(), EphemerisValue());
    for (std::size_t k = 0; k < columns.size() && k < texts.size(); ++k) {
        const EphemerisColumn& column = kEphemerisColumns[columns[k]];
        const std::string problem = ReadEphemerisValue(column.kind, column.name, texts[k], values[k]);
        if (!problem.empty())
            return "the day \"" + VisibleText(texts.front(), 40) + "\" " + problem;
    }
    return "";
}

} // namespace

std::string EphemerisDayProblem(const std::string& date, const std::string& ra, const std::string& dec)
{
    // Sends one day through the same reader as a row of the answer, so a day is judged by the same
    // rules in both places; the values read are dropped.
    std::vector<EphemerisValue> values;
    return ReadRowValues({date, ra, dec}, {0, 1, 2}, values);
}

namespace {

// The Julian day number of the date of a time's Julian date.
int DayNumberOfTime(const EphemerisValue& time) { return static_cast<int>(std::floor(time.number + 0.5)); }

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

// Sorts rows by day number against the days asked for. With no count of days, `known` is false and
// no row is before or after; only repeats are then told apart. `listed` gathers the days accepted
// so far, and ReadEphemerisAnswer uses it afterwards to find the days that got no row.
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
        // The end is exclusive. Three days from 2451545 take in 2451545 to 2451547, and 2451548 is
        // already after them.
        if (known && dayNumber >= first + count)
            return RowPlace::After;
        // insert reports false for a day that is already in the set, so the first row of a day
        // wins. Rows outside the days asked for return earlier and never enter the set.
        return listed.insert(dayNumber).second ? RowPlace::Listed : RowPlace::Repeated;
    }
};

} // namespace

namespace {

// The object of each row, from the script's runs: whether a row names another object than the
// one asked, row after row.
struct RowObjectReader {
    // Held by reference, so the runs must outlive the reader. Each run is a name and the number of
    // successive rows that belong to it; `run` and `inRun` mark how far the rows have come.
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
        // A loop and not a single step, so that runs of zero rows are passed over. With runs of 2
        // and 1 rows, the first two calls answer for the first run and the third call for the
        // second.
        while (run < objects.runs.size() && inRun >= objects.runs[run].second) {
            ++run;
            inRun = 0;
        }
        // Rows past the last run, or all rows when there are no runs, count as those of the object
        // asked.
        if (run >= objects.runs.size())
            return "";
        ++inRun;
        const std::string& name = objects.runs[run].first;
        const std::string named = name.empty() ? std::string() : UnpackedDesignation(name);
        // Both sides are compared unpacked, so a packed and an unpacked form of one designation
        // agree.
        if (named.empty() || askedUnpacked.empty() || named == askedUnpacked)
            return "";
        return name;
    }
};

// A designation as a row's table names it, for a note: unpacked, with the packed form the page
// gave in parentheses.
std::string NamedDesignation(const std::string& name)
{
    // A name that does not unpack, or that is unpacked already, is shown once, without
    // parentheses.
    const std::string unpacked = UnpackedDesignation(name);
    const std::string shown = VisibleText(name, 40);
    return unpacked.empty() || unpacked == name ? shown : VisibleText(unpacked, 40) + " (" + shown + ")";
}

} // namespace

namespace {

// The columns of kEphemerisColumns that the table names, in their order (`columns`), and where
// each stands among the table's names (`places`); false, with the first one missing named, when
// the table does not name a column the list needs.
bool FindColumns(const std::vector<std::string>& names, std::vector<int>& columns, std::vector<std::size_t>& places,
                 std::string& missing)
{
    // Walks the list's columns and not the table's, so `columns` comes out in list order. The two
    // vectors grow together: places[k] is where the value of columns[k] stands in a row. On
    // failure they keep what was found up to then, and the caller clears it.
    for (int column = 0; column < kEphemerisColumnCount; ++column) {
        const std::size_t place = NamedColumn(names, kEphemerisColumns[column].name);
        if (place < names.size()) {
            columns.push_back(column);
            places.push_back(place);
        } else if (kEphemerisColumns[column].needed) {
            missing = kEphemerisColumns[column].name;
            return false;
        }
    }
    return true;
}

} // namespace

// Takes the first record as column names and each later one as a row. A row passes, in this order,
// the limit on rows, the count of values, the object it belongs to, the reading of its values and
// the place of its day; the first step that refuses it counts it, so no row is counted twice. Rows
// that pass are then sorted and cut to the list's length. A file with no records gives no rows,
// and the days asked for are then all reported missing.
EphemerisPieces ReadEphemerisAnswer(const std::string& fileText, const AskedDays& asked,
                                    const EphemerisRowObjects& objects)
{
    EphemerisPieces pieces;
    int leftOut = 0, before = 0, after = 0, repeated = 0, others = 0, rowsRead = 0, beyond = 0;
    std::string firstProblem, firstBefore, firstRepeated, firstOther;
    DaySorting sorting(asked);
    RowObjectReader rowObjects(objects);
    std::vector<std::size_t> places;
    std::size_t names = 0; // the columns the table names
    bool named = false;
    std::size_t next = 0, begin = 0, end = 0;
    std::vector<std::string> values;
    while (NextTableRecord(fileText, next, values, begin, end)) {
        if (!named) {
            // The column line: a table without a column the list needs is read no further.
            const std::vector<std::string>& columnNames = values;
            names = columnNames.size();
            // Columns found before the missing one are dropped again, so the list shows no column
            // names, just the heading and the note on the missing column.
            if (!FindColumns(columnNames, pieces.columns, places, pieces.missingColumn)) {
                pieces.columns.clear();
                return pieces;
            }
            named = true;
            continue;
        }
        // Rows past the limit are counted but not looked at, which bounds the work and memory a
        // long answer can take.
        if (rowsRead++ >= kMostEphemerisRows) {
            ++beyond;
            continue;
        }
        // Has to be called for each row before any test can leave it out, since each call moves
        // the run reader on by one row. Skipping it for a bad row would shift the objects of the
        // rows behind it.
        const std::string other = rowObjects.NextOther();
        // A row of more values than its table names columns has a value that belongs to none:
        // which of them is out of place cannot be told, so the row is left out like one short of
        // a value.
        if (values.size() != names) {
            // Only the first problem is kept for the note, while the count goes on; the same
            // pattern serves the other kinds of rows left out.
            if (leftOut++ == 0)
                firstProblem = "the row \"" + VisibleText(fileText.substr(begin, end - begin), 100) +
                    (values.size() < names ? "\" has no value for each column its table names"
                                           : "\" has more values than its table names columns");
            continue;
        }
        if (!other.empty()) {
            if (others++ == 0)
                firstOther = NamedDesignation(other);
            continue;
        }
        std::vector<std::string> texts;
        // The row has as many values as the table has names, by the test above, so the places
        // found among the names are valid here.
        for (std::size_t place : places)
            texts.push_back(values[place]);
        EphemerisRow row;
        const std::string problem = ReadRowValues(texts, pieces.columns, row.values);
        if (!problem.empty()) {
            if (leftOut++ == 0)
                firstProblem = problem;
            continue;
        }
        row.dayNumber = DayNumberOfTime(row.values[kDateColumn]);
        switch (sorting.Place(row.dayNumber)) {
        case RowPlace::Listed:
            // Compared in order of arrival, before the sort hides it: days 5, 7, 6 set the flag at
            // 6. Rows that are not listed play no part.
            pieces.reordered = pieces.reordered || (!pieces.rows.empty() && row.dayNumber < pieces.rows.back().dayNumber);
            pieces.rows.push_back(row);
            break;
        case RowPlace::Before:
            if (before++ == 0)
                firstBefore = DateOfDayNumber(row.dayNumber);
            break;
        case RowPlace::After:
            ++after;
            break;
        case RowPlace::Repeated:
            if (repeated++ == 0)
                firstRepeated = DateOfDayNumber(row.dayNumber);
            break;
        }
    }
    // The rows listed in date order (each day once), the days the list holds.
    std::stable_sort(pieces.rows.begin(), pieces.rows.end(),
                     [](const EphemerisRow& a, const EphemerisRow& b) { return a.dayNumber < b.dayNumber; });
    // Cut after the sort, so that the latest days go and not those that happened to arrive last.
    if (pieces.rows.size() > static_cast<std::size_t>(kEphemerisDays)) {
        pieces.rowsNotKept = static_cast<int>(pieces.rows.size()) - kEphemerisDays;
        pieces.rows.resize(kEphemerisDays);
    }
    pieces.days = static_cast<int>(pieces.rows.size());
    // Rows past the reading limit join those cut from the list; both are told in one note.
    pieces.rowsNotKept += beyond;
    pieces.rowsLeftOut = leftOut;
    pieces.firstProblem = firstProblem;
    pieces.rowsBefore = before;
    pieces.firstBefore = firstBefore;
    pieces.rowsAfter = after;
    pieces.rowsRepeated = repeated;
    pieces.firstRepeated = firstRepeated;
    pieces.rowsOfOthers = others;
    pieces.firstOther = firstOther;
    // A day counts as missing when no row was accepted for it, even if a row for it was left out
    // as unreadable or as another object's. Without days asked for, there is nothing to compare
    // and `askedSpan` stays empty, which drops the span from the notes.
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
    // A name not in this table is quoted as it came, so a new column name still gives a readable
    // sentence.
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

// Gives the second half of a sentence that starts with the quoted row. The bare words are tested
// first; the rest is split at its first colon.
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
    // Without a colon, substr takes the whole word as the kind and the column stays empty.
    const std::string kind = reason.substr(0, colon);
    const std::string column = colon == std::string::npos ? std::string() : reason.substr(colon + 1);
    if (kind == "cut")
        return "has no " + ColumnText(column) + ": it ends before that column";
    if (kind == "value")
        return "gives no " + ColumnText(column) + " that reads as a plain decimal in its range";
    // "wide:r:phase" splits into r and phase and tells of a value running from one into the other;
    // "wide:r" has no second column, so the value ran past the end of the last one. "dec" is
    // worded here because ColumnText holds just the columns behind it.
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
    // Reached by any reason not matched above, an empty one included.
    return "is not laid out in the table's columns";
}

} // namespace

// Each line is a word, a count and, for some words, more fields. The report is gathered in `read`
// and handed over only when all of it was understood, so `page` is unchanged on false. The line
// "beyond" must be there even when its count is 0; a report without it, such as an empty one, is
// refused.
bool ReadEphemerisPageReport(const std::string& report, EphemerisPageReport& page)
{
    EphemerisPageReport read;
    bool beyondRead = false;
    for (const std::string& line : TextLines(report)) {
        std::istringstream words(line);
        std::string word, count;
        words >> word >> count;
        double value = 0.0;
        // Counts must be whole and at most 1e9, which lets the conversions to long and int below
        // hold them.
        if (!ReadDecimalInRange(count, 0.0, 1e9, value) || value != std::floor(value))
            return false;
        if (word == "beyond") {
            read.beyond = static_cast<long>(value);
            beyondRead = true;
        } else if (word == "unreadable") {
            std::string hex;
            words >> read.reason >> hex;
            // Two hex digits make one byte, so an odd number of them is refused; 200 digits are
            // 100 bytes of the row. "4142" would give "AB".
            if (hex.size() % 2 != 0 || hex.size() > 200 || read.reason.size() > 64)
                return false;
            for (std::size_t k = 0; k < hex.size(); k += 2) {
                char byte = 0;
                if (!ByteOfHexDigits(hex[k], hex[k + 1], byte))
                    return false;
                read.firstRow += byte;
            }
            read.unreadable = static_cast<long>(value);
        } else if (word == "tables") {
            read.tables = static_cast<int>(value);
        } else if (word == "object") {
            std::string name;
            words >> name;
            // A missing name is an error, while "-" says that the table names no object; it is
            // stored as "", which RowObjectReader takes for the object asked.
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

// Adds to pieces that ReadEphemerisAnswer has filled, so it comes after that call, and once per
// report, as the counts are summed. A report that does not read leaves the pieces as they were.
bool TakeRowsLeftOutReport(const std::string& report, EphemerisPieces& pieces)
{
    EphemerisPageReport page;
    if (!ReadEphemerisPageReport(report, page))
        return false;
    pieces.rowsBeyond += page.beyond;
    if (page.unreadable > 0) {
        // The script's first unreadable row takes the place of a problem found earlier, while the
        // two counts are added: 2 rows from the script and 1 from the file are told as 3.
        pieces.firstProblem = "the row \"" + VisibleText(page.firstRow, 100) + "\" " + RowReasonText(page.reason);
        pieces.rowsLeftOut += static_cast<int>(page.unreadable);
    }
    pieces.tables = page.tables;
    return true;
}

// Builds one sentence for each thing that went differently from what was asked; counts of zero add
// nothing, so an answer without such rows gives "".
std::string EphemerisNotesText(const EphemerisPieces& pieces)
{
    std::string notes;
    const auto rows = [](long count) { return std::to_string(count) + (count == 1 ? " row" : " rows"); };
    const auto them = [](long count) { return count == 1 ? "it is" : "they are"; };
    const std::string span = pieces.askedSpan.empty() ? std::string() : " (" + pieces.askedSpan + ")";
    if (!pieces.missingColumn.empty())
        notes += "The service's table has no column \"" + VisibleText(pieces.missingColumn, 40) +
            "\"; none of its rows could be read.\r\n";
    // Three counts tell the user the same thing: rows the script held back, rows after the last
    // day asked for, and rows cut from the list. With 2, 1 and 0 the note speaks of 3 rows.
    const long beyond = pieces.rowsBeyond + pieces.rowsAfter + pieces.rowsNotKept;
    if (beyond > 0)
        notes += "The service sent " + rows(beyond) + " beyond the " + std::to_string(kEphemerisDays) +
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

std::string EphemerisHeading(bool comet, const std::string& name)
{
    return std::string("Ephemeris\r\n") + (comet ? "Comet: " : "Minor Planet: ") + name + "\r\n";
}

namespace {

std::vector<ListCell> NameCells(const EphemerisPieces& pieces)
{
    std::vector<ListCell> cells;
    for (int column : pieces.columns)
        cells.push_back({kEphemerisColumns[column].beforeName, kEphemerisColumns[column].name});
    return cells;
}

std::vector<ListCell> ValueCells(const EphemerisPieces& pieces, const EphemerisRow& row)
{
    std::vector<ListCell> cells;
    // Follows the same order of columns as NameCells, which keeps each value under its name.
    for (std::size_t k = 0; k < pieces.columns.size() && k < row.values.size(); ++k)
        cells.push_back({kEphemerisColumns[pieces.columns[k]].beforeValue, row.values[k].text});
    return cells;
}

} // namespace

// Uses the same cells and the same line builder as the whole list, so the line equals the one in
// the list's text.
std::string EphemerisRowLine(const EphemerisPieces& pieces, const EphemerisRow& row)
{
    return ListLine(ValueCells(pieces, row));
}

ListCells EphemerisCellsOf(const EphemerisPieces& pieces)
{
    ListCells cells = {NameCells(pieces), {}};
    cells.rows.reserve(pieces.rows.size());
    for (const EphemerisRow& row : pieces.rows)
        cells.rows.push_back(ValueCells(pieces, row));
    return cells;
}

std::string EphemerisListText(const std::string& heading, const ListCells& cells, const std::string& notes)
{
    std::string text = heading;
    // There are no names when the table lacked a needed column; the text is then the heading
    // followed by the notes.
    if (!cells.names.empty())
        text += ListLine(cells.names);
    for (const std::vector<ListCell>& row : cells.rows)
        text += ListLine(row);
    return text + notes;
}

std::string EphemerisListText(const std::string& heading, const EphemerisPieces& pieces)
{
    return EphemerisListText(heading, EphemerisCellsOf(pieces), EphemerisNotesText(pieces));
}

EphemerisColumnPlaces EphemerisColumnPlacesOf(const std::string& heading, const ListCells& cells)
{
    if (cells.rows.empty())
        return EphemerisColumnPlaces();
    // Places are counted in characters of the text that EphemerisListText builds: heading, line of
    // names, rows. A change to that order must be made here too. The heading of "433 Eros" as a
    // minor planet has 11 + 24 = 35 characters, line ends included, so the names start at 35 and
    // the rows one line of names later.
    const int nameLine = static_cast<int>(heading.size());
    return ListColumnPlacesOf(nameLine, cells.names, nameLine + static_cast<int>(ListLine(cells.names).size()),
                              cells.rows);
}

EphemerisColumnPlaces EphemerisColumnPlacesOf(const std::string& heading, const EphemerisPieces& pieces)
{
    return EphemerisColumnPlacesOf(heading, EphemerisCellsOf(pieces));
}

// Gives the same content as EphemerisListText, but with the cells of a line joined by TabbedCells
// in place of the spacing used on screen.
std::vector<std::string> EphemerisCopyLines(const std::string& heading, const ListCells& cells,
                                            const std::string& notes)
{
    std::vector<std::string> lines = TextLines(heading);
    if (!cells.names.empty())
        lines.push_back(TabbedCells(cells.names));
    for (const std::vector<ListCell>& row : cells.rows)
        lines.push_back(TabbedCells(row));
    for (const std::string& line : TextLines(notes))
        lines.push_back(line);
    return lines;
}

std::vector<std::string> EphemerisCopyLines(const std::string& heading, const EphemerisPieces& pieces)
{
    return EphemerisCopyLines(heading, EphemerisCellsOf(pieces), EphemerisNotesText(pieces));
}
