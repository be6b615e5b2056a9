
import codecs
import zlib
import http.client
import urllib.parse
import urllib3.exceptions

ANSWER_LIMIT = {{ANSWER_LIMIT}}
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

# What a request raises when the service cannot be reached: no connection, a name that does not
# resolve, or a host that is no host name at all (a label over 63 characters, an empty label),
# which urllib3 refuses with its own error, not one of requests'.
UNREACHABLE = (requests.RequestException, urllib3.exceptions.LocationValueError)

# No single wait for the service outlasts the run's deadline (imports.py), the one Quarnis hands.
def fetch(method, url, **arguments):
    try:
        return requests.request(method, url, timeout=deadline, allow_redirects=False, stream=True,
                                headers={"Accept-Encoding": "gzip, deflate"},
                                hooks={"response": read_answer}, **arguments)
    except UNREACHABLE:
        leave(3, "the service could not be reached:", url)

