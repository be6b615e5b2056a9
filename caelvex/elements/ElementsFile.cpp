// The orbital-elements file: its lines written from value texts, and read back line by line,
// each line's label checked against the format's in the format's order (line 1 the title, line 2
// the kind before its ":", lines 3 to 13 the elements before their "="), and its values checked.
#include "ElementsFile.h"

#include "AnswerYears.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Convert_to_Julian.h"
#include "DecimalNumber.h"
#include "DiskFile.h"
#include "ElementRanges.h"
#include "TextDecoder.h"
#include "TextLines.h"
#include "VisibleText.h"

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

const char* const kValueNames[kElementCount] = {
    "eccentricity", "semi-major axis", "inclination", "longitude of the ascending node",
    "argument of perihelion", "mean anomaly", "mean daily motion", "epoch", "perihelion date", "period",
    "last observation date",
};

const char kRefused[] = "The orbital elements file cannot be used: ";

// Copies text (UTF-8) into a field, cut to its size between characters and always ended.
void CopyToField(char* field, std::size_t size, const std::string& text)
{
    const std::size_t length = CutBetweenCharacters(text, size - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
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

const char kTitle[] = "Orbital Elements";
const char* const kKindLabels[] = {"Minor Planet", "Comet"};
constexpr int kFirstValueLine = 3;                                        // line of the eccentricity
constexpr int kLastValueLine = kFirstValueLine + kElementsValuesRead - 1; // line 12, the period
constexpr int kLastLine = kFirstValueLine + kElementCount - 1;            // line 13, not read

// An element's label without the " = " that ends it in the file: "Eccentricity (e)".
std::string LabelName(int element)
{
    return Trimmed(ElementLabel(element), " =");
}

// The label as the element's line starts: "Eccentricity (e) =", quoted.
std::string ExpectedStart(int element)
{
    return "\"" + LabelName(element) + " =\"";
}

// The element whose label is `label`, or -1.
int ElementOfLabel(const std::string& label)
{
    for (int e = 0; e < kElementCount; ++e)
        if (label == LabelName(e))
            return e;
    return -1;
}

// A text of the file as a message quotes it: its control characters marked (a Ctrl-Z an editor
// left after a value is seen), at most 60 characters, a longer one cut with "[...]".
std::string Quoted(const std::string& text)
{
    return "\"" + VisibleText(text, 60) + "\"";
}

// Why line `number` (the line of `element`, or a line after the last when element is
// kElementCount) does not carry its label; "" when it does. The label is what stands before the
// line's first "=" (the whole line without one), blanks around it aside.
std::string LabelProblem(const std::string& line, int element, int number)
{
    const std::size_t equals = line.find('=');
    const std::string label = Trimmed(line.substr(0, equals), " \t");
    const std::string at = "line " + LineNumber(number);
    if (element < kElementCount && (label == LabelName(element) ||
                                    (equals == std::string::npos && label.rfind(LabelName(element) + " ", 0) == 0)))
        return equals == std::string::npos ? at + " (" + kValueNames[element] + ") has no \"=\" after its label." : "";
    const std::string expected = element < kElementCount
        ? at + " should start with " + ExpectedStart(element) + "."
        : "an orbital elements file ends with line " + LineNumber(kLastLine) + ", " + ExpectedStart(kLastObservation) +
            ", and only blank lines may follow it.";
    const int other = ElementOfLabel(label);
    if (other >= 0 && other < element)
        return at + " repeats the label of line " + LineNumber(other + kFirstValueLine) + ", " + ExpectedStart(other) +
            "; " + expected;
    if (other > element)
        return at + " holds the label of line " + LineNumber(other + kFirstValueLine) + ", " + ExpectedStart(other) +
            " (a line before it is missing, or the lines are out of order); " + expected;
    if (label.empty())
        return at + " has no label; " + expected;
    return at + " is labelled " + Quoted(label) + "; " + expected;
}

// Why the value of an element's line is not one plain decimal number ("" when it is, *value set).
// The period may be followed by its unit, "years", as the file writes it; any other text after
// the number refuses the line, so "2.76 60857" is never read as 2.76.
std::string ValueProblem(const std::string& line, int element, int number, double* value)
{
    const std::string written = Trimmed(line.substr(line.find('=') + 1), " \t");
    std::string text = written;
    const std::string unit = " years";
    if (element == kPeriod && text.size() > unit.size() &&
        text.compare(text.size() - unit.size(), unit.size(), unit) == 0)
        text = Trimmed(text.substr(0, text.size() - unit.size()), " \t");
    const std::string where = "the " + std::string(kValueNames[element]) + " on line " + LineNumber(number);
    double parsed = 0.0;
    if (ReadDecimalNumber(text, parsed) && std::isfinite(parsed)) {
        *value = parsed;
        return std::string();
    }
    const std::size_t blank = text.find_first_of(" \t");
    if (blank != std::string::npos && ReadDecimalNumber(text.substr(0, blank), parsed))
        return where + " has text after its number, " + Quoted(written) + "; the line should hold " +
            ExpectedStart(element) + " and one number" + (element == kPeriod ? " (with \"years\" after it)." : ".");
    // A control character (a Ctrl-Z an editor left after the value) is shown, marked, with the value.
    if (VisibleText(written, written.size()) != written)
        return where + ", " + Quoted(written) + ", is not a number: it holds a control character.";
    return where + " is not a number.";
}

// Why the last observation date of line `number` is not a date of the calendar, YYYY-MM-DD; ""
// when it is one.
std::string LastObservationProblem(const std::string& line, int number)
{
    const std::string date = Trimmed(line.substr(line.find('=') + 1), " \t");
    if (IsObservationDate(date))
        return std::string();
    return "the " + std::string(kValueNames[kLastObservation]) + " on line " + LineNumber(number) + ", " +
        Quoted(date) + ", is not a date of the calendar in the years " + std::to_string(kFirstAnswerYear) + " to " +
        std::to_string(kLastAnswerYear) + " (YYYY-MM-DD: a month from 1 to 12, a day within its month).";
}

// The elements' lines, checked: lines 3 to 12 with their numbers into `numbers`, line 13 (whose
// date is not read) for its label when it is there and not blank, and after it blank lines only.
std::string ElementLinesProblem(const std::vector<std::string>& lines, OrbitalElementsFile& file,
                                double numbers[kElementsValuesRead])
{
    for (int element = 0; element < kElementsValuesRead; ++element) {
        const int number = element + kFirstValueLine;
        if (static_cast<int>(lines.size()) < number)
            return "line " + LineNumber(number) + " is missing: it should start with " + ExpectedStart(element) +
                " (" + LineNumber(kLastValueLine) + " lines are needed).";
        const std::string& line = lines[number - 1];
        std::string problem = LabelProblem(line, element, number);
        if (problem.empty())
            problem = ValueProblem(line, element, number, &numbers[element]);
        if (!problem.empty())
            return problem;
        CopyToField(file.values[element], sizeof file.values[element], line.c_str() + line.find('=') + 1);
    }
    for (int number = kLastValueLine + 1; number <= static_cast<int>(lines.size()); ++number) {
        if (number >= kLastLine && Trimmed(lines[number - 1], " \t").empty())
            continue;
        std::string problem =
            LabelProblem(lines[number - 1], number == kLastLine ? kLastObservation : kElementCount, number);
        if (problem.empty() && number == kLastLine)
            problem = LastObservationProblem(lines[number - 1], number);
        if (!problem.empty())
            return problem;
    }
    return std::string();
}

// Why the title's and the name's lines (1 and 2) are not the format's; "" when they are.
std::string HeadingProblem(const std::vector<std::string>& lines, OrbitalElementsFile& file)
{
    const std::string needed = " (" + LineNumber(kLastValueLine) + " lines are needed).";
    if (lines.empty())
        return "line 1 is missing: it should read \"" + std::string(kTitle) + "\"" + needed;
    if (Trimmed(lines[0], " \t") != kTitle)
        return "line 1 should read \"" + std::string(kTitle) + "\", the first line of an orbital elements file.";
    CopyToField(file.title, sizeof file.title, kTitle);
    if (lines.size() < 2)
        return "line 2 is missing: it should start with \"Minor Planet:\" or \"Comet:\"" + needed;
    const std::size_t colon = lines[1].find(':');
    if (colon == std::string::npos)
        return "line 2 has no \":\" before the object's name; it should start with \"Minor Planet:\" or \"Comet:\".";
    const std::string kind = Trimmed(lines[1].substr(0, colon), " \t");
    if (kind != kKindLabels[0] && kind != kKindLabels[1])
        return "line 2 is labelled " + Quoted(kind) + "; it should start with \"Minor Planet:\" or \"Comet:\".";
    if (Trimmed(lines[1].substr(colon + 1), " \t").empty())
        return "line 2 names no object: it should read \"" + kind + ":\" and the object's name (\"" + kind +
            ": 1 Ceres\").";
    CopyToField(file.name, sizeof file.name, lines[1].c_str() + colon + 1);
    return std::string();
}

// The reason a file's bytes cannot be used ("" when they can); `file` holds what was read from
// them. They are made text by the one decoder first (a form an editor saves, its line ends made
// LF; another encoding or a NUL refused naming the line, the encoding and what to save instead).
std::string ElementsTextProblem(const std::string& bytes, OrbitalElementsFile& file)
{
    std::string text;
    TextProblem decoding;
    if (!DecodeText(bytes, text, decoding, NulCharacters::Refused))
        return TextProblemClause(decoding) + ".";
    const std::vector<std::string> lines = TextLines(text);
    std::string problem = HeadingProblem(lines, file);
    double numbers[kElementsValuesRead] = {};
    if (problem.empty())
        problem = ElementLinesProblem(lines, file, numbers);
    if (!problem.empty())
        return problem;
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
            return "line " + LineNumber(k + kFirstValueLine) + ": the " + std::string(apc::OrbitRange(k).name) + " " +
                apc::OrbitRange(k).rule + ".";
    const apc::OrbitSetProblem set = apc::OrbitSetCheck(file.e, file.a, file.epochJd, file.perihelionJd, nullptr);
    if (set == apc::OrbitSetUsable)
        return std::string();
    const int first = set == apc::OrbitSetUndated ? kEpoch : kEccentricity;
    const int second = set == apc::OrbitSetUndated ? kPerihelionDate : kSemiMajorAxis;
    return "lines " + LineNumber(first + kFirstValueLine) + " and " + LineNumber(second + kFirstValueLine) +
        ": the file " + apc::OrbitSetProblemRule(set) + ".";
}

} // namespace

bool IsObservationDate(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (k != 4 && k != 7 && !std::isdigit(static_cast<unsigned char>(text[k])))
            return false;
    const int year = std::atoi(text.substr(0, 4).c_str());
    return year >= kFirstAnswerYear && year <= kLastAnswerYear &&
        IsDateOfCalendar(year, std::atoi(text.substr(5, 2).c_str()), std::atoi(text.substr(8, 2).c_str()));
}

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
    std::string bytes;
    return ReadOrbitalElementsFile(path, out, bytes, message);
}

bool ReadOrbitalElementsFile(const char* path, OrbitalElementsFile& out, std::string& bytes, std::string& message)
{
    bytes.clear();
    std::string text;
    std::string reason;
    const DiskRead read = ReadDiskFile(path, kElementsFileMaxBytes, text, reason);
    if (read == DiskRead::TooLarge)
        reason = "it is longer than " + BoundText(kElementsFileMaxBytes) +
            ", and an orbital elements file holds 13 short lines; it was not read.";
    OrbitalElementsFile file = {};
    if (read == DiskRead::Read)
        reason = ElementsTextProblem(text, file);
    if (!reason.empty()) {
        message = std::string("The orbital elements file ") + (path ? path : "") + " cannot be used: " + reason;
        return false;
    }
    out = file;
    bytes.swap(text);
    message.clear();
    return true;
}
