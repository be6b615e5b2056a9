#!/usr/bin/env python3
"""The ephemeris script writes each place as the service's page gives it (quarnis/scripts/py/
places.py): right ascension to 0.1 s of time and declination to 1" of arc, each rounded once to
the nearest step from the angle in degrees, carried into the minute only past 59.95 s (59.5"),
24 h written as 0 h. Checked over a table of rounding cases (the nearest step of the written
value, worked by hand), and over every value the page can write (a round trip: the page's field
read as astropy reads it, in degrees, gives back the page's digits)."""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "quarnis", "scripts", "py"))
import places  # noqa: E402


def hours_degrees(h, m, s, sign=1):
    return sign * (h + m / 60 + s / 3600) * 15


def arc_degrees(d, m, s, sign=1):
    return sign * (d + m / 60 + s / 3600)


# (degrees, what the list shows): each the written value rounded to the nearest step by hand.
RIGHT_ASCENSIONS = [
    (hours_degrees(1, 21, 59.9), "1:21:59.9"),       # astropy 5.2.1: 1:22:00.0
    (hours_degrees(23, 59, 59.9), "23:59:59.9"),     # astropy 5.2.1: 24:00:00.0
    (hours_degrees(1, 21, 59.94), "1:21:59.9"),
    (hours_degrees(1, 21, 59.95), "1:22:00.0"),      # a written half carries into the minute
    (hours_degrees(1, 59, 59.96), "2:00:00.0"),      # and through it into the hour
    (hours_degrees(23, 59, 59.95), "0:00:00.0"),     # 24 h is 0 h
    (hours_degrees(23, 59, 59.99), "0:00:00.0"),
    (hours_degrees(0, 0, 0.04), "0:00:00.0"),
    (hours_degrees(0, 0, 0.05), "0:00:00.1"),
    (hours_degrees(12, 0, 0), "12:00:00.0"),
    (360.0, "0:00:00.0"),
    (-15.0, "23:00:00.0"),                           # west of 0 h, counted from 24 h
    (hours_degrees(0, 0, 0.04, -1), "0:00:00.0"),
    (float("nan"), "N/A"),
    (float("inf"), "N/A"),
]
DECLINATIONS = [
    (arc_degrees(25, 24, 59), "25:24:59"),           # astropy 5.2.1: 25:25:00
    (arc_degrees(25, 24, 59.49), "25:24:59"),
    (arc_degrees(25, 24, 59.5), "25:25:00"),         # a written half carries
    (arc_degrees(0, 59, 59.5), "1:00:00"),
    (arc_degrees(89, 59, 59), "89:59:59"),
    (arc_degrees(90, 0, 0), "90:00:00"),
    (arc_degrees(0, 0, 59, -1), "-0:00:59"),         # the sign of a place south of 0 within 1 degree
    (arc_degrees(0, 0, 0.4, -1), "-0:00:00"),
    (arc_degrees(5, 59, 59.5, -1), "-6:00:00"),
    (arc_degrees(90, 0, 0, -1), "-90:00:00"),
    (-0.0, "-0:00:00"),
    (0.0, "0:00:00"),
    (float("nan"), "N/A"),
]


def page_ra(tenths):
    """The page's right ascension field for a count of tenths of a second, and the list's form."""
    h, rest = divmod(tenths, 36000)
    m, rest = divmod(rest, 600)
    return "%02d %02d %02d.%d" % (h, m, rest // 10, rest % 10), "%d:%02d:%02d.%d" % (h, m, rest // 10, rest % 10)


def page_dec(seconds, sign):
    """The page's declination field for a count of seconds of arc and a sign, and the list's form."""
    d, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    return "%s%02d %02d %02d" % (sign, d, m, s), "%s%d:%02d:%02d" % ("-" if sign == "-" else "", d, m, s)


def main():
    failures = []
    for degrees, shown in RIGHT_ASCENSIONS:
        if places.right_ascension_text(degrees) != shown:
            failures.append("RA %r: %r, not %r" % (degrees, places.right_ascension_text(degrees), shown))
    for degrees, shown in DECLINATIONS:
        if places.declination_text(degrees) != shown:
            failures.append("Dec %r: %r, not %r" % (degrees, places.declination_text(degrees), shown))

    # Every right ascension and declination the page can write, read as the sum of its fields.
    for tenths in range(24 * 36000):
        _, shown = page_ra(tenths)
        degrees = hours_degrees(tenths // 36000, tenths // 600 % 60, tenths % 600 / 10)
        if places.right_ascension_text(degrees) != shown:
            failures.append("RA %s: %r" % (shown, places.right_ascension_text(degrees)))
    for sign in "+-":
        for seconds in range(90 * 3600 + 1):
            _, shown = page_dec(seconds, sign)
            degrees = arc_degrees(seconds // 3600, seconds // 60 % 60, seconds % 60, -1 if sign == "-" else 1)
            if sign == "-" and seconds == 0:
                degrees = -0.0
            if places.declination_text(degrees) != shown:
                failures.append("Dec %s: %r" % (shown, places.declination_text(degrees)))

    # 20,000 uniform page values read by astropy as astroquery reads the page's table.
    try:
        from astropy.coordinates import Angle
    except ImportError:
        Angle = None
    if Angle is not None:
        pick = random.Random(78)
        ras = [page_ra(pick.randrange(24 * 36000)) for _ in range(20000)]
        decs = [page_dec(pick.randrange(90 * 3600 + 1), pick.choice("+-")) for _ in range(20000)]
        ra_degrees = Angle([page for page, _ in ras], unit="hourangle").to("deg").value
        dec_degrees = Angle([page for page, _ in decs], unit="deg").value
        for (page, shown), degrees in zip(ras, ra_degrees):
            if places.right_ascension_text(float(degrees)) != shown:
                failures.append("RA page %s: %r" % (page, places.right_ascension_text(float(degrees))))
        for (page, shown), degrees in zip(decs, dec_degrees):
            if places.declination_text(float(degrees)) != shown:
                failures.append("Dec page %s: %r" % (page, places.declination_text(float(degrees))))

    for failure in failures[:40]:
        print(failure)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("every place as the page gives it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
