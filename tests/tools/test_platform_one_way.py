#!/usr/bin/env python3
"""Inside each library of platform/, the files depend on one another one way: a part of a library
(a header and its source, X.h and X.cpp) that includes another part's header is never included, by
any chain of includes, by that other part. Two parts that call each other (the screen scale and the
dialog fitter once did: DialogLayoutScale read the fitter's record, the fitter the screen's scale)
are one part, or one of them is the lower one."""
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True  # the test leaves no file behind

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PLATFORM = os.path.join(ROOT, "platform")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def parts_and_includes(files):
    """files: {path relative to the library: text}. Returns {part: set of parts it includes}, a part
    being a file's path without its extension; only includes of the library's own headers count."""
    headers = {}
    for path in files:
        if path.endswith(".h"):
            headers.setdefault(os.path.basename(path), []).append(path[:-2])
    edges = {}
    for path, text in files.items():
        part = path.rsplit(".", 1)[0]
        targets = edges.setdefault(part, set())
        for name in INCLUDE.findall(text):
            for other in headers.get(os.path.basename(name), []):
                if other != part:
                    targets.add(other)
    return edges


def cycles(edges):
    """The groups of two or more parts that reach one another through includes, each sorted."""
    found, index, low, stack, on_stack = [], {}, {}, [], set()

    def visit(part):
        index[part] = low[part] = len(index)
        stack.append(part)
        on_stack.add(part)
        for other in sorted(edges.get(part, ())):
            if other not in index:
                visit(other)
                low[part] = min(low[part], low[other])
            elif other in on_stack:
                low[part] = min(low[part], index[other])
        if low[part] == index[part]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == part:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for part in sorted(edges):
        if part not in index:
            visit(part)
    return found


def library_files(folder):
    files = {}
    for directory, _, names in os.walk(folder):
        for name in names:
            if name.endswith((".h", ".cpp", ".inc")):
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    files[os.path.relpath(path, folder)] = f.read()
    return files


class OneWay(unittest.TestCase):
    def test_the_check_finds_two_parts_that_include_each_other(self):
        files = {
            "Low.h": "#pragma once\n",
            "Low.cpp": '#include "Low.h"\n#include "High.h"\n',
            "High.h": "#pragma once\n",
            "High.cpp": '#include "High.h"\n#include "Low.h"\n',
            "Apart.cpp": '#include "Low.h"\n',
        }
        self.assertEqual(cycles(parts_and_includes(files)), [["High", "Low"]])
        files["Low.cpp"] = '#include "Low.h"\n'
        self.assertEqual(cycles(parts_and_includes(files)), [])

    def test_each_platform_library_depends_on_itself_one_way(self):
        libraries = sorted(name for name in os.listdir(PLATFORM) if os.path.isdir(os.path.join(PLATFORM, name)))
        self.assertIn("screenscale", libraries)
        for library in libraries:
            with self.subTest(library=library):
                self.assertEqual(cycles(parts_and_includes(library_files(os.path.join(PLATFORM, library)))), [])


if __name__ == "__main__":
    unittest.main()
