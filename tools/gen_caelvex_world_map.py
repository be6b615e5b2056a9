#!/usr/bin/env python3
"""Draws Caelvex's world map (bitmap 154, 650 x 352, and bitmap 1154, the same at twice the size
for screens scaled above 100%) for the Solar Eclipse Path dialog from the Natural Earth 1:110m
land polygons (public domain).

The map is equirectangular in the very mapping the path's dots use: longitude east-positive and
latitude north-positive in degrees go to x = 1.37 lon + 329, y = 162 - 1.57 lat, so longitude
-180..180 spans x = 82.4..575.6 and latitude 90..-90 spans y = 20.7..303.3. Land is sand on a
light blue sea, with coastlines, a graticule every 30 degrees labelled in the margins, the oceans
named, a legend above the map, and a white panel at the top left for the title that the dialog
writes at (60, 23).

Usage: gen_caelvex_world_map.py [--data FILE] [--check]
  --data   the land polygons (default: ../shared/data/world/ne_110m_land.txt beside the repository)
  --check  write nothing; exit 1 if bitmap154.bmp or bitmap1154.bmp differs from what would be drawn
Exit status 77 when the land polygons or the font are not there.
"""
import argparse
import os
import sys

from picture_drawing import Canvas, emit

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "caelvex", "resources", "bitmaps", "bitmap154.bmp")
OUT_DOUBLE_SIZE = os.path.join(ROOT, "caelvex", "resources", "bitmaps", "bitmap1154.bmp")
DATA = os.path.join(ROOT, "..", "shared", "data", "world", "ne_110m_land.txt")

WIDTH, HEIGHT = 650, 352

PALETTE = [
    ("page", (236, 236, 230)),
    ("sea", (166, 206, 236)),
    ("land", (234, 222, 176)),
    ("coast", (112, 96, 64)),
    ("grid-sea", (118, 160, 200)),
    ("grid-land", (196, 178, 128)),
    ("frame", (40, 48, 72)),
    ("ink", (30, 36, 60)),
    ("ocean-name", (60, 100, 150)),
    ("white", (255, 255, 255)),
    ("red", (255, 0, 0)),
]


def to_x(lon):
    return 1.37 * lon + 329


def to_y(lat):
    return 162 - 1.57 * lat


def read_rings(path):
    """[(is_hole, [(lon, lat), ...]), ...] from the land file."""
    rings, current = [], None
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith(">"):
                _, _, ring, count = line.split()
                current = []
                rings.append((ring != "0", current, int(count)))
                continue
            lon, lat = (float(v) for v in line.split())
            current.append((lon, lat))
    for hole, points, count in rings:
        if len(points) != count or points[0] != points[-1]:
            raise ValueError("a ring of %d points is not closed or not of its stated length" % count)
    return [(hole, points) for hole, points, _ in rings]


def coast_pieces(points):
    """The ring's coastline: its edges, without those along the cut at +-180 degrees and the
    closing edge of Antarctica along the south pole."""
    pieces, current = [], [points[0]]
    for a, b in zip(points, points[1:]):
        cut = (abs(a[0]) == 180 and a[0] == b[0]) or (a[1] <= -89.99 and b[1] <= -89.99)
        if cut:
            if len(current) > 1:
                pieces.append(current)
            current = [b]
        else:
            current.append(b)
    if len(current) > 1:
        pieces.append(current)
    return [[(to_x(lon), to_y(lat)) for lon, lat in piece] for piece in pieces]


def degrees(value, positive, negative):
    if value == 0:
        return "0\u00b0"
    return "%d\u00b0%s" % (abs(value), positive if value > 0 else negative)


def world_map(rings, zoom=1):
    c = Canvas(WIDTH, HEIGHT, PALETTE, "page", zoom)
    left, right, top, bottom = to_x(-180), to_x(180), to_y(90), to_y(-90)
    c.rect(left, top, right, bottom, "sea")
    for hole, points in rings:
        if not hole:
            c.polygon([(to_x(lon), to_y(lat)) for lon, lat in points], "land")
    for hole, points in rings:  # the Caspian Sea
        if hole:
            c.polygon([(to_x(lon), to_y(lat)) for lon, lat in points], "sea")
    # Graticule every 30 degrees, over the sea and over the land in their own tones.
    lines = [[(to_x(lon), top), (to_x(lon), bottom)] for lon in range(-150, 180, 30)]
    lines += [[(left, to_y(lat)), (right, to_y(lat))] for lat in range(-60, 90, 30)]
    for grid, under in (("grid-sea", "sea"), ("grid-land", "land")):
        for line in lines:
            c.polyline(line, grid, 0.8, cap=False, only=under)
    for hole, points in rings:
        for piece in coast_pieces(points):
            c.polyline(piece, "coast", 0.9)
    c.polyline([(left, top), (right, top), (right, bottom), (left, bottom)], "frame", 1.2, closed=True)
    # Oceans
    for name, lon, lat in (("PACIFIC", -140, 12), ("OCEAN", -140, 5), ("ATLANTIC", -42, 33), ("OCEAN", -42, 26),
                           ("INDIAN", 78, -22), ("OCEAN", 78, -29)):
        c.text(to_x(lon), to_y(lat), name, "ocean-name", 9.5, "oblique", "centre")
    # Margins: latitudes left and right, longitudes below.
    for lat in range(-60, 90, 30):
        words = degrees(lat, "N", "S")
        c.text(left - 5, to_y(lat) - 6, words, "ink", 10, align="right")
        c.text(right + 5, to_y(lat) - 6, words, "ink", 10)
    for lon in range(-180, 181, 30):
        words = "180\u00b0" if abs(lon) == 180 else degrees(lon, "E", "W")
        c.text(to_x(lon), bottom + 3, words, "ink", 10, align="centre")
    # Legend, in the top margin: the dialog's fields may cover the bitmap's lowest rows.
    y = 3
    x = 160
    c.rect(x, y + 2, x + 14, y + 12, "land")
    c.polyline([(x, y + 2), (x + 14, y + 2), (x + 14, y + 12), (x, y + 12)], "coast", 0.9, closed=True)
    x += 18 + c.text(x + 18, y, "Land", "ink", 11) + 18
    c.rect(x, y + 2, x + 14, y + 12, "sea")
    c.polyline([(x, y + 2), (x + 14, y + 2), (x + 14, y + 12), (x, y + 12)], "frame", 0.9, closed=True)
    x += 18 + c.text(x + 18, y, "Sea", "ink", 11) + 18
    for k in range(4):
        c.disk(x + 3 + 5 * k, y + 7, 1.6, "red")
    x += 24
    c.text(x, y, "Central line of the eclipse (total or annular)", "ink", 11)
    c.text(right + 5, to_y(-72), "Land:", "ink", 9)
    c.text(right + 5, to_y(-72) + 11, "Natural", "ink", 9)
    c.text(right + 5, to_y(-72) + 22, "Earth", "ink", 9)
    # Panel for the dialog's title "Eclipse Path" written at (60, 23).
    c.rect(54, 18, 150, 40, "white")
    c.polyline([(54, 18), (150, 18), (150, 40), (54, 40)], "frame", 1.0, closed=True)
    return c


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--data", default=DATA)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    try:
        rings = read_rings(args.data)
        pictures = {OUT: world_map(rings).bmp(), OUT_DOUBLE_SIZE: world_map(rings, 2).bmp()}
    except OSError as e:
        print("gen_caelvex_world_map: %s" % e, file=sys.stderr)
        return 77
    except ValueError as e:
        print("gen_caelvex_world_map: %s" % e, file=sys.stderr)
        return 2
    return emit(pictures, args.check, "gen_caelvex_world_map")


if __name__ == "__main__":
    sys.exit(main())
