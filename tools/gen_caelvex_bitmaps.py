#!/usr/bin/env python3
"""Writes the bitmap and icon resources of Caelvex into caelvex/resources/bitmaps/.

Lists every bitmap the program loads in bitmaps.rc and draws the Moon's near side (285), on whose
limb the libration view places its dot, and the two icons; the other pictures are drawn by their
own generators (gen_sky_charts.py, gen_caelvex_world_map.py, gen_caelvex_diagrams.py). The bitmap
is an 8-bit run-length encoded BMP file (small, read by LoadImage); the icons are 32 x 32
true-colour ICO files. Only the standard library is used.

    python3 tools/gen_caelvex_bitmaps.py

bitmaps.rc names each bitmap by its name in caelvex/resources/ResourceIds.h (read here); a bitmap
the header does not name fails.
"""
import os
import re
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "caelvex", "resources", "bitmaps")
RESOURCE_IDS = os.path.join(ROOT, "caelvex", "resources", "ResourceIds.h")


def bitmap_name(rid):
    """The header's name of bitmap rid."""
    with open(RESOURCE_IDS, encoding="ascii") as f:
        defines = re.findall(r"^#define\s+(IDB_\w+)\s+(\d+)\s*$", f.read(), re.M)
    names = [n for n, v in defines if int(v) == rid]
    if len(names) != 1:
        sys.exit(f"bitmap {rid}: {len(names)} names in ResourceIds.h, one needed")
    return names[0]

# Palette: index -> (r, g, b)
PALETTE = [
    (0, 0, 0),        # 0 black
    (16, 24, 64),     # 1 night blue
    (200, 200, 200),  # 2 light grey
    (255, 220, 80),   # 3 yellow
    (90, 140, 255),   # 4 blue
    (220, 60, 60),    # 5 red
    (60, 180, 90),    # 6 green
    (255, 255, 255),  # 7 white
    (0, 0, 80),       # 8 sky-view blue
]

# (resource id, width, height, title) of every bitmap the program loads
BITMAPS = [(116 + k, 575, 500, t) for k, t in enumerate([
    "ECLIPTIC LATITUDE LONGITUDE", "RA AND DEC", "PERIHELION", "SIDEREAL DAY", "SOLAR ECLIPSE",
    "ANNULAR ECLIPSE", "ALT-AZ COORDINATES", "ZENITH", "HOUR ANGLE", "MOON PHASES", "LUNAR ECLIPSE",
    "CONJUNCTIONS - OPPOSITIONS", "EQUINOX - SOLSTICE", "SEASONS"])]
BITMAPS += [(140, 750, 250, "ECLIPTIC VIEW STAR CHART")]
BITMAPS += [(140 + m, 525, 525, "SKY CHART " + name) for m, name in enumerate([
    "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER",
    "NOVEMBER", "DECEMBER"], start=1)]
# The star charts (140 to 152) are drawn by tools/gen_sky_charts.py; they are only listed here.
STAR_CHARTS = range(140, 153)
BITMAPS += [(154, 650, 352, "WORLD MAP"), (281, 520, 380, "LUNAR PHASES"), (285, 251, 274, "MOON NEAR SIDE")]
# Drawn by their own generators (gen_caelvex_world_map.py, gen_caelvex_diagrams.py): only listed here.
DRAWN_ELSEWHERE = set(range(116, 130)) | {154, 281}
# The same pictures at twice the size, for screens scaled above 100%: bitmap 1000 + id (the
# program's DOUBLE_SIZE_BITMAP_OFFSET), drawn by the same generators.
DOUBLE_SIZE_OFFSET = 1000
BITMAPS += [(DOUBLE_SIZE_OFFSET + rid, 2 * w, 2 * h, title + " AT TWICE THE SIZE")
            for rid, w, h, title in list(BITMAPS) if rid in DRAWN_ELSEWHERE]
DRAWN_ELSEWHERE |= {DOUBLE_SIZE_OFFSET + rid for rid in list(DRAWN_ELSEWHERE)}
# The monthly star charts at twice the size, drawn by tools/gen_sky_charts.py too.
BITMAPS += [(DOUBLE_SIZE_OFFSET + rid, 2 * w, 2 * h, title + " AT TWICE THE SIZE")
            for rid, w, h, title in list(BITMAPS) if 141 <= rid <= 152]
STAR_CHARTS = set(STAR_CHARTS) | {DOUBLE_SIZE_OFFSET + rid for rid in range(141, 153)}
# The Moon's near side, drawn here, at twice the size too.
BITMAPS += [(DOUBLE_SIZE_OFFSET + 285, 2 * 251, 2 * 274, "MOON NEAR SIDE AT TWICE THE SIZE")]

# 5 x 7 block font: each glyph is seven rows of five bits.
FONT = {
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
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11111 00010 00100 00010 00001 10001 01110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "-": "00000 00000 00000 11111 00000 00000 00000", " ": "00000 00000 00000 00000 00000 00000 00000",
}


class Canvas:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [bytearray([fill]) * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def hline(self, x0, x1, y, c):
        for x in range(x0, x1 + 1):
            self.set(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(y0, y1 + 1):
            self.set(x, y, c)

    def circle(self, cx, cy, r, c):
        # midpoint circle outline
        x, y, err = r, 0, 1 - r
        while x >= y:
            for dx, dy in ((x, y), (y, x), (-y, x), (-x, y), (-x, -y), (-y, -x), (y, -x), (x, -y)):
                self.set(cx + dx, cy + dy, c)
            y += 1
            if err < 0:
                err += 2 * y + 1
            else:
                x -= 1
                err += 2 * (y - x) + 1

    def text(self, x, y, s, c, scale):
        for ch in s:
            rows = FONT.get(ch, FONT[" "]).split()
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                self.set(x + rx * scale + sx, y + ry * scale + sy, c)
            x += 6 * scale

    def centred_text(self, y, s, c, scale):
        width = len(s) * 6 * scale - scale
        while width > self.w - 8 and scale > 1:
            scale -= 1
            width = len(s) * 6 * scale - scale
        self.text(max(4, (self.w - width) // 2), y, s, c, scale)


def moon_near_side(w, h, k=1):
    """The Moon's near side as the libration view needs it: the disk centred 126 pixels from the
    left and 125 from the top with a radius of 115, north up, a grid of selenographic latitude and
    longitude at 20 and 40 degrees, and a caption under the disk; every length k times as long
    (k = 2: the picture at twice the size, its lines and letters twice as thick)."""
    import math
    cx, cy, r = 126 * k, 125 * k, 115 * k
    cv = Canvas(w, h, 1)
    for y in range(cy - r, cy + r + 1):
        half = int(math.sqrt(max(0, r * r - (y - cy) ** 2)))
        cv.hline(cx - half, cx + half, y, 2)
    for lat in (-40, -20, 0, 20, 40):  # parallels: straight lines in the orthographic view
        y = cy - int(round(r * math.sin(math.radians(lat))))
        half = int(r * math.cos(math.radians(lat)))
        for j in range(k):
            cv.hline(cx - half, cx + half, y + j, 4)
    for lon in (-40, -20, 0, 20, 40):  # meridians: half ellipses through the poles
        for step in range(-900 * k, 900 * k + 1):
            lat = math.radians(step / (10.0 * k))
            x = cx + int(round(r * math.cos(lat) * math.sin(math.radians(lon))))
            y = cy - int(round(r * math.sin(lat)))
            for j in range(k * k):
                cv.set(x + j % k, y + j // k, 4)
    for j in range(k):
        cv.circle(cx, cy, r - j, 0)
    cv.centred_text(h - 26 * k, "LOOK FOR THE RED DOT", 7, k)
    cv.centred_text(h - 15 * k, "ALONG THE LIMB", 7, k)
    return cv


def rle8_rows(cv):
    """BI_RLE8 data, bottom row first: runs of one colour, end-of-line after each row."""
    data = bytearray()
    for y in range(cv.h - 1, -1, -1):
        row = cv.px[y]
        x = 0
        while x < cv.w:
            c = row[x]
            n = 1
            while x + n < cv.w and row[x + n] == c and n < 255:
                n += 1
            data += bytes([n, c])
            x += n
        data += b"\x00\x00"  # end of line
    data[-2:] = b"\x00\x01"  # end of bitmap replaces the last end of line
    return bytes(data)


def write_bmp(path, cv):
    pixels = rle8_rows(cv)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    palette += b"\x00\x00\x00\x00" * (256 - len(PALETTE))
    info = struct.pack("<IiiHHIIiiII", 40, cv.w, cv.h, 1, 8, 1, len(pixels), 2835, 2835, 256, 0)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)


def write_ico(path, ring, centre):
    """32 x 32 true-colour icon: a planet with a ring on transparent ground."""
    size = 32
    xor = bytearray()
    for y in range(size - 1, -1, -1):  # bottom-up
        for x in range(size):
            dx, dy = x - 15.5, y - 15.5
            r2 = dx * dx + dy * dy
            ring_d = (dx * dx) / 15.5 ** 2 + (dy * dy) / 5.0 ** 2
            if r2 <= 9.0 ** 2:
                b, g, r, a = centre[2], centre[1], centre[0], 255
            elif 0.8 <= ring_d <= 1.0:
                b, g, r, a = ring[2], ring[1], ring[0], 255
            else:
                b, g, r, a = 0, 0, 0, 0
            xor += bytes([b, g, r, a])
    and_mask = bytes(size * 4)  # 32 bits per row, all opaque (alpha decides)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = info + bytes(xor) + and_mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(header + entry + image)


def main():
    os.makedirs(OUT, exist_ok=True)
    for rid, w, h, title in BITMAPS:
        if rid in STAR_CHARTS or rid in DRAWN_ELSEWHERE:
            continue
        k = 2 if rid > DOUBLE_SIZE_OFFSET else 1
        write_bmp(os.path.join(OUT, "bitmap%d.bmp" % rid), moon_near_side(w, h, k))
    write_ico(os.path.join(OUT, "caelvex.ico"), (90, 140, 255), (255, 220, 80))
    write_ico(os.path.join(OUT, "caelvex_about.ico"), (200, 200, 200), (90, 140, 255))
    with open(os.path.join(OUT, "bitmaps.rc"), "w", newline="\n") as f:
        f.write("// Bitmap resources of Caelvex. Written by tools/gen_caelvex_bitmaps.py.\n")
        for rid, w, h, title in BITMAPS:
            f.write('%s BITMAP "bitmaps/bitmap%d.bmp" // %d x %d, %s\n' % (bitmap_name(rid), rid, w, h,
                                                                             title.lower()))
    print("%d bitmaps and 2 icons written to %s" % (len(BITMAPS), OUT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
