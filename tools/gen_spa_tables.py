#!/usr/bin/env python3
"""Generate platform/spa/spa_tables.cpp from the solar position term tables.

Reads earth_periodic_terms.tsv (columns: series term A B C) and nutation_terms.tsv
(columns: n Y0_D Y1_M Y2_Mprime Y3_F Y4_Omega a b c d). Lines starting with '#' are
comments; the first other line holds the column names; fields are TAB-separated.
Numbers are copied digit for digit as they stand in the files, so the compiler sees the
published values and nothing is rounded on the way.

Usage: gen_spa_tables.py [DATA_DIR [OUTPUT]]
  DATA_DIR defaults to ../shared/data/spa beside the repository,
  OUTPUT to platform/spa/spa_tables.cpp in the repository.
"""

import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_DATA = os.path.join(os.path.dirname(REPO), "shared", "data", "spa")
DEFAULT_OUTPUT = os.path.join(REPO, "platform", "spa", "spa_tables.cpp")

# Series of the Earth tables, in the order the C++ arrays index them, with their row counts.
EARTH_SERIES = {
    "L": ["L0", "L1", "L2", "L3", "L4", "L5"],
    "B": ["B0", "B1"],
    "R": ["R0", "R1", "R2", "R3", "R4"],
}
EXPECTED_EARTH_ROWS = {"L0": 64, "L1": 34, "L2": 20, "L3": 7, "L4": 3, "L5": 1,
                       "B0": 5, "B1": 2, "R0": 40, "R1": 10, "R2": 6, "R3": 2, "R4": 1}
EXPECTED_NUTATION_ROWS = 63


def fail(message):
    sys.stderr.write("gen_spa_tables: " + message + "\n")
    sys.exit(1)


def read_tsv(path, expected_columns):
    """Rows of a TSV file as dicts keyed by column name; checks the header and every number."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = [line.rstrip("\r\n") for line in f]
    except OSError as err:
        fail("cannot read %s: %s" % (path, err))
    lines = [line for line in lines if line.strip() and not line.startswith("#")]
    if not lines:
        fail("%s has no header line" % path)
    header = lines[0].split("\t")
    if header != expected_columns:
        fail("%s: unexpected columns %r" % (path, header))
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        fields = line.split("\t")
        if len(fields) != len(header):
            fail("%s: data line %d has %d fields, expected %d" % (path, number, len(fields), len(header)))
        rows.append(dict(zip(header, fields)))
    return rows


def number(text, where):
    """The field as written, after checking that it is a plain decimal number."""
    try:
        float(text)
    except ValueError:
        fail("%s: %r is not a number" % (where, text))
    if text.lower() in ("nan", "inf", "-inf", "+inf", "infinity", "-infinity"):
        fail("%s: %r is not a finite number" % (where, text))
    return text


def integer(text, where):
    try:
        int(text)
    except ValueError:
        fail("%s: %r is not an integer" % (where, text))
    return text


def as_double(text):
    """A C++ double literal with the same digits."""
    return text if any(c in text for c in ".eE") else text + ".0"


def earth_section(rows):
    by_series = {}
    for row in rows:
        by_series.setdefault(row["series"], []).append(row)
    if set(by_series) != set(EXPECTED_EARTH_ROWS):
        fail("earth terms: series %s, expected %s" % (sorted(by_series), sorted(EXPECTED_EARTH_ROWS)))
    out = []
    for name, expected in EXPECTED_EARTH_ROWS.items():
        series = by_series[name]
        if len(series) != expected:
            fail("earth terms: %s has %d rows, expected %d" % (name, len(series), expected))
        out.append("static const spa_periodic_term earth_%s[] = {" % name.lower())
        for row in series:
            where = "earth terms %s row %s" % (name, row["term"])
            out.append("    {%s, %s, %s}," % tuple(as_double(number(row[c], where)) for c in "ABC"))
        out.append("};")
        out.append("")
    for group, names in EARTH_SERIES.items():
        out.append("const spa_term_series spa_earth_%s[SPA_EARTH_%s_COUNT] = {" % (group.lower(), group))
        for name in names:
            out.append("    {earth_%s, %d}," % (name.lower(), EXPECTED_EARTH_ROWS[name]))
        out.append("};")
        out.append("")
    return out


def nutation_section(rows):
    if len(rows) != EXPECTED_NUTATION_ROWS:
        fail("nutation terms: %d rows, expected %d" % (len(rows), EXPECTED_NUTATION_ROWS))
    multipliers = ["Y0_D", "Y1_M", "Y2_Mprime", "Y3_F", "Y4_Omega"]
    out = ["const spa_nutation_term spa_nutation_terms[SPA_NUTATION_TERM_COUNT] = {"]
    for row in rows:
        where = "nutation terms row %s" % row["n"]
        ys = ", ".join(integer(row[c], where) for c in multipliers)
        coefficients = ", ".join(as_double(number(row[c], where)) for c in "abcd")
        out.append("    {{%s}, %s}," % (ys, coefficients))
    out.append("};")
    return out


def main(argv):
    data_dir = argv[1] if len(argv) > 1 else DEFAULT_DATA
    output = argv[2] if len(argv) > 2 else DEFAULT_OUTPUT
    earth = read_tsv(os.path.join(data_dir, "earth_periodic_terms.tsv"), ["series", "term", "A", "B", "C"])
    nutation = read_tsv(os.path.join(data_dir, "nutation_terms.tsv"),
                        ["n", "Y0_D", "Y1_M", "Y2_Mprime", "Y3_F", "Y4_Omega", "a", "b", "c", "d"])
    lines = [
        "// Generated by tools/gen_spa_tables.py from earth_periodic_terms.tsv and nutation_terms.tsv.",
        "// Do not edit: change the data files and run the generator again.",
        "//",
        "// Earth terms: A*cos(B + C*JME); A in 1e-8 rad (L, B) or 1e-8 AU (R), B in rad, C in rad per",
        "// Julian millennium. Nutation terms: multipliers of D, M, M', F, Omega and the coefficients",
        "// a + b*JCE (sine, longitude) and c + d*JCE (cosine, obliquity) in 0.0001 arcsec.",
        "",
        '#include "spa_tables.h"',
        "",
    ]
    lines += earth_section(earth)
    lines += nutation_section(nutation)
    text = "\n".join(lines) + "\n"
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
