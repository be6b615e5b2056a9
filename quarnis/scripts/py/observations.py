# Fetches the observations of a minor planet or comet from the Minor Planet Center.
{{IMPORTS}}
{{FETCH}}
import csv
import re
from xml.parsers import expat

print("Contacting Minor Planet Center")
print("Please wait...")
with open("obsName.dat", "r") as name:
    designation = name.read()
url = os.environ["QUARNIS_OBSERVATION_SERVICE"].rstrip("/") + "/api/get-obs"
answer = fetch("GET", url, json={"desigs": [designation], "output_format": ["XML"]}).content
print("Getting data...")

# What Quarnis reads (MPC_obs_data.txt): a table with named columns, one row for each <optical>
# element (by its local name: a namespace prefix and attributes allowed), in the document's
# order: the text of each of its child elements named in VALUES ("" when it has none), then the
# names of those it lacks and of those it has twice. An answer that does not read (its JSON, or
# the XML it carries, or a character in it that is none) is one row of the single column REFUSED
# saying why and where it stops: nothing of it is listed. The names are Quarnis's own (its table
# of the record's columns).
VALUES = {{ELEMENT_COLUMNS}}
COLUMNS = VALUES + ({{MISSING_COLUMN}}, {{DOUBLED_COLUMN}})
REFUSED = {{REFUSED_COLUMN}}

class Refused(Exception):
    pass

# A value as the table holds it: each control character and backslash as \xHH, so that no line
# end stands inside a value (Quarnis reads the escapes back); commas and quotes are quoted by the
# csv writer.
ESCAPED = re.compile(r"[\x00-\x1f\x7f\\]")

def table_value(text):
    return ESCAPED.sub(lambda found: "\\x%02x" % ord(found.group()), text)

class Records:
    """Takes the parser's events and writes a row for each record as it ends. Only the element
    names and text of the records' child elements are kept, never the document."""

    def __init__(self, table):
        self.table = table
        self.depth = 0          # elements open
        self.record = None      # the depth of the open record's element, or None
        self.value = None       # the name of the value being read, or None
        self.texts = {}
        self.counts = {}

    def start(self, name, attributes):
        self.depth += 1
        local = name.rpartition(":")[2]
        if self.record is None:
            if local == "optical":
                self.record, self.texts, self.counts = self.depth, {}, {}
        elif self.depth == self.record + 1 and local in VALUES:
            self.value = local
            self.counts[local] = self.counts.get(local, 0) + 1
            if self.counts[local] == 1:
                self.texts[local] = []

    def end(self, name):
        if self.depth == self.record:
            self.table.writerow([table_value("".join(self.texts[v])) if v in self.texts else "" for v in VALUES] +
                                [" ".join(v for v in VALUES if v not in self.counts),
                                 " ".join(v for v in VALUES if self.counts.get(v, 0) > 1)])
            self.record = None
        elif self.record is not None and self.depth == self.record + 1:
            self.value = None
        self.depth -= 1

    def text(self, data):
        if self.value is not None and self.counts[self.value] == 1:
            self.texts[self.value].append(data)

class Declared(Exception):
    pass

def refuse_declaration(*arguments):
    raise Declared()

def place(text, at):
    """Line and column (from 1) of the character at `at` of `text`."""
    return text.count("\n", 0, at) + 1, at - text.rfind("\n", 0, at)

def read_document(answer):
    """The XML document the answer's JSON carries, or None when the answer holds none (an empty
    list); Refused when the JSON does not read."""
    # The answer is UTF-8 (checked as it was read), so the JSON is read from its text.
    text = answer.decode("utf-8")
    try:
        found = json.loads(text)
    except json.JSONDecodeError as error:
        raise Refused("its JSON does not read at line %d, column %d: %s" % (error.lineno, error.colno, error.msg))
    except RecursionError:
        raise Refused("its JSON nests its arrays and objects too deeply to be read")
    except ValueError as error:
        raise Refused("its JSON does not read: %s" % str(error)[:200])
    try:
        document = found[0]["XML"]
    except (LookupError, TypeError):
        return None
    if not isinstance(document, str):
        raise Refused("its JSON gives the observations (XML) as no text")
    return document

def write_records(document, table):
    """Writes the row of each record of the document; Refused, saying why and where, when the
    document does not read."""
    records = Records(table)
    # Expat itself (the parser beneath xml.etree): the records stream through it, and no tree of
    # the document is built (a tree of a 16 MB answer takes over 200 MB).
    parser = expat.ParserCreate("UTF-8")
    parser.buffer_text = True
    parser.StartElementHandler = records.start
    parser.EndElementHandler = records.end
    parser.CharacterDataHandler = records.text
    # Refused as it begins, before anything it declares is read: no entity of the document is
    # ever defined, so only XML's own (&lt; &amp; ...) and character references are expanded.
    parser.StartDoctypeDeclHandler = refuse_declaration
    parser.EntityDeclHandler = refuse_declaration
    where = "its observations (XML) do not read at line %d, column %d: %s"
    try:
        step = 1 << 20
        for start in range(0, len(document), step):
            part = document[start:start + step]
            try:
                data = part.encode("utf-8")
            except UnicodeEncodeError as error:
                # A JSON escape of half a surrogate pair (\ud800) gives no character.
                raise Refused(where % (place(document, start + error.start) +
                                       ("U+%04X is half of a surrogate pair, no character" % ord(part[error.start]),)))
            parser.Parse(data, False)
        parser.Parse(b"", True)
    except expat.ExpatError as error:
        raise Refused(where % (error.lineno, error.offset + 1, expat.ErrorString(error.code)))
    except Declared:
        raise Refused(where % (parser.CurrentLineNumber, parser.CurrentColumnNumber + 1,
                               "it has a document type declaration (<!DOCTYPE>), which the service's format "
                               "(ADES) does not have; Quarnis reads no such document"))

try:
    document, refusal = read_document(answer), None
except Refused as error:
    document, refusal = "", error
del answer
if document is None:
    print("Error: the answer holds no observations", file=sys.stderr)
    sys.exit(7)
with open("MPC_obs_data.txt", "w", newline="", encoding="utf-8") as result:
    table = csv.writer(result, lineterminator="\n")
    if refusal is None:
        try:
            table.writerow(COLUMNS)
            write_records(document, table)
        except Refused as error:
            refusal = error
            result.seek(0)
            result.truncate()
    if refusal is not None:
        table.writerow([REFUSED])
        table.writerow([table_value(str(refusal))])
