#!/usr/bin/env python3
"""Draws the star charts of Caelvex from the star catalogue and the constellation figures.

    python3 tools/gen_sky_charts.py [--check] [--data STAR_DATA_DIR]

Writes caelvex/resources/bitmaps/bitmap140.bmp (the Ecliptic View's chart), bitmap141.bmp to
bitmap152.bmp (the monthly charts of the Ecliptic - Equator View, January to December) and
bitmap1140.bmp to bitmap1152.bmp (the Ecliptic View's chart and the monthly charts at twice the
size), and
caelvex/main/sky/EclipticChartNames.cpp, the names of bitmap 140 with their places. With
--check nothing is written: the pictures are drawn in memory and compared byte for byte with the
committed files (exit status 0 when every file is identical, 1 when one differs or is missing,
77 when the star data is not there).

STAR_DATA_DIR holds bright-stars.tsv (Yale Bright Star Catalogue, 5th revised edition, Hoffleit &
Warren 1991, down to V 5.5) and constellation-lines.tsv (stick figures as pairs of catalogue
numbers, (c) Marc van der Sluys, CC BY-SA 4.0). Default: the directory named by the environment
variable CAELVEX_STAR_DATA, else ../shared/data/stars beside the repository.

Every chart is drawn for the equinox of 2025.0: the catalogue's J2000.0 positions are precessed
(IAU 1976 precession angles) and the ecliptic is that of 2025.0 (mean obliquity), so that the
apparent places of date that the program marks on the charts fall on their stars nowadays.

Bitmap 140, 750 x 250 pixels, 24 bits per pixel (bitmap 1140 the same at twice the size, 1500 x
500, 8 bits per pixel, for screens scaled above 100%), without the names of its stars and constellations
(EclipticChartNames.cpp lists them, where they belong, for the view to write): right ascension
from 24 h at the left to 0 h at
the right and declination about +40 to -40 degrees, framed from x = 74 to 722 and y = 14 to 206.
A point of right ascension alpha and declination delta (degrees) is drawn at the pixel
(trunc((360 - alpha) / 360 * 646 + 70) + 5, trunc(106 - 56.5 * delta / 23.45) + 5): the centre of
the mark that the Ecliptic View draws for a body at that place. The celestial equator is red on
row 110, the ecliptic blue; grid lines every hour and every 10 degrees; axis marks 24, 18, 12, 6,
0 h and +20, 0, -20 degrees.

Bitmaps 141 to 152, 525 x 525 pixels, 8 bits per pixel with a palette (August, 148, 24 bits per
pixel): the sky around the north celestial pole on a black round field, as it stands at 21 h local
mean time in the middle of the month (the 15th, at Greenwich: the right ascension on the meridian
is the mean sidereal time of that instant). The pole is at the centre (262, 262); a point of
declination delta lies 1.9 * (90 - delta) pixels from it, the meridian's right ascension straight
below it and right ascension increasing clockwise (east on the left, north at the top). The field
reaches declination -41.5; hour circles every 3 hours, the celestial equator orange and the
ecliptic yellow. Bitmaps 1141 to 1152 are the same charts drawn at twice the size (1050 x 1050,
8 bits per pixel), for screens scaled above 100%.

Only the standard library is used, and the text is drawn with the 5 x 7 font below, so the output
is the same on every machine.
"""
import csv
import math
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "caelvex", "resources", "bitmaps")
NAMES = os.path.join(ROOT, "caelvex", "main", "sky", "EclipticChartNames.cpp")

EPOCH = 2025.0
MONTHS = ["JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
          "OCTOBER", "NOVEMBER", "DECEMBER"]

CONSTELLATION_NAMES = {
    "And": "ANDROMEDA", "Ant": "ANTLIA", "Aps": "APUS", "Aql": "AQUILA", "Aqr": "AQUARIUS",
    "Ara": "ARA", "Ari": "ARIES", "Aur": "AURIGA", "Boo": "BOOTES", "CMa": "CANIS MAJOR",
    "CMi": "CANIS MINOR", "CVn": "CANES VENATICI", "Cae": "CAELUM", "Cam": "CAMELOPARDALIS",
    "Cap": "CAPRICORNUS", "Car": "CARINA", "Cas": "CASSIOPEIA", "Cen": "CENTAURUS", "Cep": "CEPHEUS",
    "Cet": "CETUS", "Cha": "CHAMAELEON", "Cir": "CIRCINUS", "Cnc": "CANCER", "Col": "COLUMBA",
    "Com": "COMA BERENICES", "CrA": "CORONA AUSTRALIS", "CrB": "CORONA BOREALIS", "Crt": "CRATER",
    "Cru": "CRUX", "Crv": "CORVUS", "Cyg": "CYGNUS", "Del": "DELPHINUS", "Dor": "DORADO",
    "Dra": "DRACO", "Equ": "EQUULEUS", "Eri": "ERIDANUS", "For": "FORNAX", "Gem": "GEMINI",
    "Gru": "GRUS", "Her": "HERCULES", "Hor": "HOROLOGIUM", "Hya": "HYDRA", "Hyi": "HYDRUS",
    "Ind": "INDUS", "LMi": "LEO MINOR", "Lac": "LACERTA", "Leo": "LEO", "Lep": "LEPUS",
    "Lib": "LIBRA", "Lup": "LUPUS", "Lyn": "LYNX", "Lyr": "LYRA", "Men": "MENSA",
    "Mic": "MICROSCOPIUM", "Mon": "MONOCEROS", "Mus": "MUSCA", "Nor": "NORMA", "Oct": "OCTANS",
    "Oph": "OPHIUCHUS", "Ori": "ORION", "Pav": "PAVO", "Peg": "PEGASUS", "Per": "PERSEUS",
    "Phe": "PHOENIX", "Pic": "PICTOR", "PsA": "PISCIS AUSTRINUS", "Psc": "PISCES", "Pup": "PUPPIS",
    "Pyx": "PYXIS", "Ret": "RETICULUM", "Scl": "SCULPTOR", "Sco": "SCORPIUS", "Sct": "SCUTUM",
    "Ser": "SERPENS", "Sex": "SEXTANS", "Sge": "SAGITTA", "Sgr": "SAGITTARIUS", "Tau": "TAURUS",
    "Tel": "TELESCOPIUM", "TrA": "TRIANGULUM AUSTRALE", "Tri": "TRIANGULUM", "Tuc": "TUCANA",
    "UMa": "URSA MAJOR", "UMi": "URSA MINOR", "Vel": "VELA", "Vir": "VIRGO", "Vol": "VOLANS",
    "Vul": "VULPECULA",
}

# 5 x 7 font: seven rows of five bits per glyph (letters with descenders are drawn within the 7 rows).
FONT = {
    " ": "00000 00000 00000 00000 00000 00000 00000",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "a": "00000 00000 01110 00001 01111 10001 01111", "b": "10000 10000 10110 11001 10001 10001 11110",
    "c": "00000 00000 01110 10000 10000 10001 01110", "d": "00001 00001 01101 10011 10001 10001 01111",
    "e": "00000 00000 01110 10001 11111 10000 01110", "f": "00110 01001 01000 11100 01000 01000 01000",
    "g": "00000 01111 10001 10001 01111 00001 01110", "h": "10000 10000 10110 11001 10001 10001 10001",
    "i": "00100 00000 01100 00100 00100 00100 01110", "j": "00010 00000 00110 00010 00010 10010 01100",
    "k": "10000 10000 10010 10100 11000 10100 10010", "l": "01100 00100 00100 00100 00100 00100 01110",
    "m": "00000 00000 11010 10101 10101 10001 10001", "n": "00000 00000 10110 11001 10001 10001 10001",
    "o": "00000 00000 01110 10001 10001 10001 01110", "p": "00000 00000 11110 10001 11110 10000 10000",
    "q": "00000 00000 01101 10011 01111 00001 00001", "r": "00000 00000 10110 11001 10000 10000 10000",
    "s": "00000 00000 01110 10000 01110 00001 11110", "t": "01000 01000 11100 01000 01000 01001 00110",
    "u": "00000 00000 10001 10001 10001 10011 01101", "v": "00000 00000 10001 10001 10001 01010 00100",
    "w": "00000 00000 10001 10001 10101 10101 01010", "x": "00000 00000 10001 01010 00100 01010 10001",
    "y": "00000 00000 10001 10001 01111 00001 01110", "z": "00000 00000 11111 00010 00100 01000 11111",
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11111 00010 00100 00010 00001 10001 01110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "-": "00000 00000 00000 11111 00000 00000 00000", "+": "00000 00100 00100 11111 00100 00100 00000",
    ".": "00000 00000 00000 00000 00000 01100 01100", ",": "00000 00000 00000 00000 01100 00100 01000",
    "'": "01100 00100 01000 00000 00000 00000 00000", "(": "00010 00100 01000 01000 01000 00100 00010",
    ")": "01000 00100 00010 00010 00010 00100 01000", "/": "00000 00001 00010 00100 01000 10000 00000",
    ":": "00000 01100 01100 00000 01100 01100 00000",
}
GLYPH_ADVANCE = 6
GLYPH_HEIGHT = 7


# ---- data -------------------------------------------------------------------------------------

def read_tsv(path):
    with open(path, encoding="utf-8") as f:
        lines = [line for line in f if not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t"))


class Star:
    def __init__(self, hr, name, ra, dec, vmag):
        self.hr, self.name, self.ra, self.dec, self.vmag = hr, name, ra, dec, vmag


def precess(ra_deg, dec_deg, epoch):
    """J2000.0 -> mean equator and equinox of `epoch` (a year), IAU 1976 angles. Degrees."""
    t = (epoch - 2000.0) / 100.0
    arcsec = math.pi / (180.0 * 3600.0)
    zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t ** 3) * arcsec
    z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t ** 3) * arcsec
    theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t ** 3) * arcsec
    a0, d0 = math.radians(ra_deg), math.radians(dec_deg)
    a = math.cos(d0) * math.sin(a0 + zeta)
    b = math.cos(theta) * math.cos(d0) * math.cos(a0 + zeta) - math.sin(theta) * math.sin(d0)
    c = math.sin(theta) * math.cos(d0) * math.cos(a0 + zeta) + math.cos(theta) * math.sin(d0)
    ra = (math.degrees(math.atan2(a, b) + z)) % 360.0
    return ra, math.degrees(math.asin(c))


def mean_obliquity(epoch):
    t = (epoch - 2000.0) / 100.0
    return (84381.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t ** 3) / 3600.0


def ecliptic_point(longitude_deg, epoch):
    """Right ascension and declination (degrees) of a point of the ecliptic of `epoch`."""
    eps = math.radians(mean_obliquity(epoch))
    lam = math.radians(longitude_deg)
    ra = math.degrees(math.atan2(math.sin(lam) * math.cos(eps), math.cos(lam))) % 360.0
    return ra, math.degrees(math.asin(math.sin(eps) * math.sin(lam)))


def load_sky(data_dir):
    stars = {}
    for r in read_tsv(os.path.join(data_dir, "bright-stars.tsv")):
        ra, dec = precess(float(r["ra_h"]) * 15.0, float(r["dec_deg"]), EPOCH)
        stars[int(r["hr"])] = Star(int(r["hr"]), r["name"], ra, dec, float(r["vmag"]))
    figures = {}  # (constellation, part) -> [(hr1, hr2)]
    for r in read_tsv(os.path.join(data_dir, "constellation-lines.tsv")):
        figures.setdefault((r["con"], r["part"]), []).append((int(r["hr1"]), int(r["hr2"])))
    return stars, figures


# ---- drawing ----------------------------------------------------------------------------------

class Canvas:
    """An RGB picture with a clip rectangle; colours are 0xRRGGBB integers."""

    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]
        self.clip = None  # function (x, y) -> bool

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h and (self.clip is None or self.clip(x, y)):
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def fill_rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def rect(self, x0, y0, x1, y1, c):
        self.line(x0, y0, x1, y0, c)
        self.line(x0, y1, x1, y1, c)
        self.line(x0, y0, x0, y1, c)
        self.line(x1, y0, x1, y1, c)

    def line(self, x0, y0, x1, y1, c):
        """Bresenham line between integer end points, both ends included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polyline(self, points, c, max_step):
        """Joins consecutive points, leaving out any jump longer than max_step pixels."""
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if abs(x1 - x0) <= max_step and abs(y1 - y0) <= max_step:
                self.line(x0, y0, x1, y1, c)

    def disc(self, cx, cy, r, c):
        n = int(r)
        for dy in range(-n, n + 1):
            for dx in range(-n, n + 1):
                if dx * dx + dy * dy <= r * r:
                    self.set(cx + dx, cy + dy, c)

    def text(self, x, y, s, c):
        for ch in s:
            rows = FONT.get(ch, FONT[" "]).split()
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == "1":
                        self.set(x + rx, y + ry, c)
            x += GLYPH_ADVANCE


class ZoomedCanvas:
    """A picture drawn at once at its own size (what the chart's placing of names reads back) and
    at k times the size: every end point, centre and radius k times as far, every line and
    letter stroke k pixels thick, the clip tested where the pixel lies at the picture's own size."""

    def __init__(self, w, h, fill, k):
        self.base = Canvas(w, h, fill)
        self.big = Canvas(w * k, h * k, fill)
        self.k = k
        self.w, self.h, self.px = w, h, self.base.px
        self.clip = None

    def _shown(self, bx, by):
        k = self.k
        return self.clip is None or self.clip((bx + 0.5) / k - 0.5, (by + 0.5) / k - 0.5)

    def _block(self, bx, by, c):
        """A k x k square of the big picture from its top-left pixel."""
        for y in range(by, by + self.k):
            for x in range(bx, bx + self.k):
                if 0 <= x < self.big.w and 0 <= y < self.big.h and self._shown(x, y):
                    self.big.px[y][x] = c

    def set(self, x, y, c):
        self.base.clip = self.clip
        self.base.set(x, y, c)
        if self.clip is None or self.clip(x, y):
            self._block(x * self.k, y * self.k, c)

    def get(self, x, y):
        return self.base.get(x, y)

    def fill_rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def rect(self, x0, y0, x1, y1, c):
        Canvas.rect(self, x0, y0, x1, y1, c)

    def line(self, x0, y0, x1, y1, c):
        self.base.clip = self.clip
        self.base.line(x0, y0, x1, y1, c)
        k = self.k
        big = Canvas.__new__(Canvas)  # the Bresenham walk of the big picture, each step a k x k square
        points = []
        big.set = lambda x, y, _: points.append((x, y))
        Canvas.line(big, x0 * k, y0 * k, x1 * k, y1 * k, c)
        for x, y in points:
            self._block(x, y, c)

    def polyline(self, points, c, max_step):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if abs(x1 - x0) <= max_step and abs(y1 - y0) <= max_step:
                self.line(x0, y0, x1, y1, c)

    def disc(self, cx, cy, r, c):
        self.base.clip = self.clip
        self.base.disc(cx, cy, r, c)
        k = self.k
        # The disc's centre is the middle of its centre pixel; its radius k times as long.
        mx, my, rk = cx * k + (k - 1) / 2.0, cy * k + (k - 1) / 2.0, (r + 0.5) * k - 0.5
        for y in range(int(my - rk) - 1, int(my + rk) + 2):
            for x in range(int(mx - rk) - 1, int(mx + rk) + 2):
                if (x - mx) ** 2 + (y - my) ** 2 <= rk * rk and 0 <= x < self.big.w and 0 <= y < self.big.h \
                        and self._shown(x, y):
                    self.big.px[y][x] = c

    def text(self, x, y, s, c):
        self.base.clip = self.clip
        self.base.text(x, y, s, c)
        for ch in s:
            rows = FONT.get(ch, FONT[" "]).split()
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == "1" and (self.clip is None or self.clip(x + rx, y + ry)):
                        self._block((x + rx) * self.k, (y + ry) * self.k, c)
            x += GLYPH_ADVANCE


def lines_of(cv, colours):
    """The pixels of the canvas drawn in one of the colours."""
    return [(x, y) for y in range(cv.h) for x in range(cv.w) if cv.px[y][x] in colours]


def text_width(s):
    return len(s) * GLYPH_ADVANCE - 1


def round_half_up(v):
    return int(math.floor(v + 0.5))


class Labels:
    """Places texts where they overlap no other text and no reserved pixel."""

    def __init__(self, bounds, w, h, side_gap=0):
        self.bounds = bounds  # (x0, y0, x1, y1) that a text must lie in
        self.side_gap = side_gap  # blank columns kept beside a text, besides the one of the box
        self.taken = [bytearray(w) for _ in range(h)]  # 1: no text here; 2: a faint star, avoided if possible
        self.placed = []  # (x, y, text, colour)

    def reserve(self, x0, y0, x1, y1, faint=False):
        for y in range(max(y0, 0), min(y1, len(self.taken) - 1) + 1):
            row = self.taken[y]
            for x in range(max(x0, 0), min(x1, len(row) - 1) + 1):
                if row[x] == 0 or not faint:
                    row[x] = 2 if faint else 1

    def free(self, box, avoid_faint):
        bx0, by0, bx1, by1 = self.bounds
        if box[0] < bx0 or box[1] < by0 or box[2] > bx1 or box[3] > by1:
            return False
        for y in range(box[1], box[3] + 1):
            row = self.taken[y]
            for x in range(box[0], box[2] + 1):
                if row[x] == 1 or (avoid_faint and row[x] == 2):
                    return False
        return True

    def place(self, text, colour, candidates, star=None):
        """Puts the text at the first candidate top-left corner that is free, clear of the faint
        stars if possible; False if no candidate is free. star: (x, y, radius, magnitude) of the star the text
        names, kept with it."""
        w = text_width(text)
        g = self.side_gap
        # With a gap beside the texts, where every candidate is taken: the same candidates moved a
        # few pixels.
        # A star's name stays beside its star: moved a few pixels at most.
        if star:
            nudged = [(x + dx, y + dy) for dy in (0, -3, 3) for dx in (-3, 3, -6, 6) for x, y in candidates] if g else []
        else:
            nudged = [(x + dx, y + dy) for dy in (0, -3, 3, -6, 6, -9, 9, -12, 12)
                      for dx in (-3, 3, -6, 6, -9, 9, -12, 12, -18, 18, -24, 24) for x, y in candidates] if g else []
        for spots in (candidates, nudged):
            for avoid_faint in (True, False):
                for x, y in spots:
                    box = (x - 1 - g, y - 1, x + w + g, y + GLYPH_HEIGHT)
                    if self.free(box, avoid_faint):
                        self.reserve(*box)
                        self.placed.append((x, y, text, colour, star))
                        return True
        return False

    def reserve_line(self, points):
        """Keeps texts off a line of pixels."""
        for x, y in points:
            self.reserve(x, y, x, y)

    def draw(self, canvas):
        for x, y, text, colour, _ in self.placed:
            canvas.text(x, y, text, colour)


def beside(x, y, r, text, diagonal=False):
    """Candidate corners for a star's name: right of the dot, left, above, below (and, with
    diagonal, at the four corners around it)."""
    w = text_width(text)
    out = []
    for gap in (int(r) + 2, int(r) + 5, int(r) + 9):
        out += [(x + gap, y - 3), (x - gap - w, y - 3), (x - w // 2, y - gap - GLYPH_HEIGHT),
                (x - w // 2, y + gap), (x + gap, y - 9), (x + gap, y + 3), (x - gap - w, y - 9),
                (x - gap - w, y + 3)]
    if diagonal:
        for gap in (int(r) + 2, int(r) + 5):
            out += [(x + gap, y - gap - GLYPH_HEIGHT), (x - gap - w, y - gap - GLYPH_HEIGHT), (x + gap, y + gap),
                    (x - gap - w, y + gap), (x - w, y - gap - GLYPH_HEIGHT), (x, y - gap - GLYPH_HEIGHT),
                    (x - w, y + gap), (x, y + gap)]
    return out


def around(x, y, text):
    """Candidate corners for a text centred on (x, y), then moved by growing steps."""
    w = text_width(text)
    x0, y0 = x - w // 2, y - GLYPH_HEIGHT // 2
    out = [(x0, y0)]
    for step in (4, 8, 12, 16, 20, 24, 30):
        out += [(x0, y0 - step), (x0, y0 + step), (x0 - 2 * step, y0), (x0 + 2 * step, y0),
                (x0 - 2 * step, y0 - step), (x0 + 2 * step, y0 + step)]
    return out


def constellation_groups(figures, stars):
    """(name, [stars]) of every figure, in a fixed order."""
    out = []
    for key in sorted(figures):
        con = key[0]
        members = []
        for hr1, hr2 in figures[key]:
            for hr in (hr1, hr2):
                if stars[hr] not in members:
                    members.append(stars[hr])
        out.append((CONSTELLATION_NAMES[con], members))
    return out


# ---- bitmap 140: the band along the ecliptic ---------------------------------------------------

C140 = {
    "margin": 0xFFFFFF, "field": 0xFFFFFF, "frame": 0x505050, "grid": 0xDCDCE6, "tick": 0x505050,
    "axis_text": 0x303030, "figure": 0xA0AAC8, "equator": 0xFF0000, "ecliptic": 0x0000FF,
    "star": 0x000000, "star_faint": 0x606060, "star_name": 0x203C78, "constellation": 0x8C5A28,
}
FRAME = (74, 14, 722, 206)


def x140(ra_deg):
    return int((360 - ra_deg) / 360 * 646 + 70) + 5


def y140(dec_deg):
    return int(106 - 56.5 * dec_deg / 23.45) + 5


def star_radius_140(v):
    if v <= 1.0:
        return 2.6
    if v <= 2.0:
        return 2.2
    if v <= 3.0:
        return 1.5
    if v <= 4.0:
        return 1.0
    return 0.0


def chart_140(stars, figures, k=1):
    """The Ecliptic View's chart; k = 2 also draws it at twice the size (the canvas's big picture)."""
    cv = Canvas(750, 250, C140["margin"]) if k == 1 else ZoomedCanvas(750, 250, C140["margin"], k)
    x0, y0, x1, y1 = FRAME
    cv.fill_rect(x0, y0, x1, y1, C140["field"])
    inside = lambda x, y: x0 < x < x1 and y0 < y < y1
    # Names on one row keep at least four columns apart, so that two never read as one word (the
    # view moves a name that comes within three of another).
    labels = Labels((x0 + 1, y0 + 1, x1 - 1, y1 - 1), 750, 250, side_gap=1)
    # The season labels that the view writes along the bottom of the chart.
    for sx in (545, 381, 57, 703, 220):
        labels.reserve(sx - 4, 185, sx + 52, 205)

    # Grid: every hour of right ascension, every 10 degrees of declination.
    cv.clip = inside
    for hour in range(25):
        x = x140(hour * 15.0) if hour < 24 else x140(360.0)
        cv.line(x, y0, x, y1, C140["grid"])
    for dec in (-40, -30, -20, -10, 10, 20, 30, 40):
        cv.line(x0, y140(dec), x1, y140(dec), C140["grid"])

    # Constellation figures; a segment across 0 h is drawn on both edges.
    for key in sorted(figures):
        for hr1, hr2 in figures[key]:
            a, b = stars[hr1], stars[hr2]
            ra2 = b.ra
            if ra2 - a.ra > 180:
                ra2 -= 360
            elif a.ra - ra2 > 180:
                ra2 += 360
            p = (x140(a.ra), y140(a.dec))
            q = (int((360 - ra2) / 360 * 646 + 70) + 5, y140(b.dec))
            cv.line(p[0], p[1], q[0], q[1], C140["figure"])
            if q[0] < x0 or q[0] > x1:
                shift = 646 if q[0] < x0 else -646
                cv.line(p[0] + shift, p[1], q[0] + shift, q[1], C140["figure"])

    # The equator on row 110 and the ecliptic.
    cv.line(x0 + 1, 110, x1 - 1, 110, C140["equator"])
    path = [ecliptic_point(k / 4.0, EPOCH) for k in range(0, 1441)]
    cv.polyline([(x140(ra), y140(dec)) for ra, dec in path], C140["ecliptic"], 40)
    cv.clip = None
    labels.reserve_line(lines_of(cv, (C140["equator"], C140["ecliptic"])))

    # Names: the two great circles, the constellations, the bright stars.
    in_band = [s for s in stars.values() if -39.5 < s.dec < 39.5 and s.vmag <= 5.0]
    for s in in_band:
        r = star_radius_140(s.vmag)
        x, y = x140(s.ra), y140(s.dec)
        labels.reserve(x - int(r), y - int(r), x + int(r), y + int(r), faint=r < 1.5)
    named = [s for s in sorted(in_band, key=lambda s: (s.vmag, s.hr)) if s.name and s.vmag <= 2.6]
    for s in named:
        if s.vmag <= 1.5:
            labels.place(s.name, C140["star_name"],
                         beside(x140(s.ra), y140(s.dec), star_radius_140(s.vmag), s.name, diagonal=True),
                         (x140(s.ra), y140(s.dec), star_radius_140(s.vmag), s.vmag))
    labels.place("Equator", C140["equator"],
                 [(x140(ra), y) for ra in range(352, 0, -8) for y in (101, 113)])
    spots = []
    for lon in (260, 250, 270, 240, 280, 80, 100, 70, 110, 60, 120):
        ra, dec = ecliptic_point(float(lon), EPOCH)
        spots += [(x140(ra) - 24, y140(dec) + (4 if lon > 180 else -11)),
                  (x140(ra) - 24, y140(dec) + (-11 if lon > 180 else 4))]
    labels.place("Ecliptic", C140["ecliptic"], spots)
    # The constellations before the fainter stars: in a crowded part of the band a constellation's
    # name is worth more than a second-magnitude star's.
    for name, members in constellation_groups(figures, stars):
        ref = members[0].ra
        xs = []
        for s in members:
            ra = s.ra
            if ra - ref > 180:
                ra -= 360
            elif ref - ra > 180:
                ra += 360
            xs.append((360 - ra) / 360 * 646 + 75)
        cx = sum(xs) / len(xs)
        cy = sum(106 - 56.5 * s.dec / 23.45 + 5 for s in members) / len(members)
        if cx < x0:
            cx += 646
        elif cx > x1:
            cx -= 646
        if y0 + 4 < cy < y1 - 4:
            labels.place(name, C140["constellation"], around(round_half_up(cx), round_half_up(cy), name))
    for s in named:
        if s.vmag > 1.5:
            labels.place(s.name, C140["star_name"],
                         beside(x140(s.ra), y140(s.dec), star_radius_140(s.vmag), s.name, diagonal=True),
                         (x140(s.ra), y140(s.dec), star_radius_140(s.vmag), s.vmag))
    # The names are not printed into the picture: the view writes them, each moved off the
    # bodies' discs and names it draws.
    cv.names = labels.placed

    # Stars last, so that nothing covers them.
    cv.clip = inside
    for s in sorted(in_band, key=lambda s: (-s.vmag, s.hr)):
        x, y = x140(s.ra), y140(s.dec)
        r = star_radius_140(s.vmag)
        cv.disc(x, y, r, C140["star"] if s.vmag <= 4.0 else C140["star_faint"])
    cv.clip = None

    # Frame, ticks and axis marks.
    cv.rect(x0, y0, x1, y1, C140["frame"])
    for hour in range(25):
        x = x140(hour * 15.0) if hour < 24 else x140(360.0)
        size = 4 if hour % 6 == 0 else 2
        cv.line(x, y1, x, y1 + size, C140["tick"])
        cv.line(x, y0, x, y0 - size, C140["tick"])
    for dec in (-40, -30, -20, -10, 0, 10, 20, 30, 40):
        y = 110 if dec == 0 else y140(dec)
        size = 4 if dec % 20 == 0 else 2
        cv.line(x0 - size, y, x0, y, C140["tick"])
        cv.line(x1, y, x1 + size, y, C140["tick"])
    for hour in (24, 18, 12, 6, 0):
        text = "%dh" % hour
        x = x140(hour * 15.0)
        cv.text(x - text_width(text) // 2, y1 + 7, text, C140["axis_text"])
    for dec in (20, 0, -20):
        text = "%+d" % dec if dec else "0"
        y = 110 if dec == 0 else y140(dec)
        cv.text(x0 - 6 - text_width(text), y - 3, text, C140["axis_text"])
        cv.text(x1 + 7, y - 3, text, C140["axis_text"])
    caption = "Right ascension, equinox 2025.0"
    cv.text(398 - text_width(caption) // 2, y1 + 20, caption, C140["axis_text"])
    return cv


# ---- bitmaps 141 to 152: the monthly charts around the pole -----------------------------------

C_MONTH = {
    "corner": 0x303038, "field": 0x000000, "rim": 0x606070, "hour": 0x3C3C64, "hour_text": 0x9696B4,
    "figure": 0x3C5A96, "equator": 0xFF8C00, "ecliptic": 0xFFE600, "star": 0xFFFFFF,
    "star_faint": 0xAAAAAA, "star_name": 0xE6D28C, "constellation": 0x82A0DC, "caption": 0xC8C8C8,
}
CENTRE = 262
SCALE = 1.9          # pixels per degree from the pole
FIELD_RADIUS = 250   # the round field reaches declination 90 - 250 / 1.9 = -41.6


def mean_sidereal_hours(jd):
    """Greenwich mean sidereal time in hours for a UT Julian day (IAU 1982)."""
    t = (jd - 2451545.0) / 36525.0
    deg = 280.46061837 + 360.98564736629 * (jd - 2451545.0) + 0.000387933 * t * t - t ** 3 / 38710000.0
    return (deg % 360.0) / 15.0


def julian_day(year, month, day):
    if month <= 2:
        year, month = year - 1, month + 12
    a = year // 100
    b = 2 - a + a // 4
    return int(365.25 * (year + 4716)) + int(30.6001 * (month + 1)) + day + b - 1524.5


def meridian_hours(month):
    """Right ascension on the meridian at 21 h UT on the 15th of the month, in the chart's year."""
    return mean_sidereal_hours(julian_day(int(EPOCH), month, 15) + 21.0 / 24.0)


def polar(ra_deg, dec_deg, meridian):
    a = math.radians(ra_deg - meridian * 15.0)
    r = SCALE * (90.0 - dec_deg)
    return CENTRE - r * math.sin(a), CENTRE + r * math.cos(a)


def polar_px(ra_deg, dec_deg, meridian):
    x, y = polar(ra_deg, dec_deg, meridian)
    return round_half_up(x), round_half_up(y)


def star_radius_month(v):
    if v <= 0.5:
        return 3.2
    if v <= 1.5:
        return 2.6
    if v <= 2.5:
        return 2.0
    if v <= 3.5:
        return 1.5
    if v <= 4.5:
        return 1.0
    return 0.0


def chart_month(month, stars, figures, k=1):
    """The month's chart; k = 2 also draws it at twice the size (the canvas's big picture)."""
    meridian = meridian_hours(month)
    cv = Canvas(525, 525, C_MONTH["corner"]) if k == 1 else ZoomedCanvas(525, 525, C_MONTH["corner"], k)
    cv.disc(CENTRE, CENTRE, FIELD_RADIUS + 2, C_MONTH["rim"])
    cv.disc(CENTRE, CENTRE, FIELD_RADIUS, C_MONTH["field"])
    in_field = lambda x, y: (x - CENTRE) ** 2 + (y - CENTRE) ** 2 <= (FIELD_RADIUS - 1) ** 2
    limit = 90.0 - FIELD_RADIUS / SCALE
    labels = Labels((0, 0, 524, 524), 525, 525)
    cv.clip = in_field

    # Hour circles every 3 hours, numbered near the rim.
    for hour in range(0, 24, 3):
        x_in, y_in = polar_px(hour * 15.0, 84.0, meridian)
        x_out, y_out = polar_px(hour * 15.0, limit + 1.0, meridian)
        cv.line(x_in, y_in, x_out, y_out, C_MONTH["hour"])

    for key in sorted(figures):
        for hr1, hr2 in figures[key]:
            a, b = stars[hr1], stars[hr2]
            if a.dec < limit - 20 and b.dec < limit - 20:
                continue
            p, q = polar_px(a.ra, a.dec, meridian), polar_px(b.ra, b.dec, meridian)
            cv.line(p[0], p[1], q[0], q[1], C_MONTH["figure"])

    equator = [polar_px(k / 4.0, 0.0, meridian) for k in range(0, 1441)]
    cv.polyline(equator, C_MONTH["equator"], 8)
    ecliptic = [ecliptic_point(k / 4.0, EPOCH) for k in range(0, 1441)]
    cv.polyline([polar_px(ra, dec, meridian) for ra, dec in ecliptic], C_MONTH["ecliptic"], 8)
    cv.clip = None
    labels.reserve_line(lines_of(cv, (C_MONTH["equator"], C_MONTH["ecliptic"])))

    shown = [s for s in stars.values() if s.dec > limit - 1 and s.vmag <= 5.0]
    for s in shown:
        r = star_radius_month(s.vmag)
        x, y = polar_px(s.ra, s.dec, meridian)
        labels.reserve(x - int(r), y - int(r), x + int(r), y + int(r), faint=r < 1.5)
    # Outside the field only the captions may stand.
    labels.reserve(0, 0, 524, 3)
    for hour in range(0, 24, 3):
        text = "%dh" % hour
        spots = []
        for dec in (4.5, 7.5, 10.5):
            x, y = polar_px(hour * 15.0, limit + dec, meridian)
            spots += [(x - text_width(text) // 2, y - 3), (x + 3, y - 3), (x - 2 - text_width(text), y - 3)]
        labels.place(text, C_MONTH["hour_text"], spots)

    def along(points, text):
        w = text_width(text)
        out = []
        for x, y in points:
            out += [(x - w // 2, y - 10), (x - w // 2, y + 3)]
        return [(x, y) for x, y in out if in_field(x - 1, y - 1) and in_field(x + w, y + GLYPH_HEIGHT)
                and in_field(x - 1, y + GLYPH_HEIGHT) and in_field(x + w, y - 1)]

    # The names of the equator and the ecliptic, low in the south-west, else wherever they fit.
    equator_spots = [polar_px((meridian * 15.0 - d) % 360.0, 0.0, meridian) for d in range(40, 360, 10)]
    labels.place("Equator", C_MONTH["equator"], along(equator_spots, "Equator"))
    ecliptic_spots = []
    for d in range(30, 360, 10):
        ra = (meridian * 15.0 + d) % 360.0
        lon = ra  # a point of the ecliptic near this right ascension
        ecl_ra, ecl_dec = ecliptic_point(lon, EPOCH)
        if ecl_dec > limit + 3:
            ecliptic_spots.append(polar_px(ecl_ra, ecl_dec, meridian))
    labels.place("Ecliptic", C_MONTH["ecliptic"], along(ecliptic_spots, "Ecliptic"))

    for s in sorted(shown, key=lambda s: (s.vmag, s.hr)):
        if s.name and (s.vmag <= 1.6 or s.name == "Polaris"):
            x, y = polar_px(s.ra, s.dec, meridian)
            w = text_width(s.name)
            spots = [(cx, cy) for cx, cy in beside(x, y, star_radius_month(s.vmag), s.name)
                     if in_field(cx - 1, cy - 1) and in_field(cx + w, cy + GLYPH_HEIGHT) and
                     in_field(cx - 1, cy + GLYPH_HEIGHT) and in_field(cx + w, cy - 1)]
            labels.place(s.name, C_MONTH["star_name"], spots)
    for name, members in constellation_groups(figures, stars):
        pts = [polar(s.ra, s.dec, meridian) for s in members]
        cx = sum(p[0] for p in pts) / len(pts)
        cy = sum(p[1] for p in pts) / len(pts)
        if (cx - CENTRE) ** 2 + (cy - CENTRE) ** 2 < (FIELD_RADIUS - 20) ** 2:
            w = text_width(name)
            spots = [(x, y) for x, y in around(round_half_up(cx), round_half_up(cy), name)
                     if in_field(x - 1, y - 1) and in_field(x + w, y + GLYPH_HEIGHT) and
                     in_field(x - 1, y + GLYPH_HEIGHT) and in_field(x + w, y - 1)]
            labels.place(name, C_MONTH["constellation"], spots)
    labels.draw(cv)

    cv.clip = in_field
    for s in sorted(shown, key=lambda s: (-s.vmag, s.hr)):
        x, y = polar_px(s.ra, s.dec, meridian)
        cv.disc(x, y, star_radius_month(s.vmag), C_MONTH["star"] if s.vmag <= 4.5 else C_MONTH["star_faint"])
    cv.clip = None

    cv.text(6, 6, MONTHS[month - 1], C_MONTH["caption"])
    cv.text(6, 512, "21h local time", C_MONTH["caption"])
    cv.text(524 - 5 - text_width("mid-month"), 512, "mid-month", C_MONTH["caption"])
    return cv


# ---- BMP files --------------------------------------------------------------------------------

def bmp_24(cv):
    stride = (cv.w * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(cv.h - 1, -1, -1):
        row = bytearray()
        for c in cv.px[y]:
            row += bytes((c & 0xFF, (c >> 8) & 0xFF, c >> 16))
        row += bytes(stride - len(row))
        pixels += row
    info = struct.pack("<IiiHHIIiiII", 40, cv.w, cv.h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + bytes(pixels)


def bmp_8_rle(cv):
    colours = sorted({c for row in cv.px for c in row})
    if len(colours) > 256:
        raise ValueError("more than 256 colours")
    index = {c: k for k, c in enumerate(colours)}
    data = bytearray()
    for y in range(cv.h - 1, -1, -1):
        row = [index[c] for c in cv.px[y]]
        x = 0
        while x < cv.w:
            n = 1
            while x + n < cv.w and row[x + n] == row[x] and n < 255:
                n += 1
            data += bytes((n, row[x]))
            x += n
        data += b"\x00\x00"
    data[-2:] = b"\x00\x01"
    palette = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in colours)
    info = struct.pack("<IiiHHIIiiII", 40, cv.w, cv.h, 1, 8, 1, len(data), 2835, 2835, len(colours), 0)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return header + info + palette + bytes(data)


def names_source(placed):
    """The C++ tables of the names of bitmap 140 (text, colour, box at their own places) and of the
    glyphs of the 5 x 7 font they are written in."""
    rows = "".join("    {\"%s\", %d, %d, %d, {%d, %d, %d, %d}, {%d, %d, %d, %.2f}},\n"
                   % ((text, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF,
                       x, y, x + text_width(text), y + GLYPH_HEIGHT) + (star[0], star[1], int(star[2]), star[3])
                      if star else (text, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF,
                                    x, y, x + text_width(text), y + GLYPH_HEIGHT, 0, 0, -1, 0.0))
                   for x, y, text, colour, star in placed)
    used = sorted({ch for _, _, text, _, _ in placed for ch in text})
    glyphs = "".join("    {'%s', {%s}},\n" % (ch, ", ".join("0x%02X" % int(row, 2) for row in FONT[ch].split()))
                     for ch in used)
    return ("// Written by tools/gen_sky_charts.py: the names of the Ecliptic View's chart (bitmap 140), with\n"
            "// their colours, the boxes (left, top, right, bottom, exclusive) they cover at their own places and\n"
            "// the stars they name (centre, mark radius and visual magnitude; radius -1: no star), and the\n"
            "// glyphs of the 5 x 7 pixel font they are written in.\n"
            "#include \"EclipticChartNames.h\"\n\n"
            "const EclipticChartName kEclipticChartNames[] = {\n" + rows + "};\n"
            "const int kEclipticChartNameCount = sizeof kEclipticChartNames / sizeof kEclipticChartNames[0];\n\n"
            "const ChartGlyph kChartGlyphs[] = {\n" + glyphs + "};\n"
            "const int kChartGlyphCount = sizeof kChartGlyphs / sizeof kChartGlyphs[0];\n")


# The program's bitmap id of a picture at twice the size: this offset + the picture's id.
DOUBLE_SIZE_OFFSET = 1000


def pictures(data_dir):
    """The files drawn: path relative to the repository -> bytes."""
    stars, figures = load_sky(data_dir)
    chart = chart_140(stars, figures)
    out = {os.path.join(OUT, "bitmap140.bmp"): bmp_24(chart),
           NAMES: names_source(chart.names).encode(),
           # At twice the size, for screens scaled above 100%.
           os.path.join(OUT, "bitmap%d.bmp" % (DOUBLE_SIZE_OFFSET + 140)): bmp_8_rle(chart_140(stars, figures, 2).big)}
    for month in range(1, 13):
        cv = chart_month(month, stars, figures)
        out[os.path.join(OUT, "bitmap%d.bmp" % (140 + month))] = bmp_24(cv) if month == 8 else bmp_8_rle(cv)
        # At twice the size, for screens scaled above 100%.
        out[os.path.join(OUT, "bitmap%d.bmp" % (DOUBLE_SIZE_OFFSET + 140 + month))] = \
            bmp_8_rle(chart_month(month, stars, figures, 2).big)
    return out


def main(argv):
    check = "--check" in argv
    data_dir = os.environ.get("CAELVEX_STAR_DATA", os.path.join(os.path.dirname(ROOT), "shared", "data", "stars"))
    if "--data" in argv:
        data_dir = argv[argv.index("--data") + 1]
    if not os.path.exists(os.path.join(data_dir, "bright-stars.tsv")):
        print("star data not found in %s" % data_dir)
        return 77
    made = pictures(data_dir)
    if check:
        different = []
        for path, data in sorted(made.items()):
            if not os.path.exists(path) or open(path, "rb").read() != data:
                different.append(os.path.basename(path))
        if different:
            print("differ from the drawing: " + " ".join(different))
            return 1
        print("%d star charts and their names' table reproduced byte for byte" % (len(made) - 1))
        return 0
    for path, data in sorted(made.items()):
        with open(path, "wb") as f:
            f.write(data)
    print("%d star charts written to %s, their names' table to %s" % (len(made) - 1, OUT, NAMES))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
