#!/usr/bin/env python3
r"""A stand-in for the Minor Planet Center services that Quarnis's scripts call, for tests.

Serves on 127.0.0.1, on --port or a free port (written to --port-file once listening, removed once it has stopped):
  GET  /web_service/search_orbits?number=N        orbital elements of a minor planet (or
       /web_service/search_orbits?designation=D   of a provisional designation: 2015 AB1)
  GET  /web_service/search_comet_orbits?number=NP  orbital elements of a periodic comet
  GET  /api/get-obs  (JSON body)                   observations as ADES XML inside JSON
  POST /cgi-bin/mpeph2.cgi                         ephemeris page as astroquery reads it
The orbit searches need HTTP basic authentication with the user and password taken from the
environment variables MPC_STANDIN_USER and MPC_STANDIN_PASSWORD (by default Quarnis's built-in
credential), never from the command line, or from --credential-file while that file is there (read
at each request: the user on its first line, the password on its second, UTF-8); the credential
matches only when the request sends exactly the UTF-8 bytes of "user:password". Every request is appended to --log as one JSON line:
path, query, body, whether the credential matched, the user name (never the password), and what
the processes on this machine show at that moment: how many hold the password in their argument
lists ("password_in_arguments"), and for each running query script its arguments and whether its
environment holds the password ("scripts"). The answer mode is read from --mode-file at each
request:
  ok           normal answers (the default when the file is missing or empty)
  unauthorized 401 for every request
  forbidden    403 for every request
  bad-request  400 for every request
  error-page   an HTML error page with status 500
  html-200     an HTML error page with status 200
  short        the orbit answer one line short (its last element line is missing)
  empty        the observation API answers an empty array
  obs-4xx      the observation API answers 400 with an error text
  malformed    observation records without right ascension or declination, ephemeris
               without its table
  many-obs N   N observations of the object
  many-eph N   an ephemeris page of N rows, whatever number of rows was asked for
  hex-obs      observations whose first right ascension is 0x1.8p7 and second declination
               -0x1.4p3xyz (hexadecimal floats that strtod would take), the others sound
  drip S       every answer announced whole, then sent one byte every S seconds (default 1)
  cut          every answer announced whole, then half of it sent and the connection closed
  padded M     every answer followed by M MB of blank lines, its whole length announced
  unannounced M  an answer of M MiB of blank lines with no length announced (the end of the
               connection ends it)
  gzip M       every answer packed with gzip (Content-Encoding), followed by M MB of zeros
               inside the packing: about M kB sent, M MB once unpacked
  gzip-cut P   every answer packed with gzip and only the first P percent of the packed bytes sent
               (their length announced): a stream cut short
  deflate-cut P  every answer packed as deflate (the zlib format) and only the first P percent sent
  raw-deflate-cut P  the same, the deflate stream without the zlib format's header and check
  gzip-no-trailer  every answer packed with gzip without its 8-byte trailer (CRC32 and length)
  gzip-bad-length  every answer packed with gzip, the length in its trailer one too large
  gzip-bad-crc every answer packed with gzip, the CRC32 in its trailer changed
  utf16        every answer in UTF-16 with its byte-order mark (charset utf-16)
  utf16-no-mark  every answer in UTF-16 (little-endian) without a byte-order mark
  latin1       every answer with an e acute in ISO 8859-1 (a byte that is no UTF-8) after its tenth byte
  sized N      the observation answer or ephemeris page filled with records or rows to exactly N
               bytes (blanks after its end make up the last few), the orbit answer padded to N
  gzip-sized N the same answer packed with gzip
  mixed-obs N  the object's 5 observations, each followed by N / 5 observations of other objects
               (the numbers 1000000, 1000001, ... and the provisional 2015 AB1, also packed as K15A01B)
  packed-obs   the object's observations naming it by its packed designation (00433, A0345, 0001P)
  bad-date-obs observations whose second time is 2015-13-45T25:61:61.00Z, the others sound
  odd-xml KIND observations whose XML is odd in one way (ODD_XML): unclosed (a record without its end
               tag, then one with an attribute), attributes (records with attributes and namespace
               prefixes, bound and unbound), escaped (the JSON writes < > & as \u003c \u003e \u0026,
               as HTML-safe encoders do), comment (a commented-out right ascension before the record's
               own, CDATA and entities), doubled (a record with two right ascensions), doctype (a
               document type declaration with an entity)
  cr-obs ELEMENT FORM  the object's 5 observations, the second one's ELEMENT (stn, obsTime or the
               element naming the object) holding after its first character a carriage return as
               FORM says (CR_FORMS): cr, crlf (CR LF), crcr (two CRs), crcomma (a CR and a comma)
  zone-obs     the object's 5 observations, the second one's time with an offset (+05:00, so 5 h
               later than UT), the third one's without its zone (no Z)
  hostile-obs KIND  an observation answer the script cannot read (HOSTILE_OBS): surrogate (a station
               given by the JSON escape of half a surrogate pair, \ud800), deep (arrays nested
               100,000 deep), not-json (an answer cut inside its JSON)
  empty-obs N  an observation answer of N empty records (<optical/>), the densest answer there is
  odd-eph KIND a 20-day page with one odd row, the 8th: month13, year-4000, hex-ra, shifted,
               ra-min60 (08 60 00.0), dec-min60 (+05 60 00), ra-sec60, day-feb30, wide-mag (a
               magnitude one character wider than its column), cut-after-dec (the row ends after its
               declination); all: the 2nd to the 11th row each changed in one of these ways, in this
               order; every: each row with month 13
  blank-sized N  an ephemeris page of exactly N bytes: half as many rows as sized N, then one line
               of blanks inside its table
  other-eph    a row of another object (2015 AB1, named by a line of its packed designation) before
               each of the object's rows (named again by its own line)
  reverse-eph  the 20 rows last day first
  two-tables-eph  a second table after the first, of 2015 AB1
  short-eph    a page of 19 rows for the 20 days asked
  early-eph    a page of 20 rows that starts a day before the day asked
  repeat-eph   a page whose 6th day comes twice (21 rows)
  cr-eph       the ordinary ephemeris page with its lines ended by a bare CR (old Macintosh line ends)
  crlf-eph     the ordinary ephemeris page with its lines ended by CR LF
  carry-eph    a 20-day page whose rows lie at the edge of a carry (CARRY_PLACES: 01 21 59.9,
               +25 24 59, 23 59 59.9, -00 00 59, ...), each row's place as the list must show it
  cr-orbit     the ordinary orbit answer with its lines ended by a bare CR
  crlf-orbit   the ordinary orbit answer with its lines ended by CR LF
  redirect     every answer a redirect (302) to the same path on 127.0.0.2
  redirect-self  every answer a redirect (302) to the very address asked
  silent       no answer at all: the request is read and the connection held open, silent,
               for up to ten minutes
  held         every answer held back while the mode stays "held" (up to ten minutes), then
               given as the mode then set says: a test lets the answer go when it is ready
With --peaks FILE, the stand-in watches the running query scripts (python3 processes whose
arguments name mpc-fetch) and, once each that sent it a request has ended, appends one JSON line
to FILE: its process id, arguments and peak resident memory in kB (VmHWM, read from /proc every
20 ms while it ran, and at its request); FILE.running holds how many of them still run. Scripts that query other stand-ins (tests running side by side) are left out.
The server ends when --stop-file appears, when the process --owner names has ended (a test that
starts it, however long the test runs: no lifetime then), or after --lifetime seconds. Standard
library only."""
import argparse
import base64
import codecs
import json
import math
import os
import socket
import sys
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse

# Lines of the orbit answers that hold each element (first line 0); the answer is XML, one
# element per line, indented by four blanks, so that Quarnis's cuts give the values.
MINOR_PLANET_LINES = {6: "argument_of_perihelion", 7: "ascending_node", 12: "eccentricity", 14: "epoch_jd",
                      17: "inclination", 20: "last_observation_date_used", 23: "mean_anomaly",
                      24: "mean_daily_motion", 37: "perihelion_date_jd", 39: "period", 47: "semimajor_axis"}
COMET_LINES = {4: "argument_of_perihelion", 5: "ascending_node", 10: "eccentricity", 12: "epoch_jd",
               15: "inclination", 18: "last_observation_date_used", 20: "mean_anomaly", 21: "mean_daily_motion",
               43: "perihelion_date_jd", 45: "period", 57: "semimajor_axis"}

MINOR_PLANETS = {
    "1": {"name": "Ceres", "eccentricity": "0.0789126", "semimajor_axis": "2.7660857", "inclination": "10.5868796",
          "ascending_node": "80.2502383", "argument_of_perihelion": "73.2917957", "mean_anomaly": "60.0789149",
          "mean_daily_motion": "0.21424115", "epoch_jd": "2460600.5", "perihelion_date_jd": "2460320.0693",
          "period": "4.6", "last_observation_date_used": "2024-09-25"},
    # 433 Eros: the mean anomaly at the epoch from the perihelion date and the mean motion,
    # M = n (epoch - tp) = 0.5597723 x (2460600.5 - 2460724.6) + 360 = 290.5323 degrees.
    "433": {"name": "Eros", "eccentricity": "0.2228359", "semimajor_axis": "1.4581871", "inclination": "10.8285",
            "ascending_node": "304.2823", "argument_of_perihelion": "178.9297", "mean_anomaly": "290.5323",
            "mean_daily_motion": "0.5597723", "epoch_jd": "2460600.5", "perihelion_date_jd": "2460724.6",
            "period": "1.76", "last_observation_date_used": "2024-10-01"},
    # 2015 AB1: a made-up main-belt orbit under a provisional designation, asked for with the
    # parameter "designation"; an object without a name, as the service answers for one.
    # M = n (epoch - tp) = 0.25984642 x (2460600.5 - 2460412.2) = 48.9291 degrees.
    "2015 AB1": {"eccentricity": "0.1234567", "semimajor_axis": "2.4321567", "inclination": "5.4321",
                 "ascending_node": "123.4567", "argument_of_perihelion": "234.5678", "mean_anomaly": "48.9291",
                 "mean_daily_motion": "0.25984642", "epoch_jd": "2460600.5", "perihelion_date_jd": "2460412.2",
                 "period": "3.79", "last_observation_date_used": "2024-08-30"},
}
# 1P/Halley: the elements of JPL's Small-Body Database (epoch 1994 Feb 17.0 TT, JD 2449400.5).
# The mean anomaly at the epoch is M = n (epoch - tp), here 0.01308656 x 2933.1047 days = 38.38425
# degrees; n = k a^-3/2 with Gauss's constant k gives the same 0.0130866 degrees a day.
COMETS = {
    "1P": {"name": "Halley", "eccentricity": "0.9671429", "semimajor_axis": "17.8341443", "inclination": "162.2626906",
           "ascending_node": "58.4200810", "argument_of_perihelion": "111.3324851", "mean_anomaly": "38.38425",
           "mean_daily_motion": "0.01308656", "epoch_jd": "2449400.5", "perihelion_date_jd": "2446467.3953",
           "period": "75.32", "last_observation_date_used": "1994-01-11"},
}


def orbit_answer(designation, comet, short=False):
    table = COMETS if comet else MINOR_PLANETS
    layout = COMET_LINES if comet else MINOR_PLANET_LINES
    values = table.get(designation)
    if values is None:
        return '<?xml version="1.0" encoding="UTF-8"?>\n<objects>\n</objects>\n'
    last = max(layout)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<objects>", "  <object>"]
    for number in range(3, last + 1):
        tag = layout.get(number, "field_%d" % number)
        value = values.get(tag, str(number)) if tag in layout.values() else str(number)
        lines.append("    <%s>%s</%s>" % (tag, value, tag))
    if "name" in values:
        lines.append("    <name>%s</name>" % values["name"])
    lines += ["  </object>", "</objects>"]
    if short:
        lines = lines[:last]
    return "\n".join(lines) + "\n"


_bombs = {}


def gzip_bomb(data, megabytes):
    """`data` followed by `megabytes` MB of zeros, packed with gzip (made once per size)."""
    key = (data, megabytes)
    if key not in _bombs:
        packer = zlib.compressobj(9, zlib.DEFLATED, 31)
        parts = [packer.compress(data)]
        zeros = bytes(1000000)
        for _ in range(megabytes):
            parts.append(packer.compress(zeros))
        parts.append(packer.flush())
        _bombs.clear()
        _bombs[key] = b"".join(parts)
    return _bombs[key]


PACKED_DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
PACKED_CENTURIES = {"18": "I", "19": "J", "20": "K", "21": "L"}


def packed_provisional(year, half, second, cycle):
    """The packed core of a provisional designation: 2015, A, B, 1 -> K15A01B (the cycle count in two
    places, its tens as a packed digit; `second` "0" for a comet without one)."""
    if year[:2] not in PACKED_CENTURIES or cycle >= 620:
        return None
    return PACKED_CENTURIES[year[:2]] + year[2:] + half + PACKED_DIGITS[cycle // 10] + str(cycle % 10) + second


def read_designation(text):
    """A designation as the Minor Planet Center writes it, read as Quarnis reads it: (unpacked,
    packed, element), the element of an observation record that names the object ("permID" for a
    number or a periodic or interstellar comet's number, "provID" for a provisional designation),
    packed None where none is made; None for a text that is no designation. Blanks of any kind are
    one blank, the letters of these unpacked forms read in any case, a number's parentheses
    dropped. Rules: the MPC's "New- And Old-Style Minor Planet Designations" and "Cometary
    Designation System"; the cases both readers must agree on: tests/quarnis/data/designations.txt."""
    import re
    core = " ".join(text.split())
    if len(core) > 2 and core[0] == "(" and core[-1] == ")":
        core = " ".join(core[1:-1].split())
    upper = core.upper()
    if core.isdigit() and int(core) > 0:
        number = int(core)
        if number < 100000:
            packed = "%05d" % number
        elif number < 620000:
            packed = PACKED_DIGITS[number // 10000] + "%04d" % (number % 10000)
        else:
            rest = number - 620000
            packed = "~" + "".join(PACKED_DIGITS[(rest // 62 ** k) % 62] for k in (3, 2, 1, 0)) \
                if rest < 62 ** 4 else None
        return str(number), packed, "permID"
    # A periodic or interstellar comet's number, a fragment after "-", its name or provisional
    # designation after "/": 1P, 1P/Halley, 1I/2017 U1, 73P-B.
    match = re.fullmatch(r"0*([1-9][0-9]*)([PDI])(?:-([A-Z]))?(?:/.*)?", upper)
    if match:
        number, kind, fragment = match.groups()
        if fragment:
            return "%s%s-%s" % (number, kind, fragment), None, "permID"
        return number + kind, "%04d%s" % (int(number), kind), "permID"
    # A comet's provisional designation, a fragment after "-": C/1995 O1, P/1930 J1-B, P/2019 LD2.
    match = re.fullmatch(r"([PCDXAI])/([0-9]{4}) ([A-HJ-Y])([A-Z]?)([1-9][0-9]*)(?:-([A-Z]))?", upper)
    if match:
        kind, year, half, second, cycle, fragment = match.groups()
        unpacked = "%s/%s %s%s%s" % (kind, year, half, second, cycle) + ("-" + fragment if fragment else "")
        last = fragment.lower() if fragment else (second or "0")
        core_packed = packed_provisional(year, half, last, int(cycle)) if not (second and fragment) else None
        return unpacked, kind + core_packed if core_packed else None, "provID"
    # A survey designation: 2040 P-L, 3138 T-1.
    match = re.fullmatch(r"([1-9][0-9]{0,3}) (P-L|T-1|T-2|T-3)", upper)
    if match:
        number, survey = match.groups()
        return "%s %s" % (number, survey), survey.replace("-", "") + "S%04d" % int(number), \
            "provID"
    # A minor planet's provisional designation, its blank between year and letters: 2015 AB1, 1995 XA.
    match = re.fullmatch(r"([0-9]{4}) ?([A-HJ-Y])([A-Z])([1-9][0-9]*)?", upper)
    if match:
        year, half, second, cycle = match.groups()
        return "%s %s%s%s" % (year, half, second, cycle or ""), \
            packed_provisional(year, half, second, int(cycle or 0)), "provID"
    return None


def packed_designation(designation):
    """The packed form of a designation, as the 80-column observation format and the ephemeris page
    write it (read_designation): 433 -> 00433, 100345 -> A0345, 1P -> 0001P, 2015 AB1 -> K15A01B;
    one without a packed form is returned as it is."""
    read = read_designation(designation)
    return read[1] if read and read[1] else designation


def record_element(designation):
    """The element of an observation record that names the object (read_designation): permID or
    provID."""
    read = read_designation(designation)
    return read[2] if read else "provID"


def observation_record(ids, date, ra_text, dec_text):
    """An <optical> element with its elements in the order of the service's format (ADES): the
    designations, the observing mode and the station, then the time and the place."""
    return ("<optical>\n      %s\n      <mode>CCD</mode>\n      <stn>G96</stn>\n      <obsTime>%s</obsTime>\n"
            "      <ra>%s</ra>\n      <dec>%s</dec>\n    </optical>" % (ids, date, ra_text, dec_text))


def observation_records(designation, count, malformed=False, hexadecimal=False, others=0, packed=False,
                        bad_date=False):
    """`count` observations of the object, one a day from 2015-03-07, moving steadily; with
    `hexadecimal`, the first right ascension and the second declination hexadecimal floats; with
    `others`, each followed by that many observations of other objects (the numbers 1000000,
    1000001, ... and every seventh the provisional designation 2015 AB1, every other time packed); with `packed`, the object named by its
    packed designation; with `bad_date`, the second time 2015-13-45T25:61:61.00Z."""
    records = []
    # A number or a periodic or interstellar comet's number is the record's permanent designation,
    # anything else its provisional one.
    element = record_element(designation)
    own = "<%s>%s</%s>" % (element, packed_designation(designation) if packed else designation, element)
    for k in range(count):
        # 28 days of each month from 2015 March 7 on.
        day = 7 + k
        months = 2 + (day - 1) // 28
        year, month = 2015 + months // 12, 1 + months % 12
        date = "%04d-%02d-%02dT21:04:%02d.12Z" % (year, month, (day - 1) % 28 + 1, k % 60)
        if bad_date and k == 1:
            date = "2015-13-45T25:61:61.00Z"
        ra = (150.6259 + 0.37 * k) % 360
        dec = -7.5042 + 0.05 * (k % 1500)        # stays on the sky for any count
        if malformed:
            records.append("<optical>\n      <permID>%s</permID>\n      <stn>G96</stn>\n      <obsTime>%s</obsTime>\n"
                           "    </optical>" % (designation, date))
            continue
        ra_text = "0x1.8p7" if hexadecimal and k == 0 else "%.4f" % ra
        dec_text = "-0x1.4p3xyz" if hexadecimal and k == 1 else "%.4f" % dec
        records.append(observation_record(own, date, ra_text, dec_text))
        for j in range(others):
            n = k * others + j
            other = "<provID>2015 AB1</provID>" if n % 7 == 6 else "<permID>%d</permID>" % (1000000 + n)
            if n % 7 == 6 and n % 2:
                other = "<provID>K15A01B</provID>"
            records.append(observation_record(other, date, "%.4f" % ((ra + 1) % 360), "%.4f" % (dec / 2)))
    return records


def observation_answer(designation, count, malformed=False, hexadecimal=False, others=0, packed=False,
                       bad_date=False):
    xml = ('<?xml version="1.0" encoding="UTF-8"?>\n<ades version="2022">\n  <obsBlock>\n    <obsData>\n    '
           + "\n    ".join(observation_records(designation, count, malformed, hexadecimal, others, packed, bad_date))
           + "\n    </obsData>\n  </obsBlock>\n</ades>\n")
    return json.dumps([{"designation": designation, "XML": xml}])


def sized_observation_answer(designation, size):
    """An observation answer of exactly `size` bytes: as many observations as fit, then blanks."""
    record = len(json.dumps(observation_record("<permID>%s</permID>" % designation, "2015-03-07T21:04:00.12Z",
                                               "150.6259", "-7.5042"))) + 6
    count = max(1, (size - 200) // record)
    text = observation_answer(designation, count)
    while len(text) > size and count > 1:
        count = max(1, count - 1 - (len(text) - size) // record)
        text = observation_answer(designation, count)
    return text + " " * (size - len(text))


def odd_xml_answer(designation, kind):
    """The observation answer of the object (5 records) made odd in one way, `kind` of ODD_XML."""
    records = observation_records(designation, 5)
    if kind == "unclosed":
        # The second record loses its place and its end tag; the third gets an attribute.
        records[1] = records[1].split("<ra>")[0]
        records[2] = records[2].replace("<optical>", '<optical id="h">')
    elif kind == "attributes":
        records[1] = records[1].replace("<optical>", '<optical id="r2" xmlns="https://www.minorplanetcenter.net/ades">')
        records[2] = records[2].replace("<optical>", '<ades:optical xmlns:ades="urn:ades">').replace(
            "</optical>", "</ades:optical>")
        records[3] = records[3].replace("<optical>", "<x:optical>").replace("</optical>", "</x:optical>")
    elif kind == "comment":
        # The record's own right ascension, 150.6259, written with a character reference and CDATA.
        records[0] = records[0].replace("<ra>150.6259</ra>", "<!-- <ra>99.9</ra> --><ra>&#49;5<![CDATA[0.6]]>259</ra>")
    elif kind == "doubled":
        records[2] = records[2].replace("<ra>", "<ra>10.0</ra><ra>")
    xml = ('<?xml version="1.0" encoding="UTF-8"?>\n%s<ades version="2022">\n  <obsBlock>\n    <obsData>\n    '
           % ('<!DOCTYPE ades [<!ENTITY a "aaaaaaaaaa">]>\n' if kind == "doctype" else "")
           + "\n    ".join(records) + "\n    </obsData>\n  </obsBlock>\n</ades>\n")
    text = json.dumps([{"designation": designation, "XML": xml}])
    if kind == "escaped":
        text = text.replace("<", "\\u003c").replace(">", "\\u003e").replace("&", "\\u0026")
    return text


ODD_XML = ("unclosed", "attributes", "escaped", "comment", "doubled", "doctype")

# The carriage returns of cr-obs, as the XML writes them (character references: a CR written as
# itself is read as a line end by any XML parser).
CR_FORMS = {"cr": "&#13;", "crlf": "&#13;&#10;", "crcr": "&#13;&#13;", "crcomma": "&#13;,"}


def cr_observation_answer(designation, element, form):
    """The object's 5 observations, the second one's `element` holding CR_FORMS[form] after its first
    character."""
    records = observation_records(designation, 5)
    if element == "designation":
        element = record_element(designation)
    start = records[1].index("<%s>" % element) + len(element) + 2
    records[1] = records[1][:start + 1] + CR_FORMS[form] + records[1][start + 1:]
    xml = ('<?xml version="1.0" encoding="UTF-8"?>\n<ades version="2022">\n  <obsBlock>\n    <obsData>\n    '
           + "\n    ".join(records) + "\n    </obsData>\n  </obsBlock>\n</ades>\n")
    return json.dumps([{"designation": designation, "XML": xml}])


def zone_observation_answer(designation):
    """The object's 5 observations, the second one's time 5 h ahead of UT with its offset, the third
    one's without its zone."""
    text = observation_answer(designation, 5)
    return text.replace("2015-03-08T21:04:01.12Z", "2015-03-09T02:04:01.12+05:00").replace(
        "2015-03-09T21:04:02.12Z", "2015-03-09T21:04:02.12")


HOSTILE_OBS = ("surrogate", "deep", "not-json")


def hostile_observation_answer(designation, kind):
    if kind == "deep":
        return "[" * 100000 + "]" * 100000
    text = observation_answer(designation, 5)
    if kind == "surrogate":
        return text.replace("<stn>G96</stn>", "<stn>\\ud800</stn>", 2).replace("<stn>\\ud800</stn>", "<stn>G96</stn>", 1)
    return text[:len(text) // 2]


def empty_observation_answer(count):
    return json.dumps([{"designation": "", "XML": "<ades>" + "<optical/>" * count + "</ades>"}])


ODD_ROWS = {
    "month13": lambda row: row[:5] + "13" + row[7:],
    "year-4000": lambda row: "-4000" + row[4:],
    "hex-ra": lambda row: row[:18] + "0x08 02 24" + row[28:],
    "shifted": lambda row: " " + row,
    "ra-min60": lambda row: row[:18] + "08 60 00.0" + row[28:],
    "dec-min60": lambda row: row[:29] + "+05 60 00" + row[38:],
    "ra-sec60": lambda row: row[:18] + "08 21 60.0" + row[28:],
    "day-feb30": lambda row: row[:5] + "02 30" + row[10:],
    "wide-mag": lambda row: row[:69] + "18.55" + row[74:],
    "cut-after-dec": lambda row: row[:38],
}


# Places at the edge of a carry, each as the page writes it (right ascension h m s.s, declination
# sign d m s): seconds of 59.9 and 59, minutes of 59, 23 59 59.9, and both signs near 0 degrees,
# beside places far from any carry. The "carry-eph" page gives its k-th row the k-th of them.
CARRY_PLACES = [
    ("01 21 59.9", "+25 24 59"), ("23 59 59.9", "-00 00 59"), ("12 59 59.9", "-05 59 59"),
    ("00 00 00.0", "+89 59 59"), ("09 09 59.9", "-00 59 59"), ("23 59 59.9", "+59 59 59"),
    ("05 59 59.9", "-89 59 59"), ("00 59 59.9", "+00 00 00"), ("11 11 11.1", "-00 00 00"),
    ("18 29 59.9", "+09 59 59"), ("03 03 03.0", "-45 00 00"), ("21 59 59.9", "+44 59 59"),
    ("00 00 59.9", "-12 34 59"), ("14 14 59.9", "+00 00 01"), ("07 29 59.9", "-29 59 59"),
    ("22 22 22.2", "+33 33 33"), ("16 59 59.9", "-67 59 59"), ("23 00 00.0", "+90 00 00"),
    ("19 59 59.9", "-90 00 00"), ("10 00 59.9", "+01 01 59"),
]


def ephemeris_row(date, k, other=False, place=None):
    """One row of the page: the object moving steadily, k days after the first (its place starting
    again every 256 days, so that rows of any long page keep their columns); `other`, another
    object's, 10 hours of right ascension away. The columns are those of the service's page as
    astroquery's tests keep it (2P_ephemeris_500-a-t.html): date, h m s, sign d m s, the
    distances, elongation, phase angle, magnitude, motion in "/min and its position angle. `place`,
    when given, is the row's right ascension and declination as the page writes them."""
    ra = 8.0 + 0.05 * (k % 256) + (10 if other else 0)   # hours
    dec = 5.0 + 0.25 * (k % 256)             # degrees
    tenths = int(round(ra * 36000))          # tenths of a second of time
    h, m, s = tenths // 36000, (tenths // 600) % 60, (tenths % 600) / 10
    seconds = int(round(dec * 3600))         # seconds of arc
    d, dm, ds = seconds // 3600, (seconds // 60) % 60, seconds % 60
    ra_text, dec_text = place or ("%02d %02d %04.1f" % (h, m, s), "%s%02d %02d %02d" % ("+", d, dm, ds))
    return ("%04d %02d %02d 000000" % (date.year, date.month, date.day) + " " + ra_text + " " + dec_text
            + "%8.3f%8.3f%7.1f%6.1f%6.1f%8.2f%9.1f" % (1.234, 2.345, 100.0, 10.0, 8.5, 0.12, 100.0))


def ephemeris_page(target, start, number, malformed=False, odd=None, first_day=0, repeat=None, size=None,
                   arrangement=None):
    """The ephemeris service's page as astroquery reads it: a fixed-column table inside <pre>, its
    first line the object's packed designation, one row a day from the start date (`first_day`
    days later), the object moving steadily; with `odd`, the 8th row changed (ODD_ROWS; "all": the
    2nd to 11th each in one way); with `repeat`, that day's row twice; with `size`, as many rows as
    make the page `size` bytes, blank lines after its end making up the rest. `arrangement`:
    "blank-sized" pads the page to `size` bytes with blanks on one line inside the table instead;
    "other" puts a row of another object (2015 AB1, named by its packed designation's line) before
    each of the object's rows; "reverse" lists the rows last day first; "two-tables" adds a second
    table after the first, 20 rows of 2015 AB1; "carry" gives the rows the places of CARRY_PLACES."""
    import datetime
    if malformed:
        return "<html><body><p>%s: no ephemeris.</p></body></html>" % target
    first = datetime.datetime.strptime(start.split()[0], "%Y-%m-%d").date() + datetime.timedelta(days=first_day)
    header = ("Date       UT      R.A. (J2000) Decl.    Delta     r     El.    Ph.   V      Sky Motion\n"
              "            h m s                                                            \"/min    P.A.\n")
    packed = packed_designation(target.strip())
    name = packed + "\n" if packed and " " not in packed else ""
    head, tail = "<html><body><pre>\n" + name + header, "\n</pre></body></html>"
    padding = 0
    if size is not None:
        number = max(1, (size - len(head) - len(tail)) // (len(ephemeris_row(first, 0)) + 1))
        if arrangement == "blank-sized":
            number, padding = number // 2, 1
    rows = []
    for k in range(number):
        place = CARRY_PLACES[k % len(CARRY_PLACES)] if arrangement == "carry" else None
        row = ephemeris_row(first + datetime.timedelta(days=k), k, place=place)
        if odd == "all" and 1 <= k <= len(ODD_ROWS):
            row = list(ODD_ROWS.values())[k - 1](row)
        elif odd == "every":
            row = ODD_ROWS["month13"](row)
        elif odd and odd != "all" and k == 7:
            row = ODD_ROWS[odd](row)
        if arrangement == "other":
            rows += ["K15A01B", ephemeris_row(first + datetime.timedelta(days=k), k, True), name.strip()]
        rows.append(row)
        if repeat is not None and k == repeat:
            rows.append(row)
    if arrangement == "reverse":
        rows.reverse()
    page = head + "\n".join(rows)
    if arrangement == "two-tables":
        page += tail + "<p><pre>\nK15A01B\n" + header + "\n".join(
            ephemeris_row(first + datetime.timedelta(days=k), k, True) for k in range(20))
    if padding:
        page += "\n" + " " * (size - len(page) - len(tail) - 1)
    page += tail
    return page + "\n" * (size - len(page)) if size is not None else page


def processes_holding(password):
    """How many processes hold the password in their argument lists, and for each running query
    script (a process whose arguments name mpc-fetch) its arguments and whether its environment
    holds the password. Linux /proc only; elsewhere nothing is seen."""
    secret = password.encode("utf-8")
    in_arguments = 0
    scripts = []
    for entry in os.listdir("/proc") if os.path.isdir("/proc") else []:
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                arguments = f.read()
        except OSError:
            continue
        if secret and secret in arguments:
            in_arguments += 1
        words = [w.decode("utf-8", "replace") for w in arguments.split(b"\0") if w]
        if words and "python3" in words[0] and any("mpc-fetch" in w for w in words[1:]):
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    environment = f.read()
            except OSError:
                environment = b""
            scripts.append({"arguments": words[1:], "credential_in_environment": bool(secret) and secret in environment})
    return in_arguments, scripts


class StandIn(BaseHTTPRequestHandler):
    server_version = "MPCStandIn/1"

    def log_message(self, *arguments):
        pass

    def mode(self):
        try:
            with open(self.server.mode_file, encoding="utf-8") as f:
                words = f.read().split()
        except OSError:
            words = []
        return words or ["ok"]

    def expected_credential(self):
        """The user and password the orbit searches must send."""
        if self.server.credential_file:
            try:
                with open(self.server.credential_file, "rb") as f:
                    lines = f.read().decode("utf-8").split("\n")
                if len(lines) >= 2:
                    return lines[0], lines[1]
            except (OSError, UnicodeDecodeError):
                pass
        return self.server.user, self.server.password

    def credential(self):
        header = self.headers.get("Authorization", "")
        if not header.startswith("Basic "):
            return "missing", ""
        sent = base64.b64decode(header[6:])
        user = sent.decode("utf-8", "replace").partition(":")[0]
        expected_user, expected_password = self.expected_credential()
        ok = sent == (expected_user + ":" + expected_password).encode("utf-8")
        return ("ok" if ok else "wrong"), user

    def record(self, body):
        url = urlparse(self.path)
        auth, user = self.credential()
        in_arguments, scripts = processes_holding(self.expected_credential()[1])
        entry = {"method": self.command, "path": url.path, "query": parse_qs(url.query), "body": body,
                 "auth": auth, "user": user, "password_in_arguments": in_arguments, "scripts": scripts}
        with self.server.lock, open(self.server.log, "a", encoding="utf-8") as log:
            log.write(json.dumps(entry) + "\n")
        return url, auth

    def answer(self, status, text, content_type="text/plain"):
        data = text.encode("utf-8")
        mode = self.mode()
        if mode[0] in ("padded", "unannounced", "gzip", "redirect", "redirect-self"):
            return self.hostile(mode, status, data, content_type)
        if mode[0] in ("gzip-cut", "gzip-no-trailer", "gzip-bad-length", "gzip-bad-crc", "gzip-sized", "deflate-cut",
                       "raw-deflate-cut"):
            return self.damaged(mode, status, data, content_type)
        charset = "utf-8"
        if mode[0] == "utf16":
            data, charset = codecs.BOM_UTF16_LE + text.encode("utf-16-le"), "utf-16"
        elif mode[0] == "utf16-no-mark":
            data, charset = text.encode("utf-16-le"), "utf-16le"
        elif mode[0] == "latin1":
            data, charset = data[:10] + b"\xe9" + data[10:], "iso-8859-1"
        self.send_response(status)
        self.send_header("Content-Type", content_type + "; charset=" + charset)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if mode[0] == "drip":
            return self.drip(data, float(mode[1]) if len(mode) > 1 else 1.0)
        if mode[0] == "cut":
            self.wfile.write(data[:len(data) // 2])
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return None
        self.wfile.write(data)

    def hostile(self, mode, status, data, content_type):
        """Answers that no real service sends: far too long (announced or not), a gzip bomb, a
        redirect elsewhere. Long bodies are sent in 1 MiB blocks while the client reads them."""
        size = float(mode[1]) if len(mode) > 1 else 0.0
        if mode[0] in ("redirect", "redirect-self"):
            self.send_response(302)
            host = "127.0.0.2" if mode[0] == "redirect" else "127.0.0.1"
            self.send_header("Location", "http://%s:%d%s" % (host, self.server.server_address[1], self.path))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return None
        self.send_response(status)
        self.send_header("Content-Type", content_type + "; charset=utf-8")
        block = b"\n" * (1 << 20)
        try:
            if mode[0] == "padded":
                padding = int(size * 1e6)
                self.send_header("Content-Length", str(len(data) + padding))
                self.end_headers()
                self.wfile.write(data)
                while padding > 0:
                    self.wfile.write(block[:min(padding, len(block))])
                    padding -= len(block)
            elif mode[0] == "unannounced":
                self.send_header("Connection", "close")
                self.end_headers()
                for _ in range(int(size)):
                    self.wfile.write(block)
            else:
                packed = gzip_bomb(data, int(size))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(packed)))
                self.end_headers()
                self.wfile.write(packed)
            self.wfile.flush()
        except OSError:
            pass
        self.close_connection = True
        return None

    def damaged(self, mode, status, data, content_type):
        """The answer packed with gzip (or deflate), whole (gzip-sized) or cut short or damaged: cut to a
        percentage of its packed bytes, without its trailer, or with a wrong length or CRC32 in the trailer. The
        bytes sent are announced, so the transfer itself ends well."""
        wbits = {"deflate-cut": 15, "raw-deflate-cut": -15}.get(mode[0], 31)
        packer = zlib.compressobj(6, zlib.DEFLATED, wbits)
        packed = packer.compress(data) + packer.flush()
        if mode[0] in ("gzip-cut", "deflate-cut", "raw-deflate-cut"):
            packed = packed[:len(packed) * int(mode[1] if len(mode) > 1 else 50) // 100]
        elif mode[0] == "gzip-no-trailer":
            packed = packed[:-8]
        elif mode[0] == "gzip-bad-length":
            packed = packed[:-4] + ((len(data) + 1) & 0xFFFFFFFF).to_bytes(4, "little")
        elif mode[0] == "gzip-bad-crc":
            packed = packed[:-8] + ((zlib.crc32(data) ^ 1) & 0xFFFFFFFF).to_bytes(4, "little") + packed[-4:]
        self.send_response(status)
        self.send_header("Content-Type", content_type + "; charset=utf-8")
        self.send_header("Content-Encoding", "gzip" if wbits == 31 else "deflate")
        self.send_header("Content-Length", str(len(packed)))
        self.end_headers()
        try:
            self.wfile.write(packed)
            self.wfile.flush()
        except OSError:
            pass
        return None

    def drip(self, data, interval):
        """Sends the answer one byte at a time, `interval` seconds apart, until the client goes
        away (or ten minutes pass): no single read ever waits long, the whole answer never comes."""
        end = time.monotonic() + 600
        try:
            for k in range(len(data)):
                if time.monotonic() > end:
                    break
                self.wfile.write(data[k:k + 1])
                self.wfile.flush()
                time.sleep(interval)
        except OSError:
            pass
        self.close_connection = True

    def body(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        return self.rfile.read(length).decode("utf-8", "replace") if length else ""

    def handle_request(self):
        pid = script_of_connection(self.client_address[1])
        if pid:
            peak = peak_kb(pid)
            with self.server.lock:
                self.server.own_scripts.add(pid)
                # Watched from its request on, however soon it ends.
                known = self.server.watched.setdefault(pid, {"pid": pid, "arguments": [], "peak_kb": 0})
                known["peak_kb"] = max(known["peak_kb"], peak or 0)
        body = self.body()
        url, auth = self.record(body)
        mode = self.mode()
        if mode[0] == "silent":
            end = time.monotonic() + 600
            while time.monotonic() < end and self.mode()[0] == "silent":
                time.sleep(0.5)
            self.close_connection = True
            return None
        if mode[0] == "held":
            end = time.monotonic() + 600
            while time.monotonic() < end and self.mode()[0] == "held":
                time.sleep(0.05)
            mode = self.mode()
        page = "<html><head><title>500 Internal Server Error</title></head><body><h1>Server Error</h1></body></html>"
        if mode[0] == "unauthorized":
            return self.answer(401, "Unauthorized")
        if mode[0] == "forbidden":
            return self.answer(403, "Forbidden")
        if mode[0] == "bad-request":
            return self.answer(400, '{"error": "bad request"}', "application/json")
        if mode[0] == "error-page":
            return self.answer(500, page, "text/html")
        if mode[0] == "html-200":
            return self.answer(200, page, "text/html")
        query = parse_qs(url.query)
        if url.path in ("/web_service/search_orbits", "/web_service/search_comet_orbits"):
            if auth != "ok":
                return self.answer(401, "Unauthorized")
            # A number ("433", "1P") comes as "number", a provisional designation ("2015 AB1") as
            # "designation".
            designation = (query.get("number") or query.get("designation") or [""])[0]
            comet = url.path.endswith("comet_orbits")
            text = orbit_answer(designation, comet, mode[0] == "short")
            if mode[0] in ("sized", "gzip-sized"):
                text += "\n" * (int(mode[1]) - len(text))
            line_ends = {"cr-orbit": "\r", "crlf-orbit": "\r\n"}
            if mode[0] in line_ends:
                text = text.replace("\n", line_ends[mode[0]])
            return self.answer(200, text, "application/xml")
        if url.path == "/api/get-obs":
            if mode[0] == "obs-4xx":
                return self.answer(400, '{"error": "unknown designation"}', "application/json")
            if mode[0] == "empty":
                return self.answer(200, "[]", "application/json")
            try:
                designation = json.loads(body)["desigs"][0]
            except (ValueError, LookupError, TypeError):
                return self.answer(400, '{"error": "bad request"}', "application/json")
            if mode[0] in ("sized", "gzip-sized"):
                return self.answer(200, sized_observation_answer(designation, int(mode[1])), "application/json")
            if mode[0] == "odd-xml":
                return self.answer(200, odd_xml_answer(designation, mode[1]), "application/json")
            if mode[0] == "cr-obs":
                return self.answer(200, cr_observation_answer(designation, mode[1], mode[2]), "application/json")
            if mode[0] == "zone-obs":
                return self.answer(200, zone_observation_answer(designation), "application/json")
            if mode[0] == "hostile-obs":
                return self.answer(200, hostile_observation_answer(designation, mode[1]), "application/json")
            if mode[0] == "empty-obs":
                return self.answer(200, empty_observation_answer(int(mode[1])), "application/json")
            count = int(mode[1]) if mode[0] == "many-obs" and len(mode) > 1 else 5
            others = int(mode[1]) // count if mode[0] == "mixed-obs" and len(mode) > 1 else 0
            return self.answer(200, observation_answer(designation, count, mode[0] == "malformed",
                                                       mode[0] == "hex-obs", others, mode[0] == "packed-obs",
                                                       mode[0] == "bad-date-obs"), "application/json")
        if url.path == "/cgi-bin/mpeph2.cgi":
            fields = parse_qs(body)
            target = fields.get("TextArea", [""])[0]
            start = fields.get("d", ["2025-01-01"])[0]
            number = int(mode[1]) if mode[0] == "many-eph" and len(mode) > 1 else int(fields.get("l", ["20"])[0])
            size = int(mode[1]) if mode[0] in ("sized", "gzip-sized", "blank-sized") else None
            arrangements = {"blank-sized": "blank-sized", "other-eph": "other", "reverse-eph": "reverse",
                            "two-tables-eph": "two-tables", "carry-eph": "carry"}
            page = ephemeris_page(target, start, number - (mode[0] == "short-eph"), mode[0] == "malformed",
                                  mode[1] if mode[0] == "odd-eph" else None, -1 if mode[0] == "early-eph" else 0,
                                  5 if mode[0] == "repeat-eph" else None, size, arrangements.get(mode[0]))
            line_ends = {"cr-eph": "\r", "crlf-eph": "\r\n"}
            if mode[0] in line_ends:
                page = page.replace("\n", line_ends[mode[0]])
            return self.answer(200, page, "text/html")
        return self.answer(404, "Not Found")

    do_GET = handle_request
    do_POST = handle_request


def check_elements():
    """True when every object's elements agree with the laws that tie them: the mean motion with
    the semi-major axis (Kepler's third law, n = k a^-3/2 with Gauss's constant k), the mean
    anomaly at the epoch with the perihelion date (M = n (epoch - tp), modulo 360 degrees) and
    the period with the mean motion (360 / n days)."""
    gauss = math.degrees(0.01720209895)
    good = True
    for designation, values in list(MINOR_PLANETS.items()) + list(COMETS.items()):
        a, n = float(values["semimajor_axis"]), float(values["mean_daily_motion"])
        epoch, tp = float(values["epoch_jd"]), float(values["perihelion_date_jd"])
        mean_anomaly, period = float(values["mean_anomaly"]), float(values["period"])
        kepler = gauss / a ** 1.5
        at_epoch = (n * (epoch - tp)) % 360.0
        problems = []
        if abs(n - kepler) > 1e-3 * kepler:
            problems.append("mean motion %.8f, Kepler's law gives %.8f" % (n, kepler))
        if min(abs(at_epoch - mean_anomaly), 360.0 - abs(at_epoch - mean_anomaly)) > 0.01:
            problems.append("mean anomaly %.5f, the perihelion date gives %.5f" % (mean_anomaly, at_epoch))
        if abs(period - 360.0 / n / 365.25) > 0.01:
            problems.append("period %.2f years, the mean motion gives %.4f" % (period, 360.0 / n / 365.25))
        for problem in problems:
            print("%s %s: %s" % (designation, values.get("name", ""), problem), file=sys.stderr)
        good = good and not problems
    return good


def script_processes():
    """Process id and arguments of every running query script (python3 naming mpc-fetch)."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                words = [w.decode("utf-8", "replace") for w in f.read().split(b"\0") if w]
        except OSError:
            continue
        if words and "python3" in words[0] and any("mpc-fetch" in w for w in words[1:]):
            found[int(entry)] = words[1:]
    return found


def script_of_connection(port):
    """The process id of the query script whose socket has this local port on 127.0.0.1, or None."""
    inodes = set()
    try:
        with open("/proc/net/tcp") as f:
            for line in f.readlines()[1:]:
                fields = line.split()
                if len(fields) > 9 and int(fields[1].split(":")[1], 16) == port:
                    inodes.add("socket:[%s]" % fields[9])
    except (OSError, ValueError, IndexError):
        return None
    for pid in script_processes():
        try:
            for fd in os.listdir("/proc/%d/fd" % pid):
                if os.readlink("/proc/%d/fd/%s" % (pid, fd)) in inodes:
                    return pid
        except OSError:
            continue
    return None


def peak_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except (OSError, ValueError, IndexError):
        pass
    return None


def watch_peaks(server, peaks_file):
    """Samples the peak memory of the running query scripts every 20 ms; writes the last sample
    of each one that queried this server once it has ended. FILE.running holds how many that
    queried this server still run (0 once every one has ended and been written)."""
    watched = server.watched
    counted = None
    while True:
        running = script_processes()
        peaks = {pid: peak_kb(pid) for pid in running}
        with server.lock:
            for pid, arguments in running.items():
                if peaks[pid] is not None:
                    known = watched.setdefault(pid, {"pid": pid, "arguments": arguments, "peak_kb": 0})
                    known["arguments"] = arguments
                    known["peak_kb"] = max(known["peak_kb"], peaks[pid])
            for pid in [pid for pid in watched if pid not in running]:
                entry = watched.pop(pid)
                own = pid in server.own_scripts
                server.own_scripts.discard(pid)
                if own:
                    entry["ended"] = time.time()
                    with open(peaks_file, "a", encoding="utf-8") as f:
                        f.write(json.dumps(entry) + "\n")
            alive = len([pid for pid in watched if pid in server.own_scripts])
        if alive != counted:
            with open(peaks_file + ".running.part", "w", encoding="utf-8") as f:
                f.write("%d\n" % alive)
            os.replace(peaks_file + ".running.part", peaks_file + ".running")
            counted = alive
        time.sleep(0.02)


def process_alive(pid):
    """Whether process pid still runs (a zombie that nobody has reaped yet has ended)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rpartition(")")[2].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def watch(server, stop_file, lifetime, owner):
    """Ends the server when the stop file appears, its owner has ended, or the lifetime is over: a
    test that starts the stand-in from Wine cannot signal a Unix process. With an owner there is no
    lifetime, so that a slow run of the owner's tests never outlives its stand-in."""
    end = None if owner else time.monotonic() + lifetime
    while not (stop_file and os.path.exists(stop_file)):
        if (owner and not process_alive(owner)) or (end is not None and time.monotonic() >= end):
            break
        time.sleep(0.2)
    server.shutdown()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    if sys.argv[1:] == ["--check"]:
        return 0 if check_elements() else 1
    parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (default: a free one)")
    parser.add_argument("--port-file", help="the port is written here once the server listens")
    parser.add_argument("--check", action="store_true", help="check the objects' elements against each other")
    parser.add_argument("--log", required=True)
    parser.add_argument("--mode-file", required=True)
    parser.add_argument("--stop-file", help="the server ends once this file exists")
    parser.add_argument("--lifetime", type=float, default=900, help="seconds after which the server ends")
    parser.add_argument("--owner", type=int, help="the server ends once this process has ended (no lifetime then)")
    parser.add_argument("--peaks", help="the peak memory of each query script is written here once it ended")
    parser.add_argument("--credential-file", help="the credential to check, while this file is there: user and "
                                                  "password on two lines of UTF-8")
    arguments = parser.parse_args()
    try:
        server = ThreadingHTTPServer(("127.0.0.1", arguments.port), StandIn)
    except OSError as error:
        print("mpc_standin: cannot listen on 127.0.0.1:%d: %s" % (arguments.port, error.strerror), file=sys.stderr)
        return 1
    server.log, server.mode_file = arguments.log, arguments.mode_file
    server.user = os.environ.get("MPC_STANDIN_USER") or "rvt_qe"
    server.password = os.environ.get("MPC_STANDIN_PASSWORD") or "tql##kz"
    server.credential_file = arguments.credential_file
    server.lock = threading.Lock()
    server.own_scripts = set()
    server.watched = {}
    if arguments.port_file:
        temporary = arguments.port_file + ".part"
        with open(temporary, "w", encoding="utf-8") as f:
            f.write(str(server.server_address[1]))
        os.replace(temporary, arguments.port_file)
    print("mpc_standin: serving on http://127.0.0.1:%d" % server.server_address[1], flush=True)
    threading.Thread(target=watch, args=(server, arguments.stop_file, arguments.lifetime, arguments.owner),
                     daemon=True).start()
    if arguments.peaks:
        threading.Thread(target=watch_peaks, args=(server, arguments.peaks), daemon=True).start()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()
    # The port file goes last: a test that stopped the stand-in waits for it to go before it
    # starts another one, whose files share the names of this one's.
    if arguments.port_file:
        try:
            os.remove(arguments.port_file)
        except OSError:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
