// The Python scripts that the queries write and run.
#include "QueryScripts.h"

#include "AnswerFile.h"

namespace {

// Start of every script: the whole run ends at the deadline that Quarnis hands it in its
// environment (seconds), whatever the service does, so a service that answers one byte at a
// time never holds it longer; then the imports, where a missing package ends the run with its
// own status. Only the ephemeris script loads astroquery (and with it astropy, some 50 MB): the
// others need requests alone.
const char kImports[] = R"(import sys
import os
import threading

def give_up():
    print("Error: the service did not answer in time", file=sys.stderr)
    sys.stderr.flush()
    os._exit(9)

try:
    deadline = float(os.environ.get("QUARNIS_DEADLINE", "55"))
except ValueError:
    deadline = 55.0
watchdog = threading.Timer(min(max(deadline, 1.0), 55.0), give_up)
watchdog.daemon = True
watchdog.start()
try:
    import requests
    import json
)";

// The four spaces put this import inside the try that kImports leaves open, so a missing
// astroquery reaches the same except clause as a missing requests.
const char kAstroqueryImport[] = R"(    from astroquery.mpc import MPC
)";

// Closes that try; without it Python would refuse the whole script as a syntax error. Status 6 is
// kScriptMissingPackage.
const char kImportsEnd[] = R"(except ImportError as error:
    print("Error: a Python package is missing:", error.name, file=sys.stderr)
    sys.exit(6)
)";

// Joins the pieces in the one order that gives valid Python. The lines still end in LF alone: each
// script function converts its whole text once, at its end.
std::string Imports(bool astroquery)
{
    return std::string(kImports) + (astroquery ? kAstroqueryImport : "") + kImportsEnd;
}

// Reads every answer as a stream with limits, before anything else looks at it: an announced
// length over the limit is refused before the body is read, the body is read in blocks and
// refused at the limit, a packed (gzip, deflate) body is unpacked here block by block and refused
// when its unpacked size passes the limit, any other packing is refused. A redirect, an error
// status and a cut connection end the run with their own status (QueryScripts.h). The body read
// becomes the answer's content, so the HTTP library never reads it again.
const char kFetchHead[] = R"(
import zlib
import http.client
import urllib.parse
import urllib3.exceptions

)";

// The values of PACKINGS are zlib's window sizes: 31 (16 + 15) takes a gzip header, 47 (32 + 15) a
// zlib or gzip header. leave raises SystemExit, which is not an Exception, so the except clauses
// around a request let it pass and its status ends the run. decompress is given room for at least
// 1 byte, since body holds at most ANSWER_LIMIT there; 0 would mean no limit. The extra byte tells
// an answer of exactly the limit from a longer one. Content-Length counts packed bytes, so it is
// compared with received, not with body.
const char kFetchBody[] = R"(
PACKINGS = {"gzip": 31, "x-gzip": 31, "deflate": 47}

def leave(status, *words):
    print("Error:", *words, file=sys.stderr)
    sys.exit(status)

def read_block(response, size):
    try:
        return response.raw.read(size, decode_content=False)
    except urllib3.exceptions.ReadTimeoutError:
        leave(9, "the service did not answer in time")
    except (urllib3.exceptions.ProtocolError, http.client.HTTPException, OSError):
        leave(10, "the connection was cut before the whole answer arrived")

def read_answer(response, *arguments, **keywords):
    code = response.status_code
    if 300 <= code < 400:
        location = response.headers.get("Location", "")
        if urllib.parse.urljoin(response.url, location) == response.url:
            leave(17, "the service redirected the query to its own address", response.url[:200])
        leave(14, "the service redirected the query to", location[:200])
    if code >= 400:
        sample = read_block(response, 200).decode("utf-8", "replace")
        if code in (401, 403):
            leave(4, "the service refused the query, status", code)
        leave(5 if code >= 500 else 8, "the service answered with status", code, sample)
    announced = response.headers.get("Content-Length", "").strip()
    if announced.isdigit() and int(announced) > ANSWER_LIMIT:
        leave(11, "the answer announced", announced, "bytes, over the limit of", ANSWER_LIMIT)
    packing = response.headers.get("Content-Encoding", "").strip().lower()
    if packing not in ("", "identity") and packing not in PACKINGS:
        leave(16, "the answer is packed as", packing[:40])
    unpacker = zlib.decompressobj(PACKINGS[packing]) if packing in PACKINGS else None
    body = bytearray()
    received = 0
    while True:
        block = read_block(response, 65536)
        if not block:
            break
        received += len(block)
        if received > ANSWER_LIMIT:
            leave(12, "the answer passed the limit of", ANSWER_LIMIT, "bytes")
        if not unpacker:
            body += block
            continue
        # Unpacked a megabyte at a time: a small packed block may unpack to any size.
        while block:
            try:
                body += unpacker.decompress(block, min(1 << 20, ANSWER_LIMIT + 1 - len(body)))
            except zlib.error:
                leave(7, "the packed answer cannot be unpacked")
            if len(body) > ANSWER_LIMIT:
                leave(13, "the unpacked answer passed the limit of", ANSWER_LIMIT, "bytes")
            block = unpacker.unconsumed_tail
    if announced.isdigit() and received < int(announced):
        leave(10, "the connection was cut before the whole answer arrived")
    # One copy at a time: the block buffer goes as soon as the answer's bytes are made.
    content = bytes(body)
    del body
    response._content = content
    response._content_consumed = True
    return response

def fetch(method, url, **arguments):
    try:
        return requests.request(method, url, timeout=60, allow_redirects=False, stream=True,
                                headers={"Accept-Encoding": "gzip, deflate"},
                                hooks={"response": read_answer}, **arguments)
    except requests.RequestException:
        leave(3, "the service could not be reached:", url)

)";

// The fetch functions with the answer limit written in.
std::string FetchFunctions()
{
    // The limit becomes a global of the script, on a line of its own because kFetchHead ends and
    // kFetchBody begins with a line break. The 60-second timeout in fetch is longer than the
    // watchdog's 55 seconds at most, so the watchdog ends a silent service first.
    return std::string(kFetchHead) + "ANSWER_LIMIT = " + std::to_string(kLargestAnswerBytes) + kFetchBody;
}

// The text shared by both orbit queries. path lands between Python quotes and must start with a
// slash, since rstrip removes those at the end of the service address. kindComment must be one
// line, or its second line would run as Python. Parameters come as name and value pairs on the
// command line: for the arguments a 1 b the loop runs for k = 1 alone, so a is sent as 1 and the
// unpaired b is dropped. The credential is read from the environment, so it stands in neither the
// script's text nor its arguments.
std::string OrbitScript(const char* kindComment, const char* path, bool announceFile)
{
    std::string script = std::string("# ") + kindComment + "\n" + Imports(false) + FetchFunctions() +
        R"(print("Contacting Minor Planet Center")
print("Please wait...")
parameters = {}
for k in range(1, len(sys.argv) - 1, 2):
    parameters[sys.argv[k]] = sys.argv[k + 1]
url = os.environ["QUARNIS_ORBIT_SERVICE"].rstrip("/") + ")" + path + R"("
credential = (os.environ["QUARNIS_MPC_USER"], os.environ["QUARNIS_MPC_PASSWORD"])
response = fetch("GET", url, params=parameters, auth=credential)
print("Getting data...")
# The answer's bytes as they came: no decoded second copy.
with open("MPC_data.txt", "wb") as result:
    result.write(response.content)
)";
    if (announceFile)
        script += "print(\"The data has been written to file MPC_data.txt\")\n";
    // Converted only here, with all pieces joined: a second pass of WithCrLf would give each line
    // two CRs.
    return WithCrLf(script);
}

} // namespace

// Puts a CR before each LF without looking at the byte before it, so the input must use LF alone:
// "a\r\nb" would become "a\r\r\nb".
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Keeps the end of the joined text: at most limit bytes, starting at the beginning of a line where
// it can. With shown "ab\ncd\n", script "ef\n" and limit 6, the nine bytes are cut at 3 and
// "cd\nef\n" stays; with limit 5 the cut falls at 4, inside "cd", and only "ef\n" stays.
std::string KeptEchoText(const std::string& shown, const std::string& script, std::size_t limit)
{
    const std::string all = shown + script;
    // Tested before the subtraction below, which would wrap round for a text shorter than the
    // limit.
    if (all.size() <= limit)
        return all;
    const std::size_t cut = all.size() - limit;
    // Starts one byte before the cut, so a line that begins exactly at the cut is kept. A search
    // from the cut itself would find that line's own end and drop it.
    const std::size_t lineStart = all.find('\n', cut > 0 ? cut - 1 : 0);
    // No line begins after the cut, so the tail is returned from inside a line rather than as an
    // empty text.
    if (lineStart == std::string::npos || lineStart + 1 >= all.size())
        return all.substr(cut);
    return all.substr(lineStart + 1);
}

std::string MinorPlanetOrbitScript()
{
    return OrbitScript("Fetches the orbital elements of a minor planet from the Minor Planet Center.",
                       "/web_service/search_orbits", true);
}

// Differs from the minor planet's script in the path and in printing no file name at the end. Both
// write the same file name, so in one folder each run replaces the other's answer.
std::string CometOrbitScript()
{
    return OrbitScript("Fetches the orbital elements of a periodic comet from the Minor Planet Center.",
                       "/web_service/search_comet_orbits", false);
}

// Takes its object from obsName.dat and sends it exactly as read, so the file must hold the
// designation alone, without a line end. The check wants a list whose first item has a text under
// XML: an empty list or a missing key gives a LookupError, a body that is no JSON a ValueError, a
// null a TypeError, and each ends the run with status 7 before MPC_obs_data.txt is opened. That
// file receives the whole JSON answer, not just the XML inside it.
std::string ObservationScript()
{
    return WithCrLf(std::string("# Fetches the observations of a minor planet or comet from the Minor Planet Center.\n") +
                    Imports(false) + FetchFunctions() + R"(print("Contacting Minor Planet Center")
print("Please wait...")
with open("obsName.dat", "r") as name:
    designation = name.read()
url = os.environ["QUARNIS_OBSERVATION_SERVICE"].rstrip("/") + "/api/get-obs"
answer = fetch("GET", url, json={"desigs": [designation], "output_format": ["XML"]}).content
# The answer must carry its observations as XML; the check's parsed copy goes at once, and the
# answer is written as it came (never printed, never decoded a second time). Quarnis reads the
# records from the file.
try:
    if not isinstance(json.loads(answer)[0]["XML"], str):
        raise TypeError
except (ValueError, LookupError, TypeError):
    print("Error: the answer holds no observations", file=sys.stderr)
    sys.exit(7)
print("Getting data...")
with open("MPC_obs_data.txt", "wb") as result:
    result.write(answer)
)");
}

namespace {

// Both ephemeris scripts run this code; only their first comment line differs. keep_asked_rows
// moves cut from the line after the heading past one row a day: for 20 days and a page of 25 rows
// it stops at row 21, and 5 rows are counted and removed, a last row without a line end included.
// With no more rows than asked, cut reaches end or becomes 0 and the page stays whole. It reads
// the content that read_answer sets, so the two hooks must keep their order. HTTPError is caught
// before RequestException because it is one.
std::string EphemerisScript(const char* kindComment)
{
    return WithCrLf(std::string("# ") + kindComment + "\n" + Imports(true) + FetchFunctions() +
                    "EPHEMERIS_DAYS = " + std::to_string(kEphemerisDays) + "\nROWS_LEFT_OUT_FILE = \"" +
                    kRowsLeftOutFile + "\"\n" + R"(
# The ephemeris page cut to the days asked for before astroquery reads it (astroquery reads a
# page's whole table at once, some 2 kB of memory a row): the rows beyond are only counted.
rows_left_out = 0

def keep_asked_rows(response, *arguments, **keywords):
    global rows_left_out
    page = response._content
    if response.status_code != 200 or not page:
        return response
    table = page.find(b"<pre>")
    end = page.find(b"</pre>", table + 5) if table >= 0 else -1
    heading = page.find(b"h m s", table, end) if end >= 0 else -1
    if heading < 0:
        return response
    cut = page.find(b"\n", heading, end) + 1
    for k in range(EPHEMERIS_DAYS):
        if cut <= 0 or cut >= end:
            break
        cut = page.find(b"\n", cut, end) + 1
    if 0 < cut < end:
        rows_left_out = page.count(b"\n", cut, end) + (0 if page[end - 1:end] == b"\n" else 1)
        response._content = page[:cut] + page[end:]
    return response

with open("EphNumber.dat", "r") as number:
    target = number.read()
with open("EphDate.dat", "r") as date:
    start = date.read()
print("Contacting Minor Planet Center")
print("Please wait...")
MPC.MPES_URL = os.environ["QUARNIS_EPHEMERIS_SERVICE"]
# Every answer of the service is read as the other scripts read theirs, with the same limits,
# before astroquery looks at the page (its own hook, which logs the page, comes after this one);
# a redirect is never followed.
MPC._session.hooks["response"].insert(0, read_answer)
MPC._session.hooks["response"].insert(1, keep_asked_rows)
MPC._session.headers["Accept-Encoding"] = "gzip, deflate"
try:
    # Always a fresh answer: a cached page would hide what the service says today.
    from astroquery.query import suspend_cache
    with suspend_cache(MPC):
        table = MPC.get_ephemeris(target, start=start, step="1d", number=EPHEMERIS_DAYS,
                                  ra_format={"sep": ":", "unit": "hourangle", "precision": 1},
                                  dec_format={"sep": ":", "precision": 0})
except requests.HTTPError:
    sys.exit(5)
except requests.RequestException:
    print("Error: the ephemeris service could not be reached", file=sys.stderr)
    sys.exit(3)
except Exception as error:
    print("Error: the ephemeris service gave no ephemeris:", error, file=sys.stderr)
    sys.exit(7)
columns = table["Date", "RA", "Dec"]
print(columns)
columns.write("MPC_data.csv", format="ascii.csv", overwrite=True)
if rows_left_out:
    with open(ROWS_LEFT_OUT_FILE, "w") as left_out:
        left_out.write(str(rows_left_out))
)");
}

} // namespace

std::string MinorPlanetEphemerisScript()
{
    // The 20 here is fixed text in the script's comment. The rows asked for come from
    // kEphemerisDays, so a change of that constant calls for a change here and in the comet's
    // text.
    return EphemerisScript("Fetches a 20-day ephemeris of a minor planet from the Minor Planet Center.");
}

std::string CometEphemerisScript()
{
    return EphemerisScript("Fetches a 20-day ephemeris of a periodic comet from the Minor Planet Center.");
}

namespace {

// What a failure message says of each query: what it asked for, which service answered, and
// the setting that holds that service's address.
struct QueryDescription {
    const char* asked;
    const char* service;
    const char* setting;
    // The environment variable of the same setting, which wins over quarnis.ini; the script reads
    // its address under this name too.
    const char* variable;
};

QueryDescription DescriptionOf(ScriptService service)
{
    switch (service) {
    case ScriptService::Orbit:
        return {"orbital elements", "orbit search", "orbit_service", "QUARNIS_ORBIT_SERVICE"};
    case ScriptService::Observation:
        return {"observations", "observation service", "observation_service", "QUARNIS_OBSERVATION_SERVICE"};
    case ScriptService::Ephemeris:
        return {"ephemeris", "ephemeris service", "ephemeris_service", "QUARNIS_EPHEMERIS_SERVICE"};
    // Leaves the switch for the general words below, which also serve a value outside the
    // enumeration.
    case ScriptService::None:
        break;
    }
    return {"script", "service", "service address", "QUARNIS_*_SERVICE"};
}

} // namespace

// Joins the phrases that DescriptionOf chooses, once for all the cases. For the orbit service and
// "433 Eros" a failure begins "The query for the orbital elements of 433 Eros failed: "; an empty
// object leaves out the " of ". The default case would report a status of 0 as an error too, so
// call this for failed runs only.
std::string ScriptFailureMessage(int status, ScriptService service, const std::string& object)
{
    const QueryDescription query = DescriptionOf(service);
    const std::string subject = std::string("the ") + query.asked + (object.empty() ? std::string() : " of " + object);
    if (status == kScriptCancelled)
        return "The query for " + subject + " was cancelled: Quarnis ended its script.\r\n\r\nNothing was listed "
               "or saved.";
    const std::string failed = "The query for " + subject + " failed: ";
    // Whole megabytes, rounded down: 67108864 bytes give "64 MB". The scripts get the same
    // constant as ANSWER_LIMIT, so the text names the limit they applied.
    const std::string limit = std::to_string(kLargestAnswerBytes >> 20) + " MB";
    const std::string farMore = ", far more than an answer of the Minor Planet Center holds.\r\n\r\n";
    const std::string center = std::string("the Minor Planet Center's ") + query.service;
    const std::string setting = std::string("the ") + query.setting + " setting (quarnis.ini or " + query.variable + ")";
    // The leading space joins this to the sentence before it; where it opens a paragraph,
    // substr(1) takes the space off.
    const std::string nothing = " Nothing was listed or saved.";
    switch (status) {
    case kScriptUnreachable:
        return failed + center + " could not be reached.\r\n\r\nCheck the network connection and " + setting + "." +
            nothing;
    // Only the orbit script sends a credential, so only its refusal points to the user and
    // password settings.
    case kScriptRefused:
        if (service == ScriptService::Orbit)
            return failed + center + " refused the query's credential (HTTP 401 or 403).\r\n\r\nCheck the user and "
                                     "password settings (quarnis.ini or QUARNIS_MPC_USER and QUARNIS_MPC_PASSWORD).";
        return failed + center + " refused the query (HTTP 401 or 403).\r\n\r\nThis query sends no credential; the "
                                 "service does not serve it at present. Try again later, and check " +
            setting + "." + nothing;
    case kScriptServerError:
        return failed + center + " answered with a server error (HTTP 5xx).\r\n\r\nThe service has a fault of its "
                                 "own; try again later." + nothing;
    // Covers 400 to 499 except 401 and 403. A 404 may come from an unknown object or from a wrong
    // address, hence both causes in the text.
    case kScriptBadRequest:
        return failed + center + " did not accept the query (bad request, HTTP 4xx).\r\n\r\nThe service may not "
                                 "know this object, or " + setting + " may be wrong." + nothing;
    case kScriptMissingPackage:
        return failed + "a Python package that the query needs is missing.\r\n\r\nInstall requests, astropy and "
                        "astroquery for the Python that Quarnis runs (the python setting, or the first python.exe on "
                        "the PATH).";
    // Status 7 has several sources: an observation answer without XML, an exception in the
    // ephemeris script that is not one of requests, and a packed body that zlib cannot unpack.
    case kScriptNoData:
        return failed + "the answer of " + center + " holds no data for this object." + "\r\n\r\n" + nothing.substr(1);
    case kScriptTimedOut:
        return failed + "the service did not answer within a minute.\r\n\r\nQuarnis ended the query. The service "
                        "or the network may be slow; try again later." + nothing;
    // The three size cases differ in when the limit is met: in Content-Length before the body is
    // read, in the bytes received, or in the unpacked bytes. An answer without Content-Length can
    // only reach the last two.
    case kScriptAnnouncedTooLarge:
        return failed + center + " announced an answer larger than " + limit + farMore +
            "Quarnis did not read it." + nothing;
    case kScriptAnswerTooLarge:
        return failed + center + " sent more than " + limit + farMore + "Quarnis stopped reading at that limit." +
            nothing;
    case kScriptUnpackedTooLarge:
        return failed + center + " sent a packed (gzip) answer that unpacks to more than " + limit + farMore +
            "Quarnis stopped unpacking at that limit." + nothing;
    case kScriptUnknownPacking:
        return failed + center + " sent its answer packed in a form that Quarnis does not unpack (only gzip and "
                                 "deflate).\r\n\r\nCheck " + setting + "." + nothing;
    case kScriptRedirected:
        return failed + center + " answered with a redirect to another address (HTTP 3xx).\r\n\r\nQuarnis "
                                 "does not follow redirects: the query and its credential go only to the "
                                 "address of " + setting + ". Check that setting." + nothing;
    // read_answer resolves Location against the query's address and compares the two; a missing
    // Location resolves to that same address and counts as this case.
    case kScriptRedirectedToItself:
        return failed + center + " answered with a redirect to the query's own address (HTTP 3xx), which would "
                                 "never end.\r\n\r\nQuarnis does not follow redirects. The service has a fault of its "
                                 "own; try again later, and check " + setting + "." + nothing;
    // Seen as an error while reading, or as fewer bytes than Content-Length announced: 900
    // received of 1000 is a cut.
    case kScriptCut:
        return failed + "the connection to " + center + " was cut before the whole answer arrived.\r\n\r\nTry "
                        "again later." + nothing;
    // Python itself ends with status 1 after an exception that the script does not catch, such as
    // the KeyError of a missing environment variable.
    default:
        return failed + "the query script ended with an error (status " + std::to_string(status) + ").\r\n\r\n" +
            nothing.substr(1);
    }
}

std::string QueryRunningText(ScriptService service, const std::string& object, unsigned seconds)
{
    const std::string elapsed = "Running for " + std::to_string(seconds) + " s; Quarnis ends it after a minute.";
    // Answered before DescriptionOf, because the sentence below speaks of the Minor Planet Center,
    // which a user's own script need not ask.
    if (service == ScriptService::None)
        return "Your Python script is running.\r\n" + elapsed + "\r\nCancel ends it now.";
    const QueryDescription query = DescriptionOf(service);
    return std::string("Asking the Minor Planet Center's ") + query.service + " for the " + query.asked +
        (object.empty() ? std::string() : " of " + object) + ".\r\n" + elapsed + "\r\nCancel ends the query now.";
}

std::string QueryShowingText(ScriptService service, const std::string& object)
{
    const QueryDescription query = DescriptionOf(service);
    return std::string("The Minor Planet Center's ") + query.service + " has answered.\r\nQuarnis is showing the " +
        query.asked + (object.empty() ? std::string() : " of " + object) + ".";
}

std::string QueryAlreadyRunningMessage(const std::string& running)
{
    return "A query is running:\r\n" + running + "\r\n\r\nWait for it to end, or cancel it, before starting "
           "another one.";
}

std::string UserScriptTimedOutMessage()
{
    return "The script did not end within a minute.\r\n\r\nQuarnis ended it.";
}

std::string UserScriptCancelledMessage()
{
    return "The script was cancelled: Quarnis ended it.";
}

std::string PythonMissingMessage()
{
    return "Quarnis found no Python to run its query.\r\n\r\nInstall Python 3 with requests, astropy and "
           "astroquery so that its python.exe is in a folder of the PATH, or name that python.exe by its full "
           "path in the python setting (quarnis.ini or QUARNIS_PYTHON).";
}

std::string PythonSettingMessage(const std::string& setting)
{
    return "The python setting \"" + setting + "\" is not a full path.\r\n\r\nName the python.exe to run "
           "by its full path (for example C:\\Python312\\python.exe) in quarnis.ini or QUARNIS_PYTHON. Nothing "
           "was searched.";
}

std::string PythonNotProgramMessage(const std::string& setting)
{
    return "The python setting \"" + setting + "\" names no program.\r\n\r\nName the python.exe to run by its "
           "full path in quarnis.ini or QUARNIS_PYTHON; a batch file (.bat, .cmd) is never run. Nothing was searched.";
}

// Lists the paths as given, neither sorted nor freed of duplicates, so the caller must pass them
// in the PATH's order for the heading to be true. An empty vector would leave the heading with
// nothing below it; PythonMissingMessage suits that case.
std::string PythonNoneStartedMessage(const std::vector<std::string>& tried)
{
    std::string message = std::string("No python.exe found on the PATH could be started (the python setting is empty). "
                                      "Quarnis tried, in the PATH's order:\r\n");
    for (const std::string& path : tried)
        message += "    " + path + "\r\n";
    // The last path has already ended its line, so the line break that starts this text makes the
    // empty line before the advice.
    return message + "\r\nInstall Python 3 with requests, astropy and astroquery so that its python.exe can run, or "
                     "name a python.exe that runs by its full path in the python setting (quarnis.ini or "
                     "QUARNIS_PYTHON).";
}

std::string PythonNotStartedMessage(const std::string& path)
{
    return "Python could not be started:\r\n" + path + "\r\n\r\nCheck the python setting (quarnis.ini or "
           "QUARNIS_PYTHON). Nothing was searched.";
}
