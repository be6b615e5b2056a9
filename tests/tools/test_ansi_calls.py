#!/usr/bin/env python3
"""The ANSI-call check (tools/ansi_calls.py) on two fixtures built by MinGW-w64: a static library
whose object calls MessageBoxA and GetWindowLongPtrA (both have a wide twin in user32) and
GetProcAddress (which has none), and an object file making the same calls through the wide
functions. Microsoft's Win32 reference lists MessageBoxA/W and GetWindowLongPtrA/W as pairs and
GetProcAddress as ANSI-only (its name is always ANSI).

    test_ansi_calls.py LIBRARY_WITH_ANSI OBJECT_WIDE_ONLY"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "ansi_calls.py")
WITH_ANSI = WIDE_ONLY = None


def run_check(*args):
    out = subprocess.run([sys.executable, CHECK] + list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         universal_newlines=True, check=False)
    return out.returncode, out.stdout, out.stderr


class AnsiCalls(unittest.TestCase):
    def test_an_object_calling_ansi_functions_fails_naming_each_and_where(self):
        status, out, _ = run_check(WITH_ANSI)
        self.assertEqual(status, 1, out)
        member = "with_ansi.c.obj"
        self.assertIn(f"({member}): MessageBoxA", out)
        self.assertIn(f"({member}): GetWindowLongPtrA", out)
        self.assertNotIn("GetProcAddress", out)
        self.assertIn("2 call(s) of 2 ANSI function(s) not allowed: GetWindowLongPtrA, MessageBoxA", out)

    def test_the_wide_calls_pass_and_so_do_allowed_ones_each_with_its_reason(self):
        status, out, _ = run_check(WIDE_ONLY)
        self.assertEqual(status, 0, out)
        self.assertIn("0 call(s)", out)
        with tempfile.TemporaryDirectory(dir=os.getcwd(), prefix="ansi-calls-") as folder:
            allow = os.path.join(folder, "allowed")
            with open(allow, "w", encoding="utf-8") as f:
                f.write("# function  why\nMessageBoxA  a fixture's reason\n")
            status, out, _ = run_check("--allow", allow, WITH_ANSI, WIDE_ONLY)
            self.assertEqual(status, 1, out)  # GetWindowLongPtrA is still not allowed
            self.assertIn("MessageBoxA  (allowed: a fixture's reason)", out)
            with open(allow, "a", encoding="utf-8") as f:
                f.write("GetWindowLongPtrA  another reason\n")
            status, out, _ = run_check("--allow", allow, WITH_ANSI, WIDE_ONLY)
            self.assertEqual(status, 0, out)
            # A function allowed without its reason is a usage error, never a pass.
            with open(allow, "a", encoding="utf-8") as f:
                f.write("CreateFileA\n")
            status, _, err = run_check("--allow", allow, WITH_ANSI)
            self.assertEqual(status, 2)
            self.assertIn("CreateFileA is allowed without a reason", err)


if __name__ == "__main__":
    WITH_ANSI, WIDE_ONLY = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
