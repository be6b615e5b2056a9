#!/usr/bin/env python3
"""The dialog script (tools/gen_caelvex_dialogs.py) writes Select Planets from the body catalogue:
the bodies it reads are the catalogue's rows in their order, and a catalogue with a body more gives
each body its two boxes with ids of their own, laid out inside the dialog, without another edit."""
import importlib.util
import os
import tempfile
import sys
import unittest

sys.dont_write_bytecode = True  # the test leaves no file behind

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SPEC = importlib.util.spec_from_file_location("gen_caelvex_dialogs", os.path.join(ROOT, "tools", "gen_caelvex_dialogs.py"))
gen = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(gen)

# The planets in their order from the Sun (the catalogue's order).
PLANETS = ["Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"]


def catalogue_with_a_ninth_body():
    """The bodies of a copy of Planet.h with a row for a ninth body after Neptune."""
    with open(gen.PLANET_H, encoding="ascii") as f:
        text = f.read()
    neptune = '    {Planet::Neptune, "Neptune", {52, 194, 229}, 7, true, OrreryDrawer::Planet},\n'
    assert neptune in text, "the catalogue's last row has changed: update this test's fixture"
    text = text.replace(neptune, neptune + '    {Planet::Pluto, "Pluto", {200, 180, 160}, 8, true, OrreryDrawer::Planet},\n')
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "Planet.h")
        with open(path, "w", encoding="ascii") as f:
            f.write(text)
        return gen.catalogue_bodies(path)


class SelectPlanetsFromTheCatalogue(unittest.TestCase):
    def test_the_bodies_are_the_catalogues_rows_in_order(self):
        self.assertEqual([name for _, name in gen.catalogue_bodies(gen.PLANET_H)], PLANETS)

    def test_the_ids_of_eight_bodies_are_the_programs(self):
        # The ids the program has always had: 1802 to 1816 drawn, 1818 to 1832 orbits, OK 1834.
        ids = dict(gen.select_planets_ids())
        self.assertEqual(ids["IDC_SELECT_MERCURY"], 1802)
        self.assertEqual(ids["IDC_SELECT_NEPTUNE"], 1816)
        self.assertEqual(ids["IDC_SELECT_MERCURY_PATH"], 1818)
        self.assertEqual(ids["IDC_SELECT_NEPTUNE_PATH"], 1832)
        self.assertEqual(ids["IDC_SELECT_PLANETS_OK"], 1834)

    def test_a_ninth_body_needs_no_other_edit(self):
        kept = gen.BODIES
        gen.BODIES = catalogue_with_a_ninth_body()
        try:
            ids = gen.select_planets_ids()
            values = [value for _, value in ids]
            self.assertEqual(len(values), len(set(values)), ids)
            named = dict(ids)
            self.assertEqual(named["IDC_SELECT_PLUTO"], 1818)
            self.assertEqual(named["IDC_SELECT_MERCURY_PATH"], 1820)
            self.assertEqual(named["IDC_SELECT_PLUTO_PATH"], 1836)
            self.assertIn("#define SELECT_PLANETS_BODY_COUNT 9\n", gen.select_planets_header())
            ds = gen.dialogs()
            select = next(d for d in ds if d.did == gen.SELECT_PLANETS)
            self.assertIn("Pluto", [c.text for c in select.controls])
            self.assertEqual([p for p in gen.report_overlaps(ds) if p[0] == gen.SELECT_PLANETS], [])
            self.assertEqual([c.text for d, c, _ in gen.hidden_commands(ds) if d.did == gen.SELECT_PLANETS], [])
            self.assertIn("IDC_SELECT_PLUTO_PATH", select.rc())
        finally:
            gen.BODIES = kept


if __name__ == "__main__":
    unittest.main()
