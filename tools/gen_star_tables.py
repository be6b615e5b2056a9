#!/usr/bin/env python3
"""Writes caelvex/main/sky/SkyChartTable.cpp, the built-in star chart of the Sky View, from the star data.

    python3 tools/gen_star_tables.py [STAR_DATA_DIR]

STAR_DATA_DIR holds bright-stars.tsv, chart-rows.tsv and chart-rows-given.tsv (default: the
directory named by the environment variable CAELVEX_STAR_DATA, else ../shared/data/stars beside
the repository). The output is committed, so the program builds without the data.

Figure rows (groups 0 to 50): end 1 is the row's named star, end 2 the star of the figure the row
leads to, both at their J2000.0 catalogue positions rounded to whole seconds of time and of arc,
and the magnitude is the catalogue V of the star at end 1. For the rows whose full values were
compiled by hand, those values are kept wherever they agree with the catalogue within the storage
rounding (1.05 s, 2.5", 0.2 mag); a value beyond that (a wrong position, a position of another
epoch, a lost declination sign, a wrong magnitude) is replaced by the catalogue value.

The declination's sign is stored apart from the whole degrees, so that declinations between 0 and
-1 degree (Mintaka, delta Mon, alpha and beta Sex, ...) keep their sign.

Groups 51 to 63 (hour meridians, declination arcs, the two pole markers) are built from their rules.
"""
import csv
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "caelvex", "main", "sky", "SkyChartTable.cpp")

# Defined rows of the figure groups: group -> (last row number, the one row number left undefined).
FIGURE_GROUP_ROWS = {
    0: 15, 1: 15, 2: 15, 3: 15, 4: 15, 5: 17, 6: 15, 7: 15, 8: 15, 9: 15, 10: 15, 11: 15, 12: 17,
    13: 15, 14: 11, 15: 5, 16: 4, 17: 8, 18: 6, 19: 9, 20: 3, 21: 5, 22: 7, 23: 3, 24: 6, 25: 6,
    26: 8, 27: 5, 28: 12, 29: 9, 30: 16, 31: 5, 32: 15, 33: 7, 34: 16, 35: 5, 36: 7, 37: 10,
    38: 12, 39: 15, 40: 15, 41: 12, 42: 15, 43: 11, 44: 20, 45: 6, 46: 4, 47: 4, 48: 10, 49: 5,
    50: 5,
}
UNDEFINED_ROWS = {(33, 2), (34, 8)}

# Declination arcs: group -> (declination, minutes before, minutes after each 3-hour mark).
DECLINATION_ARCS = {
    52: (80, 32, 34), 53: (70, 13, 18), 54: (60, 8, 13), 55: (50, 6, 11), 56: (40, 6, 8),
    57: (30, 5, 6), 58: (20, 4, 5), 59: (10, 4, 4), 60: (-10, 2, 4), 61: (-20, 2, 3),
    62: (-30, 2, 3),
}


def read_tsv(path):
    with open(path, encoding="utf-8") as f:
        lines = [line for line in f if not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t"))


def ra_from_text(text):
    """'hh mm ss[.s]' -> (h, m, s) rounded to whole seconds."""
    h, m, s = text.split()
    total = round(int(h) * 3600 + int(m) * 60 + float(s))
    total %= 24 * 3600
    return total // 3600, total // 60 % 60, total % 60


def dec_from_text(text):
    """'+dd mm ss[.s]' -> (sign, d, m, s) rounded to whole arcseconds."""
    sign = -1 if text.strip().startswith("-") else 1
    d, m, s = text.strip().lstrip("+-").split()
    total = round(int(d) * 3600 + int(m) * 60 + float(s))
    return sign, total // 3600, total // 60 % 60, total % 60


def sign_lost(part_text, catalogue_text):
    return catalogue_text.strip().startswith("-") and not part_text.strip().startswith("-")


class Row:
    def __init__(self, ra1, dec1, ra2, dec2, magnitude, colour, star_name, label):
        self.ra1, self.dec1, self.ra2, self.dec2 = ra1, dec1, ra2, dec2
        self.magnitude, self.colour, self.star_name, self.label = magnitude, colour, star_name, label


BLANK_POSITION = ((0, 0, 0), (1, 0, 0, 0))


def blank_row():
    return Row(BLANK_POSITION[0], BLANK_POSITION[1], BLANK_POSITION[0], BLANK_POSITION[1], 0.0, 3, "", "skip")


def kept_or_catalogue(part_ra, part_dec, cat_ra, cat_dec, d_ra_s, d_dec_arcsec):
    """The hand-compiled position where it agrees with the catalogue, else the catalogue's."""
    if abs(float(d_ra_s)) > 1.05 or abs(float(d_dec_arcsec)) > 2.5 or sign_lost(part_dec, cat_dec):
        return ra_from_text(cat_ra), dec_from_text(cat_dec)
    return ra_from_text(part_ra), dec_from_text(part_dec)


def figure_rows(data_dir):
    given = {(int(r["group"]), int(r["row"])): r for r in read_tsv(os.path.join(data_dir, "chart-rows-given.tsv"))}
    rows = {}
    for r in read_tsv(os.path.join(data_dir, "chart-rows.tsv")):
        key = (int(r["group"]), int(r["row"]))
        label = r["label"]
        star_name = r["part_star_name"]
        if key in given:
            g = given[key]
            ra1, dec1 = kept_or_catalogue(g["part_ra1"], g["part_dec1"], g["cat_ra1"], g["cat_dec1"],
                                          g["d_ra1_s"], g["d_dec1_arcsec"])
            ra2, dec2 = kept_or_catalogue(g["part_ra2"], g["part_dec2"], g["cat_ra2"], g["cat_dec2"],
                                          g["d_ra2_s"], g["d_dec2_arcsec"])
            magnitude = float(g["part_mag"])
            if abs(float(g["d_mag"])) > 0.2:
                magnitude = float(g["cat_vmag"])
        else:
            ra1, dec1 = ra_from_text(r["end1_ra_hms"]), dec_from_text(r["end1_dec_dms"])
            ra2, dec2 = ra_from_text(r["end2_ra_hms"]), dec_from_text(r["end2_dec_dms"])
            magnitude = float(r["end1_vmag"])
        rows[key] = Row(ra1, dec1, ra2, dec2, magnitude, 3, star_name, label)
    for group, last in FIGURE_GROUP_ROWS.items():
        for segment in range(1, last + 1):
            if (group, segment) not in rows and (group, segment) not in UNDEFINED_ROWS:
                rows[(group, segment)] = blank_row()
    return rows


def rule_rows():
    rows = {}
    for k in range(1, 10):
        hour = 3 * ((k - 1) % 8)
        rows[(51, k)] = Row((hour, 0, 0), (1, 87, 0, 0), (hour, 0, 0), (1, 60, 0, 0), 6.0, 3, str(hour), "x")
    for group, (dec, before, after) in DECLINATION_ARCS.items():
        sign = -1 if dec < 0 else 1
        position = (sign, abs(dec), 0, 0)
        for k in range(1, 9):
            start = (3 * (k - 1) * 60 - before) % (24 * 60)
            end = 3 * (k - 1) * 60 + after
            odd = k % 2 == 1
            rows[(group, k)] = Row((start // 60, start % 60, 0), position, (end // 60, end % 60, 0), position,
                                   7.0, 3, str(dec) if odd else "", "" if odd else "x")
    rows[(63, 1)] = Row((18, 0, 0), (1, 66, 20, 0), (18, 0, 0), (1, 66, 20, 0), 8.0, 1, "", "x")
    rows[(63, 2)] = Row((0, 0, 0), (1, 90, 0, 0), (0, 0, 0), (1, 90, 0, 0), 10.0, 1, "", "x")
    return rows


def c_text(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            raise ValueError("non-ASCII text in the chart: %r" % text)
    return '"' + "".join(out) + '"'


def c_magnitude(value):
    text = repr(float(value))
    return text


def c_position(ra, dec):
    return "{%d, %d, %d}, {%d, %d, %d, %d}" % (ra[0], ra[1], ra[2], dec[0], dec[1], dec[2], dec[3])


def write(rows, out_path):
    keys = sorted(rows)
    index = {key: n for n, key in enumerate(keys)}
    lines = [
        "// Generated by tools/gen_star_tables.py from the star data; do not edit.",
        "// The built-in star chart of the Sky View: %d defined rows, addressed by (group, segment)." % len(keys),
        "// Positions and magnitudes: Yale Bright Star Catalogue, 5th revised edition (Hoffleit & Warren 1991).",
        "// Which stars a figure joins follows in part the constellation lines (c) 2005-2023 Marc van der Sluys,",
        "// hemel.waarnemen.com, https://github.com/MarcvdSluys/ConstellationLines, CC BY-SA 4.0.",
        '#include "GetSkyViewData.h"',
        "",
        "const SkyViewSegment kSkyViewRows[%d] = {" % len(keys),
    ]
    for key in keys:
        r = rows[key]
        lines.append("    /* %2d/%2d */ {%s, %s, %s, %d, %s, %s}," % (
            key[0], key[1], c_position(r.ra1, r.dec1), c_position(r.ra2, r.dec2), c_magnitude(r.magnitude),
            r.colour, c_text(r.star_name), c_text(r.label)))
    lines.append("};")
    lines.append("")
    lines.append("// Row of (group, segment) in kSkyViewRows, or -1 where the table defines none.")
    lines.append("const short kSkyViewRowIndex[SKY_VIEW_GROUPS][SKY_VIEW_SEGMENTS + 1] = {")
    for group in range(64):
        cells = [str(index.get((group, segment), -1)) for segment in range(0, 21)]
        lines.append("    {" + ", ".join(cells) + "},")
    lines.append("};")
    with open(out_path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    default = os.environ.get("CAELVEX_STAR_DATA", os.path.join(os.path.dirname(ROOT), "shared", "data", "stars"))
    data_dir = sys.argv[1] if len(sys.argv) > 1 else default
    rows = figure_rows(data_dir)
    figure_count = len(rows)
    if figure_count != 534:
        sys.exit("expected 534 defined rows in groups 0 to 50, found %d" % figure_count)
    rows.update(rule_rows())
    if len(rows) != 633:
        sys.exit("expected 633 defined rows, found %d" % len(rows))
    write(rows, OUT)
    print("wrote %s (%d rows)" % (os.path.relpath(OUT, ROOT), len(rows)))


if __name__ == "__main__":
    main()
