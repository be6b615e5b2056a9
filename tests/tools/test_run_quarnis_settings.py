#!/usr/bin/env python3
"""`make run-quarnis` on a fresh clone: the repository's quarnis.ini is not there, so the recipe
writes it from quarnis/quarnis-template.ini and says where it is (before, Quarnis was started with
QUARNIS_INI naming a file that did not exist, and every query was refused about a variable the user
never set). A file that is there is kept as the user left it, and a QUARNIS_INI the user gives
writes nothing. The recipe is run with the repository's own Makefile and template, copied into a
scratch folder of the build tree that stands for a fresh clone."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


class RunQuarnisSettings(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(dir=os.getcwd(), prefix="run_quarnis_settings_")
        self.clone = self.scratch.name
        shutil.copy(os.path.join(SOURCE, "Makefile"), self.clone)
        os.mkdir(os.path.join(self.clone, "quarnis"))
        shutil.copy(os.path.join(SOURCE, "quarnis", "quarnis-template.ini"), os.path.join(self.clone, "quarnis"))
        self.ini = os.path.join(self.clone, "quarnis.ini")

    def tearDown(self):
        self.scratch.cleanup()

    def run_recipe(self, *arguments, environment=None):
        env = dict(os.environ)
        env.pop("QUARNIS_INI", None)
        env.update(environment or {})
        done = subprocess.run(["make", "--no-print-directory", "-s", "quarnis-settings", *arguments], cwd=self.clone,
                              env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=600)
        self.assertEqual(done.returncode, 0, done.stdout)
        return done.stdout

    def test_a_fresh_clone_gets_the_template_and_is_told_where_it_is(self):
        said = self.run_recipe()
        with open(self.ini, encoding="utf-8") as f:
            written = f.read()
        with open(os.path.join(SOURCE, "quarnis", "quarnis-template.ini"), encoding="utf-8") as f:
            self.assertEqual(written, f.read())
        self.assertIn("written from quarnis/quarnis-template.ini", said)
        self.assertIn("Quarnis reads its settings from Z:" + os.path.realpath(self.clone) + "/quarnis.ini", said)

    def test_a_file_that_is_there_is_kept(self):
        with open(self.ini, "w", encoding="utf-8") as f:
            f.write("[service]\norbit_service = http://127.0.0.1:8651\n")
        said = self.run_recipe()
        with open(self.ini, encoding="utf-8") as f:
            self.assertEqual(f.read(), "[service]\norbit_service = http://127.0.0.1:8651\n")
        self.assertNotIn("written from", said)

    def test_a_file_the_user_names_writes_nothing(self):
        for how in ("command line", "environment"):
            with self.subTest(how):
                named = "Z:/elsewhere/mine.ini"
                said = (self.run_recipe("QUARNIS_INI=" + named) if how == "command line"
                        else self.run_recipe(environment={"QUARNIS_INI": named}))
                self.assertFalse(os.path.exists(self.ini))
                self.assertIn("Quarnis reads its settings from " + named, said)


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
