#!/usr/bin/env python3
"""Generate the VSOP87C series sources of caelvex/vsop87 from the published tables.

Reads the eight VSOP87 version C files (VSOP87C.mer ... VSOP87C.nep: heliocentric rectangular
coordinates, ecliptic and equinox of date) and writes one straight-line C++ source per planet,
<Planet>_VSOP87.cpp with its header <Planet>_VSOP87.h, one function per coordinate and power of
time (Earth_X0 ... Neptune_Z5), and the header VSOP87.h that includes all eight.

Every term becomes one statement, in the published order:
    s = s + A * std::cos(C * t + B);
so that C*t, +B, the cosine, *A and the addition are each rounded on their own (the build uses
-ffp-contract=off). A term of frequency 0 is a constant, +A for phase 0 and -A for phase pi
(3.14159265359, whose cosine rounds to exactly -1); it is added without a cosine at its place.
After the last term the sum is multiplied by t once per power of time. Series that the tables do
not have (the Earth's Z of order 5) return 0 multiplied by t.

The Earth's X and Y series (PAIRED_PLANETS) are evaluated together instead, all six orders in
one function <planet>_XY: X and Y list the same frequencies in the same order, and the orders
share many of them (the Earth's 3,856 terms of X and Y have 1,072 distinct frequencies), so each
distinct frequency takes one sine and cosine of C*t where it first comes, and each term is
written A cos(B + C t) = P cos(C t) - Q sin(C t), with P = A cos B and Q = A sin B worked out
here to 60 digits and rounded once to the nearest double:
    sincos(C * t, &s[i], &c[i]);                     (at the frequency's first term)
    sx = sx + (P * c[i] - Q * s[i]);  // A <A> B <B>
    sy = sy + (P * c[i] - Q * s[i]);  // A <A> B <B>
(P * c[i] + |Q| * s[i] for a negative Q), the published A and B of the term kept in the
comment. Each order's sums still run in the published order from +0.0 and are multiplied by t
once per power of time. The values move by less than 1e-13 AU from 1900 to 2100 (the sum no
longer rounds C*t + B). <planet>_X<k> and <planet>_Y<k> return one of the results.
The sums are a function of their own, <planet>_XYOfPhases(t, s, c, x, y), which takes the sines
and cosines of C*t from its caller, and the distinct frequencies stand in the table
<planet>_XYFrequency in the order of the slots i: <planet>_XY takes
    sincos(<planet>_XYFrequency[i] * t, &s[i], &c[i]);
for every i (the same products as above) and adds the terms with it. A caller that has the
sines and cosines at a nearby instant may turn them there by the angle C*dt instead.
The Earth's Z series is written the same way on its own frequencies (<planet>_ZFrequency,
<planet>_ZOfPhases, <planet>_Z(t, z) for the orders 0 to 5, <planet>_Z<k> returning one of them);
its two terms of frequency 0 stay +A and -A at their places.

Each coordinate also gets a short form that only measures the light time (Earth_XLightTime ...):
the terms of orders 0 to 4 whose amplitude is at least LIGHT_TIME_AMPLITUDE, about a tenth of the
terms, each order's sum multiplied by its power of t and the orders added from 0 upward. What it
leaves out moves a planet by less than 5e-5 AU from 1700 to 2300, which changes a light time by
less than 3e-7 day.

The coefficients are written exactly as the tables print them, so the compiler's correctly
rounded decimal conversion gives the double nearest each published value.

Usage: gen_vsop87.py [--data DIR] [--out DIR] [--check]
  --data   directory of the VSOP87C.* files (default: ../shared/data/vsop87c beside the repository)
  --out    output directory (default: caelvex/vsop87 of the repository)
  --check  write nothing; exit 1 if a generated file differs from what is on disk
"""

import argparse
import decimal
import os
import re
import sys

PLANETS = [
    ("Mercury", "mer"),
    ("Venus", "ven"),
    ("Earth", "ear"),
    ("Mars", "mar"),
    ("Jupiter", "jup"),
    ("Saturn", "sat"),
    ("Uranus", "ura"),
    ("Neptune", "nep"),
]
COORDINATES = "XYZ"
ORDERS = range(6)

HEADER_RE = re.compile(
    r"^ VSOP87 VERSION C\d\s+(\w+)\s+VARIABLE (\d) \(XYZ\)\s+\*T\*\*(\d)\s+(\d+) TERMS?\s")
DECIMAL_RE = re.compile(r"^-?\d+\.\d+$")

# Term record, Fortran format (1x,4i1,i5,12i3,f15.11,2f18.11,f14.11,f20.11): the columns of
# the term number and of the amplitude A, phase B and frequency C (0-based slices).
TERM_NUMBER = slice(5, 10)
COL_A = slice(79, 97)
COL_B = slice(97, 111)
COL_C = slice(111, 131)

# The smallest amplitude (AU) a light-time form keeps.
LIGHT_TIME_AMPLITUDE = 1e-6

# Planets whose X and Y series are evaluated together, with one sine and cosine per frequency.
# The other planets keep one cosine of C*t + B per term: Mercury's published reference values
# are those of that rounding to the last digit.
PAIRED_PLANETS = ("Earth",)

PHASE_ZERO = "0.00000000000"
PHASE_PI = "3.14159265359"


class TableError(Exception):
    pass


def field(line, cols, what, where):
    text = line[cols].strip()
    if not DECIMAL_RE.match(text):
        raise TableError("%s: %s column is not a decimal: %r" % (where, what, line[cols]))
    return text


def read_table(path, planet):
    """Return {(coordinate, order): [(A, B, C), ...]} with the decimals as published."""
    series = {}
    current = None
    expected = 0
    name = os.path.basename(path)
    with open(path, "r", encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            where = "%s:%d" % (name, number)
            if not line.strip():
                continue
            m = HEADER_RE.match(line)
            if m:
                if current is not None and len(series[current]) != expected:
                    raise TableError("%s: series %s has %d terms, header said %d"
                                     % (where, current, len(series[current]), expected))
                body, variable, order, count = m.groups()
                if body != planet.upper():
                    raise TableError("%s: body %s in the table of %s" % (where, body, planet))
                current = (COORDINATES[int(variable) - 1], int(order))
                if current in series:
                    raise TableError("%s: series %s given twice" % (where, current))
                series[current] = []
                expected = int(count)
                continue
            if current is None:
                raise TableError("%s: term before the first header" % where)
            terms = series[current]
            if int(line[TERM_NUMBER]) != len(terms) + 1:
                raise TableError("%s: term number %s out of sequence" % (where, line[TERM_NUMBER]))
            a = field(line, COL_A, "A", where)
            b = field(line, COL_B, "B", where)
            c = field(line, COL_C, "C", where)
            if a.startswith("-") or c.startswith("-") or b.startswith("-"):
                raise TableError("%s: negative A, B or C" % where)
            if float(c) == 0.0 and b not in (PHASE_ZERO, PHASE_PI):
                raise TableError("%s: frequency-0 term with phase %s" % (where, b))
            terms.append((a, b, c))
    if current is not None and len(series[current]) != expected:
        raise TableError("%s: last series has %d terms, header said %d"
                         % (name, len(series[current]), expected))
    return series


def term_statement(term):
    a, b, c = term
    if float(c) == 0.0:
        sign = "+" if b == PHASE_ZERO else "-"
        return "    s = s %s %s;  // frequency 0: A cos(%s)\n" % (sign, a, b)
    return "    s = s + %s * std::cos(%s * t + %s);\n" % (a, c, b)


def function_source(planet, coordinate, order, terms):
    out = ["double %s_%s%d(double t)\n{\n" % (planet, coordinate, order)]
    if not terms:
        out.append("    // The published series has no term of this order.\n")
    out.append("    double s = 0.0;\n")
    out.extend(term_statement(term) for term in terms)
    out.extend("    s = s * t;\n" for _ in range(order))
    out.append("    return s;\n}\n")
    return "".join(out)


def cos_sin(x):
    """cos x and sin x of a Decimal x in [0, 2pi), by their Taylor series at 60 digits."""
    with decimal.localcontext() as ctx:
        ctx.prec = 60
        x = +x
        term, cos, sin, n = decimal.Decimal(1), decimal.Decimal(0), decimal.Decimal(0), 0
        while True:
            # term = x^n / n!
            if n % 4 == 0:
                cos += term
            elif n % 4 == 1:
                sin += term
            elif n % 4 == 2:
                cos -= term
            else:
                sin -= term
            n += 1
            term = term * x / n
            if n > 20 and abs(term) < decimal.Decimal("1e-58"):
                return cos, sin


def cos_sin_parts(a, b):
    """P = A cos B and Q = A sin B of the published decimals, each the nearest double."""
    cos, sin = cos_sin(decimal.Decimal(b))
    amplitude = decimal.Decimal(a)
    with decimal.localcontext() as ctx:
        ctx.prec = 60
        return float(amplitude * cos), float(amplitude * sin)


def paired_term_statements(named_terms, slots):
    """The statements of one frequency of series evaluated from the sines and cosines of C t:
    each (sum name, term) pair's term with the sine and cosine of C t in the frequency's slot
    (slots: frequency -> index, filled here at the frequency's first use)."""
    frequency = named_terms[0][1][2]
    if float(frequency) == 0.0:
        raise TableError("frequency-0 term in a paired series")
    out = []
    if frequency not in slots:
        slots[frequency] = len(slots)
    i = slots[frequency]
    for name, (a, b, _) in named_terms:
        p, q = cos_sin_parts(a, b)
        # P c - Q s; for a negative Q the same value is written P c + |Q| s.
        sign = "+" if str(q).startswith("-") else "-"
        out.append("    %s = %s + (%r * c[%d] %s %r * s[%d]);  // A %s B %s\n"
                   % (name, name, p, i, sign, abs(q), i, a, b))
    return "".join(out)


def paired_function_source(planet, series):
    """The table <planet>_XYFrequency of the distinct frequencies, <planet>_XYOfPhases(t, s, c,
    x, y): the orders 0 to 5 of X and Y from the sines and cosines of C t, and <planet>_XY(t, x,
    y), which takes each distinct frequency's sine and cosine once for all of them."""
    body = []
    slots = {}
    for order in ORDERS:
        x_terms = series.get(("X", order), [])
        y_terms = series.get(("Y", order), [])
        if [term[2] for term in x_terms] != [term[2] for term in y_terms]:
            raise TableError("%s order %d: the X and Y series do not share their frequencies"
                             % (planet, order))
        body.append("    // order %d: %d terms of X and %d of Y\n" % (order, len(x_terms), len(y_terms)))
        body.append("    sx = 0.0;\n    sy = 0.0;\n")
        body.extend(paired_term_statements((("sx", x), ("sy", y)), slots) for x, y in zip(x_terms, y_terms))
        body.extend("    sx = sx * t;\n    sy = sy * t;\n" for _ in range(order))
        body.append("    x[%d] = sx;\n    y[%d] = sy;\n" % (order, order))
    return phased_functions(planet, "XY", "X and Y", slots, "double x[6], double y[6]", "x, y",
                            "    double sx, sy;\n", body), len(slots)


def phased_functions(planet, name, what, slots, outputs, output_names, locals_line, body):
    """The frequency table, <planet>_<name>OfPhases(t, s, c, outputs) with the given body, and
    <planet>_<name>(t, outputs), which takes each distinct frequency's sine and cosine once."""
    return "".join(
        frequency_table(planet, name, what, slots) +
        ["void %s_%sOfPhases(double t, const double s[], const double c[], %s)\n{\n"
         % (planet, name, outputs),
         locals_line] + body + ["}\n\n"] +
        ["void %s_%s(double t, %s)\n{\n" % (planet, name, outputs),
         "    double s[%s_%sFrequencies], c[%s_%sFrequencies];\n" % (planet, name, planet, name),
         "    for (int i = 0; i < %s_%sFrequencies; ++i)\n" % (planet, name),
         "        sincos(%s_%sFrequency[i] * t, &s[i], &c[i]);\n" % (planet, name),
         "    %s_%sOfPhases(t, s, c, %s);\n" % (planet, name, output_names),
         "}\n"])


def frequency_table(planet, name, what, slots):
    frequencies = sorted(slots, key=slots.get)
    table = ["// The %d distinct frequencies C of %s, radians per Julian millennium, in the order\n"
             "// of their first terms.\n" % (len(slots), what),
             "const double %s_%sFrequency[%s_%sFrequencies] = {\n" % (planet, name, planet, name)]
    table.extend("    %s,\n" % frequency for frequency in frequencies)
    table.append("};\n\n")
    return table


def phased_z_source(planet, series):
    """The table <planet>_ZFrequency, <planet>_ZOfPhases(t, s, c, z): the orders 0 to 5 of Z from
    the sines and cosines of C t (a term of frequency 0 added as +A or -A), and <planet>_Z(t, z),
    which takes each distinct frequency's sine and cosine once."""
    body = []
    slots = {}
    for order in ORDERS:
        terms = series.get(("Z", order), [])
        body.append("    // order %d: %d terms of Z\n" % (order, len(terms)))
        body.append("    sz = 0.0;\n")
        for term in terms:
            a, b, c = term
            if float(c) == 0.0:
                sign = "+" if b == PHASE_ZERO else "-"
                body.append("    sz = sz %s %s;  // frequency 0: A cos(%s)\n" % (sign, a, b))
            else:
                body.append(paired_term_statements((("sz", term),), slots))
        body.extend("    sz = sz * t;\n" for _ in range(order))
        body.append("    z[%d] = sz;\n" % order)
    return phased_functions(planet, "Z", "Z", slots, "double z[6]", "z", "    double sz;\n", body), len(slots)


def one_of_z_source(planet, order):
    return ("double %s_Z%d(double t)\n{\n    double z[6];\n    %s_Z(t, z);\n"
            "    return z[%d];\n}\n" % (planet, order, planet, order))


def one_of_pair_source(planet, coordinate, order):
    return ("double %s_%s%d(double t)\n{\n    double x[6], y[6];\n    %s_XY(t, x, y);\n"
            "    return %s[%d];\n}\n" % (planet, coordinate, order, planet, coordinate.lower(), order))


LIGHT_TIME_ORDERS = range(5)


def light_time_source(planet, coordinate, series):
    out = ["double %s_%sLightTime(double t)\n{\n" % (planet, coordinate)]
    for order in LIGHT_TIME_ORDERS:
        kept = [term for term in series.get((coordinate, order), [])
                if float(term[0]) >= LIGHT_TIME_AMPLITUDE]
        out.append("    double s%d = 0.0;\n" % order)
        out.extend(term_statement(term).replace("s = s ", "s%d = s%d " % (order, order))
                   for term in kept)
    powers = ["s0"] + ["s%d%s" % (order, " * t" * order) for order in LIGHT_TIME_ORDERS if order > 0]
    out.append("    return %s;\n}\n" % " + ".join(powers))
    return "".join(out)


def paired_planet_source(planet, suffix, series):
    parts = [
        "// %s: VSOP87 version C series, heliocentric rectangular coordinates X, Y, Z in\n"
        "// astronomical units, ecliptic and equinox of date; t in Julian millennia from J2000.0.\n"
        "// Generated by tools/gen_vsop87.py from the published table VSOP87C.%s; do not edit.\n"
        "// X and Y are evaluated together: they share every frequency C, and the orders share many,\n"
        "// so each distinct frequency takes one sine and cosine of C t, and each term A cos(B + C t)\n"
        "// is added as P cos(C t) - Q sin(C t) with P = A cos B and Q = A sin B (the nearest doubles;\n"
        "// the published A and B stand in the comment). Z is written the same way on its own\n"
        "// frequencies.\n"
        "// Each series adds its terms in the published order from +0.0, every operation rounded on\n"
        "// its own, and multiplies its sum by t once per power of time.\n"
        "#include \"%s_VSOP87.h\"\n\n#include <cmath>\n" % (planet, suffix, planet)
    ]
    parts.append("\n")
    parts.append(paired_function_source(planet, series)[0])
    parts.append("\n")
    for coordinate in "XY":
        for order in ORDERS:
            parts.append(one_of_pair_source(planet, coordinate, order))
    parts.append("\n")
    parts.append(phased_z_source(planet, series)[0])
    parts.append("\n")
    for order in ORDERS:
        parts.append(one_of_z_source(planet, order))
    parts.append("\n// The light-time forms: orders 0 to 4, the terms of amplitude %g AU and more.\n"
                 % LIGHT_TIME_AMPLITUDE)
    for coordinate in COORDINATES:
        parts.append(light_time_source(planet, coordinate, series))
    return "".join(parts)


def planet_source(planet, suffix, series):
    if planet in PAIRED_PLANETS:
        return paired_planet_source(planet, suffix, series)
    parts = [
        "// %s: VSOP87 version C series, heliocentric rectangular coordinates X, Y, Z in\n"
        "// astronomical units, ecliptic and equinox of date; t in Julian millennia from J2000.0.\n"
        "// Generated by tools/gen_vsop87.py from the published table VSOP87C.%s; do not edit.\n"
        "// Each function returns t^k times the sum of its terms A cos(B + C t), added one by one\n"
        "// in the published order from +0.0, every operation rounded on its own.\n"
        "#include \"%s_VSOP87.h\"\n\n#include <cmath>\n" % (planet, suffix, planet)
    ]
    for coordinate in COORDINATES:
        for order in ORDERS:
            terms = series.get((coordinate, order), [])
            parts.append("\n// %d terms\n" % len(terms))
            parts.append(function_source(planet, coordinate, order, terms))
    parts.append("\n// The light-time forms: orders 0 to 4, the terms of amplitude %g AU and more.\n"
                 % LIGHT_TIME_AMPLITUDE)
    for coordinate in COORDINATES:
        parts.append(light_time_source(planet, coordinate, series))
    return "".join(parts)


def planet_header(planet, frequency_count=0, z_frequency_count=0):
    guard = "CAELVEX_%s_VSOP87_H" % planet.upper()
    lines = [
        "// %s: VSOP87 version C series, heliocentric rectangular coordinates of date.\n" % planet,
        "// Generated by tools/gen_vsop87.py; do not edit.\n",
        "//\n",
        "// %s_<coordinate><k>(t): t in Julian millennia from J2000.0, t = (JD - 2451545.0) /\n"
        % planet,
        "// 365250; returns the order-k part of the coordinate in astronomical units, t^k included.\n",
        "// A coordinate is the sum of its orders 0 to 4 added from order 0 upward.\n",
        "// Source: VSOP87 (Bretagnon and Francou, Astron. Astrophys. 202, 309, 1988), version C, the\n",
        "// data files of CDS catalogue VI/81. Nothing fails: a NaN or infinite t gives NaN.\n",
        "#ifndef %s\n#define %s\n\n" % (guard, guard),
    ]
    if planet in PAIRED_PLANETS:
        lines.extend([
            "// %s_XY(t, x, y): the orders 0 to 5 of X and of Y at once, x[k] and y[k] as %s_X<k>\n"
            % (planet, planet),
            "// and %s_Y<k> give them (the series share their frequencies: one sine and cosine of\n"
            % planet,
            "// C t serves every term of that frequency). Callers that need more than one of them call\n",
            "// this: each of %s_X<k> and %s_Y<k> evaluates it whole.\n" % (planet, planet),
            "void %s_XY(double t, double x[6], double y[6]);\n\n" % planet,
            "// The same from the sines and cosines of C t given by the caller: s[i] and c[i] of\n",
            "// %s_XYFrequency[i] * t, the frequencies C in radians per Julian millennium. %s_XY\n"
            % (planet, planet),
            "// takes them with sincos of exactly these products.\n",
            "constexpr int %s_XYFrequencies = %d;\n" % (planet, frequency_count),
            "extern const double %s_XYFrequency[%s_XYFrequencies];\n" % (planet, planet),
            "void %s_XYOfPhases(double t, const double s[], const double c[], double x[6], double y[6]);\n\n"
            % planet,
            "// The same for Z on its own frequencies: %s_Z(t, z) the orders 0 to 5 at once, z[k] as\n"
            % planet,
            "// %s_Z<k> gives it, and %s_ZOfPhases from s[i] and c[i] of %s_ZFrequency[i] * t.\n"
            % (planet, planet, planet),
            "constexpr int %s_ZFrequencies = %d;\n" % (planet, z_frequency_count),
            "extern const double %s_ZFrequency[%s_ZFrequencies];\n" % (planet, planet),
            "void %s_Z(double t, double z[6]);\n" % planet,
            "void %s_ZOfPhases(double t, const double s[], const double c[], double z[6]);\n\n" % planet,
        ])
    for coordinate in COORDINATES:
        lines.extend("double %s_%s%d(double t);\n" % (planet, coordinate, k) for k in ORDERS)
    lines.extend([
        "\n",
        "// %s_<coordinate>LightTime(t): the coordinate only to measure a light time with: orders\n"
        % planet,
        "// 0 to 4, the terms of amplitude %g AU and more; within 5e-5 AU of the full sum from 1700\n"
        % LIGHT_TIME_AMPLITUDE,
        "// to 2300.\n",
    ])
    lines.extend("double %s_%sLightTime(double t);\n" % (planet, coordinate) for coordinate in COORDINATES)
    lines.append("\n#endif\n")
    return "".join(lines)


def header_source():
    lines = [
        "// VSOP87 version C series of the planets: every series function of the eight planets.\n",
        "// Source: VSOP87 (Bretagnon and Francou, Astron. Astrophys. 202, 309, 1988), version C.\n",
        "// Generated by tools/gen_vsop87.py; do not edit.\n",
        "#ifndef CAELVEX_VSOP87_H\n#define CAELVEX_VSOP87_H\n\n",
    ]
    lines.extend('#include "%s_VSOP87.h"\n' % planet for planet, _ in PLANETS)
    lines.append("\n#endif\n")
    return "".join(lines)


def generate(data_dir):
    files = {"VSOP87.h": header_source()}
    for planet, suffix in PLANETS:
        series = read_table(os.path.join(data_dir, "VSOP87C." + suffix), planet)
        paired = planet in PAIRED_PLANETS
        count = paired_function_source(planet, series)[1] if paired else 0
        z_count = phased_z_source(planet, series)[1] if paired else 0
        files["%s_VSOP87.h" % planet] = planet_header(planet, count, z_count)
        files["%s_VSOP87.cpp" % planet] = planet_source(planet, suffix, series)
    return files


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--data", default=os.path.join(repo, "..", "shared", "data", "vsop87c"))
    parser.add_argument("--out", default=os.path.join(repo, "caelvex", "vsop87"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    try:
        files = generate(args.data)
    except (OSError, TableError) as e:
        print("gen_vsop87: %s" % e, file=sys.stderr)
        return 2
    stale = []
    for name, text in sorted(files.items()):
        path = os.path.join(args.out, name)
        if args.check:
            try:
                with open(path, "r", encoding="ascii") as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path + ".tmp", "w", encoding="ascii", newline="\n") as f:
                f.write(text)
            os.replace(path + ".tmp", path)
    if stale:
        print("gen_vsop87: out of date: %s" % ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
