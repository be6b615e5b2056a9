# Fetches the observations of a minor planet or comet from the Minor Planet Center.
{{IMPORTS}}
{{FETCH}}
import csv
from xml.parsers import expat

print("Contacting Minor Planet Center")
print("Please wait...")
with open("obsName.dat", "r") as name:
    designation = name.read()
url = os.environ["QUARNIS_OBSERVATION_SERVICE"].rstrip("/") + "/api/get-obs"
answer = fetch("GET", url, json={"desigs": [designation], "output_format": ["XML"]}).content
# The answer is JSON carrying the observations as an XML document (ADES) in a string.
try:
    document = json.loads(answer)[0]["XML"]
    if not isinstance(document, str):
        raise TypeError
except (ValueError, LookupError, TypeError):
    print("Error: the answer holds no observations", file=sys.stderr)
    sys.exit(7)
del answer
print("Getting data...")

# What Quarnis reads (MPC_obs_data.txt): a table with named columns, one row for each <optical>
# element (by its local name: a namespace prefix and attributes allowed), in the document's
# order: the text of each of its child elements named in VALUES ("" when it has none), then the
# names of those it lacks and of those it has twice. A document that does not parse, or that has a
# document type declaration (ADES has none, and it is where entities are declared), is one row of
# the single column "refused" saying why and where it stops: nothing of it is listed.
VALUES = ("permID", "provID", "stn", "obsTime", "ra", "dec")
COLUMNS = VALUES + ("missing", "doubled")

class Refused(Exception):
    pass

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
            self.table.writerow([("".join(self.texts[v]) if v in self.texts else "") for v in VALUES] +
                                [" ".join(v for v in VALUES if v not in self.counts),
                                 " ".join(v for v in VALUES if self.counts.get(v, 0) > 1)])
            self.record = None
        elif self.record is not None and self.depth == self.record + 1:
            self.value = None
        self.depth -= 1

    def text(self, data):
        if self.value is not None and self.counts[self.value] == 1:
            self.texts[self.value].append(data)

def refuse_declaration(*arguments):
    raise Refused("it has a document type declaration (<!DOCTYPE>), which the service's format (ADES) does not "
                  "have; Quarnis reads no such document")

with open("MPC_obs_data.txt", "w", newline="", encoding="utf-8") as result:
    table = csv.writer(result, lineterminator="\n")
    table.writerow(COLUMNS)
    records = Records(table)
    # Expat itself (the parser beneath xml.etree): the records stream through it, and no tree of
    # the document is built (a tree of a 16 MB answer takes over 200 MB).
    parser = expat.ParserCreate()
    parser.buffer_text = True
    parser.StartElementHandler = records.start
    parser.EndElementHandler = records.end
    parser.CharacterDataHandler = records.text
    # Refused as it begins, before anything it declares is read: no entity of the document is
    # ever defined, so only XML's own (&lt; &amp; ...) and character references are expanded.
    parser.StartDoctypeDeclHandler = refuse_declaration
    parser.EntityDeclHandler = refuse_declaration
    try:
        step = 1 << 20
        for start in range(0, len(document), step):
            parser.Parse(document[start:start + step], False)
        parser.Parse("", True)
    except (expat.ExpatError, Refused) as error:
        if isinstance(error, expat.ExpatError):
            where, why = (error.lineno, error.offset + 1), expat.ErrorString(error.code)
        else:
            where, why = (parser.CurrentLineNumber, parser.CurrentColumnNumber + 1), str(error)
        result.seek(0)
        result.truncate()
        table.writerow(["refused"])
        table.writerow(["its observations (XML) do not read at line %d, column %d: %s" % (where + (why,))])
