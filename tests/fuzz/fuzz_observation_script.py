#!/usr/bin/env python3
"""The observations script's fuzz run: answers of the observation service, mutated from real ones,
through the real script as Quarnis fills it, fetched from a local server as the script fetches
them. Whatever the answer, the script ends well with its table (MPC_obs_data.txt: the records, or
the one refusal saying why) or with one of its own statuses (no data, too large, no text); a
traceback, another status or a table Quarnis could not read is a finding.

    fuzz_observation_script.py --script-program P --work DIR [--seconds N] [--findings DIR] CORPUS

P prints the filled script (observation_script_text). Without --seconds each file of CORPUS is run
once (the corpus test of make test); with it, mutations of them run for N seconds (make fuzz).
Every file it writes is in DIR (the build tree) and is removed at the end; findings go to
--findings (default DIR/findings) and are kept."""

import argparse
import contextlib
import csv
import http.server
import io
import json
import os
import random
import shutil
import subprocess
import sys
import threading
import time
import traceback

# The script's own ends besides a table: 7 no data, 11-13 and 21 an answer over the limit, 19 no
# text encoding read (QueryScripts.h).
OWN_STATUSES = {7, 11, 12, 13, 19, 21}
TOKENS = [b"\\ud800", b"\\udfff", b"\\ud83d\\ude00", b"&#13;", b"&#10;", b"&#13;&#10;", b"&#0;", b"&#xD800;",
          b"<optical>", b"</optical>", b"<optical/>", b"<x:optical>", b"<obsTime>", b"</obsTime>", b"<stn>",
          b"<ra>", b"<dec>", b"<permID>", b"<provID>", b"<!DOCTYPE a [<!ENTITY e \"x\">]>", b"<![CDATA[", b"]]>",
          b"<!--", b"-->", b"&lt;", b"&amp;", b"&e;", b"\\\"", b"\\\\", b"\\r", b"\\n", b"\\t", b"\\u0000",
          b"\\u003c", b",", b"\"", b"[", b"]", b"{", b"}", b"\\x0d", b"Z", b"+05:00", b"\x80", b"\xc3\xa9",
          b"\xef\xbb\xbf", b"\xff\xfe", b"\x00", b"1e999", b"9" * 5000]


class Answer(http.server.BaseHTTPRequestHandler):
    """Answers every request with the current answer's bytes."""
    body = b""

    def do_GET(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(Answer.body)))
        self.end_headers()
        self.wfile.write(Answer.body)

    do_POST = do_GET

    def log_message(self, *arguments):
        pass


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A script refusing an answer over its limit by its announced length closes the connection
        # before the answer is sent: no finding of the script's.
        pass


def mutate(seed, corpus, rng):
    """A mutation of `seed`: bytes changed, cut, repeated or spliced, a token put in, or, for an
    answer whose JSON reads, its XML changed so and written again (so most reach the XML parser)."""
    if rng.random() < 0.5:
        try:
            found = json.loads(seed.decode("utf-8"))
            xml = found[0]["XML"].encode("utf-8", "surrogatepass")
            found[0]["XML"] = mutate_bytes(xml, corpus, rng).decode("utf-8", "replace")
            return json.dumps(found, ensure_ascii=rng.random() < 0.5).encode("utf-8", "surrogatepass")
        except (ValueError, LookupError, TypeError, RecursionError):
            pass
    return mutate_bytes(seed, corpus, rng)


def mutate_bytes(data, corpus, rng):
    data = bytearray(data)
    for _ in range(rng.choice((1, 1, 2, 3, 8))):
        at = rng.randrange(len(data) + 1)
        kind = rng.randrange(7)
        if kind == 0 and data:
            data[min(at, len(data) - 1)] = rng.randrange(256)
        elif kind == 1:
            data[at:at] = rng.choice(TOKENS)
        elif kind == 2:
            del data[at:at + rng.randrange(1, 64)]
        elif kind == 3:
            piece = data[at:at + rng.randrange(1, 256)]
            data[at:at] = bytes(piece) * rng.randrange(1, 50)
        elif kind == 4:
            other = rng.choice(corpus)
            start = rng.randrange(len(other) + 1)
            data[at:at] = other[start:start + rng.randrange(1, 512)]
        elif kind == 5:
            depth = rng.choice((10, 1000, 100000))
            opening, closing = rng.choice(((b"[", b"]"), (b"{\"a\":", b"}"), (b"<a>", b"</a>")))
            data[at:at] = opening * depth + closing * depth
        else:
            data[at:at] = bytes([rng.choice(b"\r\n\t ,\"\\<>&;")])
    return bytes(data)


def run_script(code, work, answer):
    """Runs the script on `answer`; None when it ended as it may, else what is wrong."""
    Answer.body = answer
    table = os.path.join(work, "MPC_obs_data.txt")
    if os.path.exists(table):
        os.remove(table)
    namespace = {"__name__": "__main__"}
    status = 0
    here = os.getcwd()
    os.chdir(work)
    try:
        with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
            exec(code, namespace)
    except SystemExit as end:
        status = end.code if isinstance(end.code, int) else 1
    except BaseException:
        return traceback.format_exc()
    finally:
        os.chdir(here)
        if "watchdog" in namespace:
            namespace["watchdog"].cancel()
    if status in OWN_STATUSES:
        return None
    if status != 0:
        return "the script ended with status %d" % status
    return table_problem(table)


def table_problem(path):
    """What makes the table one Quarnis cannot read as the script's, or None."""
    with open(path, "rb") as file:
        data = file.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return "the table is no UTF-8"
    # Every control character of a value is escaped: the only ones left are the rows' line ends.
    if any(c < " " and c != "\n" or c == "\x7f" for c in text):
        return "the table holds a control character other than its line ends"
    rows = list(csv.reader(io.StringIO(text, newline="")))
    if not rows:
        return "the table is empty"
    if rows[0] == ["refused"]:
        return None if len(rows) == 2 and len(rows[1]) == 1 and rows[1][0] else "a refusal that is not one row"
    columns = len(rows[0])
    if columns < 3 or any(len(row) != columns for row in rows):
        return "a row without a value for each column"
    # One row for each line: no value holds a line end.
    if text.count("\n") != len(rows):
        return "a value holding a line end"
    return None


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--script-program", required=True)
    arguments.add_argument("--work", required=True)
    arguments.add_argument("--seconds", type=float, default=0)
    arguments.add_argument("--findings")
    arguments.add_argument("--seed", type=int, default=None)
    arguments.add_argument("corpus")
    options = arguments.parse_args()

    script = subprocess.run([options.script_program], check=True, stdout=subprocess.PIPE).stdout
    code = compile(script.decode("utf-8"), "mpc-fetch-obs.py", "exec")
    corpus = [open(os.path.join(options.corpus, name), "rb").read() for name in sorted(os.listdir(options.corpus))]
    findings = options.findings or os.path.join(options.work, "findings")
    work = os.path.join(options.work, "run")
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "obsName.dat"), "w") as name:
        name.write("433")
    server = Server(("127.0.0.1", 0), Answer)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    os.environ["QUARNIS_OBSERVATION_SERVICE"] = "http://127.0.0.1:%d" % server.server_address[1]
    os.environ["QUARNIS_DEADLINE"] = "3600"
    os.environ["NO_PROXY"] = "127.0.0.1"
    sys.setrecursionlimit(1000)
    csv.field_size_limit(1 << 30)

    runs = found = 0
    rng = random.Random(options.seed)
    end = time.monotonic() + options.seconds
    answers = iter(corpus)
    try:
        while True:
            if options.seconds:
                if time.monotonic() >= end:
                    break
                answer = mutate(rng.choice(corpus), corpus, rng)
            else:
                answer = next(answers, None)
                if answer is None:
                    break
            problem = run_script(code, work, answer)
            runs += 1
            if problem:
                found += 1
                os.makedirs(findings, exist_ok=True)
                kept = os.path.join(findings, "observation-script-%d" % found)
                with open(kept, "wb") as file:
                    file.write(answer)
                print("finding %s:\n%s" % (kept, problem), file=sys.stderr)
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    print("stat::number_of_executed_units: %d" % runs)
    print("findings: %d" % found)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
