#!/usr/bin/env python3
"""The shell folders of a prefix are kept inside it (tools/shell_folders.py, and the soak's check
before each start): every link under drive_c/users that leads outside the prefix, as Wine makes
Desktop, Documents, ... and AppData/Roaming/Microsoft/Windows/Templates to the home, absolute or
relative, or leading nowhere, becomes an empty folder of its name; a link inside the prefix is kept;
nothing the links led to is removed or changed. The prefix and its "home" are made in a temporary
folder of the build tree (the test's working folder)."""
import os
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import shell_folders  # noqa: E402
import soak  # noqa: E402


class ShellFolders(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory(dir=os.getcwd(), prefix="shell-folders-")
        root = self.work.name
        # The home the links lead to, with what a developer keeps there.
        self.home = os.path.join(root, "home")
        os.makedirs(os.path.join(self.home, "Documents", "thesis"))
        with open(os.path.join(self.home, "notes.txt"), "w") as f:
            f.write("mine\n")
        self.prefix = os.path.join(root, "prefix")
        self.user = os.path.join(self.prefix, "drive_c", "users", "someone")
        windows = os.path.join(self.user, "AppData", "Roaming", "Microsoft", "Windows")
        os.makedirs(windows)
        os.makedirs(os.path.join(self.user, "Temp"))
        os.makedirs(os.path.join(self.prefix, "drive_c", "users", "Public", "Desktop"))
        os.makedirs(os.path.join(self.prefix, "drive_c", "shared"))
        # As Wine makes them: absolute links to the home (Documents to its own folder there).
        self.outside = {
            os.path.join(self.user, "Desktop"): self.home,
            os.path.join(self.user, "Documents"): os.path.join(self.home, "Documents"),
            os.path.join(self.user, "Music"): self.home,
            os.path.join(windows, "Templates"): self.home,
            # Relative, out through the prefix's parent.
            os.path.join(self.user, "Videos"): os.path.join("..", "..", "..", "..", "home"),
            # Leading nowhere, outside.
            os.path.join(self.user, "Pictures"): os.path.join(self.home, "no such folder"),
        }
        for link, target in self.outside.items():
            os.symlink(target, link)
        # A link that stays inside the prefix is no road out.
        self.inside = os.path.join(self.user, "Shared")
        os.symlink(os.path.join("..", "..", "shared"), self.inside)

    def tearDown(self):
        self.work.cleanup()

    def home_untouched(self):
        self.assertEqual(sorted(os.listdir(self.home)), ["Documents", "notes.txt"])
        self.assertEqual(os.listdir(os.path.join(self.home, "Documents")), ["thesis"])
        with open(os.path.join(self.home, "notes.txt")) as f:
            self.assertEqual(f.read(), "mine\n")

    def test_links_leading_out_are_named(self):
        self.assertEqual([link for link, _ in shell_folders.links_out(self.prefix)], sorted(self.outside))
        self.assertEqual(shell_folders.main(["shell_folders.py", "check", self.prefix]), 1)

    def test_links_leading_out_become_folders_and_the_home_is_untouched(self):
        self.assertEqual(shell_folders.main(["shell_folders.py", "own", self.prefix]), 0)
        for link in self.outside:
            self.assertFalse(os.path.islink(link), link)
            self.assertTrue(os.path.isdir(link), link)
            self.assertEqual(os.listdir(link), [], link)
        self.assertTrue(os.path.islink(self.inside))
        self.assertEqual(shell_folders.links_out(self.prefix), [])
        self.assertEqual(shell_folders.main(["shell_folders.py", "check", self.prefix]), 0)
        self.home_untouched()
        # Again: nothing left to do, nothing changed.
        self.assertEqual(shell_folders.own_shell_folders(self.prefix), [])
        self.home_untouched()

    def test_the_soak_keeps_them_inside_before_a_start_and_says_when_it_cannot(self):
        self.assertIsNone(soak.keep_shell_folders_inside(self.prefix))
        self.assertEqual(shell_folders.links_out(self.prefix), [])
        self.home_untouched()
        # A link it could not replace stops the start, named.
        os.rmdir(os.path.join(self.user, "Desktop"))
        os.symlink(self.home, os.path.join(self.user, "Desktop"))
        replace = shell_folders.own_shell_folders
        shell_folders.own_shell_folders = lambda prefix: []
        try:
            wrong = soak.keep_shell_folders_inside(self.prefix)
        finally:
            shell_folders.own_shell_folders = replace
        self.assertIsNotNone(wrong)
        self.assertIn(os.path.join(self.user, "Desktop"), wrong)
        self.home_untouched()


if __name__ == "__main__":
    unittest.main()
