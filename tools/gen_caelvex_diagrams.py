#!/usr/bin/env python3
"""Draws Caelvex's explanatory diagrams: the fourteen pictures of Help > Illustrations (bitmaps
116 to 129, 575 x 500) and the Lunar Phases picture (bitmap 281, 520 x 380), each also drawn at
twice the size (bitmaps 1116 to 1129 and 1281) for screens scaled above 100%.

Each picture is a textbook figure of its topic: the celestial sphere with its circles and the two
coordinates of a star, the orbit with perihelion and aphelion, the Earth turning once against the
stars and once against the Sun, the shadows of eclipses, the observer's horizon and meridian, the
Moon's phases, the planets' configurations, and the Earth's tilted axis through the year. Drawn
with tools/picture_drawing.py (standard library and the DejaVu Sans font).

Usage: gen_caelvex_diagrams.py [--check] [--only ID ...]
  --check  write nothing; exit 1 if a bitmap differs from what would be drawn
  --only   draw only these bitmaps (for looking at one while changing it)
Exit status 77 when the font is not there.
"""
import argparse
import math
import os
import sys

from picture_drawing import Canvas, arc, ellipse, emit, text_width

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "caelvex", "resources", "bitmaps")

PALETTE = [
    ("white", (255, 255, 255)),
    ("ink", (24, 32, 64)),
    ("grey", (120, 126, 140)),
    ("faint", (200, 205, 216)),
    ("sphere", (236, 242, 252)),
    ("blue", (36, 88, 200)),
    ("red", (204, 36, 36)),
    ("green", (24, 140, 60)),
    ("orange", (232, 136, 16)),
    ("yellow", (252, 212, 60)),
    ("sun-core", (255, 242, 160)),
    ("earth", (56, 118, 212)),
    ("land", (84, 160, 84)),
    ("night", (30, 38, 72)),
    ("moon", (218, 218, 210)),
    ("moon-dark", (72, 74, 88)),
    ("umbra", (64, 64, 78)),
    ("penumbra", (222, 224, 234)),
    ("earth-dim", (84, 104, 150)),
    ("earth-dark", (40, 48, 80)),
    ("land-dim", (72, 116, 88)),
    ("ground", (214, 234, 200)),
    ("purple", (128, 60, 170)),
    ("copper", (184, 84, 44)),
    ("space", (14, 20, 46)),
]

W, H = 575, 500
OBLIQUITY = 23.44


# ---- vectors and the celestial sphere ----------------------------------------------------------

def unit(lon, lat):
    """Direction of longitude lon and latitude lat (degrees); z is the pole."""
    lo, la = math.radians(lon), math.radians(lat)
    return (math.cos(la) * math.cos(lo), math.cos(la) * math.sin(lo), math.sin(la))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    d = math.sqrt(sum(v * v for v in a))
    return tuple(v / d for v in a)


def tilt_x(v, degrees):
    """v turned about the x axis (the equinox direction) by `degrees`."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (v[0], v[1] * c - v[2] * s, v[1] * s + v[2] * c)


def slerp(a, b, count=60):
    """Points of the great-circle arc from a to b."""
    dot = max(-1.0, min(1.0, sum(p * q for p, q in zip(a, b))))
    angle = math.acos(dot)
    if angle < 1e-9:
        return [a]
    s = math.sin(angle)
    return [tuple((math.sin((1 - t) * angle) * p + math.sin(t * angle) * q) / s for p, q in zip(a, b))
            for t in (k / count for k in range(count + 1))]


class Sphere:
    """The celestial sphere seen from outside: turned by `azimuth` about its pole (z), looked at
    from `elevation` degrees above its fundamental plane, orthographic, radius r pixels."""

    def __init__(self, cx, cy, r, azimuth, elevation):
        self.cx, self.cy, self.r = cx, cy, r
        self.ca, self.sa = math.cos(math.radians(azimuth)), math.sin(math.radians(azimuth))
        self.ce, self.se = math.cos(math.radians(elevation)), math.sin(math.radians(elevation))

    def project(self, v, scale=1.0):
        x = v[0] * self.ca - v[1] * self.sa
        y = v[0] * self.sa + v[1] * self.ca
        sx = self.cx + self.r * scale * x
        sy = self.cy - self.r * scale * (y * self.se + v[2] * self.ce)
        depth = -y * self.ce + v[2] * self.se
        return sx, sy, depth

    def xy(self, v, scale=1.0):
        return self.project(v, scale)[:2]

    def front(self, v):
        return self.project(v)[2] >= -1e-9

    def circle(self, pole, count=360):
        """The great circle of the given pole."""
        pole = norm(pole)
        helper = (1.0, 0.0, 0.0) if abs(pole[0]) < 0.9 else (0.0, 1.0, 0.0)
        u = norm(cross(pole, helper))
        w = cross(pole, u)
        return [tuple(math.cos(t) * p + math.sin(t) * q for p, q in zip(u, w))
                for t in (2 * math.pi * k / count for k in range(count + 1))]

    def draw(self, c, vectors, colour, width=2.5, back=(1.5, (5, 4)), only_front=False):
        """A curve on the sphere: solid where it faces us, thinner and dashed behind."""
        runs, current, side = [], [], None
        for v in vectors:
            f = self.front(v)
            if side is None or f == side:
                current.append(v)
            else:
                current.append(v)
                runs.append((side, current))
                current = [v]
            side = f
        if current:
            runs.append((side, current))
        for is_front, run in runs:
            pts = [self.xy(v) for v in run]
            if len(pts) < 2:
                continue
            if is_front:
                c.polyline(pts, colour, width)
            elif not only_front:
                c.polyline(pts, colour, back[0], dash=back[1])

    def outline(self, c, fill="sphere"):
        c.disk(self.cx, self.cy, self.r, fill)
        c.circle(self.cx, self.cy, self.r, "ink", 2)


# ---- common pieces ------------------------------------------------------------------------------

# Twice-size pictures (bitmap 1000 + id): the same drawing at zoom 2, set while one is drawn.
ZOOM = 1
DOUBLE_SIZE_OFFSET = 1000


def picture(title, width=W, height=H):
    c = Canvas(width, height, PALETTE, "white", ZOOM)
    c.text(width / 2, 10, title, "ink", 21, "bold", "centre")
    return c


def caption(c, rows, size=13.5, colour="ink", bottom=None):
    """Lines of explanation at the bottom, centred; rows are (text, colour) or text."""
    bottom = c.height - 10 if bottom is None else bottom
    step = size * 1.35
    y = bottom - step * len(rows)
    for row in rows:
        words, ink = (row, colour) if isinstance(row, str) else row
        c.text(c.width / 2, y, words, ink, size, "sans", "centre")
        y += step


def sun(c, x, y, r, rays=True):
    if rays:
        for k in range(12):
            a = 2 * math.pi * k / 12
            c.line(x + (r + 3) * math.cos(a), y + (r + 3) * math.sin(a),
                   x + (r + 3 + r * 0.45) * math.cos(a), y + (r + 3 + r * 0.45) * math.sin(a), "orange", max(2, r / 8))
    c.disk(x, y, r, "orange")
    c.disk(x, y, r * 0.8, "yellow")
    c.disk(x - r * 0.2, y - r * 0.2, r * 0.4, "sun-core")


def half_lit(c, x, y, r, towards, lit, dark):
    """A body lit from the direction `towards` (radians, screen angle): the half facing it lit."""
    c.disk(x, y, r, dark)
    c.polygon(arc(x, y, r, towards - math.pi / 2, towards + math.pi / 2, 48), lit)


def earth(c, x, y, r, towards=None):
    """The Earth: seas and a hint of land; the night half dark when the Sun's direction is given."""
    c.disk(x, y, r, "earth")
    if r >= 10:
        c.polygon([(x - 0.5 * r, y - 0.6 * r), (x - 0.05 * r, y - 0.75 * r), (x + 0.15 * r, y - 0.3 * r),
                   (x - 0.1 * r, y + 0.1 * r), (x - 0.45 * r, y - 0.05 * r)], "land")
        c.polygon([(x + 0.25 * r, y + 0.15 * r), (x + 0.65 * r, y + 0.05 * r), (x + 0.55 * r, y + 0.55 * r),
                   (x + 0.3 * r, y + 0.65 * r)], "land")
    if towards is not None:
        night = towards + math.pi
        c.polygon(arc(x, y, r, night - math.pi / 2, night + math.pi / 2, 48), "night")
    c.circle(x, y, r, "ink", 1)


def moon_seen(c, x, y, r, elongation):
    """The Moon as seen from the Earth at the given elongation from the Sun (degrees, 0 new,
    180 full, waxing below 180 with the lit side on the right)."""
    c.disk(x, y, r, "moon-dark")
    e = elongation % 360
    waxing = e <= 180
    phase = e if waxing else 360 - e
    k = math.cos(math.radians(phase))
    side = 1 if waxing else -1
    limb = [(x + side * r * math.sin(t), y - r * math.cos(t)) for t in (math.pi * j / 48 for j in range(49))]
    terminator = [(x + side * r * k * math.sin(t), y - r * math.cos(t)) for t in (math.pi * j / 48 for j in range(48, -1, -1))]
    if phase > 0.5:
        c.polygon(limb + terminator, "moon")
    c.circle(x, y, r, "grey", 1)


def star(c, x, y, r, colour="orange"):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + math.pi * k / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    c.polygon(pts, colour)


def dot(c, x, y, colour, r=4.5):
    c.disk(x, y, r, colour)


def point_label(c, x, y, words, colour, dx, dy, size=13.5, face="sans", halo="white"):
    """A label placed beside a point: dx, dy choose the side (-1, 0, 1)."""
    w = text_width(words, size, face)
    lx = x + (8 if dx > 0 else -8 - w if dx < 0 else -w / 2)
    ly = y + (6 if dy > 0 else -size * 1.2 - 6 if dy < 0 else -size * 0.6)
    c.label(lx, ly, words, colour, size, face, halo=halo)


# ---- 116, 117: ecliptic and equatorial coordinates ---------------------------------------------

def coordinate_sphere(c, circle_name, circle_colour, pole_name, lon_name, lat_name, lon, lat, extra=None):
    """The sphere with its fundamental circle, pole, equinox and a star; the star's longitude arc
    along the circle from the equinox and its latitude arc up from the circle."""
    sp = Sphere(287, 252, 178, -118, 18)
    sp.outline(c)
    if extra:
        extra(c, sp)
    sp.draw(c, sp.circle((0, 0, 1)), circle_colour, 3)
    pole = (0, 0, 1)
    star_v = unit(lon, lat)
    foot = unit(lon, 0)
    equinox = unit(0, 0)
    # the circle through the pole and the star
    sp.draw(c, slerp(pole, foot, 90), "grey", 1.3, back=(1.0, (4, 4)))
    centre = (sp.cx, sp.cy)
    for v in (equinox, foot, star_v):
        c.line(*centre, *sp.xy(v), "grey", 1.3, cap=False)
    c.line(*centre, *sp.xy(pole), "grey", 1.3, cap=False)
    earth(c, *centre, 9)
    # longitude along the circle, latitude up from it
    c.arrow_along([sp.xy(v) for v in slerp(equinox, foot, 60)], "green", 4, head=13)
    c.arrow_along([sp.xy(v) for v in slerp(foot, star_v, 40)], "red", 4, head=13)
    mid_lon = sp.xy(unit(lon / 2, 0))
    c.text(mid_lon[0] - 6, mid_lon[1] + 6, lon_name, "green", 24, "oblique")
    mid_lat = sp.xy(unit(lon, lat / 2))
    c.text(mid_lat[0] + 10, mid_lat[1] - 16, lat_name, "red", 24, "oblique")
    x, y = sp.xy(equinox)
    dot(c, x, y, "ink")
    point_label(c, x, y, "Vernal equinox \u2648", "ink", -1, 1)
    x, y = sp.xy(pole)
    dot(c, x, y, "ink")
    point_label(c, x, y, pole_name, "ink", 1, -1)
    x, y = sp.xy(star_v)
    star(c, x, y, 11)
    point_label(c, x + 4, y, "Star", "orange", 1, -1, 14, "bold")
    x, y = sp.xy(foot)
    c.label(x + 14, y + 6, circle_name, circle_colour, 14, "bold", halo="white")
    point_label(c, centre[0] - 6, centre[1] + 4, "Earth", "blue", -1, 1, 12)
    return sp


def ecliptic_coordinates():
    c = picture("Ecliptic Latitude and Longitude")
    coordinate_sphere(c, "Ecliptic", "orange", "North ecliptic pole", "\u03bb", "\u03b2", 62, 46)
    caption(c, [("\u03bb  ecliptic longitude: along the ecliptic, eastward from \u2648 (0\u00b0 to 360\u00b0)", "green"),
                ("\u03b2  ecliptic latitude: north (+) or south (\u2212) of the ecliptic", "red")])
    return c


def equatorial_coordinates():
    c = picture("Right Ascension and Declination")

    def ecliptic(c, sp):
        sp.draw(c, sp.circle(tilt_x((0, 0, 1), OBLIQUITY)), "orange", 1.6, back=(1.0, (4, 4)))
        x, y = sp.xy(tilt_x(unit(-50, 0), OBLIQUITY))
        point_label(c, x, y, "Ecliptic", "orange", -1, 1, 13)

    coordinate_sphere(c, "Celestial equator", "blue", "North celestial pole", "\u03b1", "\u03b4", 62, 46, ecliptic)
    caption(c, [("\u03b1  right ascension: eastward along the celestial equator from \u2648 (0 h to 24 h)", "green"),
                ("\u03b4  declination: north (+) or south (\u2212) of the celestial equator", "red")])
    return c


# ---- 118: perihelion and aphelion ------------------------------------------------------------

def perihelion():
    c = picture("Perihelion and Aphelion")
    cx, cy, a, e = 280, 222, 200, 0.55
    b = a * math.sqrt(1 - e * e)
    f = a * e
    sun_x, empty_x = cx + f, cx - f
    peri, aph = (cx + a, cy), (cx - a, cy)
    c.polyline(ellipse(cx, cy, a, b, count=360), "blue", 3, closed=True)
    c.arrow_along(ellipse(cx, cy, a, b, 0, -2.2, -1.75, 20), "blue", 3, head=14)
    c.line(aph[0], cy, peri[0], cy, "grey", 1.3, cap=False)
    t = math.radians(-118)
    planet = (cx + a * math.cos(t), cy + b * math.sin(t))
    c.line(sun_x, cy, *planet, "grey", 1.3, cap=False)
    c.disk(*planet, 8, "green")
    point_label(c, planet[0], planet[1] - 4, "Planet", "green", -1, -1, 14, "bold")
    sun(c, sun_x, cy, 14)
    c.text(sun_x, cy + 26, "Sun (at a focus)", "orange", 13, "bold", "centre")
    c.line(empty_x - 5, cy - 5, empty_x + 5, cy + 5, "ink", 1.5)
    c.line(empty_x - 5, cy + 5, empty_x + 5, cy - 5, "ink", 1.5)
    c.text(empty_x, cy + 10, "other focus", "grey", 12, "sans", "centre")
    dot(c, cx, cy, "ink", 3.5)
    c.text(cx, cy + 10, "centre", "grey", 12, "sans", "centre")
    for (x, y), name, note, side in ((peri, "Perihelion", "nearest the Sun", 1),
                                     (aph, "Aphelion", "farthest from the Sun", -1)):
        dot(c, x, y, "red", 6)
        anchor = "right" if side > 0 else "left"
        c.text(x - side * 22, y - 62, name, "red", 15, "bold", anchor)
        c.text(x - side * 22, y - 43, note, "red", 12.5, "sans", anchor)
    c.label(cx - 70, cy - 19, "major axis = 2a", "grey", 12.5, "sans", "centre", halo="white")

    def dimension(x0, x1, y, words, colour):
        c.arrow(x0, y, x1, y, colour, 1.6, head=9, both=True)
        c.label((x0 + x1) / 2, y - 18, words, colour, 14, "oblique", "centre", halo="white")
    dimension(cx, peri[0], cy + 62, "a  (semi-major axis)", "ink")
    dimension(cx, sun_x, cy + 100, "c", "purple")
    dimension(aph[0], sun_x, cy + 138, "Q", "red")
    dimension(sun_x, peri[0], cy + 138, "q", "red")
    caption(c, ["Eccentricity e = c / a:  0 for a circle, nearer 1 for a longer ellipse",
                ("Perihelion distance q = a (1 \u2212 e),   aphelion distance Q = a (1 + e)", "red")])
    return c


# ---- 119: sidereal and solar day -----------------------------------------------------------------

def sidereal_day():
    c = picture("Sidereal Day and Solar Day")
    sx, sy, orbit = 95, 318, 330
    sun(c, sx, sy, 28)
    c.text(sx, sy + 44, "Sun", "orange", 14, "bold", "centre")
    c.polyline(arc(sx, sy, orbit, math.radians(-44), math.radians(6), 120), "blue", 1.5)
    c.arrow_along(arc(sx, sy, orbit, math.radians(-10), math.radians(-19), 20), "blue", 3, head=12)
    c.text(sx + orbit * math.cos(math.radians(-15)) + 16, sy + orbit * math.sin(math.radians(-15)) - 8,
           "Earth's orbit", "blue", 13)
    turn = math.radians(34)  # the day's motion along the orbit, much exaggerated
    e1 = (sx + orbit, sy)
    e2 = (sx + orbit * math.cos(-turn), sy + orbit * math.sin(-turn))
    r = 24
    # to a distant star: the same direction from both places
    for (x, y) in (e1, e2):
        c.polyline([(x - r, y), (34, y)], "purple", 1.4, dash=(6, 4))
    star(c, 22, e2[1], 11, "purple")
    c.text(40, e2[1] - 24, "to a distant star", "purple", 12.5)
    c.text(150, e1[1] - 24, "to the same star, far beyond the Sun", "purple", 12.5)
    for (x, y), tag in ((e1, "Day 1, noon"), (e2, "One day later")):
        earth(c, x, y, r, math.atan2(sy - y, sx - x))
        c.label(x + r + 10, y - 8, tag, "ink", 13, "bold", halo="white")
    length = 64
    c.arrow(e1[0], e1[1], e1[0] - length, e1[1], "red", 3, head=12)
    c.arrow(e2[0], e2[1], e2[0] - length, e2[1], "red", 3, head=12)
    towards_sun = math.atan2(sy - e2[1], sx - e2[0])
    tip = (e2[0] + length * math.cos(towards_sun), e2[1] + length * math.sin(towards_sun))
    c.arrow(e2[0], e2[1], *tip, "green", 3, head=12)
    c.polyline(arc(e2[0], e2[1], 46, towards_sun, math.pi, 30), "ink", 1.5)
    c.label(e2[0] - 12, e2[1] - 30, "after 23 h 56 min", "red", 12.5, "sans", "right", halo="white")
    c.label(tip[0] - 8, tip[1] - 4, "after 24 h", "green", 12.5, "sans", "right", halo="white")
    c.text(e2[0] - 24, e2[1] + 46, "extra turn: about 1\u00b0 = 4 min", "ink", 12.5, "bold", "right")
    c.text(e2[0] - 24, e2[1] + 62, "(exaggerated here)", "grey", 12, "sans", "right")
    c.arrow_along(arc(e1[0], e1[1], r + 10, math.radians(40), math.radians(-70), 30), "ink", 1.8, head=9)
    c.label(e1[0] + r + 10, e1[1] + 12, "the Earth turns", "grey", 12, halo="white")
    c.label(e1[0] - length - 8, e1[1] + 6, "the Sun on the meridian", "red", 12.5, "sans", "right", halo="white")
    caption(c, [("Sidereal day: one turn relative to the stars, 23 h 56 min", "red"),
                ("Solar day: until the Sun is on the meridian again, 24 h", "green"),
                "Meanwhile the Earth has moved along its orbit, so it turns a little more."], 13.5)
    return c


# ---- 120, 121, 126: eclipses ------------------------------------------------------------------

def tangents(x1, r1, x2, r2, cy):
    """Outer and inner common tangents of two circles on the line y = cy, upper side: each as
    (point on the first circle, point on the second). The lower side mirrors them."""
    d = x2 - x1
    out = []
    for sign in (1, -1):  # 1: outer tangent (umbra), -1: inner tangent (penumbra)
        angle = math.acos((r1 - sign * r2) / d)
        p1 = (x1 + r1 * math.cos(angle), cy - r1 * math.sin(angle))
        p2 = (x2 + sign * r2 * math.cos(angle), cy - sign * r2 * math.sin(angle))
        out.append((p1, p2))
    return out


def extend(p, q, x):
    """The point at abscissa x on the line through p and q."""
    t = (x - p[0]) / (q[0] - p[0])
    return (x, p[1] + t * (q[1] - p[1]))


def mirror(p, cy):
    return (p[0], 2 * cy - p[1])


def cone(c, p, q, x, cy, colour, only=None):
    """The region between the line through p and q and its mirror, from p's abscissa to x."""
    end = extend(p, q, x)
    c.polygon([p, end, mirror(end, cy), mirror(p, cy)], colour, only)


def panel(c, y0, y1, fill="white"):
    c.rect(8, y0, c.width - 8, y1, fill)
    c.polyline([(8, y0), (c.width - 8, y0), (c.width - 8, y1), (8, y1)], "faint", 1.2, closed=True)
    c.clipped(9, y0 + 1, c.width - 9, y1 - 1)


def eclipse_view(c, x, y, r, kind):
    """The Sun as seen during an eclipse: 'total', 'annular' or 'partial'."""
    c.disk(x, y, r + 9, "space")
    if kind == "total":
        for k in range(16):
            a = 2 * math.pi * k / 16
            reach = r + 6 + 3 * (k % 2)
            c.line(x + r * math.cos(a), y + r * math.sin(a), x + reach * math.cos(a), y + reach * math.sin(a),
                   "sun-core", 1.5)
        c.disk(x, y, r + 1.5, "sun-core")
        c.disk(x, y, r, "night")
    elif kind == "annular":
        c.disk(x, y, r, "yellow")
        c.disk(x, y, r * 0.8, "night")
    else:
        c.disk(x, y, r, "yellow")
        c.disk(x + r * 0.75, y - r * 0.3, r * 0.95, "night", only="yellow")


def eclipse_bodies(c, sun_x, sun_r, body_x, body_r, cy):
    sun(c, sun_x, cy, sun_r, rays=False)
    c.text(14, cy - 8, "Sun", "ink", 16, "bold")


def solar_eclipse(annular):
    c = picture("Annular Solar Eclipse" if annular else "Total Solar Eclipse")
    top, bottom, cy = 42, 292, 168
    panel(c, top, bottom)
    sun_x, sun_r = -25, 95
    moon_x = 300
    moon_r = 16.0 if annular else 22.35
    earth_x, earth_r = 480, 80
    surface = earth_x - earth_r
    (o1, o2), (i1, i2) = tangents(sun_x, sun_r, moon_x, moon_r, cy)
    apex = moon_x + moon_r * (moon_x - sun_x) / (sun_r - moon_r)
    cone(c, i2, extend(i1, i2, i2[0] + 1), surface + 10, cy, "penumbra")
    cone(c, o2, (apex, cy), min(apex, surface + 10), cy, "umbra")
    if annular:
        beyond = extend(o1, (apex, cy), surface + 10)
        c.polygon([(apex, cy), beyond, mirror(beyond, cy)], "faint")
    for p, q in ((o1, (apex, cy)), (i1, extend(i1, i2, surface))):
        c.line(*p, *q, "grey", 0.8, cap=False)
        c.line(*mirror(p, cy), *mirror(q, cy), "grey", 0.8, cap=False)
    eclipse_bodies(c, sun_x, sun_r, moon_x, moon_r, cy)
    earth(c, earth_x, cy, earth_r, math.pi)
    # the shadows where they reach the ground
    cone(c, i2, extend(i1, i2, i2[0] + 1), earth_x, cy, "earth-dim", only="earth")
    cone(c, i2, extend(i1, i2, i2[0] + 1), earth_x, cy, "land-dim", only="land")
    if annular:
        beyond = extend(o1, (apex, cy), earth_x)
        c.polygon([(apex, cy), beyond, mirror(beyond, cy)], "earth-dark", only=("earth-dim", "land-dim"))
    else:
        c.ellipse(surface + 2.5, cy, 3.5, 6, "space")
    # the shadow lies on the ground: away from the limb the day side keeps its colours
    c.disk(earth_x + 14, cy, earth_r, "earth", only=("earth-dim", "earth-dark"))
    c.disk(earth_x + 14, cy, earth_r, "land", only="land-dim")
    c.disk(moon_x, cy, moon_r, "moon-dark")
    c.polygon(arc(moon_x, cy, moon_r, math.pi / 2, 3 * math.pi / 2, 40), "moon")
    c.circle(moon_x, cy, moon_r, "grey", 1)
    c.text(moon_x, cy - moon_r - 26, "Moon", "ink", 15, "bold", "centre")
    c.text(earth_x, cy - earth_r - 24, "Earth", "ink", 15, "bold", "centre")
    end = c.label(76, cy + 62, "Penumbra: partial eclipse", "grey", 13, "bold", halo="white")
    c.arrow(76 + end + 6, cy + 70, surface - 12, cy + 36, "grey", 1.4, head=8)
    if annular:
        end = c.label(76, cy + 88, "Antumbra: annular eclipse", "ink", 13, "bold", halo="white")
        c.arrow(76 + end + 6, cy + 94, surface + 2, cy + 3, "ink", 1.4, head=8)
        c.label(apex - 25, cy - 72, "tip of the umbra", "ink", 12, "sans", "centre", halo="white")
        c.line(apex, cy - 56, apex, cy - 4, "ink", 1)
    else:
        end = c.label(76, cy + 88, "Umbra: total eclipse", "ink", 13, "bold", halo="white")
        c.arrow(76 + end + 6, cy + 94, surface + 1, cy + 4, "ink", 1.4, head=8)
    c.text(c.width - 16, bottom - 20, "not to scale", "grey", 12, "oblique", "right")
    c.unclipped()
    views = (("annular", "Annular: a ring of Sun"), ("partial", "Partial")) if annular else \
        (("total", "Total: only the corona"), ("partial", "Partial"))
    c.text(W / 2, 304, "As seen from the ground", "ink", 13.5, "bold", "centre")
    for k, (kind, words) in enumerate(views):
        x = 170 + 240 * k
        eclipse_view(c, x, 364, 30, kind)
        c.text(x, 408, words, "ink", 13, "sans", "centre")
    if annular:
        caption(c, ["The Moon is too far from the Earth to cover the whole Sun:",
                    "its shadow cone ends short of the ground."], 13.5)
    else:
        caption(c, ["Only at New Moon, with the Moon near a node of its orbit.",
                    "Total inside the umbra's narrow path, partial in the penumbra."], 13.5)
    return c


def lunar_eclipse():
    c = picture("Lunar Eclipse")
    top, bottom, cy = 42, 292, 168
    panel(c, top, bottom)
    sun_x, sun_r = -8, 72
    earth_x, earth_r = 225, 50
    (o1, o2), (i1, i2) = tangents(sun_x, sun_r, earth_x, earth_r, cy)
    apex = earth_x + earth_r * (earth_x - sun_x) / (sun_r - earth_r)
    cone(c, i2, extend(i1, i2, i2[0] + 1), W, cy, "penumbra")
    cone(c, o2, (apex, cy), W, cy, "umbra")
    for p, q in ((o1, o2), (i1, i2)):
        c.line(*p, *q, "grey", 0.8, cap=False)
        c.line(*mirror(p, cy), *mirror(q, cy), "grey", 0.8, cap=False)
    eclipse_bodies(c, sun_x, sun_r, earth_x, earth_r, cy)
    earth(c, earth_x, cy, earth_r, math.pi)
    c.text(earth_x, cy - earth_r - 24, "Earth", "ink", 15, "bold", "centre")
    moon_x = 470
    c.disk(moon_x, cy, 16, "copper")
    c.circle(moon_x, cy, 16, "grey", 1)
    c.label(moon_x, cy - 48, "Full Moon", "ink", 14, "bold", "centre", halo="white")
    c.line(moon_x, cy - 30, moon_x, cy - 18, "ink", 1)
    c.label(380, cy - 108, "Penumbra", "grey", 13, "bold", "centre", halo="white")
    c.label(350, cy + 84, "Umbra: total lunar eclipse", "ink", 13, "bold", "centre", halo="white")
    c.arrow(380, cy + 80, 410, cy + 22, "ink", 1.4, head=8)
    c.text(c.width - 16, bottom - 20, "not to scale", "grey", 12, "oblique", "right")
    c.unclipped()
    # the shadow seen across, and the Moon's way through it
    ox, oy, pen_r, umb_r, mr = 445, 370, 66, 38, 11
    c.text(20, 302, "The Moon's way through the shadow", "ink", 13.5, "bold")
    c.disk(ox, oy, pen_r, "penumbra")
    c.disk(ox, oy, umb_r, "umbra")
    c.line(ox - 165, oy + 6, ox + 95, oy - 4, "grey", 1.2, dash=(5, 4))
    c.arrow(ox + 80, oy - 3, ox + 118, oy - 5, "grey", 1.4, head=8)
    moons = ((-138, "moon", "1"), (-52, "moon", "2"), (0, "copper", "3"), (38, "moon", "4"))
    for x, colour, number in moons:
        y = oy - x * 12 / 300
        c.disk(ox + x, y, mr, colour)
        c.circle(ox + x, y, mr, "grey", 1)
    c.disk(ox, oy, umb_r, "copper", only="moon")  # the part of the Moon inside the umbra
    for x, colour, number in moons:
        y = oy - x * 12 / 300
        c.text(ox + x, y - 7.5, number, "white" if colour == "copper" else "ink", 11, "bold", "centre")
    for k, words in enumerate(["1  outside the shadow", "2  penumbral eclipse: hardly dimmer",
                               "3  total eclipse: the Moon red-brown", "4  partial eclipse: in part in the umbra"]):
        c.text(24, 328 + 21 * k, words, "ink", 12.5)
    caption(c, ["Only at Full Moon, with the Moon near a node of its orbit (close to the ecliptic):",
                "the Moon passes into the shadow directly behind the Earth."], 13.5)
    return c


# ---- 122, 123, 124: the observer's sky -----------------------------------------------------------

def horizon_vector(azimuth, altitude):
    """Direction of azimuth (from north, eastward) and altitude in the horizon frame: x east,
    y north, z up."""
    a, h = math.radians(azimuth), math.radians(altitude)
    return (math.sin(a) * math.cos(h), math.cos(a) * math.cos(h), math.sin(h))


def observer(c, x, y):
    """A small standing figure whose feet are at (x, y)."""
    c.line(x, y - 6, x - 4, y, "ink", 1.8)
    c.line(x, y - 6, x + 4, y, "ink", 1.8)
    c.line(x, y - 6, x, y - 15, "ink", 1.8)
    c.line(x - 5, y - 12, x + 5, y - 12, "ink", 1.8)
    c.disk(x, y - 18.5, 3.2, "ink")


def dome(c, sp, whole_sphere=False):
    """The observer's horizon plane and the sky above it (or the whole celestial sphere)."""
    cx, cy, r = sp.cx, sp.cy, sp.r
    if whole_sphere:
        sp.outline(c)
    else:
        c.polygon(arc(cx, cy, r, math.pi, 2 * math.pi, 120) + ellipse(cx, cy, r, r * sp.se, 0, 0, math.pi, 120),
                  "sphere")
    c.ellipse(cx, cy, r * 1.22, r * 1.22 * sp.se, "ground")
    c.polyline(ellipse(cx, cy, r, r * sp.se, count=240), "green", 1.6, closed=True)
    if not whole_sphere:
        c.polyline(arc(cx, cy, r, math.pi, 2 * math.pi, 160), "ink", 2)
    for name, az in (("N", 0), ("E", 90), ("S", 180), ("W", 270)):
        x, y = sp.xy(horizon_vector(az, 0))
        dot(c, x, y, "green", 3)
        lx, ly = sp.xy(horizon_vector(az, 0), 1.12)
        c.text(lx, ly - 8, name, "green", 15, "bold", "centre")
    observer(c, cx, cy)


def alt_az():
    c = picture("Altitude and Azimuth")
    sp = Sphere(287, 300, 200, 20, 20)
    dome(c, sp)
    az, alt = 150, 36
    target = horizon_vector(az, alt)
    foot = horizon_vector(az, 0)
    zenith = (0, 0, 1)
    sp.draw(c, slerp(zenith, foot, 90), "grey", 1.3, back=(1.0, (4, 4)))
    centre = (sp.cx, sp.cy - 10)
    c.line(*centre, *sp.xy(target), "grey", 1.2, cap=False)
    c.line(sp.cx, sp.cy, *sp.xy(foot), "grey", 1.2, cap=False, dash=(4, 3))
    c.line(sp.cx, sp.cy, *sp.xy(horizon_vector(0, 0)), "grey", 1.2, cap=False, dash=(4, 3))
    c.arrow_along([sp.xy(horizon_vector(a, 0), 0.55) for a in range(0, az + 1)], "green", 4, head=13)
    c.arrow_along([sp.xy(v) for v in slerp(foot, target, 40)], "red", 4, head=13)
    x, y = sp.xy(horizon_vector(100, 0), 0.55)
    c.text(x + 8, y - 14, "A", "green", 22, "oblique")
    x, y = sp.xy(horizon_vector(az, alt * 0.5))
    c.text(x + 10, y - 14, "h", "red", 22, "oblique")
    x, y = sp.xy(target)
    star(c, x, y, 11)
    point_label(c, x, y, "Star", "orange", 1, -1, 14, "bold")
    x, y = sp.xy(zenith)
    dot(c, x, y, "ink")
    point_label(c, x, y, "Zenith", "ink", 1, -1, 14, "bold")
    c.line(sp.cx, sp.cy - 22, x, y + 5, "grey", 1.1, dash=(4, 3))
    c.text(sp.cx - sp.r * 0.78, sp.cy + sp.r * 0.42, "Horizon", "green", 14, "bold")
    c.text(sp.cx - 10, sp.cy - 14, "Observer", "ink", 12.5, "sans", "right")
    caption(c, [("Altitude h: the angle above the horizon, from 0\u00b0 to 90\u00b0", "red"),
                ("Azimuth A: along the horizon, eastward from north, from 0\u00b0 to 360\u00b0", "green")])
    return c


def zenith():
    c = picture("Zenith and Meridian")
    sp = Sphere(287, 292, 200, 20, 18)
    dome(c, sp)
    # the meridian: north, zenith, south
    sp.draw(c, slerp(horizon_vector(180, 0), (0, 0, 1), 90) + slerp((0, 0, 1), horizon_vector(0, 0), 90)[1:],
            "purple", 2.2, back=(1.4, (5, 4)))
    # the Sun's daily path at latitude 45 degrees north, declination +12 degrees
    phi, dec = math.radians(45), math.radians(12)
    path = []
    for k in range(-1800, 1801):
        hour = math.radians(k / 10.0)
        v = (-math.cos(dec) * math.sin(hour),
             math.cos(phi) * math.sin(dec) - math.sin(phi) * math.cos(dec) * math.cos(hour),
             math.sin(phi) * math.sin(dec) + math.cos(phi) * math.cos(dec) * math.cos(hour))
        if v[2] >= 0:
            path.append(v)
    sp.draw(c, path, "orange", 3, back=(1.6, (5, 4)))
    for frac in (0.2, 0.8):
        k = int(frac * (len(path) - 1))
        pts = [sp.xy(v) for v in path[k - 12:k + 1]]
        c.arrow_along(pts, "orange", 3, head=12)
    top = max(path, key=lambda v: v[2])
    x, y = sp.xy(top)
    sun(c, x, y, 11)
    c.label(x + 22, y - 8, "the Sun at its highest:", "orange", 13, "bold", halo="sphere")
    c.label(x + 22, y + 9, "crossing the meridian", "orange", 13, "sans", halo="sphere")
    for v, words, side in ((path[0], "rises", 1), (path[-1], "sets", -1)):
        x, y = sp.xy(v)
        c.text(x + side * 10, y - 24, words, "orange", 13, "sans", "left" if side > 0 else "right")
    zx, zy = sp.xy((0, 0, 1))
    c.line(sp.cx, sp.cy - 22, zx, zy, "ink", 1.6, dash=(5, 4))
    dot(c, zx, zy, "ink", 5)
    c.text(zx + 12, zy - 36, "Zenith", "ink", 15, "bold")
    c.text(zx + 12, zy - 18, "directly overhead", "ink", 12.5)
    nx, ny = sp.xy((0, 0, -1), 0.62)
    c.line(sp.cx, sp.cy + 2, nx, ny, "ink", 1.4, dash=(5, 4))
    dot(c, nx, ny, "ink", 4)
    c.text(nx + 10, ny - 8, "toward the nadir, directly below", "ink", 12.5)
    x, y = sp.xy(horizon_vector(340, 62))
    c.label(x - 6, y - 8, "Meridian", "purple", 14, "bold", "right", halo="white")
    caption(c, ["The zenith is the point of the sky straight above the observer.",
                ("A body is highest when it crosses the meridian,", "purple"),
                ("the circle through north, the zenith and south.", "purple")], 13.5)
    return c


def hour_angle():
    c = picture("Hour Angle")
    sp = Sphere(287, 244, 170, 20, 18)
    dome(c, sp, whole_sphere=True)
    phi = math.radians(45)
    pole = (0, math.cos(phi), math.sin(phi))
    upper = (0, -math.sin(phi), math.cos(phi))  # the equator on the meridian, south
    west = (-1, 0, 0)
    sp.draw(c, sp.circle((1, 0, 0)), "purple", 1.8, back=(1.2, (5, 4)))
    sp.draw(c, sp.circle(pole), "blue", 3)
    hour, dec = math.radians(58), math.radians(24)
    foot = tuple(math.cos(hour) * m + math.sin(hour) * w for m, w in zip(upper, west))
    target = tuple(math.cos(dec) * f + math.sin(dec) * p for f, p in zip(foot, pole))
    sp.draw(c, slerp(pole, foot, 90) + slerp(foot, tuple(-v for v in pole), 90)[1:30], "orange", 1.8,
            back=(1.2, (4, 4)))
    c.line(sp.cx, sp.cy, *sp.xy(pole), "grey", 1.3, cap=False)
    c.arrow_along([sp.xy(tuple(math.cos(t) * m + math.sin(t) * w for m, w in zip(upper, west)))
                   for t in (hour * k / 50 for k in range(51))], "green", 4.5, head=14)
    mid = tuple(math.cos(hour / 2) * m + math.sin(hour / 2) * w for m, w in zip(upper, west))
    x, y = sp.xy(mid)
    c.text(x, y - 40, "H", "green", 24, "oblique", "centre")
    x, y = sp.xy(upper)
    dot(c, x, y, "purple")
    c.label(x + 10, y - 24, "H = 0", "purple", 13, "bold", halo="sphere")
    x, y = sp.xy(target)
    star(c, x, y, 11)
    point_label(c, x, y, "Star", "orange", -1, -1, 14, "bold")
    x, y = sp.xy(pole)
    dot(c, x, y, "ink")
    point_label(c, x, y, "North celestial pole", "ink", -1, -1, 13)
    zx, zy = sp.xy((0, 0, 1))
    dot(c, zx, zy, "ink", 4)
    point_label(c, zx + 4, zy, "Zenith", "ink", 1, 0, 13)
    x, y = sp.xy(slerp(pole, foot, 10)[4])
    c.label(x - 12, y - 6, "hour circle of the star", "orange", 13, "sans", "right", halo="white")
    x, y = sp.xy(tuple(math.cos(t) * m + math.sin(t) * w for m, w, t in
                       zip(upper, west, (math.radians(112),) * 3)))
    c.label(x + 8, y + 6, "Celestial equator", "blue", 14, "bold", halo="white")
    x, y = sp.xy(horizon_vector(180, -38))
    c.label(x + 8, y - 8, "Meridian", "purple", 14, "bold", halo="white")
    caption(c, [("H: westward along the celestial equator from the meridian to the star's hour circle", "green"),
                "negative before transit (east), 0 on the meridian (solar noon for the Sun),",
                "positive after it (west); 15\u00b0 = 1 hour"], 13)
    return c


# ---- 125, 281: phases of the Moon -----------------------------------------------------------------

# The names the Moon tables give the phases, in their spelling.
PHASES = ["New Moon", "Waxing Crescent", "First Quarter", "Waxing Gibbous", "Full Moon", "Waning Gibbous",
          "Last Quarter", "Waning Crescent"]


def phases(c, cx, cy, orbit, moon_r, seen_dist, seen_r, size):
    """Sunlight from the right; the Moon at eight places of its orbit, half lit; outside each, the
    Moon as seen from the Earth and the phase's name; inside, its angle from the Sun."""
    right = c.width - 14
    for k in range(5):
        y = cy + (k - 2) * seen_dist * 0.42
        c.arrow(right, y, right - 44, y, "orange", 2.5, head=11)
    c.text(right + 6, cy - seen_dist * 0.84 - size * 2.6, "Sunlight", "orange", size + 1, "bold", "right")
    c.text(right + 6, cy - seen_dist * 0.84 - size * 1.3, "from the Sun", "orange", size - 1, "sans", "right")
    c.circle(cx, cy, orbit, "grey", 1.3, dash=(5, 4))
    c.arrow_along(arc(cx, cy, orbit, math.radians(-62), math.radians(-75), 12), "grey", 2, head=10)
    earth(c, cx, cy, moon_r * 1.9, 0.0)
    c.label(cx, cy + moon_r * 1.9 + 4, "Earth", "blue", size, "bold", "centre", halo="white")
    for k in range(8):
        e = 45 * k
        t = math.radians(e)
        ux, uy = math.cos(t), -math.sin(t)
        half_lit(c, cx + orbit * ux, cy + orbit * uy, moon_r, 0.0, "moon", "moon-dark")
        c.circle(cx + orbit * ux, cy + orbit * uy, moon_r, "grey", 1)
        angle = e if e <= 180 else 360 - e
        ax, ay = cx + (orbit + moon_r + size) * ux, cy + (orbit + moon_r + size) * uy
        c.text(ax, ay - size * 0.62, "%d\u00b0" % angle, "grey", size - 1.5, "sans", "centre")
        sx, sy = cx + seen_dist * ux, cy + seen_dist * uy
        moon_seen(c, sx, sy, seen_r, e)
        gap = seen_r + 6
        if k in (2, 6):
            c.text(sx, sy - gap - size * 1.15 if k == 2 else sy + gap, PHASES[k], "ink", size, "bold", "centre")
        elif k in (0, 4):
            c.text(sx, sy + gap, PHASES[k], "ink", size, "bold", "centre")
        else:
            align = "left" if ux > 0 else "right"
            c.text(sx + (gap if ux > 0 else -gap), sy - size * 0.65, PHASES[k], "ink", size, "bold", align)


def moon_phases():
    c = picture("Phases of the Moon")
    phases(c, 250, 252, 84, 13, 150, 18, 13)
    caption(c, ["Inner ring: the Moon on its orbit, always half lit by the Sun (angle Sun \u2013 Earth \u2013 Moon).",
                "Outer ring: the Moon as seen from the Earth (northern hemisphere)."], 12.5)
    return c


def lunar_phases():
    c = picture("Lunar Phases", 520, 380)
    phases(c, 228, 206, 70, 11, 124, 15, 12)
    return c


# ---- 127: conjunctions and oppositions --------------------------------------------------------

def conjunctions():
    c = picture("Conjunctions and Oppositions")
    sx, sy = 287, 245
    inner, mid, outer = 62, 118, 180
    for r, colour in ((inner, "green"), (mid, "blue"), (outer, "red")):
        c.circle(sx, sy, r, colour, 1.8)
        c.arrow_along(arc(sx, sy, r, math.radians(-150), math.radians(-158), 8), colour, 2, head=10)
    ex, ey = sx, sy + mid
    d = mid
    tangent = math.acos(inner / d)
    east = (sx - inner * math.sin(tangent), sy + inner * math.cos(tangent))
    west = (sx + inner * math.sin(tangent), sy + inner * math.cos(tangent))
    q = math.sqrt(outer * outer - mid * mid)
    for p in (east, west):
        c.line(ex, ey, ex + 1.6 * (p[0] - ex), ey + 1.6 * (p[1] - ey), "grey", 1.1, dash=(5, 4))
    c.line(sx - q, ey, sx + q, ey, "grey", 1.1, dash=(5, 4))
    c.line(sx, sy - outer, sx, sy + outer, "grey", 1.1, dash=(5, 4))
    sun(c, sx, sy, 16)
    c.label(sx + 26, sy - 8, "Sun", "orange", 14, "bold", halo="white")
    earth(c, ex, ey, 10)
    c.label(ex + 14, ey + 6, "Earth", "blue", 14, "bold", halo="white")
    for (x, y), words, colour, side in (
            ((sx, sy - inner), "Superior conjunction", "green", (1, -1)),
            ((sx, sy + inner), "Inferior conjunction", "green", (1, 0)),
            (east, "Greatest eastern elongation", "green", (-1, 0)),
            (west, "Greatest western elongation", "green", (1, 0)),
            ((sx, sy - outer), "Conjunction", "red", (1, -1)),
            ((sx, sy + outer), "Opposition", "red", (1, 1)),
            ((sx - q, ey), "Eastern quadrature", "red", (0, 1)),
            ((sx + q, ey), "Western quadrature", "red", (0, 1))):
        c.disk(x, y, 6.5, colour)
        point_label(c, x, y, words, colour, side[0], side[1], 12.5, "bold")
    for k, (colour, words) in enumerate((("green", "inner planet"), ("blue", "Earth"), ("red", "outer planet"))):
        y = 400 + 18 * k
        c.line(18, y + 7, 44, y + 7, colour, 2.5)
        c.text(50, y, words, colour, 12.5)
    caption(c, ["Inner planets (Mercury, Venus): conjunctions and greatest elongations.",
                "Outer planets: conjunction, opposition, and quadrature 90\u00b0 from the Sun."], 13)
    return c


# ---- 128, 129: equinoxes, solstices and seasons ----------------------------------------------------

def equinox_solstice():
    c = picture("Equinoxes and Solstices")
    sp = Sphere(287, 236, 168, -90, 20)
    sp.outline(c)
    sp.draw(c, sp.circle((0, 0, 1)), "blue", 3)
    sp.draw(c, sp.circle(tilt_x((0, 0, 1), OBLIQUITY)), "orange", 3)
    pole = (0, 0, 1)
    c.line(*sp.xy(tuple(-v for v in pole), 0.25), *sp.xy(pole), "grey", 1.3, cap=False)
    x, y = sp.xy(pole)
    dot(c, x, y, "ink")
    point_label(c, x, y, "North celestial pole", "ink", 1, -1, 13)
    earth(c, sp.cx, sp.cy, 10)
    # the Sun's yearly motion along the ecliptic
    c.arrow_along([sp.xy(tilt_x(unit(l, 0), OBLIQUITY)) for l in range(28, 66)], "orange", 4, head=14)
    # the angle between the circles at the March equinox
    c.polyline([sp.xy(v) for v in slerp(unit(-24, 0), tilt_x(unit(-24, 0), OBLIQUITY), 12)], "ink", 1.5)
    x, y = sp.xy(unit(-24, 0))
    c.text(x - 8, y - 2, "23.4\u00b0", "ink", 13, "bold", "right")
    points = ((0, "March equinox \u2648", "about 21 March,  \u03bb\u2609 = 0\u00b0", (1, 1)),
              (90, "June solstice", "about 21 June,  \u03bb\u2609 = 90\u00b0", (-2, -1)),
              (180, "September equinox \u264e", "about 23 September,  \u03bb\u2609 = 180\u00b0", (-1, -1)),
              (270, "December solstice", "about 21 December,  \u03bb\u2609 = 270\u00b0", (-3, 1)))
    for lon, name, note, (dx, dy) in points:
        x, y = sp.xy(tilt_x(unit(lon, 0), OBLIQUITY))
        sun(c, x, y, 8, rays=False)
        w = max(text_width(name, 13.5, "bold"), text_width(note, 12))
        lx = {1: x + 14, -1: x - 14 - w, -2: c.width - 12 - w, -3: 12}[dx]
        ly = y + 12 if dy > 0 else y - 46
        c.label(lx, ly, name, "ink", 13.5, "bold", halo="white")
        c.label(lx, ly + 17, note, "ink", 12, halo="white")
    x, y = sp.xy(unit(270, 0))
    c.label(x + 6, y + 8, "Celestial equator", "blue", 14, "bold", halo="white")
    x, y = sp.xy(tilt_x(unit(45, 0), OBLIQUITY))
    c.label(x + 12, y + 12, "Ecliptic:", "orange", 14, "bold", halo="white")
    c.label(x + 12, y + 29, "the Sun's yearly path", "orange", 13, halo="white")
    caption(c, [("Equinox: the Sun crosses the celestial equator (declination 0\u00b0).", "blue"),
                ("Solstice: the Sun is farthest from it, 23.4\u00b0 north (June) or south (December).", "orange")],
            13.5)
    return c


def seasons():
    c = picture("The Seasons")
    sx, sy, a, b = 287, 236, 204, 88
    c.polyline(ellipse(sx, sy, a, b, count=240), "blue", 1.8, closed=True)
    for t0 in (0.55, 2.2, 3.7, 5.3):
        c.arrow_along(ellipse(sx, sy, a, b, 0, t0 + 0.25, t0, 10), "blue", 2.2, head=11)
    sun(c, sx, sy, 22)
    tilt = math.radians(OBLIQUITY)
    axis = (math.sin(tilt), -math.cos(tilt))
    r = 28
    places = (((sx - a, sy), "June solstice", "summer in the north", "below"),
              ((sx, sy + b), "September equinox", "", "below"),
              ((sx + a, sy), "December solstice", "winter in the north", "below"),
              ((sx, sy - b), "March equinox", "", "above"))
    for (x, y), name, note, where in places:
        towards = math.atan2(sy - y, sx - x)
        earth(c, x, y, r, towards)
        c.line(x - axis[0] * (r + 12), y - axis[1] * (r + 12), x + axis[0] * (r + 12), y + axis[1] * (r + 12),
               "ink", 2)
        c.line(x - axis[1] * r, y + axis[0] * r, x + axis[1] * r, y - axis[0] * r, "red", 1.3)
        c.text(x + axis[0] * (r + 22), y + axis[1] * (r + 22) - 8, "N", "ink", 13, "bold", "centre")
        ty = y + r + 16 if where == "below" else y - r - 52
        c.label(x, ty, name, "ink", 13.5, "bold", "centre", halo="white")
        if note:
            c.label(x, ty + 18, note, "ink", 12.5, "sans", "centre", halo="white")
    # the tilt, on the June Earth
    x, y = sx - a, sy
    c.line(x, y - r - 30, x, y + r + 6, "grey", 1.2, dash=(4, 3))
    c.polyline(arc(x, y, r + 20, -math.pi / 2, -math.pi / 2 + tilt, 12), "ink", 1.4)
    c.text(x - 8, y - r - 44, "23.4\u00b0", "ink", 12.5, "bold", "right")
    c.text(sx + 40, sy - b - 48, "the axis always points", "grey", 12)
    c.text(sx + 40, sy - b - 33, "the same way (to Polaris)", "grey", 12)
    c.text(sx - 38, sy - 8, "Sun", "orange", 13.5, "bold", "right")
    caption(c, ["The Earth's axis keeps its direction in space as the Earth goes round the Sun.",
                "The hemisphere tilted toward the Sun has summer: a higher Sun and longer days.",
                ("Equator in red; the dark half of each Earth is night.", "grey")], 13)
    return c


# ---- the list of pictures ------------------------------------------------------------------------

PICTURES = {
    116: ecliptic_coordinates,
    117: equatorial_coordinates,
    118: perihelion,
    119: sidereal_day,
    120: lambda: solar_eclipse(False),
    121: lambda: solar_eclipse(True),
    122: alt_az,
    123: zenith,
    124: hour_angle,
    125: moon_phases,
    126: lunar_eclipse,
    127: conjunctions,
    128: equinox_solstice,
    129: seasons,
    281: lunar_phases,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--only", type=int, nargs="*")
    args = parser.parse_args()
    ids = args.only or sorted(PICTURES)
    global ZOOM
    pictures = {}
    try:
        for zoom in (1, 2):
            ZOOM = zoom
            for rid in ids:
                number = rid if zoom == 1 else DOUBLE_SIZE_OFFSET + rid
                pictures[os.path.join(OUT, "bitmap%d.bmp" % number)] = PICTURES[rid]().bmp()
    except OSError as e:
        print("gen_caelvex_diagrams: %s" % e, file=sys.stderr)
        return 77
    return emit(pictures, args.check, "gen_caelvex_diagrams")


if __name__ == "__main__":
    sys.exit(main())
