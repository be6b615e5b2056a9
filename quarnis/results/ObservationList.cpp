// The observation list.
#include "ObservationList.h"

#include "AnswerFile.h"
#include "AnswerYears.h"
#include "Convert_to_Julian.h"
#include "DecimalNumber.h"
#include "Designation.h"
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
    const std::string text = p.whole + " \xB0  " + p.minutes + " '  " + p.seconds + " \" ";
    // Negative: the parts are written without their signs, inside "- [" and "]".
    return negative ? "- [" + text + "]" : text;
}

} // namespace

bool ObservationTimeReads(const std::string& time)
{
    if (time.size() != 19 || time[4] != '-' || time[7] != '-' || time[10] != 'T' || time[13] != ':' || time[16] != ':')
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

// The first `what` in text[from, to), or `to` when there is none: the search never passes `to`.
std::size_t FindWithin(const std::string& text, const std::string& what, std::size_t from, std::size_t to)
{
    const auto begin = text.begin();
    return static_cast<std::size_t>(
        std::search(begin + static_cast<std::ptrdiff_t>(from), begin + static_cast<std::ptrdiff_t>(to), what.begin(),
                    what.end()) - begin);
}

// A designation element's value as the answer's JSON string carries it: its escapes read (a tab
// written "\\t", a "/" written "\\/"), so that the designation reads as the text it stands for.
std::string JsonStringValue(const std::string& value)
{
    std::string out;
    for (std::size_t k = 0; k < value.size(); ++k) {
        if (value[k] != '\\' || k + 1 >= value.size()) {
            out += value[k];
            continue;
        }
        const char escape = value[++k];
        static const std::string plain = "\"\\/", named = "bfnrt", meant = "\b\f\n\r\t";
        if (plain.find(escape) != std::string::npos) {
            out += escape;
        } else if (named.find(escape) != std::string::npos) {
            out += meant[named.find(escape)];
        } else if (escape == 'u' && k + 4 < value.size() &&
                   value.find_first_not_of("0123456789abcdefABCDEF", k + 1) >= k + 5) {
            const long code = std::stol(value.substr(k + 1, 4), nullptr, 16);
            // A character outside ASCII is in no designation: it stays a mark that reads as none.
            out += code < 128 ? static_cast<char>(code) : '?';
            k += 4;
        } else {
            out += '\\';
            out += escape;
        }
    }
    return out;
}

// The designations a record gives its object: the values of its <permID> and <provID> elements,
// looked for in text[from, to) from its last "<optical" on (the record's own element).
struct RecordIds {
    std::vector<std::string> permanent;
    std::vector<std::string> provisional;
};

RecordIds RecordDesignations(const std::string& text, std::size_t from, std::size_t to)
{
    const std::string optical = "<optical";
    const auto begin = text.begin();
    const auto last = std::find_end(begin + static_cast<std::ptrdiff_t>(from), begin + static_cast<std::ptrdiff_t>(to),
                                    optical.begin(), optical.end());
    if (last != begin + static_cast<std::ptrdiff_t>(to))
        from = static_cast<std::size_t>(last - begin);
    RecordIds ids;
    for (const std::string tag : {"<permID>", "<provID>"}) {
        std::vector<std::string>& values = tag == "<permID>" ? ids.permanent : ids.provisional;
        for (std::size_t at = FindWithin(text, tag, from, to); at < to; at = FindWithin(text, tag, at + 1, to)) {
            const std::size_t valueEnd = FindWithin(text, "<", at + tag.size(), to);
            if (valueEnd >= to)
                break;
            values.push_back(JsonStringValue(text.substr(at + tag.size(), valueEnd - at - tag.size())));
        }
    }
    return ids;
}

// True when the record's designations name the object asked for (RecordNamesObject); otherwise
// `problem` says what the record names.
bool RecordOfObject(const RecordIds& ids, const ReadDesignation& asked, std::string* problem)
{
    if (RecordNamesObject(ids.permanent, ids.provisional, asked))
        return true;
    if (problem) {
        const std::vector<std::string>& named = ids.permanent.empty() ? ids.provisional : ids.permanent;
        *problem = named.empty() ? std::string("it names no object") : "it names \"" + VisibleText(named.front(), 40) + "\"";
    }
    return false;
}

} // namespace

namespace {

// The text of a record's element `tag` ("ra" for <ra>...</ra>), wherever it stands in the record,
// up to its end tag ("</ra>", or "<\/ra>" as JSON may write the slash), its JSON escapes read;
// false when the record has no such element with its end.
bool TagValue(const std::string& record, const std::string& tag, std::string& value)
{
    const std::string open = "<" + tag + ">";
    const std::size_t start = record.find(open);
    if (start == std::string::npos)
        return false;
    const std::size_t from = start + open.size();
    const std::size_t end = std::min(record.find("</" + tag + ">", from), record.find("<\\/" + tag + ">", from));
    if (end == std::string::npos)
        return false;
    value = JsonStringValue(record.substr(from, end - from));
    return true;
}

} // namespace

RecordRead ReadObservationRecord(const std::string& record, ObservationRow& row, std::string* problem)
{
    const auto refuse = [&](const std::string& why) {
        if (problem)
            *problem = why;
        return RecordRead::LeftOut;
    };
    std::string stamp;
    if (!TagValue(record, "obsTime", stamp))
        return refuse("the record \"" + VisibleText(record, 40) + "\" has no date and time");
    if (stamp.size() < 19 || !AllDecimalDigits(stamp.substr(0, 4)))
        return refuse("the record \"" + VisibleText(stamp, 40) + "\" has no date and time");
    if (std::atoi(stamp.substr(0, 4).c_str()) < yearObs)
        return RecordRead::Old;
    const std::string time = VisibleText(stamp.substr(0, 19), 19);
    if (!ObservationTimeReads(stamp.substr(0, 19)))
        return refuse("the observation of " + time + " has no date and time of the calendar (YYYY-MM-DDThh:mm:ss, "
                      "the years " + std::to_string(kFirstAnswerYear) + "-" + std::to_string(kLastAnswerYear) +
                      ", month 1-12, the day within its month, 0-23 h, 0-59 min, 0-59 s)");
    std::string raText, decText;
    if (!TagValue(record, "ra", raText) || !TagValue(record, "dec", decText))
        return refuse("the observation of " + time + " has no right ascension or no declination");
    // Each value is its whole field, read by the one number reader: a decimal, nothing else.
    double ra = 0.0, dec = 0.0;
    if (!ReadDecimalNumber(raText, ra))
        return refuse("the observation of " + time + " gives the right ascension \"" + VisibleText(raText, 40) +
                      "\", which is not a decimal number");
    if (!ReadDecimalNumber(decText, dec))
        return refuse("the observation of " + time + " gives the declination \"" + VisibleText(decText, 40) +
                      "\", which is not a decimal number");
    // Checked before any conversion to a whole number: a place off the sky is no observation.
    if (!ObservationPlaceInRange(ra, dec))
        return refuse("the observation of " + time + " lies off the sky (right ascension " + VisibleText(raText, 40) +
                      ", declination " + VisibleText(decText, 40) + "; 0 to below 360 and -90 to 90 degrees)");
    ObservationRow read;
    const int fields[] = {0, 5, 8, 11, 14, 17};
    int* values[] = {&read.year, &read.month, &read.day, &read.hour, &read.minute, &read.second};
    for (int k = 0; k < 6; ++k)
        *values[k] = std::atoi(stamp.substr(static_cast<std::size_t>(fields[k]), k == 0 ? 4 : 2).c_str());
    read.rightAscension = ra;
    read.declination = dec;
    std::string station;
    if (TagValue(record, "stn", station))
        read.station = station;
    row = read;
    return RecordRead::Listed;
}

namespace {

// Where the record starting at `start` (its "<optical>") ends: after its "</optical>" (or
// "<\/optical>"), or at the next record's start, or at the text's end, whichever comes first.
std::size_t RecordEnd(const std::string& text, std::size_t start)
{
    const std::string open = "<optical>";
    const std::size_t next = std::min(text.find(open, start + open.size()), text.size());
    for (const std::string close : {"</optical>", "<\\/optical>"}) {
        const std::size_t end = FindWithin(text, close, start, next);
        if (end < next)
            return end + close.size();
    }
    return next;
}

} // namespace

ObservationRows ReadObservationRows(const std::string& text, std::size_t mostRows, const volatile long* stop,
                                   const std::string& asked)
{
    ObservationRows read;
    const ReadDesignation askedObject = ReadDesignationText(AskedObjectDesignation(asked));
    for (std::size_t start = text.find("<optical>"); start != std::string::npos;) {
        if (stop && *stop)
            break;
        const std::size_t end = RecordEnd(text, start);
        const std::size_t next = text.find("<optical>", end);
        if (!asked.empty()) {
            std::string problem;
            if (!RecordOfObject(RecordDesignations(text, start, end), askedObject,
                                read.otherObjects == 0 ? &problem : nullptr)) {
                if (read.otherObjects++ == 0)
                    read.firstOtherObject = problem;
                start = next;
                continue;
            }
        }
        ObservationRow row;
        std::string problem;
        const RecordRead kind =
            ReadObservationRecord(text.substr(start, end - start), row, read.leftOut == 0 ? &problem : nullptr);
        if (kind == RecordRead::LeftOut) {
            if (read.leftOut++ == 0)
                read.firstProblem = problem;
        } else if (kind == RecordRead::Listed) {
            if (read.rows.size() < mostRows)
                read.rows.push_back(std::move(row));
            else
                ++read.beyondList;
        }
        start = next;
    }
    return read;
}

ObservationRows ObservationRowsOfAnswer(const std::string& answer, std::size_t mostRows, const std::string& asked,
                                        const volatile long* stop)
{
    ObservationRows read = ReadObservationRows(TextModeLines(answer), mostRows, stop, asked);
    if (read.leftOut > 0)
        std::cerr << "Left out " << read.leftOut << " malformed or out-of-range observation records" << std::endl;
    return read;
}

std::string ObservationNotesText(const ObservationRows& read)
{
    std::string notes;
    if (read.beyondList > 0)
        notes += "The list stops here: it shows the first " + std::to_string(read.rows.size()) +
            " observations of the answer; " + std::to_string(read.beyondList) + " more were not listed.\r\n";
    if (read.leftOut > 0)
        notes += std::to_string(read.leftOut) + (read.leftOut == 1 ? " record was" : " records were") +
            " left out as unreadable; the first: " + read.firstProblem + ".\r\n";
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

const ObservationColumn kObservationColumns[] = {
    {"Date and Time", "", "", TimeText},
    {"Right Ascension", "\t\t      ", "               ", RightAscensionOf},
    {"Declination", "            ", "       ", DeclinationOf},
};
const int kObservationColumnCount = static_cast<int>(sizeof kObservationColumns / sizeof kObservationColumns[0]);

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

std::string ObservationHeading(const std::string& name)
{
    return name + kBeforeTitle + kTitle + "\r\n\r\n" + ListLine(NameCells());
}

std::string ObservationRule(std::size_t hyphens) { return std::string(hyphens, '-') + "\r\n"; }

std::string ObservationRowLine(const ObservationRow& row) { return ListLine(ValueCells(row)); }

std::string ObservationBody(const std::vector<ObservationRow>& rows, const std::string& notes)
{
    std::string body;
    for (const ObservationRow& row : rows)
        body += ObservationRowLine(row);
    return body + notes + std::string(9, ' ') + "\r\n";
}

std::string ObservationListText(const std::string& name, const std::vector<ObservationRow>& rows,
                                const std::string& notes, std::size_t hyphens)
{
    return ObservationHeading(name) + ObservationRule(hyphens) + ObservationBody(rows, notes);
}

std::vector<std::string> ObservationCopyLines(const std::string& name, const std::vector<ObservationRow>& rows,
                                              const std::string& notes, std::size_t hyphens)
{
    std::vector<std::string> lines = {name + "\t" + kTitle, "", TabbedCells(NameCells()), std::string(hyphens, '-')};
    for (const ObservationRow& row : rows)
        lines.push_back(TabbedCells(ValueCells(row)));
    for (const std::string& note : NoteLines(notes))
        lines.push_back(note);
    lines.push_back("");
    return lines;
}

ListColumnPlaces ObservationColumnPlacesOf(const std::string& name, const std::vector<ObservationRow>& rows,
                                           std::size_t hyphens)
{
    if (rows.empty())
        return ListColumnPlaces();
    const std::string heading = ObservationHeading(name);
    const std::string columnLine = ListLine(NameCells());
    const int nameLine = static_cast<int>(heading.size() - columnLine.size());
    const int rowLine = static_cast<int>(heading.size() + ObservationRule(hyphens).size());
    std::vector<std::vector<ListCell>> cells;
    for (const ObservationRow& row : rows)
        cells.push_back(ValueCells(row));
    return ListColumnPlacesOf(nameLine, NameCells(), rowLine, cells);
}
