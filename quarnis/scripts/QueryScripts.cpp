// The Python scripts that the queries write and run.
#include "QueryScripts.h"

#include "AnswerFile.h"
#include "ObservationTable.h"
#include "ScriptTexts.h"
#include "TextLines.h"

#include <cstdio>

namespace {

// Start of every script (py/imports.py): the whole run ends at the deadline that Quarnis hands it
// in its environment (seconds), whatever the service does, so a service that answers one byte at
// a time never holds it longer; then the imports, where a missing package ends the run with its
// own status. Only the ephemeris script loads astroquery (and with it astropy, some 50 MB): the
// others need requests alone.
std::string Imports(bool astroquery)
{
    return FilledScript(kScriptText_imports, {{"ASTROQUERY", astroquery ? "yes" : ""}});
}

// Reads every answer as a stream with limits (py/fetch.py), before anything else looks at it: an
// announced length over the limit is refused before the body is read, the body is read in blocks
// and refused at the limit, a packed (gzip, deflate) body is unpacked here block by block and
// refused when its unpacked size passes the limit, or when it does not end with its own end and a
// good check (gzip's CRC32 and length, deflate's Adler-32); any other packing is refused. The text
// is taken as UTF-8 (a byte-order mark dropped) or, with its byte-order mark, as UTF-16 or UTF-32,
// which is turned into UTF-8; anything else is refused. A redirect, an error status and a cut
// connection end the run with their own status (QueryScripts.h). The text read becomes the
// answer's content (one buffer, never copied), so the HTTP library never reads it again. The
// answer limit is written in.
std::string FetchFunctions()
{
    return FilledScript(kScriptText_fetch, {{"ANSWER_LIMIT", std::to_string(kLargestAnswerBytes)}});
}

std::string OrbitScript(const char* kindComment, const char* path, bool announceFile)
{
    return WithCrLf(FilledScript(kScriptText_orbit, {{"COMMENT", kindComment},
                                                     {"IMPORTS", Imports(false)},
                                                     {"FETCH", FetchFunctions()},
                                                     {"ORBIT_VALUE_FILE", kOrbitValueFile},
                                                     {"PATH", path},
                                                     {"ANNOUNCE", announceFile ? "yes" : ""}}));
}

} // namespace

std::string FilledScript(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values)
{
    const auto valueOf = [&values](const std::string& name, bool& known) -> std::string {
        for (const auto& value : values)
            if (value.first == name) {
                known = true;
                return value.second;
            }
        known = false;
        return std::string();
    };
    std::string filled;
    std::size_t next = 0;
    while (next < text.size()) {
        std::size_t end = text.find('\n', next);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(next, end - next);
        next = end;
        bool known = false;
        // A line kept only when a value is given ("{{?NAME}}" in front).
        if (line.compare(0, 3, "{{?") == 0) {
            const std::size_t close = line.find("}}");
            if (close != std::string::npos) {
                const std::string value = valueOf(line.substr(3, close - 3), known);
                if (!known || value.empty())
                    continue;
                line.erase(0, close + 2);
            }
        }
        // A line that is a mark alone: the value's own lines in its place.
        const std::string bare = line.substr(0, line.find_last_not_of('\n') + 1);
        if (bare.size() > 4 && bare.compare(0, 2, "{{") == 0 && bare.find("}}") == bare.size() - 2) {
            const std::string value = valueOf(bare.substr(2, bare.size() - 4), known);
            if (known) {
                filled += value;
                continue;
            }
        }
        // Marks within a line: their values in their place (a mark without a value stays).
        for (std::size_t open = line.find("{{"); open != std::string::npos; open = line.find("{{", open)) {
            const std::size_t close = line.find("}}", open + 2);
            if (close == std::string::npos)
                break;
            const std::string value = valueOf(line.substr(open + 2, close - open - 2), known);
            if (!known) {
                open = close + 2;
                continue;
            }
            line.replace(open, close + 2 - open, value);
            open += value.size();
        }
        filled += line;
    }
    return filled;
}

std::string KeptEchoText(const std::string& shown, const std::string& script, std::size_t limit)
{
    const std::string all = shown + script;
    if (all.size() <= limit)
        return all;
    const std::size_t cut = all.size() - limit;
    const std::size_t lineStart = all.find('\n', cut > 0 ? cut - 1 : 0);
    if (lineStart == std::string::npos || lineStart + 1 >= all.size())
        return all.substr(cut);
    return all.substr(lineStart + 1);
}

const char* OrbitSearchParameter(DesignationForm form)
{
    return PermanentForm(form) ? "number" : "designation";
}

std::string MinorPlanetOrbitScript()
{
    return OrbitScript("Fetches the orbital elements of a minor planet from the Minor Planet Center.",
                       "/web_service/search_orbits", true);
}

std::string CometOrbitScript()
{
    return OrbitScript("Fetches the orbital elements of a periodic comet from the Minor Planet Center.",
                       "/web_service/search_comet_orbits", false);
}

std::string ObservationScript()
{
    // The names of the table it writes are those of Quarnis's table of the record's columns.
    return WithCrLf(FilledScript(kScriptText_observations,
                                 {{"IMPORTS", Imports(false)},
                                  {"FETCH", FetchFunctions()},
                                  {"ELEMENT_COLUMNS", ObservationElementNamesLiteral()},
                                  {"MISSING_COLUMN", ObservationColumnNameLiteral(RecordColumnHolds::ElementsMissing)},
                                  {"DOUBLED_COLUMN", ObservationColumnNameLiteral(RecordColumnHolds::ElementsDoubled)},
                                  {"REFUSED_COLUMN", ObservationRefusedColumnLiteral()}}));
}

namespace {

std::string EphemerisScript(const char* kindComment)
{
    return WithCrLf(FilledScript(kScriptText_ephemeris, {{"COMMENT", kindComment},
                                                         {"IMPORTS", Imports(true)},
                                                         {"FETCH", FetchFunctions()},
                                                         {"PLACES", kScriptText_places},
                                                         {"EPHEMERIS_DAYS", std::to_string(kEphemerisDays)},
                                                         {"KEPT_ROWS", std::to_string(kEphemerisRowsKept)},
                                                         {"ROWS_LEFT_OUT_FILE", kRowsLeftOutFile}}));
}

} // namespace

std::string MinorPlanetEphemerisScript()
{
    return EphemerisScript("Fetches a 20-day ephemeris of a minor planet from the Minor Planet Center.");
}

std::string CometEphemerisScript()
{
    return EphemerisScript("Fetches a 20-day ephemeris of a periodic comet from the Minor Planet Center.");
}

std::string ScriptFailureMessage(int status, const QueryWords& query, ScriptService service, const std::string& object,
                                 unsigned deadlineMilliseconds)
{
    const bool sendsCredential = ServiceSendsCredential(service);
    const std::string subject = std::string("the ") + query.asked + (object.empty() ? std::string() : " of " + object);
    if (status == kScriptCancelled)
        return "The query for " + subject + " was cancelled: Quarnis ended its script.\r\n\r\nNothing was listed "
               "or saved.";
    const std::string failed = "The query for " + subject + " failed: ";
    const std::string limit = std::to_string(kLargestAnswerBytes >> 20) + " MB";
    const std::string farMore = ", far more than an answer of the Minor Planet Center holds.\r\n\r\n";
    const std::string center = std::string("the Minor Planet Center's ") + query.service;
    const SettingRow* address = AddressSettingOf(service);
    const std::string setting = address ? SettingWords({address}) : std::string("the settings");
    const std::string nothing = " Nothing was listed or saved.";
    switch (status) {
    case kScriptUnreachable:
        return failed + center + " could not be reached.\r\n\r\nCheck the network connection and " + setting + "." +
            nothing;
    case kScriptRefused:
        if (sendsCredential)
            return failed + center + " refused the query's credential (HTTP 401 or 403).\r\n\r\nCheck " +
                SettingWords(CredentialSettings()) + ".";
        return failed + center + " refused the query (HTTP 401 or 403).\r\n\r\nThis query sends no credential; the "
                                 "service does not serve it at present. Try again later, and check " +
            setting + "." + nothing;
    case kScriptServerError:
        return failed + center + " answered with a server error (HTTP 5xx).\r\n\r\nThe service has a fault of its "
                                 "own; try again later." + nothing;
    case kScriptBadRequest:
        return failed + center + " did not accept the query (bad request, HTTP 4xx).\r\n\r\nThe service may not "
                                 "know this object, or " + setting + " may be wrong." + nothing;
    case kScriptMissingPackage:
        return failed + "a Python package that the query needs is missing.\r\n\r\nInstall requests, astropy and "
                        "astroquery for the Python that Quarnis runs (the python setting, or the first python.exe on "
                        "the PATH).";
    case kScriptNoData:
        return failed + "the answer of " + center + " holds no data for this object." + "\r\n\r\n" + nothing.substr(1);
    case kScriptTimedOut:
        return failed + "the service did not answer within " + DurationWords(deadlineMilliseconds) +
            ".\r\n\r\nQuarnis ended the query. The service "
                        "or the network may be slow; try again later." + nothing;
    case kScriptAnnouncedTooLarge:
        return failed + center + " announced an answer larger than " + limit + farMore +
            "Quarnis did not read it." + nothing;
    case kScriptAnswerTooLarge:
        return failed + center + " sent more than " + limit + farMore + "Quarnis stopped reading at that limit." +
            nothing;
    case kScriptUnpackedTooLarge:
    case kScriptUnpackedDeflateTooLarge:
        return failed + center + " sent a packed (" + (status == kScriptUnpackedTooLarge ? "gzip" : "deflate") +
            ") answer that unpacks to more than " + limit + farMore + "Quarnis stopped unpacking at that limit." + nothing;
    case kScriptUnknownPacking:
        return failed + center + " sent its answer packed in a form that Quarnis does not unpack (only gzip and "
                                 "deflate).\r\n\r\nCheck " + setting + "." + nothing;
    case kScriptRedirected:
        return failed + center + " answered with a redirect to another address (HTTP 3xx).\r\n\r\nQuarnis "
                                 "does not follow redirects: the query and its credential go only to the "
                                 "address of " + setting + ". Check that setting." + nothing;
    case kScriptRedirectedToItself:
        return failed + center + " answered with a redirect to the query's own address (HTTP 3xx), which would "
                                 "never end.\r\n\r\nQuarnis does not follow redirects. The service has a fault of its "
                                 "own; try again later, and check " + setting + "." + nothing;
    case kScriptDamaged:
    case kScriptDamagedDeflate:
        return failed + "the answer was cut short or damaged: " + center + " sent a packed (" +
            (status == kScriptDamaged ? "gzip" : "deflate") + ") answer that does not unpack to its end with a good "
            "check.\r\n\r\nTry again later." + nothing;
    case kScriptNotText:
        return failed + "the answer of " + center + " is not in a text encoding Quarnis reads (UTF-8, or UTF-16 "
                        "or UTF-32 with its byte-order mark).\r\n\r\nThe service has a fault of its own; try "
                        "again later." + nothing;
    case kScriptCut:
        return failed + "the connection to " + center + " was cut before the whole answer arrived.\r\n\r\nTry "
                        "again later." + nothing;
    case kScriptCredentialUnsendable:
        return failed + "its script could not send the query's credential: the user and password go as UTF-8 "
                        "text, and the user holds no colon (:).\r\n\r\nCheck " + SettingWords(CredentialSettings()) +
            "." + nothing;
    default:
        return failed + "the query script ended with an error (status " + std::to_string(status) + ").\r\n\r\n" +
            nothing.substr(1);
    }
}

std::string QueryRunningText(const QueryWords* words, const std::string& object, unsigned seconds,
                             unsigned deadlineMilliseconds)
{
    const std::string elapsed = "Running for " + std::to_string(seconds) + " s; Quarnis ends it after " +
        DurationWords(deadlineMilliseconds) + ".";
    if (!words)
        return "Your Python script is running.\r\n" + elapsed + "\r\nCancel ends it now.";
    const QueryWords& query = *words;
    return std::string("Asking the Minor Planet Center's ") + query.service + " for the " + query.asked +
        (object.empty() ? std::string() : " of " + object) + ".\r\n" + elapsed + "\r\nCancel ends the query now.";
}

std::string QueryShowingText(const QueryWords& query, const std::string& object)
{
    return std::string("The Minor Planet Center's ") + query.service + " has answered.\r\nQuarnis is showing the " +
        query.asked + (object.empty() ? std::string() : " of " + object) + ".";
}

std::string QueryAlreadyRunningMessage(const std::string& running)
{
    return "A query is running:\r\n" + running + "\r\n\r\nWait for it to end, or cancel it, before starting "
           "another one.";
}

std::string UserScriptTimedOutMessage(unsigned deadlineMilliseconds)
{
    return "The script did not end within " + DurationWords(deadlineMilliseconds) +
        ".\r\n\r\nQuarnis ended it.";
}

std::string UserScriptCancelledMessage()
{
    return "The script was cancelled: Quarnis ended it.";
}

namespace {

// "the python setting (quarnis.ini or QUARNIS_PYTHON)", from its row.
std::string PythonSettingWords() { return SettingWords({&SettingRowOf(&ServiceSettings::python)}); }

} // namespace

std::string UserScriptEndedMessage(unsigned status, const std::vector<std::string>& errorLines)
{
    if (status == 0)
        return "The script ran and ended well (exit status 0).";
    std::string quoted;
    if (errorLines.empty()) {
        quoted = "It wrote nothing to its error stream.";
    } else {
        quoted = "The last lines it wrote to its error stream:\r\n";
        for (const std::string& line : errorLines)
            quoted += "\r\n" + line;
    }
    if (status == kPythonNotFoundStatus)
        return "The script did not run: no Python was found (exit status 9009, which Windows gives when the "
               "program asked for is not there, as the python.exe of the Microsoft Store's app alias does when "
               "Python is not installed).\r\n\r\nInstall Python 3 with requests, astropy and astroquery, or name "
               "its python.exe by its full path in " + PythonSettingWords() + ".\r\n\r\n" + quoted;
    std::string shown = std::to_string(status);
    // A Windows status such as 0xC0000005 (an access violation) is read by its hexadecimal form.
    if (status > 0xFFFF) {
        char hexadecimal[16];
        std::snprintf(hexadecimal, sizeof hexadecimal, "0x%08X", status);
        shown += std::string(", ") + hexadecimal;
    }
    return "The script ended with an error (exit status " + shown + ").\r\n\r\n" + quoted;
}

std::string PythonMissingMessage()
{
    return "Quarnis found no Python to run its query.\r\n\r\nInstall Python 3 with requests, astropy and "
           "astroquery so that its python.exe is in a folder of the PATH, or name that python.exe by its full "
           "path in " + PythonSettingWords() + ".";
}

std::string PythonSettingMessage()
{
    return "The python setting is not a full path.\r\n\r\nName the python.exe to run "
           "by its full path (for example C:\\Python312\\python.exe) in " + PythonSettingWords() + ". Nothing "
           "was searched.";
}

std::string PythonNotProgramMessage()
{
    return "The python setting names no program.\r\n\r\nName the python.exe to run by its "
           "full path in " + PythonSettingWords() + "; a batch file (.bat, .cmd) is never run. Nothing was searched.";
}

std::string PythonNoneStartedMessage(const std::vector<std::string>& tried)
{
    std::string message = std::string("No python.exe found on the PATH could be started (the python setting is empty). "
                                      "Quarnis tried, in the PATH's order:\r\n");
    for (const std::string& path : tried)
        message += "    " + path + "\r\n";
    return message + "\r\nInstall Python 3 with requests, astropy and astroquery so that its python.exe can run, or "
                     "name a python.exe that runs by its full path in " + PythonSettingWords() + ".";
}

std::string PythonNotStartedMessage(const std::string& path)
{
    return "Python could not be started:\r\n" + path + "\r\n\r\nCheck " + PythonSettingWords() +
        ". Nothing was searched.";
}
