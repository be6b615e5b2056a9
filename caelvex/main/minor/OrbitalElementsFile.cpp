// Reading and checking the orbital-elements file. The values are taken by position: line 2 after
// its first ":", lines 3 to 12 after their first "="; line 13 and any further text are skipped.
#include "OrbitalElementsFile.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "AADate.h"
#include "ElementRanges.h"
#include "FormatNumber.h"

namespace {

const char* const kValueNames[10] = {
    "eccentricity", "semi-major axis", "inclination", "longitude of the ascending node",
    "argument of perihelion", "mean anomaly", "mean daily motion", "epoch", "perihelion date", "period",
};

const char kRefused[] = "The orbital elements file cannot be used: ";

// The file's lines without their line ends (LF, or CR LF as Windows writes them).
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A number with leading blanks, ended by the end of the text or a blank (" 4.6 years"). A NUL
// inside the text is not a blank: "2\0.766" is no number (a C string would read it as 2).
bool ParseValue(const std::string& text, double& value)
{
    if (text.find('\0') != std::string::npos)
        return false;
    const char* start = text.c_str();
    char* end = nullptr;
    const double parsed = std::strtod(start, &end);
    if (end == start || !std::isfinite(parsed))
        return false;
    if (*end != '\0' && !std::isspace(static_cast<unsigned char>(*end)))
        return false;
    value = parsed;
    return true;
}

bool Refuse(std::string& message, const std::string& reason)
{
    message = kRefused + reason;
    return false;
}

std::string LineNumber(int line)
{
    return std::to_string(line);
}

} // namespace

bool ParseOrbitalElementsText(const std::string& text, OrbitalElementsFile& out, std::string& message)
{
    const std::vector<std::string> lines = SplitLines(text);
    OrbitalElementsFile file = {};
    for (int line = 1; line <= 12; line++)
        if (static_cast<int>(lines.size()) < line)
            return Refuse(message, "line " + LineNumber(line) + " is missing (12 lines are needed).");

    CopyToBuffer(file.title, sizeof file.title, lines[0].c_str());
    const std::size_t colon = lines[1].find(':');
    if (colon == std::string::npos)
        return Refuse(message, "line 2 has no \":\" before the object's name.");
    CopyToBuffer(file.name, sizeof file.name, lines[1].c_str() + colon + 1);

    double numbers[10];
    for (int k = 0; k < 10; k++) {
        const std::string& line = lines[k + 2];
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return Refuse(message, "line " + LineNumber(k + 3) + " (" + kValueNames[k] +
                                       ") has no \"=\" before its value.");
        CopyToBuffer(file.values[k], sizeof file.values[k], line.c_str() + equals + 1);
        if (!ParseValue(line.substr(equals + 1), numbers[k]))
            return Refuse(message, "the " + std::string(kValueNames[k]) + " on line " + LineNumber(k + 3) +
                                       " is not a number.");
    }
    file.e = numbers[ValueE];
    file.a = numbers[ValueA];
    file.i = numbers[ValueI];
    file.node = numbers[ValueNode];
    file.peri = numbers[ValuePeri];
    file.M = numbers[ValueM];
    file.n = numbers[ValueN];
    file.epochJd = numbers[ValueEpoch];
    file.perihelionJd = numbers[ValuePerihelion];
    file.periodYears = numbers[ValuePeriod];

    // Every value within the range both programs accept, then the set as a whole.
    for (int k = 0; k < 10; k++)
        if (!apc::OrbitValueAccepted(k, numbers[k]))
            return Refuse(message, "the " + std::string(apc::OrbitRange(k).name) + " " + apc::OrbitRange(k).rule + ".");
    int on = 0;
    const apc::OrbitSetProblem problem = apc::OrbitSetCheck(file.e, file.a, file.epochJd, file.perihelionJd, &on);
    if (problem != apc::OrbitSetUsable)
        return Refuse(message, std::string("it ") + apc::OrbitSetProblemRule(problem) + ".");

    out = file;
    message.clear();
    return true;
}

bool ReadOrbitalElementsFile(const char* path, OrbitalElementsFile& out, std::string& message)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        message = "Load of file failed.";
        return false;
    }
    std::string text;
    char chunk[4096];
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(stream.gcount()));
        if (static_cast<long>(text.size()) > kElementsFileMaxBytes) {
            message = std::string(kRefused) + "it is too large to be an orbital elements file.";
            return false;
        }
    }
    if (stream.bad()) {
        message = "Load of file failed.";
        return false;
    }
    return ParseOrbitalElementsText(text, out, message);
}

double PerihelionJulianDay(const OrbitalElementsFile& file)
{
    double jd = file.perihelionJd;
    if (jd == 0.0 && file.epochJd > 0.0 && file.M > 0.0 && file.n > 0.0)
        jd = file.epochJd - file.M / file.n;
    // Only a date of the years the program's theories hold; the file may give any other.
    return jd >= apc::OrbitFirstJulianDay && jd < apc::OrbitLastJulianDay ? jd : 0.0;
}

CalendarInstant GregorianFromJulianDay(double jd)
{
    const CAADate date(jd, true);
    long year, month, day, hour, minute;
    double second;
    date.Get(year, month, day, hour, minute, second);
    // A Julian day without a date: no year, month or day (never a NaN day).
    if (!std::isfinite(second))
        return {0, 0, 0.0};
    return {static_cast<int>(year), static_cast<int>(month),
            day + hour / 24.0 + minute / 1440.0 + second / 86400.0};
}

apc::NumIntElements IntegrationElements(const OrbitalElementsFile& file)
{
    const bool hasEpoch = file.epochJd > 0.0;
    const CalendarInstant start = GregorianFromJulianDay(hasEpoch ? file.epochJd : PerihelionJulianDay(file));
    apc::NumIntElements elements;
    elements.a = file.a;
    elements.e = file.e;
    elements.i = file.i;
    elements.Omega = file.node;
    elements.omega = file.peri;
    elements.M = hasEpoch ? file.M : 0.0;
    elements.year = start.year;
    elements.month = start.month;
    elements.day = start.day;
    elements.equinox = 2000.0;
    return elements;
}
