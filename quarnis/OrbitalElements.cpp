// The orbital-elements answer and the orbital-elements text.
#include "OrbitalElements.h"

#include <cmath>
#include <cstdlib>
#include <limits>

// Reads orbital elements from fixed places in an answer, checks them and writes them out.
// AnswerLines splits the text, ParseElementsAnswer picks a line for each element by the kind of
// object, and CutElementValue cuts the value out of it. UnusableElements then puts each one to
// ElementProblem, and its list feeds UnusableAnswerMessage. OrbitalElementsText writes whatever
// was found without checking it, so the check has to come first. A row's index in this table is
// the element number used throughout, so rows and element constants must keep the same order.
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

// The value's first character is the line's own first one, standing in for the character at index
// lead. With lead 2 and tail 1, "abcdef" gives "a" + "de", so a value has length - lead - tail
// characters. A line that is too short returns false and leaves value as it was.
bool CutElementValue(const std::string& line, int lead, int tail, std::string& value)
{
    const std::size_t length = line.size();
    if (length < static_cast<std::size_t>(lead + tail) || length == 0)
        return false;
    // With L = lead + tail the value is empty (the kept first character is part of the tail).
    if (length == static_cast<std::size_t>(lead + tail)) {
        // The general cut below would compute a count of -1 here, which wraps to a huge unsigned
        // number and would take the tail instead of nothing.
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
        // Line numbers count from 0. An answer too short for an element leaves it without a cut
        // value, while another text with enough long lines can still yield found values, which
        // ElementProblem then has to judge.
        if (number < static_cast<int>(lines.size()))
            values.found[e] = CutElementValue(lines[number], layout.lead, layout.tail, values.value[e]);
    }
    return values;
}

namespace {

// Reads a plain decimal number (sign, digits, point, exponent; blanks around it), as the service
// writes them: "nan", "inf" and hexadecimal forms are not numbers here.
bool ReadsAsDecimal(const std::string& text, double& value)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const std::size_t last = text.find_last_not_of(" \t");
    const std::string number = text.substr(first, last - first + 1);
    if (number.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    const char* start = number.c_str();
    char* end = nullptr;
    value = std::strtod(start, &end);
    // The whole text must be used up: "1-2" passes the character test, but strtod stops at the
    // "-". "1e999" becomes infinity and still passes here; WithinRange refuses it.
    return end != start && *end == '\0';
}

// The physical range of each numeric element; open or closed at each end.
struct ElementRange {
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;
    const char* rule;
};

const double kHuge = std::numeric_limits<double>::max();
const ElementRange kAngle = {-360.0, true, 360.0, true, "must be an angle from -360 to 360 degrees"};
const ElementRange kJulianDay = {kFirstElementJulianDay, true, kLastElementJulianDay, true,
                                 "must be a Julian day from 0 to 5373484.5 (4713 BC to AD 9999)"};

// The node, the argument of perihelion and the mean anomaly take the default angle range. The last
// observation date would land there too, but ElementProblem answers for it before asking for a
// range.
const ElementRange& RangeOf(int element)
{
    // The open upper end refuses 1.0 itself, so a parabolic or hyperbolic orbit is reported as
    // unusable.
    static const ElementRange eccentricity = {0.0, true, 1.0, false, "must be at least 0 and below 1"};
    static const ElementRange semiMajorAxis = {0.0, false, kLargestSemiMajorAxis, false,
                                               "must be above 0 and below 10000 au"};
    static const ElementRange inclination = {0.0, true, 180.0, true, "must be from 0 to 180 degrees"};
    static const ElementRange positive = {0.0, false, kHuge, true, "must be a finite number above 0"};
    switch (element) {
    case kEccentricity:
        return eccentricity;
    case kSemiMajorAxis:
        return semiMajorAxis;
    case kEpoch:
    case kPerihelionDate:
        return kJulianDay;
    case kInclination:
        return inclination;
    case kMeanDailyMotion:
    case kPeriod:
        return positive;
    default:
        return kAngle;
    }
}

bool WithinRange(double value, const ElementRange& range)
{
    if (!std::isfinite(value))
        return false;
    // Whether the end itself counts matters at zero: an inclination of 0 passes, a semi-major axis
    // of 0 does not.
    const bool aboveLow = range.lowIncluded ? value >= range.low : value > range.low;
    const bool belowHigh = range.highIncluded ? value <= range.high : value < range.high;
    return aboveLow && belowHigh;
}

} // namespace

// An empty result means the value can be used. Presence, form and range are tested in that order,
// and the first test that fails supplies the text.
std::string ElementProblem(const ElementValues& values, int element)
{
    if (!values.found[element])
        return "missing";
    const std::string& text = values.value[element];
    // This element is kept as text, not read as a number: one character other than a blank is
    // enough.
    if (element == kLastObservation)
        return text.find_first_not_of(' ') == std::string::npos ? "empty" : "";
    double value = 0.0;
    if (!ReadsAsDecimal(text, value))
        return "\"" + text + "\" is not a number";
    const ElementRange& range = RangeOf(element);
    if (!WithinRange(value, range))
        return text + " " + range.rule;
    return "";
}

std::vector<int> UnusableElements(const ElementValues& values)
{
    std::vector<int> unusable;
    for (int e = 0; e < kElementCount; ++e)
        if (!ElementProblem(values, e).empty())
            unusable.push_back(e);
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

// The list should come from UnusableElements for the same values: each reason is worked out again
// here, and an element without a problem would get a caption with nothing after it.
std::string UnusableAnswerMessage(const ElementValues& values, const std::vector<int>& elements)
{
    std::string message = "The answer of the Minor Planet Center holds no usable value for:\r\n";
    for (int e : elements)
        message += std::string("    ") + kElementLayout[e].caption + ": " + ElementProblem(values, e) + "\r\n";
    message += "\r\nNothing was shown or saved. The object may be unknown to the service, or the "
               "service answered with an error page.";
    return message;
}
