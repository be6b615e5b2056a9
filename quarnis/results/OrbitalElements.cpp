// The orbital-elements answer: its values cut out and checked.
#include "OrbitalElements.h"

#include <algorithm>

#include "AnswerYears.h"
#include "DecimalNumber.h"
#include "ElementRanges.h"
#include "TextLines.h"
#include "VisibleText.h"

const ElementLayout kElementLayout[kElementCount] = {
    {12, 10, 17, 15, "Eccentricity (e)"},
    {47, 57, 19, 17, "Semi-major axis (a)"},
    {17, 15, 16, 14, "Inclination (i)"},
    {7, 5, 19, 17, "Long of ascending node (node)"},
    {6, 4, 27, 25, "Arg of perihelion (peri)"},
    {23, 20, 17, 15, "Mean anomaly at epoch (M)"},
    {24, 21, 22, 20, "Mean daily motion (n)"},
    {14, 12, 13, 11, "Epoch (tx)"},
    {37, 43, 23, 21, "Perihelion date (tp)"},
    {39, 45, 11, 9, "Period"},
    {20, 18, 31, 29, "Last Observation Date Used"},
};

bool CutElementValue(const std::string& line, int lead, int tail, std::string& value)
{
    const std::size_t length = line.size();
    if (length < static_cast<std::size_t>(lead + tail) || length == 0)
        return false;
    // With L = lead + tail the value is empty (the kept first character is part of the tail).
    if (length == static_cast<std::size_t>(lead + tail)) {
        value.clear();
        return true;
    }
    value = line.substr(0, 1) + line.substr(lead + 1, length - tail - lead - 1);
    return true;
}

std::vector<std::string> AnswerLines(const std::string& fileText)
{
    std::vector<std::string> lines;
    std::size_t next = 0, begin = 0, end = 0;
    while (lines.size() < kAnswerLinesRead && NextLineOfAnyEnd(fileText, next, begin, end))
        lines.emplace_back(fileText, begin, end - begin);
    // A text that ends with a line end reads one more, empty line; so does an empty text.
    if (lines.size() < kAnswerLinesRead && (fileText.empty() || fileText.back() == '\n' || fileText.back() == '\r'))
        lines.emplace_back();
    return lines;
}

ElementValues ParseElementsAnswer(const std::vector<std::string>& lines, ObjectKind kind)
{
    ElementValues values;
    for (int e = 0; e < kElementCount; ++e) {
        const ElementLayout& layout = kElementLayout[e];
        const int number = kind == ObjectKind::MinorPlanet ? layout.minorPlanetLine : layout.cometLine;
        if (number < static_cast<int>(lines.size()))
            values.found[e] = CutElementValue(lines[number], layout.lead, layout.tail, values.value[e]);
    }
    return values;
}

namespace {

// A value as a message shows it: control characters marked (a NUL would end a message box's
// text there), a value longer than 40 characters cut with a mark.
std::string VisibleValue(const std::string& text) { return VisibleText(text, 40); }

// The problem of the set as a whole (undated, perihelion inside the Sun) when it falls on
// `element`: "" when the set is sound or when a value it needs is itself unusable.
std::string SetProblemOn(const ElementValues& values, int element)
{
    const int needed[] = {kEccentricity, kSemiMajorAxis, kEpoch, kPerihelionDate};
    double number[4] = {};
    for (int k = 0; k < 4; ++k)
        if (!values.found[needed[k]] || !ReadDecimalNumber(values.value[needed[k]], number[k]) ||
            !apc::OrbitValueAccepted(needed[k], number[k]))
            return "";
    int on = 0;
    const apc::OrbitSetProblem problem = apc::OrbitSetCheck(number[0], number[1], number[2], number[3], &on);
    if (problem == apc::OrbitSetUsable || on != element)
        return "";
    return VisibleValue(values.value[element]) + " " + apc::OrbitSetProblemRule(problem);
}

} // namespace

std::string ElementProblem(const ElementValues& values, int element)
{
    if (!values.found[element])
        return "missing";
    const std::string& text = values.value[element];
    if (element == kLastObservation) {
        // A NUL would end the line where Caelvex shows the file; Caelvex refuses such a file.
        if (text.find('\0') != std::string::npos)
            return "\"" + VisibleValue(text) + "\" holds a NUL byte";
        if (text.find_first_not_of(' ') == std::string::npos)
            return "empty";
        // Caelvex refuses a file whose date is no day of the calendar in the answers' years.
        const std::string date = text.substr(text.find_first_not_of(' '));
        return IsObservationDate(date.substr(0, date.find_last_not_of(' ') + 1))
            ? ""
            : "\"" + VisibleValue(text) + "\" is not a date of the calendar in the years " +
                std::to_string(kFirstAnswerYear) + " to " + std::to_string(kLastAnswerYear) + " (YYYY-MM-DD)";
    }
    double value = 0.0;
    if (!ReadDecimalNumber(text, value))
        return "\"" + VisibleValue(text) + "\" is not a number";
    // The elements' order is the file's, so the shared table is indexed by the element itself.
    if (!apc::OrbitValueAccepted(element, value))
        return VisibleValue(text) + " " + apc::OrbitRange(element).rule;
    return SetProblemOn(values, element);
}

std::vector<int> UnusableElements(const ElementValues& values)
{
    std::vector<int> unusable;
    for (int e = 0; e < kElementCount; ++e)
        if (!ElementProblem(values, e).empty())
            unusable.push_back(e);
    return unusable;
}

std::string UnusableAnswerMessage(const ElementValues& values, const std::vector<int>& elements,
                                  const std::string& object)
{
    std::string message = "The answer of the Minor Planet Center" +
        (object.empty() ? std::string() : " for " + VisibleText(object)) + " holds no usable value for:\r\n";
    for (int e : elements)
        message += std::string("    ") + kElementLayout[e].caption + ": " + ElementProblem(values, e) + "\r\n";
    message += "\r\nNothing was shown or saved. The object may be unknown to the service, or the "
               "service answered with an error page.";
    return message;
}
