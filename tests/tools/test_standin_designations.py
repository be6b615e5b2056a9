#!/usr/bin/env python3
"""The stand-in service reads designations as Quarnis reads them: every row of the table that
Quarnis's unit test reads too (tests/quarnis/data/designations.txt, after the Minor Planet
Center's pages "New- And Old-Style Minor Planet Designations" and "Cometary Designation System")
gives the stand-in the same unpacked designation, packed form and record element; and its
observation records name each object in that element, so a query for "1I" finds its records
(they were filed under <provID>, which Quarnis rightly never reads for a permanent designation)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import mpc_standin  # noqa: E402


def table_rows():
    rows = []
    with open(os.path.join(ROOT, "tests", "quarnis", "data", "designations.txt"), encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split(" | ")
            assert len(fields) == 4, "not a row of four fields: %r" % line
            rows.append(fields)
    return rows


def main():
    failures = []
    rows = table_rows()
    if len(rows) < 20:
        failures.append("the table holds %d rows" % len(rows))
    for written, unpacked, packed, element in rows:
        read = mpc_standin.read_designation(written)
        expected = (unpacked, None if packed == "-" else packed, element)
        if read != expected:
            failures.append("%r: read as %r, the table says %r" % (written, read, expected))
            continue
        # The records of the object asked for (as Quarnis asks: unpacked) name it in that element,
        # unpacked and packed.
        for use_packed in (False, True):
            record = mpc_standin.observation_records(unpacked, 1, packed=use_packed)[0]
            name = packed if use_packed and packed != "-" else unpacked
            if "<%s>%s</%s>" % (element, name, element) not in record:
                failures.append("%r: its record names it otherwise: %s" % (unpacked, record.split("\n")[1].strip()))
    for none in ("Eros", "0", "73P-", "73P-1", "2015 IA1", "C/1995", "2040 P-X", ""):
        if mpc_standin.read_designation(none) is not None:
            failures.append("%r read as %r, no designation" % (none, mpc_standin.read_designation(none)))
    for failure in failures:
        print("FAILED:", failure)
    print("%d passed, %d failed" % (len(rows) + 8 - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
