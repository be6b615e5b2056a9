// The object a query asks for, and the designations of answers' records.
#include "Designation.h"

#include "ObjectLists.h"
#include "VisibleText.h"

#include <algorithm>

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
    if (at + 7 != text.size())
        return false;
    const int century = PackedCentury(text[at]);
    const int tens = PackedDigit(text[at + 4]);
    if (century < 0 || !AllDigits(text, at + 1, 2) || !HalfMonth(text[at + 3]) || tens < 0 || !Digit(text[at + 5]))
        return false;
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
    if (at < text.size() && text[at] == ' ')
        ++at;
    if (at + 2 > text.size() || !HalfMonth(text[at]) || !Upper(text[at + 1]))
        return "";
    const std::string cycle = text.substr(at + 2);
    if (!cycle.empty() && (!AllDigits(cycle, 0, cycle.size()) || cycle[0] == '0'))
        return "";
    return text.substr(0, 4) + " " + text.substr(at, 2) + cycle;
}

std::string UnpackedSurvey(const std::string& text)
{
    // "2040 P-L", "3138 T-1" .. "T-3"; packed "PLS2040", "T1S3138".
    const std::size_t blank = text.find(' ');
    if (blank != std::string::npos && blank > 0 && AllDigits(text, 0, blank) && text[0] != '0') {
        const std::string survey = text.substr(blank + 1);
        if (survey == "P-L" || survey == "T-1" || survey == "T-2" || survey == "T-3")
            return text;
    }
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
    if (AllDigits(text, 0, text.size()))
        return WithoutLeadingZeros(text);
    if (text.size() == 5 && (Upper(text[0]) || Lower(text[0])) && AllDigits(text, 1, 4))
        return std::to_string(PackedDigit(text[0]) * 10000L + std::stol(text.substr(1)));
    if (text.size() == 5 && text[0] == '~') {
        long value = 0;
        for (std::size_t k = 1; k < 5; ++k) {
            const int digit = PackedDigit(text[k]);
            if (digit < 0)
                return "";
            value = value * 62 + digit;
        }
        return std::to_string(620000L + value);
    }
    return "";
}

// A periodic or interstellar comet's number: "1P", "1P/Halley", "1I/2017 U1", packed "0001P" (D
// for a defunct one, I for an interstellar object), a fragment of a split one after "-" ("73P-B"),
// the letters in any case.
std::string UnpackedPeriodicComet(const std::string& text)
{
    std::size_t digits = 0;
    while (digits < text.size() && Digit(text[digits]))
        ++digits;
    if (digits == 0 || digits >= text.size())
        return "";
    const auto capital = [](char c) { return Lower(c) ? static_cast<char>(c - 'a' + 'A') : c; };
    const char letter = capital(text[digits]);
    if (letter != 'P' && letter != 'D' && letter != 'I')
        return "";
    std::size_t at = digits + 1;
    std::string fragment;
    if (at < text.size() && text[at] == '-') {
        if (at + 1 >= text.size() || !Upper(capital(text[at + 1])))
            return "";
        fragment = std::string("-") + capital(text[at + 1]);
        at += 2;
    }
    if (at != text.size() && text[at] != '/')
        return "";
    const std::string number = WithoutLeadingZeros(text.substr(0, digits));
    return number.empty() ? "" : number + letter + fragment;
}

bool CometType(char c) { return c == 'C' || c == 'P' || c == 'D' || c == 'X' || c == 'A' || c == 'I'; }

// A comet's unpacked provisional designation, in capitals: "C/1995 O1", "P/2019 LD2", "P/1930 J1-B".
std::string UnpackedCometProvisional(const std::string& text)
{
    if (text.size() <= 2 || !CometType(text[0]) || text[1] != '/')
        return "";
    std::string rest = text.substr(2), fragment;
    const std::size_t dash = rest.find('-');
    if (dash != std::string::npos) {
        fragment = rest.substr(dash + 1);
        rest = rest.substr(0, dash);
        if (fragment.size() != 1 || !Upper(fragment[0]))
            return "";
    }
    if (rest.size() < 7 || !AllDigits(rest, 0, 4) || rest[4] != ' ' || !HalfMonth(rest[5]))
        return "";
    std::size_t at = 6;
    std::string second;
    if (Upper(rest[at]))
        second = rest.substr(at++, 1);
    const std::string cycle = rest.substr(at);
    if (!AllDigits(cycle, 0, cycle.size()) || cycle[0] == '0')
        return "";
    return text.substr(0, 2) + rest.substr(0, 6) + second + cycle + (fragment.empty() ? "" : "-" + fragment);
}

// A comet's packed provisional designation: "CJ95O010", "PK19L02D", "PJ30J01b" (its lowercase
// last letter a fragment's).
std::string PackedCometProvisional(const std::string& text)
{
    int year = 0, cycle = 0;
    char half = 0, second = 0;
    if (text.empty() || !CometType(text[0]) || !ReadPackedProvisional(text, 1, year, half, second, cycle) || cycle == 0)
        return "";
    std::string unpacked = text.substr(0, 1) + "/" + std::to_string(year) + " " + half;
    if (Upper(second))
        unpacked += second;
    unpacked += std::to_string(cycle);
    if (Lower(second))
        unpacked += "-" + std::string(1, static_cast<char>(second - 'a' + 'A'));
    else if (second != '0' && !Upper(second))
        return "";
    return unpacked;
}

std::string PackedMinorPlanetProvisional(const std::string& text)
{
    int year = 0, cycle = 0;
    char half = 0, second = 0;
    if (!ReadPackedProvisional(text, 0, year, half, second, cycle) || !Upper(second))
        return "";
    return std::to_string(year) + " " + half + second + (cycle > 0 ? std::to_string(cycle) : std::string());
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Lowered(std::string text)
{
    for (char& c : text)
        if (Upper(c))
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Capitals(std::string text)
{
    for (char& c : text)
        if (Lower(c))
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The text with blanks of every kind around it dropped and each run of them inside it made one
// blank.
std::string OneBlankEach(const std::string& text)
{
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (Blank(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// OneBlankEach, and a designation's parentheses ("(433)") dropped.
std::string Stripped(const std::string& text)
{
    std::string core = OneBlankEach(text);
    if (core.size() > 2 && core.front() == '(' && core.back() == ')')
        core = OneBlankEach(core.substr(1, core.size() - 2));
    return core;
}

// One object of the built-in lists: its designation (unpacked) and name.
struct ListedObject {
    std::string designation;
    std::string name;
};

std::vector<ListedObject> ListedObjects()
{
    std::vector<ListedObject> objects;
    const auto add = [&objects](const char* rows, int rowCount, int rowWidth) {
        for (int row = 0; row < rowCount; ++row) {
            const std::string text = rows + row * rowWidth;
            const std::size_t blank = text.find(' ');
            if (IsHeadingRow(text.c_str()) || blank == std::string::npos)
                continue;
            objects.push_back({UnpackedDesignation(text.substr(0, blank)), OneBlankEach(text.substr(blank + 1))});
        }
    };
    add(&AsteroidList[0][0], kAsteroidRows, kAsteroidRowWidth);
    add(&CometList[0][0], kCometRows, kCometRowWidth);
    return objects;
}

const std::vector<ListedObject>& Listed()
{
    static const std::vector<ListedObject> objects = ListedObjects();
    return objects;
}

// The designations of the listed objects of this name, case aside, each once.
std::vector<std::string> ListedDesignationsOfName(const std::string& name)
{
    std::vector<std::string> found;
    const std::string wanted = Lowered(name);
    for (const ListedObject& object : Listed())
        if (Lowered(object.name) == wanted && std::find(found.begin(), found.end(), object.designation) == found.end())
            found.push_back(object.designation);
    return found;
}

std::string ListedNameOf(const std::string& designation)
{
    for (const ListedObject& object : Listed())
        if (object.designation == designation)
            return object.name;
    return "";
}

// The first `count` words of a text of single blanks, and the rest after them.
bool SplitWords(const std::string& text, int count, std::string& words, std::string& rest)
{
    std::size_t at = 0;
    for (int k = 0; k < count; ++k) {
        at = text.find(' ', at + (k > 0 ? 1 : 0));
        if (at == std::string::npos) {
            if (k + 1 < count)
                return false;
            at = text.size();
        }
    }
    words = text.substr(0, at);
    rest = at < text.size() ? text.substr(at + 1) : std::string();
    return true;
}

} // namespace

bool PermanentForm(DesignationForm form)
{
    return form == DesignationForm::Number || form == DesignationForm::PeriodicComet;
}

bool CometForm(DesignationForm form)
{
    return form == DesignationForm::PeriodicComet || form == DesignationForm::CometProvisional;
}

ReadDesignation ReadDesignationText(const std::string& text)
{
    const std::string core = Stripped(text);
    if (core.empty())
        return {};
    // The packed minor-planet forms are read as written: their letters' case is their value. The
    // unpacked forms are read in capitals.
    const std::string capitals = Capitals(core);
    const struct {
        std::string (*read)(const std::string&);
        const std::string& text;
        DesignationForm form;
    } readers[] = {
        {UnpackedNumber, core, DesignationForm::Number},
        {UnpackedPeriodicComet, core, DesignationForm::PeriodicComet},
        {UnpackedCometProvisional, capitals, DesignationForm::CometProvisional},
        {PackedCometProvisional, core, DesignationForm::CometProvisional},
        {UnpackedSurvey, capitals, DesignationForm::Provisional},
        {UnpackedProvisional, capitals, DesignationForm::Provisional},
        {PackedMinorPlanetProvisional, core, DesignationForm::Provisional},
    };
    for (const auto& reader : readers) {
        const std::string unpacked = reader.read(reader.text);
        if (!unpacked.empty())
            return {unpacked, reader.form};
    }
    return {};
}

std::string UnpackedDesignation(const std::string& text) { return ReadDesignationText(text).unpacked; }

AskedObject ReadAskedObject(const std::string& typed)
{
    AskedObject object;
    object.typed = typed;
    const std::string text = Stripped(typed);
    const auto take = [&object](const ReadDesignation& read, const std::string& typedName) {
        object.designation = read.unpacked;
        object.form = read.form;
        object.listedName = ListedNameOf(read.unpacked);
        object.typedName = typedName;
        return object;
    };
    if (text.empty()) {
        object.problem = "nothing was typed";
        return object;
    }
    const ReadDesignation whole = ReadDesignationText(text);
    if (whole.form != DesignationForm::None) {
        // What follows a comet's number after "/" (its name, "1P/Halley", or its provisional
        // designation, "1I/2017 U1") is not asked for: it stands as a name typed after it.
        const std::size_t slash = text.find('/');
        const bool named = whole.form == DesignationForm::PeriodicComet && slash != std::string::npos;
        return take(whole, named ? OneBlankEach(text.substr(slash + 1)) : std::string());
    }
    const std::vector<std::string> named = ListedDesignationsOfName(text);
    if (named.size() == 1)
        return take(ReadDesignationText(named[0]), "");
    if (named.size() > 1) {
        std::string objects;
        for (const std::string& designation : named)
            objects += (objects.empty() ? "" : ", ") + designation + " " + ListedNameOf(designation);
        object.problem = "more than one object of the lists has this name (" + objects + ")";
        return object;
    }
    // A designation of two words ("2015 AB1", "C/1995 O1") or one, then a name.
    for (int words : {2, 1}) {
        std::string designation, rest;
        if (!SplitWords(text, words, designation, rest))
            continue;
        const ReadDesignation read = ReadDesignationText(designation);
        if (read.form != DesignationForm::None)
            return take(read, rest);
    }
    object.problem = "it is no designation and no name of the lists";
    return object;
}

std::string AskedObjectDesignation(const std::string& text) { return ReadAskedObject(text).designation; }

std::string NamedObjectText(const AskedObject& object)
{
    return object.listedName.empty() ? object.designation : object.designation + " " + object.listedName;
}

std::string NoObjectMessage(const AskedObject& object)
{
    return "\"" + VisibleText(object.typed, 64) + "\" names no object the Minor Planet Center reads: " + object.problem +
        ".\r\n\r\nType a number (433), a name of the lists (Eros), a provisional designation (2015 AB1, packed "
        "K15A01B) or a comet's designation (1P, C/1995 O1).\r\nNothing was searched.";
}

bool RecordNamesObject(const std::vector<std::string>& permanentIds, const std::vector<std::string>& provisionalIds,
                       const ReadDesignation& asked)
{
    if (asked.form == DesignationForm::None)
        return false;
    const bool permanent = PermanentForm(asked.form);
    for (const std::string& id : permanent ? permanentIds : provisionalIds) {
        const ReadDesignation read = ReadDesignationText(id);
        if (PermanentForm(read.form) == permanent && read.form != DesignationForm::None && read.unpacked == asked.unpacked)
            return true;
    }
    return false;
}
