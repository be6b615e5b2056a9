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
#include <cstdlib>
#include <iostream>
#include <sstream>

void replaceAll(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return;
    std::size_t position = 0;
    while ((position = text.find(search, position)) != std::string::npos) {
        text.replace(position, search.size(), replacement);
        position += replacement.size();
    }
}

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

RecordRead ReadObservationRecord(const std::string& record, std::string& line, std::string* problem)
{
    const auto refuse = [&](const std::string& why) {
        if (problem)
            *problem = why;
        return RecordRead::LeftOut;
    };
    if (record.size() < 19 || !AllDecimalDigits(record.substr(0, 4)))
        return refuse("the record \"" + VisibleText(record, 40) + "\" has no date and time");
    if (std::atoi(record.substr(0, 4).c_str()) < yearObs)
        return RecordRead::Old;
    const std::string time = VisibleText(record.substr(0, 19), 19);
    if (!ObservationTimeReads(record.substr(0, 19)))
        return refuse("the observation of " + time + " has no date and time of the calendar (YYYY-MM-DDThh:mm:ss, "
                      "the years " + std::to_string(kFirstAnswerYear) + "-" + std::to_string(kLastAnswerYear) +
                      ", month 1-12, the day within its month, 0-23 h, 0-59 min, 0-59 s)");
    const std::size_t raStart = record.find("<ra>");
    const std::size_t raEnd = raStart == std::string::npos ? raStart : record.find("</ra>", raStart + 4);
    const std::size_t decStart = record.find("<dec>");
    if (raEnd == std::string::npos || decStart == std::string::npos)
        return refuse("the observation of " + time + " has no right ascension or no declination");
    // Each value is its whole field, read by the one number reader: a decimal, nothing else.
    const std::string raText = record.substr(raStart + 4, raEnd - raStart - 4);
    const std::string decText = record.substr(decStart + 5);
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
    line = record.substr(0, 4) + "-" + record.substr(5, 2) + "-" + record.substr(8, 2) + " T " + record.substr(11, 2) +
        ":" + record.substr(14, 2) + ":" + record.substr(17, 2) + std::string(15, ' ') + RightAscensionText(ra) +
        std::string(7, ' ') + DeclinationText(dec);
    return RecordRead::Listed;
}

bool ObservationLine(const std::string& record, std::string& line)
{
    return ReadObservationRecord(record, line, nullptr) == RecordRead::Listed;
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

ObservationLines ReadObservationLines(const std::string& text, const std::string& start, const std::string& end,
                                      std::size_t mostLines, const volatile long* stop, const std::string& asked)
{
    ObservationLines read;
    const ReadDesignation askedObject = ReadDesignationText(AskedObjectDesignation(asked));
    std::size_t position = 0;
    while (!start.empty() && !end.empty()) {
        if (stop && *stop)
            break;
        const std::size_t found = text.find(start, position);
        if (found == std::string::npos)
            break;
        const std::size_t recordStart = found + start.size();
        const std::size_t recordEnd = text.find(end, recordStart);
        if (recordEnd == std::string::npos)
            break;
        if (!asked.empty()) {
            // The record's element ends at its "</optical>", never past the next record's start.
            std::string problem;
            const std::size_t nextStart = text.find(start, recordEnd);
            const std::size_t elementEnd =
                FindWithin(text, "</optical>", recordEnd, nextStart == std::string::npos ? text.size() : nextStart);
            if (!RecordOfObject(RecordDesignations(text, position, elementEnd), askedObject,
                                read.otherObjects == 0 ? &problem : nullptr)) {
                if (read.otherObjects++ == 0)
                    read.firstOtherObject = problem;
                position = recordEnd + end.size();
                continue;
            }
        }
        const std::string record = text.substr(recordStart, recordEnd - recordStart);
        std::string line;
        std::string problem;
        const RecordRead kind = ReadObservationRecord(record, line, read.leftOut == 0 ? &problem : nullptr);
        if (kind == RecordRead::LeftOut) {
            if (read.leftOut++ == 0)
                read.firstProblem = problem;
        } else if (kind == RecordRead::Listed) {
            if (read.lines.size() < mostLines)
                read.lines.push_back(line);
            else
                ++read.beyondList;
        }
        position = recordEnd + end.size();
    }
    return read;
}

std::vector<std::string> ObservationLinesOfText(const std::string& text, const std::string& start,
                                                const std::string& end, int* skipped)
{
    ObservationLines read = ReadObservationLines(text, start, end, static_cast<std::size_t>(-1));
    if (skipped)
        *skipped = static_cast<int>(read.leftOut);
    return std::move(read.lines);
}

ObservationLines ObservationLinesOfAnswer(const std::string& answer, const std::string& start, const std::string& end,
                                          std::size_t mostLines, const std::string& asked, const volatile long* stop)
{
    ObservationLines read = ReadObservationLines(TextModeLines(answer), start, end, mostLines, stop, asked);
    if (read.leftOut > 0)
        std::cerr << "Left out " << read.leftOut << " malformed or out-of-range observation records" << std::endl;
    return read;
}

std::string ObservationNotesText(const ObservationLines& read)
{
    std::string notes;
    if (read.beyondList > 0)
        notes += "The list stops here: it shows the first " + std::to_string(read.lines.size()) +
            " observations of the answer; " + std::to_string(read.beyondList) + " more were not listed.\r\n";
    if (read.leftOut > 0)
        notes += std::to_string(read.leftOut) + (read.leftOut == 1 ? " record was" : " records were") +
            " left out as unreadable; the first: " + read.firstProblem + ".\r\n";
    if (read.otherObjects > 0)
        notes += std::to_string(read.otherObjects) + (read.otherObjects == 1 ? " record was" : " records were") +
            " left out as of another object than the one asked for; the first: " + read.firstOtherObject + ".\r\n";
    return notes;
}

std::vector<std::string> extract_multiple_between_substrings(const std::string& fileName, const std::string& start,
                                                             const std::string& end)
{
    std::string answer;
    const AnswerRead read = ReadAnswerFile(fileName, answer);
    if (read != AnswerRead::Read) {
        std::cerr << (read == AnswerRead::Missing    ? "Error: Could not open file "
                      : read == AnswerRead::TooLarge ? "Error: Answer too large "
                                                     : "Error: Answer is no text ")
                  << fileName << std::endl;
        return {};
    }
    return ObservationLinesOfAnswer(answer, start, end, static_cast<std::size_t>(-1), std::string()).lines;
}

std::string CleanedObservationLine(std::string line)
{
    const std::pair<const char*, const char*> steps[] = {
        {"<", " "}, {"\\", "  "}, {"n", " "}, {"obsTime", "       "}, {">", " "}, {"ra", "  "}, {"dec", "  "}, {"/", "  "},
    };
    for (const auto& step : steps)
        replaceAll(line, step.first, step.second);
    return line;
}

std::string ObservationHeading(const std::string& name)
{
    return name + "     Observations Since the Year 2000" + "\r\n\r\n" + "Date and Time\t\t" +
        "      Right Ascension    " + "        Declination" + "\r\n";
}

std::string ObservationRule(std::size_t hyphens) { return std::string(hyphens, '-') + "\r\n"; }

std::string ObservationBody(const std::vector<std::string>& lines, const std::string& notes)
{
    std::string body;
    for (const std::string& line : lines)
        body += CleanedObservationLine(line) + "\r\n";
    return body + notes + std::string(9, ' ') + "\r\n";
}
