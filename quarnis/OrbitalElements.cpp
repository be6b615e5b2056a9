// The orbital-elements answer and the orbital-elements text.
#include "OrbitalElements.h"

#include <cstdlib>

const ElementLayout kElementLayout[kElementCount] = {
    {12, 10, 17, 15, 6, 5, "Eccentricity (e) = ", "Eccentricity (e)"},
    {47, 57, 19, 17, 5, 16, "Semi-major axis (a) (units au) = ", "Semi-major axis (a)"},
    {17, 15, 16, 14, 7, 8, "Inclination (i) (units deg.) = ", "Inclination (i)"},
    {7, 5, 19, 17, 9, 3, "Long of ascending node (node) (units deg.) = ", "Long of ascending node (node)"},
    {6, 4, 27, 25, 8, 2, "Arg of perihelion (peri) (units deg.) = ", "Arg of perihelion (peri)"},
    {23, 20, 17, 15, 10, 10, "Mean anomaly at epoch (M) (units deg.) = ", "Mean anomaly at epoch (M)"},
    {24, 21, 22, 20, 11, 11, "Mean daily motion (n) (units deg./day) = ", "Mean daily motion (n)"},
    {14, 12, 13, 11, 17, 7, "Epoch (tx) (Julian Day) = ", "Epoch (tx)"},
    {37, 43, 23, 21, 13, 13, "Perihelion date (tp) (Julian Day) = ", "Perihelion date (tp)"},
    {39, 45, 11, 9, 12, 15, "Period = ", "Period"},
    {20, 18, 31, 29, 16, 9, "Last Observation Date Used = ", "Last Observation Date Used"},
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
    std::string line;
    for (char c : fileText) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // A text that ends with a line end reads one more, empty line; so does an empty text.
    lines.push_back(line);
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

bool ReadsAsNumber(const std::string& text)
{
    const char* start = text.c_str();
    char* end = nullptr;
    std::strtod(start, &end);
    if (end == start)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0';
}

} // namespace

std::vector<int> UnusableElements(const ElementValues& values)
{
    std::vector<int> unusable;
    for (int e = 0; e < kElementCount; ++e) {
        const bool usable = values.found[e] &&
            (e == kLastObservation ? values.value[e].find_first_not_of(' ') != std::string::npos
                                   : ReadsAsNumber(values.value[e]));
        if (!usable)
            unusable.push_back(e);
    }
    return unusable;
}

std::string ElementValueLine(int element, const std::string& value)
{
    std::string line = kElementLayout[element].label + value;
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

std::string UnusableAnswerMessage(const std::vector<int>& elements)
{
    std::string message = "The answer of the Minor Planet Center holds no usable value for:\r\n";
    for (int e : elements)
        message += std::string("    ") + kElementLayout[e].caption + "\r\n";
    message += "\r\nNothing was shown or saved. The object may be unknown to the service, or the "
               "service answered with an error page.";
    return message;
}
