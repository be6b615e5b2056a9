# {{COMMENT}}
{{IMPORTS}}
{{FETCH}}
{{PLACES}}
EPHEMERIS_DAYS = {{EPHEMERIS_DAYS}}
KEPT_ROWS = {{KEPT_ROWS}}
ROWS_LEFT_OUT_FILE = "{{ROWS_LEFT_OUT_FILE}}"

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
BARE_CR = re.compile(rb"\r(?!\n)")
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
        self.cr = b""            # a CR that ended the last block

    def add(self, data):
        # A bare CR ends a line as LF does (old Macintosh line ends); a CR at the end of a block
        # waits for the next one, which may start with its LF.
        data, self.cr = self.cr + data, b""
        if data.endswith(b"\r"):
            data, self.cr = data[:-1], b"\r"
        data = BARE_CR.sub(b"\n", data)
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
        if self.cr:
            self.cr = b""
            self.add(b"\n")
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
        # The places come as angles in degrees and are written here (places.py), not by
        # astropy's Angle formatting, which carries seconds a step too soon in some versions.
        table = MPC.get_ephemeris(target, start=start, step="1d", number=EPHEMERIS_DAYS)
except requests.HTTPError:
    sys.exit(5)
except UNREACHABLE:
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
columns.replace_column("RA", [right_ascension_text(float(ra)) for ra in columns["RA"].quantity.to_value("deg")])
columns.replace_column("Dec", [declination_text(float(dec)) for dec in columns["Dec"].quantity.to_value("deg")])
print(columns)
columns.write("MPC_data.csv", format="ascii.csv", overwrite=True)
write_left_out()
