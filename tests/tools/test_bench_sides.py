#!/usr/bin/env python3
"""A bench whose side fails, or prints no figure, fails itself and says that side's own words:
bench/quarnis_observations when its Windows side cannot start (no Windows build tree), and
tools/bench-wine when its native side is missing or prints no figure. Each bench runs for real,
pointed at a build tree of its own in a scratch folder (BENCH_WIN_TREE, BENCH_NATIVE_TREE)."""
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

SOURCE = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


class BenchSides(unittest.TestCase):
    def setUp(self):
        # In the folder CTest runs the test in (the build tree), removed after.
        self.scratch = tempfile.mkdtemp(prefix="bench-sides-", dir=os.getcwd())
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)

    def run_bench(self, command, cwd, **environment):
        env = dict(os.environ, **environment)
        env.pop("DISPLAY", None)
        done = subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return done.returncode, done.stdout

    def test_the_observation_bench_fails_when_its_windows_side_cannot_start(self):
        tree = os.path.join(self.scratch, "build", "win64")
        os.makedirs(os.path.join(tree, "tests", "win"))
        status, output = self.run_bench(["sh", os.path.join(SOURCE, "bench", "quarnis_observations"), "1"], SOURCE,
                                        BENCH_WIN_TREE=tree)
        self.assertNotEqual(status, 0, output)
        self.assertIn("bench: Quarnis under Wine at 96 DPI ended with exit status", output)
        # The side's own words: the screen-scale runner could not make its prefix from the tree's.
        self.assertIn("wineprefix", output.split("its own words:", 1)[1])
        self.assertNotIn("Quarnis at 96 DPI", output)  # no figure of the other side printed as a result

    def native_bench(self, name, text):
        """A native tree of this name whose table-command bench runs text."""
        folder = os.path.join(self.scratch, name, "bench")
        os.makedirs(folder, exist_ok=True)
        program = os.path.join(folder, "bench_table_commands")
        with open(program, "w") as f:
            f.write("#!/bin/sh\n" + text)
        os.chmod(program, os.stat(program).st_mode | stat.S_IXUSR)
        return os.path.dirname(folder)

    def run_bench_wine(self, native):
        os.makedirs(os.path.join(self.scratch, "build"), exist_ok=True)
        return self.run_bench([os.path.join(SOURCE, "tools", "bench-wine"), "go_sun"], self.scratch,
                              BENCH_NATIVE_TREE=native, BENCH_WIN_TREE=os.path.join(self.scratch, "win64"))

    def test_the_wine_bench_fails_when_its_native_side_fails_or_gives_no_figure(self):
        cases = [
            ("missing", os.path.join(self.scratch, "no-tree"), "ended with exit status 127"),
            ("failing", self.native_bench("failing", "echo 'cannot open the cases' >&2\nexit 3\n"), "ended with exit status 3"),
            ("silent", self.native_bench("silent", "echo name,iterations,real_time,cpu_time,time_unit\n"), "printed no figure"),
        ]
        for name, native, said in cases:
            with self.subTest(name):
                status, output = self.run_bench_wine(native)
                self.assertNotEqual(status, 0, output)
                self.assertIn(said, output)
                if name == "failing":
                    self.assertIn("cannot open the cases", output)
                self.assertNotIn("Under Wine beside native", output)
        # Nothing of the runs is left in the scratch build folder.
        self.assertEqual(os.listdir(os.path.join(self.scratch, "build")), [])


if __name__ == "__main__":
    unittest.main()
