// The orbital-elements file: its lines written from value texts, and read back by position (line
// 2 after its first ":", lines 3 to 12 after their first "="; line 13 and any further text are
// skipped) and checked.
#include "ElementsFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "DecimalNumber.h"
#include "ElementRanges.h"
#include "TextLines.h"

namespace {

const char* const kElementLabels[kElementCount] = {
    "Eccentricity (e) = ",
    "Semi-major axis (a) (units au) = ",
    "Inclination (i) (units deg.) = ",
    "Long of ascending node (node) (units deg.) = ",
    "Arg of perihelion (peri) (units deg.) = ",
    "Mean anomaly at epoch (M) (units deg.) = ",
    "Mean daily motion (n) (units deg./day) = ",
    "Epoch (tx) (Julian Day) = ",
    "Perihelion date (tp) (Julian Day) = ",
    "Period = ",
    "Last Observation Date Used = ",
};

} // namespace

const char* ElementLabel(int element)
{
    return element >= 0 && element < kElementCount ? kElementLabels[element] : "";
}

std::string ElementValueLine(int element, const std::string& value)
{
    std::string line = ElementLabel(element) + value;
    if (element == kPeriod)
        line += " years";
    return line + "\r\n";
}

std::string ElementsHeading(ObjectKind kind)
{
    return kind == ObjectKind::MinorPlanet ? "Orbital Elements\r\nMinor Planet: " : "Orbital Elements\r\nComet: ";
}

std::string OrbitalElementsText(ObjectKind kind, const std::string& name, const ElementValues& values)
{
    std::string text = ElementsHeading(kind) + name + "\r\n";
    for (int e = 0; e < kElementCount; ++e)
        if (values.found[e])
            text += ElementValueLine(e, values.value[e]);
    return text;
}

namespace {

const char* const kValueNames[kElementsValuesRead] = {
    "eccentricity", "semi-major axis", "inclination", "longitude of the ascending node",
    "argument of perihelion", "mean anomaly", "mean daily motion", "epoch", "perihelion date", "period",
};

const char kRefused[] = "The orbital elements file cannot be used: ";

// Copies text into a field, cut to its size and always ended.
void CopyToField(char* field, std::size_t size, const char* text)
{
    std::snprintf(field, size, "%s", text);
}

// A plain decimal number with leading blanks, ended by the end of the text or a blank
// (" 4.6 years"); finite.
bool ParseValue(const std::string& text, double& value)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return false;
    const std::size_t end = text.find_first_of(" \t\r\n\v\f", start);
    double parsed = 0.0;
    if (!ReadDecimalNumber(text.substr(start, end == std::string::npos ? std::string::npos : end - start), parsed) ||
        !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// The number of the line that holds text[offset] (first line 1).
int LineOf(const std::string& text, std::size_t offset)
{
    int line = 1;
    for (std::size_t k = 0; k < offset && k < text.size(); ++k)
        line += text[k] == '\n';
    return line;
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

// The reason a text cannot be used ("" when it can); `file` holds what was read from it.
std::string ElementsTextProblem(const std::string& text, OrbitalElementsFile& file)
{
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos)
        return "line " + LineNumber(LineOf(text, nul)) +
            " holds a NUL byte (a character of code 0), which no orbital elements file holds.";
    // A CR not followed by LF ends a line in an old Macintosh file; such a file is said to be one,
    // not read as one long line whose second line is missing.
    for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', cr + 1))
        if (cr + 1 == text.size() ? text.find('\n') == std::string::npos : text[cr + 1] != '\n')
            return "line " + LineNumber(LineOf(text, cr)) + " ends in a bare CR (a carriage return without a line "
                   "feed, as old Macintosh files end their lines); an orbital elements file's lines end in CR LF or "
                   "LF. Save the file again with Windows (CR LF) line ends.";
    const std::vector<std::string> lines = TextLines(text);
    for (int line = 1; line <= 12; line++)
        if (static_cast<int>(lines.size()) < line)
            return "line " + LineNumber(line) + " is missing (12 lines are needed).";

    CopyToField(file.title, sizeof file.title, lines[0].c_str());
    const std::size_t colon = lines[1].find(':');
    if (colon == std::string::npos)
        return "line 2 has no \":\" before the object's name.";
    CopyToField(file.name, sizeof file.name, lines[1].c_str() + colon + 1);

    double numbers[kElementsValuesRead];
    for (int k = 0; k < kElementsValuesRead; k++) {
        const std::string& line = lines[k + 2];
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return "line " + LineNumber(k + 3) + " (" + kValueNames[k] + ") has no \"=\" before its value.";
        CopyToField(file.values[k], sizeof file.values[k], line.c_str() + equals + 1);
        if (!ParseValue(line.substr(equals + 1), numbers[k]))
            return "the " + std::string(kValueNames[k]) + " on line " + LineNumber(k + 3) + " is not a number.";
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
    for (int k = 0; k < kElementsValuesRead; k++)
        if (!apc::OrbitValueAccepted(k, numbers[k]))
            return "the " + std::string(apc::OrbitRange(k).name) + " " + apc::OrbitRange(k).rule + ".";
    int on = 0;
    const apc::OrbitSetProblem problem = apc::OrbitSetCheck(file.e, file.a, file.epochJd, file.perihelionJd, &on);
    if (problem != apc::OrbitSetUsable)
        return std::string("it ") + apc::OrbitSetProblemRule(problem) + ".";
    return std::string();
}

// What the open file gave: its text (at most limit + 1 bytes: more is not read), or the reason
// it could not be read.
std::string ReadAtMost(const char* path, std::size_t limit, std::string& text)
{
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file)
        return std::string("it could not be opened (") + std::strerror(errno) + ").";
    char chunk[4096];
    std::size_t count = 0;
    while (text.size() <= limit &&
           (count = std::fread(chunk, 1, std::min(sizeof chunk, limit + 1 - text.size()), file)) > 0)
        text.append(chunk, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::string("it could not be read.") : std::string();
}

} // namespace

bool ParseOrbitalElementsText(const std::string& text, OrbitalElementsFile& out, std::string& message)
{
    OrbitalElementsFile file = {};
    const std::string reason = ElementsTextProblem(text, file);
    if (!reason.empty())
        return Refuse(message, reason);
    out = file;
    message.clear();
    return true;
}

bool ReadOrbitalElementsFile(const char* path, OrbitalElementsFile& out, std::string& message)
{
    std::string text;
    std::string reason = ReadAtMost(path, kElementsFileMaxBytes, text);
    if (reason.empty() && static_cast<long>(text.size()) > kElementsFileMaxBytes)
        reason = "it is longer than " + std::to_string(kElementsFileMaxBytes / 1024) +
            " KB, and an orbital elements file holds 13 short lines; it was not read further.";
    OrbitalElementsFile file = {};
    if (reason.empty())
        reason = ElementsTextProblem(text, file);
    if (!reason.empty()) {
        message = std::string("The orbital elements file ") + (path ? path : "") + " cannot be used: " + reason;
        return false;
    }
    out = file;
    message.clear();
    return true;
}
