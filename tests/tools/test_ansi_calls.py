#!/usr/bin/env python3
"""The narrow-call check (tools/ansi_calls.py) on fixtures built by MinGW-w64: a static library whose
objects call MessageBoxA and GetWindowLongPtrA (both have a wide twin in user32) and GetProcAddress
(which has none; with_ansi.c), and every narrow call of the C and C++ runtime (with_narrow.cpp, at
-O2); the same narrow calls unoptimised, as a big object; and objects making the same calls through
their wide twins.
Microsoft's Win32 reference lists MessageBoxA/W and GetWindowLongPtrA/W as pairs and GetProcAddress
as ANSI-only (its name is always ANSI); its C runtime reference gives fopen/_wfopen, _popen/_wpopen,
getenv/_wgetenv, system/_wsystem, remove/_wremove, rename/_wrename, _open/_wopen, _stat/_wstat,
_chdir/_wchdir, _mkdir/_wmkdir, _access/_waccess, _putenv/_wputenv, tmpnam/_wtmpnam,
_spawnl/_wspawnl, _execl/_wexecl, and mbstowcs as the conversion in the locale's code page.

    test_ansi_calls.py LIBRARY_WITH_NARROW_CALLS OBJECT_NARROW_UNOPTIMISED OBJECT_WIDE_ONLY..."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "ansi_calls.py")
WITH_NARROW = NARROW_UNOPTIMISED = None
WIDE_ONLY = []

# Each narrow call of with_narrow.cpp as the check names it (at -O2, _stat is MinGW's _stat64).
C_RUNTIME = ["fopen", "freopen", "_popen", "getenv", "system", "remove", "rename", "_open", "_stat64", "opendir",
             "_chdir", "_mkdir", "_access", "_putenv", "tmpnam", "_spawnl", "_execl", "mbstowcs"]
NARROW_PATH = "std::filesystem::path of a narrow string"
LOOKED_UP = ['GetProcAddress("MessageBoxA")', 'GetProcAddress("getenv")']


def run_check(*args):
    out = subprocess.run([sys.executable, CHECK] + list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         universal_newlines=True, check=False)
    return out.returncode, out.stdout, out.stderr


class AnsiCalls(unittest.TestCase):
    def test_ansi_functions_are_found_and_named_with_where(self):
        status, out, _ = run_check(WITH_NARROW)
        self.assertEqual(status, 1, out)
        self.assertIn("(with_ansi.c.obj): MessageBoxA  [ANSI function]", out)
        self.assertIn("(with_ansi.c.obj): GetWindowLongPtrA  [ANSI function]", out)
        self.assertNotIn("GetProcAddress  ", out)
        self.assertNotIn("GetDpiForWindow", out)

    def test_each_narrow_call_of_the_runtimes_is_found(self):
        status, out, _ = run_check(WITH_NARROW)
        self.assertEqual(status, 1, out)
        member = "(with_narrow.cpp.obj): "
        for name in C_RUNTIME + [NARROW_PATH, "std::filebuf::open(const char*)"] + LOOKED_UP:
            with self.subTest(name=name):
                self.assertIn(member + name + "  [", out)
        expected = len(C_RUNTIME) + 2 + len(LOOKED_UP) + 2  # and with_ansi.c's two ANSI functions
        self.assertIn(f"{expected} narrow call(s) of {expected} function(s) not allowed", out)

    def test_each_file_stream_of_a_narrow_path_is_found_unoptimised(self):
        # Unoptimised, each stream's own constructor or open() is called, not std::filebuf's; the
        # object is in COFF's big-object form, whose data the lookups by name are read from.
        status, out, _ = run_check(NARROW_UNOPTIMISED)
        self.assertEqual(status, 1, out)
        for name in ["std::ifstream(const char*)", "std::ofstream(const std::string&)", "std::fstream(const char*)",
                     "std::ifstream::open(const std::string&)", NARROW_PATH, "fopen"] + LOOKED_UP:
            with self.subTest(name=name):
                self.assertIn(f": {name}  [", out)

    def test_the_wide_calls_pass_and_so_do_allowed_ones_each_with_its_reason(self):
        status, out, _ = run_check(*WIDE_ONLY)
        self.assertEqual(status, 0, out)
        self.assertIn("0 narrow call(s)", out)
        with tempfile.TemporaryDirectory(dir=os.getcwd(), prefix="ansi-calls-") as folder:
            allow = os.path.join(folder, "allowed")
            found = [line.split(": ", 1)[1].split("  [")[0] for line in run_check(WITH_NARROW)[1].splitlines()[:-1]]
            with open(allow, "w", encoding="utf-8") as f:
                f.write("# name  why\n")
                f.writelines(f"{name}\ta fixture's reason\n" for name in found if name != "fopen")
            status, out, _ = run_check("--allow", allow, WITH_NARROW, *WIDE_ONLY)
            self.assertEqual(status, 1, out)  # fopen is still not allowed
            self.assertIn("std::filebuf::open(const char*)  [narrow path]  (allowed: a fixture's reason)", out)
            self.assertIn("1 narrow call(s) of 1 function(s) not allowed: fopen", out)
            with open(allow, "a", encoding="utf-8") as f:
                f.write("fopen  another reason\n")
            status, out, _ = run_check("--allow", allow, WITH_NARROW, *WIDE_ONLY)
            self.assertEqual(status, 0, out)
            # A call allowed without its reason is a usage error, never a pass.
            with open(allow, "a", encoding="utf-8") as f:
                f.write("CreateFileA\n")
            status, _, err = run_check("--allow", allow, WITH_NARROW)
            self.assertEqual(status, 2)
            self.assertIn("CreateFileA is allowed without a reason", err)


if __name__ == "__main__":
    WITH_NARROW, NARROW_UNOPTIMISED, WIDE_ONLY = sys.argv[1], sys.argv[2], sys.argv[3:]
    unittest.main(argv=sys.argv[:1])
