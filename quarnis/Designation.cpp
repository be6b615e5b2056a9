// The designation that a query sends, taken from the object text of a search edit.
#include "Designation.h"

#include <sstream>

#include "ObjectLists.h"

// Object texts are brought to one readable form of designation, so that different spellings of the
// same object compare equal. UnpackedDesignation strips the text and offers it to four readers in
// turn, for numbers, comets, surveys and provisional designations; a reader answers "" when the
// form is not its own, and the first other answer wins. AskedObjectDesignation falls back on the
// names in the built-in lists, and DesignationNamesObject compares an id with such a result. The
// helpers keep no state.
void DesignationFromObjectText(const std::string& objectText, std::string& designation)
{
    std::istringstream words(objectText);
    std::string first;
    // A blank text leaves the caller's designation as it was; it is cleared only once a first word
    // is found. "(433) Eros" gives "433".
    if (!(words >> first))
        return;
    designation.clear();
    for (char c : first)
        if (c != '(' && c != ')')
            designation += c;
}

// Accepts ASCII letters, digits, '/' and '-' by explicit ranges, so the locale has no say. A blank
// refuses the text: "2015 AB1" is not plain, "2015AB1" is.
bool IsPlainDesignation(const std::string& designation)
{
    if (designation.empty())
        return false;
    for (unsigned char c : designation) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '/' && c != '-')
            return false;
    }
    return true;
}

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Upper(char c) { return c >= 'A' && c <= 'Z'; }
bool Lower(char c) { return c >= 'a' && c <= 'z'; }

bool AllDigits(const std::string& text, std::size_t from, std::size_t count)
{
    // The range is checked before any character is read, so callers may pass positions past a
    // short text's end. An empty run counts as not digits, which several readers rely on.
    if (from + count > text.size() || count == 0)
        return false;
    for (std::size_t k = from; k < from + count; ++k)
        if (!Digit(text[k]))
            return false;
    return true;
}

// The value of one character of the packed forms: 0-9, then A-Z for 10-35 and a-z for 36-61; -1
// for any other character.
int PackedDigit(char c)
{
    if (Digit(c))
        return c - '0';
    if (Upper(c))
        return c - 'A' + 10;
    if (Lower(c))
        return c - 'a' + 36;
    return -1;
}

// A run of decimal digits without its leading zeros ("" when it is all zeros).
std::string WithoutLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// A half-month letter: A-Y without I.
bool HalfMonth(char c) { return Upper(c) && c != 'Z' && c != 'I'; }

// The century of a packed year's first letter: I 1800, J 1900, K 2000, L 2100; -1 otherwise.
int PackedCentury(char c) { return c >= 'I' && c <= 'L' ? (c - 'I' + 18) * 100 : -1; }

// The packed provisional core "K15A01B" (7 characters from `at`): its year, half-month letter,
// second letter and cycle count. The second letter is absent for a comet ('0'), or a lowercase
// fragment letter.
bool ReadPackedProvisional(const std::string& text, std::size_t at, int& year, char& half, char& second, int& cycle)
{
    // The core must end the text exactly; this check also makes the fixed positions below valid to
    // read.
    if (at + 7 != text.size())
        return false;
    const int century = PackedCentury(text[at]);
    // The tens of the cycle may be a letter, which carries the count past 99: "A0" is 10 * 10 + 0
    // = 100, and "a0" is 360.
    const int tens = PackedDigit(text[at + 4]);
    if (century < 0 || !AllDigits(text, at + 1, 2) || !HalfMonth(text[at + 3]) || tens < 0 || !Digit(text[at + 5]))
        return false;
    // For "K15A01B" this gives 2000 + 10 + 5 = 2015, half-month A, cycle 1 and second letter B,
    // which is "2015 AB1" when written out.
    year = century + (text[at + 1] - '0') * 10 + (text[at + 2] - '0');
    half = text[at + 3];
    cycle = tens * 10 + (text[at + 5] - '0');
    second = text[at + 6];
    return true;
}

// "2015 AB1" and "2015AB1": a year, a half-month letter, a second letter and an optional cycle.
std::string UnpackedProvisional(const std::string& text)
{
    std::size_t at = 4;
    if (!AllDigits(text, 0, 4))
        return "";
    // The blank is optional on input but always written in the result, so both spellings end up
    // the same.
    if (at < text.size() && text[at] == ' ')
        ++at;
    if (at + 2 > text.size() || !HalfMonth(text[at]) || !Upper(text[at + 1]))
        return "";
    const std::string cycle = text.substr(at + 2);
    // A cycle with a leading zero is refused, so "2015 AB01" does not become a second spelling of
    // "2015 AB1".
    if (!cycle.empty() && (!AllDigits(cycle, 0, cycle.size()) || cycle[0] == '0'))
        return "";
    return text.substr(0, 4) + " " + text.substr(at, 2) + cycle;
}

std::string UnpackedSurvey(const std::string& text)
{
    // "2040 P-L", "3138 T-1" .. "T-3"; packed "PLS2040", "T1S3138".
    const std::size_t blank = text.find(' ');
    // A number before a survey name must be all digits without a leading zero; the text is then
    // already in its readable form and is returned unchanged.
    if (blank != std::string::npos && blank > 0 && AllDigits(text, 0, blank) && text[0] != '0') {
        const std::string survey = text.substr(blank + 1);
        if (survey == "P-L" || survey == "T-1" || survey == "T-2" || survey == "T-3")
            return text;
    }
    // The packed form holds the survey in its first two characters and the number in its last
    // four: "T1S3138" becomes "3138 T-1".
    if (text.size() == 7 && text[2] == 'S' && AllDigits(text, 3, 4) && text[3] != '0') {
        const std::string survey = text.substr(0, 2);
        if (survey == "PL")
            return text.substr(3) + " P-L";
        if (survey == "T1" || survey == "T2" || survey == "T3")
            return text.substr(3) + " T-" + survey.substr(1);
    }
    return "";
}

std::string UnpackedNumber(const std::string& text)
{
    // "00433" becomes "433", while a text of zeros alone gives "" and so counts as no number.
    if (AllDigits(text, 0, text.size()))
        return WithoutLeadingZeros(text);
    // The first letter stands for the ten-thousands: "A0345" is 10 * 10000 + 345 = 100345, and the
    // highest such form, "z9999", is 619999.
    if (text.size() == 5 && (Upper(text[0]) || Lower(text[0])) && AllDigits(text, 1, 4))
        return std::to_string(PackedDigit(text[0]) * 10000L + std::stol(text.substr(1)));
    if (text.size() == 5 && text[0] == '~') {
        long value = 0;
        for (std::size_t k = 1; k < 5; ++k) {
            const int digit = PackedDigit(text[k]);
            if (digit < 0)
                return "";
            // The four characters are base-62 digits counted on from 620000, just after "z9999":
            // "~0000" is 620000 and "~0010" is 620000 + 62 = 620062.
            value = value * 62 + digit;
        }
        return std::to_string(620000L + value);
    }
    return "";
}

std::string UnpackedComet(const std::string& text)
{
    // A periodic comet's number: "1P", "1P/Halley", packed "0001P" (also D for a defunct one).
    std::size_t digits = 0;
    while (digits < text.size() && Digit(text[digits]))
        ++digits;
    // The letter must end the text or be followed by '/', so a name after the slash is dropped:
    // "1P/Halley" and "0001P" both give "1P".
    if (digits > 0 && digits < text.size() && (text[digits] == 'P' || text[digits] == 'D' || text[digits] == 'I') &&
        (digits + 1 == text.size() || text[digits + 1] == '/')) {
        const std::string number = WithoutLeadingZeros(text.substr(0, digits));
        return number.empty() ? "" : number + text[digits];
    }
    const auto isType = [](char c) { return c == 'C' || c == 'P' || c == 'D' || c == 'X' || c == 'A' || c == 'I'; };
    if (text.empty() || !isType(text[0]))
        return "";
    // Unpacked provisional: "C/1995 O1", "P/2019 LD2", "P/1930 J1-B".
    if (text.size() > 2 && text[1] == '/') {
        std::string rest = text.substr(2), fragment;
        const std::size_t dash = rest.find('-');
        // The fragment is taken off first, so that the rest can be read as a plain provisional
        // designation. It must be a single capital letter.
        if (dash != std::string::npos) {
            fragment = rest.substr(dash + 1);
            rest = rest.substr(0, dash);
            if (fragment.size() != 1 || !Upper(fragment[0]))
                return "";
        }
        // Seven characters are the shortest form, as in "1995 O1"; the check makes the reads at
        // positions 4 to 6 valid.
        if (rest.size() < 7 || !AllDigits(rest, 0, 4) || rest[4] != ' ' || !HalfMonth(rest[5]))
            return "";
        std::size_t at = 6;
        std::string second;
        // A second letter is optional: "2019 LD2" has D and then cycle 2, while "1995 O1" goes
        // straight to cycle 1.
        if (Upper(rest[at]))
            second = rest.substr(at++, 1);
        const std::string cycle = rest.substr(at);
        // The cycle is required here. AllDigits refuses an empty one before its first character is
        // looked at.
        if (!AllDigits(cycle, 0, cycle.size()) || cycle[0] == '0')
            return "";
        return text.substr(0, 2) + rest.substr(0, 6) + second + cycle + (fragment.empty() ? "" : "-" + fragment);
    }
    // Packed provisional: "CJ95O010", "PK19L02D", "PJ30J01b".
    int year = 0, cycle = 0;
    char half = 0, second = 0;
    // Reading starts at 1, after the type letter. "CJ95O010" gives 1995, O, cycle 1 and '0' for no
    // second letter, hence "C/1995 O1".
    if (!ReadPackedProvisional(text, 1, year, half, second, cycle))
        return "";
    std::string unpacked = text.substr(0, 1) + "/" + std::to_string(year) + " " + half;
    if (Upper(second))
        unpacked += second;
    unpacked += cycle > 0 ? std::to_string(cycle) : std::string();
    if (cycle == 0)
        return "";
    // A lowercase last character is a fragment, written as a capital after a dash: "PJ30J01b"
    // becomes "P/1930 J1-B". A capital was already added before the cycle.
    if (Lower(second))
        unpacked += "-" + std::string(1, static_cast<char>(second - 'a' + 'A'));
    else if (second != '0' && !Upper(second))
        return "";
    return unpacked;
}

std::string UnpackedMinorPlanetProvisional(const std::string& text)
{
    // The readable form is tried before the packed one. In the packed form a cycle of 0 is left
    // out, so "J95X00A" gives "1995 XA".
    const std::string unpacked = UnpackedProvisional(text);
    if (!unpacked.empty())
        return unpacked;
    int year = 0, cycle = 0;
    char half = 0, second = 0;
    if (!ReadPackedProvisional(text, 0, year, half, second, cycle) || !Upper(second))
        return "";
    return std::to_string(year) + " " + half + second + (cycle > 0 ? std::to_string(cycle) : std::string());
}

// Only A-Z change, so the bytes of UTF-8 characters beyond ASCII pass through unaltered and
// compare exactly.
std::string Lowered(std::string text)
{
    for (char& c : text)
        if (Upper(c))
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Stripped(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    std::string core = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // Parentheses go only when they enclose the whole text: "(433)" becomes "433", but "(433)
    // Eros" keeps its own.
    if (core.size() > 2 && core.front() == '(' && core.back() == ')')
        core = core.substr(1, core.size() - 2);
    return core;
}

// The designation of the built-in list row whose name (the words after its designation) is
// `name`, case aside; "" when no row has it.
std::string ListedDesignationOfName(const std::string& name, const char* rows, int rowCount, int rowWidth)
{
    const std::string wanted = Lowered(name);
    for (int row = 0; row < rowCount; ++row) {
        // The rows lie one after another in a flat table, rowWidth characters apart, and each is
        // read up to its NUL.
        const std::string text = rows + row * rowWidth;
        const std::size_t blank = text.find(' ');
        // The designation ends at the row's first blank, and the whole remainder must equal the
        // name; part of a name does not match.
        if (blank != std::string::npos && Lowered(Stripped(text.substr(blank + 1))) == wanted)
            return text.substr(0, blank);
    }
    return "";
}

} // namespace

std::string UnpackedDesignation(const std::string& text)
{
    const std::string core = Stripped(text);
    if (core.empty())
        return "";
    // The order matters only where a text fits more than one reader, since the search stops at the
    // first answer.
    for (std::string (*unpack)(const std::string&) :
         {UnpackedNumber, UnpackedComet, UnpackedSurvey, UnpackedMinorPlanetProvisional}) {
        const std::string unpacked = unpack(core);
        if (!unpacked.empty())
            return unpacked;
    }
    return "";
}

std::string AskedObjectDesignation(const std::string& designation)
{
    const std::string unpacked = UnpackedDesignation(designation);
    if (!unpacked.empty())
        return unpacked;
    const std::string name = Stripped(designation);
    // A text that is no designation is looked up as a name, among the asteroids first and the
    // comets only if none matches.
    std::string listed = ListedDesignationOfName(name, &AsteroidList[0][0], kAsteroidRows, kAsteroidRowWidth);
    if (listed.empty())
        listed = ListedDesignationOfName(name, &CometList[0][0], kCometRows, kCometRowWidth);
    // The row's designation goes through the same readers, so a name and a typed designation give
    // results in the same form; with no row found this is "".
    return UnpackedDesignation(listed);
}

bool DesignationNamesObject(const std::string& id, const std::string& askedUnpacked, const std::string& asked)
{
    // With a known designation, both sides are compared in readable form, so an id of "K15A01B"
    // matches "2015 AB1". An id that no reader understands gives "" and cannot match.
    if (!askedUnpacked.empty())
        return UnpackedDesignation(id) == askedUnpacked;
    const std::string core = Stripped(id);
    // Otherwise the stripped texts are compared with case aside. An empty id is refused, or it
    // would match an empty request.
    return !core.empty() && Lowered(core) == Lowered(Stripped(asked));
}
