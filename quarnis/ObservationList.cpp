// The observation list.
#include "ObservationList.h"

#include "AnswerFile.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

// Turns an answer's text into observation lines and those into the text of a list. A file is read
// by ReadAnswerFile, its line ends are settled by TextModeLines, and ObservationLinesOfText then
// cuts out the text between each pair of markers for ObservationLine to check and format.
// ObservationBody sends each finished line through CleanedObservationLine, which relies on
// replaceAll. No state is shared: a failure shows as a false result, a skipped count or a message
// on standard error.
void replaceAll(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return;
    std::size_t position = 0;
    while ((position = text.find(search, position)) != std::string::npos) {
        text.replace(position, search.size(), replacement);
        // Moving past the inserted text keeps the loop finite when the replacement contains the
        // search text, as with "a" replaced by "aa".
        position += replacement.size();
    }
}

namespace {

// Reads a decimal number as strtod does (leading white space skipped, stops at the first
// character that cannot belong to it); false when nothing reads as a number.
bool ReadNumber(const std::string& text, double& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    value = std::strtod(start, &end);
    // A number too large for a double comes back from strtod as infinity and is refused here, as
    // is the text "nan".
    return end != start && std::isfinite(value);
}

// Seconds with two decimals; a value of exactly zero is "0".
std::string SecondsText(double seconds)
{
    if (seconds == 0.0)
        return "0";
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << seconds;
    return out.str();
}

// Each unit is cut to a whole number and the remainder times 60 gives the next one: 187.5 degrees
// is 12.5 hours, so 12 h, 30 m and seconds "0". ObservationLine has checked the range before the
// casts.
std::string RightAscensionText(double degrees)
{
    const double hours = degrees / 15.0;
    const long h = static_cast<long>(hours);
    const double minutes = (hours - h) * 60.0;
    const long m = static_cast<long>(minutes);
    const double seconds = (minutes - m) * 60.0;
    return std::to_string(h) + " h  " + std::to_string(m) + " m  " + SecondsText(seconds) + " s";
}

std::string WithoutMinus(std::string text)
{
    if (!text.empty() && text[0] == '-')
        text.erase(0, 1);
    return text;
}

std::string DeclinationText(double degrees)
{
    const long d = static_cast<long>(degrees);
    const double minutes = (degrees - d) * 60.0;
    const long m = static_cast<long>(minutes);
    const double seconds = (minutes - m) * 60.0;
    if (degrees >= 0.0)
        return std::to_string(d) + " \xB0  " + std::to_string(m) + " '  " + SecondsText(seconds) + " \" ";
    // Negative: the components are written without their signs, inside "- [" and "]".
    return "- [" + WithoutMinus(std::to_string(d)) + " \xB0  " + WithoutMinus(std::to_string(m)) + " '  " +
        WithoutMinus(SecondsText(seconds)) + " \" " + "]";
}

bool AllDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

bool ObservationPlaceInRange(double raDegrees, double decDegrees)
{
    return std::isfinite(raDegrees) && std::isfinite(decDegrees) && raDegrees >= 0.0 && raDegrees < 360.0 &&
        decDegrees >= -90.0 && decDegrees <= 90.0;
}

bool ObservationLine(const std::string& record, std::string& line)
{
    // Nineteen characters reach the end of the seconds in a time such as 2015-03-04T05:06:07, so
    // each fixed cut below stays inside the record. The digit test precedes atoi, which would read
    // a text without digits as 0.
    if (record.size() < 19 || !AllDigits(record.substr(0, 4)))
        return false;
    const int year = std::atoi(record.substr(0, 4).c_str());
    if (year < yearObs)
        return false;
    const std::size_t raStart = record.find("<ra>");
    const std::size_t raEnd = raStart == std::string::npos ? raStart : record.find("</ra>", raStart + 4);
    const std::size_t decStart = record.find("<dec>");
    if (raEnd == std::string::npos || decStart == std::string::npos)
        return false;
    double ra = 0.0, dec = 0.0;
    // The right ascension ends at its closing tag; the declination runs to the end of the record,
    // because the caller has already cut off the end marker.
    if (!ReadNumber(record.substr(raStart + 4, raEnd - raStart - 4), ra) || !ReadNumber(record.substr(decStart + 5), dec))
        return false;
    // Checked before any conversion to a whole number: a place off the sky is no observation.
    if (!ObservationPlaceInRange(ra, dec))
        return false;
    line = record.substr(0, 4) + "-" + record.substr(5, 2) + "-" + record.substr(8, 2) + " T " + record.substr(11, 2) +
        ":" + record.substr(14, 2) + ":" + record.substr(17, 2) + std::string(15, ' ') + RightAscensionText(ra) +
        std::string(7, ' ') + DeclinationText(dec);
    return true;
}

std::vector<std::string> ObservationLinesOfText(const std::string& text, const std::string& start,
                                                const std::string& end, int* skipped)
{
    std::vector<std::string> lines;
    int malformed = 0;
    std::size_t position = 0;
    // Two empty markers would match at the same position for ever, so no record is cut when either
    // one is empty.
    while (!start.empty() && !end.empty()) {
        const std::size_t found = text.find(start, position);
        if (found == std::string::npos)
            break;
        const std::size_t recordStart = found + start.size();
        const std::size_t recordEnd = text.find(end, recordStart);
        // A start marker with no end marker after it stops the search, and this cut-off record is
        // not added to the skipped count.
        if (recordEnd == std::string::npos)
            break;
        const std::string record = text.substr(recordStart, recordEnd - recordStart);
        std::string line;
        // A false result does not tell an old record from a bad one, so the year is read again:
        // one starting "1999" is left out silently, while a bare "19" is counted because four
        // characters are required.
        if (ObservationLine(record, line))
            lines.push_back(line);
        else if (!(record.size() >= 4 && AllDigits(record.substr(0, 4)) && std::atoi(record.substr(0, 4).c_str()) < yearObs))
            ++malformed;
        position = recordEnd + end.size();
    }
    if (skipped)
        *skipped = malformed;
    return lines;
}

std::vector<std::string> ObservationLinesOfAnswer(const std::string& answer, const std::string& start,
                                                  const std::string& end)
{
    int skipped = 0;
    std::vector<std::string> lines = ObservationLinesOfText(TextModeLines(answer), start, end, &skipped);
    if (skipped > 0)
        std::cerr << "Skipped " << skipped << " malformed or out-of-range observation records" << std::endl;
    return lines;
}

std::vector<std::string> extract_multiple_between_substrings(const std::string& fileName, const std::string& start,
                                                             const std::string& end)
{
    std::string answer;
    const AnswerRead read = ReadAnswerFile(fileName, answer);
    if (read != AnswerRead::Read) {
        std::cerr << (read == AnswerRead::Missing ? "Error: Could not open file " : "Error: Answer too large ")
                  << fileName << std::endl;
        return {};
    }
    return ObservationLinesOfAnswer(answer, start, end);
}

// A regular line holds none of these texts and comes out unchanged; they can enter through the
// date and time, which ObservationLine copies by position. The replacements are blanks, so no step
// creates a match for a later one.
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

std::string ObservationRule() { return std::string(127, '-') + "\r\n"; }

std::string ObservationBody(const std::vector<std::string>& lines)
{
    std::string body;
    for (const std::string& line : lines)
        body += CleanedObservationLine(line) + "\r\n";
    return body + std::string(9, ' ') + "\r\n";
}
