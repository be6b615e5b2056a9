"""Drawing for Caelvex's generated pictures: a supersampled canvas of palette colours, filled
polygons, strokes, text in DejaVu Sans read from its TrueType file, and 8-bit run-length encoded
BMP output with smoothed edges.

Everything is drawn at SCALE times the picture's size and reduced at the end: an output pixel whose
samples are all one colour keeps it; a pixel on an edge gets a blend of its two most frequent
colours in eighths. The palette is the picture's named colours followed by the blends in use, so
the same drawing always gives the same bytes. Standard library only; the font is Debian's
fonts-dejavu-core (/usr/share/fonts/truetype/dejavu).
"""
import math
import os
import struct
import sys

SCALE = 4
FONT_DIR = "/usr/share/fonts/truetype/dejavu"


# ---- TrueType outlines -----------------------------------------------------------------------

class Font:
    """The glyph outlines of a TrueType font (cmap format 4, simple and composite glyphs)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = data = f.read()
        count = struct.unpack_from(">H", data, 4)[0]
        self.tables = {}
        for k in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * k)
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units = struct.unpack_from(">H", data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", data, head + 50)[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascender, self.descender = struct.unpack_from(">hh", data, hhea + 4)
        self.metric_count = struct.unpack_from(">H", data, hhea + 34)[0]
        self.glyph_count = struct.unpack_from(">H", data, self.tables["maxp"][0] + 4)[0]
        self.cmap = self._read_cmap()
        self.cache = {}

    def _read_cmap(self):
        data, base = self.data, self.tables["cmap"][0]
        count = struct.unpack_from(">H", data, base + 2)[0]
        for k in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", data, base + 4 + 8 * k)
            if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack_from(">H", data, base + offset)[0] == 4:
                return self._read_format4(base + offset)
        raise ValueError("no Unicode cmap of format 4")

    def _read_format4(self, at):
        data = self.data
        segments = struct.unpack_from(">H", data, at + 6)[0] // 2
        ends = struct.unpack_from(">%dH" % segments, data, at + 14)
        starts = struct.unpack_from(">%dH" % segments, data, at + 16 + 2 * segments)
        deltas = struct.unpack_from(">%dh" % segments, data, at + 16 + 4 * segments)
        range_at = at + 16 + 6 * segments
        ranges = struct.unpack_from(">%dH" % segments, data, range_at)
        cmap = {}
        for s in range(segments):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    where = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack_from(">H", data, where)[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                if glyph:
                    cmap[code] = glyph
        return cmap

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        return struct.unpack_from(">H", self.data, hmtx + 4 * min(glyph, self.metric_count - 1))[0]

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            start, end = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            start, end = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * glyph))
        return self.tables["glyf"][0] + start, end - start

    def contours(self, glyph):
        """Closed contours of the glyph in font units, each a list of (x, y, on_curve)."""
        if glyph in self.cache:
            return self.cache[glyph]
        at, length = self._glyph_range(glyph)
        result = []
        if length:
            n = struct.unpack_from(">h", self.data, at)[0]
            result = self._simple(at, n) if n >= 0 else self._composite(at)
        self.cache[glyph] = result
        return result

    def _simple(self, at, n):
        data = self.data
        ends = struct.unpack_from(">%dH" % n, data, at + 10)
        points = ends[-1] + 1 if n else 0
        p = at + 10 + 2 * n
        p += 2 + struct.unpack_from(">H", data, p)[0]
        flags = []
        while len(flags) < points:
            flag = data[p]
            p += 1
            repeat = 1
            if flag & 8:
                repeat += data[p]
                p += 1
            flags += [flag] * repeat
        coords = []
        for short_bit, same_bit in ((2, 16), (4, 32)):
            value, values = 0, []
            for flag in flags:
                if flag & short_bit:
                    delta = data[p]
                    p += 1
                    value += delta if flag & same_bit else -delta
                elif not flag & same_bit:
                    value += struct.unpack_from(">h", data, p)[0]
                    p += 2
                values.append(value)
            coords.append(values)
        result, first = [], 0
        for end in ends:
            result.append([(coords[0][k], coords[1][k], bool(flags[k] & 1)) for k in range(first, end + 1)])
            first = end + 1
        return result

    def _composite(self, at):
        data = self.data
        p = at + 10
        result = []
        while True:
            flags, glyph = struct.unpack_from(">HH", data, p)
            p += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", data, p)
                p += 4
            else:
                dx, dy = struct.unpack_from(">bb", data, p)
                p += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack_from(">h", data, p)[0] / 16384.0
                p += 2
            elif flags & 0x40:
                a, d = (v / 16384.0 for v in struct.unpack_from(">hh", data, p))
                p += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384.0 for v in struct.unpack_from(">hhhh", data, p))
                p += 8
            for contour in self.contours(glyph):
                result.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return result

    def glyph_of(self, char):
        return self.cmap.get(ord(char), 0)


def flatten(contour, steps=6):
    """A TrueType contour (quadratic B-splines) as a polygon."""
    pts = list(contour)
    if not pts:
        return []
    # Start at an on-curve point (or at the midpoint of two off-curve ones).
    start = next((k for k, p in enumerate(pts) if p[2]), None)
    if start is None:
        a, b = pts[0], pts[1]
        pts.insert(1, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True))
        start = 1
    pts = pts[start:] + pts[:start]
    out = [(pts[0][0], pts[0][1])]
    previous = pts[0]
    control = None
    for p in pts[1:] + [pts[0]]:
        if p[2]:
            if control is None:
                out.append((p[0], p[1]))
            else:
                _quad(out, previous, control, p, steps)
                control = None
            previous = p
        else:
            if control is not None:
                middle = ((control[0] + p[0]) / 2, (control[1] + p[1]) / 2, True)
                _quad(out, previous, control, middle, steps)
                previous = middle
            control = p
    return out


def _quad(out, a, c, b, steps):
    for k in range(1, steps + 1):
        t = k / steps
        u = 1 - t
        out.append((u * u * a[0] + 2 * u * t * c[0] + t * t * b[0], u * u * a[1] + 2 * u * t * c[1] + t * t * b[1]))


_FONTS = {}


def font(name):
    """DejaVu Sans: "sans", "bold", "oblique"."""
    files = {"sans": "DejaVuSans.ttf", "bold": "DejaVuSans-Bold.ttf", "oblique": "DejaVuSans-Oblique.ttf"}
    if name not in _FONTS:
        path = os.path.join(FONT_DIR, files[name])
        if not os.path.exists(path):
            raise FileNotFoundError("%s is missing: install Debian's fonts-dejavu-core" % path)
        _FONTS[name] = Font(path)
    return _FONTS[name]


# ---- canvas ----------------------------------------------------------------------------------

class Canvas:
    """A picture of width x height pixels drawn in the named colours of `palette` (a list of
    (name, (r, g, b))); coordinates are output pixels (floats allowed), y downwards. With zoom,
    the same drawing comes out zoom times as large (for screens scaled above 100%): coordinates,
    widths and text sizes stay those of width x height."""

    def __init__(self, width, height, palette, background, zoom=1):
        self.width, self.height = width, height
        self.zoom = zoom
        self.k = SCALE * zoom  # samples per coordinate unit
        self.out_width, self.out_height = width * zoom, height * zoom
        self.names = [name for name, _ in palette]
        self.colours = [rgb for _, rgb in palette]
        assert len(self.colours) <= 64
        self.sw, self.sh = self.out_width * SCALE, self.out_height * SCALE
        self.pixels = bytearray([self.index(background)]) * (self.sw * self.sh)
        self.runs = [bytes([k]) * self.sw for k in range(len(self.colours))]
        self.clip = (0, 0, width, height)

    def clipped(self, x0, y0, x1, y1):
        """Limits the drawing to a rectangle until unclipped() is called."""
        self.clip = (x0, y0, x1, y1)

    def unclipped(self):
        self.clip = (0, 0, self.width, self.height)

    def index(self, colour):
        return self.names.index(colour)

    # -- filling
    def fill(self, contours, colour, only=None):
        """Fills closed polygons (lists of (x, y)) by the non-zero winding rule; with `only` (a
        colour or a tuple of colours), just the samples of those colours change."""
        c = self.index(colour)
        run = self.runs[c]
        table = None
        if only is not None:
            table = bytearray(range(256))
            for name in (only,) if isinstance(only, str) else only:
                table[self.index(name)] = c
            table = bytes(table)
        edges = []
        for contour in contours:
            n = len(contour)
            for k in range(n):
                x0, y0 = contour[k]
                x1, y1 = contour[(k + 1) % n]
                if y0 == y1:
                    continue
                direction = 1 if y1 > y0 else -1
                if y0 > y1:
                    x0, y0, x1, y1 = x1, y1, x0, y0
                # sample rows j whose centres (j + 0.5) / k lie in [y0, y1)
                j0 = max(0, math.ceil(y0 * self.k - 0.5))
                j1 = min(self.sh, math.ceil(y1 * self.k - 0.5))
                if j0 < j1:
                    slope = (x1 - x0) / (y1 - y0)
                    edges.append((j0, j1, x0 - y0 * slope, slope, direction))
        if not edges:
            return
        edges.sort()
        active = []
        e = 0
        cx0, cy0, cx1, cy1 = (int(round(v * self.k)) for v in self.clip)
        top = max(edges[0][0], cy0)
        bottom = min(max(edge[1] for edge in edges), cy1)
        sw = self.sw
        for j in range(top, bottom):
            while e < len(edges) and edges[e][0] <= j:
                active.append(edges[e])
                e += 1
            active = [edge for edge in active if edge[1] > j]
            if not active:
                continue
            y = (j + 0.5) / self.k
            crossings = sorted((b + y * slope, d) for _, _, b, slope, d in active)
            winding = 0
            row = j * sw
            for k, (x, d) in enumerate(crossings):
                before = winding
                winding += d
                if before == 0 and winding != 0:
                    start = x
                elif before != 0 and winding == 0:
                    i0 = max(cx0, math.ceil(start * self.k - 0.5))
                    i1 = min(cx1, math.ceil(x * self.k - 0.5))
                    if i1 > i0:
                        if table:
                            self.pixels[row + i0:row + i1] = self.pixels[row + i0:row + i1].translate(table)
                        else:
                            self.pixels[row + i0:row + i1] = run[:i1 - i0]

    def polygon(self, points, colour, only=None):
        self.fill([points], colour, only)

    def rect(self, x0, y0, x1, y1, colour, only=None):
        self.fill([[(x0, y0), (x1, y0), (x1, y1), (x0, y1)]], colour, only)

    def disk(self, cx, cy, r, colour, only=None):
        self.fill([ellipse(cx, cy, r, r)], colour, only)

    def ellipse(self, cx, cy, a, b, colour, tilt=0.0, only=None):
        self.fill([ellipse(cx, cy, a, b, tilt)], colour, only)

    # -- strokes
    def line(self, x0, y0, x1, y1, colour, width=2.0, cap=True, dash=None):
        self.polyline([(x0, y0), (x1, y1)], colour, width, dash, cap=cap)

    def polyline(self, points, colour, width=2.0, dash=None, closed=False, cap=True, only=None):
        """A stroke of the given width with round joins; dash = (on, off) lengths in pixels."""
        pts = list(points) + ([points[0]] if closed else [])
        if dash:
            for piece in dashes(pts, dash):
                self._stroke(piece, colour, width, cap, only)
        else:
            self._stroke(pts, colour, width, cap, only)

    def _stroke(self, pts, colour, width, cap, only=None):
        h = width / 2.0
        shapes = []
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            length = math.hypot(x1 - x0, y1 - y0)
            if length == 0:
                continue
            nx, ny = -(y1 - y0) / length * h, (x1 - x0) / length * h
            shapes.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
        joints = pts[1:-1] if not cap else pts
        if width >= 1.5:
            for x, y in joints:
                shapes.append(ellipse(x, y, h, h, count=16))
        # All pieces turn the same way, so where they overlap the winding adds up and never cancels.
        self.fill([_clockwise(shape) for shape in shapes], colour, only)

    def circle(self, cx, cy, r, colour, width=2.0, dash=None):
        if dash:
            self.polyline(ellipse(cx, cy, r, r, count=180), colour, width, dash, closed=True)
        else:
            self.ring(cx, cy, r, colour, width)

    def ring(self, cx, cy, r, colour, width):
        outer = ellipse(cx, cy, r + width / 2, r + width / 2, count=180)
        inner = ellipse(cx, cy, r - width / 2, r - width / 2, count=180)[::-1]
        self.fill([outer, inner], colour)

    def arrow(self, x0, y0, x1, y1, colour, width=2.0, head=10.0, dash=None, both=False):
        """A line with a filled head at (x1, y1) (and at (x0, y0) when both)."""
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        back = head * 0.8
        a = (x0 + ux * back, y0 + uy * back) if both else (x0, y0)
        self.polyline([a, (x1 - ux * back, y1 - uy * back)], colour, width, dash)
        self.arrow_head(x1, y1, ux, uy, colour, head)
        if both:
            self.arrow_head(x0, y0, -ux, -uy, colour, head)

    def arrow_head(self, x, y, ux, uy, colour, head=10.0):
        w = head * 0.45
        self.polygon([(x, y), (x - ux * head - uy * w, y - uy * head + ux * w),
                      (x - ux * head + uy * w, y - uy * head - ux * w)], colour)

    def arrow_along(self, points, colour, width=2.0, head=10.0, dash=None, both=False):
        """A curve (list of points) ending in an arrow head."""
        pts = trim(points, head * 0.8, head * 0.8 if both else 0)
        self.polyline(pts, colour, width, dash)
        (xa, ya), (xb, yb) = _direction_at_end(points)
        d = math.hypot(xb - xa, yb - ya)
        self.arrow_head(xb, yb, (xb - xa) / d, (yb - ya) / d, colour, head)
        if both:
            (xa, ya), (xb, yb) = _direction_at_end(points[::-1])
            d = math.hypot(xb - xa, yb - ya)
            self.arrow_head(xb, yb, (xb - xa) / d, (yb - ya) / d, colour, head)

    # -- text
    def text(self, x, y, words, colour, size=13, face="sans", align="left", baseline=False):
        """Text of the given em size in pixels; (x, y) is its top-left (centre / right with
        align), the top being the font's ascender; baseline=True puts y on the baseline."""
        f = font(face)
        k = size / f.units
        width = text_width(words, size, face)
        if align == "centre":
            x -= width / 2
        elif align == "right":
            x -= width
        base = y if baseline else y + f.ascender * k * 0.86
        contours = []
        pen = x
        for char in words:
            glyph = f.glyph_of(char)
            for contour in f.contours(glyph):
                contours.append([(pen + px * k, base - py * k) for px, py in flatten(contour)])
            pen += f.advance(glyph) * k
        self.fill(contours, colour)
        return width

    def label(self, x, y, words, colour, size=13, face="sans", align="left", halo=None):
        """Text, on a halo of the background colour when one is named (readable over lines)."""
        if halo:
            w = text_width(words, size, face)
            left = x - (w / 2 if align == "centre" else w if align == "right" else 0)
            self.rect(left - 2, y - 1, left + w + 2, y + line_height(size) + 1, halo)
        return self.text(x, y, words, colour, size, face, align)

    def lines(self, x, y, rows, colour, size=13, face="sans", align="left", gap=1.25):
        for k, words in enumerate(rows):
            self.text(x, y + k * size * gap, words, colour, size, face, align)

    # -- output
    def bmp(self):
        return encode_bmp(self)


def text_width(words, size=13, face="sans"):
    f = font(face)
    return sum(f.advance(f.glyph_of(c)) for c in words) * size / f.units


def line_height(size):
    return size * 1.1


def _clockwise(points):
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    return points if area >= 0 else points[::-1]


def _direction_at_end(points):
    end = points[-1]
    for p in reversed(points[:-1]):
        if math.hypot(p[0] - end[0], p[1] - end[1]) > 3:
            return p, end
    return points[0], end


def ellipse(cx, cy, a, b, tilt=0.0, start=0.0, end=2 * math.pi, count=None):
    """Points of an ellipse (or of its arc from `start` to `end`, angles in radians, y down)."""
    if count is None:
        count = max(24, int(abs(end - start) * max(a, b) / 2))
    closed = abs(end - start - 2 * math.pi) < 1e-12
    n = count if closed else count + 1
    ct, st = math.cos(tilt), math.sin(tilt)
    pts = []
    for k in range(n):
        t = start + (end - start) * k / count
        x, y = a * math.cos(t), b * math.sin(t)
        pts.append((cx + x * ct - y * st, cy + x * st + y * ct))
    return pts


def arc(cx, cy, r, start, end, count=None):
    return ellipse(cx, cy, r, r, 0.0, start, end, count)


def dashes(points, dash):
    """The pieces of a polyline drawn by a dash pattern (on, off)."""
    on, off = dash
    pieces, current = [], [points[0]]
    drawing, left = True, on
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        t = 0.0
        while length - t > left:
            t += left
            p = (x0 + (x1 - x0) * t / length, y0 + (y1 - y0) * t / length)
            if drawing:
                current.append(p)
                pieces.append(current)
            else:
                current = [p]
            drawing = not drawing
            left = on if drawing else off
        left -= length - t
        if drawing:
            current.append((x1, y1))
    if drawing and len(current) > 1:
        pieces.append(current)
    return pieces


def trim(points, head, tail=0.0):
    """The polyline shortened by `head` pixels at its end (and `tail` at its start)."""
    def cut(pts, amount):
        pts = list(pts)
        while amount > 0 and len(pts) > 1:
            (x0, y0), (x1, y1) = pts[-2], pts[-1]
            d = math.hypot(x1 - x0, y1 - y0)
            if d > amount:
                pts[-1] = (x1 - (x1 - x0) * amount / d, y1 - (y1 - y0) * amount / d)
                break
            amount -= d
            pts.pop()
        return pts
    pts = cut(points, head)
    if tail:
        pts = cut(pts[::-1], tail)[::-1]
    return pts


# ---- output ----------------------------------------------------------------------------------

LEVELS = 8


def encode_bmp(canvas):
    """The picture as an 8-bit run-length encoded BMP, smoothed from its samples."""
    w, h, sw = canvas.out_width, canvas.out_height, canvas.sw
    base = len(canvas.colours)
    blocks = {}
    rows = []
    px = canvas.pixels
    uniform = [bytes([k]) * (SCALE * SCALE) for k in range(base)]
    uniform_index = {u: k for k, u in enumerate(uniform)}
    for y in range(h):
        subrows = [px[(y * SCALE + r) * sw:(y * SCALE + r + 1) * sw] for r in range(SCALE)]
        row = []
        for x in range(w):
            s = x * SCALE
            key = b"".join(sub[s:s + SCALE] for sub in subrows)
            k = uniform_index.get(key)
            if k is None:
                k = blocks.get(key)
                if k is None:
                    k = blocks[key] = _blend_of(key)
            row.append(k)
        rows.append(row)
    # Palette: the named colours, then the blends in use in a fixed order.
    blends = sorted({k for row in rows for k in row if not isinstance(k, int)})
    if base + len(blends) > 256:
        raise ValueError("too many colours: %d" % (base + len(blends)))
    number = {b: base + n for n, b in enumerate(blends)}
    palette = list(canvas.colours)
    for a, b, level in blends:
        (ra, ga, ba), (rb, gb, bb) = canvas.colours[a], canvas.colours[b]
        t = level / LEVELS
        palette.append(tuple(int(round(p * (1 - t) + q * t)) for p, q in ((ra, rb), (ga, gb), (ba, bb))))
    indexed = [bytes(k if isinstance(k, int) else number[k] for k in row) for row in rows]
    return write_bmp8(w, h, palette, indexed)


def _blend_of(key):
    counts = {}
    for v in key:
        counts[v] = counts.get(v, 0) + 1
    ranked = sorted(counts.items(), key=lambda item: (-item[1], item[0]))
    a, na = ranked[0]
    if len(ranked) == 1:
        return a
    b, nb = ranked[1]
    level = int(round(LEVELS * nb / (na + nb)))
    if level == 0:
        return a
    if 2 * level == LEVELS and b < a:  # an even blend is one entry whichever colour leads
        a, b = b, a
    return (a, b, level)


def write_bmp8(w, h, palette, rows):
    """BMP bytes: 8 bits per pixel, BI_RLE8 (runs, and literal stretches where colours change)."""
    data = bytearray()
    for y in range(h - 1, -1, -1):
        data += _rle8_row(rows[y])
        data += b"\x00\x00"
    data[-2:] = b"\x00\x01"
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 1, len(data), 2835, 2835, len(palette), 0)
    offset = 14 + len(info) + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return header + info + table + bytes(data)


def _rle8_row(row):
    out = bytearray()
    n = len(row)
    x = 0
    literal = bytearray()

    def flush():
        while literal:
            chunk = literal[:255]
            del literal[:255]
            if len(chunk) < 3:
                for v in chunk:
                    out.extend((1, v))
            else:
                out.extend((0, len(chunk)))
                out.extend(chunk)
                if len(chunk) % 2:
                    out.append(0)

    while x < n:
        v = row[x]
        run = 1
        while x + run < n and row[x + run] == v and run < 255:
            run += 1
        if run >= 3:
            flush()
            out.extend((run, v))
        else:
            literal.extend(row[x:x + run])
        x += run
    flush()
    return bytes(out)


def emit(pictures, check, tool):
    """Writes {path: bytes}, or with check compares them with the files; returns the exit status."""
    stale = []
    for path, data in sorted(pictures.items()):
        if check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(os.path.basename(path))
        else:
            with open(path + ".tmp", "wb") as f:
                f.write(data)
            os.replace(path + ".tmp", path)
    if stale:
        print("%s: out of date: %s" % (tool, ", ".join(stale)), file=sys.stderr)
        return 1
    if not check:
        print("%s: %d pictures written" % (tool, len(pictures)))
    return 0
