// Where the query scripts find the Minor Planet Center and with which credential: the table of
// settings, its file read strictly and its environment variables checked alike.
#include "ServiceSettings.h"
#include "DiskFile.h"
#include "ListedWords.h"
#include "PythonCommand.h"
#include "TextDecoder.h"
#include "TextLines.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

const char kSettingsFileVariable[] = "QUARNIS_INI";
const char kDeadlineVariable[] = "QUARNIS_DEADLINE";

std::string ScriptDeadlineText(unsigned quarnisMilliseconds)
{
    const unsigned margin = quarnisMilliseconds / 12 > 1000 ? quarnisMilliseconds / 12 : 1000;
    const unsigned script = quarnisMilliseconds > margin + 1000 ? quarnisMilliseconds - margin : 1000;
    return std::to_string(script / 1000) + "." + std::to_string(script % 1000 / 100);
}

std::string DurationWords(unsigned milliseconds)
{
    if (milliseconds >= 60000 && milliseconds % 60000 == 0)
        return milliseconds == 60000 ? "a minute" : std::to_string(milliseconds / 60000) + " minutes";
    const unsigned seconds = milliseconds < 2000 ? 1 : milliseconds / 1000;
    return seconds == 1 ? "a second" : std::to_string(seconds) + " seconds";
}

namespace {

// True when the address has a path after its host ("/x", not "/" alone, "?x" or "#x").
bool AddressHasPath(const std::string& address)
{
    const std::size_t scheme = address.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t pathStart = address.find_first_of("/?#", hostStart);
    if (pathStart == std::string::npos || address[pathStart] != '/')
        return false;
    const std::size_t first = address.find_first_not_of('/', pathStart);
    return first != std::string::npos && address[first] != '?' && address[first] != '#';
}

} // namespace

std::string EphemerisAddressProblem(const std::string& address)
{
    if (AddressHasPath(address))
        return std::string();
    const SettingRow& row = SettingRowOf(&ServiceSettings::ephemerisService);
    return std::string("The ") + row.key + " setting has no path.\r\n\r\nIt must be the full "
           "address of the ephemeris service, path included, for example " + row.defaultValue + " (quarnis.ini or " +
           row.variable + "). Nothing was searched.";
}

ServiceSettings DefaultServiceSettings()
{
    ServiceSettings settings;
    for (const SettingRow& row : kSettingRows)
        settings.*row.field = row.defaultValue;
    return settings;
}

namespace {

std::string LowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const SettingRow* SettingOfKey(const std::string& key)
{
    const std::string lower = LowerCase(key);
    for (const SettingRow& row : kSettingRows)
        if (lower == row.key)
            return &row;
    return nullptr;
}

std::string SettingKeyList()
{
    std::vector<std::string> keys;
    for (const SettingRow& row : kSettingRows)
        keys.push_back(row.key);
    return Listed(keys);
}

bool IsSecret(const SettingRow& row) { return row.kind == SettingKind::User || row.kind == SettingKind::Password; }

bool IsAddress(const SettingRow& row)
{
    return row.kind == SettingKind::ServiceAddress || row.kind == SettingKind::EphemerisAddress;
}

// True when the text holds what may be a user part of an address ("name:password@" before its
// host), however its scheme is mistyped: an "@" in the authority, which runs from after a scheme
// and the ":", "/" and "\\" that follow it ("http://", "https:/", "http:///", "http//", "http:/\\")
// to the first "/", "\\", "?" or "#" after it; a text with no scheme starts with its authority
// ("alice:s3cr3t@host", where "alice" stands for a scheme, so the "@" after it counts too).
// Source: RFC 3986, sections 3.1 and 3.2 (scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." );
// authority = [ userinfo "@" ] host [ ":" port ]).
bool HoldsUserPart(const std::string& text)
{
    std::size_t start = 0;
    if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
        start = text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.");
        start = start == std::string::npos ? text.size() : text.find_first_not_of(":/\\", start);
    }
    if (start == std::string::npos)
        return false;
    const std::size_t at = text.find('@', start);
    return at != std::string::npos && at < text.find_first_of("/\\?#", start);
}

// "U+001A", the form The Unicode Standard names a character by.
std::string CodePointName(unsigned codePoint)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", codePoint);
    return name;
}

// The control character that starts at text[at] (C0, DEL, or C1 as UTF-8: C2 80 to C2 9F), its
// code point in `codePoint` and its length; 0 when none starts there.
std::size_t ControlAt(const std::string& text, std::size_t at, unsigned& codePoint)
{
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 || c == 0x7F) {
        codePoint = c;
        return 1;
    }
    if (c == 0xC2 && at + 1 < text.size()) {
        const unsigned char next = static_cast<unsigned char>(text[at + 1]);
        if (next >= 0x80 && next <= 0x9F) {
            codePoint = next;
            return 2;
        }
    }
    return 0;
}

// The first control character of the text (a tab only when `tabs`), as words: "the control
// character Ctrl-Z (U+001A)", "a tab (U+0009)"; "" when it has none.
std::string FirstControlCharacter(const std::string& text, bool tabs)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned codePoint = 0;
        if (!ControlAt(text, at, codePoint) || (codePoint == '\t' && !tabs))
            continue;
        if (codePoint == '\t')
            return "a tab (U+0009)";
        const std::string letter = codePoint >= 1 && codePoint <= 26
            ? "Ctrl-" + std::string(1, static_cast<char>('A' + codePoint - 1)) + " (" + CodePointName(codePoint) + ")"
            : CodePointName(codePoint);
        return "the control character " + letter;
    }
    return std::string();
}

// Blanks and invisible characters that an address never holds, with their UTF-8 bytes: a blank
// and the white space and format characters of Unicode that an editor shows as a blank or not at
// all (The Unicode Standard, table 6-2 and 23.8).
const struct {
    const char* bytes;
    const char* name;
} kBlanks[] = {
    {" ", "a blank"},
    {"\xC2\xA0", "a no-break space (U+00A0)"},
    {"\xE1\x9A\x80", "an Ogham space mark (U+1680)"},
    {"\xE2\x80\x80", "an en quad (U+2000)"},
    {"\xE2\x80\x81", "an em quad (U+2001)"},
    {"\xE2\x80\x82", "an en space (U+2002)"},
    {"\xE2\x80\x83", "an em space (U+2003)"},
    {"\xE2\x80\x84", "a three-per-em space (U+2004)"},
    {"\xE2\x80\x85", "a four-per-em space (U+2005)"},
    {"\xE2\x80\x86", "a six-per-em space (U+2006)"},
    {"\xE2\x80\x87", "a figure space (U+2007)"},
    {"\xE2\x80\x88", "a punctuation space (U+2008)"},
    {"\xE2\x80\x89", "a thin space (U+2009)"},
    {"\xE2\x80\x8A", "a hair space (U+200A)"},
    {"\xE2\x80\x8B", "a zero-width space (U+200B)"},
    {"\xE2\x80\xA8", "a line separator (U+2028)"},
    {"\xE2\x80\xA9", "a paragraph separator (U+2029)"},
    {"\xE2\x80\xAF", "a narrow no-break space (U+202F)"},
    {"\xE2\x81\x9F", "a medium mathematical space (U+205F)"},
    {"\xE3\x80\x80", "an ideographic space (U+3000)"},
    {"\xEF\xBB\xBF", "a zero-width no-break space (U+FEFF, the byte-order mark)"},
};

// Why the digits after the ":" of an address's host are no port the scripts' HTTP library can
// use, or "". A port is a number from 1 to 65535 (RFC 6335, section 6) written with one to five
// ASCII digits, leading zeros among them (":08642" is 8642): urllib3 reads at most five (its 1.26
// releases, as Debian 12's, refuse ":018831" as no address; its 2.x releases read it as 18831),
// and a port 0 reaches no service.
std::string PortProblem(const std::string& digits)
{
    const std::string example = "for example http://127.0.0.1:8642";
    if (digits.empty())
        return "has a \":\" after its host and no port after it: write the port's number after the \":\" (" +
            example + "), or leave out the \":\" for the scheme's own port";
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return "has a port that is not a number from 1 to 65535: write its digits alone after the host's \":\" (" +
            example + "); a credential is written in the user and password settings, never in an address";
    if (digits.size() > 5)
        return "has a port written with more than five digits, which the scripts' HTTP library does not read: "
               "write the port without its leading zeros (" + example + ")";
    unsigned number = 0;
    for (char digit : digits)
        number = number * 10 + static_cast<unsigned>(digit - '0');
    if (number == 0 || number > 65535)
        return "has a port that is not a number from 1 to 65535: write the service's port after the host's \":\" (" +
            example + ")";
    return std::string();
}

// Why the address is no address of a service, or "": no user part (HoldsUserPart), http:// or
// https://, then a host (an IPv6 host in brackets), then ":port" when a port is written.
std::string AddressFormProblem(const SettingRow& row, const std::string& address)
{
    if (HoldsUserPart(address))
        return "holds a user part (\"name:password@\" before the host): an address carries no credential. Write the "
               "address without it, and the credential in " +
            SettingWords(CredentialSettings()) + ", which only the orbit searches receive";
    for (const auto& blank : kBlanks)
        if (address.find(blank.bytes) != std::string::npos) {
            const std::size_t comment = address.find_first_of(";#");
            return std::string("holds ") + blank.name + ": an address holds none" +
                (comment != std::string::npos && comment > 0 && address[comment - 1] == ' '
                     ? ". A comment after a value is part of the value: write it on a line of its own, "
                       "starting with ;"
                     : "; write the address without it");
        }
    const std::string example = std::string(": write it as ") + row.defaultValue + " is written";
    // The scripts add the service's path after the address: after a query or a fragment it would
    // send the request elsewhere (to "/", the path before the "?").
    const std::size_t queryOrFragment = address.find_first_of("?#");
    if (queryOrFragment != std::string::npos)
        return std::string(address[queryOrFragment] == '?' ? "has a query (a \"?\" and what follows it)"
                                                             : "has a fragment (a \"#\" and what follows it)") +
            ", which an address of a service does not have: the request would not reach the service. Write the "
            "address alone, as " + row.defaultValue + " is written";
    const std::string lower = LowerCase(address.substr(0, 8));
    const std::size_t hostStart = lower.rfind("http://", 0) == 0 ? 7 : lower.rfind("https://", 0) == 0 ? 8 : 0;
    if (hostStart == 0)
        return "does not start with http:// or https://" + example;
    const std::size_t hostEnd = address.find_first_of("/?#", hostStart);
    std::string host = address.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    std::string port;
    if (!host.empty() && host[0] == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string::npos)
            return "has an IPv6 host without its \"]\"" + example;
        port = host.substr(close + 1);
        host = host.substr(1, close - 1);
        if (!port.empty() && port[0] != ':')
            return "has text after the \"]\" of its IPv6 host" + example;
    } else {
        const std::size_t colon = host.find(':');
        if (colon != std::string::npos) {
            port = host.substr(colon);
            host = host.substr(0, colon);
        }
    }
    if (host.empty())
        return "names no host after http:// or https://" + example;
    if (!port.empty()) {
        const std::string problem = PortProblem(port.substr(1));
        if (!problem.empty())
            return problem;
    }
    if (row.kind == SettingKind::EphemerisAddress && !AddressHasPath(address))
        return std::string("has no path: it is the full address of the ephemeris service, path included, for "
                           "example ") + row.defaultValue;
    return std::string();
}

} // namespace

// A kind of setting without its case here does not compile: each kind says how its value is
// checked.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
std::string SettingValueProblem(const SettingRow& row, const std::string& value)
{
    const std::string control = FirstControlCharacter(value, true);
    if (!control.empty())
        return "holds " + control + ": no setting holds a control character";
    switch (row.kind) {
    case SettingKind::ServiceAddress:
    case SettingKind::EphemerisAddress:
        return AddressFormProblem(row, value);
    case SettingKind::User:
        // Basic authentication sends "user:password": a colon in the user would move the rest of
        // it into the password (RFC 7617, section 2).
        if (value.find(':') != std::string::npos)
            return "holds a colon (:), which a user name sent by Basic authentication cannot hold: the service "
                   "would take what follows it for the password";
        return std::string();
    case SettingKind::Password:
        return std::string();
    case SettingKind::ProgramPath:
        if (!IsFullWindowsPath(value))
            return "is not a full path: name the python.exe to run by its full path, for example "
                   "C:\\Python312\\python.exe";
        return std::string();
    }
    return std::string(); // not reached: every kind has its case
}
#pragma GCC diagnostic pop

std::string SettingWords(const std::vector<const SettingRow*>& rows)
{
    std::vector<std::string> keys, variables;
    for (const SettingRow* row : rows) {
        keys.push_back(row->key);
        variables.push_back(row->variable);
    }
    return "the " + Listed(keys) + (rows.size() == 1 ? " setting" : " settings") + " (quarnis.ini or " +
        Listed(variables) + ")";
}

const SettingRow* AddressSettingOf(ScriptService service)
{
    for (const SettingRow& row : kSettingRows)
        if (IsAddress(row) && (row.receivers & ReceivedBy(service)))
            return &row;
    return nullptr;
}

std::vector<const SettingRow*> CredentialSettings()
{
    std::vector<const SettingRow*> rows;
    for (const SettingRow& row : kSettingRows)
        if (IsSecret(row))
            rows.push_back(&row);
    return rows;
}

namespace {

// "Line 3 sets ...", "Line 3, which sets password, holds ...".
std::string LineProblem(std::size_t line, const std::string& what)
{
    return "Line " + std::to_string(line) + (what[0] == ',' ? "" : " ") + what + ".";
}

// The number of single-letter edits (insert, delete, replace) that turn one text into the other,
// letters compared without regard to case (Levenshtein's distance).
std::size_t EditDistance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// True when `typed` reads as `known` mistyped: one or two letters off (fewer than half its
// letters), or the start of it of four letters or more ("orbit" for orbit_service), or it with
// more after it ("python3").
bool Mistyped(const std::string& typed, const std::string& known)
{
    const std::string lower = LowerCase(typed);
    const std::size_t distance = EditDistance(lower, known);
    return (distance <= 2 && 2 * distance < typed.size()) ||
        (typed.size() >= 4 && known.rfind(lower, 0) == 0) || lower.rfind(known, 0) == 0;
}

// The setting whose key `typed` is nearest to, when it reads as that key mistyped (Mistyped);
// null when none does. A message may name that key: it is the program's own word, never the
// user's.
const SettingRow* NearestSetting(const std::string& typed)
{
    const SettingRow* nearest = nullptr;
    std::size_t best = std::string::npos;
    for (const SettingRow& row : kSettingRows) {
        const std::size_t distance = EditDistance(typed, row.key);
        if (Mistyped(typed, row.key) && distance < best) {
            best = distance;
            nearest = &row;
        }
    }
    return nearest;
}

// The words of a line, cut at blanks, tabs, "=" and ":".
std::vector<std::string> LineWords(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t=:", at)) != std::string::npos) {
        const std::size_t end = line.find_first_of(" \t=:", at);
        words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end;
    }
    return words;
}

// ", which sets password," when the line starts with a setting's key (its first word, in any
// case), else nothing: a message names a line by its number and its known key, never by what
// the user wrote.
std::string KnownKeyWords(const std::string& line)
{
    const std::vector<std::string> words = LineWords(line);
    const SettingRow* row = words.empty() ? nullptr : SettingOfKey(words[0]);
    return row ? std::string(", which sets ") + row->key + "," : std::string();
}

// What a message adds about a line without "=": how to write the setting it seems to mean (its
// first word a key, in any case or mistyped, or a later word a key: "s3cr3t password"), or, for
// an indented line, that a value does not go on past its own line.
std::string LineWithoutEqualsAdvice(const std::string& whole)
{
    const std::vector<std::string> words = LineWords(whole);
    if (words.empty())
        return std::string();
    if (const SettingRow* row = SettingOfKey(words[0]))
        return std::string("; write an \"=\" after ") + row->key + ", then its value";
    const SettingRow* meant = NearestSetting(words[0]);
    for (std::size_t k = 1; !meant && k < words.size(); ++k)
        meant = SettingOfKey(words[k]);
    if (meant)
        return std::string("; to set ") + meant->key + ", write " + meant->key + " = and its value";
    if (whole[0] == ' ' || whole[0] == '\t')
        return "; a value is written whole on the line of its key, and does not go on to the next line";
    return std::string();
}

// Why a key is none of [service]'s settings, as a clause completing "Line 4 ...": with the key it
// reads as, mistyped, or, when the value is a key's name, that key and value are swapped.
std::string UnknownKeyProblem(const std::string& key, const std::string& value)
{
    const std::string unknown = "sets a key that is no setting of [service]";
    if (const SettingRow* row = SettingOfKey(value))
        return unknown + ", with the name of the setting " + row->key + " as its value: a setting is written with "
            "its key before the \"=\" and its value after it (" + row->key + " = its value)";
    const SettingRow* row = NearestSetting(key);
    return unknown + (row ? std::string(" (did you mean ") + row->key + "?)" : std::string()) +
        "; its settings are " + SettingKeyList();
}

// Where a line of the settings file stands: before any section line, in [service], in another.
enum class Section { None, Service, Other };

// The value of a setting's line as Windows' profile reader takes it: blanks and tabs around it
// dropped, then a pair of double or single quotes around it.
std::string ValueOfLine(const std::string& afterEquals)
{
    std::string value = Trimmed(afterEquals, " \t");
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

const char kUtf8Mark[] = "\xEF\xBB\xBF";

// The default of a setting as the message for an empty value names it: the credential's never.
std::string DefaultWords(const SettingRow& row)
{
    if (IsSecret(row))
        return std::string();
    return *row.defaultValue ? std::string(", ") + row.defaultValue : std::string(": the first python.exe on the PATH");
}

// The decoder's refusal of a settings file, naming the line by its number and the setting it sets
// when it starts with a key (KnownKeyWords of what stands before the refused bytes), in the
// decoder's words without the file's bytes: a line of another encoding may be a password.
std::string DecodingProblem(const std::string& iniBytes, const TextProblem& problem)
{
    std::string before;
    TextProblem none;
    DecodeText(iniBytes.substr(0, problem.byte), before, none, NulCharacters::Refused);
    const std::size_t lineStart = before.rfind('\n');
    std::string start = before.substr(lineStart == std::string::npos ? 0 : lineStart + 1);
    if (start.rfind(kUtf8Mark, 0) == 0)
        start.erase(0, 3);
    const std::string words = KnownKeyWords(start);
    return LineProblem(problem.line, words + (words.empty() ? "" : " ") + problem.whatWithoutBytes);
}

// The message for a file without [service]: where its other sections are, by line, and the
// section it seems to mean when one reads as [service] mistyped; never their names.
std::string NoServiceSection(const std::vector<std::size_t>& sectionLines, std::size_t nearServiceLine)
{
    std::string where = " (it has no section line at all)";
    if (nearServiceLine != 0) {
        where = " (the section of line " + std::to_string(nearServiceLine) + " is named otherwise: did you mean "
            "[service]?)";
    } else if (!sectionLines.empty()) {
        std::vector<std::string> numbers;
        for (std::size_t line : sectionLines)
            numbers.push_back(std::to_string(line));
        where = std::string(" (its section") + (sectionLines.size() == 1 ? " of line " : "s of lines ") +
            Listed(numbers) + (sectionLines.size() == 1 ? " is" : " are") + " named otherwise)";
    }
    return "It has no [service] section, so it sets nothing" + where +
        ". Quarnis reads its settings from the lines after a line [service]: the section is named [service].";
}

} // namespace

std::string ApplyIniText(const std::string& iniBytes, ServiceSettings& settings)
{
    std::string text;
    TextProblem decoding;
    if (!DecodeText(iniBytes, text, decoding, NulCharacters::Refused))
        return DecodingProblem(iniBytes, decoding);
    ServiceSettings read = settings;
    Section section = Section::None;
    std::size_t serviceLine = 0;
    std::vector<std::size_t> otherSectionLines;
    std::size_t nearServiceLine = 0;
    std::size_t setOnLine[sizeof kSettingRows / sizeof kSettingRows[0]] = {};
    std::size_t number = 0;
    std::size_t next = 0, begin = 0, end = 0;
    while (NextTextLine(text, next, begin, end)) {
        ++number;
        const std::string whole = text.substr(begin, end - begin);
        if (number == 1 && whole.rfind(kUtf8Mark, 0) == 0)
            return LineProblem(number, "starts with the byte-order mark (U+FEFF) again, after the file's own: the "
                                       "mark is written twice, which hides the line's start; save the file again as "
                                       "UTF-8 (with or without its mark) or as Unicode");
        if (whole.find(kUtf8Mark) != std::string::npos)
            return LineProblem(number, "holds a byte-order mark (U+FEFF), an invisible character that no settings "
                                       "file holds (two files put together?); delete it, or the line, and write it "
                                       "again");
        const std::string control = FirstControlCharacter(whole, false);
        if (!control.empty())
            return LineProblem(number, "holds " + control + ", which a settings file never holds (some editors "
                                       "end a file with Ctrl-Z); delete it");
        const std::string line = Trimmed(whole, " \t");
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            const std::size_t close = line.find(']');
            const std::string name = Trimmed(line.substr(1, close == std::string::npos ? std::string::npos : close - 1),
                                             " \t");
            if (close == std::string::npos)
                return LineProblem(number, "opens a section without its \"]\": write the section line alone, its "
                                           "name between [ and ] ([service]), and each setting on a line of its own");
            const bool service = LowerCase(name) == "service";
            if (!Trimmed(line.substr(close + 1), " \t").empty())
                return LineProblem(number, std::string(service ? "opens [service] but has" : "has") +
                                               " text after its section's \"]\": write the section line alone, and "
                                               "each setting or comment on a line of its own (a comment starting "
                                               "with ;)");
            if (!service) {
                section = Section::Other;
                otherSectionLines.push_back(number);
                if (nearServiceLine == 0 && Mistyped(name, "service"))
                    nearServiceLine = number;
            } else if (serviceLine != 0) {
                return LineProblem(number, "opens [service] again (line " + std::to_string(serviceLine) +
                                               " opened it): write each setting once, under the first [service]");
            } else {
                section = Section::Service;
                serviceLine = number;
            }
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return LineProblem(number, "sets nothing: a line of a settings file is a section ([service]), a setting "
                                       "(key = value), a comment (starting with ; or #) or empty" +
                                           LineWithoutEqualsAdvice(whole));
        const std::string key = Trimmed(line.substr(0, equals), " \t");
        if (key.empty())
            return LineProblem(number, "has no key before its \"=\": a setting is written key = value, for example "
                                       "orbit_service = " + std::string(kSettingRows[0].defaultValue));
        const SettingRow* row = SettingOfKey(key);
        if (section == Section::None)
            return LineProblem(number, std::string("sets ") + (row ? row->key : "a key") + " before any section: "
                                       "Quarnis reads its settings from the lines after a line [service]; write "
                                       "[service] above it");
        if (section == Section::Other)
            continue;
        const std::string value = ValueOfLine(line.substr(equals + 1));
        if (!row)
            return LineProblem(number, UnknownKeyProblem(key, value));
        std::size_t& setOn = setOnLine[row - kSettingRows];
        if (setOn != 0)
            return LineProblem(number, std::string("sets ") + row->key + " again (line " + std::to_string(setOn) +
                                           " set it): write each setting once");
        if (value.empty())
            return LineProblem(number, std::string("sets ") + row->key + " to nothing: write its value after the "
                                       "\"=\", or delete the line (or make it a comment) for its default" +
                                       DefaultWords(*row));
        const std::string problem = SettingValueProblem(*row, value);
        if (!problem.empty())
            return LineProblem(number, std::string("sets ") + row->key + " to a value that " + problem);
        read.*row->field = value;
        setOn = number;
    }
    if (serviceLine == 0)
        return NoServiceSection(otherSectionLines, nearServiceLine);
    settings = read;
    return std::string();
}

std::string ApplyEnvironment(const char* (*lookup)(const char* name), ServiceSettings& settings)
{
    ServiceSettings read = settings;
    for (const SettingRow& row : kSettingRows) {
        const char* value = lookup(row.variable);
        if (!value || !*value)
            continue;
        const std::string problem = SettingValueProblem(row, value);
        if (!problem.empty())
            return std::string("The environment variable ") + row.variable + " cannot be used:\r\n\r\n" + row.variable +
                " holds a value that " + problem + ".\r\n\r\nIt stands for the " + row.key + " setting of the "
                "settings file; correct it, or remove it to use the file's. Nothing was run.";
        read.*row.field = value;
    }
    settings = read;
    return std::string();
}

std::vector<std::pair<std::string, std::string>> ScriptEnvironment(const ServiceSettings& settings,
                                                                   ScriptService service)
{
    std::vector<std::pair<std::string, std::string>> variables;
    for (const SettingRow& row : kSettingRows)
        if (row.receivers & ReceivedBy(service))
            variables.push_back({row.variable, settings.*row.field});
    return variables;
}

bool ServiceSendsCredential(ScriptService service)
{
    for (const SettingRow* row : CredentialSettings())
        if (row->receivers & ReceivedBy(service))
            return true;
    return false;
}

namespace {

std::string UpperName(const std::string& entry)
{
    // "=C:=C:\dir" entries of the command processor start with "=": their name runs to the second "=".
    const std::size_t equals = entry.find('=', entry.empty() || entry[0] != '=' ? 0 : 1);
    std::string name = entry.substr(0, equals);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& parentEntries,
                                          const std::vector<std::pair<std::string, std::string>>& variables)
{
    std::vector<std::string> entries;
    for (const std::string& entry : parentEntries)
        if (UpperName(entry).rfind("QUARNIS_", 0) != 0)
            entries.push_back(entry);
    for (const auto& variable : variables)
        entries.push_back(variable.first + "=" + variable.second);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::string& a, const std::string& b) { return UpperName(a) < UpperName(b); });
    return entries;
}

std::string ApplySettingsFile(const std::string& path, SettingsFileOrigin origin, ServiceSettings& settings)
{
    std::string ini;
    std::string reason;
    const DiskRead read = ReadDiskFile(path.c_str(), kLargestSettingsBytes, ini, reason);
    std::string problem;
    if (read == DiskRead::Read)
        problem = ApplyIniText(ini, settings);
    else if (read == DiskRead::Absent && origin == SettingsFileOrigin::Default)
        return std::string();
    else if (read == DiskRead::Absent)
        problem = ReasonSentence(reason) + " " + kSettingsFileVariable +
            " names it, so it must be there; only the default file may be missing.";
    else
        problem = ReasonSentence(reason);
    if (problem.empty())
        return std::string();
    return "The settings file cannot be used:\r\n" + path + "\r\n\r\n" + problem +
        "\r\n\r\nQuarnis reads its settings from the file that " + kSettingsFileVariable +
        " names, else from %APPDATA%\\Quarnis\\quarnis.ini. Nothing was run.";
}
