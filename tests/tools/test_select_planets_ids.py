#!/usr/bin/env python3
"""The dialog script (tools/gen_caelvex_dialogs.py) writes Select Planets from the body catalogue:
the bodies it reads are the catalogue's rows in their order, and a catalogue with a body more gives
each body its two boxes with ids of their own, laid out inside the dialog, without another edit.
Every expectation is read from the catalogue (caelvex/ephemeris/Planet.h) as it stands, so a body
really added there passes these tests once the script has written the dialog again."""
import importlib.util
import os
import re
import tempfile
import sys
import unittest

sys.dont_write_bytecode = True  # the test leaves no file behind

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SPEC = importlib.util.spec_from_file_location("gen_caelvex_dialogs", os.path.join(ROOT, "tools", "gen_caelvex_dialogs.py"))
gen = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(gen)

# The eight planets in their order from the Sun: whatever else the catalogue holds, they are in it
# in this order.
PLANETS = ["Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"]

# The group box's id, and the first body's box two after it: the ids the program has always had
# (with eight bodies 1802 to 1816 drawn, 1818 to 1832 orbits, OK 1834).
GROUP = 1800
FIRST = GROUP + 2


def catalogue_text():
    with open(gen.PLANET_H, encoding="ascii") as f:
        return f.read()


def enumeration(text):
    """The enumerators of `enum class Planet`, in their order: the catalogue's rows follow it."""
    body = re.search(r"enum class Planet\s*:\s*int\s*\{([^}]*)\}", text)
    return [name.strip() for name in body.group(1).split(",") if name.strip()]


def catalogue_with_a_body_more():
    """The bodies of a copy of Planet.h with a row for a body after its last row, and its name."""
    text = catalogue_text()
    rows = re.findall(r"^    \{Planet::\w+,.*\},\n", text, re.M)
    assert rows, "no row of kPlanetRows found: update this test's reading of the catalogue"
    extra = "Extra"
    while extra in enumeration(text):
        extra += "X"
    last = rows[-1]
    added = f'    {{Planet::{extra}, "{extra}", {{200, 180, 160}}, 8, true, OrreryDrawer::Planet}},\n'
    text = text.replace(last, last + added, 1)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "Planet.h")
        with open(path, "w", encoding="ascii") as f:
            f.write(text)
        return gen.catalogue_bodies(path), extra


class SelectPlanetsFromTheCatalogue(unittest.TestCase):
    def test_the_bodies_are_the_catalogues_rows_in_order(self):
        bodies = gen.catalogue_bodies(gen.PLANET_H)
        self.assertEqual([enum for enum, _ in bodies], enumeration(catalogue_text()))
        names = [name for _, name in bodies]
        self.assertEqual([name for name in names if name in PLANETS], PLANETS)

    def test_the_ids_follow_the_catalogue(self):
        # Each body's two boxes in the catalogue's order, two apart, from the group's id + 2 on;
        # with the eight planets alone these are the program's ids of old.
        bodies = gen.catalogue_bodies(gen.PLANET_H)
        n = len(bodies)
        ids = dict(gen.select_planets_ids())
        self.assertEqual(ids["IDC_SELECT_PLANETS_GROUP"], GROUP)
        for k, (enum, _) in enumerate(bodies):
            self.assertEqual(ids[f"IDC_SELECT_{enum.upper()}"], FIRST + 2 * k, enum)
            self.assertEqual(ids[f"IDC_SELECT_{enum.upper()}_PATH"], FIRST + 2 * (n + k), enum)
        self.assertEqual(ids["IDC_SELECT_PLANETS_OK"], FIRST + 4 * n)
        self.assertEqual(ids["IDC_SELECT_MERCURY"], 1802)
        self.assertIn(f"#define SELECT_PLANETS_BODY_COUNT {n}\n", gen.select_planets_header())

    def test_a_body_more_needs_no_other_edit(self):
        kept = gen.BODIES
        bodies, extra = catalogue_with_a_body_more()
        n = len(bodies)
        gen.BODIES = bodies
        try:
            ids = gen.select_planets_ids()
            values = [value for _, value in ids]
            self.assertEqual(len(values), len(set(values)), ids)
            named = dict(ids)
            self.assertEqual(named[f"IDC_SELECT_{extra.upper()}"], FIRST + 2 * (n - 1))
            self.assertEqual(named["IDC_SELECT_MERCURY_PATH"], FIRST + 2 * n)
            self.assertEqual(named[f"IDC_SELECT_{extra.upper()}_PATH"], FIRST + 4 * n - 2)
            self.assertIn(f"#define SELECT_PLANETS_BODY_COUNT {n}\n", gen.select_planets_header())
            ds = gen.dialogs()
            select = next(d for d in ds if d.did == gen.SELECT_PLANETS)
            self.assertIn(extra, [c.text for c in select.controls])
            self.assertEqual([p for p in gen.report_overlaps(ds) if p[0] == gen.SELECT_PLANETS], [])
            self.assertEqual([c.text for d, c, _ in gen.hidden_commands(ds) if d.did == gen.SELECT_PLANETS], [])
            self.assertIn(f"IDC_SELECT_{extra.upper()}_PATH", select.rc())
        finally:
            gen.BODIES = kept


if __name__ == "__main__":
    unittest.main()
