#!/usr/bin/env python3
"""Draws Quarnis's pictures and icons: diagrams of the orbital elements, of right ascension and
declination, the main picture and the two icons. Each picture is drawn again at twice its size
(bitmap 1000 + its id, 8-bit run-length encoded) for screens scaled above 100%: the same drawing
with every coordinate, line width, disc and letter doubled. Standard library only; writes BMPs and
32-bit ICOs into quarnis/resources/. Run from anywhere: python3 tools/gen_quarnis_bitmaps.py;
with --check it draws them again and compares them byte for byte with the committed files."""
import argparse
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from picture_drawing import emit, write_bmp8  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "quarnis", "resources")

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
NAVY = (12, 18, 48)
GREY = (150, 150, 150)
LIGHT = (225, 230, 240)
BLUE = (40, 90, 200)
RED = (200, 40, 40)
GREEN = (30, 140, 60)
ORANGE = (230, 140, 20)
YELLOW = (250, 210, 40)

# 5 x 7 glyphs, one string of 35 characters per glyph ("#" = ink), rows from the top.
GLYPHS = {
    "A": " ### #   ##   #######   ##   ##   #", "B": "#### #   ##   ##### #   ##   ##### ",
    "C": " ### #   ##    #    #    #   # ### ", "D": "#### #   ##   ##   ##   ##   ##### ",
    "E": "######    #    #### #    #    #####", "F": "######    #    #### #    #    #    ",
    "G": " ### #   ##    # ####   ##   # ####", "H": "#   ##   ##   #######   ##   ##   #",
    "I": " ###   #    #    #    #    #   ### ", "J": "  ###   #    #    #    ##   # ###  ",
    "K": "#   ##  # # #  ##   # #  #  # #   #", "L": "#    #    #    #    #    #    #####",
    "M": "#   ### ### # ##   ##   ##   ##   #", "N": "#   ###  ## # ##  ###   ##   ##   #",
    "O": " ### #   ##   ##   ##   ##   # ### ", "P": "#### #   ##   ##### #    #    #    ",
    "Q": " ### #   ##   ##   ## # ##  #  ## #", "R": "#### #   ##   ##### # #  #  # #   #",
    "S": " #####    #     ###     #    ##### ", "T": "#####  #    #    #    #    #    #  ",
    "U": "#   ##   ##   ##   ##   ##   # ### ", "V": "#   ##   ##   ##   ##   # # #   #  ",
    "W": "#   ##   ##   ## # ## # ### ###   #", "X": "#   ##   # # #   #   # # #   ##   #",
    "Y": "#   ##   # # #   #    #    #    #  ", "Z": "#####    #   #   #   #   #    #####",
    "a": "          ###     # #### #   # ####", "e": "           ### #   #######     ### ",
    "i": "  #         ##    #    #    #   ###", "n": "          # ## ##  ##   ##   ##   #",
    "q": "           #####   # ####    #    #", "s": "           #####     ###     ##### ",
    "r": "          # ## ##   #    #    #    ",
    "u": "          #   ##   ##   ##  ## ## #", "t": " #    #   ###  #    #    #  #  ##  ",
    "p": "          #### #   ##### #    #    ", "x": "          #   # # #   #   # # #   #",
    "0": " ### #   ##  ### # ###  ##   # ### ", "1": "  #   ##    #    #    #    #   ### ",
    "2": " ### #   #    #   #   #   #   #####", "3": "#####   #   #      #    ##   # ### ",
    "4": "   #   ##  # # #  # #####   #    # ", "5": "######    ####     #    ##   # ### ",
    "6": "  ##  #   #    #### #   ##   # ### ", "7": "#####    #   #   #   #    #    #   ",
    "8": " ### #   ##   # ### #   ##   # ### ", "9": " ### #   ##   # ####    #   #  ##  ",
    " ": " " * 35, "(": "   #   #   #    #    #     #     # ", ")": " #     #     #    #    #   #   #   ",
    "=": "          #####     #####          ", "+": "       #    #  #####  #    #       ",
    "-": "               #####               ", "/": "    #    #   #   #   #   #    #    ",
    ".": "                         ##   ##   ", ",": "                    ##   ##  #  #  ",
    ":": "      ##   ##        ##   ##       ",
    ";": "      ##   ##        ##   ##  #    ", "'": "  #    #   #                       ",
    "<": "   #   #   #   #     #     #     # ", ">": " #     #     #     #   #   #   #   ",
    "*": "       # # # # ### # # # #         ", "?": " ### #   #    #   #   #         #  ",
    "_": "                              #####",
}
DEGREE = {"d": " ##  #  # #  #  ##                 "}


class Canvas:
    """A picture laid out in the pixels of its 100% size, drawn at `zoom` times that size: every
    coordinate, width, radius and letter is multiplied by the zoom (at zoom 1 each is the pixel
    it always was)."""

    def __init__(self, width, height, background, zoom=1):
        self.width, self.height, self.zoom = width, height, zoom
        self.device_width, self.device_height = width * zoom, height * zoom
        self.pixels = bytearray(bytes(background) * (self.device_width * self.device_height))

    def _pixel(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.device_width and 0 <= y < self.device_height:
            k = 3 * (y * self.device_width + x)
            self.pixels[k:k + 3] = bytes(colour)

    def dot(self, x, y, colour):
        z = self.zoom
        for sy in range(z):
            for sx in range(z):
                self._pixel(int(round(x)) * z + sx, int(round(y)) * z + sy, colour)

    def _disk(self, cx, cy, radius, colour):
        r = int(math.ceil(radius))
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= radius * radius:
                    self._pixel(cx + dx, cy + dy, colour)

    def disk(self, cx, cy, radius, colour):
        z = self.zoom
        self._disk(cx * z, cy * z, radius * z, colour)

    def line(self, x0, y0, x1, y1, colour, width=2, dash=0):
        z = self.zoom
        x0, y0, x1, y1, width, dash = x0 * z, y0 * z, x1 * z, y1 * z, width * z, dash * z
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for s in range(steps + 1):
            if dash and (s // (2 * dash)) % 2:
                continue
            t = s / steps
            self._disk(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, colour)

    def polyline(self, points, colour, width=2, dash=0):
        if not dash:
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                self.line(x0, y0, x1, y1, colour, width)
            return
        # Dashes follow the length along the whole curve, not each short segment.
        z = self.zoom
        travelled = 0.0
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            x0, y0, x1, y1 = x0 * z, y0 * z, x1 * z, y1 * z
            length = math.hypot(x1 - x0, y1 - y0)
            steps = int(length * 2) + 1
            for k in range(steps + 1):
                t = k / steps
                if int((travelled + t * length) / (3 * dash * z)) % 2 == 0:
                    self._disk(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width * z / 2, colour)
            travelled += length

    def arrow(self, x0, y0, x1, y1, colour, width=2):
        self.line(x0, y0, x1, y1, colour, width)
        angle = math.atan2(y1 - y0, x1 - x0)
        for side in (-1, 1):
            a = angle + math.pi + side * 0.45
            self.line(x1, y1, x1 + 12 * math.cos(a), y1 + 12 * math.sin(a), colour, width)

    def text(self, x, y, words, colour, scale=2):
        z = self.zoom
        for k, char in enumerate(words):
            glyph = DEGREE["d"] if char == "\u00b0" else GLYPHS.get(char, GLYPHS["?"])
            for row in range(7):
                for col in range(5):
                    if glyph[row * 5 + col] == "#":
                        for sy in range(scale * z):
                            for sx in range(scale * z):
                                self._pixel((x + k * 6 * scale + col * scale) * z + sx,
                                            (y + row * scale) * z + sy, colour)

    def text_width(self, words, scale=2):
        return len(words) * 6 * scale

    def centred_text(self, cx, y, words, colour, scale=2):
        self.text(cx - self.text_width(words, scale) // 2, y, words, colour, scale)

    def _rgb(self, x, y):
        k = 3 * (y * self.device_width + x)
        return tuple(self.pixels[k:k + 3])

    def bmp24(self):
        """24-bit BMP bytes of the picture."""
        w, h = self.device_width, self.device_height
        row = (3 * w + 3) & ~3
        data = bytearray()
        for y in range(h - 1, -1, -1):
            line = bytearray()
            for x in range(w):
                r, g, b = self._rgb(x, y)
                line += bytes((b, g, r))
            data += line + bytes(row - len(line))
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        return header + info + data

    def bmp8(self):
        """8-bit run-length encoded BMP bytes of the picture, its colours in order of first use."""
        w, h = self.device_width, self.device_height
        palette, number, rows = [], {}, []
        for y in range(h):
            row = bytearray()
            for x in range(w):
                rgb = self._rgb(x, y)
                if rgb not in number:
                    number[rgb] = len(palette)
                    palette.append(rgb)
                row.append(number[rgb])
            rows.append(bytes(row))
        return write_bmp8(w, h, palette, rows)


def ellipse_points(cx, cy, a, b, tilt=0.0, start=0.0, end=2 * math.pi, count=360):
    points = []
    for k in range(count + 1):
        t = start + (end - start) * k / count
        x, y = a * math.cos(t), b * math.sin(t)
        points.append((cx + x * math.cos(tilt) - y * math.sin(tilt), cy + x * math.sin(tilt) + y * math.cos(tilt)))
    return points


def arc(canvas, cx, cy, radius, start, end, colour, width=2):
    canvas.polyline(ellipse_points(cx, cy, radius, radius, 0, start, end, 60), colour, width)


def sun(canvas, x, y):
    canvas.disk(x, y, 11, ORANGE)
    canvas.disk(x, y, 8, YELLOW)


def titled(width, height, title):
    canvas = Canvas(width, height, WHITE, ZOOM)
    canvas.centred_text(width // 2, 16, title, NAVY, 3)
    return canvas


def orbit_geometry(canvas, cx, cy, a, e):
    """An ellipse of semi-major axis a (pixels) and eccentricity e, major axis horizontal, with the
    Sun at its right focus; returns the focus and the perihelion and aphelion points."""
    b = a * math.sqrt(1 - e * e)
    canvas.polyline(ellipse_points(cx, cy, a, b), BLUE, 3)
    focus = (cx + a * e, cy)
    return focus, (cx + a, cy), (cx - a, cy), b


def name_and_number():
    c = titled(560, 500, "NAME AND NUMBER")
    c.centred_text(280, 80, "(1) Ceres", NAVY, 5)
    c.arrow(205, 140, 205, 180, RED)
    c.text(120, 190, "PERMANENT NUMBER", RED)
    c.arrow(360, 140, 360, 230, GREEN)
    c.text(300, 240, "NAME", GREEN)
    c.centred_text(280, 300, "1801 A", NAVY, 4)
    c.centred_text(280, 350, "PROVISIONAL DESIGNATION:", GREY)
    c.centred_text(280, 375, "YEAR + HALF-MONTH LETTER", GREY)
    c.centred_text(280, 400, "+ ORDER LETTER AND NUMBER", GREY)
    c.centred_text(280, 450, "NUMBER AND NAME COME ONCE THE ORBIT IS SURE", NAVY)
    return c


def eccentricity():
    c = titled(560, 500, "ECCENTRICITY (e)")
    cx, cy, a = 280, 270, 190
    for e, colour in ((0.0, GREEN), (0.6, BLUE), (0.9, RED)):
        b = a * math.sqrt(1 - e * e)
        c.polyline(ellipse_points(cx - a * e, cy, a, b), colour, 3)
    sun(c, cx, cy)
    c.text(30, 440, "e = 0 CIRCLE", GREEN)
    c.text(210, 440, "e = 0.6", BLUE)
    c.text(340, 440, "e = 0.9", RED)
    c.centred_text(280, 470, "SUN AT ONE FOCUS OF EVERY ORBIT", NAVY)
    return c


def semimajor_axis():
    c = titled(560, 500, "SEMIMAJOR AXIS (a)")
    cx, cy, a, e = 280, 250, 220, 0.55
    focus, peri, aph, b = orbit_geometry(c, cx, cy, a, e)
    sun(c, *focus)
    c.disk(*peri, 6, RED)
    c.disk(*aph, 6, RED)
    c.line(aph[0], cy, peri[0], cy, GREY, 1, dash=4)
    c.arrow(focus[0], cy + 30, peri[0], cy + 30, GREEN)
    c.arrow(focus[0], cy + 30, aph[0], cy + 30, ORANGE)
    c.text(focus[0] + 5, cy + 40, "q", GREEN)
    c.text(cx - 60, cy + 40, "Q", ORANGE)
    c.arrow(cx, cy + 90, aph[0], cy + 90, NAVY)
    c.arrow(aph[0], cy + 90, cx, cy + 90, NAVY)
    c.line(cx, cy - 10, cx, cy + 100, GREY, 1, dash=3)
    c.text(cx - 120, cy + 100, "a", NAVY, 3)
    c.text(peri[0] - 100, cy - 30, "PERIHELION", RED)
    c.text(aph[0] + 10, cy - 30, "APHELION", RED)
    c.centred_text(280, 440, "a = (q + Q) / 2", NAVY, 3)
    c.centred_text(280, 475, "UNITS: au", GREY)
    return c


class View:
    """A view of the ecliptic from above its plane: turned by `azimuth` about the ecliptic
    pole, then looked at from `elevation` above the plane. Ecliptic x points to the vernal
    equinox, z to the north ecliptic pole."""

    def __init__(self, cx, cy, azimuth, elevation):
        self.cx, self.cy = cx, cy
        self.ca, self.sa = math.cos(math.radians(azimuth)), math.sin(math.radians(azimuth))
        self.ce, self.se = math.cos(math.radians(elevation)), math.sin(math.radians(elevation))

    def __call__(self, x, y, z):
        xr = x * self.ca - y * self.sa
        yr = x * self.sa + y * self.ca
        return (self.cx + xr, self.cy + yr * self.se - z * self.ce)


def orbit_point(radius, t, inclination, node):
    """A point of a circular orbit: angle t from the ascending node, in a plane inclined by
    `inclination` whose ascending node lies at longitude `node` (degrees)."""
    i, n = math.radians(inclination), math.radians(node)
    x, y, z = radius * math.cos(t), radius * math.sin(t) * math.cos(i), radius * math.sin(t) * math.sin(i)
    return (x * math.cos(n) - y * math.sin(n), x * math.sin(n) + y * math.cos(n), z)


def draw_orbit(canvas, view, radius, inclination, node, colour):
    """The orbit solid above the ecliptic and dashed below it."""
    points = [orbit_point(radius, 2 * math.pi * k / 360, inclination, node) for k in range(361)]
    above = [view(*p) for p in points[:181]]
    below = [view(*p) for p in points[180:]]
    canvas.polyline(above, colour, 3)
    canvas.polyline(below, colour, 2, dash=3)


def draw_ecliptic(canvas, view, radius):
    canvas.polyline([view(radius * math.cos(t), radius * math.sin(t), 0)
                     for t in (2 * math.pi * k / 360 for k in range(361))], GREY, 2)


def inclination():
    c = titled(560, 500, "INCLINATION (i)")
    view = View(280, 240, 30, 55)
    radius, incl = 180, 25
    draw_ecliptic(c, view, radius)
    draw_orbit(c, view, radius, incl, 0, BLUE)
    sun(c, *view(0, 0, 0))
    c.line(*view(radius, 0, 0), *view(-radius, 0, 0), GREY, 1, dash=4)
    c.disk(*view(radius, 0, 0), 6, RED)
    # The angle between the two planes, at right angles to the line of nodes.
    arc_points = [view(0, 150 * math.cos(math.radians(a)), 150 * math.sin(math.radians(a))) for a in range(0, incl + 1)]
    c.line(*view(0, 0, 0), *view(0, radius, 0), GREY, 2)
    c.line(*view(0, 0, 0), *view(*orbit_point(radius, math.pi / 2, incl, 0)), BLUE, 2)
    c.polyline(arc_points, RED, 4)
    label = view(0, 150 * math.cos(math.radians(incl / 2)), 150 * math.sin(math.radians(incl / 2)))
    c.text(label[0] - 34, label[1] - 8, "i", RED, 4)
    node = view(radius, 0, 0)
    c.text(node[0] - 150, node[1] + 14, "ASCENDING NODE", RED)
    far = view(*orbit_point(radius, math.radians(250), incl, 0))
    c.text(far[0] - 30, far[1] - 26, "ORBIT", BLUE)
    c.text(30, 400, "ECLIPTIC PLANE", GREY)
    c.centred_text(280, 440, "TILT OF THE ORBIT TO THE ECLIPTIC", NAVY)
    c.centred_text(280, 470, "UNITS: DEGREES (\u00b0)", GREY)
    return c


def ascending_node():
    c = titled(561, 500, "LONG. OF ASCENDING NODE")
    view = View(280, 250, 20, 28)
    radius, incl, node = 200, 30, 70
    draw_ecliptic(c, view, radius)
    draw_orbit(c, view, radius, incl, node, BLUE)
    sun(c, *view(0, 0, 0))
    equinox = view(radius + 40, 0, 0)
    c.arrow(*view(0, 0, 0), *equinox, GREEN)
    c.text(equinox[0] - 170, equinox[1] - 34, "VERNAL EQUINOX", GREEN)
    n = math.radians(node)
    node_point = view(radius * math.cos(n), radius * math.sin(n), 0)
    c.line(*view(0, 0, 0), *node_point, RED, 2)
    c.disk(*node_point, 7, RED)
    c.text(node_point[0] - 170, node_point[1] + 8, "ASCENDING NODE", RED)
    arc_points = [view(70 * math.cos(math.radians(a)), 70 * math.sin(math.radians(a)), 0) for a in range(0, node + 1)]
    c.polyline(arc_points, ORANGE, 3)
    middle = view(95 * math.cos(n / 2), 95 * math.sin(n / 2), 0)
    c.text(middle[0], middle[1], "NODE", ORANGE)
    c.text(30, 380, "ECLIPTIC PLANE", GREY)
    c.centred_text(280, 420, "ORBIT: SOLID ABOVE THE ECLIPTIC", BLUE)
    c.centred_text(280, 445, "ANGLE IN THE ECLIPTIC FROM THE EQUINOX", NAVY)
    c.centred_text(280, 470, "UNITS: DEGREES (\u00b0)", GREY)
    return c


def arg_perihelion():
    c = titled(560, 500, "ARG. OF PERIHELION")
    cx, cy, a, e = 260, 260, 200, 0.5
    tilt = math.radians(-35)
    b = a * math.sqrt(1 - e * e)
    centre = (cx, cy)
    c.polyline(ellipse_points(cx, cy, a, b, tilt), BLUE, 3)
    focus = (cx + a * e * math.cos(tilt), cy + a * e * math.sin(tilt))
    sun(c, *focus)
    peri = (cx + a * math.cos(tilt), cy + a * math.sin(tilt))
    c.disk(*peri, 7, RED)
    c.text(peri[0] - 40, peri[1] - 30, "PERIHELION", RED)
    # Line of nodes: the orbit crosses the ecliptic here.
    node_angle = math.radians(200)
    orbit = ellipse_points(cx, cy, a, b, tilt)

    def on_orbit(angle):
        return min(orbit, key=lambda p: abs(math.remainder(math.atan2(p[1] - focus[1], p[0] - focus[0]) - angle,
                                                           2 * math.pi)))
    node = on_orbit(node_angle + math.pi)
    back = on_orbit(node_angle)
    c.line(*back, *node, GREY, 2, dash=4)
    c.disk(*node, 6, GREEN)
    c.text(node[0] - 200, node[1] + 12, "ASCENDING NODE", GREEN)
    a0 = math.atan2(node[1] - focus[1], node[0] - focus[0])
    a1 = math.atan2(peri[1] - focus[1], peri[0] - focus[0])
    c.line(*focus, *peri, RED, 2)
    arc(c, focus[0], focus[1], 60, min(a0, a1), max(a0, a1), ORANGE, 3)
    c.text(focus[0] + 55, focus[1] + 5, "peri", ORANGE)
    del centre
    c.centred_text(280, 440, "ANGLE FROM THE NODE TO PERIHELION", NAVY)
    c.centred_text(280, 470, "UNITS: DEGREES (\u00b0)", GREY)
    return c


def mean_anomaly():
    c = titled(560, 500, "MEAN ANOMALY (M)")
    cx, cy, a, e = 260, 250, 190, 0.6
    focus, peri, aph, b = orbit_geometry(c, cx, cy, a, e)
    c.polyline(ellipse_points(cx, cy, a, a), GREY, 1, dash=4)
    sun(c, *focus)
    c.disk(*peri, 6, RED)
    c.text(peri[0] - 30, cy + 15, "PERIHELION", RED)
    # The object at mean anomaly M = 60 degrees: Kepler's equation for its place on the ellipse.
    m = math.radians(60)
    ecc = m
    for _ in range(30):
        ecc = m + e * math.sin(ecc)
    body = (cx + a * math.cos(ecc), cy - b * math.sin(ecc))
    mean_point = (focus[0] + 120 * math.cos(m), cy - 120 * math.sin(m))
    c.line(*focus, *mean_point, GREEN, 2, dash=3)
    arc(c, focus[0], cy, 40, -m, 0, GREEN, 3)
    c.text(focus[0] + 45, cy - 40, "M", GREEN, 3)
    c.line(*focus, *body, BLUE, 2)
    c.disk(*body, 8, NAVY)
    c.text(body[0] - 40, body[1] - 30, "OBJECT", NAVY)
    c.centred_text(280, 410, "M GROWS BY n (\u00b0/DAY) EVERY DAY", NAVY)
    c.centred_text(280, 440, "M AT EPOCH tx; M = 0 AT PERIHELION tp", NAVY)
    c.centred_text(280, 470, "PERIOD = 360 / n DAYS", GREY)
    return c


def ra_dec():
    c = titled(575, 500, "RIGHT ASCENSION AND DECLINATION")
    cx, cy, r = 287, 265, 170
    c.polyline(ellipse_points(cx, cy, r, r), NAVY, 3)
    c.polyline(ellipse_points(cx, cy, r, 50, 0, 0, math.pi), BLUE, 3)
    c.polyline(ellipse_points(cx, cy, r, 50, 0, math.pi, 2 * math.pi), BLUE, 2, dash=4)
    c.text(cx + r - 215, cy + 90, "CELESTIAL EQUATOR", BLUE)
    c.arrow(cx, cy, cx, cy - r - 30, GREY)
    c.text(cx + 10, cy - r - 30, "NORTH POLE", GREY)
    c.disk(cx, cy, 10, GREEN)
    c.disk(cx, cy, 7, BLUE)
    c.text(cx + 14, cy - 20, "EARTH", BLUE)
    equinox = (cx - 90, cy + 42)
    c.disk(*equinox, 6, GREEN)
    c.text(equinox[0] - 150, equinox[1] + 14, "VERNAL EQUINOX", GREEN)
    foot_t = math.radians(60)
    foot = (cx + r * math.cos(foot_t), cy + 50 * math.sin(foot_t))
    star = (foot[0] - 10, foot[1] - 120)
    c.polyline(ellipse_points(cx, cy, r, 50, 0, math.radians(115), foot_t, 40)[::-1], GREEN, 4)
    c.text(cx - 20, cy + 62, "RA", GREEN, 3)
    c.line(*foot, *star, RED, 4)
    c.text(star[0] + 12, (foot[1] + star[1]) / 2, "DEC", RED, 3)
    c.disk(*star, 8, ORANGE)
    c.text(star[0] + 12, star[1] - 20, "OBJECT", ORANGE)
    c.centred_text(287, 455, "RA: HOURS EAST ALONG THE EQUATOR", GREEN)
    c.centred_text(287, 478, "DEC: DEGREES NORTH (+) OR SOUTH (-)", RED)
    return c


def main_picture():
    c = Canvas(846, 650, NAVY, ZOOM)
    # Stars scattered by a fixed rule, so the picture is the same every run.
    seed = 12345
    for _ in range(400):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x = seed % 846
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        y = seed % 650
        c.dot(x, y, (200, 200, 220))
    cx, cy = 423, 360
    for a, colour in ((70, (120, 160, 255)), (110, (100, 200, 130)), (170, (230, 120, 90))):
        c.polyline(ellipse_points(cx, cy, a, a * 0.55), colour, 2)
    a, e = 260, 0.62
    b = a * math.sqrt(1 - e * e)
    c.polyline(ellipse_points(cx - a * e, cy, a, b * 0.55), YELLOW, 2)
    sun(c, cx, cy)
    c.centred_text(423, 60, "QUARNIS", WHITE, 6)
    c.centred_text(423, 125, "ORBITAL DATA FROM THE MINOR PLANET CENTER", LIGHT, 2)
    c.centred_text(423, 545, "FILE MENU: SELECT A MINOR PLANET OR A COMET", LIGHT, 2)
    return c


def ico(canvas):
    """32-bit ICO bytes of a square picture; magenta is transparent."""
    size = canvas.width
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            r, g, b = canvas.pixels[3 * (y * size + x):3 * (y * size + x) + 3]
            alpha = 0 if (r, g, b) == (255, 0, 255) else 255
            xor += bytes((b, g, r, alpha))
    mask = bytes(size * size // 8)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + xor + mask
    header = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(image), 22)
    return header + image


def icon():
    c = Canvas(128, 128, (255, 0, 255))
    c.disk(64, 64, 60, NAVY)
    c.polyline(ellipse_points(56, 64, 48, 26, math.radians(-20)), YELLOW, 3)
    sun(c, 64, 64)
    c.disk(100, 46, 6, WHITE)
    return c


# The pictures: file name, resource id (as in resource.h) and drawing. Twice the size is bitmap
# TWICE_SIZE_OFFSET + id, in <name>_2x.bmp.
PICTURES = (("main", 110, main_picture), ("name_number", 111, name_and_number),
            ("eccentricity", 112, eccentricity), ("semimajor_axis", 113, semimajor_axis),
            ("inclination", 114, inclination), ("ascending_node", 115, ascending_node),
            ("arg_perihelion", 116, arg_perihelion), ("mean_anomaly", 117, mean_anomaly),
            ("ra_dec", 120, ra_dec))
TWICE_SIZE_OFFSET = 1000
ZOOM = 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    global ZOOM
    outputs = {}
    for zoom in (1, 2):
        ZOOM = zoom
        for name, _, build in PICTURES:
            picture = build()
            if zoom == 1:
                outputs[os.path.join(OUT, name + ".bmp")] = picture.bmp24()
            else:
                outputs[os.path.join(OUT, name + "_2x.bmp")] = picture.bmp8()
    ZOOM = 1
    outputs[os.path.join(OUT, "quarnis.ico")] = ico(icon())
    outputs[os.path.join(OUT, "about.ico")] = ico(icon())
    return emit(outputs, args.check, "gen_quarnis_bitmaps")


if __name__ == "__main__":
    sys.exit(main())
