#!/usr/bin/env python3
"""The unity check (tools/unity-keep-apart.py) keeps apart exactly the test files whose
namespace-scope names, brought-in namespaces or macros could reach another file of the batch:
each case is a small set of files and the files the check must print for it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "unity-keep-apart.py")

# (what the case shows, {file name: text}, the files kept apart)
CASES = [
    ("operators of one symbol for different types overload one another",
     {"a.cpp": "struct A {};\nstd::ostream& operator<<(std::ostream& out, const A& a) { return out; }\n",
      "b.cpp": "struct B {};\nstd::ostream& operator<<(std::ostream& os, const B&) { return os; }\n"},
     []),
    ("one operator for the same parameters in two files clashes",
     {"a.cpp": "std::ostream& operator<<(std::ostream& out, const Date& d) { return out; }\n",
      "b.cpp": "std::ostream& operator<<(std::ostream& os, const Date& date) { return os; }\n"},
     ["a.cpp", "b.cpp"]),
    ("one alias declared alike in two files is the same alias",
     {"a.cpp": "using CT = CoordinateTransformation;\n", "b.cpp": "using CT = CoordinateTransformation;\n"},
     []),
    ("one alias name for two types clashes",
     {"a.cpp": "using CT = CoordinateTransformation;\n", "b.cpp": "using CT = double;\n"},
     ["a.cpp", "b.cpp"]),
    ("one helper name in two files clashes",
     {"a.cpp": "namespace {\ndouble Hours(int h) { return h; }\n}\n",
      "b.cpp": "namespace {\nint Hours(int h) { return h; }\n}\n", "c.cpp": "int Other();\n"},
     ["a.cpp", "b.cpp"]),
    ("a namespace every file brings in first changes nothing",
     {"a.cpp": "using namespace apc;\nint A();\n", "b.cpp": "using namespace apc;\nint B();\n"},
     []),
    ("a namespace only some files bring in keeps those apart",
     {"a.cpp": "using namespace apc;\nint A();\n", "b.cpp": "int B();\n"},
     ["a.cpp"]),
    ("a namespace brought in after a declaration of the file keeps it apart",
     {"a.cpp": "using namespace apc;\nint A();\n", "b.cpp": "int B();\nusing namespace apc;\n"},
     ["b.cpp"]),
    ("a macro undefined after its last use reaches no other file",
     {"a.cpp": "#define ROW(x) {x, x}\nconst int kRows[][2] = {ROW(1), ROW(2)};\n#undef ROW\n", "b.cpp": "int B();\n"},
     []),
    ("a macro left defined keeps its file apart",
     {"a.cpp": "#define ROW(x) {x, x}\nconst int kRows[][2] = {ROW(1), ROW(2)};\n", "b.cpp": "int B();\n"},
     ["a.cpp"]),
    ("a macro used after its #undef keeps its file apart",
     {"a.cpp": "#define ROW 1\n#undef ROW\nint ROW;\n", "b.cpp": "int B();\n"},
     ["a.cpp"]),
    ("a function pointer type declares its own name, not its return type's",
     {"a.cpp": "typedef Vec (*Field)(double t);\n", "b.cpp": "struct Vec { double x; };\n"},
     []),
]


def kept_apart(files):
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for name, text in files.items():
            path = os.path.join(folder, name)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
            paths.append(path)
        printed = subprocess.run([sys.executable, CHECK] + paths, check=True, capture_output=True,
                                 text=True).stdout
        return sorted(os.path.basename(line) for line in printed.split())


class UnityKeepApart(unittest.TestCase):
    def test_cases(self):
        for what, files, apart in CASES:
            with self.subTest(what):
                self.assertEqual(kept_apart(files), sorted(apart))


if __name__ == "__main__":
    unittest.main()
