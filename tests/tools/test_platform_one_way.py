#!/usr/bin/env python3
"""The files of each tree depend on one another one way: a part (a header and its source, X.h and
X.cpp, wherever in the tree each lies) that includes another part's header is never included, by
any chain of includes, by that other part. Two parts that call each other (the screen scale and the
dialog fitter once did: DialogLayoutScale read the fitter's record, the fitter the screen's scale)
are one part, or one of them is the lower one. Checked inside each library of platform/, and across
the whole of each tree: platform/, quarnis/ and caelvex/. A failure lists each circle found with the
includes that close it."""
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True  # the test leaves no file behind

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PLATFORM = os.path.join(ROOT, "platform")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def part_of(path, headers):
    """The part a file belongs to: the header of its name where the tree has one (a source and its
    header in internal/ are one part), else the file's own path without its extension."""
    stem = path.rsplit(".", 1)[0]
    paired = headers.get(os.path.basename(stem) + ".h", [])
    return paired[0] if len(paired) == 1 else stem


def parts_and_includes(files, including=None):
    """files: {path relative to the tree or library: text}. Returns {part: set of parts it
    includes}; only includes of the files' own headers count. `including`, when given, is filled
    with {(part, other part): the file and the include that make that edge}."""
    headers = {}
    for path in files:
        if path.endswith(".h"):
            headers.setdefault(os.path.basename(path), []).append(path[:-2])
    edges = {}
    for path, text in files.items():
        part = part_of(path, headers)
        targets = edges.setdefault(part, set())
        for name in INCLUDE.findall(text):
            for other in headers.get(os.path.basename(name), []):
                if other != part:
                    targets.add(other)
                    if including is not None:
                        including.setdefault((part, other), "%s includes %s" % (path, name))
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


def circle_lines(group, edges, including):
    """The includes inside one circle, a line each: what a reader needs to break it."""
    members = set(group)
    return ["    " + including[(part, other)]
            for part in group for other in sorted(edges.get(part, ())) if other in members]


def circles_found(folder):
    """The circles of the files under `folder`, as text: one paragraph each, or "" when none."""
    including = {}
    edges = parts_and_includes(library_files(folder), including)
    return "\n".join("circle of %s:\n%s" % (", ".join(group), "\n".join(circle_lines(group, edges, including)))
                     for group in cycles(edges))


# The trees checked whole.
TREES = ["platform", "quarnis", "caelvex"]


def library_files(folder):
    files = {}
    for directory, subfolders, names in os.walk(folder):
        subfolders[:] = [d for d in subfolders if d != "build" and not d.startswith(".")]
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

    def test_a_header_in_internal_is_one_part_with_its_source(self):
        # A source whose header lies in internal/ (VSOP87FitCore.cpp's once did) and a part that
        # includes that header and is included by it: one circle, found across the folders.
        files = {
            "Place.h": '#pragma once\n',
            "Place.cpp": '#include "Place.h"\n#include "Fit.h"\n',
            "internal/Fit.h": '#include "Place.h"\n',
            "Fit.cpp": '#include "Fit.h"\n',
        }
        including = {}
        edges = parts_and_includes(files, including)
        self.assertEqual(cycles(edges), [["Place", "internal/Fit"]])
        self.assertEqual(circle_lines(["Place", "internal/Fit"], edges, including),
                         ['    Place.cpp includes Fit.h', '    internal/Fit.h includes Place.h'])
        files["internal/Fit.h"] = '#pragma once\n'
        self.assertEqual(cycles(parts_and_includes(files)), [])

    def test_each_platform_library_depends_on_itself_one_way(self):
        libraries = sorted(name for name in os.listdir(PLATFORM) if os.path.isdir(os.path.join(PLATFORM, name)))
        self.assertIn("screenscale", libraries)
        for library in libraries:
            with self.subTest(library=library):
                self.assertEqual(cycles(parts_and_includes(library_files(os.path.join(PLATFORM, library)))), [])

    def test_each_tree_depends_on_itself_one_way(self):
        for tree in TREES:
            with self.subTest(tree=tree):
                found = circles_found(os.path.join(ROOT, tree))
                if found:
                    self.fail("include circles in %s/:\n%s" % (tree, found))


if __name__ == "__main__":
    unittest.main()
