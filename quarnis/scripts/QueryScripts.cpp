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

const char kAstroqueryImport[] = R"(    from astroquery.mpc import MPC
)";

const char kImportsEnd[] = R"(except ImportError as error:
    print("Error: a Python package is missing:", error.name, file=sys.stderr)
    sys.exit(6)
)";

std::string Imports(bool astroquery)
{
    return std::string(kImports) + (astroquery ? kAstroqueryImport : "") + kImportsEnd;
}

// Reads every answer as a stream with limits, before anything else looks at it: an announced
// length over the limit is refused before the body is read, the body is read in blocks and
// refused at the limit, a packed (gzip, deflate) body is unpacked here block by block and refused
// when its unpacked size passes the limit, or when it does not end with its own end and a good
// check (gzip's CRC32 and length, deflate's Adler-32); any other packing is refused. The text is
// taken as UTF-8 (a byte-order mark dropped) or, with its byte-order mark, as UTF-16 or UTF-32,
// which is turned into UTF-8; anything else is refused. A redirect, an error status and a cut
// connection end the run with their own status (QueryScripts.h). The text read becomes the
// answer's content (one buffer, never copied), so the HTTP library never reads it again.
const char kFetchHead[] = R"(
import codecs
import zlib
import http.client
import urllib.parse
import urllib3.exceptions

)";

const char kFetchBody[] = R"(
PACKINGS = {"gzip": 31, "x-gzip": 31, "deflate": 47}
# The byte-order marks of the text encodings read, the longest first (UTF-32's little-endian mark
# begins with UTF-16's).
MARKS = ((codecs.BOM_UTF32_LE, "utf-32-le"), (codecs.BOM_UTF32_BE, "utf-32-be"), (codecs.BOM_UTF8, "utf-8"),
         (codecs.BOM_UTF16_LE, "utf-16-le"), (codecs.BOM_UTF16_BE, "utf-16-be"))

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

class AnswerText:
    """The answer's bytes, once unpacked, as UTF-8 text handed block by block to `keep`: its
    encoding told by its byte-order mark (none: UTF-8), checked as it comes."""

    def __init__(self, keep):
        self.keep = keep
        self.start = b""
        self.decoder = None
        self.utf8 = True
        self.size = 0

    def choose(self):
        encoding, mark = "utf-8", b""
        for bom, name in MARKS:
            if self.start.startswith(bom):
                encoding, mark = name, bom
                break
        # No mark, and a NUL among the first bytes: UTF-16 or UTF-32 without its mark.
        if not mark and b"\0" in self.start[:2]:
            leave(19, "the answer is not in a text encoding Quarnis reads - a NUL byte at its start")
        self.decoder = codecs.getincrementaldecoder(encoding)("strict")
        self.utf8 = encoding == "utf-8"
        data, self.start = self.start[len(mark):], b""
        return data

    def add(self, data, final=False):
        if self.decoder is None:
            self.start += data
            if len(self.start) < 4 and not final:
                return
            data = self.choose()
        try:
            text = self.decoder.decode(data, final)
        except UnicodeDecodeError:
            leave(19, "the answer is not in a text encoding Quarnis reads")
        # UTF-8 is passed on as it came (decoded only to check it); another encoding as UTF-8.
        data = data if self.utf8 else text.encode("utf-8")
        del text
        self.size += len(data)
        if self.size > ANSWER_LIMIT:
            leave(12, "the answer passed the limit of", ANSWER_LIMIT, "bytes")
        if data:
            self.keep(data)

# A script that keeps only a part of an answer sets ANSWER_SINK to a class whose objects take the
# answer's text block by block (add) and give the part kept (result); otherwise the text is kept
# whole.
ANSWER_SINK = None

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
    # A deflate answer's failures have statuses of their own, so that their messages name deflate.
    deflate = packing == "deflate"
    damaged, unpacked_too_large = (20, 21) if deflate else (18, 13)
    sink = ANSWER_SINK() if ANSWER_SINK else None
    body = bytearray()
    text = AnswerText(sink.add if sink else body.extend)
    received = 0
    unpacked = 0
    while True:
        block = read_block(response, 65536)
        if not block:
            break
        received += len(block)
        if received > ANSWER_LIMIT:
            leave(12, "the answer passed the limit of", ANSWER_LIMIT, "bytes")
        if not unpacker:
            text.add(block)
            continue
        # Unpacked a megabyte at a time: a small packed block may unpack to any size. Nothing may
        # follow the packed stream's end.
        while block:
            if unpacker.eof:
                leave(damaged, "the answer was cut short or damaged: bytes follow the end of its packed stream")
            try:
                part = unpacker.decompress(block, min(1 << 20, ANSWER_LIMIT + 1 - unpacked))
            except zlib.error:
                leave(damaged, "the answer was cut short or damaged: its packed stream does not unpack")
            unpacked += len(part)
            if unpacked > ANSWER_LIMIT:
                leave(unpacked_too_large, "the unpacked answer passed the limit of", ANSWER_LIMIT, "bytes")
            text.add(part)
            block = unpacker.unconsumed_tail or unpacker.unused_data
            if unpacker.eof and block:
                leave(damaged, "the answer was cut short or damaged: bytes follow the end of its packed stream")
    if announced.isdigit() and received < int(announced):
        leave(10, "the connection was cut before the whole answer arrived")
    # A packed answer is whole only when its stream reached its end, whose check zlib verified.
    if unpacker and not unpacker.eof:
        leave(damaged, "the answer was cut short or damaged: its packed stream ends before its end")
    text.add(b"", True)
    response._content = sink.result() if sink else body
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
    return std::string(kFetchHead) + "ANSWER_LIMIT = " + std::to_string(kLargestAnswerBytes) + kFetchBody;
}

std::string OrbitScript(const char* kindComment, const char* path, bool announceFile)
{
    std::string script = std::string("# ") + kindComment + "\n" + Imports(false) + FetchFunctions() +
        R"(print("Contacting Minor Planet Center")
print("Please wait...")
parameters = {}
for k in range(1, len(sys.argv), 2):
    if k + 1 < len(sys.argv):
        parameters[sys.argv[k]] = sys.argv[k + 1]
    else:
        # A value with a blank ("2015 AB1") never goes on a command line: it is in its file.
        with open(")" + std::string(kOrbitValueFile) + R"(", "r") as value:
            parameters[sys.argv[k]] = value.read()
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
    return WithCrLf(script);
}

} // namespace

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

std::string EphemerisScript(const char* kindComment)
{
    return WithCrLf(std::string("# ") + kindComment + "\n" + Imports(true) + FetchFunctions() +
                    "EPHEMERIS_DAYS = " + std::to_string(kEphemerisDays) + "\nKEPT_ROWS = " +
                    std::to_string(kEphemerisRowsKept) + "\nROWS_LEFT_OUT_FILE = \"" + kRowsLeftOutFile + "\"\n" + R"(
import datetime
import re

# The page's tables are read row by row as they come, before astroquery reads them: a row is
# taken only when every column that astroquery reads holds one value of its own, in its column and
# within its range (row_problem); any other row is left out and counted (the first one kept to be
# quoted), so that one odd row neither sinks the page nor reaches the list changed. Each table
# names its object in its first line, and a line of that form among the rows names the object of
# the rows after it: the report tells the object of every row kept (write_left_out), for Quarnis
# to leave out the rows of another object. Of each object's rows the first KEPT_ROWS are kept for
# astroquery (it reads a page's whole table at once, some 2 kB of memory a row), those beyond and
# those of objects after the first MOST_OBJECTS are only counted. A line is held up to LINE_LIMIT
# bytes: a longer one is no row, however long it is.
MOST_OBJECTS = 4
LINE_LIMIT = 4096
DATE = re.compile(rb"\d{4} \d\d \d\d \d{6}\Z")
RIGHT_ASCENSION = re.compile(rb"\d\d \d\d \d\d\.\d\Z")
DECLINATION = re.compile(rb"[+-]\d\d \d\d \d\d\Z")
DECIMAL = re.compile(rb"[+-]?\d+(\.\d+)?\Z")
NAME_LINE = re.compile(rb"\s*([A-Za-z0-9~]{5,8})(\s+\[[^\]]*\])*\s*\Z")
left_out = {"beyond": 0, "unreadable": 0, "reason": "", "first": b"", "tables": 0, "objects": []}

def columns_of(heading):
    """The columns after the declination as astroquery reads a table of this heading (its first
    and last character, both counted): name, first, last, the range of its values (a distance above
    0, an angle of 0-180 or 0-360 degrees, or any plain decimal). The query asks for the total
    motion and its direction (a position angle, "P.A."); the heading adds the Moon's and the
    uncertainty's columns."""
    columns = [("delta", 39, 46, "distance"), ("r", 47, 55, "distance"), ("elongation", 56, 61, "angle180"),
               ("phase", 62, 68, "angle180"), ("magnitude", 69, 72, "number"), ("motion", 73, 80, "number"),
               ("direction", 81, 89, "angle360" if b"P.A." in heading else "number")]
    # The columns that the heading adds, each group placed after the last column before it.
    groups = []
    if b"Moon" in heading:
        groups.append([("azimuth", 2, 8), ("altitude", 9, 13), ("sun-altitude", 14, 19), ("moon-phase", 20, 26),
                       ("moon-distance", 27, 32), ("moon-altitude", 33, 37)])
    if b"Uncertainty" in heading:
        groups.append([("uncertainty", 2, 10), ("uncertainty-angle", 11, 16)])
    for group in groups:
        last = columns[-1][2]
        columns += [(name, last + first, last + end, "number") for name, first, end in group]
    return columns

def value_problem(text, kind):
    if text == b"N/A":
        return False
    if not DECIMAL.match(text):
        return True
    value = float(text)
    return ((kind == "distance" and value <= 0) or (kind == "angle180" and not 0 <= value <= 180) or
            (kind == "angle360" and not 0 <= value <= 360))

def row_problem(row, columns):
    """Why a row of the table cannot be taken, or "": its date (year, month, day and hhmmss), right
    ascension (h m s, 0-24 h) and declination (sign, d m s, -90 to +90 degrees) in the table's
    columns (0-16, 18-27, 29-37), blanks between them; then every column of `columns`: a value of
    its own (no value running across the edge of its column: "wide"), there at all ("cut"), one
    plain decimal within its range ("value")."""
    if len(row) < 38 or row[17:18] != b" " or row[28:29] != b" " or row[38:39] not in (b"", b" "):
        return "columns"
    date, ra, dec = row[0:17], row[18:28], row[29:38]
    if not DATE.match(date):
        return "date"
    try:
        datetime.datetime(int(date[0:4]), int(date[5:7]), int(date[8:10]),
                          int(date[11:13]), int(date[13:15]), int(date[15:17]))
    except ValueError:
        return "date"
    if not RIGHT_ASCENSION.match(ra) or int(ra[0:2]) > 23 or int(ra[3:5]) > 59 or float(ra[6:10]) >= 60:
        return "ra"
    degrees, minutes, seconds = int(dec[1:3]), int(dec[4:6]), int(dec[7:9])
    if not DECLINATION.match(dec) or minutes > 59 or seconds > 59 or degrees * 3600 + minutes * 60 + seconds > 90 * 3600:
        return "dec"
    # A value that runs from one column into the next, or past the last one.
    before = "dec"
    for name, first, last, kind in columns:
        if row[first - 1:first].strip() and row[first:first + 1].strip():
            return "wide:" + before + ":" + name
        before = name
    end = columns[-1][2] if columns else 37
    if row[end:end + 1].strip() and row[end + 1:end + 2].strip():
        return "wide:" + before + ":"
    for name, first, last, kind in columns:
        field = row[first:last + 1].strip()
        if not field:
            return "cut:" + name
        if len(field.split()) != 1 or value_problem(field, kind):
            return "value:" + name
    return ""

class PageTable:
    """The ephemeris page as it comes, block by block: only its tables are kept, each from "<pre>"
    through the line of its column units ("h m s"), then its rows as row_problem and KEPT_ROWS
    allow, up to "</pre>"; the rest of the page is passed over, so that no copy of the page is ever
    held. astroquery reads the first table's heading and the rows kept of every table."""

    def __init__(self):
        self.kept = bytearray()
        self.part = b""          # the start of a line not ended yet (at most LINE_LIMIT bytes)
        self.long = False        # that line passed LINE_LIMIT bytes
        self.blank = True        # and what it held beyond them was blank
        self.place = "before"    # before a table, in its heading, in its rows
        self.heading = b""       # the heading of the table being read
        self.columns = []
        self.name = ""           # the object that the table (or its last name line) names
        self.rows = {}           # rows kept of each object

    def add(self, data):
        at = 0
        while at < len(data):
            if self.place == "before":
                # Looking for the next table: "<pre>" may be split across two blocks.
                data = self.part + data[at:]
                at = 0
                start = data.find(b"<pre>")
                if start < 0:
                    self.part = data[-4:]
                    return
                self.part, self.long, self.blank = b"", False, True
                self.place, self.heading, self.name, self.columns = "heading", b"", "", []
                left_out["tables"] += 1
                at = start + 5
                continue
            stop = data.find(b"\n", at)
            ended = stop >= 0
            stop = stop + 1 if ended else len(data)
            room = LINE_LIMIT - len(self.part)
            if stop - at > room:
                # Past the limit a line is only looked at for its blanks and its table's end.
                over = data[at + room:stop]
                end = over.find(b"</pre>")
                self.long = True
                self.blank = self.blank and not (over if end < 0 else over[:end]).strip()
                self.part += data[at:at + room]
                if end >= 0:
                    at = at + room + end + 6
                    self.line(self.part + b"</pre>")
                    continue
                at = stop
            else:
                self.part += data[at:stop]
                at = stop
            if ended:
                self.line(self.part)

    def line(self, line):
        long, blank = self.long, self.blank
        self.part, self.long, self.blank = b"", False, True
        rest = line
        end = line.find(b"</pre>")
        if end >= 0:
            line = line[:end]
        if self.place == "heading":
            self.heading_line(line)
        else:
            self.row(line.rstrip(b"\r\n"), long and not blank)
        if end >= 0:
            # What follows the table's end on its line is read again, for the next table.
            self.place, self.part = "before", rest[rest.find(b"</pre>") + 6:]

    def heading_line(self, line):
        # The first line of a table that is no column name names its object; a heading of more
        # than 64 kB is none.
        if not self.heading.strip() and not self.name and NAME_LINE.match(line.rstrip(b"\r\n")):
            self.name = NAME_LINE.match(line.rstrip(b"\r\n")).group(1).decode("ascii")
            return
        self.heading += line
        if len(self.heading) > 65536:
            self.place = "before"
        elif b"h m s" in line:
            self.columns = columns_of(self.heading)
            if not self.kept:
                self.kept += b"<pre>" + self.heading
            self.place = "rows"

    def row(self, row, long):
        if not row.strip() and not long:
            return
        if not long and NAME_LINE.match(row):
            self.name = NAME_LINE.match(row).group(1).decode("ascii")
            return
        if self.name not in self.rows and len(self.rows) >= MOST_OBJECTS or self.rows.get(self.name, 0) >= KEPT_ROWS:
            left_out["beyond"] += 1
            return
        problem = "long" if long else row_problem(row, self.columns)
        if problem:
            if not left_out["unreadable"]:
                left_out["reason"], left_out["first"] = problem, row[:100]
            left_out["unreadable"] += 1
            return
        self.kept += row + b"\n"
        self.rows[self.name] = self.rows.get(self.name, 0) + 1
        objects = left_out["objects"]
        if objects and objects[-1][0] == self.name:
            objects[-1][1] += 1
        else:
            objects.append([self.name, 1])

    def result(self):
        if self.place != "before" and (self.part or self.long):
            self.line(self.part)
        return self.kept + b"</pre>\n" if self.kept else b""

def write_left_out():
    """The report of the page for Quarnis: the rows beyond those kept, the rows that do not read
    (the first one's reason and bytes), the tables of the page, and the object of the rows kept,
    in their order (each run of rows of one object: its name, "-" for none, and its count)."""
    with open(ROWS_LEFT_OUT_FILE, "w") as report:
        report.write("beyond %d\n" % left_out["beyond"])
        if left_out["unreadable"]:
            report.write("unreadable %d %s %s\n" % (left_out["unreadable"], left_out["reason"],
                                                    left_out["first"].hex()))
        report.write("tables %d\n" % left_out["tables"])
        for name, count in left_out["objects"]:
            report.write("object %d %s\n" % (count, name or "-"))


with open("EphNumber.dat", "r") as number:
    target = number.read()
with open("EphDate.dat", "r") as date:
    start = date.read()
print("Contacting Minor Planet Center")
print("Please wait...")
MPC.MPES_URL = os.environ["QUARNIS_EPHEMERIS_SERVICE"]
# Every answer of the service is read as the other scripts read theirs, with the same limits,
# before astroquery looks at the page (its own hook, which logs the page, comes after this one),
# and only its table is kept, row by row as it comes (PageTable); a redirect is never followed.
ANSWER_SINK = PageTable
MPC._session.hooks["response"].insert(0, read_answer)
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
    # A table whose every row was left out as unreadable: an empty table, and the rows told.
    if left_out["unreadable"]:
        with open("MPC_data.csv", "w") as empty:
            empty.write("Date,RA,Dec\n")
        write_left_out()
        sys.exit(0)
    print("Error: the ephemeris service gave no ephemeris:", error, file=sys.stderr)
    sys.exit(7)
columns = table["Date", "RA", "Dec"]
print(columns)
columns.write("MPC_data.csv", format="ascii.csv", overwrite=True)
write_left_out()
)");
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

namespace {

// What a failure message says of each query: what it asked for, which service answered, and
// the setting that holds that service's address.
struct QueryDescription {
    const char* asked;
    const char* service;
    const char* setting;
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
    case ScriptService::None:
        break;
    }
    return {"script", "service", "service address", "QUARNIS_*_SERVICE"};
}

} // namespace

std::string ScriptFailureMessage(int status, ScriptService service, const std::string& object)
{
    const QueryDescription query = DescriptionOf(service);
    const std::string subject = std::string("the ") + query.asked + (object.empty() ? std::string() : " of " + object);
    if (status == kScriptCancelled)
        return "The query for " + subject + " was cancelled: Quarnis ended its script.\r\n\r\nNothing was listed "
               "or saved.";
    const std::string failed = "The query for " + subject + " failed: ";
    const std::string limit = std::to_string(kLargestAnswerBytes >> 20) + " MB";
    const std::string farMore = ", far more than an answer of the Minor Planet Center holds.\r\n\r\n";
    const std::string center = std::string("the Minor Planet Center's ") + query.service;
    const std::string setting = std::string("the ") + query.setting + " setting (quarnis.ini or " + query.variable + ")";
    const std::string nothing = " Nothing was listed or saved.";
    switch (status) {
    case kScriptUnreachable:
        return failed + center + " could not be reached.\r\n\r\nCheck the network connection and " + setting + "." +
            nothing;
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
        return failed + "the service did not answer within a minute.\r\n\r\nQuarnis ended the query. The service "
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
    default:
        return failed + "the query script ended with an error (status " + std::to_string(status) + ").\r\n\r\n" +
            nothing.substr(1);
    }
}

std::string QueryRunningText(ScriptService service, const std::string& object, unsigned seconds)
{
    const std::string elapsed = "Running for " + std::to_string(seconds) + " s; Quarnis ends it after a minute.";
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

std::string PythonNoneStartedMessage(const std::vector<std::string>& tried)
{
    std::string message = std::string("No python.exe found on the PATH could be started (the python setting is empty). "
                                      "Quarnis tried, in the PATH's order:\r\n");
    for (const std::string& path : tried)
        message += "    " + path + "\r\n";
    return message + "\r\nInstall Python 3 with requests, astropy and astroquery so that its python.exe can run, or "
                     "name a python.exe that runs by its full path in the python setting (quarnis.ini or "
                     "QUARNIS_PYTHON).";
}

std::string PythonNotStartedMessage(const std::string& path)
{
    return "Python could not be started:\r\n" + path + "\r\n\r\nCheck the python setting (quarnis.ini or "
           "QUARNIS_PYTHON). Nothing was searched.";
}
